/*
 * Computes bar areas, distances and reinforcement limits, converting units inside each formula so
 * that callers pass table units.
 */
#include "rdzen/unt_trevana/wzory_zbrojenie.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <algorithm>

namespace trevana::wzory {

using rtl::R;

double As_preta(double phi) {
    return (R(rtl::Pi) * phi * phi / 400).v();
}

double a(double c, double phi_s, double phi) {
    return ((R(c) + phi_s + R(phi) / 2) / 1000).v();
}

double s_min(double phi, double dg) {
    // φ = 20 and dg = 16 give max(20, 21, 20) = 21 mm.
    return std::max({(k1_odstepu * R(phi)).v(), (R(dg) + k2_odstepu).v(), 20.0});
}

double As_min_NEd(double NEd, double fyd) {
    return (R(0.10) * NEd / fyd * 10).v();
}

double As_min_Ac(double Ac) {
    return (R(0.002) * Ac * 10000).v();
}

double As_min(double NEd, double fyd, double Ac) {
    // NEd = 2500, fyd = 435, Ac = 0.24: max(5.75, 4.8) = 5.75 cm².
    return std::max(As_min_NEd(NEd, fyd), As_min_Ac(Ac));
}

double As_max(double Ac) {
    return (R(0.04) * Ac * 10000).v();
}

} // namespace trevana::wzory

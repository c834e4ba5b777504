/*
 * Each quantity of the biaxial bending check is worked out by its own function, with no state
 * between them. The arithmetic runs in rtl::R and leaves it through v(); only the angle is
 * computed in plain double.
 */
#include "rdzen/unt_trevana/wzory_ukosne.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <algorithm>
#include <cmath>

namespace trevana::wzory {

using rtl::modul;
using rtl::pierwiastek;
using rtl::potega;
using rtl::R;

double stosunek_lambda(double lambda_x, double lambda_y) {
    const R x = lambda_x, y = lambda_y;
    return std::max((x / y).v(), (y / x).v());
}

double h_eq(double i) {
    return (R(i) * pierwiastek(R(12))).v();
}

double e_wzgledny(double MEd, double NEd, double heq) {
    return (modul(R(MEd) / NEd) / heq).v();
}

double stosunek_mimosrodow(double ey_heq, double ex_beq) {
    const R y = ey_heq, x = ex_beq;
    // Each eccentricity is the divisor of one of the two quotients, so zeros must leave before
    // either is formed.
    if (y.v() == 0 || x.v() == 0) return 0;
    return std::min((y / x).v(), (x / y).v());
}

double NRd(double Ac, double fcd, double As, double fyd) {
    return ((R(Ac) * fcd + R(As) * fyd) * 1000).v();
}

double a_prostokata(double NEd, double NRd) {
    const R n = R(NEd) / NRd;
    if (n <= 0.1) return 1.0;
    // For n = 0.4 this gives 1 + 0.3 / 0.6 · 0.5 = 1.25.
    if (n <= 0.7) return (1 + (n - 0.1) / 0.6 * 0.5).v();
    if (n <= 1.0) return (1.5 + (n - 0.7) / 0.3 * 0.5).v();
    return 2.0;
}

double wyraz_539(double MEdx, double MRdx, double MEdy, double MRdy, double a) {
    return (potega(modul(MEdx) / MRdx, a) + potega(modul(MEdy) / MRdy, a)).v();
}

double MEd_ukosny(double MEdx, double MEdy) {
    return pierwiastek(R(MEdx) * MEdx + R(MEdy) * MEdy).v();
}

double beta_MEd(double MEdx, double MEdy) {
    if (rtl::sprawdz(MEdx) == 0 && rtl::sprawdz(MEdy) == 0) return 0; // also −0
    double beta = std::atan2(MEdy, MEdx) * (180 / rtl::Pi);
    // atan2 gives (−180, 180], so (MEdx, MEdy) = (0, −5) comes out as −90 and becomes 270.
    if (beta < 0) beta += 360;
    return beta < 360 ? beta + 0.0 : 0.0; // no −0, and −tiny + 360 is 0
}

double eta_ukosne(double MEd, double MRd_beta) {
    return (R(MEd) / MRd_beta).v();
}

} // namespace trevana::wzory

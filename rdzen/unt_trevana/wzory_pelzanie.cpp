/*
 * Computes the creep coefficient in small steps that the caller chains. Size, humidity and
 * strength give fi_RH and beta_H; cement class and loading age give t0_adj, then beta_t0. The
 * notional fi0 is finally scaled by beta_c.
 */
#include "rdzen/unt_trevana/wzory_pelzanie.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

namespace trevana::wzory {

using rtl::mniejsza;
using rtl::pierwiastek;
using rtl::potega;
using rtl::R;
using rtl::wieksza;

double h0(double Ac, double u) {
    return (2 * R(Ac) / u * 1000).v();
}

double alfa1(double fcm) {
    return potega(35 / R(fcm), 0.7).v();
}

double alfa2(double fcm) {
    return potega(35 / R(fcm), 0.2).v();
}

double alfa3(double fcm) {
    return potega(35 / R(fcm), 0.5).v();
}

double fi_RH(double RH, double h0, double fcm) {
    const R czlon = (1 - R(RH) / 100) / (0.1 * potega(h0, 1.0 / 3));
    if (Beton_Do_35(fcm)) return (1 + czlon).v();
    return ((1 + czlon * alfa1(fcm)) * alfa2(fcm)).v();
}

double beta_fcm(double fcm) {
    return (16.8 / pierwiastek(fcm)).v();
}

int alfa_cementu(TKlasaCementu klasa) {
    switch (klasa) {
    case TKlasaCementu::S:
        return -1;
    case TKlasaCementu::R:
        return 1;
    case TKlasaCementu::N:
        break;
    }
    return 0;
}

double t0_adj(double t0, int alfa) {
    // Exponent 0 leaves the age unchanged. For t0 = 1 and alfa = -1 the bracket is 9/3 + 1 = 4, so
    // 0.25 day is raised to 0.5.
    const R wynik = R(t0) * potega(9 / (2 + potega(t0, 1.2)) + 1, alfa);
    return wieksza(wynik, t0_adj_min).v();
}

double beta_t0(double t0_adj) {
    return (1 / (0.1 + potega(t0_adj, 0.20))).v();
}

double fi0(double fi_RH, double beta_fcm, double beta_t0) {
    return (R(fi_RH) * beta_fcm * beta_t0).v();
}

double beta_H(double RH, double h0, double fcm) {
    const R czlon = 1.5 * (1 + potega(0.012 * R(RH), 18)) * h0;
    if (Beton_Do_35(fcm)) return mniejsza(czlon + 250, beta_H_maks).v();
    const R a3 = alfa3(fcm);
    // Above 35 MPa the same factor reduces both the constant and the cap.
    return mniejsza(czlon + 250 * a3, beta_H_maks * a3).v();
}

double beta_c(double t, double t0, double beta_H) {
    // t must not precede t0, or the power would get a negative base for small differences; dt
    // equal to beta_H gives 0.5^0.3 = 0.81.
    const R dt = R(t) - t0;
    return potega(dt / (R(beta_H) + dt), 0.3).v();
}

double fi(double fi0, double beta_c) {
    return (R(fi0) * beta_c).v();
}

} // namespace trevana::wzory

/*
 * Evaluates the column design formulas one quantity at a time, with plain doubles in and out and
 * no shared state. Operands are wrapped in R so that its operators check the arithmetic, and v()
 * takes the result out. The caller chains the steps, for example fcm to Ecm, or EI to NB to the
 * magnification factor. Quantities with a bound call their unbounded quotient first, so the report
 * can show both.
 */
#include "rdzen/unt_trevana/wzory.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

namespace trevana::wzory {

using rtl::modul;
using rtl::pierwiastek;
using rtl::potega;
using rtl::R;
using rtl::wieksza;

double fcd(double fck, double gamma_c) {
    // One operand in R is enough to make the division a checked one; two bare doubles would divide
    // unchecked.
    return (R(fck) / gamma_c).v();
}

double fcm(double fck) {
    return (R(fck) + 8).v();
}

double Ecm(double fcm) {
    return (22 * potega(0.1 * R(fcm), 0.3)).v();
}

double eps_yd(double fyd, double Es) {
    return (R(fyd) / Es).v();
}

// The sign of M has no effect, but M must not be zero, as it divides.
double k_iloraz(double teta, double M, double Ecm, double Ic, double L) {
    return (R(teta) / modul(M) * Ecm * Ic / L * 1000000.0).v();
}

double k(double teta, double M, double Ecm, double Ic, double L) {
    const double wynik = k_iloraz(teta, M, Ecm, Ic, L);
    // A quotient of 0.04 becomes 0.1, and so does a negative one.
    return wynik <= k_min ? k_min : wynik;
}

double l0_usztywniony(double L, double k1, double k2) {
    const R K1 = k1, K2 = k2;
    return (0.5 * R(L) * pierwiastek((1 + K1 / (0.45 + K1)) * (1 + K2 / (0.45 + K2)))).v();
}

double l0_nieusztywniony(double L, double k1, double k2) {
    const R K1 = k1, K2 = k2;
    // k1 and k2 both zero would give 0/0; values from k() are at least 0.1. With both at 0.1 the
    // terms are 1.225 and 1.190, so the first governs.
    const R wyraz1 = pierwiastek(1 + 10 * K1 * K2 / (K1 + K2));
    const R wyraz2 = (1 + K1 / (1 + K1)) * (1 + K2 / (1 + K2));
    return (R(L) * wieksza(wyraz1, wyraz2)).v();
}

double ei(double l0) {
    return (R(l0) / 400).v();
}

double fi_ef(double fi, double M0Eqp_M0Ed) {
    return (R(fi) * M0Eqp_M0Ed).v();
}

double A(double fi_ef) {
    return (1 / (0.2 * R(fi_ef) + 1)).v();
}

double B(double As, double fyd, double Ac, double fcd) {
    return pierwiastek(2 * R(As) * fyd / (R(Ac) * fcd) + 1).v();
}

double rm(double M01, double M02) {
    return (R(M01) / M02).v();
}

double C(double rm) {
    return (1.7 - R(rm)).v();
}

double n(double NEd, double Ac, double fcd) {
    return (R(NEd) / (R(Ac) * fcd * 1000)).v();
}

double lambda_lim(double A, double B, double C, double n) {
    return (20 * R(A) * B * C / pierwiastek(n)).v();
}

double i(double I, double A) {
    return pierwiastek(R(I) / A).v();
}

double lambda(double l0, double i) {
    return (R(l0) / i).v();
}

double M0e(double M01, double M02) {
    // The signs of the end moments matter here: M02 = 100 with M01 = 50 gives max(80, 40) = 80,
    // while M01 = -100 gives max(20, 40) = 40.
    return wieksza(modul(0.6 * R(M02) + 0.4 * R(M01)), modul(0.4 * R(M02))).v();
}

double e0(double h) {
    // The 20 mm floor governs for depths below 0.6 m: h = 0.4 gives 0.0133, so 0.020.
    return wieksza(R(h) / 30, 0.020).v();
}

double M0Ed(double M, double NEd, double ei) {
    return (modul(M) + R(NEd) * ei).v();
}

double ro(double As, double Ac) {
    return (R(As) / Ac).v();
}

double k1_s(double fck) {
    return pierwiastek(R(fck) / 20).v();
}

double k2_s_iloraz(double n, double lambda) {
    return (R(n) * lambda / 170).v();
}

double k2_s(double n, double lambda) {
    const double wynik = k2_s_iloraz(n, lambda);
    // n = 0.6 and lambda = 80 give 0.282, cut to 0.20.
    return wynik >= k2_s_maks ? k2_s_maks : wynik;
}

double Kc(double k1_s, double k2_s, double fi_ef) {
    return (R(k1_s) * k2_s / (1 + R(fi_ef))).v();
}

double Ecd(double Ecm) {
    return (R(Ecm) / 1.2).v();
}

// All six arguments are doubles, so swapping a concrete value with a steel one still compiles;
// keep the order.
double EI(double Kc, double Ecd, double Ic, double K_s, double Es, double Is) {
    return (R(Ecd) * 1000 * Kc * Ic + R(Es) * 1000 * K_s * Is).v();
}

double NB(double EI, double l0) {
    return (R(EI) * 1000 * (R(rtl::Pi) * rtl::Pi) / (R(l0) * l0)).v();
}

double Mnoznik(double NB, double NEd) {
    // Meaningful only for NB > NEd > 0: NB = 5000 and NEd = 1000 give 1.25, equal loads divide by
    // zero, and NB below NEd gives a factor under 1.
    return (1 + 1 / (R(NB) / NEd - 1)).v();
}

double beta_c0(double c0) {
    return (R(rtl::Pi) * rtl::Pi / c0).v();
}

double Mnoznik_beta(double beta, double NB, double NEd) {
    return (1 + R(beta) / (R(NB) / NEd - 1)).v();
}

double MEd_MNS(double M0Ed, double Mnoznik) {
    return (R(M0Ed) * Mnoznik).v();
}

double i_s(double Is, double As) {
    return pierwiastek(R(Is) / As).v();
}

double d(double polowa_wysokosci, double i_s) {
    return (R(polowa_wysokosci) + i_s).v();
}

double omega(double As, double fyd, double Ac, double fcd) {
    return (R(As) * fyd / (R(Ac) * fcd)).v();
}

double n_u(double omega) {
    return (1 + R(omega)).v();
}

double Kr_iloraz(double n_u, double n, double nbal) {
    return ((R(n_u) - n) / (R(n_u) - nbal)).v();
}

double Kr(double n_u, double n, double nbal) {
    // With n_u = 1.3 and nbal = 0.4, n = 0.6 gives 0.778, but n = 0.2 gives 1.22 and is cut to 1.
    // Only the upper end is bounded.
    const double wynik = Kr_iloraz(n_u, n, nbal);
    return wynik >= 1 ? 1 : wynik;
}

double beta(double fck, double lambda) {
    // Can turn negative for slender members: fck = 30 and lambda = 90 give -0.10, and K_fi then
    // returns 1.
    return (0.35 + R(fck) / 200 - R(lambda) / 150).v();
}

double K_fi_iloraz(double beta, double fi_ef) {
    return (1 + R(beta) * fi_ef).v();
}

double K_fi(double beta, double fi_ef) {
    const double wynik = K_fi_iloraz(beta, fi_ef);
    return wynik <= 1 ? 1 : wynik;
}

double r0_inv(double eps_yd, double d) {
    return (R(eps_yd) / 1000 / (0.45 * R(d))).v();
}

double r_inv(double Kr, double K_fi, double r0_inv) {
    return (R(Kr) * K_fi * r0_inv).v();
}

double e2(double r_inv, double l0) {
    return (R(r_inv) * l0 * l0 / 10).v();
}

double M2(double NEd, double e2) {
    return (R(NEd) * e2).v();
}

double MEd_MNK(double M0Ed, double M2) {
    return (R(M0Ed) + M2).v();
}

} // namespace trevana::wzory

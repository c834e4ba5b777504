// The formulas of the calculation, one small function per quantity, named by
// its symbol. Beside each function stands its description for the report:
// symbol, formula as printed, unit and clause of EN 1992-1-1, so that a
// formula is written once. Units are those of the design state: lengths m,
// areas m², second moments m⁴, forces kN, moments kNm, strengths MPa, moduli
// GPa, rotations rad, strains ‰, curvatures 1/m, stiffness MNm².
//
// Every function computes through the checked arithmetic of the run-time
// layer: a floating-point fault raises rtl::TBlad with the platform's
// message, and the operations keep the order in which they are written here.
#pragma once

#include <string_view>

namespace trevana::wzory {

// How the report prints a formula.
struct TWzor {
    std::string_view Symbol;    // "fcd"
    std::string_view Wzor;      // "fck / γc": the formula as printed
    std::string_view Jednostka; // "MPa"; empty for a dimensionless value
    std::string_view Klauzula;  // "3.1.6(1)" of EN 1992-1-1
    std::string_view Granica;   // a bound printed after the value: "(≥ 1)", "≥ 0,002"
};

// ---------------------------------------------------------------------------
// Materials.

// fcd [MPa], EN 1992-1-1 3.1.6(1), αcc = 1,0
inline constexpr TWzor Wzor_fcd{"fcd", "fck / γc", "MPa", "3.1.6(1)", ""};
double fcd(double fck, double gamma_c);

// fcm [MPa], EN 1992-1-1 Table 3.1
inline constexpr TWzor Wzor_fcm{"fcm", "fck + 8", "MPa", "3.1.2, Table 3.1", ""};
double fcm(double fck);

// Ecm [GPa], EN 1992-1-1 Table 3.1 (fcm in MPa)
inline constexpr TWzor Wzor_Ecm{"Ecm", "22·(fcm/10)^0,3", "GPa", "3.1.3, Table 3.1", ""};
double Ecm(double fcm);

// εyd [‰], EN 1992-1-1 5.8.8.3(1) (MPa / GPa gives ‰)
inline constexpr TWzor Wzor_eps_yd{"εyd", "fyd / Es", "‰", "5.8.8.3(1)", ""};
double eps_yd(double fyd, double Es);

// ---------------------------------------------------------------------------
// Effective length and imperfection.

// k [-] of one end restraint from its rotation, EN 1992-1-1 5.8.3.2(3):
// k = θ/M · EI/l with EI = Ecm·Ic in kNm² (10⁶ kN/m² per GPa), at least 0,1
inline constexpr TWzor Wzor_k1{"k1", "θ1/|M01|·10⁶·Ecm·Ic/L", "", "5.8.3.2(3)", "(≥ 0,1)"};
inline constexpr TWzor Wzor_k2{"k2", "θ2/|M02|·10⁶·Ecm·Ic/L", "", "5.8.3.2(3)", "(≥ 0,1)"};
inline constexpr double k_min = 0.1;
double k(double teta, double M, double Ecm, double Ic, double L);
// The quotient before its bound (what the report shows beside k).
double k_iloraz(double teta, double M, double Ecm, double Ic, double L);

// l0 [m] of a braced member, EN 1992-1-1 5.8.3.2(3), expression (5.15)
inline constexpr TWzor Wzor_l0_usztywniony{
    "l0", "0,5·L·√((1 + k1/(0,45 + k1))·(1 + k2/(0,45 + k2)))", "m", "5.8.3.2(3), (5.15)", ""};
double l0_usztywniony(double L, double k1, double k2);

// l0 [m] of an unbraced member, EN 1992-1-1 5.8.3.2(3), expression (5.16)
inline constexpr TWzor Wzor_l0_nieusztywniony{
    "l0", "L·max(√(1 + 10·k1·k2/(k1 + k2)), (1 + k1/(1 + k1))·(1 + k2/(1 + k2)))", "m",
    "5.8.3.2(3), (5.16)", ""};
double l0_nieusztywniony(double L, double k1, double k2);

// ei [m], EN 1992-1-1 5.2(7), expression (5.2): θi·l0/2 with θi = θ0 = 1/200
// (αh = αm = 1), that is l0/400, the simplification 5.2(9) gives for braced
// members
inline constexpr TWzor Wzor_ei{"ei", "θi·l0/2 = l0 / 400", "m", "5.2(7), (5.2)", ""};
double ei(double l0);

// ---------------------------------------------------------------------------
// Limit slenderness and slenderness.

// φef [-], EN 1992-1-1 5.8.4(2), expression (5.19)
inline constexpr TWzor Wzor_fi_ef{"φef", "φ·M0Eqp/M0Ed", "", "5.8.4(2), (5.19)", ""};
double fi_ef(double fi, double M0Eqp_M0Ed);

// A [-], EN 1992-1-1 5.8.3.1(1)
inline constexpr TWzor Wzor_A{"A", "1 / (1 + 0,2·φef)", "", "5.8.3.1(1)", ""};
double A(double fi_ef);

// B [-] = √(1 + 2ω), EN 1992-1-1 5.8.3.1(1)
inline constexpr TWzor Wzor_B{"B", "√(1 + 2·As·fyd/(Ac·fcd))", "", "5.8.3.1(1)", ""};
double B(double As, double fyd, double Ac, double fcd);

// rm [-], EN 1992-1-1 5.8.3.1(1)
inline constexpr TWzor Wzor_rm{"rm", "M01 / M02", "", "5.8.3.1(1)", ""};
double rm(double M01, double M02);

// C [-], EN 1992-1-1 5.8.3.1(1)
inline constexpr TWzor Wzor_C{"C", "1,7 − rm", "", "5.8.3.1(1)", ""};
double C(double rm);
// C [-] with rm = 1, EN 1992-1-1 5.8.3.1(1): unbraced members, and braced
// members whose first-order moments arise mainly from imperfections or a
// transverse load
inline constexpr TWzor Wzor_C_rm_1{"C", "1,7 − 1", "", "5.8.3.1(1)", ""};
inline constexpr double C_rm_1 = 0.7;

// n [-] = NEd / (Ac·fcd), EN 1992-1-1 5.8.3.1(1) (10³ kN/MN)
inline constexpr TWzor Wzor_n{"n", "NEd / (10³·Ac·fcd)", "", "5.8.3.1(1)", ""};
double n(double NEd, double Ac, double fcd);

// λlim [-], EN 1992-1-1 5.8.3.1(1), expression (5.13N)
inline constexpr TWzor Wzor_lambda_lim{"λlim", "20·A·B·C / √n", "", "5.8.3.1(1), (5.13N)", ""};
double lambda_lim(double A, double B, double C, double n);

// i [m], EN 1992-1-1 5.8.3.2(1)
inline constexpr TWzor Wzor_i{"i", "√(Ic / Ac)", "m", "5.8.3.2(1)", ""};
double i(double I, double A);

// λ [-], EN 1992-1-1 5.8.3.2(1), expression (5.14)
inline constexpr TWzor Wzor_lambda{"λ", "l0 / i", "", "5.8.3.2(1), (5.14)", ""};
double lambda(double l0, double i);

// M0e [kNm] without transverse load, EN 1992-1-1 5.8.8.2(2), expression (5.32)
inline constexpr TWzor Wzor_M0e{"M0e", "max(|0,6·M02 + 0,4·M01|, |0,4·M02|)", "kNm",
                                "5.8.8.2(2), (5.32)", ""};
double M0e(double M01, double M02);

// ---------------------------------------------------------------------------
// First-order moments.

// M0Ed [kNm]: a first-order moment with the imperfection, |M| + NEd·ei,
// EN 1992-1-1 5.2(7)
inline constexpr TWzor Wzor_M0Ed1{"M0Ed1", "|M01| + NEd·ei", "kNm", "5.2(7)", ""};
inline constexpr TWzor Wzor_M0Ed2{"M0Ed2", "|M02| + NEd·ei", "kNm", "5.2(7)", ""};
inline constexpr TWzor Wzor_M0Ede{"M0Ede", "|M0e| + NEd·ei", "kNm", "5.2(7)", ""};
double M0Ed(double M, double NEd, double ei);

// e0 [m], the minimum eccentricity, EN 1992-1-1 6.1(4): max(h/30, 20 mm),
// h the section's depth [m]
inline constexpr TWzor Wzor_e0{"e0", "max(h/30, 0,020)", "m", "6.1(4)", ""};
double e0(double h);

// ---------------------------------------------------------------------------
// Nominal stiffness method.

// ρ [-], EN 1992-1-1 5.8.7.2(2); the method needs ρ ≥ 0,002
inline constexpr TWzor Wzor_ro{"ρ", "As / Ac", "", "5.8.7.2(2)", "≥ 0,002"};
inline constexpr double ro_min = 0.002;
double ro(double As, double Ac);

// k1 [-] of the nominal stiffness, EN 1992-1-1 5.8.7.2(2), expression (5.23);
// printed k1,s, apart from the end restraint's k1
inline constexpr TWzor Wzor_k1_s{"k1,s", "√(fck/20)", "", "5.8.7.2(2), (5.23)", ""};
double k1_s(double fck);

// k2 [-] of the nominal stiffness, EN 1992-1-1 5.8.7.2(2), expression (5.24);
// printed k2,s, apart from the end restraint's k2
inline constexpr TWzor Wzor_k2_s{"k2,s", "n·λ/170", "", "5.8.7.2(2), (5.24)", "(≤ 0,20)"};
inline constexpr double k2_s_maks = 0.20;
double k2_s(double n, double lambda);
double k2_s_iloraz(double n, double lambda); // before the bound

// Ks [-], EN 1992-1-1 5.8.7.2(2), ρ ≥ 0,002
inline constexpr TWzor Wzor_Ks{"Ks", "1", "", "5.8.7.2(2)", ""};
inline constexpr double Ks = 1;

// Kc [-], EN 1992-1-1 5.8.7.2(2), expression (5.22)
inline constexpr TWzor Wzor_Kc{"Kc", "k1,s·k2,s / (1 + φef)", "", "5.8.7.2(2), (5.22)", ""};
double Kc(double k1_s, double k2_s, double fi_ef);

// Ecd [GPa], EN 1992-1-1 5.8.6(3), expression (5.20), γcE = 1,2
inline constexpr TWzor Wzor_Ecd{"Ecd", "Ecm / 1,2", "GPa", "5.8.6(3), (5.20)", ""};
double Ecd(double Ecm);

// EI [MNm²], EN 1992-1-1 5.8.7.2(1), expression (5.21) (10³ MPa per GPa)
inline constexpr TWzor Wzor_EI{"EI", "10³·(Kc·Ecd·Ic + Ks·Es·Is)", "MNm²", "5.8.7.2(1), (5.21)",
                               ""};
double EI(double Kc, double Ecd, double Ic, double K_s, double Es, double Is);

// NB [kN], EN 1992-1-1 5.8.7.3(1) (10³ kN per MN)
inline constexpr TWzor Wzor_NB{"NB", "10³·π²·EI / l0²", "kN", "5.8.7.3(1)", ""};
double NB(double EI, double l0);

// The moment magnification factor [-], EN 1992-1-1 5.8.7.3(4), expression
// (5.30): (5.28) of 5.8.7.3(1) with β = 1
inline constexpr TWzor Wzor_Mnoznik{"Mnożnik", "1 + 1/(NB/NEd − 1)", "", "5.8.7.3(4), (5.30)", ""};
double Mnoznik(double NB, double NEd);

// β [-] of (5.28), EN 1992-1-1 5.8.7.3(2), expression (5.29): π²/c0, c0 by
// the distribution of the first-order moment: 8 constant (5.8.7.3(3), also
// for the equivalent moment M0e), 9,6 parabolic (a uniformly distributed
// load), 12 symmetric triangular
inline constexpr TWzor Wzor_beta_c0{"β", "π²/c0", "", "5.8.7.3(2), (5.29)", ""};
inline constexpr double c0_staly = 8, c0_rownomierne = 9.6;
double beta_c0(double c0);

// The magnification factor of (5.28) [-], EN 1992-1-1 5.8.7.3(1): 1 + β/(NB/NEd − 1)
inline constexpr TWzor Wzor_Mnoznik_beta{"Mnożnik", "1 + β/(NB/NEd − 1)", "", "5.8.7.3(1), (5.28)",
                                         ""};
double Mnoznik_beta(double beta, double NB, double NEd);

// MEd [kNm] of the nominal stiffness method, EN 1992-1-1 5.8.7.3(1)
inline constexpr TWzor Wzor_MEd_MNS{"MEd", "M0Ed·Mnożnik", "kNm", "5.8.7.3(4), (5.30)", ""};
double MEd_MNS(double M0Ed, double Mnoznik);

// ---------------------------------------------------------------------------
// Nominal curvature method.

// is [m], EN 1992-1-1 5.8.8.3(2)
inline constexpr TWzor Wzor_i_s{"is", "√(Is / As)", "m", "5.8.8.3(2)", ""};
double i_s(double Is, double As);

// d [m], EN 1992-1-1 5.8.8.3(2), expression (5.35): h/2 + is, for the circle
// r + is (its height is the diameter 2r)
inline constexpr TWzor Wzor_d{"d", "h/2 + is", "m", "5.8.8.3(2), (5.35)", ""};
inline constexpr TWzor Wzor_d_kola{"d", "r + is", "m", "5.8.8.3(2), (5.35)", ""};
// About the vertical axis: half the widest part of the section
inline constexpr TWzor Wzor_d_y{"d", "bmax/2 + is", "m", "5.8.8.3(2), (5.35)", ""};
double d(double polowa_wysokosci, double i_s);

// ω [-], EN 1992-1-1 5.8.8.3(3)
inline constexpr TWzor Wzor_omega{"ω", "As·fyd / (Ac·fcd)", "", "5.8.8.3(3)", ""};
double omega(double As, double fyd, double Ac, double fcd);

// nu [-], EN 1992-1-1 5.8.8.3(3)
inline constexpr TWzor Wzor_n_u{"nu", "1 + ω", "", "5.8.8.3(3)", ""};
double n_u(double omega);

// nbal [-], EN 1992-1-1 5.8.8.3(3)
inline constexpr TWzor Wzor_n_bal{"nbal", "0,4", "", "5.8.8.3(3)", ""};
inline constexpr double n_bal = 0.4;

// Kr [-], EN 1992-1-1 5.8.8.3(3), expression (5.36), at most 1
inline constexpr TWzor Wzor_Kr{"Kr", "(nu − n) / (nu − nbal)", "", "5.8.8.3(3), (5.36)", "(≤ 1)"};
double Kr(double n_u, double n, double nbal);
double Kr_iloraz(double n_u, double n, double nbal); // before the bound

// β [-], EN 1992-1-1 5.8.8.3(4)
inline constexpr TWzor Wzor_beta{"β", "0,35 + fck/200 − λ/150", "", "5.8.8.3(4)", ""};
double beta(double fck, double lambda);

// Kφ [-], EN 1992-1-1 5.8.8.3(4), expression (5.37), at least 1
inline constexpr TWzor Wzor_K_fi{"Kφ", "1 + β·φef", "", "5.8.8.3(4), (5.37)", "(≥ 1)"};
double K_fi(double beta, double fi_ef);
double K_fi_iloraz(double beta, double fi_ef); // before the bound

// 1/r0 [1/m], EN 1992-1-1 5.8.8.3(1), εyd in ‰
inline constexpr TWzor Wzor_r0_inv{"1/r0", "(εyd/1000) / (0,45·d)", "1/m", "5.8.8.3(1)", ""};
double r0_inv(double eps_yd, double d);

// 1/r [1/m], EN 1992-1-1 5.8.8.3(1), expression (5.34)
inline constexpr TWzor Wzor_r_inv{"1/r", "Kr·Kφ·(1/r0)", "1/m", "5.8.8.3(1), (5.34)", ""};
double r_inv(double Kr, double K_fi, double r0_inv);

// e2 [m], EN 1992-1-1 5.8.8.2(3), c = 10
inline constexpr TWzor Wzor_e2{"e2", "(1/r)·l0² / 10", "m", "5.8.8.2(3)", ""};
double e2(double r_inv, double l0);

// M2 [kNm], EN 1992-1-1 5.8.8.2(3), expression (5.33)
inline constexpr TWzor Wzor_M2{"M2", "NEd·e2", "kNm", "5.8.8.2(3), (5.33)", ""};
double M2(double NEd, double e2);

// MEd [kNm] of the nominal curvature method, EN 1992-1-1 5.8.8.2(1), (5.31)
inline constexpr TWzor Wzor_MEd_MNK{"MEd", "M0Ed + M2", "kNm", "5.8.8.2(1), (5.31)", ""};
double MEd_MNK(double M0Ed, double M2);

} // namespace trevana::wzory

// The formulas of bending about both axes, EN 1992-1-1 5.8.9, in the manner
// of wzory.hpp: one small function per quantity, named by its symbol, with
// its printed formula, unit and clause beside it. Units: forces kN, moments
// kNm, areas m², strengths MPa, angles degrees.
#pragma once

#include "rdzen/unt_trevana/wzory.hpp"

namespace trevana::wzory {

// ---------------------------------------------------------------------------
// 5.8.9(3): may the two directions be checked separately?

// λx/λy and λy/λx, the larger [-], EN 1992-1-1 5.8.9(3), (5.38a); λ > 0
inline constexpr TWzor Wzor_stosunek_lambda{"λx/λy, λy/λx", "max(λx/λy; λy/λx)", "",
                                            "5.8.9(3), (5.38a)", "≤ 2"};
inline constexpr double stosunek_lambda_max = 2;
double stosunek_lambda(double lambda_x, double lambda_y);

// heq, beq [m], the equivalent depth of a section of radius of gyration i,
// EN 1992-1-1 5.8.9(3): i·√12 (for a rectangle h and b)
inline constexpr TWzor Wzor_heq{"heq", "ix·√12", "m", "5.8.9(3)", ""};
inline constexpr TWzor Wzor_beq{"beq", "iy·√12", "m", "5.8.9(3)", ""};
double h_eq(double i);

// The relative eccentricity [-] of a moment about one axis,
// EN 1992-1-1 5.8.9(3): e = MEd/NEd over the equivalent depth; NEd, heq ≠ 0
inline constexpr TWzor Wzor_ey_heq{"ey/heq", "(MEdx/NEd)/heq", "", "5.8.9(3)", ""};
inline constexpr TWzor Wzor_ex_beq{"ex/beq", "(MEdy/NEd)/beq", "", "5.8.9(3)", ""};
double e_wzgledny(double MEd, double NEd, double heq);

// The smaller of (ey/heq)/(ex/beq) and (ex/beq)/(ey/heq) [-],
// EN 1992-1-1 5.8.9(3), (5.38b): 0 when one eccentricity is zero (a moment
// about one axis only); the relative eccentricities >= 0, not both zero
inline constexpr TWzor Wzor_stosunek_mimosrodow{"(ey/heq)/(ex/beq), (ex/beq)/(ey/heq)",
                                                "min((ey/heq)/(ex/beq); (ex/beq)/(ey/heq))", "",
                                                "5.8.9(3), (5.38b)", "≤ 0,2"};
inline constexpr double stosunek_mimosrodow_max = 0.2;
double stosunek_mimosrodow(double ey_heq, double ex_beq);

// ---------------------------------------------------------------------------
// 5.8.9(4): (5.39).

// NRd [kN], EN 1992-1-1 5.8.9(4): the design axial resistance of the
// section (10³ kN per MN)
inline constexpr TWzor Wzor_NRd{"NRd", "10³·(Ac·fcd + As·fyd)", "kN", "5.8.9(4)", ""};
double NRd(double Ac, double fcd, double As, double fyd);

// a [-] of (5.39) for a rectangular section, EN 1992-1-1 5.8.9(4): 1,0 at
// NEd/NRd <= 0,1, 1,5 at 0,7, 2,0 at >= 1,0, linear between
inline constexpr TWzor Wzor_a_prostokata{"a", "NEd/NRd = 0,1 / 0,7 / 1,0 → a = 1,0 / 1,5 / 2,0", "",
                                         "5.8.9(4)", ""};
double a_prostokata(double NEd, double NRd);

// a [-] of (5.39) for a circular section, EN 1992-1-1 5.8.9(4)
inline constexpr TWzor Wzor_a_kola{"a", "2", "", "5.8.9(4)", ""};
inline constexpr double a_kola = 2;

// a [-] of (5.39) for the T and double-T. EN 1992-1-1 5.8.9(4) gives its
// table of a for rectangular sections only; for these shapes the table's
// exponents overstate the resistance (by 12 to 18 % against the exact
// check), so a = 1 is taken: the plane through the two resistances about
// the axes.
inline constexpr TWzor Wzor_a_teownika{"a", "1", "", "5.8.9(4)", ""};
inline constexpr double a_teownika = 1;

// The value [-] of (5.39), EN 1992-1-1 5.8.9(4); it must not exceed 1.
// MRdx, MRdy [kNm] > 0
inline constexpr TWzor Wzor_539{"(5.39)", "(|MEdx|/MRdx)^a + (|MEdy|/MRdy)^a", "",
                                "5.8.9(4), (5.39)", "≤ 1"};
double wyraz_539(double MEdx, double MRdx, double MEdy, double MRdy, double a);

// |MEd| [kNm] of a pair of design moments about x and y
inline constexpr TWzor Wzor_MEd_ukosny{"|MEd|", "√(MEdx² + MEdy²)", "kNm", "5.8.9", ""};
double MEd_ukosny(double MEdx, double MEdy);

// β [°], the direction of the pair's moment: (MEdx, MEdy) = |MEd|·(cos β, sin β),
// in [0, 360); 0 for a pair of zeros
inline constexpr TWzor Wzor_beta_MEd{"β", "atan2(MEdy, MEdx)", "°", "5.8.9", ""};
double beta_MEd(double MEdx, double MEdy);

// η [-], the utilisation along the pair's direction, EN 1992-1-1 6.1 and
// 5.8.9: MRd(β) [kNm] > 0 is the resistance along β at NEd
inline constexpr TWzor Wzor_eta_ukosne{"η", "|MEd| / MRd(β)", "", "6.1, 5.8.9", "≤ 1"};
double eta_ukosne(double MEd, double MRd_beta);

} // namespace trevana::wzory

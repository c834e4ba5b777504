// The formulas of bending about both axes, EN 1992-1-1 5.8.9, in the manner
// of wzory.hpp: one small function per quantity, named by its symbol, with
// its printed formula, unit and clause beside it. Units: forces kN, moments
// kNm, areas m², strengths MPa, angles degrees.
#pragma once

#include "rdzen/unt_trevana/wzory.hpp"

namespace trevana::wzory {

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

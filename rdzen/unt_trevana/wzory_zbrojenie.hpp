// The detailing rules of the bars that a layout is checked by, one small
// function per quantity, named by its symbol, with its description beside it
// (as in wzory.hpp): the distance of a bar's centre from a face, the clear
// distance between bars, EN 1992-1-1 8.2(2), and the limits of the
// longitudinal reinforcement of a column, 9.5.2. Units: section dimensions
// and distances between centres in m, bar, link and cover sizes in mm, bar
// areas in cm², Ac in m², NEd in kN, fyd in MPa.
#pragma once

#include "rdzen/unt_trevana/wzory.hpp"

namespace trevana::wzory {

// As [cm²] of one bar of diameter φ [mm]: π·φ²/4 in mm², so π·φ²/400 in cm²
inline constexpr TWzor Wzor_As_preta{"As", "π·φ²/400", "cm²", "", ""};
double As_preta(double phi);

// a [m]: the distance from a face to the centre of a bar placed against it,
// c + φs + φ/2 (c, φs, φ in mm), EN 1992-1-1 4.4.1
inline constexpr TWzor Wzor_a{"a", "c + φs + φ/2", "m", "4.4.1", ""};
double a(double c, double phi_s, double phi);

// k1 [-] and k2 [mm] of EN 1992-1-1 8.2(2), the recommended values
inline constexpr double k1_odstepu = 1;
inline constexpr double k2_odstepu = 5;
// dg [mm], the largest size of the aggregate a pattern starts with
inline constexpr double dg_domyslne = 16;

// s,min [mm]: the least clear distance between bars, EN 1992-1-1 8.2(2),
// max(k1·φ; dg + k2; 20 mm); φ the larger of the two bars, dg the largest
// size of the aggregate [mm]
inline constexpr TWzor Wzor_s_min{"s,min", "max(k1·φ; dg + k2; 20 mm)", "mm", "8.2(2)", ""};
double s_min(double phi, double dg);

// As,min [cm²] of a column, EN 1992-1-1 9.5.2(2): max(0,10·NEd/fyd;
// 0,002·Ac), its two terms apart (kN/MPa is 10⁻³ m², 10 cm²)
inline constexpr TWzor Wzor_As_min{"As,min", "max(0,10·NEd/fyd; 0,002·Ac)", "cm²", "9.5.2(2)", ""};
double As_min_NEd(double NEd, double fyd);
double As_min_Ac(double Ac);
double As_min(double NEd, double fyd, double Ac);

// As,max [cm²] of a column outside lap locations, EN 1992-1-1 9.5.2(3)
inline constexpr TWzor Wzor_As_max{"As,max", "0,04·Ac", "cm²", "9.5.2(3)", ""};
double As_max(double Ac);

} // namespace trevana::wzory

// The parabola-rectangle diagram of the concrete, EN 1992-1-1 3.1.7(1) with
// Table 3.1: its exponent and strains as functions of fck, named by their
// symbols, with their descriptions for the report beside them (as in
// wzory.hpp). fck in MPa, strains in ‰.
//
// Up to 50 MPa the table's constants; above it the table's expressions,
// unrounded (the table prints them rounded: C60 gives n = 1,58954, printed
// 1,6). Every function computes through the checked arithmetic of the
// run-time layer.
#pragma once

#include "rdzen/unt_trevana/wzory.hpp"

namespace trevana::wzory {

// Whether the constants of the classes up to C50/60 hold.
inline constexpr double fck_granica_paraboli = 50;

// n [-], the exponent of the parabola, EN 1992-1-1 3.1.7(1), Table 3.1:
// 2,0 for fck ≤ 50 MPa, else 1,4 + 23,4·[(90 − fck)/100]⁴
inline constexpr TWzor Wzor_n_paraboli{"np", "1,4 + 23,4·[(90 − fck)/100]⁴", "",
                                       "3.1.7(1), Table 3.1", ""};
double n_paraboli(double fck);

// εc2 [‰], the strain at the peak of the parabola, EN 1992-1-1 Table 3.1:
// 2,0 for fck ≤ 50 MPa, else 2,0 + 0,085·(fck − 50)^0,53
inline constexpr TWzor Wzor_eps_c2{"εc2", "2,0 + 0,085·(fck − 50)^0,53", "‰", "Table 3.1", ""};
double eps_c2(double fck);

// εcu2 [‰], the ultimate strain, EN 1992-1-1 Table 3.1: 3,5 for fck ≤ 50 MPa,
// else 2,6 + 35·[(90 − fck)/100]⁴
inline constexpr TWzor Wzor_eps_cu2{"εcu2", "2,6 + 35·[(90 − fck)/100]⁴", "‰", "Table 3.1", ""};
double eps_cu2(double fck);

} // namespace trevana::wzory

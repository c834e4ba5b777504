// The pieces of the section resistance that the check about x (nosnosc) and
// the check at any angle (nosnosc_ukosna) share: the strain planes of
// EN 1992-1-1 Fig. 6.1 along the depth from the compressed edge, and the
// parabola-rectangle block over the circle, whose rotational symmetry makes
// it the same for every direction of the neutral axis.
//
// Depths d [m] run from the compressed edge into the section; strains in ‰
// (compression positive), stresses in MPa, forces in MN.
#pragma once

#include "rdzen/unt_trevana/nosnosc.hpp"

#include <cmath>

namespace trevana::calki {

// u^n [-] for the parabola, 0 <= u <= 1: the common n = 2 by a product, any
// other n as 2^(n·log2 u) (to a few ulps, and faster than pow in the
// integration loops)
inline double potega_n(double u, double n) {
    if (n == 2.0) return u * u;
    return u > 0 ? std::exp2(n * std::log2(u)) : 0.0;
}

// ε(d) = εc2 − k·(d − d_c2) [‰] at the depth d [m] from the compressed edge.
struct TPlaszczyzna {
    double d_c2 = 0; // m, depth where ε = εc2
    double k = 0;    // ‰/m, curvature (>= 0)
};

// Depth of the level εc2 below the compressed edge at εcu2 [m] for the
// neutral axis depth x, EN 1992-1-1 Fig. 6.1: x·(1 − εc2/εcu2); with x = H,
// the pivot C
double glebokosc_eps_c2(double x, const TBeton &b);

// The plane of the sweep parameter 0 < t <= 2 for an outline of depth H [m]
// with the pivot at dC = glebokosc_eps_c2(H) [m], EN 1992-1-1 Fig. 6.1:
// εcu2 at the compressed edge and the neutral axis at t·H for t <= 1, about
// the pivot εc2 for 1 < t <= 2 (t = 2: the uniform strain εc2).
TPlaszczyzna Plaszczyzna(double t, double H, double dC, const TBeton &b);

// Resultant of the concrete stresses: force [MN] and its first moment about
// the compressed edge, in depth [MN·m].
struct TSila {
    double F = 0, S = 0;
};

// The block over the circle of radius r: the constant zone and fcd over the
// parabola zone as circular segments in closed form, the term fcd·u^n of the
// parabola by a 24-point Gauss-Legendre rule (smoothed at the level εc2), or
// about the pivot (t > 1) from the integrals of the plane t = 1.
class TKoloBetonu {
public:
    TKoloBetonu() = default;
    TKoloBetonu(double r, const TBeton &b);
    // The plane p of the sweep parameter t with the neutral axis at the depth
    // d_0 [m] (infinite for a plane without curvature).
    TSila Sila(const TPlaszczyzna &p, double d_0, double t) const;

private:
    double r_ = 0, dC_ = 0;
    TBeton b_;
    // ∫u^n dA and ∫u^n·η dA of the plane t = 1. About the pivot
    // (1 < t <= 2) the parabola zone stays [dC, H] and u scales with the
    // curvature, so these are (2 − t)^n times those of t = 1.
    double I0_obrotu_ = 0, I1_obrotu_ = 0;
};

} // namespace trevana::calki

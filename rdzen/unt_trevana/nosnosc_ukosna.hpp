// Resistance of the section to axial force with bending about both axes,
// EN 1992-1-1 6.1 and 5.8.9: strain planes at any angle, MRd along a
// direction of the moment at NEd, the Mx–My contour at NEd and the check of
// a design pair (NEd, MEdx, MEdy) with (5.39) beside it.
//
// Model: that of the check about x (nosnosc.hpp), unchanged: the
// parabola-rectangle concrete over the gross outline, bilinear steel without
// a strain limit, a compressed bar taking As·(σs − σc), bars of zero area
// left out.
//
// Strain planes. θ [°] is the direction of the unit normal
// n = (sin θ, cos θ) of the neutral axis, towards the compressed side:
// θ = 0 compresses the top (the top face of the check about x), 90° the
// right side, 180° the bottom. With d = x·sin θ + (y − yc)·cos θ, Hθ the
// outline's extent along n and the depth s = d_max − d from the extreme
// compressed point of the outline, the sweep parameter t of a direction is
// that of the check about x measured along n:
//   t = 0       every bar at −fyd;
//   0 < t <= 1  εcu2 at the extreme compressed point, neutral axis at the
//               depth t·Hθ;
//   1 <= t <= 2 pivot εc2 at the depth (1 − εc2/εcu2)·Hθ, up to the uniform
//               strain εc2 at t = 2.
// The rectangles are cut into slabs parallel to the neutral axis at their
// corners and at ε = εc2 and ε = 0, and each slab is integrated in closed
// form (the parabola for any exponent n); the circle is integrated along d
// as in the check about x, turned by θ.
//
// Resultants: N [kN], compression positive; Mx = Σ F·(y − yc) [kNm], the
// moment of the check about x; My = Σ F·x [kNm], positive when it compresses
// the right side. A direction of the moment β [°]:
// (Mx, My) = |M|·(cos β, sin β).
//
// Use: the section once, the level of each axial force once, then any
// number of directions:
//   const TNosnoscUkosna przekroj(Przekroj_Nosnosci(stan));
//   const TNosnoscPrzyNEd przy_NEd(przekroj, NEd);
//   const TKryterium539 k = Kryterium_539(przy_NEd);
//   const TSprawdzenieUkosne w = Sprawdz_Ukosnie(przy_NEd, k, MEdx, MEdy);
//   const std::vector<TPunktMM> kontur = przy_NEd.Kontur(72);
#pragma once

#include "rdzen/unt_struktury/struktury.hpp"
#include "rdzen/unt_trevana/nosnosc.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace trevana {

// A point of the resistance surface.
struct TPunktNMM {
    double N = 0;  // kN
    double Mx = 0; // kNm
    double My = 0; // kNm
};

// A point of the plane of the moments [kNm].
struct TPunktMM {
    double Mx = 0, My = 0;
};

namespace ukosna {
struct TModel;
struct TSlad;
} // namespace ukosna

// The section prepared for the strain planes at any angle.
class TNosnoscUkosna {
public:
    // The section as Przekroj_Nosnosci gives it. Raises rtl::TBlad when a
    // bar's X is not a number (the one value the check about x does not
    // read).
    explicit TNosnoscUkosna(const TPrzekrojNosnosci &przekroj);

    // N, Mx, My of the plane t (0 <= t <= 2) of the direction θ [°]. Raises
    // "Sweep parameter must lie between 0 and 2" for t outside [0, 2].
    TPunktNMM Sily_Wewnetrzne(double theta, double t) const;

    // Every plane of the direction θ [°] with N = NEd [kN], in the order of
    // t: each local extremum of N along t is found, so that every crossing
    // is (at θ = 0° and 180° these are the crossings of the faces of the
    // check about x). A jump of N (a bar on the extreme compressed point, at
    // t = 0) is not a crossing.
    std::vector<TPunktNMM> Przeciecia(double theta, double NEd) const;

    // The neutral axis (ε = 0) of the plane t of the direction θ [°], in the
    // section's frame: its point nearest (0, yc) and the unit normal n
    // towards the compressed side. Outside the outline for t > 1; none at
    // t = 0 (no compression) and t = 2 (the uniform strain).
    struct TOsObojetna {
        double x = 0, y = 0;   // m
        double nx = 0, ny = 1; // sin θ, cos θ
    };
    std::optional<TOsObojetna> Os_Obojetna(double theta, double t) const;

    const TPrzekrojNosnosci &Przekroj() const;

private:
    std::shared_ptr<const ukosna::TModel> m_;
    friend class TNosnoscPrzyNEd;
};

// MRd along one direction of the moment.
struct TMRdUkosny {
    double MRd = 0;   // kNm, |M| at the end of the ray
    double beta = 0;  // °, the direction of the ray
    double theta = 0; // °, the direction of the neutral axis's normal of the plane that gives it
    double t = 0;     // -, the sweep parameter of that plane
    TPunktNMM Punkt;  // kN, kNm: the plane's resultants (N = NEd)
};

// The section at one axial force NEd: the level N = NEd of the resistance
// surface, traced once over every direction θ of the neutral axis (all the
// crossings of each direction, the curves followed between directions and
// through their turning points), from which MRd along any direction of the
// moment is refined.
class TNosnoscPrzyNEd {
public:
    TNosnoscPrzyNEd(const TNosnoscUkosna &przekroj, double NEd);

    double NEd() const { return NEd_; }
    const TPrzekrojNosnosci &Przekroj() const;

    // MRd along the direction β [°] of the moment: the largest |M| of the
    // planes with N = NEd whose moment lies on the ray of direction β (as
    // the check about x takes the largest M of its crossings, so that a
    // notch between the loops of the traced curves counts as inside). Empty
    // when the point (NEd, 0, 0) does not lie inside the surface (the
    // crossings of the ray, counted with the orientation of the surface, do
    // not wind around it): the section does not carry NEd.
    std::optional<TMRdUkosny> MRd(double beta) const;

    // Whether the section carries NEd: MRd along β = 0° is defined.
    bool Przenosi() const { return MRd(0).has_value(); }

    // The Mx–My contour at NEd as the check sees it: MRd(β)·(cos β, sin β)
    // at β = 360°·i/liczba, i = 0 … liczba − 1 (liczba taken between 8 and
    // 3600); empty when the section does not carry NEd.
    std::vector<TPunktMM> Kontur(int liczba = 72) const;

    // The traced curves N = NEd in the plane of the moments, each a closed
    // polyline (the last point repeats the first) through the crossings of
    // the traced directions: what the section reaches at NEd, also where it
    // does not carry it.
    std::vector<std::vector<TPunktMM>> Petle() const;

private:
    std::shared_ptr<const ukosna::TModel> m_;
    std::shared_ptr<const ukosna::TSlad> slad_;
    double NEd_ = 0;
};

// (5.39) of EN 1992-1-1 5.8.9(4) at NEd: what does not depend on the design
// moments.
struct TKryterium539 {
    double NRd = 0; // kN, 10³·(Ac·fcd + As·fyd)
    // -, by the shape: the table for the rectangle, 2 for the circle, 1 for
    // the T and double-T (wzory_ukosne.hpp)
    double a = 1;
    // kNm: the weaker of MRd along β = 0° and 180° (My = 0), along 90° and
    // 270° (Mx = 0); empty when the section does not carry NEd
    std::optional<double> MRdx, MRdy;
};
TKryterium539 Kryterium_539(const TNosnoscPrzyNEd &nosnosc);

// One design pair (NEd, MEdx, MEdy) checked in its four sign quadrants
// (±MEdx, ±MEdy): the end moments' signs do not say which side is
// compressed.
struct TSprawdzenieUkosne {
    double MEdx = 0, MEdy = 0; // kNm, as given
    double MEd = 0;            // kNm, √(MEdx² + MEdy²)
    // The worst quadrant: η = |MEd| / MRd(β) [-], β [°] of its moment and
    // MRd [kNm] along it with the plane that gives it; empty when the section
    // does not carry NEd.
    std::optional<double> eta;
    double beta = 0;
    std::optional<TMRdUkosny> MRd;
    // (5.39) with |MEdx|, |MEdy| [-]; empty without MRdx or MRdy.
    std::optional<double> Wartosc_539;
};
TSprawdzenieUkosne Sprawdz_Ukosnie(const TNosnoscPrzyNEd &nosnosc, const TKryterium539 &kryterium,
                                   double MEdx, double MEdy);

} // namespace trevana

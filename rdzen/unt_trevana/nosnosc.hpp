// Resistance of the section to axial force with bending about the horizontal
// x axis, EN 1992-1-1 6.1: the N-M interaction diagram, MRd at a given NEd,
// the key points of the diagram and the utilisation.
//
// Model. Concrete: parabola-rectangle, EN 1992-1-1 3.1.7(1), no tensile
// strength, integrated over the gross outline. Steel: bilinear with a
// horizontal top branch, 3.2.7(2)b, no strain limit, the same in tension and
// compression. A bar with compressive strain takes As·(σs − σc) (the concrete
// it displaces), a bar in tension As·σs. Strain planes of EN 1992-1-1
// Fig. 6.1, parallel to x, swept for the top face and for the bottom face
// compressed.
//
// Sweep parameter t of one face (H = h, or 2r for the circle):
//   t = 0       the limit of a vanishing compression zone: every bar at −fyd;
//   0 < t <= 1  εcu2 at the compressed edge, neutral axis depth x = t·H;
//   1 <= t <= 2 pivot εc2 at the depth (1 − εc2/εcu2)·H from the compressed
//               edge, strain at the far edge (t − 1)·εc2; t = 2 is the uniform
//               strain εc2 (pure compression).
//
// Units: N in kN (compression positive), M in kNm about the horizontal axis
// through the centroid of the gross concrete section (y = Przesuniecie_SC),
// M > 0 when the top fibre is compressed; strains in ‰, stresses in MPa.
#pragma once

#include "rdzen/unt_struktury/struktury.hpp"
#include "rdzen/unt_trevana/ksztalt.hpp"
#include "rdzen/unt_trevana/wzory_materialy.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// ---------------------------------------------------------------------------
// Materials.

// n [-], εc2 and εcu2 [‰] of EN 1992-1-1 Table 3.1: wzory_materialy.hpp.
using wzory::eps_c2;
using wzory::eps_cu2;
using wzory::n_paraboli;

// The concrete of the parabola-rectangle diagram.
struct TBeton {
    double fcd = 0;       // MPa
    double n = 2;         // -
    double eps_c2 = 2;    // ‰
    double eps_cu2 = 3.5; // ‰
};

// The diagram of EN 1992-1-1 3.1.7(1) for fcd [MPa] and fck [MPa].
TBeton Beton(double fcd, double fck);

// σc [MPa], EN 1992-1-1 3.1.7(1), eq. (3.17), (3.18); eps in ‰, compression
// positive; 0 for eps <= 0 and fcd beyond εc2 (also beyond εcu2, which only
// the displaced concrete of a bar outside the outline reaches).
double sigma_c(double eps, const TBeton &b);
// σs [MPa], EN 1992-1-1 3.2.7(2)b, horizontal top branch; eps in ‰, Es in GPa
double sigma_s(double eps, double Es, double fyd);

// ---------------------------------------------------------------------------
// The section.

// The section of a design state as the resistance integrates it, checked:
// the outline as rectangles (the rectangle one, the T two, the double-T three,
// from the bottom up, each centred on x = 0; a part of zero width or height
// is kept, as the outline's depth counts it, and integrates to nothing), or
// the circle of radius r at the origin; the bars of non-zero area, in the
// order of the table; the materials.
struct TPrzekrojNosnosci {
    std::uint8_t Typ = Prostokat;             // the shape, as Typ_Przekroju
    std::vector<TProstokatZarysu> Prostokaty; // empty for the circle
    double r = 0;                             // m, the circle's radius; 0 for the others
    double Ac = 0;                            // m², the gross area by the shape's formula
    double yc = 0;            // m, Przesuniecie_SC: moments about x are taken about y = yc
    std::vector<TPret> Prety; // X, Y [m], As [m²] > 0
    TBeton Beton;
    double Es = 0;  // GPa
    double fyd = 0; // MPa
};

// The section of `stan`, checked. Raises rtl::TBlad with the messages of
// Nosnosc_Przekroju (below) for invalid input.
TPrzekrojNosnosci Przekroj_Nosnosci(const TStan &stan);

// The compressed face of a strain plane.
enum class TStrona : std::uint8_t { Gora, Dol }; // top compressed, bottom compressed

// One point of the diagram.
struct TPunktNM {
    double N = 0; // kN
    double M = 0; // kNm
};

// N and M of the strain plane t (0 <= t <= 2, see above) of the face `strona`.
// Raises rtl::TBlad for invalid input (the messages of Nosnosc) and for t
// outside [0, 2]: "Sweep parameter must lie between 0 and 2".
TPunktNM Sily_Wewnetrzne(const TStan &stan, TStrona strona, double t);

// The key points of the diagram; those that may not exist are optional.
struct TPunktyCharakterystyczne {
    TPunktNM Sciskanie_Osiowe;   // uniform εc2 (pure compression)
    TPunktNM Punkt_NRd_max;      // the largest N and its M (top face when both reach it)
    TPunktNM Rozciaganie_Osiowe; // every bar at −fyd (pure tension)
    // Balanced point of each face: εcu2 at the compressed edge, the bar
    // farthest from it at εyd in tension; absent without bars, or when that
    // bar is not below the compressed edge, or the plane would need x > H.
    std::optional<TPunktNM> Zrownowazony_Gora, Zrownowazony_Dol;
    // Pure bending of each face (N = 0): the largest M of the top face, the
    // smallest of the bottom face; absent when the face does not reach N = 0.
    std::optional<TPunktNM> Czyste_Zginanie_Gora, Czyste_Zginanie_Dol;
};

struct TNosnosc {
    double NRd_max = 0; // kN, the largest N of the diagram
    double NRd_min = 0; // kN, −As·fyd
    double NEd = 0;     // kN
    // kNm: the largest and the smallest M of the strain planes of both faces
    // with N = NEd; empty when NEd is outside [NRd_min, NRd_max] (and inside
    // it only where no plane reaches NEd: with a bar on or beyond the
    // compressed edge, N jumps at the tension end of that face).
    std::optional<double> MRd_max, MRd_min;
    TPunktyCharakterystyczne Punkty;
};

// The diagram as a closed polyline [N, M] in sweep order: the top face from
// the tension end to pure compression (punkty_na_strone points), then the
// bottom face from the point after pure compression back to the tension end
// (punkty_na_strone − 1 points); the last point repeats the first.
// punkty_na_strone is taken between 40 and 10000.
std::vector<TPunktNM> Krzywa_NM(const TStan &stan, int punkty_na_strone = 48);

// MRd at NEd [kN] with the key points. Raises rtl::TBlad for invalid input:
//   "Unknown section shape", "Section dimensions must not be negative",
//   "Section height must be positive", "Section radius must be positive",
//   "Flange thickness exceeds the section height",
//   "Concrete area must be positive", "fck must be positive",
//   "fck above 90 MPa is outside EN 1992-1-1 Table 3.1",
//   "fcd must be positive", "fyd must be positive", "Es must be positive",
//   "Bar count does not match the bar table",
//   "Bar area must not be negative",
// and the messages of rtl::sprawdz for a value that is not finite. Bars of
// zero area are left out of the model.
TNosnosc Nosnosc_Przekroju(const TStan &stan, double NEd);

// Both at once, from one sweep (what the report shows).
struct TSprawdzenieNosnosci {
    TNosnosc Nosnosc;
    std::vector<TPunktNM> Krzywa;
};
TSprawdzenieNosnosci Sprawdz_Nosnosc(const TStan &stan, double NEd, int punkty_na_strone = 48);

// η [-] = |MEd| / min(MRd_max, −MRd_min), EN 1992-1-1 6.1; only when
// MRd_min < 0 < MRd_max, otherwise empty. MEd in kNm.
std::optional<double> Wykorzystanie(double MEd, const TNosnosc &n);

// True when the bars are not symmetric about the vertical axis:
// |Σ As·X| > 1e-9·Σ As·(width of the section). The model still bends about x
// only; the report should say so.
bool Niesymetryczne_Wzgledem_Osi_Y(const TStan &stan);

// The utilisation of a set of design moments: the largest of them in
// absolute value, and η = |MEd| / min(MRd_max, −MRd_min) when defined.
struct TWykorzystanie {
    double MEd = 0;            // kNm
    std::optional<double> eta; // empty: the section does not carry NEd
};

// The section resistance after a calculation run and the utilisation of the
// design moments shown: one for a first-order result, one per method for a
// second-order result (none after a method error).
struct TWynikNosnosci {
    std::optional<TNosnosc> Nosnosc; // empty when the check refused the section
    std::string Blad;                // then its message
    std::vector<TPunktNM> Krzywa;    // the N–M diagram, when asked for
    std::optional<TWykorzystanie> I_Rzad, MNS, MNK;
};

} // namespace trevana

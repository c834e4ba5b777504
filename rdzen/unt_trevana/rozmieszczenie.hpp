// Bar arrangement: reinforcing bars placed by a pattern for each section shape,
// the texts of the bar table, and the checks a layout passes before it is
// accepted (count, cover, clear distance EN 1992-1-1 8.2(2), reinforcement
// limits 9.5.2). Plain C++: section dimensions in m, bar, link and cover sizes
// in mm, bar areas in cm². Messages in Polish (Jezyk 0) or English (any other
// value), UTF-8, numbers with the decimal comma in both languages.
#pragma once

#include "rdzen/unt_struktury/struktury.hpp"
#include "rdzen/unt_trevana/wzory_zbrojenie.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace trevana {

// The usual bar diameters φ [mm] offered by the dialog (free input besides).
inline constexpr std::array<double, 10> Srednice_Typowe = {8, 10, 12, 14, 16, 20, 25, 28, 32, 40};

// The pattern. A bar's centre lies c + φs + φ/2 from each face it is placed
// against.
//
// Rectangle, by faces (Na_Obwodzie false):
//   n_gora bars along the top face and n_dol along the bottom face, each 0 or
//   at least 2 (the two corner bars included), evenly from corner to corner;
//   n_bok bars on each side, evenly between the corner bars (exclusive), which
//   needs both the top and the bottom bars.
// Rectangle, evenly round the perimeter (Na_Obwodzie true): n bars, at least 4,
//   split as Podziel_Obwod says.
// T-section: n_gora bars under the top face of the flange, across its width
//   bd1; n_dol bars above the bottom face of the web, across bs; n_bok bars on
//   each face of the web, evenly between the two layers (exclusive), which
//   needs both layers. Layers 0 or at least 2 bars.
// Double-T: as the T-section, the bottom layer across the bottom flange bd2.
// Circle: n bars evenly on the circle of radius r - c - φs - φ/2, the first at
//   kat0 from the x axis, then counter-clockwise.
struct TWzorPretow {
    double phi = 16;                // mm, bar diameter
    double c = 30;                  // mm, cover to the bar's surface
    double phi_s = 0;               // mm, link diameter (0: no links)
    double dg = wzory::dg_domyslne; // mm, the largest size of the aggregate
    int n_gora = 2;                 // top face / layer, corner bars included
    int n_dol = 2;                  // bottom face / layer, corner bars included
    int n_bok = 0;                  // per side (rectangle) or per face of the web
    bool Na_Obwodzie = false;       // rectangle: evenly round the perimeter
    int n = 4;                      // rectangle round the perimeter, circle: all bars
    double kat0 = 0;                // deg, circle: start angle, counter-clockwise from x
};

// A placed bar. Bars come in this order: rectangle, T and double-T: the top
// face/layer left to right, the bottom face/layer left to right, the left
// side top to bottom, the right side top to bottom; circle: from the start
// angle counter-clockwise. Mirror images about an axis of symmetry of the
// pattern have exactly opposite coordinates.
struct TPretRozmieszczenia {
    double X = 0;   // m
    double Y = 0;   // m
    double phi = 0; // mm
    double As = 0;  // cm²
};

// The split of a rectangle's perimeter bars: bars along the top and bottom
// faces (corner bars included) and on the left and right sides (between the
// corner bars).
struct TPodzialObwodu {
    int n_gora = 0;
    int n_dol = 0;
    int n_bok_lewy = 0;
    int n_bok_prawy = 0;
};

enum class TRodzajUwagi : std::uint8_t {
    Blad,        // the layout cannot be accepted
    Ostrzezenie, // the layout can be accepted
};

enum class TKodUwagi : std::uint8_t {
    // Pattern parameters (errors; a placement refuses them).
    Typ_Przekroju,    // unknown shape id
    Wymiar,           // a dimension not positive, flanges as thick as the section
    Srednica,         // φ <= 0
    Otulina,          // c < 0
    Strzemie,         // φs < 0
    Kruszywo,         // dg < 0 or not finite
    Liczba_Ujemna,    // a negative count
    Warstwa,          // a layer of one bar
    Pret_Boczny,      // side bars without both layers
    Obwod,            // fewer than 4 bars round the perimeter
    Kat,              // start angle not a finite number
    Przekroj_Za_Maly, // a dimension too small for the cover
    // Checks of a layout.
    Liczba_Pretow, // 1. the number of bars 1..Maks_Pretow (error)
    Otulina_Preta, // 2. a bar inside the outline with the cover (error)
    Rozstaw,       // 3. clear distance, EN 1992-1-1 8.2(2) (error)
    As_min,        // 4. EN 1992-1-1 9.5.2(2) (warning)
    As_max,        // 4. EN 1992-1-1 9.5.2(3) (warning)
    fyd,           // 4. fyd not positive: the ratio cannot be checked (error)
};

struct TUwaga {
    TRodzajUwagi Rodzaj = TRodzajUwagi::Blad;
    TKodUwagi Kod = TKodUwagi::Liczba_Pretow;
    std::string Tresc;
};

// As [cm²] of one bar of diameter φ [mm]: π·φ²/400 (wzory_zbrojenie.hpp).
using wzory::As_preta;

// Rectangle round the perimeter: n >= 4 bars on a core Lx wide and Ly high
// (distances between the corner bars' centres, m). Four corner bars; the
// other n - 4 go in pairs to opposite faces (the top and bottom faces alike,
// the two sides alike), so the layout is symmetric about both axes; the pairs
// are split between top/bottom and the sides so that the largest spacing of
// neighbouring bars round the perimeter is the smallest possible, a tie going
// to the top and bottom faces (farther from the x axis). With odd n the one bar
// left over goes to the right side, which keeps the symmetry about the x axis.
TPodzialObwodu Podziel_Obwod(int n, double Lx, double Ly);

// The errors of the pattern parameters for the shape (typ: Prostokat,
// Teownik, Dwuteownik, Kolo), in this order: shape, φ, c, φs, dg, dimensions,
// counts, the total count, the start angle, the section against the cover.
std::vector<TUwaga> Sprawdz_Parametry(std::uint8_t typ, const TPrzekroj &P, const TWzorPretow &w,
                                      std::uint8_t Jezyk);

// The bars of the pattern. Each raises rtl::TBlad with the message of the
// first error of Sprawdz_Parametry for its shape.
std::vector<TPretRozmieszczenia> Rozmiesc_Prostokat(const TPrzekroj &P, const TWzorPretow &w,
                                                    std::uint8_t Jezyk);
std::vector<TPretRozmieszczenia> Rozmiesc_Teownik(const TPrzekroj &P, const TWzorPretow &w,
                                                  std::uint8_t Jezyk);
std::vector<TPretRozmieszczenia> Rozmiesc_Dwuteownik(const TPrzekroj &P, const TWzorPretow &w,
                                                     std::uint8_t Jezyk);
std::vector<TPretRozmieszczenia> Rozmiesc_Kolo(const TPrzekroj &P, const TWzorPretow &w,
                                               std::uint8_t Jezyk);
// The routine of the shape typ.
std::vector<TPretRozmieszczenia> Rozmiesc_Prety(std::uint8_t typ, const TPrzekroj &P,
                                                const TWzorPretow &w, std::uint8_t Jezyk);

// The checks before a layout is accepted, in this order:
//   errors of the section and cover parameters (then nothing else is checked),
//   1. the number of bars 1..Maks_Pretow (error),
//   2. per bar: its centre inside the outline and at least c + φs + φ/2 from
//      every face, the re-entrant ones included (error),
//   3. per bar: the clear distance to every earlier bar at least
//      max(k1·φ; dg + k2; 20 mm), φ the larger of the two, k1 = 1, k2 = 5 mm
//      (EN 1992-1-1 8.2(2)); the earlier bar of the largest shortfall is
//      named (error),
//   4. As against As,min = max(0,10·NEd/fyd; 0,002·Ac) (EN 1992-1-1 9.5.2(2))
//      and As,max = 0,04·Ac (9.5.2(3)) (warnings).
// Lengths agree within 0,01 mm. NEd [kN], compression positive; fyd [MPa].
std::vector<TUwaga> Sprawdz_Rozmieszczenie(std::uint8_t typ, const TPrzekroj &P,
                                           const TWzorPretow &w,
                                           const std::vector<TPretRozmieszczenia> &prety,
                                           double NEd, double fyd, std::uint8_t Jezyk);

// True when no finding is an error.
bool Mozna_Przyjac(const std::vector<TUwaga> &uwagi);

// ---------------------------------------------------------------------------
// Texts of the bar table, as the window writes numbers: the decimal comma, no
// more digits than needed, halves rounded away from zero on the shortest
// decimal text of the value, no minus before a zero.

// A coordinate [m] rounded to 0,1 mm: 0.252 -> "0,252", -0.15 -> "-0,15".
std::string Tekst_Wspolrzednej(double x);
// An area [cm²] to four significant digits: 2.0106 -> "2,011", 1.1299 -> "1,13".
std::string Tekst_Pola(double As);
// The three texts of each bar: X [m], Y [m], area [cm²].
std::vector<std::array<std::string, 3>>
Teksty_Pretow(const std::vector<TPretRozmieszczenia> &prety);

} // namespace trevana

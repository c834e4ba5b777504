// The section shapes: one object per shape behind one interface, each in its
// own file (ksztalt_prostokat.cpp, ksztalt_teownik.cpp, ksztalt_dwuteownik.cpp,
// ksztalt_kolo.cpp), found by its Typ_Przekroju value through Ksztalt(typ).
// An object knows its dimension fields, the geometry that follows from them
// (area, centroid, second moments and extents about both centroidal axes,
// perimeter), its outline (for the drawing and bar arrangement) and the
// rectangles the resistance integrates. The calculation, the drawing, the
// resistance, bar arrangement, the report and the window ask it instead of
// branching over the shape.
//
// A new shape: a class in a new ksztalt_<name>.cpp deriving from TKsztalt,
// its line in the registry of ksztalt.cpp, its tab in the window
// (okno/frm_trevana.cpp) and, if it needs new dimensions, their fields in
// pola.hpp and the data file's lines.
#pragma once

#include "rdzen/unt_language/tekst.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_struktury/struktury.hpp"
#include "rdzen/unt_trevana/pola.hpp"
#include "rdzen/unt_trevana/wzory.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trevana {

// One dimension of a shape: the member of TPrzekroj, its input field and the
// symbol the window, the messages and the report name it by.
struct TWymiarKsztaltu {
    double TPrzekroj::*Wymiar;
    TPole Pole;
    std::string_view Symbol;
    // A width or the height, across which bars are placed (against twice the
    // axis distance a of the bars); not a flange's thickness.
    bool Miedzy_Licami = true;
};

// Every dimension field of the shapes, in the order acquisition reads them.
struct TPoleWymiaru {
    double TPrzekroj::*Wymiar;
    TPole Pole;
};
inline constexpr TPoleWymiaru Wszystkie_Wymiary[] = {
    {&TPrzekroj::bd1, TPole::lbe_bd1_}, {&TPrzekroj::bd2, TPole::lbe_bd2_},
    {&TPrzekroj::bs, TPole::lbe_bs_},   {&TPrzekroj::h, TPole::lbe_h_},
    {&TPrzekroj::t1, TPole::lbe_t1_},   {&TPrzekroj::t2, TPole::lbe_t2_},
    {&TPrzekroj::r, TPole::lbe_r_}};

// The flanges' thickness against the height: t (T) or t1 + t2 (double-T)
// must stay below h.
struct TPolki {
    double t = 0;      // m, the thickness, or the sum of both
    double h = 0;      // m
    bool Dwie = false; // two flanges (the messages speak of them in plural)
};

// A corner of the outline and the name of the face that starts at it and
// runs to the next corner (the last to the first).
struct TNarozeObrysu {
    double x = 0, y = 0; // m, in the section's frame
    TPara Lico;          // "the top face", "the underside of the flange"...
};

// The outline in the section's frame (origin at the centre of the bounding
// box, x to the right, y upwards): the extent the drawing frames, and either
// the polygon's corners clockwise from the top left one, or the circle of
// radius r about the origin.
struct TObrys {
    double Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0; // m
    std::vector<TNarozeObrysu> Naroza;             // empty for the circle
    double r = 0;                                  // m, the circle's radius; 0 for a polygon
    bool Kolo() const { return Naroza.empty(); }
};

// Whether the point (x, y) [m] lies inside the outline (on the circle
// counts as inside; a polygon by the crossings of a ray to the right).
bool Wewnatrz(const TObrys &obrys, double x, double y);

// An axis-aligned rectangle of the outline [m], in the section's frame.
struct TProstokatZarysu {
    double x1 = 0, x2 = 0; // left, right
    double y1 = 0, y2 = 0; // bottom, top
};

// What the resistance integrates: the rectangles from the bottom up, each
// centred on x = 0 (a part of zero width or height is kept, as the outline's
// depth counts it, and integrates to nothing), or the circle of radius r; and
// the gross area by the shape's formula.
struct TCzesciNosnosci {
    std::vector<TProstokatZarysu> Prostokaty; // empty for the circle
    double r = 0;                             // m
    double Ac = 0;                            // m²
};

// The bar patterns a shape offers (rozmieszczenie.hpp) and the captions of
// their counts in the arrange-bars dialog.
struct TUkladyPretow {
    bool Warstwy = false; // top and bottom layers with side bars between them
    bool Obwod = false;   // or, chosen instead, evenly round the perimeter (at least 4)
    bool Okrag = false;   // evenly on a circle from a start angle
    TPara Gora, Dol, Bok; // the counts of the top and bottom layers and of each side
    TPara Liczba;         // the count round the perimeter or on the circle
};

// The table of the exponent a of EN 1992-1-1 (5.39) that applies to a shape.
enum class TTablica_a : std::uint8_t { Prostokat, Kolo, Brak };

class TKsztalt {
public:
    virtual ~TKsztalt() = default;

    // The shape's value of Typ_Przekroju.
    virtual std::uint8_t Typ() const = 0;

    // The dimensions, in the order the section refresh reads them and bar
    // arrangement checks them; and in the order the report lists them.
    virtual std::span<const TWymiarKsztaltu> Wymiary() const = 0;
    virtual std::span<const TWymiarKsztaltu> Wymiary_Raportu() const = 0;

    // The flanges' thickness against the height; none for a shape without.
    virtual std::optional<TPolki> Polki(const TPrzekroj &) const { return std::nullopt; }

    // m, the centroid above mid-height.
    virtual double Przesuniecie_SC(const TPrzekroj &) const { return 0; }
    // m², the gross concrete area.
    virtual double Ac(const TPrzekroj &P) const = 0;
    // m⁴, about the horizontal centroidal axis x, the centroid `SC` [m]
    // above mid-height.
    virtual double Ic(const TPrzekroj &P, double SC) const = 0;
    // m⁴, about the vertical centroidal axis y.
    virtual double Ic_y(const TPrzekroj &P) const = 0;
    // m, half the section's height (bending about x) and half its width
    // (bending about y); for the circle both are r.
    virtual double Polowa_Wysokosci(const TPrzekroj &P) const = 0;
    virtual double Polowa_Szerokosci(const TPrzekroj &P) const = 0;
    // m, the whole height and the whole width (the circle's diameter).
    virtual double Wysokosc(const TPrzekroj &P) const { return P.h; }
    virtual double Szerokosc(const TPrzekroj &P) const = 0;
    // m, the length of the outline the drawing walks round.
    virtual double Obwod(const TPrzekroj &P) const = 0;

    // The outline.
    virtual TObrys Obrys(const TPrzekroj &P) const = 0;
    // Whether the outline is its own mirror image about the horizontal axis
    // through mid-height (exactly, by the dimensions typed).
    virtual bool Symetryczny_Wzgledem_X(const TPrzekroj &) const { return true; }

    // The parts the resistance integrates, checked: raises rtl::TBlad with
    // "Section dimensions must not be negative", "Section height must be
    // positive" (the circle: "Section radius must be positive"), "Flange
    // thickness exceeds the section height".
    virtual TCzesciNosnosci Czesci_Nosnosci(const TPrzekroj &P) const = 0;

    // The bar patterns.
    virtual TUkladyPretow Uklady() const = 0;

    // The table of the exponent a of (5.39) for the biaxial check.
    virtual TTablica_a Tablica_a() const { return TTablica_a::Brak; }

    // The report: the printed form of the distance d of 5.8.8.3(2) about the
    // x axis or the y axis, and a note on the shape's dimensions, if any.
    virtual const wzory::TWzor &Wzor_d(bool os_y) const {
        return os_y ? wzory::Wzor_d_y : wzory::Wzor_d;
    }
    virtual std::optional<TPara> Uwaga_Raportu() const { return std::nullopt; }
};

// The shape of a Typ_Przekroju value; none for an unknown value.
const TKsztalt *Ksztalt(std::uint8_t typ);
// The shape of a value, or `inny` for an unknown one.
const TKsztalt &Ksztalt_Lub(std::uint8_t typ, const TKsztalt &inny);

// The shapes of the registry, one per line of ksztalt.cpp.
const TKsztalt &Ksztalt_Prostokata();
const TKsztalt &Ksztalt_Teownika();
const TKsztalt &Ksztalt_Dwuteownika();
const TKsztalt &Ksztalt_Kola();

// x³ in the checked arithmetic, for the shapes' second moments.
inline rtl::R szescian(rtl::R x) {
    return x * x * x;
}

// The faces of a web, as the T and the double-T name them ("... mm from {5}").
namespace lica {
inline constexpr TPara Srodnik_Gora = {"górnej krawędzi środnika", "the top face of the web"};
inline constexpr TPara Srodnik_Prawa = {"prawej krawędzi środnika", "the right face of the web"};
inline constexpr TPara Srodnik_Dol = {"dolnej krawędzi środnika", "the bottom face of the web"};
inline constexpr TPara Srodnik_Lewa = {"lewej krawędzi środnika", "the left face of the web"};
// The captions of the bar counts the shapes share.
inline constexpr TPara Polka_Gora = {"pręty pod górną krawędzią półki",
                                     "bars under the top face of the flange"};
inline constexpr TPara Polka2_Dol = {"pręty nad dolną krawędzią półki dolnej",
                                     "bars above the bottom face of the bottom flange"};
inline constexpr TPara Srodnik_Bok = {"pręty boczne na każdej ścianie środnika",
                                      "side bars on each face of the web"};
inline constexpr TPara Obwod = {"pręty na obwodzie (razem)", "bars round the perimeter (total)"};
} // namespace lica

} // namespace trevana

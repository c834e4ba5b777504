// The section drawing as data: primitives in pixel coordinates of the image
// (column to the right, row downwards), which the window paints with a few
// lines of QPainter code and the tests check against known pixels.
#pragma once

#include "rdzen/unt_struktury/struktury.hpp"
#include "rdzen/unt_trevana/pola.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// Drawing frame: the scale and where the model origin lies in the image.
struct TRamka {
    std::int32_t Poczatek_X = 0;                   // px, column of the origin
    std::int32_t Poczatek_Y = 0;                   // px, height of the origin above the bottom edge
    double Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0; // m, extent of the section
    double Skala = 1.0;                            // px/m, the smaller of the next two
    double Skala_X = 1.0;                          // px/m, (W - 10) / (Xmax - Xmin)
    double Skala_Y = 1.0;                          // px/m, (H - 10) / (Ymax - Ymin)
};

struct TKolor {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const TKolor &, const TKolor &) = default;
};

inline constexpr TKolor Bialy{255, 255, 255};
inline constexpr TKolor Szary{128, 128, 128};
inline constexpr TKolor Czarny{0, 0, 0};
inline constexpr TKolor Limonkowy{0, 255, 0};

struct TPunkt {
    int x = 0, y = 0;
    friend bool operator==(const TPunkt &, const TPunkt &) = default;
};

struct TWyrownanie {
    enum : std::uint8_t { Lewo, Srodek, Prawo } Poziomo = Lewo;
    enum : std::uint8_t { Gora, Posrodku, Dol } Pionowo = Gora;
    friend bool operator==(const TWyrownanie &, const TWyrownanie &) = default;
};

struct TPrymityw {
    enum class TRodzaj {
        Wypelnienie, // solid rectangle from Punkty[0] to Punkty[1] (right and bottom edge excluded)
        Lamana,      // open polyline through Punkty, 1 px solid pen
        Elipsa,      // ellipse in the box spanned by Punkty[0] and Punkty[1], in the order given
        Tekst,       // Napis at Punkty[0] as Wyrownanie says (top-left by default), no background
    };
    TRodzaj Rodzaj = TRodzaj::Lamana;
    std::vector<TPunkt> Punkty;
    TKolor Pioro = Czarny;        // pen (line, outline, text)
    std::optional<TKolor> Pedzel; // fill; none = hollow
    std::string Napis;
    // Where a text stands against its point: horizontally left, centre or
    // right of it, vertically below (the point is the top), centred or above.
    TWyrownanie Wyrownanie = {};
    int Grubosc = 1; // px, of lines and outlines
    friend bool operator==(const TPrymityw &, const TPrymityw &) = default;
};

using TRysunek = std::vector<TPrymityw>;

// Size of the section image of the window [px].
inline constexpr int Szerokosc_Obrazu = 378;
inline constexpr int Wysokosc_Obrazu = 328;

// The starting frame of the window: the extent of the rectangle of the
// stored dimensions, the origin at 0 and all three scales 1.
TRamka Ramka_Poczatkowa(const TPrzekroj &przekroj);

// Draws the section of `stan` (its shape and the dimensions it holds) with
// the bars of the rows in use of the bar table into `rysunek`, in the place
// of what it held (its storage is reused), for an image of szerokosc x
// wysokosc pixels, and sets the frame. A zero extent or a bar cell that is
// not a number raises rtl::TBlad after what was drawn before it. Without a
// drawing (nullptr) the same positions are computed and checked, and
// nothing is kept. With `prety`, the bars of the rows in use as read from
// their cells (area in m², as acquisition reads it) are kept there, each row
// in order (after a failure, only the rows read before it).
void Rysuj_Przekroj(const TStan &stan, const TTekstyWejscia &teksty, TRamka &ramka,
                    TRysunek *rysunek, int szerokosc = Szerokosc_Obrazu,
                    int wysokosc = Wysokosc_Obrazu, std::vector<TPret> *prety = nullptr);

} // namespace trevana

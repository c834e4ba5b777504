// The Mx–My contour at NEd as data, like the N–M diagram (wykres.hpp):
// primitives in pixel coordinates of an image (column to the right, row
// downwards), so that the window and the PDF of the report paint the same
// thing. Mx runs to the right, My upwards, both to one scale.
#pragma once

#include "rdzen/unt_trevana/nosnosc_ukosna.hpp"
#include "rdzen/unt_trevana/rysunek.hpp"
#include "rdzen/unt_trevana/wykres.hpp" // the colours
#include "rdzen/unt_trevana/zginanie_ukosne.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// A design point of the drawing.
struct TPunktWykresuMM {
    double MEdx = 0, MEdy = 0; // kNm
    std::string Nazwa;         // its label
    TKolor Kolor = Czarny;
    // Where its ray meets the contour (MRd along its direction): the ray is
    // drawn from the origin to it.
    std::optional<TPunktMM> Na_Konturze;
};

struct TWykresMM {
    double NEd = 0; // kN, for the caption
    std::vector<TPunktMM>
        Kontur; // kNm, closed by the drawing; empty: the section does not carry NEd
    // kNm, the traced curves, drawn thin where there is no contour
    std::vector<std::vector<TPunktMM>> Petle;
    std::vector<TPunktWykresuMM> Punkty;
};

// The drawing's data of a biaxial check: its contour and traced curves, and
// each design pair as a point in its governing quadrant ("NS/x": the nominal
// stiffness method's pair with the imperfection in x; "NC", "I" likewise;
// in Polish "MNS/x", "MNK/x"), with its ray to the contour.
TWykresMM Wykres_MM(const TZginanieUkosne &u, std::uint8_t Jezyk = 1);

// The drawing of `w` for an image of szerokosc x wysokosc pixels: white
// background, grid with labelled ticks (one step for both axes), the axes
// through zero with their names, the caption with NEd, the contour (or the
// traced curves and "the section does not carry NEd"), and the design
// points, each marked and labelled, with the ray to the contour. Jezyk 0
// Polish, 1 English.
TRysunek Rysuj_Wykres_MM(const TWykresMM &w, std::uint8_t Jezyk, int szerokosc, int wysokosc);

} // namespace trevana

// The biaxial check of a column bent about both axes, EN 1992-1-1 5.8.9:
// for each outcome of the two axes (os_y.hpp), two design pairs by 5.8.9(2)
// (the imperfection in x only, then in y only), each checked along its
// direction against the exact resistance at NEd in its four sign quadrants
// (nosnosc_ukosna.hpp), with (5.39) of 5.8.9(4) beside it.
#pragma once

#include "rdzen/unt_trevana/nosnosc_ukosna.hpp"
#include "rdzen/unt_trevana/os_y.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// One design pair: MEdx with ei in x and MEdy with ei = 0 ('x'), or MEdx
// with ei = 0 and MEdy with ei in y ('y').
struct TParaUkosna {
    char Imperfekcja = 'x';
    TSprawdzenieUkosne Sprawdzenie;
};

struct TUkosneWyniku {
    TKluczWyniku Klucz = TKluczWyniku::Pierwszy_Rzad;
    // Both pairs, in that order; none when a method needed stopped.
    std::optional<std::array<TParaUkosna, 2>> Pary;
    // The larger η of the pairs; none when undefined (the section does not
    // carry NEd, or no pairs).
    std::optional<double> eta;
};

struct TZginanieUkosne {
    double NEd = 0;                           // kN
    std::optional<TKryterium539> Kryterium;   // none when the resistance failed
    std::string Blad;                         // then its message
    std::vector<TUkosneWyniku> Wyniki;        // one per outcome of Wyniki_Dwu_Osi
    std::vector<TPunktMM> Kontur;             // the Mx–My contour at NEd, when asked (72 points)
    std::vector<std::vector<TPunktMM>> Petle; // the traced curves, when asked
};

// The check of the outcomes `wyniki` for the section of `stan` (the x axis's
// run) at its NEd; with `kontur` the contour and the traced curves too.
// Errors of the resistance are kept in Blad.
TZginanieUkosne Zginanie_Ukosne(const TStan &stan, const std::vector<TWynikDwuOsi> &wyniki,
                                bool kontur);

// The governing η of an outcome, for the status line.
std::optional<double> Eta_Klucza(const TZginanieUkosne &z, TKluczWyniku klucz);

} // namespace trevana

// The data file of an input set as a list of lines (no files, no code pages
// here): 25 + 3n lines for n bars. Line 1 section type (0..3), line 2 braced
// (1/0), lines 3 and 4 "TRUE"/"FALSE", lines 5..24 the texts of the 20 input
// fields, line 25 the bar count n (1..50), then X, Y and area of bars 1..n.
//
// After the bar lines come optional blocks, each known by its header line,
// in this order: "OS_Y" and its nine lines (the second bending axis), then
// "PELZANIE" and five lines: RH, t0, t (empty for ∞), the cement class
// letter and u (empty for the outline's perimeter), the texts as typed. An
// input set without a block is written without it, byte for byte as before
// the blocks were known; a reader that stops after the bar lines (an older
// copy of the program) reads the rest of such a file as before.
#pragma once

#include "rdzen/unt_trevana/os_y.hpp"
#include "rdzen/unt_trevana/pelzanie.hpp"
#include "rdzen/unt_trevana/pola.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trevana {

// One input set as the window saves and loads it.
struct TDanePliku {
    std::int32_t Typ_Przekroju = 0;          // line 1: 0 rectangle, 1 T, 2 double-T, 3 circle
    std::int32_t Usztywniony = 1;            // line 2 as read: 1 braced, 0 unbraced, other: keep
    bool Bez_Obciazenia_Poprzecznego = true; // line 3
    bool K1_K2_Uzytkownika = false;          // line 4
    // Lines 5..24 (the 20 edit texts), line 25 (lbe_licz_pret_, the count n
    // as text) and the n bar rows (edt_pret has exactly n rows).
    TTekstyWejscia Teksty;
    // A text file cut short in the bar rows: the first line it lacks and the
    // bar that line belongs to (that bar's missing cells and all after it
    // read empty); 0 when the file holds every line.
    std::size_t Brakujaca_Linia = 0;
    std::int32_t Brakujacy_Pret = 0;
    // The inputs of the second bending axis, when it is switched on.
    std::optional<TDaneOsiY> Os_Y;
    // The inputs of the creep coefficient (Annex B), when the input set
    // holds them.
    std::optional<TDanePelzania> Pelzanie;
};

// The header lines of the optional blocks after the bar lines, and the
// number of lines that follow each.
inline constexpr std::string_view Naglowek_Osi_Y = "OS_Y";
inline constexpr std::size_t Linie_Osi_Y = 9;
static_assert(Linie_Osi_Y == 3 + Pola_Osi_Y.size());
inline constexpr std::string_view Naglowek_Pelzania = "PELZANIE";
inline constexpr std::size_t Linie_Pelzania = 5;

// What a load tells besides applying the input set: that the file was cut
// short in the bar rows, naming the bar and the line. Nothing otherwise.
std::optional<std::string> Ostrzezenie_Wczytania(const TDanePliku &dane);

// The bar count of an input set to be saved (line 25): raises rtl::TBlad
// when lbe_licz_pret_ is not an integer from 1 to 50.
std::int32_t Liczba_Pretow_Zapisu(const TDanePliku &dane);

// The lines of the file, without line ends, in file order. Raises rtl::TBlad
// when the bar count is not an integer from 1 to 50 or a text holds a line
// break (such an input set cannot be written as lines).
std::vector<std::string> Linie_Pliku(const TDanePliku &dane);

// Reads the lines of a file. Checked whole: returns a complete input set or
// raises rtl::TBlad naming the line; a file whose line 1 is not 0..3 or whose
// line 25 is not 1..50 is refused as not a data file, and a file that ends
// before line 25 is refused naming the bar count. Bar lines past the end of
// the file read as empty texts (see Czytaj_Linie_Pliku), and so do the lines
// of a block cut short; a creep block whose cement class is not S, N or R is
// refused naming its line. Lines after the bar lines that start no block
// are not read.
TDanePliku Czytaj_Linie_Pliku(std::span<const std::string_view> linie);
TDanePliku Czytaj_Linie_Pliku(const std::vector<std::string> &linie);

// Splits a text at LF, dropping a CR before it; lines joined with CR LF.
// Widoki_Linii gives the lines as views into the text.
std::vector<std::string_view> Widoki_Linii(std::string_view tekst);
std::vector<std::string> Podziel_Linie(std::string_view tekst);
std::string Polacz_Linie(const std::vector<std::string> &linie);

} // namespace trevana

// The input fields of the window, in one table: every reader and writer of
// the fields (acquisition, the window, the data file in both formats, the
// report) takes a field's name, data-file line, opening text, fallback,
// unit and caption from here. Adding a field is one row here (and its enum
// name), plus the control's place in the window (okno/frm_trevana.cpp), its
// use in the calculation (obliczenia.cpp) and its line in the report
// (raport.cpp). A section's dimension is a field of this table too, but is
// used by the shapes alone: its row here, its place in Wszystkie_Wymiary and
// in the dimensions of the shapes that have it (ksztalt.hpp,
// ksztalt_<shape>.cpp: read, validated, listed in the report and shown on the
// shape's tab from there), and its control in the window. Where the rest
// goes: a shape to a ksztalt_<shape>.cpp of its own with its line in the
// registry of ksztalt.cpp (and its value in the shape enum of struktury.hpp,
// with its tab in the window); a formula to wzory or a sibling of it (one
// function per symbol, with its printed form, unit and clause); a text to a
// table of rdzen/unt_language (tekst.hpp).
#pragma once

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_struktury/struktury.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevana {

// The twenty single-value input fields, named after their controls, in the
// order of lines 5 to 24 of the data file.
enum class TPole : std::uint8_t {
    lbe_fck_,
    lbe_wsp_,
    lbe_bd1_,
    lbe_h_,
    lbe_bs_,
    lbe_t1_,
    lbe_bd2_,
    lbe_t2_,
    lbe_r_,
    lbe_M01_,
    lbe_M02_,
    lbe_Teta1_K1_,
    lbe_Teta2_K2_,
    lbe_L_,
    lbe_NEd_,
    lbe_Md_Mc_,
    lbe_pelz_,
    lbe_M0e_,
    lbe_fyd_,
    lbe_Es_,
};
inline constexpr int Liczba_Pol = 20;

struct TOpisPola {
    TPole Pole;
    std::string_view Nazwa;     // the control's name, also the XML element's
    int Linia;                  // line of the text data file
    std::string_view Tekst;     // the text the window opens with
    double Domyslna;            // the value taken when the text is not a number
    std::string_view Jednostka; // unit of the value ("-" for a ratio)
    std::string_view Opis;      // caption of the field's label at start
    std::optional<TTekst> Opis_Tekstu = std::nullopt; // caption that follows the language
};

// clang-format off
inline constexpr std::array<TOpisPola, Liczba_Pol> Pola = {{
    {TPole::lbe_fck_,      "lbe_fck_",       5, "50",  50,    "MPa", "fck [MPa]"},
    {TPole::lbe_wsp_,      "lbe_wsp_",       6, "1,4", 1.4,   "-",   "częściowy wsp.", TTekst::lbe_wsp_},
    {TPole::lbe_bd1_,      "lbe_bd1_",       7, "0,4", 0.4,   "m",   "b [m]"},
    {TPole::lbe_h_,        "lbe_h_",         8, "0,6", 0.6,   "m",   "h [m]"},
    {TPole::lbe_bs_,       "lbe_bs_",        9, "0,2", 0.2,   "m",   "bs [m]"},
    {TPole::lbe_t1_,       "lbe_t1_",       10, "0,1", 0.1,   "m",   "t1 [m]"},
    {TPole::lbe_bd2_,      "lbe_bd2_",      11, "0,4", 0.4,   "m",   "bd2 [m]"},
    {TPole::lbe_t2_,       "lbe_t2_",       12, "0,1", 0.1,   "m",   "t2 [m]"},
    {TPole::lbe_r_,        "lbe_r_",        13, "0,3", 0.3,   "m",   "r [m]"},
    {TPole::lbe_M01_,      "lbe_M01_",      14, "10",  10,    "kNm", "M01 [kNm]"},
    {TPole::lbe_M02_,      "lbe_M02_",      15, "30",  30,    "kNm", "M02 [kNm]"},
    {TPole::lbe_Teta1_K1_, "lbe_Teta1_K1_", 16, "0,1", 0.1,   "rad", "teta1 [rad]"},
    {TPole::lbe_Teta2_K2_, "lbe_Teta2_K2_", 17, "0,1", 0.1,   "rad", "teta2 [rad]"},
    {TPole::lbe_L_,        "lbe_L_",        18, "5",   5,     "m",   "L [m]"},
    {TPole::lbe_NEd_,      "lbe_NEd_",      19, "300", 300,   "kN",  "NEd [kN]"},
    {TPole::lbe_Md_Mc_,    "lbe_Md_Mc_",    20, "0,7", 0.7,   "-",   "M0Eqp / M0Ed"},
    {TPole::lbe_pelz_,     "lbe_pelz_",     21, "1,5", 1.5,   "-",   "wsp. pełzania", TTekst::lbe_pelz_},
    {TPole::lbe_M0e_,      "lbe_M0e_",      22, "0",   0,     "kNm", "M0e [kNm]"},
    {TPole::lbe_fyd_,      "lbe_fyd_",      23, "435", 435,   "MPa", "fyd [MPa]"},
    {TPole::lbe_Es_,       "lbe_Es_",       24, "200", 200,   "GPa", "Es [GPa]"},
}};
// clang-format on

constexpr const TOpisPola &Opis(TPole pole) {
    return Pola[static_cast<std::size_t>(pole)];
}

// The bar count field: line 25 of the data file, "1" at start; and the
// cells of a bar row: X [m], Y [m], area [cm²].
inline constexpr std::string_view Nazwa_Liczby_Pretow = "lbe_licz_pret_";
inline constexpr int Linia_Liczby_Pretow = 25;
inline constexpr std::string_view Tekst_Liczby_Pretow = "1";
inline constexpr std::string_view Tekst_Komorki = "0";

// The texts of the window's input fields: the twenty single-value fields,
// the bar count and the bar cells. At start they hold the texts the window
// opens with.
struct TTekstyWejscia {
    std::array<std::string, Liczba_Pol> Pola = Teksty_Startowe();
    std::string lbe_licz_pret_{Tekst_Liczby_Pretow};
    // Bar cells: edt_pret[i - 1][j - 1] is row i, column j (X [m], Y [m],
    // area [cm²]). Rows past the end read as empty cells.
    std::vector<std::array<std::string, 3>> edt_pret = {
        {std::string(Tekst_Komorki), std::string(Tekst_Komorki), std::string(Tekst_Komorki)}};

    std::string &operator[](TPole pole) { return Pola[static_cast<std::size_t>(pole)]; }
    const std::string &operator[](TPole pole) const { return Pola[static_cast<std::size_t>(pole)]; }

    static std::array<std::string, Liczba_Pol> Teksty_Startowe() {
        std::array<std::string, Liczba_Pol> teksty;
        for (const TOpisPola &p : trevana::Pola)
            teksty[static_cast<std::size_t>(p.Pole)] = std::string(p.Tekst);
        return teksty;
    }
};

// A field's or a bar cell's text that is a number beyond the range of a
// double: the overflow error ("Floating point overflow"), with where its text
// came from, so that the window can name the field.
class TBladPrzepelnienia : public rtl::TBlad {
public:
    TBladPrzepelnienia(const rtl::TBlad &blad, std::optional<TPole> pole, int wiersz, int kolumna)
        : rtl::TBlad(blad), Pole(pole), Wiersz(wiersz), Kolumna(kolumna) {}
    std::optional<TPole> Pole; // a single-value field, or
    int Wiersz = 0;            // the bar cell (row 1..50, column 1..3)
    int Kolumna = 0;
};

// The value of a single-value field: its text as a number, or the field's
// fallback when the text is not a number. Raises TBladPrzepelnienia for a
// number beyond the range of a double.
double Wartosc(const TTekstyWejscia &teksty, TPole pole);

// Reads the bar of row `wiersz` (from 1) into `pret`, as acquisition and the
// section drawing read it: X and Y [m], As [m²] from the area cell in cm²,
// in that order. A cell that is not a number raises rtl::TBlad (a number
// beyond the range of a double TBladPrzepelnienia), leaving it and those after
// it as they were; a row past the table reads as empty cells.
void Czytaj_Pret(const TTekstyWejscia &teksty, int wiersz, TPret &pret);

// "the bar count 51 is outside 1 to 50": what acquisition, the writer and the
// reader of the data file say after their own "Cannot calculate: ",
// "Cannot save: " and "Not a data file: ".
std::string Komunikat_Liczby_Pretow(std::int64_t liczba);

} // namespace trevana

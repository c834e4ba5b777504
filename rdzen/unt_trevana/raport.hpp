// The calculation report as data: sections of rows (symbol, formula as
// printed, value, unit, clause of EN 1992-1-1), sentences, the drawings, and
// the notes where EN 1992-1-1 says more than the program computes. One
// report model is built from the same formula functions and results the
// calculation used; the window's view, the PDF and trevana-cli's text and
// JSON are renderings of it.
#pragma once

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/model_okna.hpp"
#include "rdzen/unt_trevana/nosnosc.hpp"
#include "rdzen/unt_trevana/rysunek.hpp"
#include "rdzen/unt_trevana/wzory.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// One row: "symbol = formula = value unit bound", with its clause. A symbol
// that ends in a colon is a name: "pure compression: N = …, M = …".
struct TWierszRaportu {
    std::string Symbol;
    std::string Wzor;      // the formula as printed; empty for a given value
    std::string Wartosc;   // the value as printed (decimal comma)
    std::string Jednostka; // empty for a dimensionless value
    std::string Granica;   // a bound after the value: "≥ 0,002", "(≤ 1)"
    std::string Klauzula;  // of EN 1992-1-1; empty when none
    std::string Opis;      // a few words after the row ("podane", "given")
};

// What a section shows besides its rows.
enum class TRysunekSekcji : std::uint8_t { Brak, Przekroj, Wykres, Kontur };

struct TSekcjaRaportu {
    std::string Tytul;
    std::vector<TWierszRaportu> Wiersze;
    std::vector<std::string> Zdania; // sentences after the rows
    TRysunekSekcji Rysunek = TRysunekSekcji::Brak;
    // A table after the rows (the bars): its column headings and its rows.
    std::vector<std::string> Kolumny;
    std::vector<std::vector<std::string>> Tabela;
    // Sentences before the rows: the model's assumptions that the results
    // depend on.
    std::vector<std::string> Zalozenia;
};

// A note where EN 1992-1-1 says more than the program computes.
struct TNotaRaportu {
    std::string Kod;      // a stable name, "unbraced_C" ...
    std::string Klauzula; // "5.8.3.1(1)"
    std::string Tekst;    // in the report's language
    // Where EN 1992-1-1 gives another λlim or λ than the program: the limit
    // slenderness by EN, and whether EN asks for second-order effects.
    std::optional<double> Lambda_Lim_EN;
    std::optional<bool> Drugi_Rzad_EN;
};

struct TRaportObliczen {
    std::uint8_t Jezyk = 0;
    std::string Tytul;  // "Wpływ smukłości — raport obliczeń"
    std::string Wersja; // "1.0"
    std::string Data;   // as the caller gives it, "2026-12-14"
    std::string Plik;   // the data file's name
    TWynikPliku Wynik = TWynikPliku::Blad_Wczytania;
    std::string Podsumowanie;             // one sentence: the outcome
    std::vector<std::string> Ostrzezenia; // what failed or needs care, under the summary
    std::vector<std::string> Komunikaty;  // the messages the window would show
    bool Nieaktualny = false;             // the input changed since the calculation
    std::vector<TSekcjaRaportu> Sekcje;
    std::vector<TNotaRaportu> Uwagi;
    // The drawings, as the window draws them.
    TRysunek Przekroj;
    int Przekroj_Szerokosc = Szerokosc_Obrazu, Przekroj_Wysokosc = Wysokosc_Obrazu;
    // The section drawing's scale [px of the drawing per m]; 0: not to a
    // known scale (the window's picture as it was).
    double Przekroj_Skala = 0;
    TRysunek Wykres;
    int Wykres_Szerokosc = 0, Wykres_Wysokosc = 0;
    TRysunek Kontur; // the Mx–My contour at NEd of the biaxial check
    int Kontur_Szerokosc = 0, Kontur_Wysokosc = 0;
};

// What a report is built from.
struct TDaneRaportu {
    // The calculation: what it read and computed. None: the file was not
    // loaded (then Wynik and Komunikaty say why).
    const TMigawka *Migawka = nullptr;
    TWynikPliku Wynik = TWynikPliku::Blad_Wczytania;
    std::vector<std::string> Komunikaty;
    // The input has changed since the calculation: every page says so.
    bool Nieaktualny = false;
    std::string Plik, Data, Wersja;
    std::uint8_t Jezyk = 0;
};

// The input of a report, assembled in one place for the window and
// trevana-cli: the calculation's snapshot (none: the file was not loaded, and
// `wynik` and `komunikaty` say why), whether the input changed since, the data
// file's name as shown, the date and the language; the program's version is
// added here.
TDaneRaportu Dane_Raportu(const TMigawka *migawka, TWynikPliku wynik,
                          std::vector<std::string> komunikaty, bool nieaktualny, std::string plik,
                          std::string data, std::uint8_t jezyk);

TRaportObliczen Zbuduj_Raport(const TDaneRaportu &dane);
// The notes of the report alone (for the JSON output), the same as
// Zbuduj_Raport(dane).Uwagi.
std::vector<TNotaRaportu> Uwagi_Raportu(const TDaneRaportu &dane);

// The report as text for a terminal: headed sections, one row a line.
std::string Raport_Tekstowy(const TRaportObliczen &raport);

// The key values of a resistance in one line, for the resistance window:
// "NRd,max = … kN, NRd,min = … kN; at NEd = … kN: MRd,max = …, MRd,min = … kNm".
std::string Opis_Nosnosci_Tekst(const TWynikNosnosci &wynik, std::uint8_t jezyk);

// A number for the report: `cyfry` significant digits, the decimal comma.
using rtl::Tekst_Liczby;

// The rows of the creep coefficient's derivation by EN 1992-1-1 Annex B, in
// language `jezyk`: the inputs, the section's Ac and u, then each quantity
// with its formula and clause (α1, α2, α3 only above fcm = 35 MPa). The
// report and the creep dialog show these rows.
std::vector<TWierszRaportu> Wiersze_Pelzania(const TPelzanie &p, std::uint8_t jezyk);

// The title of the report's creep section.
std::string Tytul_Pelzania(std::uint8_t jezyk);
// The sentence that says no temperature adjustment (B.10) is made.
std::string Zdanie_Bez_Temperatury(std::uint8_t jezyk);

} // namespace trevana

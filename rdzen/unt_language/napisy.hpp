// The captions of what the window has besides its original controls: the
// menu bar, the status line of the utilisation, the report and resistance
// windows and the About box. Pairs like those of the text table: Polish and
// English, picked by name (tekst.hpp).
#pragma once

#include "rdzen/unt_language/tekst.hpp"

#include <cstdint>

namespace trevana {

enum class TNapis : std::uint8_t {
    mnu_Plik_,             // "Plik"
    act_Wczytaj_,          // "Wczytaj dane…"
    act_Zapisz_,           // "Zapisz dane…"
    act_Pdf_,              // "Eksportuj raport do PDF…"
    act_Drukuj_,           // "Drukuj raport…"
    act_Zakoncz_,          // "Zakończ"
    mnu_Obliczenia_,       // "Obliczenia"
    act_Oblicz_,           // "Oblicz"
    act_Raport_,           // "Raport obliczeń…"
    act_Nosnosc_,          // "Nośność…"
    act_Rozmiesc_,         // "Rozmieść pręty…"
    mnu_Pomoc_,            // "Pomoc"
    act_O_Programie_,      // "O programie…"
    Wykorzystanie,         // "Wykorzystanie nośności"
    Nie_Przenosi,          // "przekrój nie przenosi NEd"
    I_Rzad,                // "I rząd"
    Nieaktualne,           // "wyniki nieaktualne"
    Tytul_Raportu,         // title of the report window
    Tytul_Nosnosci,        // title of the resistance window
    Tytul_Pdf,             // title of the PDF file dialog
    Pliki_Pdf,             // "Pliki PDF (*.pdf)"
    Brak_Obliczen,         // the report before the first run
    Licencja,              // the licence line of the About box and of --version
    Wersja,                // "wersja"
    Nieaktualny_Raport,    // banner of an outdated report
    Nieaktualny_Wydruk,    // banner on every page of an outdated report printed or filed
    Licencja_Czcionek,     // the licence of the window's fonts (About box, --version)
    mnu_Ostatnie_,         // "Ostatnio otwierane"
    act_Wyczysc_Ostatnie_, // "Wyczyść listę"
    Przycisk_Pelzania,     // hint of the creep dialog's button beside the creep field
    Skrot_MNS,             // the nominal stiffness method in short: "MNS" / "NS"
    Skrot_MNK,             // the nominal curvature method in short: "MNK" / "NC"
    Wyboczenie,            // "wyboczenie (NB < NEd)": a column that buckles
    Brak_Nosnosci,         // the resistance window before the first run
    Prefiks_Bledu_Raportu, // the error report's prefix as a report in the language writes it
    mnu_Jezyk_,            // "Język"
    act_Polski_,           // "Polski"
    act_Angielski_,        // "English"
    Koniec_,               // the number of captions
};

// clang-format off
inline constexpr TTabela<TNapis> Napisy = {{
    {"&Plik", "&File"},
    {"&Wczytaj dane…", "&Load data…"},
    {"&Zapisz dane…", "&Save data…"},
    {"&Eksportuj raport do PDF…", "&Export report to PDF…"},
    {"&Drukuj raport…", "&Print report…"},
    {"Za&kończ", "&Quit"},
    {"&Obliczenia", "&Calculation"},
    {"&Oblicz", "&Calculate"},
    {"&Raport obliczeń…", "Calculation &report…"},
    {"&Nośność przekroju…", "Section r&esistance…"},
    {"Rozmieść &pręty…", "&Arrange bars…"},
    {"Pomo&c", "&Help"},
    {"&O programie…", "&About…"},
    {"Wykorzystanie nośności", "Utilisation"},
    {"przekrój nie przenosi NEd", "the section does not carry NEd"},
    {"I rząd", "first order"},
    {"wyniki nieaktualne", "results outdated"},
    {"Raport obliczeń", "Calculation report"},
    {"Nośność przekroju", "Section resistance"},
    {"Eksport raportu do PDF", "Export the report to PDF"},
    {"Pliki PDF (*.pdf)", "PDF files (*.pdf)"},
    {"Raport powstaje po obliczeniach: naciśnij „Obliczenia”.",
     "The report comes with a calculation: press \"Calculate\"."},
    {"Licencja: GNU General Public License, wersja 3 lub późniejsza.",
     "Licence: GNU General Public License, version 3 or later."},
    {"wersja", "version"},
    {"Dane zmieniły się od obliczeń: raport pokazuje poprzednie wyniki. Naciśnij „Obliczenia”.",
     "The input changed since the calculation: the report shows the earlier results. Press "
     "\"Calculate\"."},
    {"Dane wejściowe zmieniły się po obliczeniach: raport pokazuje dane i wyniki z chwili "
     "obliczeń.",
     "The input has changed since the calculation: this report shows the input and results of "
     "that calculation."},
    {"Czcionki okna (z projektu Wine): GNU Lesser General Public License, wersja 2.1 lub "
     "późniejsza.",
     "The window's fonts (from the Wine project): GNU Lesser General Public License, version 2.1 "
     "or later."},
    {"Ostatnio &otwierane", "&Recent files"},
    {"&Wyczyść listę", "&Clear the list"},
    {"Współczynnik pełzania z Załącznika B EN 1992-1-1…",
     "Creep coefficient by EN 1992-1-1 Annex B…"},
    {"MNS", "NS"},
    {"MNK", "NC"},
    {"wyboczenie (NB < NEd)", "buckling (NB < NEd)"},
    {"Nośność przekroju pokazuje się po obliczeniach: naciśnij „Obliczenia”.",
     "The section resistance comes with a calculation: press \"Calculate\"."},
    {"Podczas działania programu wystąpił błąd: ", "An error occurred while the program ran: "},
    {"&Język", "&Language"},
    {"&Polski", "&Polski"},
    {"&English", "&English"},
}};
// clang-format on
static_assert(Pelna(Napisy));
constexpr const TTabela<TNapis> &Tabela(TNapis) {
    return Napisy;
}

} // namespace trevana

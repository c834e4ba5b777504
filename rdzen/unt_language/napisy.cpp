#include "rdzen/unt_language/napisy.hpp"

namespace trevana {

// clang-format off
const std::array<std::array<std::string_view, 2>, Liczba_Napisow> Napisy = {{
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

} // namespace trevana

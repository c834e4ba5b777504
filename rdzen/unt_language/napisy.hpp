// The captions of what the window has besides its original controls: the
// menu bar, the status line of the utilisation, the report and resistance
// windows and the About box. Pairs like those of the text table: Polish and
// English, picked by name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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
};

// A caption or message of one place of its own (a dialog's caption, a
// check's message pattern): its Polish and English text.
struct TPara {
    std::string_view pl;
    std::string_view en;
};

inline std::string_view Wybierz(const TPara &para, std::uint8_t Jezyk) {
    return Jezyk == 0 ? para.pl : para.en;
}

inline constexpr int Liczba_Napisow = 38;
extern const std::array<std::array<std::string_view, 2>, Liczba_Napisow> Napisy;

inline std::string_view Napis(TNapis napis, std::uint8_t Jezyk) {
    return Napisy[static_cast<std::size_t>(napis)][Jezyk == 0 ? 0 : 1];
}

} // namespace trevana

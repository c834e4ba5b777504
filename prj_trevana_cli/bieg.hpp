// One data file run the way the window runs it: loaded into a window just
// started, then the command "Obliczenia".
#pragma once

#include "rdzen/unt_trevana/model_okna.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace trevana {

enum class TWynikPliku {
    Pierwszy_Rzad, // first_order
    Drugi_Rzad,    // second_order
    Zatrzymany,    // stopped: acquisition refused the input
    Blad_Metody,   // method_error: a second-order method failed
    Blad,          // error: an error reached the application-wide report
    Blad_Wczytania // load_error: the file could not be read
};

// The name of an outcome in the JSON output.
const char *Nazwa_Wyniku(TWynikPliku wynik);

struct TBiegPliku {
    std::string Plik; // the file name as given
    TWynikPliku Wynik = TWynikPliku::Blad_Wczytania;
    // The text of the message box the window would show, if any.
    std::optional<std::string> Komunikat;
    TProjekt Projekt;
    TTekstyWejscia Teksty;
};

// Loads `plik` (format recognised by content) into a fresh window state in
// language `jezyk` (0 Polish, 1 English) and runs the calculation.
TBiegPliku Uruchom_Plik(const std::string &plik, std::uint8_t jezyk);

} // namespace trevana

// One data file run the way the window runs it: loaded into a window model
// just started, then the command "Obliczenia".
#pragma once

#include "rdzen/unt_trevana/model_okna.hpp"
#include "rdzen/unt_trevana/raport.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// The message boxes of one run, recorded.
class TZapisKomunikatow final : public IKomunikaty {
public:
    std::vector<std::string> Teksty;
    void Pokaz(const std::string &tekst) override { Teksty.push_back(tekst); }
    void Fokus_M0e() override {}
};

// How a file is run.
struct TUstawieniaBiegu {
    std::uint8_t Jezyk = 0; // 0 Polish, 1 English
    bool Nosnosc = true;    // check the section resistance
    bool Krzywa = false;    // keep the N–M diagram
    bool Rysunki = false;   // keep the drawings (for the PDF of the report)
};

struct TBiegPliku {
    std::string Plik; // the file name as given
    std::uint8_t Jezyk = 0;
    TWynikPliku Wynik = TWynikPliku::Blad_Wczytania;
    // The texts of the message boxes the window would show, in order.
    std::vector<std::string> Komunikaty;
    std::optional<std::string> Komunikat; // the same, joined by line ends
    // The window model after the run; none when the file was not loaded.
    std::unique_ptr<TZapisKomunikatow> Rejestr;
    std::unique_ptr<TModelOkna> Model;
};

// Loads `plik` (format recognised by content) into a fresh window model in
// the chosen language and runs the calculation.
TBiegPliku Uruchom_Plik(const std::string &plik, const TUstawieniaBiegu &ustawienia);
inline TBiegPliku Uruchom_Plik(const std::string &plik, std::uint8_t jezyk) {
    return Uruchom_Plik(plik, TUstawieniaBiegu{jezyk});
}

} // namespace trevana

// Data files run the way the window runs each: loaded into the window just
// started, then the command "Obliczenia".
#pragma once

#include "rdzen/unt_trevana/model_okna.hpp"
#include "rdzen/unt_trevana/raport.hpp"

#include <QByteArray>

#include <cstdint>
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
    // The calculation of the file; none when the file was not loaded.
    const TMigawka *Migawka = nullptr;
};

// Runs data files one after another, each the way the window runs it just
// after it has started: the file loaded, then "Obliczenia". One window model
// serves them all: before each file it becomes again the window as it
// opened, which is kept (so nothing of one file reaches the next, and the
// model's buffers are reused).
class TBieg {
public:
    explicit TBieg(const TUstawieniaBiegu &ustawienia);
    TBieg(const TBieg &) = delete;
    TBieg &operator=(const TBieg &) = delete;

    // Loads `plik` (format recognised by content) and runs it. What it
    // returns holds until the next call.
    const TBiegPliku &Uruchom(const std::string &plik);
    // The same for the bytes of a file named `plik`.
    const TBiegPliku &Uruchom(const std::string &plik, const QByteArray &bajty);

private:
    // Runs the input set read by `wczytaj`.
    template <typename F> const TBiegPliku &Uruchom_Z(const std::string &plik, F &&wczytaj);

    TZapisKomunikatow rejestr_; // the message boxes of the model
    // The window as it opens, in the chosen language, and the messages it
    // showed while it was being set up.
    TModelOkna otwarte_;
    std::vector<std::string> komunikaty_otwarcia_;
    TModelOkna model_; // the window of the file being run
    TBiegPliku bieg_;
};

} // namespace trevana

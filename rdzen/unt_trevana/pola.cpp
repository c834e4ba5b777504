#include "rdzen/unt_trevana/pola.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <limits>
#include <string_view>

namespace trevana {

namespace {

// The value of an opening text: digits with at most one decimal comma, an
// optional minus, at most 15 digits in all. The digits and the power of ten
// are exact doubles and one division rounds correctly, so that this is the
// value the run-time layer reads from the same text. Anything else gives a
// NaN, which equals no fallback.
constexpr double Wartosc_Tekstu(std::string_view tekst) {
    double cyfry = 0, dzielnik = 1;
    bool przecinek = false, ujemna = false;
    int liczba_cyfr = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '-' && i == 0) {
            ujemna = true;
        } else if (c == ',' && !przecinek) {
            przecinek = true;
        } else if (c >= '0' && c <= '9') {
            cyfry = cyfry * 10 + (c - '0');
            if (przecinek) dzielnik *= 10;
            ++liczba_cyfr;
        } else {
            return std::numeric_limits<double>::quiet_NaN();
        }
    }
    if (liczba_cyfr == 0 || liczba_cyfr > 15) return std::numeric_limits<double>::quiet_NaN();
    return (ujemna ? -cyfry : cyfry) / dzielnik;
}

// The rows stand in the order of their names, on lines 5 to 24, and each
// fallback is the value of the text the field opens with.
constexpr bool Tabela_Spojna() {
    for (std::size_t i = 0; i < Pola.size(); ++i) {
        if (Pola[i].Pole != static_cast<TPole>(i)) return false;
        if (Pola[i].Linia != static_cast<int>(i) + 5) return false;
        if (Pola[i].Domyslna != Wartosc_Tekstu(Pola[i].Tekst)) return false;
    }
    return true;
}
static_assert(Tabela_Spojna());

} // namespace

double Wartosc(const TTekstyWejscia &teksty, TPole pole) {
    try {
        return rtl::Liczba_Lub(teksty[pole], Opis(pole).Domyslna);
    } catch (const rtl::TBlad &blad) { // only a number too large
        throw TBladPrzepelnienia(blad, pole, 0, 0);
    }
}

void Czytaj_Pret(const TTekstyWejscia &teksty, int wiersz, TPret &pret) {
    const auto i = static_cast<std::size_t>(wiersz - 1);
    const auto liczba = [&](std::size_t kolumna) {
        const std::string_view tekst =
            i < teksty.edt_pret.size() ? std::string_view(teksty.edt_pret[i][kolumna]) : "";
        std::optional<double> w;
        try {
            w = rtl::Sprobuj_Liczbe(tekst);
        } catch (const rtl::TBlad &blad) { // a number too large
            throw TBladPrzepelnienia(blad, std::nullopt, wiersz, static_cast<int>(kolumna) + 1);
        }
        // Not a number: the conversion's own error.
        return w ? *w : rtl::Liczba(tekst);
    };
    pret.X = liczba(0);
    pret.Y = liczba(1);
    pret.As = (rtl::R(liczba(2)) / 10000).v(); // cm² -> m²
}

std::string Komunikat_Liczby_Pretow(std::int64_t liczba) {
    return "the bar count " + rtl::Tekst_Calkowitej(liczba) + " is outside 1 to " +
           rtl::Tekst_Calkowitej(Maks_Pretow);
}

} // namespace trevana

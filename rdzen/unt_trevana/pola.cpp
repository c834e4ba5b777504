#include "rdzen/unt_trevana/pola.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

namespace trevana {

namespace {

// The rows stand in the order of their names, on lines 5 to 24, and each
// fallback is the value of the text the field opens with.
constexpr bool Tabela_Spojna() {
    for (std::size_t i = 0; i < Pola.size(); ++i) {
        if (Pola[i].Pole != static_cast<TPole>(i)) return false;
        if (Pola[i].Linia != static_cast<int>(i) + 5) return false;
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

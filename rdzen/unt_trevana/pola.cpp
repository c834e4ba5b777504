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
    return rtl::Liczba_Lub(teksty[pole], Opis(pole).Domyslna);
}

std::string Komunikat_Liczby_Pretow(std::int64_t liczba) {
    return "the bar count " + rtl::Tekst_Calkowitej(liczba) + " is outside 1 to " +
           rtl::Tekst_Calkowitej(Maks_Pretow);
}

} // namespace trevana

// The engineering core: acquisition with the section properties, and one whole
// calculation run, both from the texts of the input fields with 50 bars.
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace trevana;

class TCisza : public IKomunikaty {
public:
    void Pokaz(const std::string &) override { ++pokazane; }
    void Fokus_M0e() override {}
    int pokazane = 0;
};

std::string Tekst(double x) {
    char bufor[32];
    std::snprintf(bufor, sizeof bufor, "%.4f", x);
    std::string t(bufor);
    for (char &z : t)
        if (z == '.') z = ',';
    return t;
}

// A slender braced column (rectangle 0,4 x 0,6, L 10, NEd 2500) with 50 bars
// of 1,0 cm² along the two long faces.
TTekstyWejscia Teksty_50_Pretow() {
    std::vector<std::array<std::string, 3>> prety;
    for (int k = 0; k < 50; ++k) {
        const double x = -0.16 + 0.32 * (k / 2) / 24.0;
        const double y = (k % 2 == 0) ? 0.25 : -0.25;
        prety.push_back({Tekst(x), Tekst(y), std::string("1,0")});
    }
    return TTekstyWejscia{.lbe_fck_ = "30",
                          .lbe_M01_ = "20",
                          .lbe_M02_ = "50",
                          .lbe_L_ = "10",
                          .lbe_NEd_ = "2500",
                          .lbe_pelz_ = "2",
                          .lbe_licz_pret_ = "50",
                          .edt_pret = std::move(prety)};
}

void BM_Pobierz_Dane_I_Charakterystyki(benchmark::State &state) {
    const TTekstyWejscia teksty = Teksty_50_Pretow();
    const TFlagi flagi;
    TCisza cisza;
    TStan stan;
    for (auto _ : state) {
        const bool dalej = Pobierz_Dane(stan, teksty, flagi, cisza);
        stan.Przesuniecie_SC = Przesuniecie_Srodka_Ciezkosci(stan);
        Charakterystyki_Przekroju(stan);
        benchmark::DoNotOptimize(dalej);
        benchmark::DoNotOptimize(stan.Przekroj.Is);
    }
    if (stan.Liczba_Pretow != 50) state.SkipWithError("the bars were not read");
}
BENCHMARK(BM_Pobierz_Dane_I_Charakterystyki);

void BM_Obliczenia(benchmark::State &state) {
    const TTekstyWejscia teksty = Teksty_50_Pretow();
    TCisza cisza;
    TProjekt projekt;
    Dane_Poczatkowe(projekt, teksty);
    TRysunek rysunek;
    TWynikBiegu wynik = TWynikBiegu::Zatrzymany;
    for (auto _ : state) {
        rysunek.clear();
        wynik = Obliczenia(projekt, teksty, cisza, rysunek);
        benchmark::DoNotOptimize(wynik);
        benchmark::DoNotOptimize(projekt.Metody.MNK_MEde);
    }
    if (wynik != TWynikBiegu::Drugi_Rzad || cisza.pokazane != 0)
        state.SkipWithError("the run did not reach both methods");
}
BENCHMARK(BM_Obliczenia);

} // namespace

BENCHMARK_MAIN();

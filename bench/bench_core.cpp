// The engineering core: acquisition with the section properties, and one whole
// calculation run, both from the texts of the input fields with 50 bars.
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/model_okna.hpp"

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
    TTekstyWejscia t;
    t[TPole::lbe_fck_] = "30";
    t[TPole::lbe_M01_] = "20";
    t[TPole::lbe_M02_] = "50";
    t[TPole::lbe_L_] = "10";
    t[TPole::lbe_NEd_] = "2500";
    t[TPole::lbe_pelz_] = "2";
    t.lbe_licz_pret_ = "50";
    t.edt_pret = std::move(prety);
    return t;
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

// "Obliczenia" in the window model, from the texts of the fields: the
// section refresh (with its drawing when `rysuj`), acquisition and both
// methods; with `nosnosc`, the section resistance and utilisation after
// them (its curve included, as the window draws it).
void BM_Obliczenia(benchmark::State &state) {
    const TTekstyWejscia teksty = Teksty_50_Pretow();
    TCisza cisza;
    TModelOkna model(cisza, state.range(0) != 0);
    model.Ustaw_Nosnosc(state.range(1) != 0, state.range(1) != 0);
    for (const TOpisPola &p : Pola)
        model.Wpisz(p.Pole, teksty[p.Pole]);
    TDanePliku dane = model.Dane_Pliku();
    dane.Teksty = teksty;
    model.Wczytaj(dane);
    TWynikBiegu wynik = TWynikBiegu::Zatrzymany;
    // With `zmiana`, every click follows an edit of a bar (the section is
    // drawn again); without, the input stays as it was.
    const bool zmiana = state.range(2) != 0;
    const std::string X[2] = {teksty.edt_pret[0][0], "-0,1599"};
    std::size_t k = 0;
    for (auto _ : state) {
        if (zmiana) model.Wpisz_Komorke(1, 1, X[++k % 2]);
        wynik = model.btn_Obliczenia_Click();
        benchmark::DoNotOptimize(wynik);
        benchmark::DoNotOptimize(model.Projekt().Metody.MNK_MEde);
    }
    if (wynik != TWynikBiegu::Drugi_Rzad || cisza.pokazane != 0)
        state.SkipWithError("the run did not reach both methods");
}
BENCHMARK(BM_Obliczenia)
    ->ArgNames({"rysuj", "nosnosc", "zmiana"})
    ->Args({1, 0, 0})
    ->Args({1, 0, 1})
    ->Args({0, 0, 1})
    ->Args({1, 1, 1});

} // namespace

BENCHMARK_MAIN();

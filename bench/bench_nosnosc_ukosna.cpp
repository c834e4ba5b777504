// Resistance about both axes with 50 bars on each shape: MRd along one
// direction of the moment from the design state, a whole file's check (two
// design pairs in four quadrants for two methods, and the four axis
// directions of (5.39)), the 72-point contour, and one strain plane.
#include "bench/przekroje_50.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/nosnosc_ukosna.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace trevana;

using bench::Stan_50_Pretow;

constexpr double NEd = 2000; // kN

// MRd along one direction, from the design state: the check of the section,
// the level N = NEd traced over every direction, the plane on the ray.
void BM_MRd_Kierunku(benchmark::State &state) {
    const TStan s = Stan_50_Pretow(state);
    for (auto _ : state) {
        const TNosnoscUkosna u(Przekroj_Nosnosci(s));
        const TNosnoscPrzyNEd n(u, NEd);
        std::optional<TMRdUkosny> m = n.MRd(33);
        benchmark::DoNotOptimize(m);
    }
    const TNosnoscUkosna u(Przekroj_Nosnosci(s));
    if (!TNosnoscPrzyNEd(u, NEd).MRd(33)) state.SkipWithError("NEd not carried");
}

// One file: (5.39)'s four axis directions, then two design pairs (the
// imperfection in x, in y) of two methods, each in its four quadrants.
void BM_Sprawdzenie_Pliku(benchmark::State &state) {
    const TStan s = Stan_50_Pretow(state);
    const double pary[4][2] = {{620, 180}, {540, 260}, {700, 150}, {610, 300}}; // kNm
    for (auto _ : state) {
        const TNosnoscUkosna u(Przekroj_Nosnosci(s));
        const TNosnoscPrzyNEd n(u, NEd);
        const TKryterium539 k = Kryterium_539(n);
        for (const auto &para : pary) {
            TSprawdzenieUkosne c = Sprawdz_Ukosnie(n, k, para[0], para[1]);
            benchmark::DoNotOptimize(c);
        }
    }
}

void BM_Kontur(benchmark::State &state) {
    const TStan s = Stan_50_Pretow(state);
    for (auto _ : state) {
        const TNosnoscUkosna u(Przekroj_Nosnosci(s));
        const TNosnoscPrzyNEd n(u, NEd);
        std::vector<TPunktMM> k = n.Kontur(72);
        benchmark::DoNotOptimize(k.data());
    }
}

// The trace alone, on a prepared section (what every MRd above starts with).
void BM_Poziom_NEd(benchmark::State &state) {
    const TNosnoscUkosna u(Przekroj_Nosnosci(Stan_50_Pretow(state)));
    for (auto _ : state) {
        const TNosnoscPrzyNEd n(u, NEd);
        benchmark::DoNotOptimize(&n);
    }
}

// One strain plane of an inclined direction, with the direction's set-up.
void BM_Sily_Wewnetrzne(benchmark::State &state) {
    const TNosnoscUkosna u(Przekroj_Nosnosci(Stan_50_Pretow(state)));
    for (auto _ : state) {
        TPunktNMM p = u.Sily_Wewnetrzne(33, 0.77);
        benchmark::DoNotOptimize(p);
    }
}

const std::vector<std::vector<std::int64_t>> Przypadki = {{0, 1, 2, 3}, {30, 70}};
BENCHMARK(BM_MRd_Kierunku)->ArgsProduct(Przypadki)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sprawdzenie_Pliku)->ArgsProduct(Przypadki)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kontur)->ArgsProduct(Przypadki)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Poziom_NEd)->ArgsProduct(Przypadki)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sily_Wewnetrzne)->ArgsProduct(Przypadki)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

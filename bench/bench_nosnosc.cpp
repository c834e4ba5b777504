// Section resistance: the full check (the N-M curve of both faces and MRd at
// NEd with the key points) of each shape with 50 bars, and its two halves.
#include "bench/przekroje_50.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/nosnosc.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace trevana;

using bench::As_preta;
using bench::Pretow;
using bench::Stan;
using bench::Stan_50_Pretow;

// 50 bars mirrored about x (the usual layout, which sweeps one face and
// mirrors it): on the circle in pairs (X, ±Y); on the rectangle 20 along
// the top and bottom and 5 on each side at the levels 0, ±y/3, ±2y/3.
TStan Stan_50_Pretow_Symetrycznie(const benchmark::State &state) {
    TStan s = Stan(static_cast<std::uint8_t>(state.range(0)), static_cast<double>(state.range(1)));
    const TPrzekroj &P = s.Przekroj;
    const auto para = [&s](double X, double Y) {
        s.Prety.push_back({X, Y, As_preta});
        s.Prety.push_back({X, -Y, As_preta});
    };
    if (s.Typ_Przekroju == Kolo) {
        for (int i = 0; i < Pretow / 2; ++i) {
            const double fi = 2 * rtl::Pi * (i + 0.5) / Pretow;
            para((P.r - 0.05) * std::cos(fi), (P.r - 0.05) * std::sin(fi));
        }
    } else {
        const double b = P.bd1 - 0.1, y = P.h / 2 - 0.05;
        for (int i = 0; i < 20; ++i)
            para(-b / 2 + b * i / 19, y);
        for (const double X : {-P.bd1 / 2 + 0.05, P.bd1 / 2 - 0.05}) {
            para(X, y / 3);
            para(X, 2 * y / 3);
            s.Prety.push_back({X, 0, As_preta});
        }
    }
    s.Liczba_Pretow = static_cast<std::int32_t>(s.Prety.size());
    return s;
}

constexpr double NEd = 2000; // kN

// The full check of the section s at NEd.
void Sprawdz(benchmark::State &state, const TStan &s) {
    if (s.Liczba_Pretow != Pretow) state.SkipWithError("not 50 bars");
    for (auto _ : state) {
        TSprawdzenieNosnosci w = Sprawdz_Nosnosc(s, NEd);
        benchmark::DoNotOptimize(w.Nosnosc.MRd_max);
        benchmark::DoNotOptimize(w.Krzywa.data());
    }
    const TNosnosc n = Nosnosc_Przekroju(s, NEd);
    if (!n.MRd_max || !n.MRd_min) state.SkipWithError("NEd outside the diagram");
}

void BM_Sprawdz_Nosnosc(benchmark::State &state) {
    Sprawdz(state, Stan_50_Pretow(state));
}

void BM_Sprawdz_Nosnosc_Symetrycznie(benchmark::State &state) {
    Sprawdz(state, Stan_50_Pretow_Symetrycznie(state));
}

void BM_Nosnosc(benchmark::State &state) {
    const TStan s = Stan_50_Pretow(state);
    for (auto _ : state) {
        TNosnosc n = Nosnosc_Przekroju(s, NEd);
        benchmark::DoNotOptimize(n.MRd_max);
    }
}

void BM_Krzywa_NM(benchmark::State &state) {
    const TStan s = Stan_50_Pretow(state);
    for (auto _ : state) {
        std::vector<TPunktNM> k = Krzywa_NM(s);
        benchmark::DoNotOptimize(k.data());
    }
}

// One strain plane (what every sample costs), with the check of the input.
void BM_Sily_Wewnetrzne(benchmark::State &state) {
    const TStan s = Stan_50_Pretow(state);
    for (auto _ : state) {
        TPunktNM p = Sily_Wewnetrzne(s, TStrona::Gora, 0.77);
        benchmark::DoNotOptimize(p);
    }
}

const std::vector<std::vector<std::int64_t>> Przypadki = {{0, 1, 2, 3}, {30, 70}};
BENCHMARK(BM_Sprawdz_Nosnosc)->ArgsProduct(Przypadki)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sprawdz_Nosnosc_Symetrycznie)
    ->ArgsProduct({{0, 3}, {30, 70}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nosnosc)->ArgsProduct(Przypadki)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Krzywa_NM)->ArgsProduct(Przypadki)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sily_Wewnetrzne)->ArgsProduct(Przypadki)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// Resistance about both axes with 50 bars on each shape: MRd along one
// direction of the moment from the design state, a whole file's check (two
// design pairs in four quadrants for two methods, and the four axis
// directions of (5.39)), the 72-point contour, and one strain plane.
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/nosnosc_ukosna.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace trevana;

constexpr int Pretow = 50;
constexpr double As_preta = 2.01e-4; // m², ⌀16

// The sections of bench_nosnosc: the centroid offset, γc 1,5, fyd 435, Es 200,
// 50 bars (on a circle of radius r − 0,05 for the circle; otherwise 20 along
// the top, 20 along the bottom and 5 on each side, every side bar at its
// own level, the right ones 0,5 mm above the left: no symmetry).
TStan Stan(std::uint8_t typ, double fck) {
    TStan s;
    s.Typ_Przekroju = typ;
    TPrzekroj &P = s.Przekroj;
    P.bd1 = 0.6;
    P.bd2 = 0.5;
    P.bs = 0.3;
    P.h = 0.8;
    P.t1 = 0.15;
    P.t2 = 0.12;
    P.r = 0.4;
    if (typ == Prostokat) P.bd1 = 0.4;
    if (typ == Teownik) {
        P.t2 = 0;
        P.bd2 = 0;
    }
    if (typ == Teownik || typ == Dwuteownik) {
        const double licznik =
            (P.bd1 - P.bs) * P.t1 * (P.h - P.t1) / 2 - (P.bd2 - P.bs) * P.t2 * (P.h - P.t2) / 2;
        const double Ac = P.bs * P.h + (P.bd1 - P.bs) * P.t1 + (P.bd2 - P.bs) * P.t2;
        s.Przesuniecie_SC = licznik / Ac;
    }
    s.Material.fck = fck;
    s.Material.gamma_c = 1.5;
    s.Material.fcd = fck / 1.5;
    s.Material.fyd = 435;
    s.Material.Es = 200;
    if (typ == Kolo) {
        for (int i = 0; i < Pretow; ++i) {
            const double fi = 2 * rtl::Pi * (i + 0.5) / Pretow;
            s.Prety.push_back({(P.r - 0.05) * std::cos(fi), (P.r - 0.05) * std::sin(fi), As_preta});
        }
    } else {
        const double b_gora = P.bd1 - 0.1;
        const double b_dol = (typ == Dwuteownik ? P.bd2 : P.bs) - 0.1;
        const double y = P.h / 2 - 0.05;
        for (int i = 0; i < 20; ++i) {
            s.Prety.push_back({-b_gora / 2 + b_gora * i / 19, y, As_preta});
            s.Prety.push_back({-b_dol / 2 + b_dol * i / 19, -y, As_preta});
        }
        for (int i = 0; i < 5; ++i) {
            const double yi = -y + 2 * y * (i + 1) / 6 + 0.001 * i;
            s.Prety.push_back({-P.bs / 2 + 0.05, yi, As_preta});
            s.Prety.push_back({P.bs / 2 - 0.05, yi + 0.0005, As_preta});
        }
    }
    s.Liczba_Pretow = static_cast<std::int32_t>(s.Prety.size());
    return s;
}

// state.range(0): 0 rectangle, 1 T-section, 2 double-T, 3 circle;
// state.range(1): fck [MPa] (30: n = 2; 70: n = 1,437, u^n by exp2/log2).
TStan Stan_50_Pretow(const benchmark::State &state) {
    return Stan(static_cast<std::uint8_t>(state.range(0)), static_cast<double>(state.range(1)));
}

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

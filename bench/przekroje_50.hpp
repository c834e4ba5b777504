// The sections of the resistance benchmarks: each shape with 50 bars, its
// centroid offset, γc 1,5, fyd 435, Es 200.
#pragma once

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_struktury/struktury.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

using namespace trevana;

constexpr int Pretow = 50;
constexpr double As_preta = 2.01e-4; // m², ⌀16

// The section with its centroid offset, γc 1,5, fyd 435, Es 200.
inline TStan Stan(std::uint8_t typ, double fck) {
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
    return s;
}

// 50 bars: on a circle of radius r − 0,05 for the circle; otherwise 20 along
// the top, 20 along the bottom and 5 on each side, every side bar at its own
// level (the worst case for the layers of equal Y).
inline void Prety(TStan &s) {
    const TPrzekroj &P = s.Przekroj;
    s.Prety.clear();
    if (s.Typ_Przekroju == Kolo) {
        for (int i = 0; i < Pretow; ++i) {
            const double fi = 2 * rtl::Pi * (i + 0.5) / Pretow;
            s.Prety.push_back({(P.r - 0.05) * std::cos(fi), (P.r - 0.05) * std::sin(fi), As_preta});
        }
    } else {
        const double b_gora = P.bd1 - 0.1;
        const double b_dol = (s.Typ_Przekroju == Dwuteownik ? P.bd2 : P.bs) - 0.1;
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
}

// state.range(0): 0 rectangle, 1 T-section, 2 double-T, 3 circle;
// state.range(1): fck [MPa] (30: n = 2, 70: n = 1,437 with pow and, for the
// circle, the substituted Gauss-Legendre rule).
inline TStan Stan_50_Pretow(const benchmark::State &state) {
    TStan s = Stan(static_cast<std::uint8_t>(state.range(0)), static_cast<double>(state.range(1)));
    Prety(s);
    return s;
}

} // namespace bench

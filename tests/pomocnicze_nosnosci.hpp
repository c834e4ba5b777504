// Shared by the tests of the section resistance: sections with their
// centroid offset, built from their dimensions, materials and bars.
#pragma once

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_struktury/struktury.hpp"

#include <cstdint>
#include <vector>

namespace testy {

using namespace trevana;

// Area of a bar of diameter fi [mm], m².
inline double Pret(double fi) {
    return rtl::Pi * fi * fi / 4e6;
}

// A section with its centroid offset (the formula the section properties
// use), fcd = fck / γc.
struct TDane {
    std::uint8_t typ = Prostokat;
    double bd1 = 0, bd2 = 0, bs = 0, h = 0, t1 = 0, t2 = 0, r = 0;
    double fck = 30, gamma_c = 1.5, fyd = 435, Es = 200;
    std::vector<TPret> prety;
};

inline TStan Stan(const TDane &d) {
    TStan s;
    s.Typ_Przekroju = d.typ;
    TPrzekroj &P = s.Przekroj;
    P.bd1 = d.bd1;
    P.bd2 = d.bd2;
    P.bs = d.bs;
    P.h = d.h;
    P.t1 = d.t1;
    P.t2 = d.t2;
    P.r = d.r;
    if (d.typ == Teownik || d.typ == Dwuteownik) {
        const double bd2 = d.typ == Dwuteownik ? d.bd2 : d.bs;
        const double t2 = d.typ == Dwuteownik ? d.t2 : 0.0;
        const double licznik =
            (d.bd1 - d.bs) * d.t1 * (d.h - d.t1) / 2 - (bd2 - d.bs) * t2 * (d.h - t2) / 2;
        s.Przesuniecie_SC = licznik / (d.bs * d.h + (d.bd1 - d.bs) * d.t1 + (bd2 - d.bs) * t2);
    }
    s.Material.fck = d.fck;
    s.Material.gamma_c = d.gamma_c;
    s.Material.fcd = d.fck / d.gamma_c;
    s.Material.fyd = d.fyd;
    s.Material.Es = d.Es;
    s.Prety = d.prety;
    s.Liczba_Pretow = static_cast<std::int32_t>(d.prety.size());
    return s;
}

} // namespace testy

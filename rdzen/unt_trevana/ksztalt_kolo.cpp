// The circle of radius r about the origin.
#include "rdzen/unt_trevana/ksztalt.hpp"

namespace trevana {

namespace {

using rtl::R;

// The radius: not a width across which bars are placed (they go round it).
constexpr TWymiarKsztaltu Wymiary_Kola[] = {{&TPrzekroj::r, TPole::lbe_r_, "r", false}};

// Holds no data. The centroid offset of zero and the symmetry about the x axis come from the base
// class and hold for a circle.
class TKolo final : public TKsztalt {
public:
    std::uint8_t Typ() const override { return Kolo; }
    std::span<const TWymiarKsztaltu> Wymiary() const override { return Wymiary_Kola; }
    std::span<const TWymiarKsztaltu> Wymiary_Raportu() const override { return Wymiary_Kola; }

    // Ac = π·r²
    double Ac(const TPrzekroj &P) const override {
        const R r = P.r;
        return (r * r * rtl::Pi).v();
    }
    // Ic = π·r⁴/4, about either axis
    double Ic(const TPrzekroj &P, double) const override { return Ic_y(P); }
    // Also serves Ic, which ignores the centroid offset because the centroid is the centre. For r
    // = 0.3 the result is 0.0081 · π / 4, about 0.00636 m⁴.
    double Ic_y(const TPrzekroj &P) const override {
        const R r = P.r;
        return (r * r * r * r * rtl::Pi / 4).v();
    }
    // The section height is the diameter 2·r.
    double Polowa_Wysokosci(const TPrzekroj &P) const override { return P.r; }
    double Polowa_Szerokosci(const TPrzekroj &P) const override { return P.r; }
    // Must be overridden: the base class returns P.h, which does not describe a circle.
    double Wysokosc(const TPrzekroj &P) const override { return 2 * P.r; }
    double Szerokosc(const TPrzekroj &P) const override { return 2 * P.r; }
    double Obwod(const TPrzekroj &P) const override {
        return (2 * R(rtl::Pi) * rtl::modul(R(P.r))).v();
    }

    // The empty corner list is what makes Kolo() true, so that Wewnatrz measures the distance from
    // the origin against r.
    TObrys Obrys(const TPrzekroj &P) const override { return {-P.r, P.r, -P.r, P.r, {}, P.r}; }

    TCzesciNosnosci Czesci_Nosnosci(const TPrzekroj &P) const override {
        if (P.r < 0) throw rtl::TBlad("Section dimensions must not be negative");
        // Catches a radius of zero, since negative ones were refused above.
        if (P.r <= 0) throw rtl::TBlad("Section radius must be positive");
        TCzesciNosnosci c;
        // Prostokaty stays empty, which tells the resistance to use the radius.
        c.r = P.r;
        c.Ac = rtl::Pi * P.r * P.r;
        return c;
    }

    // The layers' captions as the double-T's (their rows are hidden).
    TUkladyPretow Uklady() const override {
        // Of the three patterns just Okrag is offered; the last caption names its count.
        return {false,
                false,
                true,
                lica::Polka_Gora,
                lica::Polka2_Dol,
                lica::Srodnik_Bok,
                {"pręty na okręgu", "bars on the circle"}};
    }

    TTablica_a Tablica_a() const override { return TTablica_a::Kolo; }

    // The same form serves both axes, so the argument is ignored.
    const wzory::TWzor &Wzor_d(bool) const override { return wzory::Wzor_d_kola; }
    std::optional<TPara> Uwaga_Raportu() const override {
        return TPara{"Dla koła wysokość przekroju to średnica 2r; pole wysokości h (ukryte na "
                     "zakładce koła) nie wchodzi do obliczeń.",
                     "For the circle the section height is the diameter 2r; the height field h "
                     "(hidden on the circle's tab) does not enter the calculation."};
    }
};

} // namespace

const TKsztalt &Ksztalt_Kola() {
    static const TKolo ksztalt;
    return ksztalt;
}

} // namespace trevana

// The T-section: a flange bd × t on top of a web bs wide, h high in all,
// centred on the vertical axis; the origin at mid-height.
#include "rdzen/unt_trevana/ksztalt.hpp"

#include <algorithm>

namespace trevana {

namespace {

using rtl::R;

constexpr TWymiarKsztaltu Wymiary_Teownika[] = {{&TPrzekroj::bd1, TPole::lbe_bd1_, "bd"},
                                                {&TPrzekroj::bs, TPole::lbe_bs_, "bs"},
                                                {&TPrzekroj::h, TPole::lbe_h_, "h"},
                                                {&TPrzekroj::t1, TPole::lbe_t1_, "t", false}};
constexpr TWymiarKsztaltu Wymiary_Raportu_Teownika[] = {Wymiary_Teownika[0], Wymiary_Teownika[3],
                                                        Wymiary_Teownika[1], Wymiary_Teownika[2]};

constexpr TPara Polka_Gora = {"górnej krawędzi półki", "the top face of the flange"};
constexpr TPara Polka_Prawa = {"prawej krawędzi półki", "the right end of the flange"};
constexpr TPara Polka_Spod = {"spodu półki", "the underside of the flange"};
constexpr TPara Polka_Lewa = {"lewej krawędzi półki", "the left end of the flange"};

class TTeownik final : public TKsztalt {
public:
    std::uint8_t Typ() const override { return Teownik; }
    std::span<const TWymiarKsztaltu> Wymiary() const override { return Wymiary_Teownika; }
    std::span<const TWymiarKsztaltu> Wymiary_Raportu() const override {
        return Wymiary_Raportu_Teownika;
    }
    std::optional<TPolki> Polki(const TPrzekroj &P) const override {
        return TPolki{P.t1, P.h, false};
    }

    // A full-height web bs × h plus the overhangs of the flange; the
    // denominator is the concrete area.
    double Przesuniecie_SC(const TPrzekroj &P) const override {
        const R licznik = (R(P.bd1) - P.bs) * P.t1 * (R(P.h) - P.t1) / 2;
        const R Ac = R(P.bs) * P.h + (R(P.bd1) - P.bs) * P.t1;
        return (licznik / Ac).v();
    }
    // Ac = bd·t + (h − t)·bs
    double Ac(const TPrzekroj &P) const override {
        const R bd1 = P.bd1, bs = P.bs, h = P.h, t1 = P.t1;
        return (bd1 * t1 + (h - t1) * bs).v();
    }
    // Ic: flange and web, each about its own centroid plus the parallel-axis term
    double Ic(const TPrzekroj &P, double yc) const override {
        const R bd1 = P.bd1, bs = P.bs, h = P.h, t1 = P.t1, SC = yc;
        const R ds = SC - (h - t1) / 2; // flange centroid
        const R dw = SC + t1 / 2;       // web centroid
        return (szescian(t1) * bd1 / 12 + ds * ds * (bd1 * t1) + szescian(h - t1) * bs / 12 +
                dw * dw * ((h - t1) * bs))
            .v();
    }
    // Ic,y: both parts centred on x = 0, no parallel-axis terms
    double Ic_y(const TPrzekroj &P) const override {
        const R bd1 = P.bd1, bs = P.bs, h = P.h, t1 = P.t1;
        return (szescian(bd1) * t1 / 12 + szescian(bs) * (h - t1) / 12).v();
    }
    double Polowa_Wysokosci(const TPrzekroj &P) const override { return (R(P.h) / 2).v(); }
    double Polowa_Szerokosci(const TPrzekroj &P) const override {
        return (R(std::max(P.bd1, P.bs)) / 2).v();
    }
    double Szerokosc(const TPrzekroj &P) const override { return std::max(P.bd1, P.bs); }
    double Obwod(const TPrzekroj &P) const override {
        using rtl::modul;
        const R bd1 = P.bd1, bs = P.bs, h = P.h, t1 = P.t1;
        return (modul(bd1) + 2 * modul(t1) + modul(bd1 - bs) + 2 * modul(h - t1) + modul(bs)).v();
    }

    // The drawing frames the flange's width.
    TObrys Obrys(const TPrzekroj &P) const override {
        const double yt = P.h / 2, yb = -yt;
        const double f = P.bd1 / 2, s = P.bs / 2, yf = yt - P.t1;
        const TPara &spod = P.bd1 >= P.bs ? Polka_Spod : lica::Srodnik_Gora;
        return {-f,
                f,
                yb,
                yt,
                {{-f, yt, Polka_Gora},
                 {f, yt, Polka_Prawa},
                 {f, yf, spod},
                 {s, yf, lica::Srodnik_Prawa},
                 {s, yb, lica::Srodnik_Dol},
                 {-s, yb, lica::Srodnik_Lewa},
                 {-s, yf, spod},
                 {-f, yf, Polka_Lewa}}};
    }
    TUkladyPretow Uklady() const override {
        return {true,
                false,
                false,
                lica::Polka_Gora,
                {"pręty nad dolną krawędzią środnika", "bars above the bottom face of the web"},
                lica::Srodnik_Bok,
                lica::Obwod};
    }

    // A rectangle when the flange is as wide as the web.
    bool Symetryczny_Wzgledem_X(const TPrzekroj &P) const override { return P.bd1 == P.bs; }

    TCzesciNosnosci Czesci_Nosnosci(const TPrzekroj &P) const override {
        if (P.bd1 < 0 || P.bs < 0 || P.h < 0 || P.t1 < 0)
            throw rtl::TBlad("Section dimensions must not be negative");
        if (P.h <= 0) throw rtl::TBlad("Section height must be positive");
        if (rtl::Przekracza(P.t1, P.h))
            throw rtl::TBlad("Flange thickness exceeds the section height");
        TCzesciNosnosci c;
        // A flange as thick as the section, to the rounding: no web.
        const double t1 = std::min(P.t1, P.h);
        c.Prostokaty = {{-P.bs / 2, P.bs / 2, -P.h / 2, P.h / 2 - t1},
                        {-P.bd1 / 2, P.bd1 / 2, P.h / 2 - t1, P.h / 2}};
        c.Ac = P.bd1 * P.t1 + P.bs * (P.h - P.t1);
        return c;
    }
};

} // namespace

const TKsztalt &Ksztalt_Teownika() {
    static const TTeownik ksztalt;
    return ksztalt;
}

} // namespace trevana

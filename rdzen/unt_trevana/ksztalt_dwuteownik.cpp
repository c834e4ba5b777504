// The double-T section: a top flange bd1 × t1, a bottom flange bd2 × t2 and
// a web bs wide between them, h high in all, centred on the vertical axis;
// the origin at mid-height.
#include "rdzen/unt_trevana/ksztalt.hpp"

#include <algorithm>

namespace trevana {

namespace {

using rtl::R;

// The report list below picks its entries from here by index, so a dimension inserted or moved
// here also changes what the report prints.
constexpr TWymiarKsztaltu Wymiary_Dwuteownika[] = {
    {&TPrzekroj::bd1, TPole::lbe_bd1_, "bd1"},     {&TPrzekroj::bd2, TPole::lbe_bd2_, "bd2"},
    {&TPrzekroj::bs, TPole::lbe_bs_, "bs"},        {&TPrzekroj::h, TPole::lbe_h_, "h"},
    {&TPrzekroj::t1, TPole::lbe_t1_, "t1", false}, {&TPrzekroj::t2, TPole::lbe_t2_, "t2", false}};
// Indices 0, 4, 2, 1, 5, 3 give bd1, t1, bs, bd2, t2, h: the section from top to bottom, then the
// whole height.
constexpr TWymiarKsztaltu Wymiary_Raportu_Dwuteownika[] = {
    Wymiary_Dwuteownika[0], Wymiary_Dwuteownika[4], Wymiary_Dwuteownika[2],
    Wymiary_Dwuteownika[1], Wymiary_Dwuteownika[5], Wymiary_Dwuteownika[3]};

constexpr TPara Polka1_Gora = {"górnej krawędzi półki górnej", "the top face of the top flange"};
constexpr TPara Polka1_Prawa = {"prawej krawędzi półki górnej", "the right end of the top flange"};
// Used for the underside on both sides of the web, so two corners of the outline carry this name.
constexpr TPara Polka1_Spod = {"spodu półki górnej", "the underside of the top flange"};
constexpr TPara Polka1_Lewa = {"lewej krawędzi półki górnej", "the left end of the top flange"};
constexpr TPara Polka2_Gora = {"górnej krawędzi półki dolnej", "the top face of the bottom flange"};
constexpr TPara Polka2_Prawa = {"prawej krawędzi półki dolnej",
                                "the right end of the bottom flange"};
constexpr TPara Polka2_Dol = {"dolnej krawędzi półki dolnej",
                              "the bottom face of the bottom flange"};
constexpr TPara Polka2_Lewa = {"lewej krawędzi półki dolnej", "the left end of the bottom flange"};

// Holds no data: the results come from the TPrzekroj passed in, so one object serves all sections.
// Ic expects as its second argument the offset that Przesuniecie_SC gives for the same dimensions.
class TDwuteownik final : public TKsztalt {
public:
    std::uint8_t Typ() const override { return Dwuteownik; }
    std::span<const TWymiarKsztaltu> Wymiary() const override { return Wymiary_Dwuteownika; }
    std::span<const TWymiarKsztaltu> Wymiary_Raportu() const override {
        return Wymiary_Raportu_Dwuteownika;
    }
    std::optional<TPolki> Polki(const TPrzekroj &P) const override {
        return TPolki{P.t1 + P.t2, P.h, true};
    }

    // A full-height web bs × h plus the overhangs of the flanges; the
    // denominator is the concrete area.
    double Przesuniecie_SC(const TPrzekroj &P) const override {
        // First moments about mid-height. The full-height web is centred there and adds nothing,
        // the bottom overhangs count as negative, and a positive result lies above mid-height.
        // With bd1 = 0.6, bs = bd2 = 0.2, h = 0.5 and t1 = 0.1 the numerator is 0.4 · 0.1 · 0.4 /
        // 2 = 0.008, the area 0.14 and the offset about 0.057 m.
        const R licznik = (R(P.bd1) - P.bs) * P.t1 * (R(P.h) - P.t1) / 2 -
                          (R(P.bd2) - P.bs) * P.t2 * (R(P.h) - P.t2) / 2;
        const R Ac = R(P.bs) * P.h + (R(P.bd1) - P.bs) * P.t1 + (R(P.bd2) - P.bs) * P.t2;
        return (licznik / Ac).v();
    }
    // Ac = bd1·t1 + (h − t1 − t2)·bs + bd2·t2
    double Ac(const TPrzekroj &P) const override {
        const R bd1 = P.bd1, bd2 = P.bd2, bs = P.bs, h = P.h, t1 = P.t1, t2 = P.t2;
        return (bd1 * t1 + (h - t1 - t2) * bs + bd2 * t2).v();
    }
    // Ic: the three parts, each about its own centroid plus the parallel-axis term
    double Ic(const TPrzekroj &P, double yc) const override {
        const R bd1 = P.bd1, bd2 = P.bd2, bs = P.bs, h = P.h, t1 = P.t1, t2 = P.t2, SC = yc;
        // These are distances from the section's centroid to the centroids of the parts, measured
        // from mid-height upwards. The web's centre sits at (t2 - t1) / 2, so t1 = 0.1 and t2 =
        // 0.2 raise it by 0.05. The signs drop out when squared.
        const R d1 = SC - (h - t1) / 2;  // top flange centroid
        const R dw = SC - (t2 - t1) / 2; // web centroid
        const R d2 = SC - (t2 - h) / 2;  // bottom flange centroid
        return (szescian(t1) * bd1 / 12 + d1 * d1 * (bd1 * t1) + szescian(h - t1 - t2) * bs / 12 +
                dw * dw * (bs * (h - t1 - t2)) + szescian(t2) * bd2 / 12 + d2 * d2 * (bd2 * t2))
            .v();
    }
    // Ic,y: every part centred on x = 0, no parallel-axis terms
    double Ic_y(const TPrzekroj &P) const override {
        const R bd1 = P.bd1, bd2 = P.bd2, bs = P.bs, h = P.h, t1 = P.t1, t2 = P.t2;
        return (szescian(bd1) * t1 / 12 + szescian(bs) * (h - t1 - t2) / 12 +
                szescian(bd2) * t2 / 12)
            .v();
    }
    double Polowa_Wysokosci(const TPrzekroj &P) const override { return (R(P.h) / 2).v(); }
    double Polowa_Szerokosci(const TPrzekroj &P) const override {
        return (R(std::max({P.bd1, P.bs, P.bd2})) / 2).v();
    }
    // The web takes part too, as it may be typed wider than both flanges.
    double Szerokosc(const TPrzekroj &P) const override { return std::max({P.bd1, P.bd2, P.bs}); }
    double Obwod(const TPrzekroj &P) const override {
        using rtl::modul;
        const R bd1 = P.bd1, bd2 = P.bd2, bs = P.bs, h = P.h, t1 = P.t1, t2 = P.t2;
        // Follows the outline from the top face down; modul(bd1 - bs) is both undersides together,
        // and stays positive for a flange narrower than the web. With bd1 = 0.6, bd2 = 0.4, bs =
        // 0.2, h = 0.8 and t1 = t2 = 0.1 the sum is 3.2 m.
        return (modul(bd1) + 2 * modul(t1) + modul(bd1 - bs) + 2 * modul(h - t1 - t2) +
                modul(bd2 - bs) + 2 * modul(t2) + modul(bd2))
            .v();
    }

    // The drawing frames the wider flange.
    TObrys Obrys(const TPrzekroj &P) const override {
        const double yt = P.h / 2, yb = -yt;
        const double f1 = P.bd1 / 2, f2 = P.bd2 / 2, s = P.bs / 2;
        const double yf = yt - P.t1, yg = yb + P.t2;
        // A top flange narrower than the web turns the step at yf upwards, so that face belongs to
        // the web's top and not to the flange. The bottom flange is handled the same way below.
        const TPara &spod = P.bd1 >= P.bs ? Polka1_Spod : lica::Srodnik_Gora;
        const TPara &wierzch = P.bd2 >= P.bs ? Polka2_Gora : lica::Srodnik_Dol;
        const double m = std::max(P.bd1, P.bd2);
        return {-m / 2,
                m / 2,
                yb,
                yt,
                {{-f1, yt, Polka1_Gora},
                 {f1, yt, Polka1_Prawa},
                 {f1, yf, spod},
                 {s, yf, lica::Srodnik_Prawa},
                 {s, yg, wierzch},
                 {f2, yg, Polka2_Prawa},
                 {f2, yb, Polka2_Dol},
                 {-f2, yb, Polka2_Lewa},
                 {-f2, yg, wierzch},
                 {-s, yg, lica::Srodnik_Lewa},
                 {-s, yf, spod},
                 {-f1, yf, Polka1_Lewa}}};
    }
    TUkladyPretow Uklady() const override {
        return {true,       false, false, lica::Polka_Gora, lica::Polka2_Dol, lica::Srodnik_Bok,
                lica::Obwod};
    }

    // Equal flanges, or a rectangle when both flanges are as wide as the web.
    bool Symetryczny_Wzgledem_X(const TPrzekroj &P) const override {
        // In the second case t1 and t2 may differ, because flanges as wide as the web leave no
        // step in the outline.
        return (P.bd1 == P.bd2 && P.t1 == P.t2) || (P.bd1 == P.bs && P.bd2 == P.bs);
    }

    TCzesciNosnosci Czesci_Nosnosci(const TPrzekroj &P) const override {
        if (P.bd1 < 0 || P.bd2 < 0 || P.bs < 0 || P.h < 0 || P.t1 < 0 || P.t2 < 0)
            throw rtl::TBlad("Section dimensions must not be negative");
        // Negative heights have been refused above, so this message is left for a height of zero.
        if (P.h <= 0) throw rtl::TBlad("Section height must be positive");
        if (rtl::Przekracza(P.t1 + P.t2, P.h))
            throw rtl::TBlad("Flange thickness exceeds the section height");
        TCzesciNosnosci c;
        // Neighbours share their edge expression, so the stack has no gap or overlap: h = 0.8, t2
        // = 0.2 and t1 = 0.1 give edges at -0.4, -0.2, 0.3 and 0.4. The web must stay at index 1
        // for the step that follows.
        c.Prostokaty = {{-P.bd2 / 2, P.bd2 / 2, -P.h / 2, -P.h / 2 + P.t2},
                        {-P.bs / 2, P.bs / 2, -P.h / 2 + P.t2, P.h / 2 - P.t1},
                        {-P.bd1 / 2, P.bd1 / 2, P.h / 2 - P.t1, P.h / 2}};
        // Flanges that fill the height, to the rounding of their sum: no web.
        if (c.Prostokaty[1].y2 < c.Prostokaty[1].y1) c.Prostokaty.erase(c.Prostokaty.begin() + 1);
        c.Ac = P.bd1 * P.t1 + P.bd2 * P.t2 + P.bs * (P.h - P.t1 - P.t2);
        return c;
    }
};

} // namespace

// The object is built on the first call and lives until the program ends, so the reference may be
// kept.
const TKsztalt &Ksztalt_Dwuteownika() {
    static const TDwuteownik ksztalt;
    return ksztalt;
}

} // namespace trevana

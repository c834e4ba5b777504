// The rectangle b × h, centred on the origin.
#include "rdzen/unt_trevana/ksztalt.hpp"

namespace trevana {

namespace {

using rtl::R;

// The width is kept in bd1, the member that the T and the double-T use for the top flange; just
// the symbol differs.
constexpr TWymiarKsztaltu Wymiary_Prostokata[] = {{&TPrzekroj::bd1, TPole::lbe_bd1_, "b"},
                                                  {&TPrzekroj::h, TPole::lbe_h_, "h"}};

constexpr TPara Krawedz_Gorna = {"górnej krawędzi", "the top face"};
constexpr TPara Krawedz_Prawa = {"prawej krawędzi", "the right face"};
constexpr TPara Krawedz_Dolna = {"dolnej krawędzi", "the bottom face"};
constexpr TPara Krawedz_Lewa = {"lewej krawędzi", "the left face"};

// Holds no data. The base class's zero centroid offset, height P.h, symmetry about the x axis and
// absent flanges are right for a rectangle as they stand.
class TProstokat final : public TKsztalt {
public:
    std::uint8_t Typ() const override { return Prostokat; }
    std::span<const TWymiarKsztaltu> Wymiary() const override { return Wymiary_Prostokata; }
    std::span<const TWymiarKsztaltu> Wymiary_Raportu() const override { return Wymiary_Prostokata; }

    // Ac = b·h
    double Ac(const TPrzekroj &P) const override { return (R(P.bd1) * P.h).v(); }
    // Ic = h³·b/12
    double Ic(const TPrzekroj &P, double) const override {
        // The centroid offset is ignored because the centroid is at mid-height. For b = 0.3 and h
        // = 0.5 the result is 0.125 · 0.3 / 12 = 0.003125 m⁴.
        return (szescian(P.h) * P.bd1 / 12).v();
    }
    // Ic,y = b³·h/12
    double Ic_y(const TPrzekroj &P) const override { return (szescian(P.bd1) * P.h / 12).v(); }
    double Polowa_Wysokosci(const TPrzekroj &P) const override { return (R(P.h) / 2).v(); }
    double Polowa_Szerokosci(const TPrzekroj &P) const override { return (R(P.bd1) / 2).v(); }
    double Szerokosc(const TPrzekroj &P) const override { return P.bd1; }
    double Obwod(const TPrzekroj &P) const override {
        using rtl::modul;
        // The absolute values keep the length from turning negative while a negative dimension is
        // typed.
        return (2 * (modul(R(P.bd1)) + modul(R(P.h)))).v();
    }

    TObrys Obrys(const TPrzekroj &P) const override {
        const double b = P.bd1 / 2, yt = P.h / 2, yb = -yt;
        // The corners run clockwise from the top left, and each name belongs to the edge that
        // starts at its corner: the first runs from (-b, yt) to (b, yt), the top face.
        return {-b,
                b,
                yb,
                yt,
                {{-b, yt, Krawedz_Gorna},
                 {b, yt, Krawedz_Prawa},
                 {b, yb, Krawedz_Dolna},
                 {-b, yb, Krawedz_Lewa}}};
    }

    TCzesciNosnosci Czesci_Nosnosci(const TPrzekroj &P) const override {
        // A width of zero passes both checks and gives a rectangle of no area; a height of zero is
        // refused by the next line.
        if (P.bd1 < 0 || P.h < 0) throw rtl::TBlad("Section dimensions must not be negative");
        if (P.h <= 0) throw rtl::TBlad("Section height must be positive");
        TCzesciNosnosci c;
        c.Prostokaty = {{-P.bd1 / 2, P.bd1 / 2, -P.h / 2, P.h / 2}};
        c.Ac = P.bd1 * P.h;
        return c;
    }

    TUkladyPretow Uklady() const override {
        // The one shape of the four that offers two patterns, layers or an even spread round the
        // perimeter, so all four captions are in use.
        return {
            true,
            true,
            false,
            {"pręty przy górnej krawędzi", "bars along the top face"},
            {"pręty przy dolnej krawędzi", "bars along the bottom face"},
            {"pręty na każdym boku (między narożnymi)", "bars on each side (between the corners)"},
            lica::Obwod};
    }

    TTablica_a Tablica_a() const override { return TTablica_a::Prostokat; }
};

} // namespace

const TKsztalt &Ksztalt_Prostokata() {
    static const TProstokat ksztalt;
    return ksztalt;
}

} // namespace trevana

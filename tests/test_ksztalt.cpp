// The section shapes: the registry, the geometry of each shape against hand
// values, the outline against the area, the point-in-section test and the
// messages of bad dimensions.
#include "rdzen/unt_trevana/ksztalt.hpp"

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace trevana;

constexpr double pi = std::numbers::pi;

// Hand values. The T: flange 0,8 × 0,15 on a web 0,3 wide, h = 0,7:
//   flange A1 = 0,12 m² at y1 = 0,35 − 0,075 = 0,275 m,
//   web    A2 = 0,3·0,55 = 0,165 m² at y2 = −0,35 + 0,275 = −0,075 m;
//   Ac = 0,285 m², yc = (0,12·0,275 − 0,165·0,075)/0,285 = 0,020625/0,285 m;
//   Ic = 0,8·0,15³/12 + 0,12·(0,275 − yc)² + 0,3·0,55³/12 + 0,165·(0,075 + yc)²
//      = 0,012894901 m⁴ (parallel-axis theorem);
//   Ic,y = 0,15·0,8³/12 + 0,55·0,3³/12 = 0,0076375 m⁴;
//   perimeter 0,8 + 2·0,15 + 2·0,25 + 2·0,55 + 0,3 = 3,0 m.
// The double-T: top flange 0,6 × 0,12, bottom flange 0,4 × 0,1, web 0,2,
// h = 0,8:
//   A1 = 0,072 at 0,34; Aw = 0,2·0,58 = 0,116 at −0,01; A2 = 0,04 at −0,35;
//   Ac = 0,228 m², yc = (0,02448 − 0,00116 − 0,014)/0,228 = 0,00932/0,228 m;
//   Ic = Σ b·t³/12 + Σ A·(y − yc)² = 0,016225425 m⁴;
//   Ic,y = 0,12·0,6³/12 + 0,58·0,2³/12 + 0,1·0,4³/12 = 0,00308 m⁴;
//   perimeter 0,6 + 2·0,12 + 0,4 + 2·0,58 + 0,2 + 2·0,1 + 0,4 = 3,2 m.
struct TPrzypadek {
    const char *nazwa;
    std::uint8_t typ;
    TPrzekroj P;
    double Ac, yc, Ic, Ic_y;
    double pol_h, pol_b; // half the height, half the width
    double obwod;
};

const TPrzypadek Przypadki[] = {
    {"rectangle", Prostokat, testy::Wymiary(0.4, 0, 0, 0.6, 0, 0, 0), 0.24, 0, 0.4 * 0.216 / 12,
     0.6 * 0.064 / 12, 0.3, 0.2, 2.0},
    {"T", Teownik, testy::Wymiary(0.8, 0, 0.3, 0.7, 0.15, 0, 0), 0.285, 0.020625 / 0.285,
     0.012894901315789473, 0.0076375, 0.35, 0.4, 3.0},
    {"double_T", Dwuteownik, testy::Wymiary(0.6, 0.4, 0.2, 0.8, 0.12, 0.1, 0), 0.228,
     0.00932 / 0.228, 0.01622542456140351, 0.00308, 0.4, 0.3, 3.2},
    {"circle", Kolo, testy::Wymiary(0, 0, 0, 0, 0, 0, 0.3), pi * 0.09, 0, pi * 0.0081 / 4,
     pi * 0.0081 / 4, 0.3, 0.3, 0.6 * pi},
};

class Geometria : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(Geometria, MatchesTheHandValues) {
    const TPrzypadek &c = GetParam();
    const TKsztalt *k = Ksztalt(c.typ);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Typ(), c.typ);
    const double tol = 1e-12;
    EXPECT_NEAR(k->Ac(c.P), c.Ac, tol);
    const double yc = k->Przesuniecie_SC(c.P);
    EXPECT_NEAR(yc, c.yc, tol);
    EXPECT_NEAR(k->Ic(c.P, yc), c.Ic, tol);
    EXPECT_NEAR(k->Ic_y(c.P), c.Ic_y, tol);
    EXPECT_NEAR(k->Polowa_Wysokosci(c.P), c.pol_h, tol);
    EXPECT_NEAR(k->Polowa_Szerokosci(c.P), c.pol_b, tol);
    EXPECT_NEAR(k->Obwod(c.P), c.obwod, tol);
    // The resistance integrates the same area.
    EXPECT_NEAR(k->Czesci_Nosnosci(c.P).Ac, c.Ac, tol);
}

// The outline and the resistance's rectangles enclose the area Ac and have
// their centroid at yc: the polygon by the shoelace formula, the rectangles
// summed.
TEST_P(Geometria, OutlineAndRectanglesEncloseTheArea) {
    const TPrzypadek &c = GetParam();
    const TKsztalt &k = *Ksztalt(c.typ);
    const TObrys obrys = k.Obrys(c.P);
    const TCzesciNosnosci czesci = k.Czesci_Nosnosci(c.P);
    if (obrys.Kolo()) {
        EXPECT_NEAR(pi * obrys.r * obrys.r, c.Ac, 1e-12);
        EXPECT_DOUBLE_EQ(czesci.r, obrys.r);
        EXPECT_TRUE(czesci.Prostokaty.empty());
        return;
    }
    double A = 0, Sx = 0; // clockwise: the shoelace sum is negative
    const auto &n = obrys.Naroza;
    for (std::size_t i = 0; i < n.size(); ++i) {
        const auto &p = n[i], &q = n[(i + 1) % n.size()];
        const double w = p.x * q.y - q.x * p.y;
        A -= w / 2;
        Sx -= w * (p.y + q.y) / 6;
    }
    EXPECT_NEAR(A, c.Ac, 1e-12);
    EXPECT_NEAR(Sx / A, c.yc, 1e-12);
    double A_prostokatow = 0;
    for (const TProstokatZarysu &p : czesci.Prostokaty)
        A_prostokatow += (p.x2 - p.x1) * (p.y2 - p.y1);
    EXPECT_NEAR(A_prostokatow, c.Ac, 1e-12);
    // The frame holds every corner.
    for (const auto &p : n) {
        EXPECT_GE(p.x, obrys.Xmin);
        EXPECT_LE(p.x, obrys.Xmax);
        EXPECT_GE(p.y, obrys.Ymin);
        EXPECT_LE(p.y, obrys.Ymax);
    }
}

INSTANTIATE_TEST_SUITE_P(Ksztalty, Geometria, ::testing::ValuesIn(Przypadki),
                         [](const auto &przypadek) { return std::string(przypadek.param.nazwa); });

TEST(Ksztalt, TheRegistryKnowsFourShapes) {
    for (std::uint8_t typ : {Prostokat, Teownik, Dwuteownik, Kolo}) {
        ASSERT_NE(Ksztalt(typ), nullptr);
        EXPECT_EQ(Ksztalt(typ)->Typ(), typ);
    }
    EXPECT_EQ(Ksztalt(4), nullptr);
    EXPECT_EQ(Ksztalt(255), nullptr);
}

// Points inside, on the edge of and outside the concrete, the re-entrant
// corners of the T and the double-T among them.
TEST(Ksztalt, PointInSection) {
    struct TPunkt {
        std::uint8_t typ;
        double x, y;
        bool wewnatrz;
    };
    const TPrzekroj T = testy::Wymiary(0.8, 0, 0.3, 0.7, 0.15, 0, 0);
    const TPrzekroj TT = testy::Wymiary(0.6, 0.4, 0.2, 0.8, 0.12, 0.1, 0);
    const TPrzekroj O = testy::Wymiary(0, 0, 0, 0, 0, 0, 0.3);
    const TPrzekroj Pr = testy::Wymiary(0.4, 0, 0, 0.6, 0, 0, 0);
    const TPunkt punkty[] = {
        {Prostokat, 0.19, 0.29, true},   {Prostokat, 0.21, 0, false},
        {Prostokat, 0, -0.31, false},    {Teownik, 0.35, 0.3, true}, // in the flange's overhang
        {Teownik, 0.35, 0.1, false},                                 // under the overhang
        {Teownik, 0.14, -0.34, true},    {Teownik, 0.16, -0.34, false},
        {Dwuteownik, 0.25, 0.35, true},  {Dwuteownik, 0.25, -0.35, false}, // past the bottom flange
        {Dwuteownik, 0.19, -0.35, true}, {Dwuteownik, 0.15, 0, false},
        {Kolo, 0.2, 0.2, true},          {Kolo, 0.3, 0, true}, // on the circle
        {Kolo, 0.22, 0.22, false},
    };
    for (const TPunkt &p : punkty) {
        const TPrzekroj &P = p.typ == Prostokat ? Pr
                             : p.typ == Teownik ? T
                             : p.typ == Kolo    ? O
                                                : TT;
        EXPECT_EQ(Wewnatrz(Ksztalt(p.typ)->Obrys(P), p.x, p.y), p.wewnatrz)
            << int(p.typ) << " (" << p.x << ", " << p.y << ")";
    }
}

// The messages of bad dimensions, as the window shows them (the texts of
// the fields) and as the resistance raises them.
TEST(Ksztalt, BadDimensionsAreNamed) {
    struct TZly {
        std::uint8_t typ;
        TPole pole;
        const char *tekst;
        std::uint8_t jezyk;
        const char *komunikat;
    };
    using enum TPole;
    const TZly bledy[] = {
        {Prostokat, lbe_h_, "0", 1, "The section dimension h must be positive (given '0')."},
        {Teownik, lbe_t1_, "0,7", 0, "Półka jest grubsza niż przekrój: t = 0,7 m > h = 0,6 m."},
        {Teownik, lbe_bs_, "-0,2", 0, "Wymiar przekroju bs musi być dodatni (podano '-0,2')."},
        {Dwuteownik, lbe_t2_, "0,55", 1,
         "The flanges are thicker than the section: t1 + t2 = 0,65 m > h = 0,6 m."},
        {Kolo, lbe_r_, "-0,3", 1, "The section dimension r must be positive (given '-0,3')."},
    };
    for (const TZly &b : bledy) {
        TTekstyWejscia t; // b 0,4, h 0,6, bs 0,2, t1 0,1, bd2 0,4, t2 0,1, r 0,3
        t[b.pole] = b.tekst;
        EXPECT_EQ(Blad_Wymiarow(b.typ, t, b.jezyk), std::optional<std::string>(b.komunikat));
        TPrzekroj P;
        Czytaj_Wszystkie_Wymiary(P, t);
        EXPECT_THROW(Ksztalt(b.typ)->Czesci_Nosnosci(P), rtl::TBlad) << b.komunikat;
    }
    // The start texts are good for every shape; a flange as thick as the
    // section to the rounding of a sum is not taken to exceed it.
    TTekstyWejscia t;
    for (std::uint8_t typ : {Prostokat, Teownik, Dwuteownik, Kolo})
        EXPECT_EQ(Blad_Wymiarow(typ, t, 0), std::nullopt);
    t[lbe_t1_] = "0,2942";
    t[lbe_t2_] = "0,5762";
    t[lbe_h_] = "0,8704";
    EXPECT_EQ(Blad_Wymiarow(Dwuteownik, t, 0), std::nullopt);
}

} // namespace

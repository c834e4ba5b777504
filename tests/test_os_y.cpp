// Bending about the second axis: the calculation about y against the x axis
// of the section turned by 90°, the section's properties about y by hand,
// the criteria of EN 1992-1-1 5.8.9(3) on published cases, the outcomes of
// the two axes, and the biaxial check where it must reduce to the check
// about x.
#include "tests/pomocnicze_rdzen.hpp"

#include "rdzen/unt_trevana/nosnosc.hpp"
#include "rdzen/unt_trevana/os_y.hpp"
#include "rdzen/unt_trevana/wzory_ukosne.hpp"
#include "rdzen/unt_trevana/zginanie_ukosne.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace trevana;
using testy::TRejestrator;

using TWiersze = std::vector<std::array<std::string, 3>>;

// The texts of a column: the given section's fields and bars on top of the
// window's opening texts.
using TPola = std::vector<std::pair<TPole, const char *>>;

TTekstyWejscia Teksty(const TPola &pola, const TWiersze &prety) {
    TTekstyWejscia t;
    for (const auto &[pole, tekst] : pola)
        t[pole] = tekst;
    t.lbe_licz_pret_ = std::to_string(prety.size());
    t.edt_pret = prety;
    return t;
}

// A run about x or y as "Obliczenia" makes it: the refresh's offset first.
struct TBieg {
    TProjekt Projekt;
    TWynikBiegu Wynik = TWynikBiegu::Zatrzymany;
};

TBieg Bieg_X(std::uint8_t typ, const TTekstyWejscia &t, bool usztywniony) {
    TBieg b;
    b.Projekt.Stan.Typ_Przekroju = typ;
    b.Projekt.Stan.Usztywniony = usztywniony;
    Czytaj_Wymiary(b.Projekt.Stan, t);
    TRejestrator r;
    b.Wynik = Oblicz(b.Projekt, t, r);
    return b;
}

TBieg Bieg_Y(std::uint8_t typ, const TTekstyWejscia &t, const TDaneOsiY &y) {
    TBieg b;
    b.Projekt.Stan.Typ_Przekroju = typ;
    Czytaj_Wymiary(b.Projekt.Stan, t);
    TRejestrator r;
    b.Wynik = Oblicz_Os_Y(b.Projekt, t, y, r);
    return b;
}

// Bars (X, Y) turned by 90°: (−Y, X), so that the turned section's Y is the
// original's X.
TWiersze Obrocone(const TWiersze &prety) {
    TWiersze o;
    for (const auto &p : prety) {
        std::string minus_y = p[1][0] == '-' ? p[1].substr(1) : "-" + p[1];
        o.push_back({minus_y, p[0], p[2]});
    }
    return o;
}

struct TObrot {
    const char *nazwa;
    std::uint8_t typ;
    TPola wymiary, wymiary_obrocone;
    TWiersze prety;
    bool usztywniony;
    const char *M01, *M02, *L;
};

class OsYObrot : public ::testing::TestWithParam<TObrot> {};

// About y the section is the x axis of the same section turned by 90°: every
// quantity and both methods' moments agree (to the last bits: the same
// operations on the same numbers).
TEST_P(OsYObrot, IsTheXAxisOfTheTurnedSection) {
    const TObrot &w = GetParam();
    TDaneOsiY y;
    y.Usztywniony = w.usztywniony ? 1 : 0;
    y[TPole::lbe_M01_] = w.M01;
    y[TPole::lbe_M02_] = w.M02;
    y[TPole::lbe_M0e_] = "0";
    TTekstyWejscia t = Teksty(w.wymiary, w.prety);
    t[TPole::lbe_L_] = w.L;
    TTekstyWejscia o = Teksty(w.wymiary_obrocone, Obrocone(w.prety));
    o[TPole::lbe_L_] = w.L;
    o[TPole::lbe_M01_] = w.M01;
    o[TPole::lbe_M02_] = w.M02;
    o[TPole::lbe_M0e_] = "0";
    // The x axis's own moments differ: they must not matter.
    t[TPole::lbe_M01_] = "-3";
    t[TPole::lbe_M02_] = "7";

    const TBieg by = Bieg_Y(w.typ, t, y);
    const TBieg bx = Bieg_X(w.typ, o, w.usztywniony);
    ASSERT_EQ(by.Wynik, bx.Wynik);
    const auto a = testy::Pola(by.Projekt.Stan.Wyniki), b = testy::Pola(bx.Projekt.Stan.Wyniki);
    for (std::size_t k = 0; k < a.size(); ++k)
        EXPECT_NEAR(a[k], b[k], 1e-12 * std::max(1.0, std::fabs(b[k]))) << "TWyniki field " << k;
    EXPECT_NEAR(by.Projekt.Stan.Przekroj.Ic, bx.Projekt.Stan.Przekroj.Ic, 1e-15);
    EXPECT_NEAR(by.Projekt.Stan.Przekroj.Is, bx.Projekt.Stan.Przekroj.Is, 1e-15);
    const TWynikiMetod &my = by.Projekt.Metody, &mx = bx.Projekt.Metody;
    for (auto [p, q] : {std::pair{my.MNS_MEd1, mx.MNS_MEd1},
                        {my.MNS_MEd2, mx.MNS_MEd2},
                        {my.MNS_MEde, mx.MNS_MEde},
                        {my.MNK_MEd1, mx.MNK_MEd1},
                        {my.MNK_MEd2, mx.MNK_MEd2},
                        {my.MNK_MEde, mx.MNK_MEde}})
        EXPECT_NEAR(p, q, 1e-12 * std::max(1.0, std::fabs(q)));
}

const TWiersze Prety_Prostokata = {{"-0,15", "0,25", "3,14"},  {"0,15", "0,25", "3,14"},
                                   {"-0,15", "-0,25", "3,14"}, {"0,15", "-0,25", "3,14"},
                                   {"-0,15", "0", "2,01"},     {"0,15", "0", "2,01"}};
const TWiersze Prety_Kola = {{"0,2", "0", "4,91"},     {"-0,2", "0", "4,91"},
                             {"0,1", "0,17", "4,91"},  {"-0,1", "-0,17", "4,91"},
                             {"0,05", "-0,1", "2,01"}, {"0", "0,2", "3,14"}};

INSTANTIATE_TEST_SUITE_P(
    Przekroje, OsYObrot,
    ::testing::Values(TObrot{"rectangle braced slender",
                             Prostokat,
                             {{TPole::lbe_bd1_, "0,3"}, {TPole::lbe_h_, "0,5"}},
                             {{TPole::lbe_bd1_, "0,5"}, {TPole::lbe_h_, "0,3"}},
                             Prety_Prostokata,
                             true,
                             "10",
                             "-40",
                             "9"},
                      TObrot{"rectangle unbraced",
                             Prostokat,
                             {{TPole::lbe_bd1_, "0,3"}, {TPole::lbe_h_, "0,5"}},
                             {{TPole::lbe_bd1_, "0,5"}, {TPole::lbe_h_, "0,3"}},
                             Prety_Prostokata,
                             false,
                             "20",
                             "30",
                             "6"},
                      TObrot{"rectangle first order",
                             Prostokat,
                             {{TPole::lbe_bd1_, "0,3"}, {TPole::lbe_h_, "0,5"}},
                             {{TPole::lbe_bd1_, "0,5"}, {TPole::lbe_h_, "0,3"}},
                             Prety_Prostokata,
                             true,
                             "10",
                             "30",
                             "1"},
                      TObrot{"circle unbraced",
                             Kolo,
                             {{TPole::lbe_r_, "0,25"}},
                             {{TPole::lbe_r_, "0,25"}},
                             Prety_Kola,
                             false,
                             "5",
                             "25",
                             "7"}),
    testy::Nazwa_Wiersza<TObrot>);

// Ic about y by hand: every part is centred on x = 0.
TEST(OsY, SecondMomentsAndHalfWidthsOfTheFlangedShapes) {
    TStan t;
    t.Typ_Przekroju = Teownik;
    t.Przekroj = {.bd1 = 0.4, .bs = 0.2, .h = 0.6, .t1 = 0.1};
    // 0,4³·0,1/12 + 0,2³·0,5/12
    EXPECT_NEAR(Ic_y(t), 0.064 * 0.1 / 12 + 0.008 * 0.5 / 12, 1e-16);
    EXPECT_DOUBLE_EQ(Polowa_Wysokosci(t, TOs::Y), 0.2);
    t.Przekroj.bs = 0.5; // a web wider than the flange
    EXPECT_DOUBLE_EQ(Polowa_Wysokosci(t, TOs::Y), 0.25);

    TStan d;
    d.Typ_Przekroju = Dwuteownik;
    d.Przekroj = {.bd1 = 0.5, .bd2 = 0.3, .bs = 0.2, .h = 0.8, .t1 = 0.1, .t2 = 0.15};
    // 0,5³·0,1/12 + 0,2³·0,55/12 + 0,3³·0,15/12
    EXPECT_NEAR(Ic_y(d), 0.125 * 0.1 / 12 + 0.008 * 0.55 / 12 + 0.027 * 0.15 / 12, 1e-16);
    EXPECT_DOUBLE_EQ(Polowa_Wysokosci(d, TOs::Y), 0.25);

    // Bars: Σ As·X², their Y does not count.
    d.Liczba_Pretow = 2;
    d.Prety = {{0.1, 0.3, 0.001}, {-0.2, -0.3, 0.002}};
    EXPECT_NEAR(Is_y(d), 0.01 * 0.001 + 0.04 * 0.002, 1e-18);
}

// 5.8.9(3) on published cases, and its edges.
TEST(OsY, CriteriaOfSeparateChecks) {
    const double s12 = std::sqrt(12.0);
    // A 400 × 300 column, NEd 950 kN, 95 kNm about the axis of the 400 mm
    // depth and 65 kNm about the other: relative eccentricities 0,25 and
    // 0,23, ratios 1,09 and 0,92 > 0,2: not separately.
    auto k = Kryteria_5_8_9(40, 30, 0.4 / s12, 0.3 / s12, 950, 95, 65);
    ASSERT_TRUE(k);
    EXPECT_NEAR(k->heq, 0.4, 1e-12);
    EXPECT_NEAR(k->ey_heq, 0.25, 1e-12);
    EXPECT_NEAR(k->ex_beq, 0.2281, 1e-4);
    EXPECT_NEAR(*k->stosunek_mimosrodow, 0.92, 0.01);
    EXPECT_NEAR(*k->stosunek_lambda, 4.0 / 3.0, 1e-12);
    EXPECT_FALSE(k->Osobno);

    // Worked Examples to EC2 Vol. 1, Ex. 5.3: 300 × 300, NEd 1620 kN,
    // 38,5 kNm and e0·NEd = 32,4 kNm: biaxial needed.
    k = Kryteria_5_8_9(25, 25, 0.3 / s12, 0.3 / s12, 1620, 38.5, 32.4);
    ASSERT_TRUE(k);
    EXPECT_NEAR(k->ey_heq, 38.5 / 1620 / 0.3, 1e-12);
    EXPECT_NEAR(*k->stosunek_mimosrodow, 32.4 / 38.5, 1e-12);
    EXPECT_FALSE(k->Osobno);

    // A zero moment about one axis satisfies (5.38b), about both too.
    k = Kryteria_5_8_9(25, 30, 0.1, 0.1, 1000, 50, 0);
    ASSERT_TRUE(k);
    EXPECT_EQ(*k->stosunek_mimosrodow, 0);
    EXPECT_TRUE(k->Osobno);
    k = Kryteria_5_8_9(25, 30, 0.1, 0.1, 1000, 0, 0);
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->stosunek_mimosrodow);
    EXPECT_TRUE(k->Osobno);
    // One eccentricity under a fifth of the other: separately; a slenderness
    // twice the other still is, beyond it not.
    EXPECT_TRUE(Kryteria_5_8_9(20, 40, 0.1, 0.1, 1000, 100, 19.99)->Osobno);
    EXPECT_FALSE(Kryteria_5_8_9(20, 40, 0.1, 0.1, 1000, 100, 20.01)->Osobno);
    EXPECT_FALSE(Kryteria_5_8_9(20, 40.01, 0.1, 0.1, 1000, 100, 0)->Osobno);
    // No axial force: no eccentricity.
    EXPECT_FALSE(Kryteria_5_8_9(20, 20, 0.1, 0.1, 0, 100, 10));
}

// The outcomes of two runs: a slender x axis and a stocky y axis give one per
// method, the y axis's first-order moments in both; without the imperfection
// the moments are smaller by NEd·ei.
TEST(OsY, OutcomesOfTwoAxesAndTheMomentsWithoutImperfection) {
    const TTekstyWejscia t = Teksty({{TPole::lbe_bd1_, "0,6"},
                                     {TPole::lbe_h_, "0,3"},
                                     {TPole::lbe_L_, "7"},
                                     {TPole::lbe_NEd_, "800"},
                                     {TPole::lbe_M01_, "10"},
                                     {TPole::lbe_M02_, "30"}},
                                    Prety_Prostokata);
    TDaneOsiY y;
    y[TPole::lbe_M01_] = "5";
    y[TPole::lbe_M02_] = "20";
    const TBieg bx = Bieg_X(Prostokat, t, true);
    const TBieg by = Bieg_Y(Prostokat, t, y);
    ASSERT_EQ(bx.Wynik, TWynikBiegu::Drugi_Rzad);
    ASSERT_EQ(by.Wynik, TWynikBiegu::Pierwszy_Rzad);
    const auto w = Wyniki_Dwu_Osi(bx.Projekt, bx.Wynik, by.Projekt, by.Wynik);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].Klucz, TKluczWyniku::MNS);
    EXPECT_EQ(w[1].Klucz, TKluczWyniku::MNK);
    const double NEd = 800, ei_y = by.Projekt.Stan.Wyniki.ei;
    for (const TWynikDwuOsi &k : w) {
        ASSERT_TRUE(k.MEdx && k.MEdy && k.Kryteria);
        EXPECT_DOUBLE_EQ(k.MEdy->z_ei, 20 + NEd * ei_y);
        EXPECT_DOUBLE_EQ(k.MEdy->bez_ei, 20);
        EXPECT_LT(k.MEdx->bez_ei, k.MEdx->z_ei);
    }
    const TWynikiMetod &m = bx.Projekt.Metody;
    EXPECT_DOUBLE_EQ(w[0].MEdx->z_ei, std::max({m.MNS_MEd1, m.MNS_MEd2, m.MNS_MEde}));
    EXPECT_DOUBLE_EQ(w[1].MEdx->z_ei, std::max({m.MNK_MEd1, m.MNK_MEd2, m.MNK_MEde}));
    // The span moment of the nominal curvature method without ei: M0e + M2.
    const TWyniki &W = bx.Projekt.Stan.Wyniki;
    EXPECT_NEAR(w[1].MEdx->bez_ei, W.M0e + NEd * W.e2, 1e-9);

    // Both axes stocky: one first-order outcome.
    TTekstyWejscia krotki = t;
    krotki[TPole::lbe_L_] = "1";
    const TBieg kx = Bieg_X(Prostokat, krotki, true), ky = Bieg_Y(Prostokat, krotki, y);
    const auto k = Wyniki_Dwu_Osi(kx.Projekt, kx.Wynik, ky.Projekt, ky.Wynik);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].Klucz, TKluczWyniku::Pierwszy_Rzad);
    EXPECT_STREQ(Nazwa_Klucza(k[0].Klucz), "first_order");
}

// With no moment about y the pair with the imperfection in x is the check
// about x: the same η to the resistance's accuracy.
TEST(OsY, BiaxialPairWithoutMomentAboutYIsTheCheckAboutX) {
    const TTekstyWejscia t = Teksty({{TPole::lbe_bd1_, "0,4"},
                                     {TPole::lbe_h_, "0,4"},
                                     {TPole::lbe_L_, "3"},
                                     {TPole::lbe_NEd_, "1500"},
                                     {TPole::lbe_M01_, "40"},
                                     {TPole::lbe_M02_, "120"}},
                                    Prety_Prostokata);
    TDaneOsiY y; // next to no moment about y (M02 = 0 has no rm)
    y.K1_K2_Uzytkownika = true;
    y[TPole::lbe_Teta1_K1_] = "1";
    y[TPole::lbe_Teta2_K2_] = "1";
    y[TPole::lbe_M01_] = "0";
    y[TPole::lbe_M02_] = "0,001";
    const TBieg bx = Bieg_X(Prostokat, t, true), by = Bieg_Y(Prostokat, t, y);
    const auto w = Wyniki_Dwu_Osi(bx.Projekt, bx.Wynik, by.Projekt, by.Wynik);
    ASSERT_EQ(w.size(), 1u);
    const TZginanieUkosne z = Zginanie_Ukosne(bx.Projekt.Stan, w, true);
    ASSERT_TRUE(z.Kryterium) << z.Blad;
    ASSERT_TRUE(z.Wyniki[0].Pary);
    const TParaUkosna &px = (*z.Wyniki[0].Pary)[0];
    EXPECT_EQ(px.Imperfekcja, 'x');
    const TNosnosc n = Nosnosc_Przekroju(bx.Projekt.Stan, 1500);
    const double MEdx = w[0].MEdx->z_ei;
    ASSERT_TRUE(px.Sprawdzenie.eta);
    EXPECT_NEAR(*px.Sprawdzenie.eta, *Wykorzystanie(MEdx, n), 1e-6);
    EXPECT_GE(z.Kontur.size(), 72u);
    // The other pair: the imperfection about y alone, MEdx without it.
    const TParaUkosna &py = (*z.Wyniki[0].Pary)[1];
    EXPECT_DOUBLE_EQ(py.Sprawdzenie.MEdx, 120);
    EXPECT_DOUBLE_EQ(py.Sprawdzenie.MEdy, 0.001 + 1500 * by.Projekt.Stan.Wyniki.ei);
    EXPECT_DOUBLE_EQ(*z.Wyniki[0].eta, std::max(*px.Sprawdzenie.eta, *py.Sprawdzenie.eta));
}

} // namespace

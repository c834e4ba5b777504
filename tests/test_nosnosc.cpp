// Section resistance (EN 1992-1-1 6.1): materials of Table 3.1, stress-strain
// diagrams, hand-checkable points of the N-M diagram, the published resultant
// of the parabola-rectangle block, equivalences between shapes, the case of a
// non-monotonic N along the sweep, the integration over the circle, MRd at
// NEd, the curve, the utilisation and the handling of invalid or odd input.
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/nosnosc.hpp"
#include "tests/pomocnicze_nosnosci.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;
using testy::Nazwa_Wiersza;

using testy::Pret;
using testy::Stan;
using testy::TDane;

// Rectangle 0,4 x 0,6, fck 30, γc 1,5 (fcd 20), 4⌀20 at 0,05 from each face.
TDane Prostokat_Symetryczny() {
    return {.typ = Prostokat,
            .bd1 = 0.4,
            .h = 0.6,
            .prety = {{0, 0.25, 4 * Pret(20)}, {0, -0.25, 4 * Pret(20)}}};
}

// The T of the window's initial texts, fck 50, γc 1,4, fyd 435, Es 200, with
// 4⌀25 under the flange and 2⌀12 at the bottom: the bars' centroid lies above
// the pivot of the top face.
TDane Teownik_Przy_Polce() {
    return {.typ = Teownik,
            .bd1 = 0.4,
            .bs = 0.2,
            .h = 0.6,
            .t1 = 0.1,
            .fck = 50,
            .gamma_c = 1.4,
            .prety = {{-0.15, 0.25, Pret(25)},
                      {-0.05, 0.25, Pret(25)},
                      {0.05, 0.25, Pret(25)},
                      {0.15, 0.25, Pret(25)},
                      {-0.05, -0.25, Pret(12)},
                      {0.05, -0.25, Pret(12)}}};
}

// Double-T with unequal flanges, fck 70, bars at four levels.
TDane Dwuteownik_Niesymetryczny() {
    return {.typ = Dwuteownik,
            .bd1 = 0.5,
            .bd2 = 0.3,
            .bs = 0.15,
            .h = 0.8,
            .t1 = 0.12,
            .t2 = 0.2,
            .fck = 70,
            .prety = {{0, 0.35, 6e-4}, {0, 0.0, 2e-4}, {0, -0.33, 8e-4}, {0, 0.1, 1e-4}}};
}

// Circle r 0,3, fck 30, 8⌀20 on a circle of radius 0,24.
TDane Kolo_Z_Pretami(double fck = 30) {
    TDane d{.typ = Kolo, .r = 0.3, .fck = fck, .prety = {}};
    for (int i = 0; i < 8; ++i) {
        const double fi = 2 * rtl::Pi * i / 8;
        d.prety.push_back({0.24 * std::cos(fi), 0.24 * std::sin(fi), Pret(20)});
    }
    return d;
}

// Relative comparison for values that may be zero: |a − b| <= tol·max(|b|, skala).
void Blisko(double a, double b, double tol, double skala = 1.0) {
    EXPECT_LE(std::fabs(a - b), tol * std::max(std::fabs(b), skala)) << a << " vs " << b;
}

// ---------------------------------------------------------------------------
// EN 1992-1-1 Table 3.1, the expressions unrounded. The values were worked out
// independently with 40-digit decimal arithmetic. The table itself prints
// them rounded: C55 1,75 / 2,2 / 3,1; C60 1,6 / 2,3 / 2,9; C70 1,45 / 2,4 /
// 2,7; C80 1,4 / 2,5 / 2,6; C90 1,4 / 2,6 / 2,6 (n / εc2 / εcu2). So at C60,
// for instance, the model uses n = 1,58954 and not 1,6.

struct TWierszTablicy {
    double fck, n, eps_c2, eps_cu2;
};

class Tablica31 : public ::testing::TestWithParam<TWierszTablicy> {};

TEST_P(Tablica31, UnroundedExpressions) {
    const TWierszTablicy w = GetParam();
    EXPECT_NEAR(n_paraboli(w.fck), w.n, 1e-14);
    EXPECT_NEAR(eps_c2(w.fck), w.eps_c2, 1e-14);
    EXPECT_NEAR(eps_cu2(w.fck), w.eps_cu2, 1e-14);
    const TBeton b = Beton(20, w.fck);
    EXPECT_EQ(b.fcd, 20);
    EXPECT_NEAR(b.n, w.n, 1e-14);
    EXPECT_NEAR(b.eps_c2, w.eps_c2, 1e-14);
    EXPECT_NEAR(b.eps_cu2, w.eps_cu2, 1e-14);
}

// Up to 50 MPa the constants 2 / 2,0 / 3,5; just above 50 the expressions
// (n jumps from 2 to 1,9990: the expressions are not continuous at 50).
constexpr TWierszTablicy Wiersze_Tablicy[] = {
    {12, 2.0, 2.0, 3.5},
    {30, 2.0, 2.0, 3.5},
    {50, 2.0, 2.0, 3.5},
    {50.5, 1.969644934625, 2.0588671523947143, 3.452033021875},
    {51, 1.941345194, 2.085, 3.40970435},
    {55, 1.75114625, 2.199467905775048, 3.12521875},
    {60, 1.58954, 2.288017532718322, 2.8835},
    {70, 1.43744, 2.415876924314341, 2.656},
    {80, 1.40234, 2.515576591108743, 2.6035},
    {90, 1.4, 2.600496832761577, 2.6},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, Tablica31, ::testing::ValuesIn(Wiersze_Tablicy));

// ---------------------------------------------------------------------------
// Stress-strain diagrams.

struct TWierszNaprezen {
    double eps, fck, oczekiwane;
};

class SigmaC : public ::testing::TestWithParam<TWierszNaprezen> {};

TEST_P(SigmaC, ParabolaRectangle) {
    const TWierszNaprezen w = GetParam();
    EXPECT_NEAR(sigma_c(w.eps, Beton(20, w.fck)), w.oczekiwane, 1e-12);
}

constexpr TWierszNaprezen Wiersze_SigmaC[] = {
    {-1.0, 30, 0.0},  // no tensile strength
    {0.0, 30, 0.0},   // origin
    {1.0, 30, 15.0},  // 20·[1 − (1 − 1/2)²]
    {1.5, 30, 18.75}, // 20·[1 − 0,25²]
    {2.0, 30, 20.0},  // εc2
    {3.5, 30, 20.0},  // εcu2
    {5.0, 30, 20.0},  // beyond εcu2 (displaced concrete of a bar outside the outline)
    // fck 70: 20·[1 − (1 − 1/2,415876924314341)^1,43744] = 20·(1 − 0,463919953)
    {1.0, 70, 10.721600943262485},
    {2.415876924314341, 70, 20.0},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, SigmaC, ::testing::ValuesIn(Wiersze_SigmaC));

// Es 200 GPa, fyd 435 MPa: εyd = 2,175 ‰.
struct TWierszStali {
    double eps, sigma;
};

class SigmaS : public ::testing::TestWithParam<TWierszStali> {};

TEST_P(SigmaS, BilinearWithHorizontalBranch) {
    EXPECT_DOUBLE_EQ(sigma_s(GetParam().eps, 200, 435), GetParam().sigma);
}

constexpr TWierszStali Wiersze_SigmaS[] = {
    {0.0, 0.0},     {1.0, 200.0}, {-1.0, -200.0}, {2.0, 400.0},
    {2.175, 435.0}, {3.0, 435.0}, {-3.0, -435.0}, {-50.0, -435.0},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, SigmaS, ::testing::ValuesIn(Wiersze_SigmaS));

// ---------------------------------------------------------------------------
// Hand-checkable points of the symmetric rectangle 0,4 x 0,6, fck 30 / 1,5
// (fcd 20), As1 = As2 = 4⌀20 = 12,566 cm² at a = 0,05, fyd 435, Es 200.
//
// Pure compression (εc2 = 2 ‰ everywhere, steel Es·εc2 = 400 < fyd):
//   NRd = fcd·(Ac − As) + As·400 = 20·(0,24 − 0,0025133) + 0,0025133·400
//       = 4,749734 + 1,005310 = 5,755044 MN.
// Pure tension: −As·fyd = −0,0025133·435 = −1,093274 MN, M = 0.
// Balanced, top face: x = 0,55·3,5 / (3,5 + 2,175) = 0,339207 m; concrete
//   C = β3·b·x·fcd with β3 = 1 − 2/(3·3,5) = 0,809524, at β4·x from the top,
//   β4 = 0,415966; top bars ε = 3,5·(1 − 0,05/x) = 2,984 ‰ → 435 − 20 MPa;
//   N = 6,47619·0,339207 + 12,566e-4·(415 − 435) = 2,171637 MN,
//   M = C·(0,3 − β4·x) + 12,566e-4·(415 + 435)·0,25 = 0,616105 MNm.
// Pure bending: with x < a·3,5/(3,5 − 2) the top bars stay below εc2, so
//   6,47619·x + As·[700·(1 − a/x) − 20·(1 − (1 − ε2/2)²)] − As·435 = 0,
//   ε2 = 3,5·(1 − a/x), solved by hand iteration: x = 0,0613629 m,
//   ε2 = 0,648114 ‰, σs = 129,6228, displaced σc = 10,8620 MPa, bottom bars
//   at −27,87 ‰ (yielded): C = 0,397398 MN, F2 = 0,149239, F1 = −0,546637;
//   M = 0,397398·(0,3 − 0,415966·x) + 0,149239·0,25 + 0,546637·0,25
//     = 0,109076 + 0,037310 + 0,136659 = 0,283045 MNm.

struct TWierszReczny {
    const char *nazwa;
    std::function<std::optional<TPunktNM>(const TNosnosc &)> wybierz;
    double N, M; // kN, kNm
};

class PunktyReczne : public ::testing::TestWithParam<TWierszReczny> {};

TEST_P(PunktyReczne, SymmetricRectangle) {
    const TWierszReczny &w = GetParam();
    const std::optional<TPunktNM> p =
        w.wybierz(Nosnosc_Przekroju(Stan(Prostokat_Symetryczny()), 0));
    ASSERT_TRUE(p.has_value()) << w.nazwa;
    Blisko(p->N, w.N, 1e-9, 1e-3 * 5755);
    Blisko(p->M, w.M, 1e-9, 1e-3 * 616);
}

const TWierszReczny Wiersze_Reczne[] = {
    {"pure compression", [](const TNosnosc &n) { return std::optional(n.Punkty.Sciskanie_Osiowe); },
     5755.044166691297, 0},
    {"largest N", [](const TNosnosc &n) { return std::optional(n.Punkty.Punkt_NRd_max); },
     5755.044166691297, 0},
    {"pure tension", [](const TNosnosc &n) { return std::optional(n.Punkty.Rozciaganie_Osiowe); },
     -1093.274243449248, 0},
    {"balanced, top", [](const TNosnosc &n) { return n.Punkty.Zrownowazony_Gora; },
     2171.636715452632, 616.104831589598},
    {"balanced, bottom", [](const TNosnosc &n) { return n.Punkty.Zrownowazony_Dol; },
     2171.636715452632, -616.104831589598},
    {"pure bending, top", [](const TNosnosc &n) { return n.Punkty.Czyste_Zginanie_Gora; }, 0,
     283.044910908776},
    {"pure bending, bottom", [](const TNosnosc &n) { return n.Punkty.Czyste_Zginanie_Dol; }, 0,
     -283.044910908776},
    {"MRd at NEd = 0",
     [](const TNosnosc &n) {
         return std::optional(TPunktNM{0, n.MRd_max.value_or(NAN)});
     },
     0, 283.044910908776},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, PunktyReczne, ::testing::ValuesIn(Wiersze_Reczne),
                         Nazwa_Wiersza<PunktyReczne::ParamType>);

// Pure compression and pure tension of every shape, from their closed forms:
// N = fcd·(Ac − As) + As·min(fyd, Es·εc2), N = −As·fyd, M = −fyd·Σ As·(Y − yc).
struct TWierszOsiowy {
    const char *nazwa;
    std::function<TDane()> dane;
    double Ac; // m²
};

class SilyOsiowe : public ::testing::TestWithParam<TWierszOsiowy> {};

TEST_P(SilyOsiowe, ClosedForms) {
    const TDane d = GetParam().dane();
    const TStan s = Stan(d);
    const TNosnosc n = Nosnosc_Przekroju(s, 0);
    double As = 0, S = 0;
    for (const TPret &p : d.prety) {
        As += p.As;
        S += p.As * (p.Y - s.Przesuniecie_SC);
    }
    const double fcd = d.fck / d.gamma_c;
    const double Nu =
        (fcd * (GetParam().Ac - As) + As * std::min(d.fyd, d.Es * eps_c2(d.fck))) * 1000;
    Blisko(n.Punkty.Sciskanie_Osiowe.N, Nu, 1e-12);
    EXPECT_GE(n.NRd_max, n.Punkty.Sciskanie_Osiowe.N);
    Blisko(n.Punkty.Rozciaganie_Osiowe.N, -As * d.fyd * 1000, 1e-14);
    Blisko(n.Punkty.Rozciaganie_Osiowe.M, -S * d.fyd * 1000, 1e-12, 1.0);
    EXPECT_EQ(n.NRd_min, n.Punkty.Rozciaganie_Osiowe.N);
    // the uniform strain bends only through the bars' stress about yc
    Blisko(n.Punkty.Sciskanie_Osiowe.M, S * (std::min(d.fyd, d.Es * eps_c2(d.fck)) - fcd) * 1000,
           1e-10, 1.0);
}

const TWierszOsiowy Wiersze_Osiowe[] = {
    {"rectangle", Prostokat_Symetryczny, 0.24},
    {"T, steel at 400 MPa", Teownik_Przy_Polce, 0.14},
    // εc2 = 2,4159 ‰ at fck 70: steel at fyd 435 < 483 MPa
    {"double-T, fck 70", Dwuteownik_Niesymetryczny, 0.5 * 0.12 + 0.3 * 0.2 + 0.15 * 0.48},
    {"circle", [] { return Kolo_Z_Pretami(); }, rtl::Pi * 0.09},
    {"circle, fck 90", [] { return Kolo_Z_Pretami(90); }, rtl::Pi * 0.09},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, SilyOsiowe, ::testing::ValuesIn(Wiersze_Osiowe),
                         Nazwa_Wiersza<SilyOsiowe::ParamType>);

// ---------------------------------------------------------------------------
// The published resultant of the parabola-rectangle block with the neutral
// axis at the far edge (x = h): β3 = C/(b·h·fcd) = 0,80952 at 0,41597·h from
// the compressed edge (fck <= 50). Rectangle without bars, plane t = 1.

struct TWierszBloku {
    double b, h, fck, gamma_c;
    TStrona strona;
};

class BlokParabolaProstokat : public ::testing::TestWithParam<TWierszBloku> {};

TEST_P(BlokParabolaProstokat, PublishedResultant) {
    const TWierszBloku w = GetParam();
    const TStan s = Stan(
        {.typ = Prostokat, .bd1 = w.b, .h = w.h, .fck = w.fck, .gamma_c = w.gamma_c, .prety = {}});
    const TPunktNM p = Sily_Wewnetrzne(s, w.strona, 1.0);
    const double fcd = w.fck / w.gamma_c;
    const double beta3 = p.N / (w.b * w.h * fcd * 1000);
    const double znak = w.strona == TStrona::Gora ? 1.0 : -1.0;
    const double beta4 = (w.h / 2 - znak * p.M / p.N) / w.h;
    EXPECT_NEAR(beta3, 0.80952, 5e-6);
    EXPECT_NEAR(beta4, 0.41597, 5e-6);
}

const TWierszBloku Wiersze_Bloku[] = {
    {0.4, 0.6, 50, 1.4, TStrona::Gora},
    {0.4, 0.6, 50, 1.4, TStrona::Dol},
    {0.3, 0.9, 30, 1.5, TStrona::Gora},
    {1.0, 0.25, 12, 1.0, TStrona::Dol},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, BlokParabolaProstokat, ::testing::ValuesIn(Wiersze_Bloku));

// ---------------------------------------------------------------------------
// Equivalences and symmetries.

struct TWierszNEd {
    const char *nazwa;
    std::function<TDane()> dane;
    std::vector<double> NEd; // kN
};

class SymetriaWzgledemX : public ::testing::TestWithParam<TWierszNEd> {};

// A layout symmetric about x: the two faces give the same diagram, mirrored.
TEST_P(SymetriaWzgledemX, MRdMaxIsMinusMRdMin) {
    const TStan s = Stan(GetParam().dane());
    for (double NEd : GetParam().NEd) {
        SCOPED_TRACE(NEd);
        const TNosnosc n = Nosnosc_Przekroju(s, NEd);
        ASSERT_TRUE(n.MRd_max && n.MRd_min);
        EXPECT_GT(*n.MRd_max, 0);
        Blisko(*n.MRd_max, -*n.MRd_min, 1e-11);
        const TPunktyCharakterystyczne &P = n.Punkty;
        ASSERT_TRUE(P.Zrownowazony_Gora && P.Zrownowazony_Dol);
        Blisko(P.Zrownowazony_Gora->N, P.Zrownowazony_Dol->N, 1e-12);
        Blisko(P.Zrownowazony_Gora->M, -P.Zrownowazony_Dol->M, 1e-12);
        ASSERT_TRUE(P.Czyste_Zginanie_Gora && P.Czyste_Zginanie_Dol);
        Blisko(P.Czyste_Zginanie_Gora->M, -P.Czyste_Zginanie_Dol->M, 1e-11);
        EXPECT_NEAR(P.Sciskanie_Osiowe.M, 0, 1e-9);
    }
}

const TWierszNEd Wiersze_Symetrii[] = {
    {"rectangle", Prostokat_Symetryczny, {-1093.27, -500, 0, 1000, 3000, 5755}},
    {"circle", [] { return Kolo_Z_Pretami(); }, {-500, 0, 1000, 3000, 5000}},
    {"circle, fck 70", [] { return Kolo_Z_Pretami(70); }, {-500, 0, 2000, 8000}},
    {"double-T, equal flanges",
     [] {
         return TDane{.typ = Dwuteownik,
                      .bd1 = 0.5,
                      .bd2 = 0.5,
                      .bs = 0.2,
                      .h = 0.8,
                      .t1 = 0.15,
                      .t2 = 0.15,
                      .fck = 60,
                      .prety = {{0, 0.34, 10e-4}, {0, -0.34, 10e-4}, {0, 0, 2e-4}}};
     },
     {-800, 0, 2000, 6000}},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, SymetriaWzgledemX, ::testing::ValuesIn(Wiersze_Symetrii),
                         Nazwa_Wiersza<SymetriaWzgledemX::ParamType>);

// A double-T turned upside down (flanges swapped, bars and centroid mirrored):
// its top face is the other's bottom face, with M of the opposite sign.
TEST(Nosnosc, DoubleTUpsideDownSwapsTheFaces) {
    const TDane d = Dwuteownik_Niesymetryczny();
    TDane odwrocony = d;
    std::swap(odwrocony.bd1, odwrocony.bd2);
    std::swap(odwrocony.t1, odwrocony.t2);
    for (TPret &p : odwrocony.prety)
        p.Y = -p.Y;
    const TStan a = Stan(d), b = Stan(odwrocony);
    EXPECT_NEAR(a.Przesuniecie_SC, -b.Przesuniecie_SC, 1e-15);
    for (double NEd : {-700.0, 0.0, 2500.0, 6000.0}) {
        SCOPED_TRACE(NEd);
        const TNosnosc na = Nosnosc_Przekroju(a, NEd), nb = Nosnosc_Przekroju(b, NEd);
        Blisko(na.NRd_max, nb.NRd_max, 1e-12);
        ASSERT_TRUE(na.MRd_max && na.MRd_min && nb.MRd_max && nb.MRd_min);
        ASSERT_TRUE(na.Punkty.Zrownowazony_Gora && nb.Punkty.Zrownowazony_Dol);
        ASSERT_TRUE(na.Punkty.Czyste_Zginanie_Dol && nb.Punkty.Czyste_Zginanie_Gora);
        Blisko(*na.MRd_max, -*nb.MRd_min, 1e-10);
        Blisko(*na.MRd_min, -*nb.MRd_max, 1e-10);
        Blisko(na.Punkty.Zrownowazony_Gora->M, -nb.Punkty.Zrownowazony_Dol->M, 1e-12);
        Blisko(na.Punkty.Zrownowazony_Gora->N, nb.Punkty.Zrownowazony_Dol->N, 1e-12);
        Blisko(na.Punkty.Czyste_Zginanie_Dol->M, -nb.Punkty.Czyste_Zginanie_Gora->M, 1e-10);
    }
}

void Takie_Same(const TNosnosc &a, const TNosnosc &b) {
    Blisko(a.NRd_max, b.NRd_max, 1e-12);
    Blisko(a.NRd_min, b.NRd_min, 1e-14);
    ASSERT_EQ(a.MRd_max.has_value(), b.MRd_max.has_value());
    ASSERT_EQ(a.MRd_min.has_value(), b.MRd_min.has_value());
    if (a.MRd_max) Blisko(*a.MRd_max, *b.MRd_max, 1e-10, 1e-3);
    if (a.MRd_min) Blisko(*a.MRd_min, *b.MRd_min, 1e-10, 1e-3);
    const TPunktyCharakterystyczne &p = a.Punkty, &q = b.Punkty;
    Blisko(p.Punkt_NRd_max.M, q.Punkt_NRd_max.M, 1e-8, 1e-3);
    Blisko(p.Sciskanie_Osiowe.M, q.Sciskanie_Osiowe.M, 1e-10, 1e-3);
    // A key point of one is a key point of the other.
    ASSERT_EQ(p.Zrownowazony_Gora.has_value(), q.Zrownowazony_Gora.has_value());
    ASSERT_EQ(p.Zrownowazony_Dol.has_value(), q.Zrownowazony_Dol.has_value());
    ASSERT_EQ(p.Czyste_Zginanie_Gora.has_value(), q.Czyste_Zginanie_Gora.has_value());
    ASSERT_EQ(p.Czyste_Zginanie_Dol.has_value(), q.Czyste_Zginanie_Dol.has_value());
    if (p.Zrownowazony_Gora) Blisko(p.Zrownowazony_Gora->N, q.Zrownowazony_Gora->N, 1e-12);
    if (p.Zrownowazony_Dol) Blisko(p.Zrownowazony_Dol->M, q.Zrownowazony_Dol->M, 1e-12);
    if (p.Czyste_Zginanie_Gora) Blisko(p.Czyste_Zginanie_Gora->M, q.Czyste_Zginanie_Gora->M, 1e-10);
    if (p.Czyste_Zginanie_Dol) Blisko(p.Czyste_Zginanie_Dol->M, q.Czyste_Zginanie_Dol->M, 1e-10);
}

class RownowaznePrzekroje : public ::testing::TestWithParam<double> {};

// A T with the flange as wide as the web is the rectangle bs x h.
TEST_P(RownowaznePrzekroje, TWithFlangeAsWideAsTheWebIsTheRectangle) {
    const std::vector<TPret> prety = {{0, 0.3, 9e-4}, {0.1, -0.25, 12e-4}, {0, 0.05, 3e-4}};
    const TDane t{.typ = Teownik, .bd1 = 0.35, .bs = 0.35, .h = 0.7, .t1 = 0.12, .prety = prety};
    const TDane p{.typ = Prostokat, .bd1 = 0.35, .h = 0.7, .prety = prety};
    Takie_Same(Nosnosc_Przekroju(Stan(t), GetParam()), Nosnosc_Przekroju(Stan(p), GetParam()));
}

// A double-T without its bottom flange (t2 = 0, any bd2) is the T.
TEST_P(RownowaznePrzekroje, DoubleTWithoutBottomFlangeIsTheT) {
    const std::vector<TPret> prety = {{0, 0.3, 9e-4}, {0.1, -0.25, 12e-4}, {0, 0.05, 3e-4}};
    const TDane t{.typ = Teownik, .bd1 = 0.6, .bs = 0.25, .h = 0.7, .t1 = 0.12, .prety = prety};
    const TStan st = Stan(t);
    for (double bd2 : {0.0, 0.25, 0.9}) {
        SCOPED_TRACE(bd2);
        TDane dt = t;
        dt.typ = Dwuteownik;
        dt.bd2 = bd2;
        const TStan sdt = Stan(dt);
        EXPECT_NEAR(sdt.Przesuniecie_SC, st.Przesuniecie_SC, 1e-15);
        Takie_Same(Nosnosc_Przekroju(sdt, GetParam()), Nosnosc_Przekroju(st, GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(Nosnosc, RownowaznePrzekroje,
                         ::testing::Values(-1500.0, -300.0, 0.0, 1200.0, 3500.0));

// ---------------------------------------------------------------------------
// N not monotonic along the sweep. The T with 4⌀25 under the flange: the
// pivot of the top face lies 0,6·(1 − 2/3,5) = 0,257 m below the top, the top
// bars 0,05 below it. Towards the uniform strain their strain falls from
// above εyd = 2,175 ‰ to εc2 = 2,0 ‰, and their stress from 435 to 400 MPa,
// faster than the concrete gains: N peaks before pure compression. The checks
// below find the diagram's crossings independently, by a dense scan of the
// strain planes and bisection.

// 4000 planes of one face, with the largest N (golden section about the
// best of them) in its place.
struct TProbkaSkanu {
    double t;
    TPunktNM p;
};

std::vector<TProbkaSkanu> Skan(const TStan &s, TStrona strona) {
    constexpr int n = 4000;
    std::vector<TProbkaSkanu> skan;
    std::size_t najlepsza = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = 2.0 * i / n;
        skan.push_back({t, Sily_Wewnetrzne(s, strona, t)});
        if (skan.back().p.N > skan[najlepsza].p.N) najlepsza = skan.size() - 1;
    }
    double a = skan[najlepsza > 0 ? najlepsza - 1 : 0].t;
    double b = skan[std::min(najlepsza + 1, skan.size() - 1)].t;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200 && b - a > 1e-14; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (Sily_Wewnetrzne(s, strona, c).N > Sily_Wewnetrzne(s, strona, d).N)
            b = d;
        else
            a = c;
    }
    const TProbkaSkanu srodek{(a + b) / 2, Sily_Wewnetrzne(s, strona, (a + b) / 2)};
    if (srodek.p.N > skan[najlepsza].p.N) {
        const auto poz = std::find_if(skan.begin(), skan.end(),
                                      [&](const TProbkaSkanu &q) { return q.t > srodek.t; });
        skan.insert(poz, srodek);
    }
    return skan;
}

TPunktNM Najwieksze_N_Skanem(const TStan &s, TStrona strona) {
    const std::vector<TProbkaSkanu> skan = Skan(s, strona);
    return std::max_element(skan.begin(), skan.end(),
                            [](const auto &x, const auto &y) { return x.p.N < y.p.N; })
        ->p;
}

// M of every plane of one face with N = NEd: each sign change of the scan
// refined by bisection; a jump of N (a bar on the compressed edge, below) is
// not a crossing.
std::vector<double> Momenty_Skanem(const TStan &s, TStrona strona, double NEd) {
    const std::vector<TProbkaSkanu> skan = Skan(s, strona);
    std::vector<double> M;
    for (std::size_t i = 0; i + 1 < skan.size(); ++i) {
        double a = skan[i].t, b = skan[i + 1].t;
        double fa = skan[i].p.N - NEd;
        const double fb = skan[i + 1].p.N - NEd;
        if ((fa < 0) == (fb < 0)) continue;
        for (int k = 0; k < 100; ++k) {
            const double c = (a + b) / 2;
            const double fc = Sily_Wewnetrzne(s, strona, c).N - NEd;
            if ((fc < 0) == (fa < 0)) {
                a = c;
                fa = fc;
            } else {
                b = c;
            }
        }
        const TPunktNM p = Sily_Wewnetrzne(s, strona, (a + b) / 2);
        if (std::fabs(p.N - NEd) <= 1e-6 * (1 + std::fabs(NEd))) M.push_back(p.M);
    }
    return M;
}

TEST(Nosnosc, LargestNLiesAboveTheUniformStrain) {
    const TStan s = Stan(Teownik_Przy_Polce());
    EXPECT_NEAR(s.Przesuniecie_SC, 0.0357142857, 1e-10);
    const TNosnosc n = Nosnosc_Przekroju(s, 0);
    const TPunktNM skan = Najwieksze_N_Skanem(s, TStrona::Gora);
    Blisko(n.NRd_max, skan.N, 1e-13);
    Blisko(n.Punkty.Punkt_NRd_max.M, skan.M, 1e-9);
    EXPECT_EQ(n.NRd_max, n.Punkty.Punkt_NRd_max.N);
    // about 40 kN above the uniform strain
    EXPECT_GT(n.NRd_max, n.Punkty.Sciskanie_Osiowe.N + 30);
    // the bottom face does not rise above the uniform strain
    EXPECT_LE(Najwieksze_N_Skanem(s, TStrona::Dol).N, n.Punkty.Sciskanie_Osiowe.N + 1e-6);
}

class NiemonotoniczneN : public ::testing::TestWithParam<double> {};

// NEd between the uniform-strain N and NRd_max: the top face crosses it twice,
// the bottom face not at all; both MRd positive, so no utilisation.
TEST_P(NiemonotoniczneN, BothCrossingsOfTheTopFace) {
    const TStan s = Stan(Teownik_Przy_Polce());
    const TNosnosc n0 = Nosnosc_Przekroju(s, 0);
    const double Nu = n0.Punkty.Sciskanie_Osiowe.N;
    const double NEd = Nu + GetParam() * (n0.NRd_max - Nu);
    const TNosnosc n = Nosnosc_Przekroju(s, NEd);
    const std::vector<double> gora = Momenty_Skanem(s, TStrona::Gora, NEd);
    ASSERT_EQ(gora.size(), 2u);
    EXPECT_TRUE(Momenty_Skanem(s, TStrona::Dol, NEd).empty());
    ASSERT_TRUE(n.MRd_max && n.MRd_min);
    Blisko(*n.MRd_max, std::max(gora[0], gora[1]), 1e-9);
    Blisko(*n.MRd_min, std::min(gora[0], gora[1]), 1e-9);
    EXPECT_GT(*n.MRd_min, 0);
    EXPECT_FALSE(Wykorzystanie(10, n).has_value());
}

INSTANTIATE_TEST_SUITE_P(Nosnosc, NiemonotoniczneN, ::testing::Values(0.01, 0.3, 0.5, 0.9, 0.999));

// Below the uniform-strain N each face crosses once, whatever the shape.
class MRdSkanem : public ::testing::TestWithParam<TWierszNEd> {};

TEST_P(MRdSkanem, AgreesWithAScanOfBothFaces) {
    const TStan s = Stan(GetParam().dane());
    for (double NEd : GetParam().NEd) {
        SCOPED_TRACE(NEd);
        std::vector<double> M = Momenty_Skanem(s, TStrona::Gora, NEd);
        const std::vector<double> dol = Momenty_Skanem(s, TStrona::Dol, NEd);
        M.insert(M.end(), dol.begin(), dol.end());
        const TNosnosc n = Nosnosc_Przekroju(s, NEd);
        ASSERT_FALSE(M.empty());
        ASSERT_TRUE(n.MRd_max && n.MRd_min);
        Blisko(*n.MRd_max, *std::max_element(M.begin(), M.end()), 1e-9, 1e-3);
        Blisko(*n.MRd_min, *std::min_element(M.begin(), M.end()), 1e-9, 1e-3);
    }
}

const TWierszNEd Wiersze_Skanu[] = {
    {"T", Teownik_Przy_Polce, {-900, -500, 0, 1000, 3000, 5500, 5790}},
    {"double-T, fck 70", Dwuteownik_Niesymetryczny, {-700, 0, 2500, 6000, 9000}},
    {"circle, bars off-centre",
     [] {
         TDane d = Kolo_Z_Pretami(85);
         d.prety.push_back({0, 0.1, 3e-4});
         return d;
     },
     {-600, 0, 4000, 9000}},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, MRdSkanem, ::testing::ValuesIn(Wiersze_Skanu),
                         Nazwa_Wiersza<MRdSkanem::ParamType>);

// Heavy bars near the top face with a low fyd (εyd = 0,95 ‰ < εc2): along the
// top face's sweep N rises to a peak where those bars yield in compression,
// dips, then rises again to pure compression. An NEd between the dip and that
// smaller peak crosses the face three times, the largest M at the peak's far
// side, between two samples of the sweep.
TDane Prostokat_Z_Drugim_Szczytem() {
    return {.typ = Prostokat,
            .bd1 = 0.4,
            .h = 0.6,
            .fyd = 190,
            .prety = {{0, 0.25, 200e-4}, {0, -0.25, 10e-4}}};
}

TEST(Nosnosc, ASecondPeakOfNAlongOneFace) {
    const TStan s = Stan(Prostokat_Z_Drugim_Szczytem());
    const double NEd = 3764;
    const std::vector<double> gora = Momenty_Skanem(s, TStrona::Gora, NEd);
    ASSERT_EQ(gora.size(), 3u);
    const TNosnosc n = Nosnosc_Przekroju(s, NEd);
    ASSERT_TRUE(n.MRd_max);
    Blisko(*n.MRd_max, *std::max_element(gora.begin(), gora.end()), 1e-9);
    EXPECT_NEAR(*n.MRd_max, 1045.5350, 5e-5);
}

// The same feature on a circle: NEd half-way between the dip and the
// smaller peak, found by the scan.
TEST(Nosnosc, ASecondPeakOfNOnTheCircle) {
    TDane d{.typ = Kolo, .r = 0.3, .fyd = 190, .prety = {}};
    for (const double x : {-0.12, 0.0, 0.12})
        d.prety.push_back({x, 0.25, 70e-4});
    d.prety.push_back({0, -0.24, 5e-4});
    const TStan s = Stan(d);
    // The scan's local extrema of N, from the tension end.
    const std::vector<TProbkaSkanu> skan = Skan(s, TStrona::Gora);
    std::vector<double> ekstrema;
    for (std::size_t i = 1; i + 1 < skan.size(); ++i) {
        const double N = skan[i].p.N;
        if ((N > skan[i - 1].p.N && N >= skan[i + 1].p.N) ||
            (N < skan[i - 1].p.N && N <= skan[i + 1].p.N))
            ekstrema.push_back(N);
    }
    ASSERT_GE(ekstrema.size(), 2u) << "no second peak";
    const double NEd = (ekstrema[0] + ekstrema[1]) / 2;
    const std::vector<double> gora = Momenty_Skanem(s, TStrona::Gora, NEd);
    ASSERT_EQ(gora.size(), 3u);
    const TNosnosc n = Nosnosc_Przekroju(s, NEd);
    ASSERT_TRUE(n.MRd_max);
    Blisko(*n.MRd_max, *std::max_element(gora.begin(), gora.end()), 1e-9);
}

// The ends of [NRd_min, NRd_max] belong to the diagram; beyond them there is
// no MRd.
TEST(Nosnosc, EndsOfTheAxialRange) {
    const TStan s = Stan(Teownik_Przy_Polce());
    const TNosnosc n = Nosnosc_Przekroju(s, 0);

    const TNosnosc rozciaganie = Nosnosc_Przekroju(s, n.NRd_min);
    ASSERT_TRUE(rozciaganie.MRd_max && rozciaganie.MRd_min);
    EXPECT_EQ(*rozciaganie.MRd_max, n.Punkty.Rozciaganie_Osiowe.M);
    EXPECT_EQ(*rozciaganie.MRd_min, n.Punkty.Rozciaganie_Osiowe.M);

    const TNosnosc szczyt = Nosnosc_Przekroju(s, n.NRd_max);
    ASSERT_TRUE(szczyt.MRd_max && szczyt.MRd_min);
    Blisko(*szczyt.MRd_max, n.Punkty.Punkt_NRd_max.M, 1e-6);
    Blisko(*szczyt.MRd_min, n.Punkty.Punkt_NRd_max.M, 1e-6);

    for (double NEd : {n.NRd_min - 1e-6, n.NRd_max + 1e-6, -1e9, 1e9}) {
        SCOPED_TRACE(NEd);
        const TNosnosc poza = Nosnosc_Przekroju(s, NEd);
        EXPECT_FALSE(poza.MRd_max.has_value());
        EXPECT_FALSE(poza.MRd_min.has_value());
        EXPECT_EQ(poza.NEd, NEd);
    }
}

// ---------------------------------------------------------------------------
// The circle: the module's Gauss-Legendre against an independent adaptive
// Simpson rule in θ, split at the levels ε = 0 and ε = εc2, to 1e-14.

struct TCalka {
    double N = 0, M = 0; // MN, MNm
};

// ε [‰] at height y of the plane t of the top face (the sweep as documented).
double Odksztalcenie(double y, double t, double H, const TBeton &b) {
    const double d = H / 2 - y;
    if (t <= 1) return b.eps_cu2 * (1 - d / (t * H));
    const double dC = H * (1 - b.eps_c2 / b.eps_cu2);
    return b.eps_c2 + ((t - 1) * b.eps_c2 - b.eps_c2) * (d - dC) / (H - dC);
}

template <class F>
double Simpson(const F &f, double a, double b, double fa, double fm, double fb, double tol,
               int glebokosc) {
    const double m = (a + b) / 2, lm = (a + m) / 2, pm = (m + b) / 2;
    const double flm = f(lm), fpm = f(pm);
    const double S = (b - a) / 6 * (fa + 4 * fm + fb);
    const double S2 = (b - a) / 12 * (fa + 4 * flm + 2 * fm + 4 * fpm + fb);
    if (glebokosc > 45 || std::fabs(S2 - S) <= 15 * tol) return S2 + (S2 - S) / 15;
    return Simpson(f, a, m, fa, flm, fm, tol / 2, glebokosc + 1) +
           Simpson(f, m, b, fm, fpm, fb, tol / 2, glebokosc + 1);
}

template <class F> double Simpson(const F &f, double a, double b, double tol) {
    return Simpson(f, a, b, f(a), f((a + b) / 2), f(b), tol, 0);
}

TCalka Kolo_Odniesienie(double r, double t, const TBeton &b) {
    std::vector<double> katy = {-rtl::Pi / 2, rtl::Pi / 2};
    const double e_gora = Odksztalcenie(r, t, 2 * r, b), e_dol = Odksztalcenie(-r, t, 2 * r, b);
    for (double poziom : {0.0, b.eps_c2})
        if (e_gora != e_dol) {
            const double y = -r + (poziom - e_dol) / (e_gora - e_dol) * 2 * r;
            if (y > -r && y < r) katy.push_back(std::asin(y / r));
        }
    std::sort(katy.begin(), katy.end());
    TCalka c;
    for (std::size_t i = 0; i + 1 < katy.size(); ++i) {
        auto sila = [&](double th) {
            const double y = r * std::sin(th), w = 2 * r * r * std::cos(th) * std::cos(th);
            return sigma_c(Odksztalcenie(y, t, 2 * r, b), b) * w;
        };
        auto moment = [&](double th) { return sila(th) * r * std::sin(th); };
        c.N += Simpson(sila, katy[i], katy[i + 1], 1e-14 * b.fcd * r * r);
        c.M += Simpson(moment, katy[i], katy[i + 1], 1e-14 * b.fcd * r * r * r);
    }
    return c;
}

struct TWierszKola {
    double fck, t;
};

class CalkowanieKola : public ::testing::TestWithParam<TWierszKola> {};

TEST_P(CalkowanieKola, GaussLegendreAgainstAdaptiveReference) {
    const TWierszKola w = GetParam();
    const double r = 0.35;
    const TStan s = Stan({.typ = Kolo, .r = r, .fck = w.fck, .prety = {}});
    const TBeton b = Beton(w.fck / 1.5, w.fck);
    const TCalka c = Kolo_Odniesienie(r, w.t, b);
    const double skala = b.fcd * rtl::Pi * r * r * 1000; // fcd·Ac [kN]
    for (TStrona strona : {TStrona::Gora, TStrona::Dol}) {
        const double znak = strona == TStrona::Gora ? 1.0 : -1.0;
        const TPunktNM p = Sily_Wewnetrzne(s, strona, w.t);
        EXPECT_NEAR(p.N, c.N * 1000, 1e-10 * skala);
        EXPECT_NEAR(p.M, znak * c.M * 1000, 1e-10 * skala * r);
    }
}

// n = 2 and non-integer n (1,437 at 70, 1,4 at 90); zones: a thin compression
// zone, the parabola reaching the far edge, the pivot range, near uniform.
const TWierszKola Wiersze_Kola[] = {
    {30, 0.02}, {30, 0.3},  {30, 0.75}, {30, 1.0},  {30, 1.4},   {30, 1.999},
    {70, 0.02}, {70, 0.3},  {70, 0.75}, {70, 1.0},  {70, 1.4},   {70, 1.999},
    {90, 0.05}, {90, 0.55}, {90, 1.2},  {45, 0.66}, {12, 0.001},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, CalkowanieKola, ::testing::ValuesIn(Wiersze_Kola));

// ---------------------------------------------------------------------------
// The curve.

class Krzywa : public ::testing::TestWithParam<int> {};

// Both faces in sweep order, closed, with the ends of the axial range where
// they belong; the same as the curve of the combined check.
TEST_P(Krzywa, ClosedPolylineInSweepOrder) {
    const int zadane = GetParam();
    const int na_strone = std::max(zadane, 40);
    const TStan s = Stan(Teownik_Przy_Polce());
    const std::vector<TPunktNM> k = Krzywa_NM(s, zadane);
    const TNosnosc n = Nosnosc_Przekroju(s, 1000);
    ASSERT_EQ(k.size(), static_cast<std::size_t>(2 * na_strone - 1));
    EXPECT_EQ(k.front().N, n.Punkty.Rozciaganie_Osiowe.N);
    EXPECT_EQ(k.front().M, n.Punkty.Rozciaganie_Osiowe.M);
    EXPECT_EQ(k.back().N, k.front().N);
    EXPECT_EQ(k.back().M, k.front().M);
    const TPunktNM srodek = k[static_cast<std::size_t>(na_strone - 1)];
    EXPECT_EQ(srodek.N, n.Punkty.Sciskanie_Osiowe.N);
    EXPECT_EQ(srodek.M, n.Punkty.Sciskanie_Osiowe.M);
    for (const TPunktNM &p : k) {
        EXPECT_GE(p.N, n.NRd_min - 1e-9);
        EXPECT_LE(p.N, n.NRd_max + 1e-9);
    }

    const TSprawdzenieNosnosci w = Sprawdz_Nosnosc(s, 1000, zadane);
    ASSERT_EQ(w.Krzywa.size(), k.size());
    for (std::size_t i = 0; i < k.size(); ++i) {
        EXPECT_EQ(w.Krzywa[i].N, k[i].N);
        EXPECT_EQ(w.Krzywa[i].M, k[i].M);
    }
    ASSERT_TRUE(w.Nosnosc.MRd_max && w.Nosnosc.MRd_min && n.MRd_max && n.MRd_min);
    Blisko(*w.Nosnosc.MRd_max, *n.MRd_max, 1e-12);
    Blisko(*w.Nosnosc.MRd_min, *n.MRd_min, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Nosnosc, Krzywa, ::testing::Values(-5, 0, 39, 40, 48, 101));

// The symmetric rectangle's diagram is convex: every turn of the polyline
// goes the same way.
TEST(Nosnosc, CurveOfTheSymmetricRectangleIsConvex) {
    const std::vector<TPunktNM> k = Krzywa_NM(Stan(Prostokat_Symetryczny()));
    for (std::size_t i = 1; i + 1 < k.size(); ++i) {
        const double ax = k[i].M - k[i - 1].M, ay = k[i].N - k[i - 1].N;
        const double bx = k[i + 1].M - k[i].M, by = k[i + 1].N - k[i].N;
        EXPECT_GE(ax * by - ay * bx, -1e-9) << i;
    }
}

// Smooth to the eye: the 40-point polyline stays within 0,5 % of the
// diagram's extent from a 3000-point one, on every shape.
double Odleglosc_Od_Odcinka(TPunktNM p, TPunktNM a, TPunktNM b) {
    const double vx = b.N - a.N, vy = b.M - a.M, wx = p.N - a.N, wy = p.M - a.M;
    const double L = vx * vx + vy * vy;
    const double u = L > 0 ? std::clamp((wx * vx + wy * vy) / L, 0.0, 1.0) : 0.0;
    return std::hypot(wx - u * vx, wy - u * vy);
}

class GladkoscKrzywej : public ::testing::TestWithParam<TWierszNEd> {};

TEST_P(GladkoscKrzywej, CloseToADenseCurve) {
    const TStan s = Stan(GetParam().dane());
    const std::vector<TPunktNM> rzadka = Krzywa_NM(s, 40), gesta = Krzywa_NM(s, 3000);
    double Nmin = 0, Nmax = 0, Mmax = 0;
    for (const TPunktNM &p : gesta) {
        Nmin = std::min(Nmin, p.N);
        Nmax = std::max(Nmax, p.N);
        Mmax = std::max(Mmax, std::fabs(p.M));
    }
    auto skalowany = [&](TPunktNM p) { return TPunktNM{p.N / (Nmax - Nmin), p.M / Mmax}; };
    double najdalej = 0;
    for (const TPunktNM &p : gesta) {
        double d = 1e300;
        for (std::size_t i = 0; i + 1 < rzadka.size(); ++i)
            d = std::min(d, Odleglosc_Od_Odcinka(skalowany(p), skalowany(rzadka[i]),
                                                 skalowany(rzadka[i + 1])));
        najdalej = std::max(najdalej, d);
    }
    EXPECT_LT(najdalej, 0.005);
}

const TWierszNEd Wiersze_Gladkosci[] = {
    {"rectangle", Prostokat_Symetryczny, {}},
    {"T", Teownik_Przy_Polce, {}},
    {"double-T", Dwuteownik_Niesymetryczny, {}},
    {"circle", [] { return Kolo_Z_Pretami(70); }, {}},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, GladkoscKrzywej, ::testing::ValuesIn(Wiersze_Gladkosci),
                         Nazwa_Wiersza<GladkoscKrzywej::ParamType>);

// ---------------------------------------------------------------------------
// Utilisation.

struct TWierszWykorzystania {
    std::optional<double> MRd_max, MRd_min;
    double MEd;
    std::optional<double> eta;
};

class WykorzystanieP : public ::testing::TestWithParam<TWierszWykorzystania> {};

TEST_P(WykorzystanieP, AgainstTheSmallerResistance) {
    const TWierszWykorzystania w = GetParam();
    TNosnosc n;
    n.MRd_max = w.MRd_max;
    n.MRd_min = w.MRd_min;
    const std::optional<double> eta = Wykorzystanie(w.MEd, n);
    ASSERT_EQ(eta.has_value(), w.eta.has_value());
    if (eta) {
        EXPECT_DOUBLE_EQ(*eta, *w.eta);
    }
}

const TWierszWykorzystania Wiersze_Wykorzystania[] = {
    {200, -150, 75, 0.5},                           // 75 / min(200, 150)
    {200, -150, -75, 0.5},                          // the sign of MEd does not count
    {200, -150, 0, 0.0},                            // no moment
    {200, -150, 300, 2.0},                          // beyond the resistance
    {120, -480, 60, 0.5},                           // the top face the weaker
    {200, 10, 75, std::nullopt},                    // both MRd positive (NEd near NRd_max)
    {-5, -150, 75, std::nullopt},                   // both negative
    {200, 0, 75, std::nullopt},                     // MRd_min zero
    {0, 0, 0, std::nullopt},                        // no bars, NEd = 0
    {std::nullopt, std::nullopt, 75, std::nullopt}, // NEd outside the diagram
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, WykorzystanieP, ::testing::ValuesIn(Wiersze_Wykorzystania));

TEST(Nosnosc, UtilisationOfTheSymmetricRectangle) {
    // MRd at NEd = 1000 kN: 507,0759657 kNm both ways (independent scan)
    const TNosnosc n = Nosnosc_Przekroju(Stan(Prostokat_Symetryczny()), 1000);
    ASSERT_TRUE(n.MRd_max);
    Blisko(*n.MRd_max, 507.0759657, 1e-9);
    const std::optional<double> eta = Wykorzystanie(253.53798285, n);
    ASSERT_TRUE(eta);
    Blisko(*eta, 0.5, 1e-9);
    EXPECT_EQ(Komunikat_Bledu([&] { Wykorzystanie(NAN, n); }), "Invalid floating point operation");
}

// ---------------------------------------------------------------------------
// Bars not symmetric about the vertical axis.

struct TWierszOsiY {
    const char *nazwa;
    std::uint8_t typ;
    std::vector<TPret> prety;
    bool niesymetryczne;
};

class OsY : public ::testing::TestWithParam<TWierszOsiY> {};

TEST_P(OsY, Detected) {
    TDane d = Prostokat_Symetryczny();
    d.typ = GetParam().typ;
    d.bs = 0.2;
    d.t1 = 0.1;
    d.bd2 = 0.3;
    d.t2 = 0.1;
    d.r = 0.3;
    d.prety = GetParam().prety;
    EXPECT_EQ(Niesymetryczne_Wzgledem_Osi_Y(Stan(d)), GetParam().niesymetryczne);
}

const TWierszOsiY Wiersze_Osi_Y[] = {
    {"pairs", Prostokat, {{-0.15, 0.25, 3e-4}, {0.15, 0.25, 3e-4}, {0, -0.25, 5e-4}}, false},
    {"one bar off the axis", Prostokat, {{0.1, 0.25, 3e-4}, {0, -0.25, 3e-4}}, true},
    {"unequal pair", Teownik, {{-0.1, 0.25, 3e-4}, {0.1, 0.25, 3.1e-4}}, true},
    {"rounding only", Dwuteownik, {{-0.1 + 1e-17, 0.25, 3e-4}, {0.1, 0.25, 3e-4}}, false},
    {"circle, 0,1 mm off", Kolo, {{0.0001, 0.2, 3e-4}}, true},
    {"zero-area bar off the axis", Prostokat, {{0.1, 0.25, 0.0}}, false},
    {"no bars", Kolo, {}, false},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, OsY, ::testing::ValuesIn(Wiersze_Osi_Y),
                         Nazwa_Wiersza<OsY::ParamType>);

TEST(Nosnosc, UnsymmetricBarsLeaveTheModelUnchanged) {
    TDane d = Prostokat_Symetryczny();
    const TNosnosc a = Nosnosc_Przekroju(Stan(d), 800);
    for (TPret &p : d.prety)
        p.X = 0.17; // all bars to one side
    const TStan s = Stan(d);
    EXPECT_TRUE(Niesymetryczne_Wzgledem_Osi_Y(s));
    Takie_Same(Nosnosc_Przekroju(s, 800), a);
}

// A section mirrored about its centroid's axis sweeps the top face and
// mirrors it; with one bar an ulp off its mirror both faces are swept. The
// two agree on every result, at fck 30 and at a non-integer n (fck 70).
TEST(Nosnosc, MirroredFacesAgreeWithASweepOfBoth) {
    const std::vector<TPret> prety = {{-0.1, 0.2, Pret(20)},  {0.1, 0.2, Pret(20)},
                                      {-0.1, -0.2, Pret(20)}, {0.1, -0.2, Pret(20)},
                                      {0, 0.05, Pret(12)},    {0, -0.05, Pret(12)}};
    const TDane ksztalty[] = {
        {.typ = Prostokat, .bd1 = 0.35, .h = 0.55, .prety = prety},
        {.typ = Dwuteownik,
         .bd1 = 0.4,
         .bd2 = 0.4,
         .bs = 0.2,
         .h = 0.6,
         .t1 = 0.1,
         .t2 = 0.1,
         .prety = prety},
        {.typ = Kolo, .r = 0.3, .prety = prety},
    };
    for (const double fck : {30.0, 70.0})
        for (TDane d : ksztalty) {
            SCOPED_TRACE(std::to_string(d.typ) + " fck " + std::to_string(fck));
            d.fck = fck;
            TDane e = d;
            e.prety[4].Y = std::nextafter(e.prety[4].Y, 1.0);
            for (const double NEd : {-300.0, 0.0, 900.0, 2500.0})
                Takie_Same(Nosnosc_Przekroju(Stan(d), NEd), Nosnosc_Przekroju(Stan(e), NEd));
        }
}

// ---------------------------------------------------------------------------
// Invalid input: exact messages, from every entry point.

struct TWierszBledu {
    const char *nazwa;
    void (*zmiana)(TStan &);
    const char *komunikat;
};

class BledneDane : public ::testing::TestWithParam<TWierszBledu> {};

TEST_P(BledneDane, ExactMessage) {
    TStan s = Stan(Teownik_Przy_Polce());
    GetParam().zmiana(s);
    const std::string k = GetParam().komunikat;
    EXPECT_EQ(Komunikat_Bledu([&] { Nosnosc_Przekroju(s, 100); }), k);
    EXPECT_EQ(Komunikat_Bledu([&] { Krzywa_NM(s); }), k);
    EXPECT_EQ(Komunikat_Bledu([&] { Sprawdz_Nosnosc(s, 100); }), k);
    EXPECT_EQ(Komunikat_Bledu([&] { Sily_Wewnetrzne(s, TStrona::Dol, 0.5); }), k);
}

const TWierszBledu Wiersze_Bledow[] = {
    {"shape", [](TStan &s) { s.Typ_Przekroju = 4; }, "Unknown section shape"},
    {"bar count above the table", [](TStan &s) { s.Liczba_Pretow = 7; },
     "Bar count does not match the bar table"},
    {"negative bar count", [](TStan &s) { s.Liczba_Pretow = -1; },
     "Bar count does not match the bar table"},
    {"height not a number", [](TStan &s) { s.Przekroj.h = NAN; },
     "Invalid floating point operation"},
    {"infinite fcd", [](TStan &s) { s.Material.fcd = INFINITY; }, "Floating point overflow"},
    {"bar level not a number", [](TStan &s) { s.Prety[2].Y = NAN; },
     "Invalid floating point operation"},
    {"offset not a number", [](TStan &s) { s.Przesuniecie_SC = NAN; },
     "Invalid floating point operation"},
    {"negative flange width", [](TStan &s) { s.Przekroj.bd1 = -0.4; },
     "Section dimensions must not be negative"},
    {"negative height", [](TStan &s) { s.Przekroj.h = -0.6; },
     "Section dimensions must not be negative"},
    {"negative radius",
     [](TStan &s) {
         s.Typ_Przekroju = Kolo;
         s.Przekroj.r = -0.3;
     },
     "Section dimensions must not be negative"},
    {"negative bottom flange",
     [](TStan &s) {
         s.Typ_Przekroju = Dwuteownik;
         s.Przekroj.t2 = -0.1;
     },
     "Section dimensions must not be negative"},
    {"zero height", [](TStan &s) { s.Przekroj.h = 0; }, "Section height must be positive"},
    {"zero radius",
     [](TStan &s) {
         s.Typ_Przekroju = Kolo;
         s.Przekroj.r = 0;
     },
     "Section radius must be positive"},
    {"flange thicker than the section", [](TStan &s) { s.Przekroj.t1 = 0.61; },
     "Flange thickness exceeds the section height"},
    {"flanges thicker than the section",
     [](TStan &s) {
         s.Typ_Przekroju = Dwuteownik;
         s.Przekroj.bd2 = 0.4;
         s.Przekroj.t2 = 0.51;
     },
     "Flange thickness exceeds the section height"},
    {"rectangle of zero width",
     [](TStan &s) {
         s.Typ_Przekroju = Prostokat;
         s.Przekroj.bd1 = 0;
     },
     "Concrete area must be positive"},
    {"T of zero widths",
     [](TStan &s) {
         s.Przekroj.bd1 = 0;
         s.Przekroj.bs = 0;
     },
     "Concrete area must be positive"},
    {"zero fck", [](TStan &s) { s.Material.fck = 0; }, "fck must be positive"},
    {"fck above 90", [](TStan &s) { s.Material.fck = 90.5; },
     "fck above 90 MPa is outside EN 1992-1-1 Table 3.1"},
    {"zero fcd", [](TStan &s) { s.Material.fcd = 0; }, "fcd must be positive"},
    {"negative fyd", [](TStan &s) { s.Material.fyd = -435; }, "fyd must be positive"},
    {"zero Es", [](TStan &s) { s.Material.Es = 0; }, "Es must be positive"},
    {"negative bar area", [](TStan &s) { s.Prety[1].As = -1e-4; }, "Bar area must not be negative"},
};
INSTANTIATE_TEST_SUITE_P(Nosnosc, BledneDane, ::testing::ValuesIn(Wiersze_Bledow),
                         Nazwa_Wiersza<BledneDane::ParamType>);

TEST(Nosnosc, InvalidNEdAndSweepParameter) {
    const TStan s = Stan(Prostokat_Symetryczny());
    EXPECT_EQ(Komunikat_Bledu([&] { Nosnosc_Przekroju(s, NAN); }),
              "Invalid floating point operation");
    EXPECT_EQ(Komunikat_Bledu([&] { Sprawdz_Nosnosc(s, INFINITY); }), "Floating point overflow");
    for (double t : {-1e-12, 2.0000001, 7.0})
        EXPECT_EQ(Komunikat_Bledu([&] { Sily_Wewnetrzne(s, TStrona::Gora, t); }),
                  "Sweep parameter must lie between 0 and 2");
    EXPECT_EQ(Komunikat_Bledu([&] { Sily_Wewnetrzne(s, TStrona::Gora, NAN); }),
              "Invalid floating point operation");
}

// ---------------------------------------------------------------------------
// Odd input that is not an error.

// Only the first Liczba_Pretow bars count.
TEST(Nosnosc, OnlyTheCountedBarsCount) {
    TStan s = Stan(Prostokat_Symetryczny());
    const TNosnosc a = Nosnosc_Przekroju(s, 500);
    s.Prety.push_back({0, 0.1, 50e-4});
    Takie_Same(Nosnosc_Przekroju(s, 500), a);
}

// Plain concrete: no tension, so no bending at N = 0 and no balanced point.
TEST(Nosnosc, NoBars) {
    TStan s = Stan(Prostokat_Symetryczny());
    s.Prety.clear();
    s.Liczba_Pretow = 0;
    const TNosnosc n = Nosnosc_Przekroju(s, 0);
    EXPECT_EQ(n.NRd_min, 0);
    Blisko(n.NRd_max, 20 * 0.24 * 1000, 1e-14);
    ASSERT_TRUE(n.MRd_max && n.MRd_min);
    EXPECT_EQ(*n.MRd_max, 0);
    EXPECT_EQ(*n.MRd_min, 0);
    EXPECT_FALSE(n.Punkty.Zrownowazony_Gora || n.Punkty.Zrownowazony_Dol);
    ASSERT_TRUE(n.Punkty.Czyste_Zginanie_Gora);
    EXPECT_EQ(n.Punkty.Czyste_Zginanie_Gora->M, 0);
    EXPECT_FALSE(Wykorzystanie(1, n).has_value());
    // under compression the concrete alone bends
    const TNosnosc c = Nosnosc_Przekroju(s, 2000);
    EXPECT_GT(*c.MRd_max, 100);
    Blisko(*c.MRd_max, -*c.MRd_min, 1e-11);
}

// Bars of zero area are left out of the model, also from the balanced point.
TEST(Nosnosc, ZeroAreaBarsAreLeftOut) {
    TStan s = Stan(Prostokat_Symetryczny());
    const TNosnosc a = Nosnosc_Przekroju(s, 700);
    s.Prety.push_back({0, -0.29, 0.0}); // would be the extreme bar of the top face
    s.Prety.push_back({0, 0.0, 0.0});
    s.Liczba_Pretow = 4;
    Takie_Same(Nosnosc_Przekroju(s, 700), a);
    s.Prety = {{0, -0.25, 0.0}};
    s.Liczba_Pretow = 1;
    const TNosnosc n = Nosnosc_Przekroju(s, 0);
    EXPECT_FALSE(n.Punkty.Zrownowazony_Gora || n.Punkty.Zrownowazony_Dol);
    EXPECT_EQ(n.NRd_min, 0);
}

// A bar on the compressed edge stays in compression for every x > 0, so the
// tension end (every bar at −fyd) is a jump of N for that face: NEd inside
// the jump meets only the other face.
TEST(Nosnosc, BarOnTheCompressedEdgeMakesTheTensionEndAJump) {
    TStan s = Stan({.typ = Prostokat, .bd1 = 0.4, .h = 0.6, .prety = {{0, 0.3, 10e-4}}});
    const TNosnosc n = Nosnosc_Przekroju(s, 0);
    EXPECT_DOUBLE_EQ(n.NRd_min, -435.0);
    // just after the tension end the bar is at εcu2: (435 − 20)·10 cm² = 415 kN
    EXPECT_NEAR(Sily_Wewnetrzne(s, TStrona::Gora, 1e-9).N, 415.0, 1e-3);
    EXPECT_TRUE(Momenty_Skanem(s, TStrona::Gora, 0).empty());
    const std::vector<double> dol = Momenty_Skanem(s, TStrona::Dol, 0);
    ASSERT_EQ(dol.size(), 1u);
    ASSERT_TRUE(n.MRd_max && n.MRd_min);
    Blisko(*n.MRd_max, dol[0], 1e-9);
    EXPECT_EQ(*n.MRd_min, *n.MRd_max);
    // the bar is not below the top edge: no balanced point for the top face
    EXPECT_FALSE(n.Punkty.Zrownowazony_Gora.has_value());
    EXPECT_TRUE(n.Punkty.Zrownowazony_Dol.has_value());
}

// Bars outside the outline keep their strain of the plane; their displaced
// concrete is still taken off where compressed. The results stay finite and
// agree with a scan; the balanced point needs x <= H.
TEST(Nosnosc, BarsOutsideTheOutline) {
    TStan s = Stan({.typ = Prostokat,
                    .bd1 = 0.4,
                    .h = 0.6,
                    .prety = {{0, 0.45, 10e-4}, {0, -1.5, 10e-4}, {0, 0.2, 5e-4}}});
    for (double NEd : {-200.0, 0.0, 2000.0}) {
        SCOPED_TRACE(NEd);
        const TNosnosc n = Nosnosc_Przekroju(s, NEd);
        std::vector<double> M = Momenty_Skanem(s, TStrona::Gora, NEd);
        const std::vector<double> dol = Momenty_Skanem(s, TStrona::Dol, NEd);
        M.insert(M.end(), dol.begin(), dol.end());
        ASSERT_TRUE(n.MRd_max && n.MRd_min && !M.empty());
        Blisko(*n.MRd_max, *std::max_element(M.begin(), M.end()), 1e-9, 1e-3);
        Blisko(*n.MRd_min, *std::min_element(M.begin(), M.end()), 1e-9, 1e-3);
        // the bar 1,2 m below the bottom edge: x = 1,8·3,5/5,675 = 1,11 m > 0,6 m
        EXPECT_FALSE(n.Punkty.Zrownowazony_Gora.has_value());
    }
}

} // namespace

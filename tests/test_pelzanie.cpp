// The creep coefficient of EN 1992-1-1 Annex B: the published worked
// examples to their printed rounding, the annex written out once more in
// plain arithmetic over a table of cases, each edge rule of the annex, the
// refusals of the inputs, the perimeter of each shape's outline, the creep
// dialog's model and what the window model keeps of it.
#include "rdzen/unt_trevana/model_okna.hpp"
#include "rdzen/unt_trevana/model_pelzania.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"
#include "rdzen/unt_trevana/pelzanie.hpp"
#include "rdzen/unt_trevana/wzory_pelzanie.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;
using testy::TRejestrator;

// A value rounded to `miejsca` decimals, as a worked example prints it.
double Zaokraglona(double x, int miejsca) {
    const double skala = std::pow(10.0, miejsca);
    return std::round(x * skala) / skala;
}

// A section of fck, Ac and u given directly.
TPrzekrojPelzania Przekroj(double fck, double Ac, double u = 1) {
    return {fck, Ac, u};
}

TDanePelzania Dane(const char *RH, const char *t0, const char *t, TKlasaCementu klasa,
                   const char *u) {
    return {RH, t0, t, klasa, u};
}

// ---------------------------------------------------------------------------
// Published worked examples.

// "Bridge Design to Eurocodes", JRC report, worked example (p. 82): C35/45,
// Ac = 3,9 m², u = 11,6 m, RH 80 %, class N, t = ∞.
TEST(Pelzanie, JrcBridgeDeckToItsPrintedRounding) {
    const TPelzanie p50 =
        Oblicz_Pelzanie(Dane("80", "50", "", TKlasaCementu::N, "11,6"), Przekroj(35, 3.9), 0);
    EXPECT_EQ(p50.fcm, 43);
    EXPECT_EQ(Zaokraglona(p50.alfa1, 2), 0.87);
    EXPECT_EQ(Zaokraglona(p50.alfa2, 2), 0.96);
    EXPECT_EQ(Zaokraglona(p50.alfa3, 2), 0.90);
    EXPECT_EQ(Zaokraglona(p50.fi_RH, 2), 1.15);
    EXPECT_EQ(Zaokraglona(p50.beta_fcm, 2), 2.56);
    EXPECT_EQ(Zaokraglona(p50.beta_t0, 2), 0.44);
    EXPECT_EQ(Zaokraglona(p50.fi0, 2), 1.29);
    EXPECT_EQ(p50.beta_c, 1);
    EXPECT_EQ(p50.fi, p50.fi0);
    // φ(∞, t0) for loading at 22 days and at 1 day.
    const struct {
        const char *t0;
        double fi;
    } wiersze[] = {{"22", 1.51}, {"1", 2.68}};
    for (const auto &w : wiersze) {
        const TPelzanie p =
            Oblicz_Pelzanie(Dane("80", w.t0, "", TKlasaCementu::N, "11,6"), Przekroj(35, 3.9), 0);
        EXPECT_EQ(Zaokraglona(p.fi, 2), w.fi) << "t0 = " << w.t0;
        EXPECT_EQ(Tekst_Pola_Pelzania(p.fi), w.t0 == std::string("22") ? "1,51" : "2,68");
    }
}

// A deck of the ECP worked examples (p. 80): C35/45, Ac = 17,43 m²,
// u = 28,64 m, RH 70 %, t0 = 28 days, class N.
TEST(Pelzanie, EcpDeckToItsPrintedRounding) {
    const TPelzanie p =
        Oblicz_Pelzanie(Dane("70", "28", "", TKlasaCementu::N, "28,64"), Przekroj(35, 17.43), 0);
    EXPECT_EQ(Zaokraglona(p.fi0, 3), 1.493);
}

// ---------------------------------------------------------------------------
// Annex B once more, in plain arithmetic written from the annex's text:
// B.1(1) expressions (B.1) to (B.8c), B.1(2) expression (B.9).

struct TOdniesienie {
    double h0, fi_RH, beta_fcm, t0_adj, beta_t0, fi0, beta_H, beta_c, fi;
};

TOdniesienie Zalacznik_B(double fck, double Ac, double u, double RH, double t0,
                         std::optional<double> t, int alfa) {
    TOdniesienie o{};
    const double fcm = fck + 8;
    const double a1 = std::pow(35 / fcm, 0.7), a2 = std::pow(35 / fcm, 0.2),
                 a3 = std::pow(35 / fcm, 0.5);
    o.h0 = 2 * Ac / u * 1000;
    const double wilgotnosc = (1 - RH / 100) / (0.1 * std::cbrt(o.h0));
    o.fi_RH = fcm <= 35 ? 1 + wilgotnosc : (1 + wilgotnosc * a1) * a2;
    o.beta_fcm = 16.8 / std::sqrt(fcm);
    o.t0_adj = std::max(t0 * std::pow(9 / (2 + std::pow(t0, 1.2)) + 1, alfa), 0.5);
    o.beta_t0 = 1 / (0.1 + std::pow(o.t0_adj, 0.2));
    o.fi0 = o.fi_RH * o.beta_fcm * o.beta_t0;
    const double czlon = 1.5 * (1 + std::pow(0.012 * RH, 18)) * o.h0;
    o.beta_H = fcm <= 35 ? std::min(czlon + 250, 1500.0) : std::min(czlon + 250 * a3, 1500 * a3);
    o.beta_c = t ? std::pow((*t - t0) / (o.beta_H + *t - t0), 0.3) : 1;
    o.fi = o.fi0 * o.beta_c;
    return o;
}

struct TPrzypadekB {
    const char *nazwa;
    double fck, Ac, u;
    const char *RH, *t0, *t;
    TKlasaCementu klasa;
};

void PrintTo(const TPrzypadekB &p, std::ostream *os) {
    *os << p.nazwa;
}

class ZalacznikB : public ::testing::TestWithParam<TPrzypadekB> {};

TEST_P(ZalacznikB, EveryQuantityMatchesTheAnnexWrittenOutAgain) {
    const TPrzypadekB &c = GetParam();
    const TPelzanie p =
        Oblicz_Pelzanie(Dane(c.RH, c.t0, c.t, c.klasa, ""), Przekroj(c.fck, c.Ac, c.u), 0);
    const std::optional<double> t =
        *c.t ? std::optional<double>(rtl::Liczba(c.t)) : std::optional<double>();
    const TOdniesienie o = Zalacznik_B(c.fck, c.Ac, c.u, rtl::Liczba(c.RH), rtl::Liczba(c.t0), t,
                                       wzory::alfa_cementu(c.klasa));
    const auto rowne = [](double a, double b) {
        return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
    };
    EXPECT_PRED2(rowne, p.h0, o.h0);
    EXPECT_PRED2(rowne, p.fi_RH, o.fi_RH);
    EXPECT_PRED2(rowne, p.beta_fcm, o.beta_fcm);
    EXPECT_PRED2(rowne, p.t0_adj, o.t0_adj);
    EXPECT_PRED2(rowne, p.beta_t0, o.beta_t0);
    EXPECT_PRED2(rowne, p.fi0, o.fi0);
    EXPECT_PRED2(rowne, p.beta_H, o.beta_H);
    EXPECT_PRED2(rowne, p.beta_c, o.beta_c);
    EXPECT_PRED2(rowne, p.fi, o.fi);
}

using enum TKlasaCementu;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Przypadki, ZalacznikB, ::testing::Values(
    TPrzypadekB{"C20_RH50_t0_28_inf_N",        20, 0.24, 2.0,  "50",  "28",  "",      N},
    TPrzypadekB{"C27_fcm35_RH40_S",            27, 0.24, 2.0,  "40",  "7",   "365",   S},
    TPrzypadekB{"C50_RH100_R",                 50, 0.24, 2.0,  "100", "3",   "10000", R},
    TPrzypadekB{"C90_thin_wall_RH65_t0_1_S",   90, 0.02, 2.2,  "65",  "1",   "30",    S},
    TPrzypadekB{"C30_massive_bH_capped",       30, 9.0,  12.0, "95",  "60",  "90",    N},
    TPrzypadekB{"C60_massive_bH_capped_a3",    60, 9.0,  12.0, "95",  "60",  "90",    R},
    TPrzypadekB{"C35_t0_small_floor",          35, 0.5,  3.0,  "70",  "0,2", "",      S},
    TPrzypadekB{"C28_fractional_ages",         28, 0.09, 1.2,  "55,5","2,5", "17,25", R}),
    testy::Nazwa_Wiersza<TPrzypadekB>);
// clang-format on

// ---------------------------------------------------------------------------
// The edge rules.

// (B.3a) and (B.8a) up to fcm = 35 MPa, (B.3b) and (B.8b) above it; at 35 the
// two agree (α = 1), and nothing jumps across it.
TEST(Pelzanie, HumidityAndBetaHChangeTheirFormAtFcm35WithoutAJump) {
    const double h0 = 400, RH = 60;
    // fcm = 28: (B.3a), (B.8a) by hand.
    const double czlon = (1 - 0.6) / (0.1 * std::cbrt(400.0));
    EXPECT_DOUBLE_EQ(wzory::fi_RH(RH, h0, 28), 1 + czlon);
    EXPECT_DOUBLE_EQ(wzory::beta_H(RH, h0, 28), 1.5 * (1 + std::pow(0.72, 18)) * 400 + 250);
    EXPECT_EQ(&wzory::Wzor_fi_RH(28), &wzory::Wzor_fi_RH_a);
    EXPECT_EQ(&wzory::Wzor_beta_H(28), &wzory::Wzor_beta_H_a);
    // fcm = 43: (B.3b), (B.8b) with α1, α2, α3 of (B.8c).
    const double a1 = std::pow(35.0 / 43, 0.7), a2 = std::pow(35.0 / 43, 0.2),
                 a3 = std::pow(35.0 / 43, 0.5);
    EXPECT_DOUBLE_EQ(wzory::fi_RH(RH, h0, 43), (1 + czlon * a1) * a2);
    EXPECT_DOUBLE_EQ(wzory::beta_H(RH, h0, 43), 1.5 * (1 + std::pow(0.72, 18)) * 400 + 250 * a3);
    EXPECT_EQ(&wzory::Wzor_fi_RH(43), &wzory::Wzor_fi_RH_b);
    EXPECT_EQ(&wzory::Wzor_beta_H(43), &wzory::Wzor_beta_H_b);
    // At 35 and either side of it.
    EXPECT_EQ(&wzory::Wzor_fi_RH(35), &wzory::Wzor_fi_RH_a);
    EXPECT_DOUBLE_EQ(wzory::fi_RH(RH, h0, 35), 1 + czlon);
    EXPECT_NEAR(wzory::fi_RH(RH, h0, 35 - 1e-9), wzory::fi_RH(RH, h0, 35 + 1e-9), 1e-9);
    EXPECT_NEAR(wzory::beta_H(RH, h0, 35 - 1e-9), wzory::beta_H(RH, h0, 35 + 1e-9), 1e-6);
}

// βH at most 1500, and at most 1500·α3 above fcm = 35.
TEST(Pelzanie, BetaHIsCapped) {
    EXPECT_EQ(wzory::beta_H(100, 5000, 30), 1500);
    EXPECT_EQ(wzory::beta_H(100, 5000, 35), 1500);
    EXPECT_DOUBLE_EQ(wzory::beta_H(100, 5000, 58), 1500 * std::sqrt(35.0 / 58));
    // Just below the cap it is the expression: RH 40 gives 1,5·(1 + 0,48^18)·h0 + 250.
    EXPECT_DOUBLE_EQ(wzory::beta_H(40, 800, 30), 1.5 * (1 + std::pow(0.48, 18)) * 800 + 250);
}

// (B.9): t0·(9/(2 + t0^1,2) + 1)^α, not below 0,5 day. At t0 = 1 the bracket
// is 9/3 + 1 = 4 exactly.
TEST(Pelzanie, AgeAtLoadingAdjustedForTheCementAndFlooredAtHalfADay) {
    EXPECT_EQ(wzory::t0_adj(1, 1), 4);    // R
    EXPECT_EQ(wzory::t0_adj(1, 0), 1);    // N: unchanged
    EXPECT_EQ(wzory::t0_adj(1, -1), 0.5); // S: 1/4 = 0,25, floored
    EXPECT_EQ(wzory::t0_adj(28, 0), 28);
    EXPECT_EQ(wzory::t0_adj(0.3, 0), 0.5);
    // Class S: the floor is reached between t0 = 1 and 3 days.
    EXPECT_GT(wzory::t0_adj(3, -1), 0.5);
    EXPECT_DOUBLE_EQ(wzory::t0_adj(3, -1), 3 / (9 / (2 + std::pow(3.0, 1.2)) + 1));
    // The floor reaches β(t0) too.
    const TPelzanie p =
        Oblicz_Pelzanie(Dane("50", "1", "", TKlasaCementu::S, ""), Przekroj(30, 0.24, 2), 0);
    EXPECT_EQ(p.t0_adj, 0.5);
    EXPECT_DOUBLE_EQ(p.beta_t0, 1 / (0.1 + std::pow(0.5, 0.2)));
}

// βc(t, t0) takes the age at loading as given, not adjusted; t left empty is
// t = ∞ and βc = 1.
TEST(Pelzanie, BetaCTakesTheUnadjustedAgeAndIsOneAtInfinity) {
    const TPelzanie r =
        Oblicz_Pelzanie(Dane("50", "7", "100", TKlasaCementu::R, ""), Przekroj(30, 0.24, 2), 0);
    EXPECT_NE(r.t0_adj, 7);
    EXPECT_DOUBLE_EQ(r.beta_c, std::pow(93 / (r.beta_H + 93), 0.3));
    EXPECT_DOUBLE_EQ(r.fi, r.fi0 * r.beta_c);
    ASSERT_TRUE(r.t);
    EXPECT_EQ(*r.t, 100);
    for (const char *puste : {"", "  ", "\t"}) {
        const TPelzanie p =
            Oblicz_Pelzanie(Dane("50", "7", puste, TKlasaCementu::R, ""), Przekroj(30, 0.24, 2), 0);
        EXPECT_FALSE(p.t);
        EXPECT_EQ(p.beta_c, 1);
        EXPECT_EQ(p.fi, p.fi0);
        EXPECT_LT(r.fi, p.fi);
    }
}

// u left empty is the perimeter of the outline; a typed u replaces it.
TEST(Pelzanie, PerimeterOfTheOutlineUnlessTyped) {
    const TPelzanie obrys =
        Oblicz_Pelzanie(Dane("50", "28", "", TKlasaCementu::N, ""), Przekroj(30, 0.24, 2), 0);
    EXPECT_TRUE(obrys.u_Obrysu);
    EXPECT_EQ(obrys.u, 2);
    EXPECT_DOUBLE_EQ(obrys.h0, 240);
    const TPelzanie podany =
        Oblicz_Pelzanie(Dane("50", "28", "", TKlasaCementu::N, "1,2"), Przekroj(30, 0.24, 2), 0);
    EXPECT_FALSE(podany.u_Obrysu);
    EXPECT_EQ(podany.u, 1.2);
    EXPECT_DOUBLE_EQ(podany.h0, 400);
}

// ---------------------------------------------------------------------------
// Refusals: the input they name and the message in each language.

struct TOdmowa {
    const char *nazwa;
    TDanePelzania dane;
    TPrzekrojPelzania przekroj;
    TPolePelzania pole;
    const char *pl, *en;
};

void PrintTo(const TOdmowa &o, std::ostream *os) {
    *os << o.nazwa;
}

class Odmowy : public ::testing::TestWithParam<TOdmowa> {};

TEST_P(Odmowy, NameTheInputInEachLanguage) {
    const TOdmowa &o = GetParam();
    for (const std::uint8_t j : {std::uint8_t{0}, std::uint8_t{1}}) {
        try {
            Oblicz_Pelzanie(o.dane, o.przekroj, j);
            ADD_FAILURE() << "accepted";
        } catch (const TBladPelzania &e) {
            EXPECT_EQ(e.Pole(), o.pole);
            EXPECT_EQ(std::string(e.what()), j == 0 ? o.pl : o.en);
        }
    }
}

const TPrzekrojPelzania Prostokat_04_06{50, 0.24, 2};

// clang-format off
const TOdmowa Przypadki_Odmow[] = {
    {"RH_below_40", Dane("39,9", "28", "", N, ""), Prostokat_04_06, TPolePelzania::RH,
     "Wilgotność względna RH = 39,9 % leży poza zakresem Załącznika B (od 40 do 100 %)",
     "The relative humidity RH = 39,9 % is outside the range of Annex B (40 to 100 %)"},
    {"RH_above_100", Dane("100,5", "28", "", N, ""), Prostokat_04_06, TPolePelzania::RH,
     "Wilgotność względna RH = 100,5 % leży poza zakresem Załącznika B (od 40 do 100 %)",
     "The relative humidity RH = 100,5 % is outside the range of Annex B (40 to 100 %)"},
    {"RH_not_a_number", Dane("wilgotno", "28", "", N, ""), Prostokat_04_06, TPolePelzania::RH,
     "RH: „wilgotno” nie jest liczbą", "RH: 'wilgotno' is not a number"},
    {"RH_empty", Dane("", "28", "", N, ""), Prostokat_04_06, TPolePelzania::RH,
     "RH: „” nie jest liczbą", "RH: '' is not a number"},
    {"t0_zero", Dane("50", "0", "", N, ""), Prostokat_04_06, TPolePelzania::t0,
     "Wiek betonu w chwili obciążenia t0 = 0 dni musi być większy od zera",
     "The age at loading t0 = 0 days must be more than zero"},
    {"t0_negative", Dane("50", "-3", "", N, ""), Prostokat_04_06, TPolePelzania::t0,
     "Wiek betonu w chwili obciążenia t0 = -3 dni musi być większy od zera",
     "The age at loading t0 = -3 days must be more than zero"},
    {"t_equal_to_t0", Dane("50", "28", "28", N, ""), Prostokat_04_06, TPolePelzania::t,
     "Wiek betonu t = 28 dni musi być większy od t0 = 28 dni (puste pole: t = ∞)",
     "The age t = 28 days must be more than t0 = 28 days (an empty field: t = ∞)"},
    {"t_not_a_number", Dane("50", "28", "∞", N, ""), Prostokat_04_06, TPolePelzania::t,
     "t: „∞” nie jest liczbą", "t: '∞' is not a number"},
    {"u_zero", Dane("50", "28", "", N, "0"), Prostokat_04_06, TPolePelzania::u,
     "Obwód u = 0 m musi być większy od zera (puste pole: obwód obrysu przekroju)",
     "The perimeter u = 0 m must be more than zero (an empty field: the perimeter of the "
     "section's outline)"},
    {"fcm_not_positive", Dane("50", "28", "", N, ""), TPrzekrojPelzania{-8, 0.24, 2},
     TPolePelzania::Przekroj, "fcm = fck + 8 = 0 MPa nie jest dodatnie: popraw fck",
     "fcm = fck + 8 = 0 MPa is not positive: correct fck"},
    {"area_not_positive", Dane("50", "28", "", N, ""), TPrzekrojPelzania{50, -0.02, 2},
     TPolePelzania::Przekroj,
     "Pole przekroju Ac = -0,02 m² nie jest dodatnie: popraw wymiary przekroju",
     "The section's area Ac = -0,02 m² is not positive: correct the section's dimensions"},
    {"outline_not_positive", Dane("50", "28", "", N, ""), TPrzekrojPelzania{50, 0.24, 0},
     TPolePelzania::Przekroj,
     "Obwód obrysu przekroju u = 0 m nie jest dodatni: popraw wymiary przekroju",
     "The perimeter of the section's outline u = 0 m is not positive: correct the section's "
     "dimensions"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Przypadki, Odmowy, ::testing::ValuesIn(Przypadki_Odmow),
                         testy::Nazwa_Wiersza<TOdmowa>);

// The ends of the range of RH are in it; a typed u makes the outline's
// perimeter no matter.
TEST(Pelzanie, TheEndsOfTheRangesAreAccepted) {
    for (const char *RH : {"40", "100", " 40,0 "})
        EXPECT_NO_THROW(Oblicz_Pelzanie(Dane(RH, "28", "", N, ""), Prostokat_04_06, 0)) << RH;
    EXPECT_NO_THROW(
        Oblicz_Pelzanie(Dane("50", "0,01", "0,02", N, "1"), TPrzekrojPelzania{50, 0.24, 0}, 0));
}

// A value too large for the arithmetic is its fault, not a stored infinity.
TEST(Pelzanie, AgesTooLargeRaiseTheFault) {
    EXPECT_EQ(Komunikat_Bledu(
                  [] { Oblicz_Pelzanie(Dane("50", "1e300", "", N, ""), Prostokat_04_06, 0); }),
              "Floating point overflow");
}

// ---------------------------------------------------------------------------
// The perimeter of each shape's outline as the window draws it.

struct TObrys {
    const char *nazwa;
    std::uint8_t typ;
    TPrzekroj P;
    double u; // by hand: the bounding rectangle's perimeter, plus the
              // double-T's two indents 2·(min(bd1, bd2) − bs) deep
};

void PrintTo(const TObrys &o, std::ostream *os) {
    *os << o.nazwa;
}

class Obwod : public ::testing::TestWithParam<TObrys> {};

TEST_P(Obwod, OfTheOutlineAsDrawn) {
    const TObrys &o = GetParam();
    TStan s;
    s.Typ_Przekroju = o.typ;
    s.Przekroj = o.P;
    EXPECT_NEAR(Obwod_Przekroju(s), o.u, 1e-12);
}

using testy::Wymiary;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ksztalty, Obwod, ::testing::Values(
    // The rectangle 0,4 × 0,6: 2·(0,4 + 0,6).
    TObrys{"rectangle", Prostokat, Wymiary(0.4, 9, 9, 0.6, 9, 9, 9), 2.0},
    // A T whose web is narrower than its flange walks round as much as its
    // bounding rectangle, 2·(0,4 + 0,6); one whose web is the wider too,
    // 2·(0,5 + 0,6).
    TObrys{"T", Teownik, Wymiary(0.4, 9, 0.2, 0.6, 0.1, 9, 9), 2.0},
    TObrys{"T_wide_web", Teownik, Wymiary(0.3, 9, 0.5, 0.6, 0.1, 9, 9), 2.2},
    // Double-T: 2·(0,4 + 0,6) + 2·(0,3 − 0,2), and with equal flanges
    // 2·(0,4 + 0,6) + 2·(0,4 − 0,2).
    TObrys{"double_T", Dwuteownik, Wymiary(0.4, 0.3, 0.2, 0.6, 0.1, 0.15, 9), 2.2},
    TObrys{"double_T_equal_flanges", Dwuteownik, Wymiary(0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 9), 2.4},
    TObrys{"circle", Kolo, Wymiary(9, 9, 9, 9, 9, 9, 0.3), 0.6 * rtl::Pi}),
    testy::Nazwa_Wiersza<TObrys>);
// clang-format on

// The section of the window's fields: the start-up rectangle 0,4 × 0,6 of
// C50; a field that is not a number takes its fallback, as acquisition.
TEST(Pelzanie, SectionOfTheWindowsFields) {
    TTekstyWejscia t;
    TPrzekrojPelzania p = Przekroj_Pelzania(Prostokat, t);
    EXPECT_EQ(p.fck, 50);
    EXPECT_DOUBLE_EQ(p.Ac, 0.24);
    EXPECT_DOUBLE_EQ(p.u_Obrysu, 2.0);
    t[TPole::lbe_r_] = "0,5";
    t[TPole::lbe_fck_] = "C30";
    p = Przekroj_Pelzania(Kolo, t);
    EXPECT_EQ(p.fck, 50);
    EXPECT_DOUBLE_EQ(p.Ac, 0.25 * rtl::Pi);
    EXPECT_DOUBLE_EQ(p.u_Obrysu, rtl::Pi);
}

// ---------------------------------------------------------------------------
// The text written into the creep field.

TEST(Pelzanie, FieldTextHasTwoDecimalsAndTheDecimalComma) {
    EXPECT_EQ(Tekst_Pola_Pelzania(2.678), "2,68");
    EXPECT_EQ(Tekst_Pola_Pelzania(1.5), "1,50");
    EXPECT_EQ(Tekst_Pola_Pelzania(1.125), "1,13"); // halves away from zero
    EXPECT_EQ(Tekst_Pola_Pelzania(12.3449), "12,34");
    EXPECT_TRUE(Pole_Pelzania_Zgodne("2,68", 2.678));
    EXPECT_TRUE(Pole_Pelzania_Zgodne(" 2,680", 2.678));
    EXPECT_FALSE(Pole_Pelzania_Zgodne("2,67", 2.678));
    EXPECT_FALSE(Pole_Pelzania_Zgodne("abc", 2.678));
    EXPECT_FALSE(Pole_Pelzania_Zgodne("1e999", 2.678));
}

TEST(Pelzanie, CementClassLetters) {
    for (TKlasaCementu k : {S, N, R}) {
        const char litera = Litera_Cementu(k);
        EXPECT_EQ(Klasa_Cementu(std::string(1, litera)), k);
        EXPECT_EQ(Klasa_Cementu(" " + std::string(1, static_cast<char>(litera + 32)) + " "), k);
    }
    for (const char *zle : {"", "X", "NN", "N R", "42,5"})
        EXPECT_FALSE(Klasa_Cementu(zle)) << zle;
}

// ---------------------------------------------------------------------------
// The creep dialog's model.

TEST(ModelPelzania, OpensWithTheStartUpInputsOnTheWindowsSection) {
    TTekstyWejscia t;
    const TModelPelzania m(std::nullopt, Prostokat, t, 0);
    EXPECT_EQ(m.Dane(), Dane_Pelzania_Startowe());
    EXPECT_EQ(m.Dane(), Dane("50", "28", "", N, ""));
    const TWidokPelzania &w = m.Widok();
    EXPECT_EQ(w.Tytul, "Współczynnik pełzania (EN 1992-1-1 Załącznik B)");
    EXPECT_EQ(w.Przekroj, "Prostokąt: Ac = 0,24 m², obwód obrysu 2 m, fck = 50 MPa");
    EXPECT_EQ(w.Puste_u, "2");
    EXPECT_EQ(w.Puste_t, "∞");
    EXPECT_TRUE(w.OK);
    EXPECT_FALSE(w.Usun);
    EXPECT_TRUE(w.Komunikat.empty());
    ASSERT_TRUE(m.Wynik());
    // C50: fcm = 58 > 35, so α1, α2, α3 are among the rows.
    const TOdniesienie o = Zalacznik_B(50, 0.24, 2, 50, 28, std::nullopt, 0);
    EXPECT_NEAR(m.Wynik()->fi, o.fi, 1e-12 * o.fi);
    std::vector<std::string> symbole;
    for (const TWierszRaportu &r : w.Wiersze)
        symbole.push_back(r.Symbol);
    EXPECT_EQ(symbole, (std::vector<std::string>{"RH", "t0", "t", "Ac", "u", "h0", "fcm", "α1",
                                                 "α2", "α3", "φRH", "β(fcm)", "α", "t0,adj",
                                                 "β(t0)", "φ0", "βH", "βc(t,t0)", "φ(t,t0)"}));
    EXPECT_EQ(m.Tekst_Pola(), Tekst_Pola_Pelzania(o.fi));
    EXPECT_EQ(w.Wynik, "φ(t,t0) = " + Tekst_Liczby(o.fi) +
                           "; do pola „wsp. pełzania”: " + Tekst_Pola_Pelzania(o.fi));
}

TEST(ModelPelzania, ValuesFollowTheTypingAndARefusalDisablesOk) {
    TTekstyWejscia t;
    t[TPole::lbe_fck_] = "25"; // fcm 33: no α rows
    TModelPelzania m(Dane("80", "28", "", N, ""), Prostokat, t, 1);
    EXPECT_TRUE(m.Widok().Usun);
    EXPECT_TRUE(std::none_of(m.Widok().Wiersze.begin(), m.Widok().Wiersze.end(),
                             [](const TWierszRaportu &r) { return r.Symbol == "α1"; }));
    const double fi_N = m.Wynik()->fi;

    m.Wpisz(TPolePelzania::RH, "3");
    EXPECT_FALSE(m.Widok().OK);
    EXPECT_FALSE(m.Wynik());
    EXPECT_FALSE(m.Tekst_Pola());
    EXPECT_TRUE(m.Widok().Wiersze.empty());
    EXPECT_EQ(m.Widok().Pole_Bledu, TPolePelzania::RH);
    EXPECT_EQ(m.Widok().Komunikat,
              "The relative humidity RH = 3 % is outside the range of Annex B (40 to 100 %)");

    m.Wpisz(TPolePelzania::RH, "80");
    EXPECT_TRUE(m.Widok().OK);
    EXPECT_EQ(m.Wynik()->fi, fi_N);
    m.Wybierz_Cement(R);
    EXPECT_LT(m.Wynik()->fi, fi_N); // a later adjusted age, less creep
    m.Wpisz(TPolePelzania::t, "100");
    EXPECT_TRUE(m.Wynik()->t);
    m.Wpisz(TPolePelzania::u, "1e999");
    EXPECT_FALSE(m.Widok().OK);
    EXPECT_EQ(m.Widok().Komunikat, "Floating point overflow");
    EXPECT_FALSE(m.Widok().Pole_Bledu);
    m.Wpisz(TPolePelzania::u, "1,5");
    EXPECT_TRUE(m.Widok().OK);
    EXPECT_EQ(m.Dane(), Dane("80", "28", "100", R, "1,5"));
    EXPECT_EQ(m.Widok().Uwaga,
              "No temperature adjustment (B.10) is made: t0 and t are the concrete's ages in "
              "days at 20 °C.");
}

// A section whose properties fail is a refusal of its own, whatever is
// typed.
TEST(ModelPelzania, ASectionThatCannotBeComputedIsARefusal) {
    TTekstyWejscia t;
    t[TPole::lbe_bd1_] = "0";
    TModelPelzania m(std::nullopt, Prostokat, t, 0);
    EXPECT_FALSE(m.Widok().OK);
    EXPECT_EQ(m.Widok().Pole_Bledu, TPolePelzania::Przekroj);
    EXPECT_EQ(m.Widok().Komunikat,
              "Pole przekroju Ac = 0 m² nie jest dodatnie: popraw wymiary przekroju");
    // A typed u does not help: the area is what fails.
    m.Wpisz(TPolePelzania::u, "2");
    EXPECT_FALSE(m.Widok().OK);
}

// ---------------------------------------------------------------------------
// What the window model keeps.

TEST(ModelOknaPelzanie, OkKeepsTheInputsWritesTheFieldAndOutdatesTheResults) {
    TRejestrator rej;
    TModelOkna okno(rej, false);
    EXPECT_FALSE(okno.Widok().Pelzanie);
    okno.btn_Obliczenia_Click();
    EXPECT_FALSE(okno.Nieaktualne());
    EXPECT_NE(okno.Projekt().Panel.lbl_MNS_Med1_.Caption, "MEd1 = 0,00 kNm");

    TModelPelzania dialog(okno);
    dialog.Wpisz(TPolePelzania::RH, "80");
    ASSERT_TRUE(dialog.Tekst_Pola());
    okno.Przyjmij_Pelzanie(dialog.Dane(), *dialog.Tekst_Pola());
    EXPECT_EQ(okno.Widok().Pelzanie, dialog.Dane());
    EXPECT_EQ(okno.Widok().Teksty[TPole::lbe_pelz_], *dialog.Tekst_Pola());
    EXPECT_TRUE(okno.Nieaktualne());
    EXPECT_EQ(okno.Projekt().Panel.lbl_MNS_Med1_.Caption, "MEd1 = 0,00 kNm");

    // The inputs go with the input set and come back with it.
    const TDanePliku plik = okno.Dane_Pliku();
    EXPECT_EQ(plik.Pelzanie, dialog.Dane());
    TModelOkna inne(rej, false);
    inne.Wczytaj(plik);
    EXPECT_EQ(inne.Widok().Pelzanie, dialog.Dane());
    // The dialog opens with them.
    EXPECT_EQ(TModelPelzania(inne).Dane(), dialog.Dane());
    EXPECT_TRUE(TModelPelzania(inne).Widok().Usun);
    // A file without them takes them away.
    inne.Wczytaj(TDanePliku{});
    EXPECT_FALSE(inne.Widok().Pelzanie);

    // "Remove": the field keeps its text.
    okno.btn_Obliczenia_Click();
    okno.Usun_Pelzanie();
    EXPECT_FALSE(okno.Widok().Pelzanie);
    EXPECT_FALSE(okno.Dane_Pliku().Pelzanie);
    EXPECT_EQ(okno.Widok().Teksty[TPole::lbe_pelz_], *dialog.Tekst_Pola());
    EXPECT_TRUE(okno.Nieaktualne());
    EXPECT_TRUE(rej.Zdarzenia.empty());
}

} // namespace

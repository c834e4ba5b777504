// Effective length, imperfection and the slenderness criterion
// (EN 1992-1-1 5.8.3): Dlugosc_Efektywna and Smuklosc_Graniczna.
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;
using testy::Wartownik;

// The state of a run up to the section properties, from the texts.
TProjekt Po_Charakterystykach(const TTekstyWejscia &teksty, const TFlagi &flagi = {}) {
    // The order matters: the flags are set after the initial data so that the caller's choice
    // stays, and the centroid offset and section properties need the dimensions and bars just
    // acquired.
    TProjekt p;
    Dane_Poczatkowe(p, teksty);
    p.Flagi = flagi;
    testy::TRejestrator rej;
    // This is an EXPECT because GoogleTest's ASSERT macros can only be used in functions returning
    // void.
    EXPECT_TRUE(Pobierz_Dane(p.Stan, teksty, p.Flagi, rej));
    p.Stan.Przesuniecie_SC = Przesuniecie_Srodka_Ciezkosci(p.Stan);
    Charakterystyki_Przekroju(p.Stan);
    return p;
}

// The length must come first: it writes k1, k2, l0 and ei, and the slenderness then divides that
// l0 by the radius of gyration. An error in the first call leaves the second one unrun.
void Smuklosc(TProjekt &p) {
    Dlugosc_Efektywna(p.Stan, p.Flagi);
    Smuklosc_Graniczna(p.Stan, p.Flagi);
}

// ---------------------------------------------------------------------------
// The worked example: every field at the texts the window opens with.

TEST(Smuklosc, WorkedExampleBraced) {
    TProjekt p = Po_Charakterystykach(TTekstyWejscia{});
    ASSERT_TRUE(p.Stan.Usztywniony);
    Smuklosc(p);
    const TWyniki &w = p.Stan.Wyniki;
    EXPECT_NEAR(p.Stan.Material.Ecm, 37.2779, 5e-5);
    EXPECT_DOUBLE_EQ(p.Stan.Przekroj.Ic, 0.0072);
    EXPECT_NEAR(w.k1, 536.80, 5e-3);
    EXPECT_NEAR(w.k2, 178.93, 5e-3);
    // Braced: l0 = 0,5 · L · sqrt((1 + k1 / (0,45 + k1)) · (1 + k2 / (0,45 + k2))). With k this
    // large each bracket is nearly 2, so l0 comes close to the full L of 5.
    EXPECT_NEAR(w.l0, 4.99582, 5e-6);
    EXPECT_NEAR(w.ei, 0.0124895, 5e-8);
    EXPECT_DOUBLE_EQ(w.ei, w.l0 / 400);
    EXPECT_DOUBLE_EQ(w.fi_ef, 1.05);
    // A = 1 / (1 + 0,2 · 1,05) = 0,826446.
    EXPECT_NEAR(w.A, 0.826446, 5e-7);
    // B = sqrt(1 + 2 · omega), where omega is the reinforcement ratio. The opening texts give no
    // bar area, so it is exactly 1.
    EXPECT_EQ(w.B, 1.0);
    EXPECT_NEAR(w.rm, 0.333333, 5e-7);
    EXPECT_NEAR(w.C, 1.366667, 5e-7);
    EXPECT_DOUBLE_EQ(w.n, 0.035);
    // The limit is 20 · A · B · C / sqrt(n) = 20 · 0,826446 · 1 · 1,366667 / sqrt(0,035).
    EXPECT_NEAR(w.lambda_lim, 120.746, 5e-4);
    EXPECT_EQ(w.I_lambda, p.Stan.Przekroj.Ic);
    EXPECT_EQ(w.A_lambda, p.Stan.Przekroj.Ac);
    // i = sqrt(0,0072 / 0,24) = 0,173205, and lambda is l0 / i = 4,99582 / 0,173205.
    EXPECT_NEAR(w.i, 0.173205, 5e-7);
    EXPECT_NEAR(w.lambda, 28.8434, 5e-5);
    // 0,6 · 30 + 0,4 · 10 = 22, with the moment of larger magnitude taking the factor 0,6.
    EXPECT_DOUBLE_EQ(w.M0e, 22.0);
    EXPECT_LE(w.lambda, w.lambda_lim);
}

TEST(Smuklosc, WorkedExampleUnbraced) {
    TProjekt p = Po_Charakterystykach(TTekstyWejscia{});
    p.Stan.Usztywniony = false;
    Smuklosc(p);
    const TWyniki &w = p.Stan.Wyniki;
    EXPECT_NEAR(w.l0, 183.235, 5e-4);
    const double pierwszy = std::sqrt(1 + 10 * w.k1 * w.k2 / (w.k1 + w.k2));
    EXPECT_NEAR(pierwszy, 36.647, 5e-4);
    // The unbraced length is L times the larger of two terms. The square root wins here at 36,6,
    // since the product (1 + k1 / (1 + k1)) · (1 + k2 / (1 + k2)) stays below 4 for positive k.
    EXPECT_DOUBLE_EQ(w.l0, 5.0 * pierwszy);
    EXPECT_NEAR(w.lambda, 1057.9, 5e-2);
    EXPECT_NEAR(w.lambda_lim, 120.746, 5e-4);
}

TEST(Smuklosc, EightBarsRaiseTheLimit) {
    TTekstyWejscia teksty;
    teksty.lbe_licz_pret_ = "8";
    teksty.edt_pret = testy::Osiem_Pretow();
    TProjekt p = Po_Charakterystykach(teksty);
    Smuklosc(p);
    // Only B differs from the example without bars, and the limit grows in proportion to it:
    // 120,746 · 1,120254 = 135,266.
    EXPECT_NEAR(p.Stan.Wyniki.B, 1.120254, 5e-7);
    EXPECT_NEAR(p.Stan.Wyniki.lambda_lim, 135.266, 5e-4);
}

// ---------------------------------------------------------------------------
// Relative flexibility: computed k never below 0,1.

TStan Stan_k(double teta1, double teta2) {
    // The numbers make Ecm · Ic / L · 10^6 equal to 6000, so k is simply teta / |M| · 6000. M02 is
    // negative so that a missing absolute value would show in k2.
    TStan s;
    s.Usztywniony = true;
    s.Obciazenie.teta1 = teta1;
    s.Obciazenie.teta2 = teta2;
    s.Obciazenie.M01 = 10;
    s.Obciazenie.M02 = -20;
    s.Obciazenie.L = 5;
    s.Material.Ecm = 30;
    s.Przekroj.Ic = 0.001;
    return s;
}

TEST(Dlugosc_Efektywna, ComputedKLeftToRightWithLowerBound) {
    // k = teta / |M| · Ecm · Ic / L · 10^6
    TStan s = Stan_k(0.001, 0.002);
    Dlugosc_Efektywna(s, TFlagi{});
    EXPECT_DOUBLE_EQ(s.Wyniki.k1, 0.001 / 10 * 30 * 0.001 / 5 * 1000000); // 0,6
    EXPECT_DOUBLE_EQ(s.Wyniki.k2, 0.002 / 20 * 30 * 0.001 / 5 * 1000000); // 0,6

    // The raw k1 values are 0, -60, 6e-7 and 0,06, and k2 is half of each. The bound replaces zero
    // and negative results as well as small ones.
    for (const double teta : {0.0, -0.1, 1e-9, 0.0001}) {
        SCOPED_TRACE(teta);
        TStan m = Stan_k(teta, teta);
        Dlugosc_Efektywna(m, TFlagi{});
        EXPECT_EQ(m.Wyniki.k1, 0.1);
        EXPECT_EQ(m.Wyniki.k2, 0.1);
    }
    // raw k of 0,1 and a little above
    TStan d = Stan_k(1.0 / 6000, 0.0002);
    Dlugosc_Efektywna(d, TFlagi{});
    // The raw value is 0,1 only up to rounding: it may land just above the bound and be kept, so
    // equality is not required.
    EXPECT_NEAR(d.Wyniki.k1, 0.1, 1e-15);
    EXPECT_EQ(d.Wyniki.k2, 0.1); // raw 0,06
}

TEST(Dlugosc_Efektywna, RawKJustAboveTheBoundIsKept) {
    // Both ends give 0,00017 / 10 · 6000 = 0,102, so the bound must leave them alone.
    TStan s = Stan_k(0.00017, 0.00034);
    Dlugosc_Efektywna(s, TFlagi{});
    EXPECT_DOUBLE_EQ(s.Wyniki.k1, 0.102);
    EXPECT_DOUBLE_EQ(s.Wyniki.k2, 0.102);
}

// One case with k1 and k2 given by the user; L is fixed at 5 in the test body.
struct TDlugosc {
    const char *nazwa;
    double k1, k2;
    bool usztywniony;
    double l0;
    double tolerancja = 5e-6; // half a unit of the last printed digit
};

void PrintTo(const TDlugosc &p, std::ostream *os) {
    *os << p.nazwa;
}

class Dlugosci : public ::testing::TestWithParam<TDlugosc> {};

TEST_P(Dlugosci, GivenKs) {
    const auto &p = GetParam();
    TStan s;
    s.Usztywniony = p.usztywniony;
    s.Obciazenie.L = 5;
    s.Wyniki.k1 = p.k1;
    s.Wyniki.k2 = p.k2;
    // With these flags k1 and k2 are inputs rather than results. They must come through unchanged,
    // even below the bound of 0,1 that applies to computed values.
    Dlugosc_Efektywna(s, TFlagi{true, true, 0});
    EXPECT_EQ(s.Wyniki.k1, p.k1);
    EXPECT_EQ(s.Wyniki.k2, p.k2);
    EXPECT_NEAR(s.Wyniki.l0, p.l0, p.tolerancja);
    // The imperfection follows from the length just found, so it is compared with the computed l0
    // and not with the rounded figure in the table.
    EXPECT_DOUBLE_EQ(s.Wyniki.ei, s.Wyniki.l0 / 400);
}

// Braced with k = 1: 2,5 · (1 + 1 / 1,45) = 4,22414. Unbraced with k = 1: the root sqrt(1 + 10 · 1
// / 2) = 2,449 beats the product 1,5 · 1,5 = 2,25, and 5 · 2,449 = 12,247.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Dlugosci,
    ::testing::Values(TDlugosc{"k1_k2_1_braced", 1, 1, true, 4.22414},
                      TDlugosc{"k1_k2_1_unbraced", 1, 1, false, 12.2474, 5e-5}, // sqrt(6) wins
                      TDlugosc{"k1_k2_01_braced", 0.1, 0.1, true, 2.95455},
                      TDlugosc{"k1_k2_01_unbraced", 0.1, 0.1, false, 6.12372}, // sqrt(1,5)
                      TDlugosc{"k1_k2_0_braced", 0, 0, true, 2.5},
                      // given values below 0,1 are used as given
                      TDlugosc{"k1_k2_005_braced", 0.05, 0.05, true, 2.5 * (1 + 0.05 / 0.5)},
                      // the product term wins: (1 + 9/10)(1 + 0,01/1,01) > sqrt(1 + 10·0,09/9,01)
                      TDlugosc{"product_term_wins", 9, 0.01, false,
                               5 * (1 + 9.0 / 10) * (1 + 0.01 / 1.01)}),
    [](const auto &przypadek) { return std::string(przypadek.param.nazwa); });

// ---------------------------------------------------------------------------
// Moment ratio, factor C and the equivalent moment.

struct TMomenty {
    const char *nazwa;
    double M01, M02;
    bool bez_obciazenia;
    // This moment counts only when bez_obciazenia is false; otherwise M0e is computed from the end
    // moments.
    double M0e_podany;
    double rm, C, M0e;
};

void PrintTo(const TMomenty &p, std::ostream *os) {
    *os << p.nazwa;
}

class Momenty : public ::testing::TestWithParam<TMomenty> {};

TEST_P(Momenty, RatioFactorAndEquivalentMoment) {
    const auto &p = GetParam();
    TProjekt proj = Po_Charakterystykach(TTekstyWejscia{});
    // Flag and moments are changed after the section properties are ready and before the run, so
    // the texts supply everything else.
    proj.Flagi.Bez_Obciazenia_Poprzecznego = p.bez_obciazenia;
    proj.Stan.Obciazenie.M01 = p.M01;
    proj.Stan.Obciazenie.M02 = p.M02;
    proj.Stan.Obciazenie.M0e = p.M0e_podany;
    Smuklosc(proj);
    EXPECT_NEAR(proj.Stan.Wyniki.rm, p.rm, 1e-15);
    EXPECT_NEAR(proj.Stan.Wyniki.C, p.C, 1e-15);
    EXPECT_DOUBLE_EQ(proj.Stan.Wyniki.M0e, p.M0e);
}

// rm is the end moment of smaller magnitude over the larger one, with its sign, and C = 1,7 - rm.
// For -10 and 30 that gives rm = -1/3, C = 2,033 and M0e = 18 - 4 = 14, which is above the lower
// limit 0,4 · 30 = 12.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Momenty,
    ::testing::Values(TMomenty{"same_sign", 10, 30, true, 0, 1.0 / 3, 1.7 - 1.0 / 3, 22},
                      TMomenty{"opposite_signs", -10, 30, true, 0, -1.0 / 3, 1.7 + 1.0 / 3, 14},
                      // |0,6·30 - 0,4·30| = 6 < |0,4·30| = 12: the second term wins
                      TMomenty{"equal_and_opposite", -30, 30, true, 0, -1, 2.7, 12},
                      TMomenty{"both_negative", -10, -30, true, 0, 1.0 / 3, 1.7 - 1.0 / 3, 22},
                      // with transverse load the given value is used unchanged
                      TMomenty{"given_M0e", -30, 30, false, 7.5, -1, 2.7, 7.5},
                      TMomenty{"given_M0e_large", 10, 30, false, 123.45, 1.0 / 3, 1.7 - 1.0 / 3,
                               123.45}),
    [](const auto &przypadek) { return std::string(przypadek.param.nazwa); });

// ---------------------------------------------------------------------------
// Faults, in the order they occur, with the state left behind: the fields of
// Wyniki in the order they are written, the first `nowe` of them new, the rest
// as before.

using TPoleWynikow = double TWyniki::*;
// The position in this array is the meaning of `nowe`, so a change in the order in which the
// calculation writes its results has to be made here too, along with the counts in the table.
constexpr std::array<TPoleWynikow, 16> Kolejnosc = {
    &TWyniki::k1,       &TWyniki::k2, &TWyniki::l0,         &TWyniki::ei,
    &TWyniki::fi_ef,    &TWyniki::A,  &TWyniki::B,          &TWyniki::rm,
    &TWyniki::C,        &TWyniki::n,  &TWyniki::lambda_lim, &TWyniki::I_lambda,
    &TWyniki::A_lambda, &TWyniki::i,  &TWyniki::lambda,     &TWyniki::M0e};

struct TBladSmuklosci {
    const char *nazwa;
    void (*zmiana)(TProjekt &);
    const char *komunikat;
    // It is also the index of the first field that must still hold its old value: 10 means
    // everything up to n was written and lambda_lim was not.
    std::size_t nowe;
};

void PrintTo(const TBladSmuklosci &p, std::ostream *os) {
    *os << p.nazwa;
}

// Giving k1 and k2 bypasses their calculation, so a case can reach the later formulas with values
// that could not be computed. Both fields are overwritten here, so they count among the new ones.
void Podane_k(TProjekt &p, double k1, double k2, bool usztywniony) {
    p.Flagi.K1_K2_Uzytkownika = true;
    p.Stan.Wyniki.k1 = k1;
    p.Stan.Wyniki.k2 = k2;
    p.Stan.Usztywniony = usztywniony;
}

class Bledy_Smuklosci : public ::testing::TestWithParam<TBladSmuklosci> {};

TEST_P(Bledy_Smuklosci, MessageAndStateLeftBehind) {
    const auto &p = GetParam();
    TProjekt proj = Po_Charakterystykach(TTekstyWejscia{});
    // The sentinel must be laid down before the case's change is applied, or it would wipe out the
    // k1 and k2 set by Podane_k.
    proj.Stan.Wyniki = testy::Wypelniony<TWyniki>(Wartownik);
    p.zmiana(proj);
    EXPECT_EQ(Komunikat_Bledu([&] { Smuklosc(proj); }), p.komunikat);
    for (std::size_t k = 0; k < Kolejnosc.size(); ++k) {
        if (k < p.nowe)
            EXPECT_NE(proj.Stan.Wyniki.*Kolejnosc[k], Wartownik) << "field " << k;
        else
            EXPECT_EQ(proj.Stan.Wyniki.*Kolejnosc[k], Wartownik) << "field " << k;
    }
}

// A nonzero number over zero gives the division message, while 0/0 and the root of a negative
// number give the invalid operation. With k1 = -0,45 the braced denominator 0,45 + k1 is 0; with
// k1 = -0,3 the bracket is 1 - 0,3 / 0,15 = -1 and the radicand is negative. Unbraced, k = 2 and
// -2 give -4 / 0, and two zeros give 0/0.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Bledy_Smuklosci,
    ::testing::Values(
        TBladSmuklosci{"M01_zero", [](TProjekt &p) { p.Stan.Obciazenie.M01 = 0; },
                       rtl::kDzieleniePrzezZero, 0},
        TBladSmuklosci{"M01_zero_teta1_zero",
                       [](TProjekt &p) {
                           p.Stan.Obciazenie.M01 = 0;
                           // With teta1 also zero the first quotient becomes 0/0, which changes
                           // the message but not the place of the fault.
                           p.Stan.Obciazenie.teta1 = 0;
                       },
                       rtl::kNiedozwolonaOperacja, 0},
        TBladSmuklosci{"M02_zero", [](TProjekt &p) { p.Stan.Obciazenie.M02 = 0; },
                       rtl::kDzieleniePrzezZero, 1},
        TBladSmuklosci{"M02_zero_teta2_zero",
                       [](TProjekt &p) {
                           p.Stan.Obciazenie.M02 = 0;
                           // k1 has already been stored by the time the second end gives 0/0,
                           // hence one new field.
                           p.Stan.Obciazenie.teta2 = 0;
                       },
                       rtl::kNiedozwolonaOperacja, 1},
        TBladSmuklosci{"L_zero", [](TProjekt &p) { p.Stan.Obciazenie.L = 0; },
                       rtl::kDzieleniePrzezZero, 0},
        TBladSmuklosci{"L_zero_teta1_zero",
                       [](TProjekt &p) {
                           p.Stan.Obciazenie.L = 0;
                           // A zero teta1 keeps the numerator at 0 until it is divided by L, so
                           // this too is 0/0.
                           p.Stan.Obciazenie.teta1 = 0;
                       },
                       rtl::kNiedozwolonaOperacja, 0},
        TBladSmuklosci{"braced_k1_minus_045", [](TProjekt &p) { Podane_k(p, -0.45, 1, true); },
                       rtl::kDzieleniePrzezZero, 2},
        TBladSmuklosci{"braced_negative_product", [](TProjekt &p) { Podane_k(p, -0.3, 1, true); },
                       rtl::kNiedozwolonaOperacja, 2},
        TBladSmuklosci{"unbraced_k_sum_zero", [](TProjekt &p) { Podane_k(p, 2, -2, false); },
                       rtl::kDzieleniePrzezZero, 2},
        TBladSmuklosci{"unbraced_k1_minus_1", [](TProjekt &p) { Podane_k(p, -1, 0.5, false); },
                       rtl::kDzieleniePrzezZero, 2},
        TBladSmuklosci{"unbraced_k_zero", [](TProjekt &p) { Podane_k(p, 0, 0, false); },
                       rtl::kNiedozwolonaOperacja, 2},
        TBladSmuklosci{"unbraced_negative_radicand",
                       [](TProjekt &p) { Podane_k(p, -0.5, 2, false); }, rtl::kNiedozwolonaOperacja,
                       2},
        TBladSmuklosci{"fi_ef_minus_5",
                       [](TProjekt &p) {
                           // fi_ef = -5 · 1 makes the denominator of A equal to 1 + 0,2 · (-5) =
                           // 0. fi_ef itself is stored before that.
                           p.Stan.Obciazenie.fi = -5;
                           p.Stan.Obciazenie.M0Eqp_M0Ed = 1;
                       },
                       rtl::kDzieleniePrzezZero, 5},
        TBladSmuklosci{"Ac_zero",
                       [](TProjekt &p) {
                           p.Stan.Przekroj.Ac = 0;
                           // The opening texts give As = 0, so some steel is needed for the ratio
                           // in B to be a nonzero number over zero and not 0/0.
                           p.Stan.Przekroj.As = 0.001;
                       },
                       rtl::kDzieleniePrzezZero, 6},
        TBladSmuklosci{"Ac_and_As_zero", [](TProjekt &p) { p.Stan.Przekroj.Ac = 0; },
                       rtl::kNiedozwolonaOperacja, 6},
        TBladSmuklosci{"fcd_zero",
                       [](TProjekt &p) {
                           p.Stan.Material.fcd = 0;
                           p.Stan.Przekroj.As = 0.001;
                       },
                       rtl::kDzieleniePrzezZero, 6},
        TBladSmuklosci{"B_negative_radicand", [](TProjekt &p) { p.Stan.Przekroj.As = -1; },
                       rtl::kNiedozwolonaOperacja, 6},
        TBladSmuklosci{"both_moments_zero",
                       [](TProjekt &p) {
                           // With zero moments a computed k1 would fail first, so k1 and k2 are
                           // given to let the run reach the moment ratio 0/0.
                           Podane_k(p, 1, 1, true);
                           p.Stan.Obciazenie.M01 = 0;
                           p.Stan.Obciazenie.M02 = 0;
                       },
                       rtl::kNiedozwolonaOperacja, 7},
        TBladSmuklosci{"NEd_negative", [](TProjekt &p) { p.Stan.Obciazenie.NEd = -300; },
                       rtl::kNiedozwolonaOperacja, 10},
        TBladSmuklosci{"NEd_zero", [](TProjekt &p) { p.Stan.Obciazenie.NEd = 0; },
                       rtl::kDzieleniePrzezZero, 10},
        TBladSmuklosci{"Ic_negative", [](TProjekt &p) { p.Stan.Przekroj.Ic = -0.0072; },
                       rtl::kNiedozwolonaOperacja, 13},
        TBladSmuklosci{"Ic_zero", [](TProjekt &p) { p.Stan.Przekroj.Ic = 0; },
                       rtl::kDzieleniePrzezZero, 14}),
    [](const auto &przypadek) { return std::string(przypadek.param.nazwa); });

TEST(Bledy_Smuklosci, StoredValuesBeforeTheFault) {
    TProjekt proj = Po_Charakterystykach(TTekstyWejscia{});
    proj.Stan.Wyniki = testy::Wypelniony<TWyniki>(Wartownik);
    proj.Stan.Obciazenie.NEd = -300;
    EXPECT_EQ(Komunikat_Bledu([&] { Smuklosc(proj); }), rtl::kNiedozwolonaOperacja);
    // The sign of the axial force is kept in n, which is stored before its square root fails.
    EXPECT_DOUBLE_EQ(proj.Stan.Wyniki.n, -0.035);
    EXPECT_NEAR(proj.Stan.Wyniki.C, 1.366667, 5e-7);

    // The force is made positive again so that the second run gets past the root of n and reaches
    // the radius of gyration.
    proj.Stan.Obciazenie.NEd = 300;
    proj.Stan.Przekroj.Ic = 0;
    EXPECT_EQ(Komunikat_Bledu([&] { Smuklosc(proj); }), rtl::kDzieleniePrzezZero);
    // i = sqrt(0 / Ac) = 0 is a valid result and is stored; the fault is the next step, l0 / i.
    EXPECT_EQ(proj.Stan.Wyniki.i, 0.0);
    EXPECT_EQ(proj.Stan.Wyniki.k1, 0.1); // Ic = 0 gives a raw k of 0
}

} // namespace

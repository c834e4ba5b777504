// The nominal stiffness method (EN 1992-1-1 5.8.7), the nominal curvature
// method (5.8.8) and the calculation run with the results group.
#include "rdzen/unt_language/teksty.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;
using testy::TRejestrator;
using testy::Wartownik;

// The column of the worked examples: rectangle 0,4 m x 0,6 m with 8 bars of
// 3,14 cm² at ±0,25 m, the inputs of both methods set directly.
TStan Przyklad(bool usztywniony) {
    TStan s;
    s.Usztywniony = usztywniony;
    // The shape does not enter the stiffness method's expected values here, because Ac and Ic are
    // set by hand. The curvature method does use it, to choose between h / 2 and r for the
    // effective depth.
    s.Typ_Przekroju = Prostokat;
    s.Przekroj.bd1 = 0.4;
    s.Przekroj.h = 0.6;
    // r equals h / 2, so a circle and a rectangle would give the same effective depth. Tests that
    // must tell the two apart set r to 0,25.
    s.Przekroj.r = 0.3;
    // The section values follow from the dimensions and bars: Ac = 0,4·0,6, Ic = 0,4·0,6³/12, As =
    // 8·3,14 cm² = 0,002512 m², Is = 0,002512·0,25² = 0,000157 m⁴. Nothing recomputes them, so a
    // test that changes a dimension does not change these.
    s.Przekroj.Ac = 0.24;
    s.Przekroj.As = 0.002512;
    s.Przekroj.Ic = 0.0072;
    s.Przekroj.Is = 0.000157;
    // Units differ between fields: strengths are in MPa, the moduli Ecm and Es in GPa, and eps_yd
    // in per mille (435 / 200 = 2,175). The loads below are in kN and kNm.
    s.Material.fck = 30;
    s.Material.Ecm = 32.83657;
    s.Material.Es = 200;
    s.Material.fcd = 21.428571;
    s.Material.fyd = 435;
    s.Material.eps_yd = 2.175;
    s.Obciazenie.NEd = 2500;
    s.Obciazenie.M01 = 20;
    s.Obciazenie.M02 = 50;
    // The slenderness results that both methods read are filled in directly, so each method runs
    // without the steps before it. They fit the data above: n = 2500 / (0,24·21428,571), lambda =
    // 10 / 0,173205, ei = 10 / 400.
    s.Wyniki.n = 0.486111;
    s.Wyniki.lambda = 57.73503;
    s.Wyniki.fi_ef = 1.4;
    s.Wyniki.l0 = 10;
    s.Wyniki.ei = 0.025;
    // 38 = 0,6·50 + 0,4·20. It is an input in these tests, so changing M01 or M02 alone leaves it
    // as it is.
    s.Wyniki.M0e = 38;
    return s;
}

// Every result starts as the sentinel, so a field that still equals it afterwards was not written.
// That separates "left alone" from "set to 0", which the unbraced MEde needs.
TWynikiMetod Metody_Wartownik() {
    return {Wartownik, Wartownik, Wartownik, Wartownik, Wartownik, Wartownik};
}

// Used after a failed stiffness run: the three moments must still hold the sentinel, so an error
// leaves no partly updated set of results.
void Sprawdz_Niezmienione_MNS(const TWynikiMetod &m) {
    EXPECT_EQ(m.MNS_MEd1, Wartownik);
    EXPECT_EQ(m.MNS_MEd2, Wartownik);
    EXPECT_EQ(m.MNS_MEde, Wartownik);
}

// ---------------------------------------------------------------------------
// Nominal stiffness.

TEST(Oblicz_MNS, WorkedExampleIntermediateValues) {
    TStan s = Przyklad(true);
    TWynikiMetod m;
    Oblicz_MNS(s, m);
    const TWyniki &w = s.Wyniki;
    // The chain in numbers: ro = 0,002512 / 0,24, k1_s = √(30 / 20), k2_s = 0,486111·57,73503 /
    // 170, and Kc = k1_s·k2_s / (1 + 1,4).
    EXPECT_NEAR(w.ro, 0.0104667, 5e-8);
    EXPECT_NEAR(w.k1_s, 1.224745, 5e-7);
    EXPECT_NEAR(w.k2_s, 0.165092, 5e-7);
    EXPECT_EQ(w.Ks, 1.0);
    // 0,0842482 with the unrounded n and lambda; the example's rounded inputs give 0,0842481
    EXPECT_NEAR(w.Kc, 0.0842482, 2e-7);
    // Ecd = 32,83657 / 1,2. EI is in MNm²: the concrete gives 0,0842482·27363,81·0,0072 = 16,60
    // and the steel 200000·0,000157 = 31,40. NB = π²·EI / l0² is stored in kN, and the factor is 1
    // + 1 / (4737,264 / 2500 − 1).
    EXPECT_NEAR(w.Ecd, 27.36381, 5e-6);
    EXPECT_NEAR(w.EI, 47.99852, 5e-6);
    EXPECT_NEAR(w.NB, 4737.264, 5e-4);
    EXPECT_NEAR(w.Mnoznik, 2.117436, 5e-7);
}

TEST(Oblicz_MNS, WorkedExampleBraced) {
    TStan s = Przyklad(true);
    TWynikiMetod m = Metody_Wartownik();
    Oblicz_MNS(s, m);
    // Each end moment gains 2500·0,025 = 62,5 kNm, and only the span moment is magnified: (38 +
    // 62,5)·2,117436 = 212,80.
    EXPECT_NEAR(m.MNS_MEd1, 82.50, 5e-3);
    EXPECT_NEAR(m.MNS_MEd2, 112.50, 5e-3);
    EXPECT_NEAR(m.MNS_MEde, 212.80, 5e-3);
    // the end moments are the first-order moments plus NEd·ei, not magnified
    EXPECT_EQ(m.MNS_MEd1, 20 + 2500 * 0.025);
    EXPECT_EQ(m.MNS_MEd2, 50 + 2500 * 0.025);
    // the curvature method's results are not this method's
    EXPECT_EQ(m.MNK_MEd1, Wartownik);
    EXPECT_EQ(m.MNK_MEde, Wartownik);
}

TEST(Oblicz_MNS, WorkedExampleUnbraced) {
    TStan s = Przyklad(false);
    TWynikiMetod m = Metody_Wartownik();
    Oblicz_MNS(s, m);
    // Without bracing the factor moves to the end moments: 82,5·2,117436 = 174,69 and
    // 112,5·2,117436 = 238,21. MEde is written as 0, not skipped, since the sentinel is gone.
    EXPECT_NEAR(m.MNS_MEd1, 174.69, 5e-3);
    EXPECT_NEAR(m.MNS_MEd2, 238.21, 5e-3);
    EXPECT_EQ(m.MNS_MEde, 0.0);
}

TEST(Oblicz_MNS, OnlyAbsoluteMomentsEnterTheResults) {
    // Both branches are covered because braced and unbraced columns combine the moments
    // differently. The comparison is exact: the sign has to be dropped before NEd·ei is added, or
    // −20 + 62,5 would give 42,5 instead of 82,5.
    for (bool usztywniony : {true, false}) {
        TStan a = Przyklad(usztywniony);
        TStan b = Przyklad(usztywniony);
        b.Obciazenie.M01 = -20;
        b.Obciazenie.M02 = -50;
        // M0e is not derived again from M01 and M02 here, so its sign has to be turned separately.
        b.Wyniki.M0e = -38;
        TWynikiMetod ma, mb;
        Oblicz_MNS(a, ma);
        Oblicz_MNS(b, mb);
        EXPECT_EQ(ma.MNS_MEd1, mb.MNS_MEd1);
        EXPECT_EQ(ma.MNS_MEd2, mb.MNS_MEd2);
        EXPECT_EQ(ma.MNS_MEde, mb.MNS_MEde);
    }
}

TEST(Oblicz_MNS, RatioOfExactly0002Passes) {
    TStan s = Przyklad(true);
    // The limit itself is accepted, so the test on ro is strictly "less than". Ac and As are
    // chosen so that the quotient compares equal to the literal 0,002.
    s.Przekroj.Ac = 0.5;
    s.Przekroj.As = 0.001; // 0,001 / 0,5 = 0,002 exactly
    TWynikiMetod m;
    Oblicz_MNS(s, m);
    EXPECT_EQ(s.Wyniki.ro, 0.002);
}

TEST(Oblicz_MNS, RatioBelow0002FailsBeforeAnyStiffness) {
    // 0,000999 / 0,5 = 0,001998 lies just under the limit, and 0 is a section without steel.
    for (double As : {0.000999, 0.0}) {
        SCOPED_TRACE(As);
        TStan s = Przyklad(true);
        s.Przekroj.Ac = 0.5;
        s.Przekroj.As = As;
        // All results are overwritten with the sentinel first and the six inputs of the method are
        // put back after it. In the other order the inputs would be lost.
        s.Wyniki = testy::Wypelniony<TWyniki>(Wartownik);
        s.Wyniki.n = 0.486111;
        s.Wyniki.lambda = 57.73503;
        s.Wyniki.fi_ef = 1.4;
        s.Wyniki.l0 = 10;
        s.Wyniki.ei = 0.025;
        s.Wyniki.M0e = 38;
        TWynikiMetod m = Metody_Wartownik();
        EXPECT_EQ(Komunikat_Bledu([&] { Oblicz_MNS(s, m); }), "ro < 0,002");
        // These checks fix the order of work: ro, k1_s and k2_s are stored before the ratio is
        // tested, and the rest, from Ks on, is untouched when it fails.
        EXPECT_DOUBLE_EQ(s.Wyniki.ro, As / 0.5);
        EXPECT_NEAR(s.Wyniki.k1_s, 1.224745, 5e-7);
        EXPECT_NEAR(s.Wyniki.k2_s, 0.165092, 5e-7);
        EXPECT_EQ(s.Wyniki.Ks, Wartownik);
        EXPECT_EQ(s.Wyniki.Kc, Wartownik);
        EXPECT_EQ(s.Wyniki.Ecd, Wartownik);
        EXPECT_EQ(s.Wyniki.EI, Wartownik);
        EXPECT_EQ(s.Wyniki.NB, Wartownik);
        EXPECT_EQ(s.Wyniki.Mnoznik, Wartownik);
        Sprawdz_Niezmienione_MNS(m);
    }
}

// One case: the two inputs whose product over 170 gives k2_s, and the value expected after the
// cap.
struct TK2s {
    double n, lambda, k2_s;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// TK2s. It makes a failed case show its inputs instead of raw bytes.
void PrintTo(const TK2s &p, std::ostream *os) {
    *os << "n " << p.n << " lambda " << p.lambda;
}

class K2s : public ::testing::TestWithParam<TK2s> {};

TEST_P(K2s, LimitedTo020) {
    TStan s = Przyklad(true);
    // n and lambda are replaced independently of NEd and l0, which keep the example's values, so a
    // pair such as 1 and 100 need not describe a real column.
    s.Wyniki.n = GetParam().n;
    s.Wyniki.lambda = GetParam().lambda;
    TWynikiMetod m;
    Oblicz_MNS(s, m);
    EXPECT_DOUBLE_EQ(s.Wyniki.k2_s, GetParam().k2_s);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, K2s,
                         ::testing::Values(TK2s{0.5, 68, 0.2},  // 34 / 170 = 0,20 exactly
                                           TK2s{1, 100, 0.2},   // 0,588 -> 0,20
                                           TK2s{0.25, 68, 0.1}, // below the cap
                                           TK2s{0.486111, 57.73503, 0.486111 * 57.73503 / 170}));

TEST(Oblicz_MNS, BucklingLoadEqualToAxialForceIsDivisionByZero) {
    TStan s = Przyklad(true);
    TWynikiMetod m;
    Oblicz_MNS(s, m);
    // The exact NB comes from a first run. It does not depend on NEd as long as n is set by hand,
    // so using it as the axial force makes NB / NEd − 1 exactly zero on the second run.
    const double NB = s.Wyniki.NB;

    s.Obciazenie.NEd = NB;
    const double ro = s.Wyniki.ro;
    // Fields written before the division are told from those after it by resetting them: EI and NB
    // are computed again, while the factor keeps the sentinel because its own division fails.
    s.Wyniki.Mnoznik = Wartownik;
    s.Wyniki.EI = Wartownik;
    s.Wyniki.NB = Wartownik;
    m = Metody_Wartownik();
    EXPECT_EQ(Komunikat_Bledu([&] { Oblicz_MNS(s, m); }), "Floating point division by zero");
    EXPECT_EQ(s.Wyniki.ro, ro);
    EXPECT_NE(s.Wyniki.EI, Wartownik);
    EXPECT_EQ(s.Wyniki.NB, NB);
    EXPECT_EQ(s.Wyniki.Mnoznik, Wartownik);
    Sprawdz_Niezmienione_MNS(m);
}

TEST(Oblicz_MNS, BucklingLoadJustAboveAxialForceSucceeds) {
    TStan s = Przyklad(true);
    TWynikiMetod m;
    Oblicz_MNS(s, m);
    // The next double below NB makes NB / NEd − 1 about 2·10⁻¹⁶, so the factor is huge but finite.
    // The guard therefore has no tolerance around NB = NEd.
    s.Obciazenie.NEd = std::nextafter(s.Wyniki.NB, 0.0);
    Oblicz_MNS(s, m);
    EXPECT_GT(s.Wyniki.Mnoznik, 1e12);
    EXPECT_GT(m.MNS_MEde, 1e12);
}

TEST(Oblicz_MNS, BucklingLoadBelowAxialForce) {
    TStan s = Przyklad(false);
    // n stays at the example's value, so NB is still 4737,264 and NB / NEd − 1 = −0,0525. The
    // factor becomes 1 − 19,03 = −18,03, which would turn the moments negative if it were used.
    s.Obciazenie.NEd = 5000;
    s.Wyniki.Mnoznik = Wartownik;
    TWynikiMetod m = Metody_Wartownik();
    EXPECT_EQ(Komunikat_Bledu([&] { Oblicz_MNS(s, m); }), "NB < NEd");
    EXPECT_NEAR(s.Wyniki.NB, 4737.264, 5e-4);
    // the factor is stored before the test: negative
    EXPECT_DOUBLE_EQ(s.Wyniki.Mnoznik, 1 + 1 / (s.Wyniki.NB / 5000 - 1));
    EXPECT_LT(s.Wyniki.Mnoznik, 0.0);
    Sprawdz_Niezmienione_MNS(m);
    EXPECT_EQ(m.MNK_MEd1, Wartownik);
}

TEST(Oblicz_MNS, NegativeFckIsAnInvalidOperation) {
    TStan s = Przyklad(true);
    // k1_s is the square root of fck / 20, so −30 asks for the root of −1,5. ro is stored before
    // that, which the check below relies on.
    s.Material.fck = -30;
    TWynikiMetod m = Metody_Wartownik();
    EXPECT_EQ(Komunikat_Bledu([&] { Oblicz_MNS(s, m); }), "Invalid floating point operation");
    EXPECT_NEAR(s.Wyniki.ro, 0.0104667, 5e-8);
    Sprawdz_Niezmienione_MNS(m);
}

// ---------------------------------------------------------------------------
// Nominal curvature.

TEST(Oblicz_MNK, WorkedExampleIntermediateValues) {
    TStan s = Przyklad(true);
    TWynikiMetod m;
    Oblicz_MNK(s, m);
    const TWyniki &w = s.Wyniki;
    // i_s = √(0,000157 / 0,002512) = √0,0625 and d = 0,3 + 0,25. Then omega = 0,0104667·435 /
    // 21,428571 and n_u = 1 + omega.
    EXPECT_DOUBLE_EQ(w.i_s, 0.25);
    EXPECT_DOUBLE_EQ(w.d, 0.55);
    EXPECT_NEAR(w.omega, 0.2124733, 5e-8);
    EXPECT_NEAR(w.n_u, 1.2124733, 5e-8);
    EXPECT_EQ(w.n_bal, 0.4);
    // 0,8940136 with the unrounded n; the example's n = 0,486111 moves the 7th digit
    EXPECT_NEAR(w.Kr, 0.8940136, 2e-7);
    // beta = 0,35 + 30 / 200 − 57,73503 / 150 and K_fi = 1 + beta·1,4. r0_inv = 0,002175 /
    // (0,45·0,55), with eps_yd brought from per mille to a ratio. r_inv is Kr·K_fi·r0_inv, and e2
    // = r_inv·10² / 10.
    EXPECT_NEAR(w.beta, 0.1150998, 5e-8);
    EXPECT_NEAR(w.K_fi, 1.1611397, 5e-8);
    EXPECT_NEAR(w.r0_inv, 0.0087879, 5e-8);
    EXPECT_NEAR(w.r_inv, 0.0091225, 5e-8);
    EXPECT_NEAR(w.e2, 0.0912248, 5e-8);
}

TEST(Oblicz_MNK, WorkedExampleBraced) {
    TStan s = Przyklad(true);
    TWynikiMetod m = Metody_Wartownik();
    Oblicz_MNK(s, m);
    // The braced end moments match those of the stiffness method. The second-order part
    // 2500·0,0912248 = 228,06 enters the span moment alone: 38 + 62,5 + 228,06 = 328,56.
    EXPECT_EQ(m.MNK_MEd1, 20 + 2500 * 0.025);
    EXPECT_EQ(m.MNK_MEd2, 50 + 2500 * 0.025);
    EXPECT_NEAR(m.MNK_MEde, 328.56, 5e-3);
    EXPECT_EQ(m.MNS_MEd1, Wartownik);
}

TEST(Oblicz_MNK, WorkedExampleUnbraced) {
    TStan s = Przyklad(false);
    TWynikiMetod m = Metody_Wartownik();
    Oblicz_MNK(s, m);
    // The unbraced ends each gain the same 228,06 kNm, so they stay 30 apart as M01 and M02 are.
    // The stiffness method multiplies instead, which widens that gap.
    EXPECT_NEAR(m.MNK_MEd1, 310.56, 5e-3);
    EXPECT_NEAR(m.MNK_MEd2, 340.56, 5e-3);
    EXPECT_EQ(m.MNK_MEde, 0.0);
}

TEST(Oblicz_MNK, KrIsOneForSmallAxialForce) {
    // At n = n_bal = 0,4 the formula gives 1 by itself. Below that it exceeds 1, for example
    // (1,21247 − 0,2) / 0,81247 = 1,246 for n = 0,2, and the cap applies.
    for (double n : {0.4, 0.2, 0.0, -0.1}) {
        SCOPED_TRACE(n);
        TStan s = Przyklad(true);
        s.Wyniki.n = n;
        TWynikiMetod m;
        Oblicz_MNK(s, m);
        EXPECT_EQ(s.Wyniki.Kr, 1.0);
    }
}

TEST(Oblicz_MNK, AxialForceAboveNuGivesNegativeCurvature) {
    TStan s = Przyklad(true);
    s.Wyniki.n = 2.0;
    TWynikiMetod m;
    Oblicz_MNK(s, m);
    // Kr is capped from above but not from below: (1,21247 − 2) / 0,81247 = −0,969. The sign
    // carries through r_inv and e2 and lowers the span moment below the first-order 100,5 kNm,
    // with no error raised.
    EXPECT_LT(s.Wyniki.Kr, 0.0);
    EXPECT_NEAR(s.Wyniki.Kr, (1.2124733 - 2.0) / (1.2124733 - 0.4), 1e-7);
    EXPECT_LT(s.Wyniki.r_inv, 0.0);
    EXPECT_LT(s.Wyniki.e2, 0.0);
    EXPECT_LT(m.MNK_MEde, 38 + 2500 * 0.025);
}

TEST(Oblicz_MNK, CreepFactorAtLeastOne) {
    {
        TStan s = Przyklad(true);
        // Without creep beta is multiplied by zero, so K_fi is 1 without the lower limit acting.
        s.Wyniki.fi_ef = 0;
        TWynikiMetod m;
        Oblicz_MNK(s, m);
        EXPECT_EQ(s.Wyniki.K_fi, 1.0);
    }
    {
        // lambda >= 150 · (0,35 + fck / 200) = 75 gives beta <= 0
        TStan s = Przyklad(true);
        // Here the limit does act: beta = 0,5 − 80 / 150 = −0,0333, so 1 + beta·1,4 = 0,953 is
        // raised to 1. beta itself is stored unlimited.
        s.Wyniki.lambda = 80;
        TWynikiMetod m;
        Oblicz_MNK(s, m);
        EXPECT_LT(s.Wyniki.beta, 0.0);
        EXPECT_EQ(s.Wyniki.K_fi, 1.0);
    }
}

TEST(Oblicz_MNK, CircleEffectiveDepthFromTheRadius) {
    // for the circle the section height is the diameter: d = r + i_s
    TStan s = Przyklad(true);
    s.Typ_Przekroju = Kolo;
    s.Przekroj.r = 0.25;
    // h is left at a value that disagrees with the radius: taking h / 2 would give d = 0,55
    // instead of 0,5 and be noticed.
    s.Przekroj.h = 0.6;
    TWynikiMetod m;
    Oblicz_MNK(s, m);
    EXPECT_DOUBLE_EQ(s.Wyniki.i_s, 0.25);
    EXPECT_DOUBLE_EQ(s.Wyniki.d, 0.5);
    EXPECT_NEAR(m.MNK_MEde, 351.368, 5e-3);
}

TEST(Oblicz_MNK, OtherShapesUseHalfTheHeight) {
    for (std::uint8_t typ : {Prostokat, Teownik, Dwuteownik}) {
        TStan s = Przyklad(true);
        s.Typ_Przekroju = typ;
        // The mirror of the circle test: r now disagrees with h / 2 = 0,3, so using the radius
        // would give 0,5 instead of 0,55.
        s.Przekroj.r = 0.25;
        TWynikiMetod m;
        Oblicz_MNK(s, m);
        EXPECT_DOUBLE_EQ(s.Wyniki.d, 0.55) << int(typ);
    }
}

TEST(Oblicz_MNK, ZeroEffectiveDepthFails) {
    TStan s = Przyklad(true);
    // Is = 0 makes i_s zero without an error, since As is still positive. With h = 0 as well d is
    // 0, and the first failing step is the division by 0,45·d in r0_inv.
    s.Przekroj.Is = 0;
    s.Przekroj.h = 0;
    s.Wyniki.r0_inv = Wartownik;
    TWynikiMetod m = Metody_Wartownik();
    EXPECT_EQ(Komunikat_Bledu([&] { Oblicz_MNK(s, m); }), "Floating point division by zero");
    EXPECT_EQ(s.Wyniki.d, 0.0);
    EXPECT_EQ(s.Wyniki.r0_inv, Wartownik);
    EXPECT_EQ(m.MNK_MEd1, Wartownik);
    EXPECT_EQ(m.MNK_MEd2, Wartownik);
    EXPECT_EQ(m.MNK_MEde, Wartownik);
}

// ---------------------------------------------------------------------------
// The calculation run.

struct TBieg {
    // The project carries state, flags, panel and method results from one run to the next. Tests
    // that call Uruchom twice depend on this to see what a later run changes or leaves.
    TProjekt projekt;
    TTekstyWejscia teksty;
    // Records, in order, what the calculation asks the window to do: "Pokaz: " with a message,
    // "Fokus: " with a field name. An empty list means the user saw nothing.
    TRejestrator rej;

    TBieg() { Dane_Poczatkowe(projekt, teksty); }
    // "Obliczenia" after the section refresh has read the active shape's
    // dimensions (the drawing of the refresh is the window model's).
    TWynikBiegu Uruchom() {
        // The dimensions have to be read before Oblicz, or a changed width, height or radius text
        // would not reach the state that the calculation uses.
        Czytaj_Wymiary(projekt.Stan, teksty);
        return Oblicz(projekt, teksty, rej);
    }
};

// The slender braced column: fck 30, 8 bars, NEd 2500, L 10.
void Smukly(TBieg &b) {
    // The inputs are those of Przyklad, but l0 and ei are now computed from the texts. They come
    // out slightly smaller, so lambda is 57,54 instead of 57,74 and the end moment 82,29 instead
    // of 82,50.
    b.teksty[TPole::lbe_fck_] = "30";
    b.teksty[TPole::lbe_M01_] = "20";
    b.teksty[TPole::lbe_M02_] = "50";
    b.teksty[TPole::lbe_NEd_] = "2500";
    b.teksty[TPole::lbe_pelz_] = "2";
    b.teksty[TPole::lbe_L_] = "10";
    b.teksty.lbe_licz_pret_ = "8";
    b.teksty.edt_pret = testy::Osiem_Pretow();
}

// In a second-order display bracing decides just the two MEde labels. The captions are left to the
// callers, since a hidden label can still have a new one.
void Sprawdz_Widocznosc_Drugi_Rzad(const TPanelWynikow &p, bool usztywniony) {
    EXPECT_EQ(p.lbl_nierownosc_, " >");
    EXPECT_TRUE(p.lbl_tekst_MNS_);
    EXPECT_TRUE(p.lbl_tekst_MNK_);
    EXPECT_TRUE(p.lbl_MNS_Med1_.Visible);
    EXPECT_TRUE(p.lbl_MNS_Med2_.Visible);
    EXPECT_EQ(p.lbl_MNS_Mede_.Visible, usztywniony);
    EXPECT_TRUE(p.lbl_MNK_Med1_.Visible);
    EXPECT_TRUE(p.lbl_MNK_Med2_.Visible);
    EXPECT_EQ(p.lbl_MNK_Mede_.Visible, usztywniony);
}

TEST(Obliczenia, InitialTextsGiveTheFirstOrderDisplay) {
    TBieg b;
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Pierwszy_Rzad);
    EXPECT_TRUE(b.rej.Zdarzenia.empty());
    const TPanelWynikow &p = b.projekt.Panel;
    // First-order results borrow the stiffness method's two end-moment labels, with both method
    // headings hidden.
    EXPECT_EQ(p.lbl_nierownosc_, "<=");
    EXPECT_FALSE(p.lbl_tekst_MNS_);
    EXPECT_FALSE(p.lbl_tekst_MNK_);
    // |M0i| + NEd·ei = 10 + 3,7469 and 30 + 3,7469
    EXPECT_EQ(p.lbl_MNS_Med1_.Caption, "MEd1 =    13,75 kNm");
    EXPECT_TRUE(p.lbl_MNS_Med1_.Visible);
    EXPECT_EQ(p.lbl_MNS_Med2_.Caption, "MEd2 =    33,75 kNm");
    EXPECT_TRUE(p.lbl_MNS_Med2_.Visible);
    // hidden labels keep their captions
    EXPECT_FALSE(p.lbl_MNS_Mede_.Visible);
    // The narrow padding shows that this is the start caption. A caption written by a run pads the
    // number to a fixed width, as in "MEde =     0,00 kNm".
    EXPECT_EQ(p.lbl_MNS_Mede_.Caption, "MEde =  0,00 kNm");
    EXPECT_FALSE(p.lbl_MNK_Med1_.Visible);
    EXPECT_EQ(p.lbl_MNK_Med1_.Caption, "MEd1 =  0,00 kNm");
    EXPECT_FALSE(p.lbl_MNK_Med2_.Visible);
    EXPECT_FALSE(p.lbl_MNK_Mede_.Visible);
    // the first-order moments are not stored as method results
    EXPECT_EQ(b.projekt.Metody.MNS_MEd1, 0.0);
    EXPECT_EQ(b.projekt.Metody.MNS_MEd2, 0.0);
}

TEST(Obliczenia, SlenderBracedShowsBothMethods) {
    TBieg b;
    Smukly(b);
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Drugi_Rzad);
    EXPECT_TRUE(b.rej.Zdarzenia.empty());
    const TPanelWynikow &p = b.projekt.Panel;
    Sprawdz_Widocznosc_Drugi_Rzad(p, true);
    // Both methods agree on the end moments of a braced column, 20 + 62,29 and 50 + 62,29, and
    // differ in the span.
    EXPECT_EQ(p.lbl_MNS_Med1_.Caption, "MEd1 =    82,29 kNm");
    EXPECT_EQ(p.lbl_MNS_Med2_.Caption, "MEd2 =   112,29 kNm");
    EXPECT_EQ(p.lbl_MNS_Mede_.Caption, "MEde =   211,08 kNm");
    EXPECT_EQ(p.lbl_MNK_Med1_.Caption, "MEd1 =    82,29 kNm");
    EXPECT_EQ(p.lbl_MNK_Med2_.Caption, "MEd2 =   112,29 kNm");
    EXPECT_EQ(p.lbl_MNK_Mede_.Caption, "MEde =   327,20 kNm");
    const TWynikiMetod &m = b.projekt.Metody;
    EXPECT_NEAR(m.MNS_MEde, 211.0761, 5e-4);
    EXPECT_NEAR(m.MNK_MEde, 327.1975, 5e-4);
    EXPECT_NEAR(b.projekt.Stan.Wyniki.lambda, 57.5442, 5e-4);
    EXPECT_NEAR(b.projekt.Stan.Wyniki.lambda_lim, 34.7772, 5e-4);
}

TEST(Obliczenia, SlenderUnbracedHidesBothMEdeAndStillSetsTheirCaptions) {
    TBieg b;
    Smukly(b);
    b.teksty[TPole::lbe_L_] = "6";
    b.projekt.Stan.Usztywniony = false;
    b.projekt.Flagi.K1_K2_Uzytkownika = true; // k1 = k2 = 0,1 from the fields
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Drugi_Rzad);
    const TPanelWynikow &p = b.projekt.Panel;
    Sprawdz_Widocznosc_Drugi_Rzad(p, false);
    EXPECT_EQ(p.lbl_MNS_Med1_.Caption, "MEd1 =    96,07 kNm");
    EXPECT_EQ(p.lbl_MNS_Med2_.Caption, "MEd2 =   139,78 kNm");
    // The wide padding proves that the run wrote this zero, although the label is hidden.
    EXPECT_EQ(p.lbl_MNS_Mede_.Caption, "MEde =     0,00 kNm");
    EXPECT_EQ(p.lbl_MNK_Med1_.Caption, "MEd1 =   204,24 kNm");
    EXPECT_EQ(p.lbl_MNK_Med2_.Caption, "MEd2 =   234,24 kNm");
    EXPECT_EQ(p.lbl_MNK_Mede_.Caption, "MEde =     0,00 kNm");
    EXPECT_EQ(b.projekt.Metody.MNS_MEde, 0.0);
    EXPECT_EQ(b.projekt.Metody.MNK_MEde, 0.0);
}

TEST(Obliczenia, FirstOrderAfterSlenderHidesTheCurvatureLabels) {
    TBieg b;
    Smukly(b);
    ASSERT_EQ(b.Uruchom(), TWynikBiegu::Drugi_Rzad);
    // Shortening the column makes the second run first-order on a panel that still holds
    // second-order output, so each label has to be switched off again and not merely left off.
    b.teksty[TPole::lbe_L_] = "3";
    ASSERT_EQ(b.Uruchom(), TWynikBiegu::Pierwszy_Rzad);
    const TPanelWynikow &p = b.projekt.Panel;
    EXPECT_EQ(p.lbl_nierownosc_, "<=");
    EXPECT_FALSE(p.lbl_tekst_MNS_);
    EXPECT_FALSE(p.lbl_tekst_MNK_);
    EXPECT_FALSE(p.lbl_MNS_Mede_.Visible);
    EXPECT_FALSE(p.lbl_MNK_Med1_.Visible);
    EXPECT_FALSE(p.lbl_MNK_Med2_.Visible);
    EXPECT_FALSE(p.lbl_MNK_Mede_.Visible);
    // The caption of the slender run survives behind the hidden label, so visibility, not text,
    // tells whether a value is current.
    EXPECT_EQ(p.lbl_MNK_Mede_.Caption, "MEde =   327,20 kNm");
}

// A circle of radius 1 has i = 0,5 exactly; with k1 = k2 = 0 given, a braced
// column has l0 = L / 2 and so lambda = L exactly: L typed as lambda_lim
// gives lambda == lambda_lim.
TEST(Obliczenia, SlendernessEqualToTheLimitIsFirstOrder) {
    TBieg b;
    b.projekt.Stan.Typ_Przekroju = Kolo;
    b.projekt.Flagi.K1_K2_Uzytkownika = true;
    b.teksty[TPole::lbe_r_] = "1";
    b.teksty[TPole::lbe_Teta1_K1_] = "0";
    b.teksty[TPole::lbe_Teta2_K2_] = "0";
    b.teksty[TPole::lbe_NEd_] = "20000";
    ASSERT_EQ(b.Uruchom(), TWynikBiegu::Pierwszy_Rzad);
    ASSERT_EQ(b.projekt.Stan.Wyniki.i, 0.5);
    // The limit is taken from a first run and typed back as the length. This works because
    // lambda_lim does not change with L here, which the equality check after the second run
    // confirms.
    const double granica = b.projekt.Stan.Wyniki.lambda_lim;

    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.17g", granica);
    // 17 significant digits are enough to give back the same double when read. The decimal point
    // becomes a comma, the form used in the input fields.
    std::string L(tekst);
    for (char &z : L)
        if (z == '.') z = ',';
    b.teksty[TPole::lbe_L_] = L;
    // A fresh panel keeps the first run's output from satisfying the check on the sign.
    b.projekt.Panel = TPanelWynikow{};
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Pierwszy_Rzad);
    ASSERT_EQ(b.projekt.Stan.Wyniki.lambda, b.projekt.Stan.Wyniki.lambda_lim);
    EXPECT_EQ(b.projekt.Panel.lbl_nierownosc_, "<=");

    // one step further is slender (no bars: the stiffness method refuses it)
    std::snprintf(tekst, sizeof tekst, "%.17g",
                  std::nextafter(granica, std::numeric_limits<double>::infinity()));
    L = tekst;
    for (char &z : L)
        if (z == '.') z = ',';
    b.teksty[TPole::lbe_L_] = L;
    // The method error is the proof of slenderness: a first-order run would not have reached the
    // stiffness method, as the run before it shows.
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Blad_Metody);
    EXPECT_GT(b.projekt.Stan.Wyniki.lambda, b.projekt.Stan.Wyniki.lambda_lim);
}

// Two ways to make the stiffness method fail, each in both languages.
struct TBladMetody {
    const char *nazwa;
    std::uint8_t jezyk;
    bool nieusztywniony_z_teta; // unbraced with the k of the rotations: NB < NEd
    const char *komunikat;
};

void PrintTo(const TBladMetody &p, std::ostream *os) {
    *os << p.nazwa;
}

class Bledy_Metod : public ::testing::TestWithParam<TBladMetody> {};

TEST_P(Bledy_Metod, MessageInTheLanguageAndPanelUnchanged) {
    const auto &p = GetParam();
    TBieg b;
    Smukly(b);
    ASSERT_EQ(b.Uruchom(), TWynikBiegu::Drugi_Rzad);
    // The copies are taken after a good run, so the panel and the results hold real values that a
    // failing run could damage.
    const TPanelWynikow przed = b.projekt.Panel;
    const TWynikiMetod metody_przed = b.projekt.Metody;

    b.projekt.Flagi.Jezyk = p.jezyk;
    if (p.nieusztywniony_z_teta) {
        b.projekt.Stan.Usztywniony = false;
    } else {
        // One bar of zero area gives As = 0 and so ro = 0. The count and the table are changed
        // together.
        b.teksty.lbe_licz_pret_ = "1";
        b.teksty.edt_pret = {{"0", "0", "0"}};
    }
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Blad_Metody);
    // Comparing the whole list also proves that one message was shown and that no focus was moved.
    EXPECT_EQ(b.rej.Zdarzenia, std::vector<std::string>{std::string("Pokaz: ") + p.komunikat});
    testy::Sprawdz_Panel(b.projekt.Panel, przed);
    // the stiffness method failed: nothing of either method was stored
    EXPECT_EQ(b.projekt.Metody.MNS_MEde, metody_przed.MNS_MEde);
    EXPECT_EQ(b.projekt.Metody.MNK_MEde, metody_przed.MNK_MEde);
    EXPECT_EQ(b.projekt.Metody.MNK_MEd1, metody_przed.MNK_MEd1);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Bledy_Metod,
    ::testing::Values(TBladMetody{"ro_polish", 0, false, "błąd: ro < 0,002, popraw dane"},
                      TBladMetody{"ro_english", 1, false, "error: ro < 0,002, change data"},
                      TBladMetody{"NB_polish", 0, true, "błąd: NB < NEd, popraw dane"},
                      TBladMetody{"NB_english", 1, true, "error: NB < NEd, change data"}),
    [](const auto &przypadek) { return std::string(przypadek.param.nazwa); });

// A bar of negative area at Y = 0,25 makes Is negative while As stays
// positive: the stiffness method succeeds, the curvature method fails on the
// square root of Is / As.
TEST(Obliczenia, CurvatureMethodFailureKeepsStiffnessResultsUnshown) {
    TBieg b;
    Smukly(b);
    ASSERT_EQ(b.Uruchom(), TWynikBiegu::Drugi_Rzad);
    const TPanelWynikow przed = b.projekt.Panel;
    const TWynikiMetod metody_przed = b.projekt.Metody;

    // The bar areas sum to 10 − 0,01, while the large bar at Y = 0 adds nothing to Is, so the
    // steel gives almost no stiffness. The shorter length makes up for it: NB grows as 1 / l0² and
    // stays above the axial force.
    b.teksty[TPole::lbe_NEd_] = "3500";
    b.teksty[TPole::lbe_L_] = "5";
    b.teksty.lbe_licz_pret_ = "2";
    b.teksty.edt_pret = {{"0", "0", "10"}, {"0", "0,25", "-0,01"}};
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Blad_Metody);
    EXPECT_EQ(b.rej.Zdarzenia, std::vector<std::string>{
                                   "Pokaz: błąd: Invalid floating point operation, popraw dane"});
    testy::Sprawdz_Panel(b.projekt.Panel, przed);
    // the stiffness results are stored, the curvature results are the old ones
    EXPECT_NEAR(b.projekt.Metody.MNS_MEd1, 63.6774, 5e-4);
    EXPECT_NEAR(b.projekt.Metody.MNS_MEde, 344.0273, 5e-4);
    EXPECT_EQ(b.projekt.Metody.MNK_MEd1, metody_przed.MNK_MEd1);
    EXPECT_EQ(b.projekt.Metody.MNK_MEd2, metody_przed.MNK_MEd2);
    EXPECT_EQ(b.projekt.Metody.MNK_MEde, metody_przed.MNK_MEde);
}

TEST(Obliczenia, SlenderWithoutBarsFromTheInitialTexts) {
    TBieg b;
    // The length alone makes the starting column slender. The start data has no steel, so ro is 0
    // and the stiffness method stops.
    b.teksty[TPole::lbe_L_] = "25";
    const TPanelWynikow przed = b.projekt.Panel;
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Blad_Metody);
    EXPECT_EQ(b.rej.Zdarzenia, std::vector<std::string>{"Pokaz: błąd: ro < 0,002, popraw dane"});
    testy::Sprawdz_Panel(b.projekt.Panel, przed);
    EXPECT_EQ(b.projekt.Stan.Wyniki.ro, 0.0);
}

// Errors raised before the two methods are not turned into a message and a result value: they
// leave Oblicz as exceptions. A case holds one change to good input and the exact text expected.
struct TBladPrzed {
    const char *nazwa;
    void (*zmiana)(TTekstyWejscia &);
    const char *komunikat;
};

void PrintTo(const TBladPrzed &p, std::ostream *os) {
    *os << p.nazwa;
}

class Bledy_Przed_Metodami : public ::testing::TestWithParam<TBladPrzed> {};

TEST_P(Bledy_Przed_Metodami, PropagateAndLeaveThePanel) {
    const auto &p = GetParam();
    TBieg b;
    Smukly(b);
    ASSERT_EQ(b.Uruchom(), TWynikBiegu::Drugi_Rzad);
    const TPanelWynikow przed = b.projekt.Panel;
    p.zmiana(b.teksty);
    // The exception reaches the caller and the recorder stays empty, in contrast to Bledy_Metod,
    // where the run reports the error itself.
    EXPECT_EQ(Komunikat_Bledu([&] { b.Uruchom(); }), p.komunikat);
    EXPECT_TRUE(b.rej.Zdarzenia.empty());
    testy::Sprawdz_Panel(b.projekt.Panel, przed);
}

// Each lambda captures nothing, which lets it convert to the plain function pointer in TBladPrzed.
// Row 3 of the bar table lies within the eight bars in use, so its bad cell is read. The integer
// message doubles the quotes around the text and the floating point one does not.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Bledy_Przed_Metodami,
    ::testing::Values(
        TBladPrzed{"NEd_zero", [](TTekstyWejscia &wej) { wej[TPole::lbe_NEd_] = std::string("0"); },
                   "Floating point division by zero"},
        TBladPrzed{"NEd_negative",
                   [](TTekstyWejscia &wej) { wej[TPole::lbe_NEd_] = std::string("-100"); },
                   "Invalid floating point operation"},
        TBladPrzed{"bar_cell", [](TTekstyWejscia &wej) { wej.edt_pret[3][1] = std::string("abc"); },
                   "'abc' is not a valid floating point value"},
        TBladPrzed{"gamma_c_zero",
                   [](TTekstyWejscia &wej) { wej[TPole::lbe_wsp_] = std::string("0"); },
                   "Floating point division by zero"},
        TBladPrzed{"width_zero",
                   [](TTekstyWejscia &wej) { wej[TPole::lbe_bd1_] = std::string("0"); },
                   "Floating point division by zero"},
        TBladPrzed{"bar_count", [](TTekstyWejscia &wej) { wej.lbe_licz_pret_ = std::string("x"); },
                   "''x'' is not a valid integer value"}),
    [](const auto &przypadek) { return std::string(przypadek.param.nazwa); });

TEST(Obliczenia, OverflowIsAnErrorNeverAnInfinity) {
    TBieg b;
    Smukly(b);
    ASSERT_EQ(b.Uruchom(), TWynikBiegu::Drugi_Rzad);
    const TPanelWynikow przed = b.projekt.Panel;

    // l0 · l0 of the buckling load overflows inside the guarded block
    b.teksty[TPole::lbe_L_] = "1e306";
    // With i = 0,173 the slenderness is still about 6·10³⁰⁶ and fits a double, so the run gets as
    // far as the methods.
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Blad_Metody);
    EXPECT_EQ(b.rej.Zdarzenia,
              std::vector<std::string>{"Pokaz: błąd: Floating point overflow, popraw dane"});
    testy::Sprawdz_Panel(b.projekt.Panel, przed);

    // the slenderness l0 / i overflows before the methods
    b.rej.Zdarzenia.clear();
    // The length fits a double, whose largest value is about 1,8·10³⁰⁸, and so does l0. Dividing
    // by i = 0,173 does not: even l0 = L / 2 gives 2,9·10³⁰⁸. The error arises outside the guarded
    // block and is thrown to the caller.
    b.teksty[TPole::lbe_L_] = "1e308";
    EXPECT_EQ(Komunikat_Bledu([&] { b.Uruchom(); }), "Floating point overflow");
    EXPECT_TRUE(std::isfinite(b.projekt.Stan.Wyniki.l0));
    testy::Sprawdz_Panel(b.projekt.Panel, przed);
}

TEST(Obliczenia, RefusedInputLeavesThePanel) {
    TBieg b;
    Smukly(b);
    ASSERT_EQ(b.Uruchom(), TWynikBiegu::Drugi_Rzad);
    const TPanelWynikow przed = b.projekt.Panel;
    // Just above M02 = 50, so the order of the two end moments is refused. This is a third outcome
    // beside a method error and an exception: the run stops with its own message.
    b.teksty[TPole::lbe_M01_] = "50,1";
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Zatrzymany);
    EXPECT_EQ(b.rej.Zdarzenia, std::vector<std::string>{"Pokaz: Popraw wartości momentów"});
    testy::Sprawdz_Panel(b.projekt.Panel, przed);

    // The recorder accumulates over runs, so it is emptied before the second refusal, and M01 is
    // put right so that the earlier check no longer stops the run.
    b.rej.Zdarzenia.clear();
    b.teksty[TPole::lbe_M01_] = "20";
    b.teksty[TPole::lbe_M0e_] = "0";
    // With the flag off M0e is taken from its field, and zero is refused there. This refusal also
    // moves the focus to the field, after the message.
    b.projekt.Flagi.Bez_Obciazenia_Poprzecznego = false;
    b.projekt.Flagi.Jezyk = 1;
    EXPECT_EQ(b.Uruchom(), TWynikBiegu::Zatrzymany);
    EXPECT_EQ(b.rej.Zdarzenia,
              (std::vector<std::string>{"Pokaz: M0e value must be positive", "Fokus: lbe_M0e_"}));
    testy::Sprawdz_Panel(b.projekt.Panel, przed);
}

TEST(Obliczenia, GivenM0eEntersTheSpanMoments) {
    TBieg b;
    Smukly(b);
    b.projekt.Flagi.Bez_Obciazenia_Poprzecznego = false;
    b.teksty[TPole::lbe_M0e_] = "60";
    ASSERT_EQ(b.Uruchom(), TWynikBiegu::Drugi_Rzad);
    EXPECT_EQ(b.projekt.Stan.Wyniki.M0e, 60.0);
    const TWyniki &w = b.projekt.Stan.Wyniki;
    // The given 60 replaces the derived 38 in both methods: one multiplies the sum with NEd·ei by
    // the factor, the other adds NEd·e2 to it.
    EXPECT_DOUBLE_EQ(b.projekt.Metody.MNS_MEde, (60 + 2500 * w.ei) * w.Mnoznik);
    EXPECT_DOUBLE_EQ(b.projekt.Metody.MNK_MEde, 60 + 2500 * w.ei + 2500 * w.e2);
}

TEST(Obliczenia, ErrorReportText) {
    // The line break is a carriage return and a line feed after a trailing space, and the error
    // text follows it unchanged.
    EXPECT_EQ(Tekst_Raportu_Bledu("Floating point division by zero"),
              "Podczas działania programu wystąpił błąd: \r\nFloating point division by zero");
}

} // namespace

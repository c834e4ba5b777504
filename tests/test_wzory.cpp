// The formula functions against the standard's own tables and bounds.
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/wzory.hpp"
#include "rdzen/unt_trevana/wzory_materialy.hpp"
#include "rdzen/unt_trevana/wzory_zbrojenie.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace trevana;

// A row of EN 1992-1-1 Table 3.1 as printed: fck, fcm [MPa] and Ecm [GPa]
// (Ecm rounded to whole GPa there).
struct TKlasa {
    double fck, fcm, Ecm;
};

void PrintTo(const TKlasa &k, std::ostream *os) {
    *os << "C" << k.fck;
}

class Tablica_3_1 : public ::testing::TestWithParam<TKlasa> {};

TEST_P(Tablica_3_1, FcmAndEcmAsPrinted) {
    const TKlasa &k = GetParam();
    EXPECT_EQ(wzory::fcm(k.fck), k.fcm);
    EXPECT_EQ(std::round(wzory::Ecm(wzory::fcm(k.fck))), k.Ecm);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Klasy, Tablica_3_1, ::testing::Values(
    TKlasa{12, 20, 27}, TKlasa{16, 24, 29}, TKlasa{20, 28, 30}, TKlasa{25, 33, 31},
    TKlasa{30, 38, 33}, TKlasa{35, 43, 34}, TKlasa{40, 48, 35}, TKlasa{45, 53, 36},
    TKlasa{50, 58, 37}, TKlasa{55, 63, 38}, TKlasa{60, 68, 39}, TKlasa{70, 78, 41},
    TKlasa{80, 88, 42}, TKlasa{90, 98, 44}),
    [](const auto &p) { return "C" + std::to_string(static_cast<int>(p.param.fck)); });
// clang-format on

// The parabola-rectangle columns of EN 1992-1-1 Table 3.1 as printed: n,
// εc2 and εcu2 [‰]. The table rounds its expressions to a tenth (n to a
// hundredth in two classes, though C70 gives 1,437 against the printed
// 1,45): the expressions lie within 0,05 of every printed value.
struct TKlasaParaboli {
    double fck, n, eps_c2, eps_cu2;
};

void PrintTo(const TKlasaParaboli &k, std::ostream *os) {
    *os << "C" << k.fck;
}

class Tablica_3_1_Parabola : public ::testing::TestWithParam<TKlasaParaboli> {};

TEST_P(Tablica_3_1_Parabola, AsPrintedToTheirRounding) {
    const TKlasaParaboli &k = GetParam();
    EXPECT_NEAR(wzory::n_paraboli(k.fck), k.n, 0.05);
    EXPECT_NEAR(wzory::eps_c2(k.fck), k.eps_c2, 0.05);
    EXPECT_NEAR(wzory::eps_cu2(k.fck), k.eps_cu2, 0.05);
    // Up to C50/60 the constants themselves.
    if (k.fck <= 50) {
        EXPECT_EQ(wzory::n_paraboli(k.fck), 2.0);
        EXPECT_EQ(wzory::eps_c2(k.fck), 2.0);
        EXPECT_EQ(wzory::eps_cu2(k.fck), 3.5);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Klasy, Tablica_3_1_Parabola, ::testing::Values(
    TKlasaParaboli{12, 2.0, 2.0, 3.5}, TKlasaParaboli{30, 2.0, 2.0, 3.5},
    TKlasaParaboli{50, 2.0, 2.0, 3.5}, TKlasaParaboli{55, 1.75, 2.2, 3.1},
    TKlasaParaboli{60, 1.6, 2.3, 2.9}, TKlasaParaboli{70, 1.45, 2.4, 2.7},
    TKlasaParaboli{80, 1.4, 2.5, 2.6}, TKlasaParaboli{90, 1.4, 2.6, 2.6}),
    [](const auto &p) { return "C" + std::to_string(static_cast<int>(p.param.fck)); });
// clang-format on

// The detailing rules: the distance of a bar's centre from the face, the
// clear distance of EN 1992-1-1 8.2(2) and the limits of 9.5.2, by hand.
TEST(Wzory, DetailingRules) {
    // c 30 + φs 8 + φ 20/2 = 48 mm
    EXPECT_DOUBLE_EQ(wzory::a(30, 8, 20), 0.048);
    // max(k1·φ; dg + k2; 20 mm), k1 = 1, k2 = 5 mm: each term governs in turn
    EXPECT_EQ(wzory::s_min(16, 0), 20.0);
    EXPECT_EQ(wzory::s_min(16, 16), 21.0);
    EXPECT_EQ(wzory::s_min(25, 16), 25.0);
    EXPECT_EQ(wzory::s_min(25, 32), 37.0);
    // π·20²/400 = π cm²
    EXPECT_DOUBLE_EQ(wzory::As_preta(20), rtl::Pi);
    // 0,10·1500 kN / 435 MPa = 0,3448·10⁻³ m² = 3,448 cm²
    EXPECT_NEAR(wzory::As_min_NEd(1500, 435), 3.4483, 5e-5);
    // Ac 0,24 m²: 0,002·0,24 = 4,8 cm², 0,04·0,24 = 96 cm²
    EXPECT_DOUBLE_EQ(wzory::As_min_Ac(0.24), 4.8);
    EXPECT_DOUBLE_EQ(wzory::As_min(1500, 435, 0.24), 4.8);
    EXPECT_DOUBLE_EQ(wzory::As_min(3000, 435, 0.24), wzory::As_min_NEd(3000, 435));
    EXPECT_DOUBLE_EQ(wzory::As_max(0.24), 96.0);
}

// The bounds that the formulas carry, at and around them.
TEST(Wzory, BoundsOfTheFactors) {
    // k ≥ 0,1 (θ/|M|·10⁶·Ecm·Ic/L with Ic = 2⁻²⁰ m⁴ gives 10⁶·2⁻²³ exactly)
    const double Ic = std::ldexp(1.0, -20);
    EXPECT_EQ(wzory::k(0.5, -4, 1, Ic, 1), 0.11920928955078125);
    EXPECT_EQ(wzory::k(0.25, -4, 1, Ic, 1), 0.1);
    EXPECT_EQ(wzory::k(-0.5, 4, 1, Ic, 1), 0.1);
    // k2 ≤ 0,20
    EXPECT_EQ(wzory::k2_s(0.5, 68), 0.20);
    EXPECT_DOUBLE_EQ(wzory::k2_s(0.5, 34), 0.1);
    // Kr ≤ 1, no lower bound
    EXPECT_EQ(wzory::Kr(1.2, 0.4, 0.4), 1.0);
    EXPECT_LT(wzory::Kr(1.2, 1.5, 0.4), 0.0);
    // Kφ ≥ 1
    EXPECT_EQ(wzory::K_fi(-0.1, 2), 1.0);
    EXPECT_DOUBLE_EQ(wzory::K_fi(0.1, 2), 1.2);
}

// The worked example of the nominal stiffness and curvature methods, step by
// step through the functions the calculation calls.
TEST(Wzory, WorkedExampleOfBothMethods) {
    const double Ecm = wzory::Ecm(wzory::fcm(30));
    EXPECT_NEAR(Ecm, 32.83657, 5e-6);
    const double fcd = wzory::fcd(30, 1.4);
    EXPECT_NEAR(wzory::n(2500, 0.24, fcd), 0.486111, 5e-7);
    const double Kc = wzory::Kc(wzory::k1_s(30), wzory::k2_s(0.486111, 57.73503), 1.4);
    const double EI = wzory::EI(Kc, wzory::Ecd(Ecm), 0.0072, wzory::Ks, 200, 0.000157);
    EXPECT_NEAR(EI, 47.99852, 5e-5);
    const double NB = wzory::NB(EI, 10);
    EXPECT_NEAR(NB, 4737.264, 5e-3);
    EXPECT_NEAR(wzory::Mnoznik(NB, 2500), 2.117436, 5e-6);
    EXPECT_NEAR(wzory::MEd_MNS(wzory::M0Ed(38, 2500, 0.025), wzory::Mnoznik(NB, 2500)), 212.80,
                5e-3);

    const double d = wzory::d(0.3, wzory::i_s(0.000157, 0.002512));
    EXPECT_DOUBLE_EQ(d, 0.55);
    const double Kr =
        wzory::Kr(wzory::n_u(wzory::omega(0.002512, 435, 0.24, fcd)), 0.486111, wzory::n_bal);
    EXPECT_NEAR(Kr, 0.8940136, 5e-7);
    const double K_fi = wzory::K_fi(wzory::beta(30, 57.73503), 1.4);
    const double e2 = wzory::e2(wzory::r_inv(Kr, K_fi, wzory::r0_inv(2.175, d)), 10);
    EXPECT_NEAR(e2, 0.0912248, 5e-7);
    EXPECT_NEAR(wzory::MEd_MNK(wzory::M0Ed(38, 2500, 0.025), wzory::M2(2500, e2)), 328.56, 5e-3);
}

TEST(Wzory, FaultsAreTheRunTimeErrors) {
    EXPECT_EQ(testy::Komunikat_Bledu([] { wzory::fcd(30, 0); }), "Floating point division by zero");
    EXPECT_EQ(testy::Komunikat_Bledu([] { wzory::lambda_lim(1, 1, 1, -0.1); }),
              "Invalid floating point operation");
    EXPECT_EQ(testy::Komunikat_Bledu([] { wzory::Ecm(-2); }), "Invalid floating point operation");
}

} // namespace

// Section properties: the centroid offset and Ac, As, Ic, Is of the four shapes.
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;

// Checks the centroid offset and the concrete and steel section properties against values worked
// out by hand. A test fills a TStan with a shape and its dimensions, adds bars where it needs
// them, and runs the offset followed by the properties, both of which leave their results in that
// same TStan. Other tests compare two shapes that must coincide, or call the offset alone,
// including the flanged sections of zero area where it must raise an error. Lengths are in metres
// and areas in square metres, and bar Y is measured from mid-height, positive towards the bd1
// flange.
TStan Przekroj(std::uint8_t typ, double bd1, double bd2, double bs, double h, double t1, double t2,
               double r) {
    TStan s;
    s.Typ_Przekroju = typ;
    s.Przekroj.bd1 = bd1;
    s.Przekroj.bd2 = bd2;
    s.Przekroj.bs = bs;
    s.Przekroj.h = h;
    s.Przekroj.t1 = t1;
    s.Przekroj.t2 = t2;
    s.Przekroj.r = r;
    return s;
}

void Z_Pretami(TStan &s, std::vector<TPret> prety) {
    // The count is stored apart from the vector and must match it. It is read before the move,
    // because a moved-from vector no longer has a dependable size.
    s.Liczba_Pretow = static_cast<std::int32_t>(prety.size());
    s.Prety = std::move(prety);
}

// As a calculation run does it: the refresh's offset, then the properties.
void Oblicz(TStan &s) {
    // The offset has to be stored first: the expected Is values of the flanged sections are taken
    // about this shifted axis, not about mid-height.
    s.Przesuniecie_SC = Przesuniecie_Srodka_Ciezkosci(s);
    Charakterystyki_Przekroju(s);
}

// Two rows of four bars at Y = ±0.25, each 3.14 cm² written in m². Together As = 8 · 0.000314 =
// 0.002512 and, with no offset, Is = 0.002512 · 0.25² = 0.000157.
std::vector<TPret> Osiem_Pretow() {
    std::vector<TPret> prety;
    for (double y : {0.25, -0.25})
        for (double x : {-0.15, -0.05, 0.05, 0.15})
            prety.push_back({x, y, 3.14 / 10000.0});
    return prety;
}

TEST(Przekroj, RectangleWithEightBars) {
    // The flange, web and radius arguments are nonzero on purpose: the expected Ac = 0.4 · 0.6 and
    // Ic = 0.4 · 0.6³ / 12 show that a rectangle takes nothing from them.
    TStan s = Przekroj(Prostokat, 0.4, 0.9, 0.1, 0.6, 0.2, 0.3, 0.5);
    Z_Pretami(s, Osiem_Pretow());
    Oblicz(s);
    EXPECT_EQ(s.Przesuniecie_SC, 0.0);
    EXPECT_DOUBLE_EQ(s.Przekroj.Ac, 0.24);
    EXPECT_DOUBLE_EQ(s.Przekroj.Ic, 0.0072);
    EXPECT_DOUBLE_EQ(s.Przekroj.As, 0.002512);
    EXPECT_DOUBLE_EQ(s.Przekroj.Is, 0.000157);
}

TEST(Przekroj, TSectionWithInitialTexts) {
    TStan s = Przekroj(Teownik, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3);
    Z_Pretami(s, {{0.0, 0.25, 3.14 / 10000.0}});
    Oblicz(s);
    // ((0,4 - 0,2) · 0,1 · 0,5 / 2) / (0,2 · 0,6 + 0,2 · 0,1) = 0,005 / 0,14
    EXPECT_NEAR(s.Przesuniecie_SC, 0.005 / 0.14, 1e-15);
    EXPECT_NEAR(s.Przesuniecie_SC, 0.035714, 5e-7);
    // Web 0.2 · 0.6 plus flange overhang 0.2 · 0.1. The bottom flange values bd2 and t2 are set
    // too, but must not add to a T-section.
    EXPECT_DOUBLE_EQ(s.Przekroj.Ac, 0.14);
    // Parallel axes about the shifted centroid: the web gives 0.0036 + 0.12 · 0.0357² and the
    // overhang 0.2 · 0.1³ / 12 + 0.02 · 0.2143², in sum 0.0046881.
    EXPECT_NEAR(s.Przekroj.Ic, 0.0046881, 5e-8);
    const double a = 0.25 - 0.005 / 0.14;
    EXPECT_DOUBLE_EQ(s.Przekroj.Is, a * a * 0.000314);
    EXPECT_NEAR(s.Przekroj.Is, 1.44184e-5, 5e-10);
    EXPECT_DOUBLE_EQ(s.Przekroj.As, 0.000314);
}

TEST(Przekroj, DoubleTWithInitialTextsIsSymmetric) {
    TStan s = Przekroj(Dwuteownik, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3);
    Z_Pretami(s, {{0.0, 0.0, 0.0}});
    Oblicz(s);
    // The two flange moments cancel; the tolerance leaves room for a rounding remainder.
    EXPECT_NEAR(s.Przesuniecie_SC, 0.0, 1e-17);
    EXPECT_DOUBLE_EQ(s.Przekroj.Ac, 0.16);
    EXPECT_NEAR(s.Przekroj.Ic, 0.0061333, 5e-8);
    // two flanges 0,4 x 0,1 at ±0,25 and a web 0,2 x 0,4
    EXPECT_NEAR(s.Przekroj.Ic, 2 * (0.4 * 0.001 / 12 + 0.04 * 0.0625) + 0.2 * 0.064 / 12, 1e-15);
}

TEST(Przekroj, DoubleTWithoutBottomFlangeEqualsTSection) {
    // With t2 = 0 the bottom flange has no area, so its width must not matter, whether it is zero,
    // wider than the web or wider than the top flange.
    for (double bd2 : {0.0, 0.4, 0.9}) {
        SCOPED_TRACE(bd2);
        TStan t = Przekroj(Teownik, 0.5, 0.0, 0.25, 0.7, 0.15, 0.0, 0.0);
        TStan dt = Przekroj(Dwuteownik, 0.5, bd2, 0.25, 0.7, 0.15, 0.0, 0.0);
        Z_Pretami(t, {{0.0, 0.3, 0.0002}});
        Z_Pretami(dt, {{0.0, 0.3, 0.0002}});
        Oblicz(t);
        Oblicz(dt);
        EXPECT_NEAR(dt.Przesuniecie_SC, t.Przesuniecie_SC, 1e-15);
        EXPECT_NEAR(dt.Przekroj.Ac, t.Przekroj.Ac, 1e-15);
        EXPECT_NEAR(dt.Przekroj.Ic, t.Przekroj.Ic, 1e-15);
        EXPECT_NEAR(dt.Przekroj.Is, t.Przekroj.Is, 1e-15);
    }
}

// With bd1 = bs the overhang bd1 - bs is exactly 0, so the offset can be compared without a
// tolerance and both shapes have Ac = 0.18.
TEST(Przekroj, TSectionWithFlangeAsWideAsTheWebEqualsRectangle) {
    TStan t = Przekroj(Teownik, 0.3, 0.0, 0.3, 0.6, 0.1, 0.0, 0.0);
    TStan p = Przekroj(Prostokat, 0.3, 0.0, 0.0, 0.6, 0.0, 0.0, 0.0);
    Z_Pretami(t, {{0.1, -0.2, 0.0003}});
    Z_Pretami(p, {{0.1, -0.2, 0.0003}});
    Oblicz(t);
    Oblicz(p);
    EXPECT_EQ(t.Przesuniecie_SC, 0.0);
    EXPECT_NEAR(t.Przekroj.Ac, p.Przekroj.Ac, 1e-15);
    EXPECT_NEAR(t.Przekroj.Ic, p.Przekroj.Ic, 1e-15);
    EXPECT_NEAR(t.Przekroj.Is, p.Przekroj.Is, 1e-15);
}

TEST(Przekroj, Circle) {
    TStan s = Przekroj(Kolo, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3);
    Z_Pretami(s, {{0.0, -0.2, 0.0001}});
    Oblicz(s);
    EXPECT_EQ(s.Przesuniecie_SC, 0.0);
    EXPECT_DOUBLE_EQ(s.Przekroj.Ac, 0.3 * 0.3 * std::numbers::pi);
    EXPECT_NEAR(s.Przekroj.Ac, 0.2827433, 5e-8);
    EXPECT_DOUBLE_EQ(s.Przekroj.Ic, 0.3 * 0.3 * 0.3 * 0.3 * std::numbers::pi / 4);
    EXPECT_NEAR(s.Przekroj.Ic, 0.0063617, 5e-8);
    EXPECT_DOUBLE_EQ(s.Przekroj.Is, 0.04 * 0.0001);
}

TEST(Przekroj, SingleBarOfZeroArea) {
    TStan s = Przekroj(Prostokat, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3);
    Z_Pretami(s, {{0.1, 0.2, 0.0}});
    Oblicz(s);
    EXPECT_EQ(s.Przekroj.As, 0.0);
    EXPECT_EQ(s.Przekroj.Is, 0.0);
}

TEST(Przekroj, BarsTakenAboutTheCentroidOnlyByY) {
    // offset of the T-section shifts the axis of Is; X does not count
    TStan s = Przekroj(Teownik, 0.4, 0.0, 0.2, 0.6, 0.1, 0.0, 0.0);
    // The large X values would swamp Is if they entered it. The levers are 0.2143 and -0.2857, so
    // the lower bar, though at the same distance from mid-height, counts with the longer one.
    Z_Pretami(s, {{-5.0, 0.25, 0.0001}, {7.0, -0.25, 0.0002}});
    Oblicz(s);
    const double sc = 0.005 / 0.14;
    EXPECT_DOUBLE_EQ(s.Przekroj.As, 0.0003);
    EXPECT_DOUBLE_EQ(s.Przekroj.Is,
                     (0.25 - sc) * (0.25 - sc) * 0.0001 + (-0.25 - sc) * (-0.25 - sc) * 0.0002);
}

// The signs carry through: -0.4 · 0.6 = -0.24, and a negative bar area gives a negative As.
// Neither calculation rejects or corrects such input.
TEST(Przekroj, NegativeDimensionsAreUsedAsGiven) {
    TStan s = Przekroj(Prostokat, -0.4, 0.0, 0.0, 0.6, 0.0, 0.0, 0.0);
    Z_Pretami(s, {{0.0, 0.0, -0.0001}});
    Oblicz(s);
    EXPECT_DOUBLE_EQ(s.Przekroj.Ac, -0.24);
    EXPECT_DOUBLE_EQ(s.Przekroj.Ic, -0.0072);
    EXPECT_DOUBLE_EQ(s.Przekroj.As, -0.0001);
}

// ---------------------------------------------------------------------------
// The offset divides by the area of the flanged section.

struct TZeroweZPole {
    // Becomes the suffix of the test name, so it must be unique and hold just letters, digits and
    // underscores.
    const char *nazwa;
    std::uint8_t typ;
    double bd1, bd2, bs, h, t1, t2;
    // A nonzero numerator over a zero area expects the division-by-zero text, while 0 / 0 expects
    // the invalid-operation text.
    const char *komunikat;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const TZeroweZPole &p, std::ostream *os) {
    *os << p.nazwa;
}

class Zerowe_Pole : public ::testing::TestWithParam<TZeroweZPole> {};

TEST_P(Zerowe_Pole, OffsetFails) {
    const auto &p = GetParam();
    const TStan s = Przekroj(p.typ, p.bd1, p.bd2, p.bs, p.h, p.t1, p.t2, 0.3);
    EXPECT_EQ(Komunikat_Bledu([&] { (void)Przesuniecie_Srodka_Ciezkosci(s); }), p.komunikat);
}

// Binary-exact dimensions: bs·h = 0,125 and (bd1 - bs)·t1 = -0,125 give an area
// of exactly 0 with the numerator -0,015625.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Zerowe_Pole,
    ::testing::Values(TZeroweZPole{"T_zero_area", Teownik, -0.25, 0.0, 0.25, 0.5, 0.25, 0.0,
                                   rtl::kDzieleniePrzezZero},
                      TZeroweZPole{"T_all_zero", Teownik, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                   rtl::kNiedozwolonaOperacja},
                      TZeroweZPole{"T_zero_web_and_flange", Teownik, 0.4, 0.0, 0.0, 0.6, 0.0, 0.0,
                                   rtl::kNiedozwolonaOperacja},
                      TZeroweZPole{"DoubleT_zero_area", Dwuteownik, -0.25, 0.5, 0.25, 0.5, 0.25,
                                   0.0, rtl::kDzieleniePrzezZero},
                      TZeroweZPole{"DoubleT_all_zero", Dwuteownik, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                   rtl::kNiedozwolonaOperacja}),
    [](const auto &przypadek) { return std::string(przypadek.param.nazwa); });

// Unlike the flanged shapes, these must give 0 even with zero dimensions, where a division by the
// area would fail.
TEST(Przekroj, RectangleAndCircleOffsetIsZeroWhateverTheDimensions) {
    EXPECT_EQ(Przesuniecie_Srodka_Ciezkosci(Przekroj(Prostokat, 0, 0, 0, 0, 0, 0, 0)), 0.0);
    EXPECT_EQ(Przesuniecie_Srodka_Ciezkosci(Przekroj(Kolo, 0, 0, 0, 0, 0, 0, 0)), 0.0);
    EXPECT_EQ(Przesuniecie_Srodka_Ciezkosci(Przekroj(Kolo, 0.4, 0.2, 0.1, 0.6, 0.1, 0, 0.3)), 0.0);
}

TEST(Przekroj, DoubleTOffsetBelowMidHeightWithWiderBottomFlange) {
    const TStan s = Przekroj(Dwuteownik, 0.4, 0.8, 0.2, 0.6, 0.1, 0.1, 0.3);
    // The top overhang gives 0.005 and the bottom one 0.015, so the offset is -0.01 / 0.2 = -0.05,
    // towards the wider bottom flange.
    const double oczekiwane = (0.2 * 0.1 * 0.5 / 2 - 0.6 * 0.1 * 0.5 / 2) / (0.12 + 0.02 + 0.06);
    EXPECT_NEAR(Przesuniecie_Srodka_Ciezkosci(s), oczekiwane, 1e-15);
    EXPECT_LT(Przesuniecie_Srodka_Ciezkosci(s), 0.0);
}

} // namespace

// Bar arrangement: layouts of the four shapes at the cover, the perimeter
// split, the parameter checks, the checks of a layout and the texts of the bar
// table.
#include "rdzen/unt_trevana/rozmieszczenie.hpp"

#include "rdzen/unt_rtl/rtl.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;
using testy::Nazwa_Wiersza;

// Language code, passed as the last argument to the layout and check calls. It selects only the
// wording: the English messages in the tables still expect the decimal comma, as in "h = 0,6 m".
constexpr std::uint8_t PL = 0;
constexpr std::uint8_t EN = 1;

// Bar centre in metres. The origin lies at mid-height and mid-width and y points up: in a section
// 0,6 m high with 46 mm from face to bar centre, the top layer is at 0,6/2 - 0,046 = 0,254. The T
// rows use the same mid-height origin, not the centroid.
struct TXY {
    double X;
    double Y;
};

// Sets only the width and height, so the other dimensions keep the values that TPrzekroj starts
// with. Dimensions are in metres, and the messages call bd1 "b" for this shape.
TPrzekroj Prostokatny(double bd1, double h) {
    TPrzekroj P;
    P.bd1 = bd1;
    P.h = h;
    return P;
}

// The flange is at the top: the top layer is spread across bd1 and the bottom layer across the web
// width bs. t1 is the flange thickness, measured down from the top face.
TPrzekroj Teowy(double bd1, double bs, double h, double t1) {
    TPrzekroj P;
    P.bd1 = bd1;
    P.bs = bs;
    P.h = h;
    P.t1 = t1;
    return P;
}

// The arguments are three widths, then the height, then two thicknesses, all plain doubles in
// metres, so a swapped pair still compiles. Top flange values carry the index 1, bottom flange
// values the index 2.
TPrzekroj Dwuteowy(double bd1, double bd2, double bs, double h, double t1, double t2) {
    return testy::Wymiary(bd1, bd2, bs, h, t1, t2, 0);
}

// The radius is in metres, while bar diameter, cover and link diameter in the patterns are in
// millimetres.
TPrzekroj Kolowy(double r) {
    TPrzekroj P;
    P.r = r;
    return P;
}

// By faces or layers.
TWzorPretow Warstwy(double phi, double c, double phi_s, int n_gora, int n_dol, int n_bok) {
    // Diameters and cover are in millimetres. The top and bottom counts include the corner bars,
    // while n_bok counts the bars on one side face without them, so the total is n_gora + n_dol +
    // 2·n_bok: 3, 3 and 1 give 8 bars.
    TWzorPretow w;
    w.phi = phi;
    w.c = c;
    w.phi_s = phi_s;
    w.n_gora = n_gora;
    w.n_dol = n_dol;
    w.n_bok = n_bok;
    return w;
}

// Rectangle round the perimeter, or circle.
TWzorPretow Obwodowy(double phi, double c, double phi_s, int n, double kat0 = 0) {
    // Here n is the total number of bars. The start angle is in degrees, counter-clockwise from
    // the positive x axis: with bars on a radius of 0,25 m and 45 degrees the first one is at
    // (0,1768; 0,1768). A rectangle row leaves the angle at 0.
    TWzorPretow w;
    w.phi = phi;
    w.c = c;
    w.phi_s = phi_s;
    w.Na_Obwodzie = true;
    w.n = n;
    w.kat0 = kat0;
    return w;
}

// Builds a bar list straight from coordinates, without the layout routines, so a test can put bars
// where no layout would, such as outside the concrete or on top of each other. Each bar gets its
// area in cm² from the diameter in mm.
std::vector<TPretRozmieszczenia> Prety(std::vector<TXY> xy, double phi) {
    std::vector<TPretRozmieszczenia> prety;
    for (const auto &p : xy)
        prety.push_back({p.X, p.Y, phi, As_preta(phi)});
    return prety;
}

// Every bar has a mirror image with exactly the same X and exactly the
// opposite Y (about the x axis), or the reverse (about the y axis).
bool Lustro_Wzgledem_X(const std::vector<TPretRozmieszczenia> &prety) {
    // Compares with ==, so an image that is off by a single rounding step counts as missing. A bar
    // on the x axis is its own image, because 0 and -0 compare equal. An empty list counts as
    // symmetric. The search takes n² steps, which is nothing for the few bars used here.
    for (const auto &p : prety) {
        bool jest = false;
        for (const auto &q : prety)
            jest = jest || (q.X == p.X && q.Y == -p.Y);
        if (!jest) return false;
    }
    return true;
}
// Same search with the signs of X and Y exchanged. A bar meant to lie on the y axis must have X
// exactly 0, or it needs a partner at exactly -X.
bool Lustro_Wzgledem_Y(const std::vector<TPretRozmieszczenia> &prety) {
    for (const auto &p : prety) {
        bool jest = false;
        for (const auto &q : prety)
            jest = jest || (q.X == -p.X && q.Y == p.Y);
        if (!jest) return false;
    }
    return true;
}

// Picks the messages of one rule and keeps their order. The checks report into one list, so a test
// of one rule would otherwise trip over the findings of another, such as stacked bars that are
// also too close. The result is empty when the rule found nothing.
std::vector<std::string> Tresci(const std::vector<TUwaga> &uwagi, TKodUwagi kod) {
    std::vector<std::string> tresci;
    for (const auto &u : uwagi)
        if (u.Kod == kod) tresci.push_back(u.Tresc);
    return tresci;
}

// ---------------------------------------------------------------------------
// Areas of the usual diameters and their texts.

struct TWierszSrednicy {
    double phi; // mm
    double As;  // cm², π·φ²/400
    // Expected text with a decimal comma and at most four significant digits, trailing zeros
    // dropped.
    const char *tekst;
};

// Compared by index with Srednice_Typowe, so both lists need the same diameters in the same order.
// Example: φ 16 gives π·256/400 = 2,0106 cm² and the text "2,011".
const TWierszSrednicy Srednice[] = {
    {8, 0.5026548245743669, "0,5027"}, {10, 0.7853981633974483, "0,7854"},
    {12, 1.1309733552923256, "1,131"}, {14, 1.5393804002589986, "1,539"},
    {16, 2.0106192982974678, "2,011"}, {20, 3.141592653589793, "3,142"},
    {25, 4.908738521234052, "4,909"},  {28, 6.157521601035994, "6,158"},
    {32, 8.042477193189871, "8,042"},  {40, 12.566370614359172, "12,57"},
};

TEST(Srednice, TheUsualListHasAnAreaAndTextForEachDiameter) {
    // Must stop the test on a mismatch, since the loop below runs to the size of the library's
    // list and indexes this table with it.
    ASSERT_EQ(std::size(Srednice), Srednice_Typowe.size());
    for (std::size_t i = 0; i < Srednice_Typowe.size(); ++i) {
        SCOPED_TRACE(Srednice[i].phi);
        EXPECT_EQ(Srednice_Typowe[i], Srednice[i].phi);
        // The tolerance leaves room only for the last digits of a double, so a formula with a
        // rounded π would fail.
        EXPECT_NEAR(As_preta(Srednice[i].phi), Srednice[i].As, 1e-14);
        EXPECT_EQ(Tekst_Pola(As_preta(Srednice[i].phi)), Srednice[i].tekst);
    }
}

// ---------------------------------------------------------------------------
// Layouts: coordinates at the cover, order, areas, exact symmetry.

struct TWierszUkladu {
    // Becomes part of the printed parameter, so it should tell the rows apart.
    const char *nazwa;
    std::uint8_t typ;
    TPrzekroj P;
    TWzorPretow w;
    // Expected centres in metres, in the order in which the layout must return them.
    std::vector<TXY> xy;
    double As; // cm² per bar
    // Whether the bars mirror exactly about the x axis. The value false is tested as well: such a
    // row fails if the layout turns out symmetric.
    bool lustro_x;
    bool lustro_y;
};

// GoogleTest finds this overload through the namespace of the argument type, so it has to stay in
// the same namespace as the struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const TWierszUkladu &wiersz, std::ostream *os) {
    *os << wiersz.nazwa;
}

// Areas in cm² for diameters in mm: π·φ²/4 gives mm², and 100 mm² make 1 cm², hence the divisor
// 400.
constexpr double A16 = 2.0106192982974678;
constexpr double A20 = 3.141592653589793;
constexpr double A12 = 1.1309733552923256;
constexpr double A25 = 4.908738521234052;

// The order of the coordinates is part of the expectation. Layers come first, top then bottom,
// each from left to right; then the left side from top to bottom, then the right side. Circles run
// counter-clockwise from the start angle. Bars on a face are evenly spaced: in
// RectangleUnequalFaces two side bars divide 0,695 m into three parts of 0,2317 m, so the upper
// one is at 0,3475 - 0,2317 = 0,1158.
const std::vector<TWierszUkladu> Uklady = {
    // a = 30 + 8 + 16/2 = 46 mm
    {"Rectangle3Top3Bottom1Side",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, 8, 3, 3, 1),
     {{-0.154, 0.254},
      {0, 0.254},
      {0.154, 0.254},
      {-0.154, -0.254},
      {0, -0.254},
      {0.154, -0.254},
      {-0.154, 0},
      {0.154, 0}},
     A16,
     true,
     true},
    // a = 25 + 0 + 10 = 35 mm, four corner bars
    {"RectangleCornersOnly",
     Prostokat,
     Prostokatny(0.3, 0.3),
     Warstwy(20, 25, 0, 2, 2, 0),
     {{-0.115, 0.115}, {0.115, 0.115}, {-0.115, -0.115}, {0.115, -0.115}},
     A20,
     true,
     true},
    // a = 30 + 10 + 12,5 = 52,5 mm; 4 on top, 2 at the bottom, 2 per side
    {"RectangleUnequalFaces",
     Prostokat,
     Prostokatny(0.5, 0.8),
     Warstwy(25, 30, 10, 4, 2, 2),
     {{-0.1975, 0.3475},
      {-0.0658333333333333, 0.3475},
      {0.0658333333333333, 0.3475},
      {0.1975, 0.3475},
      {-0.1975, -0.3475},
      {0.1975, -0.3475},
      {-0.1975, 0.1158333333333333},
      {-0.1975, -0.1158333333333333},
      {0.1975, 0.1158333333333333},
      {0.1975, -0.1158333333333333}},
     A25,
     false,
     true},
    // a = 40 mm; core 0,22 x 0,52: 7 bars, the odd one to the right side
    {"PerimeterSevenOddBarRight",
     Prostokat,
     Prostokatny(0.3, 0.6),
     Obwodowy(16, 32, 0, 7),
     {{-0.11, 0.26},
      {0.11, 0.26},
      {-0.11, -0.26},
      {0.11, -0.26},
      {-0.11, 0},
      {0.11, 0.0866666666666667},
      {0.11, -0.0866666666666667}},
     A16,
     true,
     false},
    // a = 40 mm; square core 0,32: 12 bars, 4 per face with the corners
    {"PerimeterTwelveSquare",
     Prostokat,
     Prostokatny(0.4, 0.4),
     Obwodowy(16, 32, 0, 12),
     {{-0.16, 0.16},
      {-0.0533333333333333, 0.16},
      {0.0533333333333333, 0.16},
      {0.16, 0.16},
      {-0.16, -0.16},
      {-0.0533333333333333, -0.16},
      {0.0533333333333333, -0.16},
      {0.16, -0.16},
      {-0.16, 0.0533333333333333},
      {-0.16, -0.0533333333333333},
      {0.16, 0.0533333333333333},
      {0.16, -0.0533333333333333}},
     A16,
     true,
     true},
    // a = 40 mm; flat core 0,92 x 0,22: 9 bars, all but one on the long faces
    {"PerimeterNineFlat",
     Prostokat,
     Prostokatny(1.0, 0.3),
     Obwodowy(16, 32, 0, 9),
     {{-0.46, 0.11},
      {-0.1533333333333333, 0.11},
      {0.1533333333333333, 0.11},
      {0.46, 0.11},
      {-0.46, -0.11},
      {-0.1533333333333333, -0.11},
      {0.1533333333333333, -0.11},
      {0.46, -0.11},
      {0.46, 0}},
     A16,
     true,
     false},
    // a = 46 mm; flange layer across bd1, web layer across bs, one bar per web face
    {"TSection",
     Teownik,
     Teowy(0.6, 0.3, 0.6, 0.15),
     Warstwy(16, 30, 8, 4, 2, 1),
     {{-0.254, 0.254},
      {-0.0846666666666667, 0.254},
      {0.0846666666666667, 0.254},
      {0.254, 0.254},
      {-0.104, -0.254},
      {0.104, -0.254},
      {-0.104, 0},
      {0.104, 0}},
     A16,
     false,
     true},
    // a = 31 mm; three bars per web face, the top one inside the flange's depth
    {"TSectionSideBarsReachTheFlange",
     Teownik,
     Teowy(0.5, 0.25, 0.5, 0.2),
     Warstwy(12, 25, 0, 2, 2, 3),
     {{-0.219, 0.219},
      {0.219, 0.219},
      {-0.094, -0.219},
      {0.094, -0.219},
      {-0.094, 0.1095},
      {-0.094, 0},
      {-0.094, -0.1095},
      {0.094, 0.1095},
      {0.094, 0},
      {0.094, -0.1095}},
     A12,
     false,
     true},
    // a = 25 + 8 + 10 = 43 mm; equal flanges and layers: symmetric about x
    {"DoubleTSymmetric",
     Dwuteownik,
     Dwuteowy(0.5, 0.5, 0.2, 0.7, 0.12, 0.12),
     Warstwy(20, 25, 8, 3, 3, 2),
     {{-0.207, 0.307},
      {0, 0.307},
      {0.207, 0.307},
      {-0.207, -0.307},
      {0, -0.307},
      {0.207, -0.307},
      {-0.057, 0.1023333333333333},
      {-0.057, -0.1023333333333333},
      {0.057, 0.1023333333333333},
      {0.057, -0.1023333333333333}},
     A20,
     true,
     true},
    // a = 43 mm; the bottom layer across the narrower bottom flange
    {"DoubleTNarrowBottomFlange",
     Dwuteownik,
     Dwuteowy(0.5, 0.3, 0.2, 0.7, 0.12, 0.15),
     Warstwy(20, 25, 8, 4, 3, 0),
     {{-0.207, 0.307},
      {-0.069, 0.307},
      {0.069, 0.307},
      {0.207, 0.307},
      {-0.107, -0.307},
      {0, -0.307},
      {0.107, -0.307}},
     A20,
     false,
     true},
    // circles: a = 30 + 10 + 10 = 50 mm, bars on r = 0,25 m
    {"CircleSixFromXAxis",
     Kolo,
     Kolowy(0.3),
     Obwodowy(20, 30, 10, 6, 0),
     {{0.25, 0},
      {0.125, 0.2165063509461097},
      {-0.125, 0.2165063509461097},
      {-0.25, 0},
      {-0.125, -0.2165063509461097},
      {0.125, -0.2165063509461097}},
     A20,
     true,
     true},
    {"CircleFourAt45",
     Kolo,
     Kolowy(0.3),
     Obwodowy(20, 30, 10, 4, 45),
     {{0.1767766952966369, 0.1767766952966369},
      {-0.1767766952966369, 0.1767766952966369},
      {-0.1767766952966369, -0.1767766952966369},
      {0.1767766952966369, -0.1767766952966369}},
     A20,
     true,
     true},
    {"CircleFiveFromTop",
     Kolo,
     Kolowy(0.3),
     Obwodowy(20, 30, 10, 5, 90),
     {{0, 0.25},
      {-0.2377641290737884, 0.0772542485937369},
      {-0.1469463130731183, -0.2022542485937369},
      {0.1469463130731183, -0.2022542485937369},
      {0.2377641290737884, 0.0772542485937369}},
     A20,
     false,
     true},
    {"CircleEightAt22_5",
     Kolo,
     Kolowy(0.3),
     Obwodowy(20, 30, 10, 8, 22.5),
     {{0.2309698831278217, 0.0956708580912725},
      {0.0956708580912725, 0.2309698831278217},
      {-0.0956708580912725, 0.2309698831278217},
      {-0.2309698831278217, 0.0956708580912725},
      {-0.2309698831278217, -0.0956708580912725},
      {-0.0956708580912725, -0.2309698831278217},
      {0.0956708580912725, -0.2309698831278217},
      {0.2309698831278217, -0.0956708580912725}},
     A20,
     true,
     true},
    {"CircleThree",
     Kolo,
     Kolowy(0.3),
     Obwodowy(20, 30, 10, 3, 0),
     {{0.25, 0}, {-0.125, 0.2165063509461097}, {-0.125, -0.2165063509461097}},
     A20,
     true,
     false},
    // a start angle past a full turn and negative gives the same bars
    {"CircleStartAngleWraps",
     Kolo,
     Kolowy(0.3),
     Obwodowy(20, 30, 10, 3, -360),
     {{0.25, 0}, {-0.125, 0.2165063509461097}, {-0.125, -0.2165063509461097}},
     A20,
     true,
     false},
    {"CircleSingleBar",
     Kolo,
     Kolowy(0.3),
     Obwodowy(20, 30, 10, 1, 30),
     {{0.2165063509461097, 0.125}},
     A20,
     false,
     false},
};

// Each row of the table runs through the four tests below: position, exact symmetry, the checks of
// a finished layout, and the table texts. A new row therefore has to satisfy all four, so a layout
// that is deliberately too tight belongs in the tables of the checks instead.
class Uklad : public ::testing::TestWithParam<TWierszUkladu> {};

TEST_P(Uklad, BarsLieAtTheCoverInOrder) {
    const auto &r = GetParam();
    const auto prety = Rozmiesc_Prety(r.typ, r.P, r.w, PL);
    // Stops here on a wrong count, because the loop indexes the expected coordinates with the size
    // of the returned list.
    ASSERT_EQ(prety.size(), r.xy.size());
    for (std::size_t i = 0; i < prety.size(); ++i) {
        SCOPED_TRACE("bar " + std::to_string(i + 1));
        // The table holds decimals cut after about 16 places, so equality would be too strict.
        // 1e-12 m is still far below the 0,1 mm to which coordinates are later rounded.
        EXPECT_NEAR(prety[i].X, r.xy[i].X, 1e-12);
        EXPECT_NEAR(prety[i].Y, r.xy[i].Y, 1e-12);
        EXPECT_EQ(prety[i].phi, r.w.phi);
        EXPECT_NEAR(prety[i].As, r.As, 1e-14);
        // EXPECT_NEAR cannot tell -0 from 0, so the sign bit is tested separately. A negative zero
        // appears easily when a coordinate is negated to get its mirror image, for instance the X
        // of a middle bar or the Y of a bar at mid-height.
        EXPECT_FALSE(std::signbit(prety[i].X) && prety[i].X == 0) << "negative zero";
        EXPECT_FALSE(std::signbit(prety[i].Y) && prety[i].Y == 0) << "negative zero";
    }
}

// Stricter than the position test with its tolerance. In CircleFiveFromTop the first bar is at 90
// degrees, where the cosine in doubles is about 6e-17 instead of 0. That would pass the 1e-12
// comparison, but the bar would not equal its own mirror image, so the layout has to deliver an
// exact 0.
TEST_P(Uklad, MirrorImagesAreExact) {
    const auto &r = GetParam();
    const auto prety = Rozmiesc_Prety(r.typ, r.P, r.w, PL);
    EXPECT_EQ(Lustro_Wzgledem_X(prety), r.lustro_x);
    EXPECT_EQ(Lustro_Wzgledem_Y(prety), r.lustro_y);
}

// Bars exactly at the cover pass the cover check; the layouts of the table
// are also far enough apart. The single bar is below As,min: a warning.
TEST_P(Uklad, TheLayoutHasNoErrors) {
    const auto &r = GetParam();
    const auto prety = Rozmiesc_Prety(r.typ, r.P, r.w, PL);
    // A small force keeps the force term of As,min out of play: 0,10·100/435·10 = 0,23 cm². The
    // area term decides instead, and for the circle of radius 0,3 m it is 5,65 cm², which the
    // single φ 20 bar with 3,14 cm² does not reach.
    const auto uwagi = Sprawdz_Rozmieszczenie(r.typ, r.P, r.w, prety, 100, 435, PL);
    // Reports each error with its own text, so a failing row shows which rule and which bar it
    // broke. Warnings pass through silently.
    for (const auto &u : uwagi)
        if (u.Rodzaj == TRodzajUwagi::Blad) ADD_FAILURE() << u.Tresc;
    // Ties the acceptance rule to the loop above: a layout with warnings alone must still be
    // accepted.
    EXPECT_TRUE(Mozna_Przyjac(uwagi));
}

// The texts of the bar table read back, as the window reads them, within
// the rounding to 0,1 mm and four significant digits.
TEST_P(Uklad, TableTextsReadBack) {
    // Round trip through the text: what is written for a bar must parse again and give back the
    // bar within half a unit of the last digit shown.
    const auto &r = GetParam();
    const auto prety = Rozmiesc_Prety(r.typ, r.P, r.w, PL);
    const auto teksty = Teksty_Pretow(prety);
    ASSERT_EQ(teksty.size(), prety.size());
    for (std::size_t i = 0; i < prety.size(); ++i) {
        SCOPED_TRACE(teksty[i][0] + " " + teksty[i][1] + " " + teksty[i][2]);
        // 0,5e-4 m is half of the 0,1 mm step. The extra 1e-15 absorbs the binary error of the
        // parsed decimal when a coordinate lies right at the half step.
        EXPECT_NEAR(*rtl::Sprobuj_Liczbe(teksty[i][0]), prety[i].X, 0.5e-4 + 1e-15);
        EXPECT_NEAR(*rtl::Sprobuj_Liczbe(teksty[i][1]), prety[i].Y, 0.5e-4 + 1e-15);
        // Four significant digits keep the relative error at or below 0,0005. The worst case is a
        // number starting with 1,000, where half a unit of the last digit is 0,0005 of the value.
        // For φ 12 the text "1,131" is off by 0,00003 against an allowed 0,00057.
        EXPECT_NEAR(*rtl::Sprobuj_Liczbe(teksty[i][2]), prety[i].As, 0.5e-3 * prety[i].As);
    }
}

// GoogleTest needs the generated names to be unique within the suite and to consist of letters,
// digits and underscores. The names in the table keep to that, which is why 22,5 degrees is
// written 22_5.
INSTANTIATE_TEST_SUITE_P(Ksztalty, Uklad, ::testing::ValuesIn(Uklady),
                         Nazwa_Wiersza<TWierszUkladu>);

// The row with 4 bars above and 2 below is not symmetric as a whole, so MirrorImagesAreExact says
// nothing about how its faces match. Here indexes 0 to 3 are the top layer and 4 and 5 the bottom
// one: the layers must lie at exactly opposite heights and the corner bars exactly above each
// other.
TEST(Uklady, RectangleTopAndBottomFacesMirrorWhenTheirCountsDiffer) {
    const auto prety = Rozmiesc_Prostokat(Prostokatny(0.5, 0.8), Warstwy(25, 30, 10, 4, 2, 2), PL);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(prety[i].Y, -prety[4].Y);
    EXPECT_EQ(prety[0].X, prety[4].X);
    EXPECT_EQ(prety[3].X, prety[5].X);
}

// Calls the four routines directly instead of going through the shape code. One set of dimensions
// with three different widths shows which of them each routine reads for the bottom layer.
TEST(Uklady, EachShapeRoutineGivesTheBarsOfItsShape) {
    // The distance from face to bar centre is 30 + 8 + 16/2 = 46 mm. With two bars on top, index 2
    // is the left bar of the bottom layer: 0,6/2 - 0,046 = 0,254 across bd1, 0,104 across bs = 0,3
    // and 0,154 across bd2 = 0,4.
    const TWzorPretow w = Warstwy(16, 30, 8, 2, 2, 0);
    const auto P = Dwuteowy(0.6, 0.4, 0.3, 0.6, 0.15, 0.15);
    // the same dimensions, read as each shape
    EXPECT_NEAR(Rozmiesc_Prostokat(P, w, PL)[2].X, -0.254, 1e-12);  // across bd1
    EXPECT_NEAR(Rozmiesc_Teownik(P, w, PL)[2].X, -0.104, 1e-12);    // across bs
    EXPECT_NEAR(Rozmiesc_Dwuteownik(P, w, PL)[2].X, -0.154, 1e-12); // across bd2
    // Two bars from 0 degrees, so the second is at 180 degrees and X is negative: -(0,2 - 0,046) =
    // -0,154.
    TWzorPretow k = Obwodowy(16, 30, 8, 2, 0);
    auto Pk = P;
    Pk.r = 0.2;
    EXPECT_NEAR(Rozmiesc_Kolo(Pk, k, PL)[1].X, -0.154, 1e-12); // on r - a
}

// ---------------------------------------------------------------------------
// The split of a rectangle's perimeter.

struct TWierszObwodu {
    // Total number of bars to distribute, corner bars included.
    int n;
    // Distances between the centres of the corner bars, not the outer dimensions: a face of 0,3 m
    // with 40 mm to the bar centre gives 0,3 - 2·0,04 = 0,22.
    double Lx, Ly; // m
    // The top and bottom counts include the corner bars, the side counts do not. From four bars
    // on, the four numbers add up to n.
    int n_gora, n_dol, n_bok_lewy, n_bok_prawy;
};

// The spacing is Lx/(n_gora - 1) along the top and Ly/(n_bok + 1) along a side. For 10 bars on
// 0,22 x 0,52 the choice of 3 and 2 gives 0,11 and 0,52/3 = 0,1733, so the largest is 0,1733. Four
// on top with one per side would leave 0,26, and two on top with three per side would leave 0,22.
const TWierszObwodu Obwody[] = {
    {4, 0.32, 0.32, 2, 2, 0, 0},      // corners only
    {5, 0.32, 0.32, 2, 2, 0, 1},      // odd: to the right side
    {6, 0.32, 0.32, 3, 3, 0, 0},      // tie 0,32 either way: top and bottom
    {8, 0.32, 0.32, 3, 3, 1, 1},      // 0,16 all round
    {10, 0.32, 0.32, 4, 4, 1, 1},     // tie 0,16: top and bottom
    {12, 0.32, 0.32, 4, 4, 2, 2},     // 0,1067 all round
    {50, 0.32, 0.32, 14, 14, 11, 11}, // tie 0,32/12: top and bottom
    {7, 0.22, 0.52, 2, 2, 1, 2},      // the pair to the sides: 0,26 beats 0,52
    {8, 0.22, 0.52, 2, 2, 2, 2},      // 0,22 beats 0,26
    {10, 0.22, 0.52, 3, 3, 2, 2},     // 0,1733 beats 0,22 and 0,26
    {8, 0.92, 0.22, 4, 4, 0, 0},      // flat: 0,3067 beats 0,46
    {9, 0.92, 0.22, 4, 4, 0, 1},      // flat, odd: to the right side
    {3, 0.32, 0.32, 0, 0, 0, 0},      // fewer than four: nothing
};

TEST(Obwod, FacesGetBarsSoTheLargestSpacingIsSmallest) {
    for (const auto &r : Obwody) {
        SCOPED_TRACE("n = " + std::to_string(r.n) + ", Lx = " + std::to_string(r.Lx));
        // The split itself does not refuse fewer than four bars but returns zeros. The refusal
        // with a message belongs to the parameter checks, see the row PerimeterOfThree.
        const auto p = Podziel_Obwod(r.n, r.Lx, r.Ly);
        EXPECT_EQ(p.n_gora, r.n_gora);
        EXPECT_EQ(p.n_dol, r.n_dol);
        EXPECT_EQ(p.n_bok_lewy, r.n_bok_lewy);
        EXPECT_EQ(p.n_bok_prawy, r.n_bok_prawy);
    }
}

// ---------------------------------------------------------------------------
// Parameters: impossible patterns are refused with their messages.

struct TWierszParametrow {
    const char *nazwa;
    std::uint8_t typ;
    TPrzekroj P;
    TWzorPretow w;
    std::uint8_t Jezyk;
    // Expected findings in the order in which they are reported, in step with the texts. Both
    // lists empty means that the pattern is accepted.
    std::vector<TKodUwagi> kody;
    std::vector<std::string> tresci;
};

void PrintTo(const TWierszParametrow &wiersz, std::ostream *os) {
    *os << wiersz.nazwa;
}

// Every ordered comparison with NaN is false, so a test written as "d <= 0 is wrong" would let it
// through. The rows with a NaN radius and a NaN start angle require that it is refused like a bad
// number.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Rows with two wrong values expect two findings, the diameter before the cover. A zero width,
// however, expects only the dimension finding and not also "too small for the cover". The limits
// are tried on both sides: 20 + 20 + 2·5 = 50 bars pass, 20 + 20 + 2·6 = 52 do not, and zero cover
// is allowed while a negative one is not.
const std::vector<TWierszParametrow> Parametry = {
    {"PhiZero",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(0, 30, 8, 2, 2, 0),
     PL,
     {TKodUwagi::Srednica},
     {"Średnica pręta φ = 0 mm musi być dodatnia."}},
    {"PhiNegativeEnglish",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(-12, 30, 8, 2, 2, 0),
     EN,
     {TKodUwagi::Srednica},
     {"The bar diameter φ = -12 mm must be positive."}},
    {"CoverNegative",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, -5, 8, 2, 2, 0),
     PL,
     {TKodUwagi::Otulina},
     {"Otulina c = -5 mm nie może być ujemna."}},
    {"CoverZeroIsAllowed",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 0, 0, 2, 2, 0),
     PL,
     {},
     {}},
    {"LinkNegativeEnglish",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, -8, 2, 2, 0),
     EN,
     {TKodUwagi::Strzemie},
     {"The link diameter φs = -8 mm must not be negative (0 means no links)."}},
    {"PhiAndCoverBothWrong",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(0, -2.5, 0, 2, 2, 0),
     PL,
     {TKodUwagi::Srednica, TKodUwagi::Otulina},
     {"Średnica pręta φ = 0 mm musi być dodatnia.", "Otulina c = -2,5 mm nie może być ujemna."}},
    {"DimensionZero",
     Prostokat,
     Prostokatny(0, 0.6),
     Warstwy(16, 30, 8, 2, 2, 0),
     PL,
     {TKodUwagi::Wymiar},
     {"Wymiar b = 0 m musi być dodatni."}},
    {"DimensionNotANumber",
     Kolo,
     Kolowy(NaN),
     Obwodowy(16, 30, 8, 6),
     EN,
     {TKodUwagi::Wymiar},
     {"The dimension r = nan m must be positive."}},
    {"FlangeAsThickAsTheSection",
     Teownik,
     Teowy(0.6, 0.3, 0.6, 0.6),
     Warstwy(16, 30, 8, 2, 2, 0),
     PL,
     {TKodUwagi::Wymiar},
     {"Grubość półki t = 0,6 m musi być mniejsza niż wysokość przekroju h = 0,6 m."}},
    {"FlangesAsThickAsTheSectionEnglish",
     Dwuteownik,
     Dwuteowy(0.6, 0.6, 0.3, 0.6, 0.25, 0.35),
     Warstwy(16, 30, 8, 2, 2, 0),
     EN,
     {TKodUwagi::Wymiar},
     {"The sum of the flange thicknesses t1 + t2 = 0,6 m must be less than the section height "
      "h = 0,6 m."}},
    {"DoubleTBottomFlangeZero",
     Dwuteownik,
     Dwuteowy(0.6, 0.6, 0.3, 0.6, 0.1, 0),
     Warstwy(16, 30, 8, 2, 2, 0),
     PL,
     {TKodUwagi::Wymiar},
     {"Wymiar t2 = 0 m musi być dodatni."}},
    {"NegativeSideCount",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, 8, 2, 2, -1),
     PL,
     {TKodUwagi::Liczba_Ujemna},
     {"Liczba prętów na każdym boku nie może być ujemna; podano -1."}},
    {"NegativeCircleCountEnglish",
     Kolo,
     Kolowy(0.3),
     Obwodowy(16, 30, 8, -2),
     EN,
     {TKodUwagi::Liczba_Ujemna},
     {"The number of bars on the circle must not be negative; -2 given."}},
    {"TopLayerOfOneBar",
     Teownik,
     Teowy(0.6, 0.3, 0.6, 0.15),
     Warstwy(16, 30, 8, 1, 2, 0),
     PL,
     {TKodUwagi::Warstwa},
     {"Warstwa górna musi mieć 0 albo co najmniej 2 pręty (z prętami narożnymi); podano 1."}},
    {"BottomLayerOfOneBarEnglish",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, 8, 2, 1, 0),
     EN,
     {TKodUwagi::Warstwa},
     {"The bottom layer must have 0 or at least 2 bars (the corner bars included); 1 given."}},
    {"OneLayerOnlyIsAllowed",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, 8, 0, 3, 0),
     PL,
     {},
     {}},
    {"SideBarsWithoutTopLayer",
     Dwuteownik,
     Dwuteowy(0.6, 0.6, 0.3, 0.6, 0.15, 0.15),
     Warstwy(16, 30, 8, 0, 2, 1),
     PL,
     {TKodUwagi::Pret_Boczny},
     {"Pręty boczne leżą między warstwą górną a dolną, więc obie warstwy muszą mieć pręty."}},
    {"PerimeterOfThree",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Obwodowy(16, 30, 8, 3),
     PL,
     {TKodUwagi::Obwod},
     {"Rozmieszczenie na obwodzie wymaga co najmniej 4 prętów (po jednym w każdym narożu); "
      "podano 3."}},
    {"NoBars",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, 8, 0, 0, 0),
     PL,
     {TKodUwagi::Liczba_Pretow},
     {"Liczba prętów 0 jest poza zakresem od 1 do 50."}},
    {"FiftyBarsIsAllowed", Prostokat, Prostokatny(4, 6), Warstwy(16, 30, 8, 20, 20, 5), PL, {}, {}},
    {"FiftyTwoBars",
     Prostokat,
     Prostokatny(4, 6),
     Warstwy(16, 30, 8, 20, 20, 6),
     PL,
     {TKodUwagi::Liczba_Pretow},
     {"Liczba prętów 52 jest poza zakresem od 1 do 50."}},
    {"CircleOfFiftyOneEnglish",
     Kolo,
     Kolowy(3),
     Obwodowy(16, 30, 8, 51),
     EN,
     {TKodUwagi::Liczba_Pretow},
     {"The number of bars 51 is outside the range 1 to 50."}},
    {"StartAngleNotANumber",
     Kolo,
     Kolowy(0.3),
     Obwodowy(16, 30, 8, 6, NaN),
     PL,
     {TKodUwagi::Kat},
     {"Kąt początkowy musi być liczbą skończoną."}},
    // 2·a = 2 · 46 mm: equal is too small, the two corner bars would coincide
    {"WidthEqualToTwiceTheCover",
     Prostokat,
     Prostokatny(0.092, 0.6),
     Warstwy(16, 30, 8, 2, 2, 0),
     PL,
     {TKodUwagi::Przekroj_Za_Maly},
     {"Wymiar b = 0,092 m jest za mały dla otuliny: musi być większy niż "
      "2·(c + φs + φ/2) = 0,092 m."}},
    {"WebTooSmallEnglish",
     Teownik,
     Teowy(0.6, 0.08, 0.6, 0.15),
     Warstwy(16, 30, 8, 2, 2, 0),
     EN,
     {TKodUwagi::Przekroj_Za_Maly},
     {"The dimension bs = 0,08 m is too small for the cover: it must be greater than "
      "2·(c + φs + φ/2) = 0,092 m."}},
    {"RadiusEqualToTheCover",
     Kolo,
     Kolowy(0.05),
     Obwodowy(20, 30, 10, 6),
     PL,
     {TKodUwagi::Przekroj_Za_Maly},
     {"Promień r = 0,05 m jest za mały dla otuliny: musi być większy niż "
      "c + φs + φ/2 = 0,05 m."}},
    {"AggregateNegative",
     Prostokat,
     Prostokatny(0.4, 0.6),
     [] {
         // The helper has no parameter for the aggregate size, so the pattern is built in a lambda
         // that is called on the spot and only dg is replaced.
         TWzorPretow w = Warstwy(16, 30, 8, 2, 2, 0);
         // Negative is refused, but 0 is a valid value that means no aggregate term governs; the
         // spacing table has a row for it.
         w.dg = -1;
         return w;
     }(),
     PL,
     {TKodUwagi::Kruszywo},
     {"Największy wymiar kruszywa dg = -1 mm musi być liczbą nieujemną."}},
    {"UnknownShape",
     7,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, 8, 2, 2, 0),
     PL,
     {TKodUwagi::Typ_Przekroju},
     {"Nieznany kształt przekroju (7)."}},
};

// Each row is used twice: the check must return the complete list of findings, and the layout must
// throw the first of them.
class Parametr : public ::testing::TestWithParam<TWierszParametrow> {};

// Compares whole lists, so an additional finding fails the row just as a missing one does. Each
// finding about a parameter has to be an error, never a warning.
TEST_P(Parametr, FindingsNameTheRuleAndTheNumbers) {
    const auto &r = GetParam();
    const auto uwagi = Sprawdz_Parametry(r.typ, r.P, r.w, r.Jezyk);
    std::vector<TKodUwagi> kody;
    std::vector<std::string> tresci;
    for (const auto &u : uwagi) {
        EXPECT_EQ(u.Rodzaj, TRodzajUwagi::Blad);
        kody.push_back(u.Kod);
        tresci.push_back(u.Tresc);
    }
    EXPECT_EQ(kody, r.kody);
    EXPECT_EQ(tresci, r.tresci);
}

// The layout takes the same bad input but can raise only one message. For PhiAndCoverBothWrong
// that is the one about the diameter; the cover is mentioned only by the check.
TEST_P(Parametr, PlacementRaisesTheFirstMessage) {
    const auto &r = GetParam();
    // Rows without messages must be laid out without an exception, which ties the two functions
    // together: what the check accepts, the layout has to accept too.
    if (r.tresci.empty()) {
        EXPECT_NO_THROW(Rozmiesc_Prety(r.typ, r.P, r.w, r.Jezyk));
        return;
    }
    EXPECT_EQ(Komunikat_Bledu([&] { Rozmiesc_Prety(r.typ, r.P, r.w, r.Jezyk); }), r.tresci[0]);
}

INSTANTIATE_TEST_SUITE_P(Wzory, Parametr, ::testing::ValuesIn(Parametry),
                         Nazwa_Wiersza<TWierszParametrow>);

// ---------------------------------------------------------------------------
// Check 1: the number of bars.

struct TWierszLiczby {
    // Length of the bar list given to the check, independent of the counts in the pattern.
    std::size_t n;
    std::uint8_t Jezyk;
    std::vector<std::string> tresci;
};

// Tries both ends of the range, one step outside and exactly on the limit, and the refusals in
// both languages.
TEST(Sprawdzenie, NumberOfBarsFrom1To50) {
    const TWierszLiczby wiersze[] = {
        {0, PL, {"Liczba prętów 0 jest poza zakresem od 1 do 50."}},
        {0, EN, {"The number of bars 0 is outside the range 1 to 50."}},
        {1, PL, {}},
        {50, PL, {}},
        {51, PL, {"Liczba prętów 51 jest poza zakresem od 1 do 50."}},
        {51, EN, {"The number of bars 51 is outside the range 1 to 50."}},
    };
    // A section this large keeps a bar at its centre far from every face, so the cover plays no
    // part.
    const auto P = Prostokatny(4, 4);
    // The pattern describes 4 bars while the list holds up to 51. The expected messages name the
    // length of the list, so the check has to count the actual bars.
    const auto w = Warstwy(16, 30, 8, 2, 2, 0);
    for (const auto &r : wiersze) {
        SCOPED_TRACE(r.n);
        // n copies of one bar at the origin, or an empty list for 0. Coinciding bars also break
        // the spacing rule, which is why the findings are filtered by code below.
        const std::vector<TPretRozmieszczenia> prety(r.n, {0, 0, 16, A16});
        const auto uwagi = Sprawdz_Rozmieszczenie(Prostokat, P, w, prety, 100, 435, r.Jezyk);
        EXPECT_EQ(Tresci(uwagi, TKodUwagi::Liczba_Pretow), r.tresci);
    }
}

// ---------------------------------------------------------------------------
// Check 2: every bar inside the outline with the cover.

struct TWierszOtuliny {
    const char *nazwa;
    std::uint8_t typ;
    TPrzekroj P;
    // Supplies the cover and the link diameter. The bar diameter used in the check comes from each
    // bar of the list, so the two may differ.
    TWzorPretow w;
    std::vector<TPretRozmieszczenia> prety;
    std::uint8_t Jezyk;
    // One text for each bar that fails, in list order; bars of the row that pass are not
    // mentioned.
    std::vector<std::string> tresci;
};

void PrintTo(const TWierszOtuliny &wiersz, std::ostream *os) {
    *os << wiersz.nazwa;
}

// One row calls a layout routine while the table is being initialised, so an exception there would
// end the program before the first test runs. That row lays the bars out for a flange of 0,15 m
// and checks them against one of 0,06 m: the underside is at 0,3 - 0,06 = 0,24, and the bars at
// 0,254 are 14 mm above it. Bars are numbered from 1 in the messages.
const std::vector<TWierszOtuliny> Otuliny = {
    // flange 60 mm thick: the outer bars of the top layer lie 14 mm above its
    // underside; the two inner ones are over the web
    {"ThinFlangeUnderside",
     Teownik,
     Teowy(0.6, 0.3, 0.6, 0.06),
     Warstwy(16, 30, 8, 4, 2, 0),
     Rozmiesc_Teownik(Teowy(0.6, 0.3, 0.6, 0.15), Warstwy(16, 30, 8, 4, 2, 0), PL),
     PL,
     {"Pręt nr 1 (x = -0,254 m, y = 0,254 m) nie ma wymaganej otuliny: jego środek leży 14 mm od "
      "spodu półki, a powinien co najmniej c + φs + φ/2 = 46 mm.",
      "Pręt nr 4 (x = 0,254 m, y = 0,254 m) nie ma wymaganej otuliny: jego środek leży 14 mm od "
      "spodu półki, a powinien co najmniej c + φs + φ/2 = 46 mm."}},
    // bottom flange 70 mm thick: the bottom layer 27 mm under its top face
    {"ThinBottomFlangeEnglish",
     Dwuteownik,
     Dwuteowy(0.5, 0.5, 0.2, 0.7, 0.12, 0.07),
     Warstwy(20, 25, 8, 2, 2, 0),
     Prety({{-0.207, 0.307}, {0.207, 0.307}, {-0.207, -0.307}, {0.207, -0.307}}, 20),
     EN,
     {"Bar 3 (x = -0,207 m, y = -0,307 m) lacks the required cover: its centre is 27 mm from the "
      "top face of the bottom flange, but must be at least c + φs + φ/2 = 43 mm.",
      "Bar 4 (x = 0,207 m, y = -0,307 m) lacks the required cover: its centre is 27 mm from the "
      "top face of the bottom flange, but must be at least c + φs + φ/2 = 43 mm."}},
    // at the re-entrant corner (0,15; 0,15) the nearest point of both faces
    // is the corner: √(20² + 20²) = 28,28 mm; the flange's face comes first
    {"ReentrantCorner",
     Teownik,
     Teowy(0.6, 0.3, 0.6, 0.15),
     Warstwy(16, 30, 8, 2, 2, 0),
     Prety({{0.13, 0.17}, {-0.12, 0.12}}, 16),
     PL,
     {"Pręt nr 1 (x = 0,13 m, y = 0,17 m) nie ma wymaganej otuliny: jego środek leży 28,28 mm od "
      "spodu półki, a powinien co najmniej c + φs + φ/2 = 46 mm.",
      "Pręt nr 2 (x = -0,12 m, y = 0,12 m) nie ma wymaganej otuliny: jego środek leży 30 mm od "
      "lewej krawędzi środnika, a powinien co najmniej c + φs + φ/2 = 46 mm."}},
    {"UnderTheFlangeOverhangIsOutside",
     Teownik,
     Teowy(0.6, 0.3, 0.6, 0.15),
     Warstwy(16, 30, 8, 2, 2, 0),
     Prety({{0.25, 0.1}}, 16),
     EN,
     {"Bar 1 (x = 0,25 m, y = 0,1 m) lies outside the concrete outline."}},
    // 30 mm from the right face; the second bar exactly at the cover passes
    {"RectangleSideFace",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, 8, 2, 2, 0),
     Prety({{0.17, 0}, {-0.154, 0}}, 16),
     PL,
     {"Pręt nr 1 (x = 0,17 m, y = 0 m) nie ma wymaganej otuliny: jego środek leży 30 mm od "
      "prawej krawędzi, a powinien co najmniej c + φs + φ/2 = 46 mm."}},
    {"RectangleOutside",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, 8, 2, 2, 0),
     Prety({{0.25, 0}}, 16),
     PL,
     {"Pręt nr 1 (x = 0,25 m, y = 0 m) leży poza obrysem betonu."}},
    // a larger bar needs more: 30 + 8 + 32/2 = 54 mm
    {"LargerBarInTheList",
     Prostokat,
     Prostokatny(0.4, 0.6),
     Warstwy(16, 30, 8, 2, 2, 0),
     {{0.1, 0.254, 32, 8.042477193189871}},
     PL,
     {"Pręt nr 1 (x = 0,1 m, y = 0,254 m) nie ma wymaganej otuliny: jego środek leży 46 mm od "
      "górnej krawędzi, a powinien co najmniej c + φs + φ/2 = 54 mm."}},
    {"CirclePerimeter",
     Kolo,
     Kolowy(0.3),
     Obwodowy(20, 30, 10, 2),
     Prety({{0.27, 0}, {0, -0.25}, {-0.31, 0}}, 20),
     PL,
     {"Pręt nr 1 (x = 0,27 m, y = 0 m) nie ma wymaganej otuliny: jego środek leży 30 mm od "
      "obwodu przekroju, a powinien co najmniej c + φs + φ/2 = 50 mm.",
      "Pręt nr 3 (x = -0,31 m, y = 0 m) leży poza obrysem betonu."}},
    {"CirclePerimeterEnglish",
     Kolo,
     Kolowy(0.3),
     Obwodowy(20, 30, 10, 1),
     Prety({{0.27, 0}}, 20),
     EN,
     {"Bar 1 (x = 0,27 m, y = 0 m) lacks the required cover: its centre is 30 mm from the "
      "perimeter of the section, but must be at least c + φs + φ/2 = 50 mm."}},
};

// Each row must contain at least one bar that breaks the cover rule, because the test ends by
// requiring that the layout is refused.
class Otulina : public ::testing::TestWithParam<TWierszOtuliny> {};

TEST_P(Otulina, BarsTooCloseToAFaceOrOutsideAreErrors) {
    const auto &r = GetParam();
    const auto uwagi = Sprawdz_Rozmieszczenie(r.typ, r.P, r.w, r.prety, 100, 435, r.Jezyk);
    // Looks only at the cover findings, so a row may have other findings, for example too little
    // steel, without having to list them.
    EXPECT_EQ(Tresci(uwagi, TKodUwagi::Otulina_Preta), r.tresci);
    for (const auto &u : uwagi)
        if (u.Kod == TKodUwagi::Otulina_Preta) {
            EXPECT_EQ(u.Rodzaj, TRodzajUwagi::Blad);
        }
    EXPECT_FALSE(Mozna_Przyjac(uwagi));
}

INSTANTIATE_TEST_SUITE_P(Obrysy, Otulina, ::testing::ValuesIn(Otuliny),
                         Nazwa_Wiersza<TWierszOtuliny>);

// ---------------------------------------------------------------------------
// Check 3: clear distance, EN 1992-1-1 8.2(2).

std::string Rozstaw_PL(int i, int j, const char *s, const char *s_min) {
    // Takes the two distances as finished texts rather than numbers, so the expected rounding and
    // the decimal comma are spelled out in each row and not produced by the code under test. Bar
    // numbers start at 1.
    return "Pręty nr " + std::to_string(i) + " i " + std::to_string(j) +
           " leżą za blisko siebie: odstęp w świetle " + s +
           " mm jest mniejszy niż max(φ; dg + 5 mm; 20 mm) = " + s_min +
           " mm (EN 1992-1-1 8.2(2)).";
}

struct TWierszRozstawu {
    const char *nazwa;
    std::vector<TPretRozmieszczenia> prety;
    std::uint8_t Jezyk;
    std::vector<std::string> tresci;
    // Last member with a default, so most rows can leave it out of their braces and get the
    // library's default size.
    double dg = wzory::dg_domyslne; // mm
};

void PrintTo(const TWierszRozstawu &wiersz, std::ostream *os) {
    *os << wiersz.nazwa;
}

// The clear distance is the distance between centres less half of both diameters: φ 12 and φ 25 at
// 40 mm give 40 - 6 - 12,5 = 21,5. Reaching the minimum exactly is enough, even though 20 mm
// worked out from metres need not be exactly 20 in binary. Coinciding bars give a negative
// distance, 0 - 16 = -16, which is reported as it is. Some rows call a layout routine during
// initialisation of the table.
const std::vector<TWierszRozstawu> Rozstawy = {
    // 8 bars φ 20 over 230 mm: 230/7 - 20 = 12,857 mm; dg 16 + 5 = 21 mm governs
    {"EightBarsOnA300Face",
     Rozmiesc_Prostokat(Prostokatny(0.3, 0.3), Warstwy(20, 25, 0, 8, 2, 0), PL),
     PL,
     {Rozstaw_PL(1, 2, "12,86", "21"), Rozstaw_PL(2, 3, "12,86", "21"),
      Rozstaw_PL(3, 4, "12,86", "21"), Rozstaw_PL(4, 5, "12,86", "21"),
      Rozstaw_PL(5, 6, "12,86", "21"), Rozstaw_PL(6, 7, "12,86", "21"),
      Rozstaw_PL(7, 8, "12,86", "21")}},
    // 3 bars φ 20 over 80 mm: exactly 20 mm clear, enough up to dg = 15 mm,
    // short of dg 16 + 5 = 21 mm
    {"ExactlyTwentyMillimetresWithDg15",
     Rozmiesc_Prostokat(Prostokatny(0.15, 0.3), Warstwy(20, 25, 0, 3, 2, 0), PL),
     PL,
     {},
     15},
    {"TwentyMillimetresShortOfDg16",
     Rozmiesc_Prostokat(Prostokatny(0.15, 0.3), Warstwy(20, 25, 0, 3, 2, 0), PL),
     PL,
     {Rozstaw_PL(1, 2, "20", "21"), Rozstaw_PL(2, 3, "20", "21")}},
    // without aggregate (dg = 0) the 20 mm floor: 40 - 16 = 24 mm clear passes
    {"NoAggregateTwentyMillimetreFloor", Prety({{0, 0}, {0.04, 0}}, 16), PL, {}, 0},
    // dg 32 mm: 32 + 5 = 37 mm > 24 mm, and more than φ 16 or 20 mm
    {"AggregateGoverns", Prety({{0, 0}, {0.04, 0}}, 16), PL, {Rozstaw_PL(1, 2, "24", "37")}, 32},
    // φ 32 governs: 60 - 32 = 28 mm < 32 mm
    {"DiameterGoverns", Prety({{-0.03, 0}, {0.03, 0}}, 32), PL, {Rozstaw_PL(1, 2, "28", "32")}},
    {"DiameterGovernsEnglish",
     Prety({{-0.03, 0}, {0.03, 0}}, 32),
     EN,
     {"Bars 1 and 2 are too close: the clear distance 28 mm is less than "
      "max(φ; dg + 5 mm; 20 mm) = 32 mm (EN 1992-1-1 8.2(2))."}},
    {"CoincidentBars", Prety({{0, 0}, {0, 0}}, 16), PL, {Rozstaw_PL(1, 2, "-16", "21")}},
    // bar 3 lies 20 mm from bar 1 (4 mm clear) and 80 mm from bar 2
    {"TheEarlierBarOfTheLargestShortfall",
     Prety({{0, 0}, {0.1, 0}, {0.02, 0}}, 16),
     PL,
     {Rozstaw_PL(1, 3, "4", "21")}},
    // a φ 12 and a φ 25 bar 40 mm apart: 40 - 18,5 = 21,5 mm < 25 mm
    {"MixedDiametersTheLargerGoverns",
     {{0, 0, 12, A12}, {0.04, 0, 25, A25}},
     PL,
     {Rozstaw_PL(1, 2, "21,5", "25")}},
};

class Rozstaw : public ::testing::TestWithParam<TWierszRozstawu> {};

TEST_P(Rozstaw, BarsCloserThanMaxOfPhiAggregateAnd20mmAreErrors) {
    const auto &r = GetParam();
    // One section and one pattern for all rows, although some bars were laid out for a narrower
    // section. The rule needs only the bar positions, their diameters and dg; cover findings that
    // result from the mismatch are filtered out below.
    TWzorPretow w = Warstwy(20, 25, 0, 2, 2, 0);
    // The aggregate size is read from the pattern, so it has to be set before the check is called.
    w.dg = r.dg;
    const auto uwagi =
        Sprawdz_Rozmieszczenie(Prostokat, Prostokatny(0.3, 0.3), w, r.prety, 100, 435, r.Jezyk);
    EXPECT_EQ(Tresci(uwagi, TKodUwagi::Rozstaw), r.tresci);
}

INSTANTIATE_TEST_SUITE_P(Pary, Rozstaw, ::testing::ValuesIn(Rozstawy),
                         Nazwa_Wiersza<TWierszRozstawu>);

// ---------------------------------------------------------------------------
// Check 4: reinforcement ratio, EN 1992-1-1 9.5.2(2), (3).

struct TWierszZbrojenia {
    const char *nazwa;
    std::uint8_t typ;
    TPrzekroj P;
    // Number of equal bars; with the diameter it fixes the total area, for example 4 φ 12 = 4,524
    // cm².
    int n;
    double phi;
    // Force in kN and strength in MPa. The factor 10 turns their quotient into cm²:
    // 0,10·1000/435·10 = 2,299.
    double NEd, fyd;
    std::uint8_t Jezyk;
    std::vector<TKodUwagi> kody;
    std::vector<std::string> tresci;
};

void PrintTo(const TWierszZbrojenia &wiersz, std::ostream *os) {
    *os << wiersz.nazwa;
}

// Ac = 0,24 m²: 0,002·Ac = 4,8 cm², 0,04·Ac = 96 cm².
const std::vector<TWierszZbrojenia> Zbrojenia = {
    // 4 φ 12 = 4,524 cm² < 4,8 cm²; 0,10 · 1000/435 · 10 = 2,299 cm²
    {"BelowTheAreaTerm",
     Prostokat,
     Prostokatny(0.4, 0.6),
     4,
     12,
     1000,
     435,
     PL,
     {TKodUwagi::As_min},
     {"Pole zbrojenia As = 4,524 cm² jest mniejsze niż As,min = max(0,10·NEd/fyd; 0,002·Ac) = "
      "max(2,299; 4,8) = 4,8 cm² (EN 1992-1-1 9.5.2(2))."}},
    {"AboveBothTerms", Prostokat, Prostokatny(0.4, 0.6), 4, 16, 1000, 435, PL, {}, {}},
    // 0,10 · 4000/435 · 10 = 9,195 cm² > 8,042 cm²
    {"BelowTheForceTermEnglish",
     Prostokat,
     Prostokatny(0.4, 0.6),
     4,
     16,
     4000,
     435,
     EN,
     {TKodUwagi::As_min},
     {"The reinforcement area As = 8,042 cm² is less than As,min = max(0,10·NEd/fyd; 0,002·Ac) = "
      "max(9,195; 4,8) = 9,195 cm² (EN 1992-1-1 9.5.2(2))."}},
    // 20 φ 25 = 98,17 cm² > 96 cm²; 19 φ 25 = 93,27 cm² is not
    {"AboveTheMaximum",
     Prostokat,
     Prostokatny(0.4, 0.6),
     20,
     25,
     1000,
     435,
     PL,
     {TKodUwagi::As_max},
     {"Pole zbrojenia As = 98,17 cm² jest większe niż As,max = 0,04·Ac = 96 cm² "
      "(EN 1992-1-1 9.5.2(3), poza miejscami zakładów)."}},
    {"AboveTheMaximumEnglish",
     Prostokat,
     Prostokatny(0.4, 0.6),
     20,
     25,
     1000,
     435,
     EN,
     {TKodUwagi::As_max},
     {"The reinforcement area As = 98,17 cm² is greater than As,max = 0,04·Ac = 96 cm² "
      "(EN 1992-1-1 9.5.2(3), outside lap locations)."}},
    {"JustBelowTheMaximum", Prostokat, Prostokatny(0.4, 0.6), 19, 25, 1000, 435, PL, {}, {}},
    // circle r = 0,3: Ac = 0,2827 m², 0,002·Ac = 5,655 cm²
    {"CircleArea",
     Kolo,
     Kolowy(0.3),
     4,
     12,
     1000,
     435,
     PL,
     {TKodUwagi::As_min},
     {"Pole zbrojenia As = 4,524 cm² jest mniejsze niż As,min = max(0,10·NEd/fyd; 0,002·Ac) = "
      "max(2,299; 5,655) = 5,655 cm² (EN 1992-1-1 9.5.2(2))."}},
    // T: Ac = 0,6·0,15 + 0,45·0,3 = 0,225 m², 0,002·Ac = 4,5 cm²
    {"TSectionArea",
     Teownik,
     Teowy(0.6, 0.3, 0.6, 0.15),
     2,
     16,
     1000,
     435,
     PL,
     {TKodUwagi::As_min},
     {"Pole zbrojenia As = 4,021 cm² jest mniejsze niż As,min = max(0,10·NEd/fyd; 0,002·Ac) = "
      "max(2,299; 4,5) = 4,5 cm² (EN 1992-1-1 9.5.2(2))."}},
    // double-T: Ac = 2·0,5·0,12 + 0,46·0,2 = 0,212 m², 0,04·Ac = 84,8 cm²
    {"DoubleTArea",
     Dwuteownik,
     Dwuteowy(0.5, 0.5, 0.2, 0.7, 0.12, 0.12),
     18,
     25,
     1000,
     435,
     PL,
     {TKodUwagi::As_max},
     {"Pole zbrojenia As = 88,36 cm² jest większe niż As,max = 0,04·Ac = 84,8 cm² "
      "(EN 1992-1-1 9.5.2(3), poza miejscami zakładów)."}},
    {"FydZero",
     Prostokat,
     Prostokatny(0.4, 0.6),
     4,
     16,
     1000,
     0,
     PL,
     {TKodUwagi::fyd},
     {"Obliczeniowa granica plastyczności stali fyd = 0 MPa musi być dodatnia."}},
};

// Rows lie closely on either side of both limits, for example 19 and 20 bars φ 25 around 96 cm²,
// and cover the concrete area of each shape.
class Zbrojenie : public ::testing::TestWithParam<TWierszZbrojenia> {};

TEST_P(Zbrojenie, AsMinAndAsMaxAreWarnings) {
    const auto &r = GetParam();
    // n bars on one point: only the area counts here
    const std::vector<TPretRozmieszczenia> prety(static_cast<std::size_t>(r.n),
                                                 {0, 0, r.phi, As_preta(r.phi)});
    // The pattern is the same for every row, even for the circle. The area must therefore follow
    // from the bar list and not from the four bars that the pattern describes.
    const auto uwagi = Sprawdz_Rozmieszczenie(r.typ, r.P, Warstwy(16, 30, 8, 2, 2, 0), prety, r.NEd,
                                              r.fyd, r.Jezyk);
    std::vector<TKodUwagi> kody;
    std::vector<std::string> tresci;
    // Bars stacked on one point also give spacing errors, so only the codes that concern the area
    // and the steel strength are kept.
    for (const auto &u : uwagi)
        if (u.Kod == TKodUwagi::As_min || u.Kod == TKodUwagi::As_max || u.Kod == TKodUwagi::fyd) {
            kody.push_back(u.Kod);
            tresci.push_back(u.Tresc);
            // Too little or too much steel is a warning that can be accepted. A steel strength of
            // 0 is an error, since NEd/fyd then has no usable value.
            EXPECT_EQ(u.Rodzaj,
                      u.Kod == TKodUwagi::fyd ? TRodzajUwagi::Blad : TRodzajUwagi::Ostrzezenie);
        }
    EXPECT_EQ(kody, r.kody);
    EXPECT_EQ(tresci, r.tresci);
}

INSTANTIATE_TEST_SUITE_P(Stopnie, Zbrojenie, ::testing::ValuesIn(Zbrojenia),
                         Nazwa_Wiersza<TWierszZbrojenia>);

// 4 φ 12 give 4,524 cm² against a minimum of 4,8 cm², and nothing else is wrong with the layout,
// so it isolates the effect of a single warning on acceptance.
TEST(Sprawdzenie, WarningsCanBeAcceptedErrorsCannot) {
    const auto P = Prostokatny(0.4, 0.6);
    const auto w = Warstwy(12, 30, 8, 2, 2, 0);
    const auto prety = Rozmiesc_Prostokat(P, w, PL);
    const auto uwagi = Sprawdz_Rozmieszczenie(Prostokat, P, w, prety, 1000, 435, PL);
    // Exactly one finding is required, and the test stops otherwise because the next line reads
    // the first element.
    ASSERT_EQ(uwagi.size(), 1u);
    EXPECT_EQ(uwagi[0].Kod, TKodUwagi::As_min);
    EXPECT_TRUE(Mozna_Przyjac(uwagi));

    // Works on a copy of the accepted layout, so that the moved bar is the only difference between
    // the two calls.
    auto zle = prety;
    // Index 1 is the middle of three or, as here with two bars on top, the right corner bar. It
    // moves from 0,2 - 0,044 = 0,156 onto the face, where 44 mm are needed and 0 are left.
    zle[1].X = 0.2; // on the right face
    EXPECT_FALSE(Mozna_Przyjac(Sprawdz_Rozmieszczenie(Prostokat, P, w, zle, 1000, 435, PL)));
}

// Section parameters in error stop the checks: the outline cannot be drawn.
TEST(Sprawdzenie, WrongSectionStopsTheChecks) {
    // The two bars coincide and lie far outside, so they would add findings of their own if the
    // later checks ran. A list with just the message about the height shows that they did not.
    const auto uwagi =
        Sprawdz_Rozmieszczenie(Prostokat, Prostokatny(0.4, -0.6), Warstwy(16, 30, 8, 2, 2, 0),
                               Prety({{5, 5}, {5, 5}}, 16), 1000, 435, PL);
    ASSERT_EQ(uwagi.size(), 1u);
    EXPECT_EQ(uwagi[0].Tresc, "Wymiar h = -0,6 m musi być dodatni.");
}

// ---------------------------------------------------------------------------
// Texts of the bar table.

struct TWierszTekstu {
    // Value to format: metres in the coordinate test, cm² in the area test.
    double x;
    const char *tekst;
};

TEST(Teksty, CoordinatesRoundedTo0_1mmThenShortest) {
    // Rounding to four decimals comes first and trailing zeros are dropped afterwards, but zeros
    // before the comma stay, as in "120". Ties go away from zero by the decimal value: 0,15455 has
    // no exact binary form, yet it must become "0,1546". A value that rounds to zero must lose its
    // minus sign as well.
    const TWierszTekstu wiersze[] = {
        {0.252, "0,252"},
        {-0.15, "-0,15"},
        {0.0, "0"},
        {-0.0, "0"},
        {-0.00004, "0"},     // rounds to zero: no minus
        {0.00005, "0,0001"}, // half away from zero
        {-0.00005, "-0,0001"},
        {0.15455, "0,1546"},
        {-0.15445, "-0,1545"},
        {0.1 + 0.2, "0,3"}, // 0,30000000000000004
        {0.0866666666666667, "0,0867"},
        {1.23456, "1,2346"},
        {0.99996, "1"}, // carries into the units
        {12.0, "12"},
        {120.0, "120"},
        {0.0001, "0,0001"},
    };
    for (const auto &r : wiersze) {
        SCOPED_TRACE(r.tekst);
        EXPECT_EQ(Tekst_Wspolrzednej(r.x), r.tekst);
    }
}

TEST(Teksty, AreasToFourSignificantDigits) {
    // Digits are counted from the first nonzero one, so small values keep more decimals
    // (0,0001234) and large ones lose whole units (123456 becomes 123500). No exponent notation is
    // used at either end. 9,99996 rounds to 10,00 and is shown as "10".
    const TWierszTekstu wiersze[] = {
        {2.2698006922186256, "2,27"}, // φ 17: 2,270
        {18.09557368467721, "18,1"},  // φ 48: 18,10
        {1.1299, "1,13"},
        {9.99996, "10"}, // carries into a new digit
        {0.00012344, "0,0001234"},
        {123456.0, "123500"},
        {0.0, "0"},
    };
    for (const auto &r : wiersze) {
        SCOPED_TRACE(r.tekst);
        EXPECT_EQ(Tekst_Pola(r.x), r.tekst);
    }
}

// Checks the whole table at once: one entry per bar in layout order, holding x, y and the area in
// that order.
TEST(Teksty, ThreeTextsPerBar) {
    const auto prety = Rozmiesc_Prostokat(Prostokatny(0.4, 0.6), Warstwy(16, 30, 8, 3, 3, 1), PL);
    // The middle bars have X = 0 and the side bars Y = 0, so these entries also show that a zero
    // is written as "0" without a sign.
    const std::vector<std::array<std::string, 3>> oczekiwane = {
        {"-0,154", "0,254", "2,011"},  {"0", "0,254", "2,011"},  {"0,154", "0,254", "2,011"},
        {"-0,154", "-0,254", "2,011"}, {"0", "-0,254", "2,011"}, {"0,154", "-0,254", "2,011"},
        {"-0,154", "0", "2,011"},      {"0,154", "0", "2,011"},
    };
    EXPECT_EQ(Teksty_Pretow(prety), oczekiwane);
}

} // namespace

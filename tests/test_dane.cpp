// Input acquisition (Pobierz_Dane) and the bilingual text table.
#include "rdzen/unt_language/teksty.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;
using testy::TRejestrator;
using testy::Wartownik;

// Expected message for end moments in the wrong order. It is spelled out here instead of being
// looked up through Tekst, so a change to the shown wording makes the test fail.
const char *const Popraw_Momenty = "Popraw wartości momentów";

// ---------------------------------------------------------------------------
// The texts the window opens with.

TEST(Pobierz_Dane, InitialTextsStoreEveryValue) {
    // The state starts out filled with sentinels. A field that still equals Wartownik after the
    // call was not written, and one that holds its expected value was written by this call and not
    // left over.
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    // The opening text of M0e reads as 0, a value that is refused when the M0e check is on.
    // Success here therefore also pins that the default flags leave that check off.
    ASSERT_TRUE(Pobierz_Dane(stan, TTekstyWejscia{}, TFlagi{}, rej));
    EXPECT_TRUE(rej.Zdarzenia.empty());

    EXPECT_EQ(stan.Przekroj.bd1, 0.4);
    EXPECT_EQ(stan.Przekroj.bd2, 0.4);
    EXPECT_EQ(stan.Przekroj.bs, 0.2);
    EXPECT_EQ(stan.Przekroj.h, 0.6);
    EXPECT_EQ(stan.Przekroj.t1, 0.1);
    EXPECT_EQ(stan.Przekroj.t2, 0.1);
    // Plain literals are compared exactly, because parsing "0,3" must give the same double as the
    // literal 0.3. Tolerant comparison is kept for values that come out of arithmetic, such as fcd
    // and Ecm.
    EXPECT_EQ(stan.Przekroj.r, 0.3);
    // geometry only: the section properties are not acquisition's
    EXPECT_EQ(stan.Przekroj.Ac, Wartownik);
    EXPECT_EQ(stan.Przekroj.As, Wartownik);
    EXPECT_EQ(stan.Przekroj.Ic, Wartownik);
    EXPECT_EQ(stan.Przekroj.Is, Wartownik);

    EXPECT_EQ(stan.Material.fck, 50.0);
    EXPECT_EQ(stan.Material.gamma_c, 1.4);
    EXPECT_DOUBLE_EQ(stan.Material.fcd, 50.0 / 1.4);
    // The tolerant checks against a rounded number stand beside the formula. They catch a mistake
    // that the formula in the test would share with the code: 50 / 1.4 = 35.7143, and 22 * 5.8^0.3
    // = 37.2779.
    EXPECT_NEAR(stan.Material.fcd, 35.7143, 5e-5);
    EXPECT_EQ(stan.Material.fcm, 58.0);
    EXPECT_DOUBLE_EQ(stan.Material.Ecm, 22.0 * std::pow(0.1 * 58.0, 0.3));
    EXPECT_NEAR(stan.Material.Ecm, 37.2779, 5e-5);
    EXPECT_EQ(stan.Material.fyd, 435.0);
    EXPECT_EQ(stan.Material.Es, 200.0);
    // The plain quotient fyd / Es, 435 / 200 = 2.175, with no scaling factor.
    EXPECT_DOUBLE_EQ(stan.Material.eps_yd, 2.175);

    EXPECT_EQ(stan.Obciazenie.M01, 10.0);
    EXPECT_EQ(stan.Obciazenie.M02, 30.0);
    EXPECT_EQ(stan.Obciazenie.teta1, 0.1);
    EXPECT_EQ(stan.Obciazenie.teta2, 0.1);
    EXPECT_EQ(stan.Obciazenie.L, 5.0);
    EXPECT_EQ(stan.Obciazenie.NEd, 300.0);
    EXPECT_EQ(stan.Obciazenie.fi, 1.5);
    EXPECT_EQ(stan.Obciazenie.M0Eqp_M0Ed, 0.7);
    EXPECT_EQ(stan.Obciazenie.M0e, 0.0);

    // The sentinel state holds two bars, so a count of 1 shows that the list was cut down to the
    // count in the opening texts.
    EXPECT_EQ(stan.Liczba_Pretow, 1);
    ASSERT_EQ(stan.Prety.size(), 1u);
    EXPECT_EQ(stan.Prety[0].X, 0.0);
    EXPECT_EQ(stan.Prety[0].Y, 0.0);
    EXPECT_EQ(stan.Prety[0].As, 0.0);

    // k1 and k2 are left to the effective length; the rest is untouched
    for (double pole : testy::Pola(stan.Wyniki))
        EXPECT_EQ(pole, Wartownik);
    EXPECT_EQ(stan.Przesuniecie_SC, Wartownik);
    EXPECT_TRUE(stan.Usztywniony);
    EXPECT_EQ(stan.Typ_Przekroju, Prostokat);
}

// ---------------------------------------------------------------------------
// The twenty single-value fields: a text that is not a number takes the
// field's fallback silently; the same value with the decimal comma is read.

struct TPrzypadekPola {
    // Becomes the suffix of the generated test name, so it has to be unique in the table and made
    // of letters, digits and underscores only.
    const char *nazwa;
    TPole pole;
    // Reads the stored field back from the state. The lambdas in the table capture nothing, which
    // is what lets them convert to this plain function pointer.
    double (*wartosc)(const TStan &);
    // Value stored when the text is not a number. It equals what the opening text of the same
    // field gives, as the first test shows.
    double domyslna;
    const char *poprawny; // a valid text with the decimal comma
    double odczytana;     // its value
};

// GoogleTest finds this overload by argument type and prints the name in failure reports instead
// of the raw bytes of the struct.
void PrintTo(const TPrzypadekPola &p, std::ostream *os) {
    *os << p.nazwa;
}

// In each row the valid value differs from the fallback, so a field that was silently defaulted
// cannot pass the reading test. The moments must also keep their order against the opening texts:
// M01 = -12.5 stays within 30, and M02 = -45.5 is larger in magnitude than 10. With signed
// comparison the M02 row would be refused, so magnitudes are what counts.
const TPrzypadekPola Pola_Wejscia[] = {
    {"bd1", TPole::lbe_bd1_, [](const TStan &s) { return s.Przekroj.bd1; }, 0.4, "0,55", 0.55},
    {"bd2", TPole::lbe_bd2_, [](const TStan &s) { return s.Przekroj.bd2; }, 0.4, "0,35", 0.35},
    {"bs", TPole::lbe_bs_, [](const TStan &s) { return s.Przekroj.bs; }, 0.2, "0,25", 0.25},
    {"h", TPole::lbe_h_, [](const TStan &s) { return s.Przekroj.h; }, 0.6, "0,75", 0.75},
    {"t1", TPole::lbe_t1_, [](const TStan &s) { return s.Przekroj.t1; }, 0.1, "0,12", 0.12},
    {"t2", TPole::lbe_t2_, [](const TStan &s) { return s.Przekroj.t2; }, 0.1, "0,08", 0.08},
    {"r", TPole::lbe_r_, [](const TStan &s) { return s.Przekroj.r; }, 0.3, "0,45", 0.45},
    {"fck", TPole::lbe_fck_, [](const TStan &s) { return s.Material.fck; }, 50.0, "30,5", 30.5},
    {"gamma_c", TPole::lbe_wsp_, [](const TStan &s) { return s.Material.gamma_c; }, 1.4, "1,5",
     1.5},
    {"fyd", TPole::lbe_fyd_, [](const TStan &s) { return s.Material.fyd; }, 435.0, "420,5", 420.5},
    {"Es", TPole::lbe_Es_, [](const TStan &s) { return s.Material.Es; }, 200.0, "210,5", 210.5},
    {"M01", TPole::lbe_M01_, [](const TStan &s) { return s.Obciazenie.M01; }, 10.0, "-12,5", -12.5},
    {"M02", TPole::lbe_M02_, [](const TStan &s) { return s.Obciazenie.M02; }, 30.0, "-45,5", -45.5},
    {"teta1", TPole::lbe_Teta1_K1_, [](const TStan &s) { return s.Obciazenie.teta1; }, 0.1, "0,015",
     0.015},
    {"teta2", TPole::lbe_Teta2_K2_, [](const TStan &s) { return s.Obciazenie.teta2; }, 0.1, "0,025",
     0.025},
    {"L", TPole::lbe_L_, [](const TStan &s) { return s.Obciazenie.L; }, 5.0, "7,5", 7.5},
    {"NEd", TPole::lbe_NEd_, [](const TStan &s) { return s.Obciazenie.NEd; }, 300.0, "1250,5",
     1250.5},
    {"fi", TPole::lbe_pelz_, [](const TStan &s) { return s.Obciazenie.fi; }, 1.5, "2,25", 2.25},
    {"M0Eqp_M0Ed", TPole::lbe_Md_Mc_, [](const TStan &s) { return s.Obciazenie.M0Eqp_M0Ed; }, 0.7,
     "0,65", 0.65},
    {"M0e", TPole::lbe_M0e_, [](const TStan &s) { return s.Obciazenie.M0e; }, 0.0, "17,5", 17.5},
};

// Carries only the parameter; both tests below run once for each row of Pola_Wejscia.
class Pola_Pojedyncze : public ::testing::TestWithParam<TPrzypadekPola> {};

TEST_P(Pola_Pojedyncze, NotANumberTakesTheFallbackSilently) {
    const TPrzypadekPola &p = GetParam();
    // The comma is the only decimal separator, so "0.5" is no number here. Blank text, a lone
    // comma and a second comma fall back in the same way.
    for (const char *zly : {"", " ", "0.5", "abc", "1,2,3", ","}) {
        SCOPED_TRACE(std::string("text \"") + zly + "\"");
        TTekstyWejscia teksty;
        teksty[p.pole] = zly;
        // A fresh state for each text. With a shared one, the fallback stored for the first text
        // would hide a later text that stored nothing.
        TStan stan = testy::Stan_Wartownik();
        TRejestrator rej;
        EXPECT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{}, rej));
        // Silent means that no message and no focus change reach the recorder, although the user's
        // text was dropped.
        EXPECT_TRUE(rej.Zdarzenia.empty());
        EXPECT_EQ(p.wartosc(stan), p.domyslna);
    }
}

TEST_P(Pola_Pojedyncze, DecimalCommaIsRead) {
    const TPrzypadekPola &p = GetParam();
    TTekstyWejscia teksty;
    teksty[p.pole] = p.poprawny;
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    EXPECT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{}, rej));
    // No event may be recorded. For M02 this also confirms that a negative moment of larger
    // magnitude raises no complaint about the order.
    EXPECT_TRUE(rej.Zdarzenia.empty());
    EXPECT_EQ(p.wartosc(stan), p.odczytana);
}

// The last argument names each case after its field, so one field can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Dwadziescia, Pola_Pojedyncze, ::testing::ValuesIn(Pola_Wejscia),
                         [](const auto &przypadek) { return std::string(przypadek.param.nazwa); });

// Traces the derivations with other inputs: fcd = 30 / 1.5 = 20, fcm = 30 + 8 = 38, Ecm = 22 *
// (0.1 * 38)^0.3 and eps_yd = 420 / 210 = 2. With the opening texts alone, a derived value
// computed from a fallback instead of the input would go unnoticed.
TEST(Pobierz_Dane, DerivedMaterialValuesFollowTheInputs) {
    TTekstyWejscia teksty;
    teksty[TPole::lbe_fck_] = "30";
    teksty[TPole::lbe_wsp_] = "1,5";
    teksty[TPole::lbe_fyd_] = "420";
    teksty[TPole::lbe_Es_] = "210";
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    ASSERT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{}, rej));
    EXPECT_DOUBLE_EQ(stan.Material.fcd, 20.0);
    EXPECT_EQ(stan.Material.fcm, 38.0);
    EXPECT_DOUBLE_EQ(stan.Material.Ecm, 22.0 * std::pow(3.8, 0.3));
    EXPECT_DOUBLE_EQ(stan.Material.eps_yd, 2.0);
}

// ---------------------------------------------------------------------------
// The order of the end moments.

TEST(Pobierz_Dane, EqualEndMomentsPass) {
    TTekstyWejscia teksty;
    teksty[TPole::lbe_M01_] = "-30";
    teksty[TPole::lbe_M02_] = "30";
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    EXPECT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{}, rej));
    EXPECT_TRUE(rej.Zdarzenia.empty());
}

TEST(Pobierz_Dane, WrongOrderOfEndMomentsStopsAfterTheMoments) {
    // The two flag sets differ in language, in whether k1 and k2 are given and in whether M0e is
    // checked. The outcome must be the same for both, because the moments are compared before any
    // of these matter.
    for (const TFlagi flagi : {TFlagi{false, true, 0}, TFlagi{true, false, 1}}) {
        SCOPED_TRACE(flagi.Jezyk);
        TTekstyWejscia teksty;
        teksty[TPole::lbe_bd1_] = "0,5";
        teksty[TPole::lbe_fck_] = "30";
        // The magnitudes are 30.1 and 30, so the order is wrong by a small margin.
        teksty[TPole::lbe_M01_] = "30,1";
        teksty[TPole::lbe_M02_] = "-30";
        teksty[TPole::lbe_Teta1_K1_] = "0,5";
        // Three valid bars are offered while the state holds two. If the bars were read in spite
        // of the refusal, the count and the size checked below would change.
        teksty.lbe_licz_pret_ = "3";
        teksty.edt_pret = {{"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}};
        TStan stan = testy::Stan_Wartownik();
        // Copy taken before the call, so that the whole result block can be compared at once, k1
        // and k2 included. This matters for the second flag set, where those two would be the next
        // values stored.
        const TStan przed = stan;
        TRejestrator rej;
        EXPECT_FALSE(Pobierz_Dane(stan, teksty, flagi, rej));
        // the same text in both languages, no focus
        EXPECT_EQ(rej.Zdarzenia, std::vector<std::string>{std::string("Pokaz: ") + Popraw_Momenty});

        // geometry, Material, M01 and M02 new
        EXPECT_EQ(stan.Przekroj.bd1, 0.5);
        EXPECT_EQ(stan.Przekroj.r, 0.3);
        EXPECT_EQ(stan.Material.fck, 30.0);
        // fyd and Es keep their opening texts here, so the quotient shows that the last material
        // step was done before the moments were compared.
        EXPECT_EQ(stan.Material.eps_yd, 435.0 / 200.0);
        EXPECT_EQ(stan.Obciazenie.M01, 30.1);
        EXPECT_EQ(stan.Obciazenie.M02, -30.0);
        // the rest as before
        EXPECT_EQ(stan.Przekroj.Ac, Wartownik);
        EXPECT_EQ(stan.Przekroj.Is, Wartownik);
        EXPECT_EQ(stan.Obciazenie.teta1, Wartownik);
        EXPECT_EQ(stan.Obciazenie.teta2, Wartownik);
        EXPECT_EQ(stan.Obciazenie.L, Wartownik);
        EXPECT_EQ(stan.Obciazenie.NEd, Wartownik);
        EXPECT_EQ(stan.Obciazenie.fi, Wartownik);
        EXPECT_EQ(stan.Obciazenie.M0Eqp_M0Ed, Wartownik);
        EXPECT_EQ(stan.Obciazenie.M0e, Wartownik);
        EXPECT_EQ(testy::Pola(stan.Wyniki), testy::Pola(przed.Wyniki));
        // Two bars, with -6.0 as the area of the second, is what the sentinel state starts with.
        EXPECT_EQ(stan.Liczba_Pretow, 2);
        ASSERT_EQ(stan.Prety.size(), 2u);
        EXPECT_EQ(stan.Prety[1].As, -6.0);
        EXPECT_EQ(stan.Przesuniecie_SC, Wartownik);
    }
}

// ---------------------------------------------------------------------------
// The given M0e.

struct TPrzypadekM0e {
    const char *tekst;
    std::uint8_t jezyk;
    // Number that must be found in the state after the refusal: the value is stored first and
    // judged afterwards.
    double wartosc;
};

// The language is cast to int because a std::uint8_t would be streamed as a character.
void PrintTo(const TPrzypadekM0e &p, std::ostream *os) {
    *os << '"' << p.tekst << "\" language " << int(p.jezyk);
}

class Sprawdzenie_M0e : public ::testing::TestWithParam<TPrzypadekM0e> {};

// The M0e check is the last step: the bars are already stored when it refuses. A false return
// therefore does not mean an unchanged state, unlike the refusal of the moments, which leaves the
// bars alone.
TEST_P(Sprawdzenie_M0e, RefusedWithTheMessageOfTheLanguageAndFocus) {
    const auto &p = GetParam();
    TTekstyWejscia teksty;
    teksty[TPole::lbe_M0e_] = p.tekst;
    teksty.lbe_licz_pret_ = "2";
    teksty.edt_pret = {{"0,1", "0,2", "3,14"}, {"-0,1", "-0,2", "2"}};
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    // The second flag set to false turns the M0e check on. The first one stays false, so the teta
    // fields are read as teta and not as k1 and k2.
    const TFlagi flagi{false, false, p.jezyk};
    EXPECT_FALSE(Pobierz_Dane(stan, teksty, flagi, rej));
    const std::string komunikat =
        p.jezyk == 0 ? "wartość M0e musi być dodatnia" : "M0e value must be positive";
    // The message must come before the focus change. The extra parentheses keep the preprocessor
    // from splitting the braced list at its comma into further macro arguments.
    EXPECT_EQ(rej.Zdarzenia, (std::vector<std::string>{"Pokaz: " + komunikat, "Fokus: lbe_M0e_"}));
    // everything new, the bars included
    EXPECT_EQ(stan.Obciazenie.M0e, p.wartosc);
    EXPECT_EQ(stan.Obciazenie.NEd, 300.0);
    EXPECT_EQ(stan.Liczba_Pretow, 2);
    ASSERT_EQ(stan.Prety.size(), 2u);
    EXPECT_EQ(stan.Prety[0].X, 0.1);
    EXPECT_EQ(stan.Prety[1].Y, -0.2);
    EXPECT_DOUBLE_EQ(stan.Prety[1].As, 2.0 / 10000.0);
}

// The texts cover zero, a negative value and one just under the limit. 0.000009 is refused while
// 0.00001 passes in the next test, so the check uses a small positive limit and not a plain
// comparison with zero.
INSTANTIATE_TEST_SUITE_P(Przypadki, Sprawdzenie_M0e,
                         ::testing::Values(TPrzypadekM0e{"0", 0, 0.0}, TPrzypadekM0e{"0", 1, 0.0},
                                           TPrzypadekM0e{"-5", 0, -5.0},
                                           TPrzypadekM0e{"-5", 1, -5.0},
                                           TPrzypadekM0e{"0,000009", 1, 0.000009},
                                           // not a number: the fallback 0 is refused
                                           TPrzypadekM0e{"abc", 0, 0.0}));

TEST(Pobierz_Dane, SmallestM0eIsAccepted) {
    TTekstyWejscia teksty;
    teksty[TPole::lbe_M0e_] = "0,00001";
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    EXPECT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{false, false, 0}, rej));
    EXPECT_TRUE(rej.Zdarzenia.empty());
    EXPECT_EQ(stan.Obciazenie.M0e, 0.00001);
}

// The accepting side of the limit. Together with the refused 0.000009 above, it places the limit
// above 0.000009 and no higher than 0.00001.
TEST(Pobierz_Dane, M0eNotCheckedWithoutTransverseLoad) {
    for (const char *m0e : {"0", "-5"}) {
        TTekstyWejscia teksty;
        teksty[TPole::lbe_M0e_] = m0e;
        TStan stan = testy::Stan_Wartownik();
        TRejestrator rej;
        // Only the second flag differs from the refusing cases: with it set, zero and even a
        // negative M0e go through without a message.
        EXPECT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{false, true, 0}, rej));
        EXPECT_TRUE(rej.Zdarzenia.empty());
    }
}

// ---------------------------------------------------------------------------
// k1 and k2 given by the user.

TEST(Pobierz_Dane, GivenK1K2AreStoredWithoutBoundAndTetaIsNotRead) {
    TTekstyWejscia teksty;
    teksty[TPole::lbe_Teta1_K1_] = "0,05";
    teksty[TPole::lbe_Teta2_K2_] = "-2";
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    ASSERT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{true, true, 0}, rej));
    EXPECT_EQ(stan.Wyniki.k1, 0.05);
    EXPECT_EQ(stan.Wyniki.k2, -2.0);
    EXPECT_EQ(stan.Obciazenie.teta1, Wartownik);
    EXPECT_EQ(stan.Obciazenie.teta2, Wartownik);
    // Acquisition writes k1 and k2 but not the effective length, which stays at the sentinel.
    EXPECT_EQ(stan.Wyniki.l0, Wartownik);
}

// An empty text and one with a decimal point both give 0.1, the fallback these fields also have
// when they are read as teta.
TEST(Pobierz_Dane, GivenK1K2FallBackToTheFieldDefaults) {
    TTekstyWejscia teksty;
    teksty[TPole::lbe_Teta1_K1_] = "";
    teksty[TPole::lbe_Teta2_K2_] = "0.5";
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    ASSERT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{true, true, 0}, rej));
    EXPECT_EQ(stan.Wyniki.k1, 0.1);
    EXPECT_EQ(stan.Wyniki.k2, 0.1);
}

// ---------------------------------------------------------------------------
// Bars.

TEST(Pobierz_Dane, BarAreaFromSquareCentimetresToSquareMetres) {
    TTekstyWejscia teksty;
    teksty.lbe_licz_pret_ = "3";
    // Areas are divided by 10000: 3.14 becomes 0.000314 and -4.91 becomes -0.000491. Coordinates
    // are stored without conversion.
    teksty.edt_pret = {{"0,15", "-0,25", "3,14"}, {"-1", "2", "0"}, {"0", "0", "-4,91"}};
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    ASSERT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{}, rej));
    EXPECT_EQ(stan.Liczba_Pretow, 3);
    ASSERT_EQ(stan.Prety.size(), 3u);
    EXPECT_EQ(stan.Prety[0].X, 0.15);
    EXPECT_EQ(stan.Prety[0].Y, -0.25);
    EXPECT_DOUBLE_EQ(stan.Prety[0].As, 0.000314);
    EXPECT_EQ(stan.Prety[1].X, -1.0);
    EXPECT_EQ(stan.Prety[1].Y, 2.0);
    EXPECT_EQ(stan.Prety[1].As, 0.0);
    // zero and negative areas are stored as given
    EXPECT_DOUBLE_EQ(stan.Prety[2].As, -0.000491);
}

// Follows the order of work on the bars: the count is stored, the list is resized, then the cells
// are read row by row as X, Y, area. The text "abc" in the second row stops it there, so the first
// row is complete, the second has new coordinates with an old area, and the last two rows are
// untouched after the resize.
TEST(Pobierz_Dane, BarCellNotANumberStopsWithTheBarsResized) {
    TTekstyWejscia teksty;
    teksty[TPole::lbe_M0e_] = "0"; // would be refused later: the error comes first
    teksty.lbe_licz_pret_ = "4";
    teksty.edt_pret = {
        {"0,1", "0,2", "3"}, {"0,3", "0,4", "abc"}, {"1", "1", "1"}, {"1", "1", "1"}};
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    // A bad bar cell surfaces as an error with a message, not as a false return with a recorded
    // event. A caller has to handle both ways of failing.
    EXPECT_EQ(Komunikat_Bledu([&] {
                  Pobierz_Dane(stan, teksty, TFlagi{false, false, 0}, rej);
              }),
              "'abc' is not a valid floating point value");
    EXPECT_TRUE(rej.Zdarzenia.empty());
    EXPECT_EQ(stan.Obciazenie.M0e, 0.0);
    EXPECT_EQ(stan.Liczba_Pretow, 4);
    ASSERT_EQ(stan.Prety.size(), 4u);
    EXPECT_EQ(stan.Prety[0].X, 0.1);
    EXPECT_DOUBLE_EQ(stan.Prety[0].As, 0.0003);
    EXPECT_EQ(stan.Prety[1].X, 0.3);
    EXPECT_EQ(stan.Prety[1].Y, 0.4);
    EXPECT_EQ(stan.Prety[1].As, -6.0); // the cell that failed: the old value
    // elements that the resize added are zero
    EXPECT_EQ(stan.Prety[2].X, 0.0);
    EXPECT_EQ(stan.Prety[2].Y, 0.0);
    EXPECT_EQ(stan.Prety[2].As, 0.0);
    EXPECT_EQ(stan.Prety[3].As, 0.0);
}

// Unlike the single-value fields, a bar cell has no fallback: the same kinds of text that are
// silently replaced there raise an error here.
TEST(Pobierz_Dane, BarCellsAreReadStrictly) {
    for (const char *zly : {"", "0.5", " ", "1,2,3"}) {
        TTekstyWejscia teksty;
        // One row is enough, because the opening text of the bar count is 1. The bad text sits in
        // the Y cell, and the message quotes it unchanged.
        teksty.edt_pret = {{"0", zly, "1"}};
        TStan stan = testy::Stan_Wartownik();
        TRejestrator rej;
        EXPECT_EQ(Komunikat_Bledu([&] { Pobierz_Dane(stan, teksty, TFlagi{}, rej); }),
                  std::string("'") + zly + "' is not a valid floating point value");
    }
}

// The count asks for two rows but only one is given. The absent row acts like empty cells and ends
// in the ordinary error for an empty number, with nothing read past the end of edt_pret.
TEST(Pobierz_Dane, RowsPastTheGivenCellsReadAsEmpty) {
    TTekstyWejscia teksty;
    teksty.lbe_licz_pret_ = "2";
    teksty.edt_pret = {{"0", "0", "1"}};
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    EXPECT_EQ(Komunikat_Bledu([&] { Pobierz_Dane(stan, teksty, TFlagi{}, rej); }),
              "'' is not a valid floating point value");
    // The resize to two bars came before the cell that failed.
    EXPECT_EQ(stan.Prety.size(), 2u);
}

TEST(Pobierz_Dane, BarCountNotAnInteger) {
    // Only a plain integer text counts: "1e1" and "2.0" are refused although their values are
    // whole numbers.
    for (const char *zly : {"2,5", "abc", "", "1e1", "2.0"}) {
        SCOPED_TRACE(zly);
        TTekstyWejscia teksty;
        teksty[TPole::lbe_M0e_] = "12,5";
        TStan stan = testy::Stan_Wartownik();
        TRejestrator rej;
        teksty.lbe_licz_pret_ = zly;
        // The integer message puts two apostrophes on each side of the text, where the
        // floating-point message has one. Both spellings are pinned exactly.
        EXPECT_EQ(Komunikat_Bledu([&] { Pobierz_Dane(stan, teksty, TFlagi{}, rej); }),
                  std::string("''") + zly + "'' is not a valid integer value");
        // everything up to M0e new, the bars as before
        EXPECT_EQ(stan.Obciazenie.M0e, 12.5);
        EXPECT_EQ(stan.Obciazenie.M0Eqp_M0Ed, 0.7);
        // The count is parsed before anything in the bar list changes, so the two sentinel bars
        // survive.
        EXPECT_EQ(stan.Liczba_Pretow, 2);
        ASSERT_EQ(stan.Prety.size(), 2u);
        EXPECT_EQ(stan.Prety[0].X, -1.0);
    }
}

TEST(Pobierz_Dane, BarCountOutsideOneToFiftyIsRefused) {
    // The last value is the largest 32-bit signed integer. It still parses, so it must fail on the
    // range and not with the message for an invalid integer.
    for (const char *zly : {"0", "-1", "51", "100", "2147483647"}) {
        SCOPED_TRACE(zly);
        TTekstyWejscia teksty;
        teksty.lbe_licz_pret_ = zly;
        // Sixty valid rows are supplied, so a count of 51 cannot fail for want of cells; the range
        // alone decides.
        teksty.edt_pret.assign(60, {"0", "0", "1"});
        TStan stan = testy::Stan_Wartownik();
        TRejestrator rej;
        EXPECT_EQ(Komunikat_Bledu([&] { Pobierz_Dane(stan, teksty, TFlagi{}, rej); }),
                  std::string("Cannot calculate: the bar count ") + zly + " is outside 1 to 50");
        // A refused count must not enlarge the list beyond the limit, not even before the error is
        // raised.
        EXPECT_LE(stan.Prety.size(), static_cast<std::size_t>(Maks_Pretow));
    }
}

TEST(Pobierz_Dane, FiftyBarsAreRead) {
    TTekstyWejscia teksty;
    teksty.lbe_licz_pret_ = "50";
    teksty.edt_pret.assign(50, {"0,1", "-0,1", "2"});
    // The last row differs from the others, so the checks on index 49 prove that this very row was
    // read and not a repeated one.
    teksty.edt_pret[49] = {"0,2", "0,25", "4"};
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    ASSERT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{}, rej));
    EXPECT_EQ(stan.Liczba_Pretow, 50);
    ASSERT_EQ(stan.Prety.size(), 50u);
    EXPECT_EQ(stan.Prety[49].Y, 0.25);
    EXPECT_DOUBLE_EQ(stan.Prety[49].As, 0.0004);
}

TEST(Pobierz_Dane, LoweringTheBarCountLeavesOnlyTheRowsInUse) {
    TTekstyWejscia teksty;
    teksty.lbe_licz_pret_ = "5";
    teksty.edt_pret = {
        {"1", "1", "1"}, {"2", "2", "2"}, {"3", "3", "3"}, {"4", "4", "4"}, {"5", "5", "5"}};
    // One state serves both calls, since the shrinking from five bars to two is what is tested. It
    // needs no sentinels because the first call fills the bars.
    TStan stan;
    TRejestrator rej;
    ASSERT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{}, rej));
    ASSERT_EQ(stan.Prety.size(), 5u);

    teksty.lbe_licz_pret_ = "2";
    for (std::size_t i = 2; i < 5; ++i)
        teksty.edt_pret[i] = {"abc", "", "x"}; // hidden rows are not read
    // Bar cells are strict, so reading any of the rows just spoiled would raise an error. Success
    // shows that reading stops at the count.
    ASSERT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{}, rej));
    EXPECT_EQ(stan.Liczba_Pretow, 2);
    ASSERT_EQ(stan.Prety.size(), 2u);
    EXPECT_EQ(stan.Prety[1].X, 2.0);
}

// ---------------------------------------------------------------------------
// Floating-point faults of the derived material values.

struct TBladMaterialu {
    const char *nazwa;
    const char *fck, *wsp, *fyd, *Es;
    const char *komunikat;
    // The fields are written in the order listed, so the number also tells which step failed: 0
    // means fcd, 2 means Ecm and 5 means eps_yd.
    int nowe; // how many of fcd, fcm, Ecm, fyd, Es, eps_yd were written
};

void PrintTo(const TBladMaterialu &p, std::ostream *os) {
    *os << p.nazwa;
}

class Bledy_Materialu : public ::testing::TestWithParam<TBladMaterialu> {};

TEST_P(Bledy_Materialu, StopsAtTheFaultingStep) {
    const auto &p = GetParam();
    TTekstyWejscia teksty;
    teksty[TPole::lbe_fck_] = p.fck;
    teksty[TPole::lbe_wsp_] = p.wsp;
    teksty[TPole::lbe_fyd_] = p.fyd;
    teksty[TPole::lbe_Es_] = p.Es;
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    // A faulty derivation must surface as an error at its own step, instead of leaving an infinity
    // or a NaN in the state for later calculations.
    EXPECT_EQ(Komunikat_Bledu([&] { Pobierz_Dane(stan, teksty, TFlagi{}, rej); }), p.komunikat);
    EXPECT_EQ(stan.Przekroj.r, 0.3);
    // fck and gamma_c are stored before the first derived value, so they are new in every case,
    // even when fcd fails.
    EXPECT_EQ(stan.Material.fck, rtl::Liczba(p.fck));
    EXPECT_EQ(stan.Material.gamma_c, rtl::Liczba(p.wsp));
    // The order of these pointers must match the order in which acquisition writes the fields; the
    // comparison with nowe below depends on it.
    const double *const pola[] = {&stan.Material.fcd, &stan.Material.fcm, &stan.Material.Ecm,
                                  &stan.Material.fyd, &stan.Material.Es,  &stan.Material.eps_yd};
    for (int k = 0; k < 6; ++k) {
        if (k < p.nowe)
            EXPECT_NE(*pola[k], Wartownik) << "field " << k;
        else
            EXPECT_EQ(*pola[k], Wartownik) << "field " << k;
    }
    // The moments come after the material, so a fault there leaves them unread.
    EXPECT_EQ(stan.Obciazenie.M01, Wartownik);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Bledy_Materialu,
                         ::testing::Values(TBladMaterialu{"gamma_c_zero", "50", "0", "435", "200",
                                                          rtl::kDzieleniePrzezZero, 0},
                                           TBladMaterialu{"fck_and_gamma_c_zero", "0", "0", "435",
                                                          "200", rtl::kNiedozwolonaOperacja, 0},
                                           TBladMaterialu{"Es_zero", "50", "1,4", "435", "0",
                                                          rtl::kDzieleniePrzezZero, 5},
                                           TBladMaterialu{"fyd_and_Es_zero", "50", "1,4", "0", "0",
                                                          rtl::kNiedozwolonaOperacja, 5},
                                           TBladMaterialu{"fck_below_minus_8", "-10", "1,4", "435",
                                                          "200", rtl::kNiedozwolonaOperacja, 2}),
                         [](const auto &przypadek) { return std::string(przypadek.param.nazwa); });

// The boundary between a valid and a faulting fck: -8 + 8 = 0, and zero raised to 0.3 is zero, so
// Ecm becomes 0 without an error.
TEST(Pobierz_Dane, FcmZeroGivesEcmZeroWithoutError) {
    TTekstyWejscia teksty;
    teksty[TPole::lbe_fck_] = "-8";
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    ASSERT_TRUE(Pobierz_Dane(stan, teksty, TFlagi{}, rej));
    EXPECT_EQ(stan.Material.fcm, 0.0);
    EXPECT_EQ(stan.Material.Ecm, 0.0);
}

// Here fcm is -10 + 8 = -2, and it stays in the state although the next step fails. The message is
// written out as a literal, which pins its wording as well; the table above compares with the
// constant.
TEST(Pobierz_Dane, FckBelowMinusEightLeavesFcmNegative) {
    TTekstyWejscia teksty;
    teksty[TPole::lbe_fck_] = "-10";
    TStan stan = testy::Stan_Wartownik();
    TRejestrator rej;
    EXPECT_EQ(Komunikat_Bledu([&] { Pobierz_Dane(stan, teksty, TFlagi{}, rej); }),
              "Invalid floating point operation");
    EXPECT_EQ(stan.Material.fcm, -2.0);
    EXPECT_DOUBLE_EQ(stan.Material.fcd, -10.0 / 1.4);
}

// ---------------------------------------------------------------------------
// The bilingual text table.

// A table with a pair short of a text is refused at compile time.
static_assert(Pelna(std::array<TPara, 1>{{{"a", "b"}}}));
static_assert(!Pelna(std::array<TPara, 2>{{{"a", "b"}, {"c", ""}}}));

// Values go in place of {1}..{9} in one pass: a value is never searched for
// markers, a marker without a value is left out, anything else stays.
TEST(Teksty, ValuesInPlaceOfTheirMarkers) {
    struct TPrzypadek {
        const char *wzor;
        std::vector<std::string_view> wartosci;
        const char *wynik;
    };
    // In the second case the first value is itself "{2}" and has to survive as text; a second pass
    // would turn the result into "x-x". The fourth case keeps what is no marker: the digit 0, two
    // digits, a letter and a brace that is never closed.
    const TPrzypadek przypadki[] = {
        {"{2} i {1}", {"a", "b"}, "b i a"},
        {"{1}-{2}", {"{2}", "x"}, "{2}-x"},
        {"a{3}b", {"x"}, "ab"},
        {"{0}{10}{x}{1", {"v"}, "{0}{10}{x}{1"},
        {"RH = {1} %", {"30"}, "RH = 30 %"},
    };
    for (const TPrzypadek &p : przypadki)
        EXPECT_EQ(Wypelnij(p.wzor, p.wartosci), p.wynik) << p.wzor;
}

TEST(Teksty, NoneEmpty) {
    for (std::size_t i = 0; i < Teksty.size(); ++i)
        EXPECT_FALSE(Teksty[i].empty()) << i;
}

// From here on TPara names this struct, which hides the one used in the static_asserts above.
// Moved above them, it would change what those assertions are built from.
struct TPara {
    TTekst para;
    const char *polski;
    const char *angielski;
};

void PrintTo(const TPara &p, std::ostream *os) {
    *os << "pair " << static_cast<int>(p.para);
}

class Pary : public ::testing::TestWithParam<TPara> {};

// Pins the layout of the table: the text of pair k in language j stands at index 2 * k + j, so
// pair 3 takes the indices 6 and 7. Tekst and direct indexing must agree. Inserting a single text,
// or reordering the pairs without the enumeration, breaks this.
TEST_P(Pary, PolishAtEvenEnglishAtOddIndex) {
    const auto &p = GetParam();
    EXPECT_EQ(Tekst(p.para, 0), p.polski);
    EXPECT_EQ(Tekst(p.para, 1), p.angielski);
    const auto k = static_cast<std::size_t>(p.para);
    EXPECT_EQ(Teksty[2 * k], p.polski);
    EXPECT_EQ(Teksty[2 * k + 1], p.angielski);
}

// The expected texts are repeated here in full, so each change of wording in the table has to be
// made in this list too. The Informacja text is not listed; its line structure is checked further
// down.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Pary,
    ::testing::Values(
        TPara{TTekst::Tytul_Aplikacji, "Wpływ smukłości", "Slenderness effect"},
        TPara{TTekst::Tytul_Okna, "Wpływ smukłości", "Slenderness effect"},
        TPara{TTekst::btn_Obliczenia_, "Obliczenia", "Calculate"},
        TPara{TTekst::gbx_Dane_, "Dane", "Data"},
        TPara{TTekst::gbx_Wyniki_, "Wyniki obliczeń", "Results"},
        TPara{TTekst::Podpowiedz_Logo, "Zorvan Tervik, kliknij po info",
              "Zorvan Tervik, click for info"},
        TPara{TTekst::M0e_Dodatnia, "wartość M0e musi być dodatnia", "M0e value must be positive"},
        TPara{TTekst::Blad_Metody, "błąd: %s, popraw dane", "error: %s, change data"},
        TPara{TTekst::lbl_Beton_, "Beton", "Concrete"}, TPara{TTekst::lbl_Stal_, "Stal", "Steel"},
        TPara{TTekst::lbe_wsp_, "częściowy wsp.", "partial coefficient"},
        TPara{TTekst::lbe_licz_pret_, "liczba prętów", "number of bars"},
        TPara{TTekst::lbl_pole_, "pole [cm2]", "section [cm2]"},
        TPara{TTekst::btn_Pokaz_, "Pokaż przekrój", "Draw section"},
        TPara{TTekst::rdb_Usztywn_, "słup usztywniony", "braced member"},
        TPara{TTekst::rdb_Nieusztywn_, "słup nieusztywniony", "unbraced member"},
        TPara{TTekst::btn_Wczytaj_, "Wczytaj dane", "Load data"},
        TPara{TTekst::btn_Zapisz_, "Zapisz dane", "Save data"},
        TPara{TTekst::chb_K1_K2_, "k1, k2 podawane przez użytkownika", "k1, k2 defined by user"},
        TPara{TTekst::chb_M0e_, "bez obciążenia poprzecznego", "without transverse loading"},
        TPara{TTekst::lbe_pelz_, "wsp. pełzania", "creep ratio"},
        TPara{TTekst::lbl_tekst_MNS_, "Metoda nominalnej sztywności", "Nominal stiffness"},
        TPara{TTekst::lbl_tekst_MNK_, "Metoda nominalnej krzywizny", "Nominal curvature"},
        TPara{TTekst::tsh_Prostokat_, "Prostokąt", "Rectangle"},
        TPara{TTekst::tsh_Teownik_, "Teownik", "T-Section"},
        TPara{TTekst::tsh_DwuTeownik_, "Dwuteownik", "2T-section"},
        TPara{TTekst::tsh_Kolo_, "Koło", "Circle"}));

// Indices 0 and 2 are the first texts of pairs 0 and 1, and 1 and 3 are their second texts. The
// two pairs are separate entries with equal contents, so changing one of them alone fails here.
TEST(Teksty, IndicesZeroAndTwoHoldTheSameText) {
    EXPECT_EQ(Teksty[0], Teksty[2]);
    EXPECT_EQ(Teksty[1], Teksty[3]);
}

TEST(Teksty, MessagesByIndexPlusLanguage) {
    EXPECT_EQ(Tekst(TTekst::M0e_Dodatnia, 0), "wartość M0e musi być dodatnia");
    EXPECT_EQ(Tekst(TTekst::M0e_Dodatnia, 1), "M0e value must be positive");
    // This text carries a %s, which rtl::Wstaw replaces, and not the numbered markers that
    // Wypelnij handles. A translation has to keep the %s, or the reason for the error would not be
    // shown.
    EXPECT_EQ(rtl::Wstaw(Tekst(TTekst::Blad_Metody, 0), "NB < NEd"), "błąd: NB < NEd, popraw dane");
    EXPECT_EQ(rtl::Wstaw(Tekst(TTekst::Blad_Metody, 1), "NB < NEd"),
              "error: NB < NEd, change data");
}

TEST(Teksty, InformationTextHasFiveLinesSeparatedByCrLf) {
    for (const std::uint8_t jezyk : {std::uint8_t{0}, std::uint8_t{1}}) {
        const std::string tekst(Tekst(TTekst::Informacja, jezyk));
        std::vector<std::string> linie;
        std::size_t poczatek = 0;
        for (;;) {
            const std::size_t koniec = tekst.find("\r\n", poczatek);
            // For the last line koniec is npos, and the subtraction still gives a length that
            // reaches at least to the end of the text; substr cuts it off there. The line is
            // stored before the loop ends, so the text after the last separator is counted too.
            linie.push_back(tekst.substr(poczatek, koniec - poczatek));
            if (koniec == std::string::npos) break;
            poczatek = koniec + 2;
        }
        // A CRLF at the end of the text would add an empty sixth element, so the separators may
        // stand only between lines.
        ASSERT_EQ(linie.size(), 5u) << int(jezyk);
        for (const std::string &linia : linie) {
            EXPECT_FALSE(linia.empty());
            // After splitting at whole CRLF pairs, a leftover CR or LF means that a separator in
            // the table is incomplete.
            EXPECT_EQ(linia.find_first_of("\r\n"), std::string::npos);
        }
    }
    EXPECT_NE(Tekst(TTekst::Informacja, 0), Tekst(TTekst::Informacja, 1));
}

} // namespace

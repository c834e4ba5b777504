// The run-time layer: texts <-> numbers with the decimal comma, "%8.2f",
// checked floating-point arithmetic, rounding of pixels.
#include "rdzen/unt_rtl/liczby_raportu.hpp"
#include "rdzen/unt_rtl/rtl.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

using rtl::R;
using rtl::TBlad;

// Runs `dzialanie`, which must raise TBlad, and gives back its message.
template <class F> std::string Komunikat_Bledu(F &&dzialanie) {
    try {
        dzialanie();
    } catch (const TBlad &blad) {
        return blad.what();
    }
    ADD_FAILURE() << "no rtl::TBlad was raised";
    return {};
}

// ---------------------------------------------------------------------------
// Floating-point texts: blanks around, optional sign, digits with at most one
// decimal comma (at least one digit), optional exponent E/e with an optional
// sign and at least one digit.

struct TLiczbaTekstu {
    const char *tekst;
    std::optional<double> wartosc; // nothing: not a number
};

void PrintTo(const TLiczbaTekstu &p, std::ostream *os) {
    *os << '"' << p.tekst << '"';
}

class Liczby : public ::testing::TestWithParam<TLiczbaTekstu> {};

TEST_P(Liczby, AllThreeFormsAgree) {
    const auto &p = GetParam();
    const std::optional<double> wynik = rtl::Sprobuj_Liczbe(p.tekst);
    if (p.wartosc) {
        ASSERT_TRUE(wynik.has_value());
        EXPECT_EQ(*wynik, *p.wartosc);
        EXPECT_EQ(rtl::Liczba_Lub(p.tekst, 7.25), *p.wartosc);
        EXPECT_EQ(rtl::Liczba(p.tekst), *p.wartosc);
    } else {
        EXPECT_FALSE(wynik.has_value());
        EXPECT_EQ(rtl::Liczba_Lub(p.tekst, 7.25), 7.25);
        EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Liczba(p.tekst); }),
                  std::string("'") + p.tekst + "' is not a valid floating point value");
    }
}

constexpr std::nullopt_t Nie = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Gramatyka, Liczby,
    ::testing::Values(
        // accepted
        TLiczbaTekstu{"0,5", 0.5}, TLiczbaTekstu{" -1,5e3 ", -1500.0}, TLiczbaTekstu{"0", 0.0},
        TLiczbaTekstu{"42", 42.0}, TLiczbaTekstu{"007", 7.0}, TLiczbaTekstu{"+5", 5.0},
        TLiczbaTekstu{"-0,25", -0.25}, TLiczbaTekstu{",5", 0.5}, TLiczbaTekstu{"5,", 5.0},
        TLiczbaTekstu{"+,5", 0.5}, TLiczbaTekstu{"-,5", -0.5}, TLiczbaTekstu{"1e5", 1e5},
        TLiczbaTekstu{"1E5", 1e5}, TLiczbaTekstu{"1e+2", 100.0}, TLiczbaTekstu{"2,5E-1", 0.25},
        TLiczbaTekstu{"1,5e003", 1500.0}, TLiczbaTekstu{",5e1", 5.0}, TLiczbaTekstu{"   7   ", 7.0},
        TLiczbaTekstu{"0,1", 0.1}, TLiczbaTekstu{"0,3", 0.3}, TLiczbaTekstu{"3,14", 3.14},
        TLiczbaTekstu{"0,00001", 0.00001}, TLiczbaTekstu{"123456789,125", 123456789.125},
        TLiczbaTekstu{"-0", 0.0}, TLiczbaTekstu{"1,7976931348623157e308", 1.7976931348623157e308},
        // a tab is a blank around the number (a value pasted from a spreadsheet)
        TLiczbaTekstu{"2500\t", 2500.0}, TLiczbaTekstu{"\t-1,5", -1.5},
        TLiczbaTekstu{" \t0,25e1\t ", 2.5}, TLiczbaTekstu{"\t\t7", 7.0},
        // too small for a double: zero, or the nearest subnormal
        TLiczbaTekstu{"1e-400", 0.0}, TLiczbaTekstu{"-1e-400", -0.0},
        TLiczbaTekstu{"0,0000000001e-320", 0.0}, TLiczbaTekstu{"1e-310", 1e-310},
        TLiczbaTekstu{"4,9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        TLiczbaTekstu{"1e-99999999999999999999", 0.0},
        // refused
        TLiczbaTekstu{"", Nie}, TLiczbaTekstu{" ", Nie}, TLiczbaTekstu{"abc", Nie},
        TLiczbaTekstu{"0.5", Nie}, TLiczbaTekstu{",", Nie}, TLiczbaTekstu{"+,", Nie},
        TLiczbaTekstu{"1,2,3", Nie}, TLiczbaTekstu{"1e", Nie}, TLiczbaTekstu{"1e+", Nie},
        TLiczbaTekstu{"1e-", Nie}, TLiczbaTekstu{"e5", Nie}, TLiczbaTekstu{",e5", Nie},
        TLiczbaTekstu{"+", Nie}, TLiczbaTekstu{"-", Nie}, TLiczbaTekstu{"+-1", Nie},
        TLiczbaTekstu{"--1", Nie}, TLiczbaTekstu{"- 1", Nie}, TLiczbaTekstu{"1 2", Nie},
        TLiczbaTekstu{"1,5 e3", Nie}, TLiczbaTekstu{"1e2,5", Nie}, TLiczbaTekstu{"1e2.5", Nie},
        TLiczbaTekstu{"1e5e5", Nie}, TLiczbaTekstu{"1,5a", Nie}, TLiczbaTekstu{"a1", Nie},
        TLiczbaTekstu{"0x10", Nie}, TLiczbaTekstu{"inf", Nie}, TLiczbaTekstu{"nan", Nie},
        TLiczbaTekstu{"1 000", Nie}, TLiczbaTekstu{"1.000,5", Nie},
        // a tab inside a number, and blanks other than the space and the tab
        TLiczbaTekstu{"1\t2", Nie}, TLiczbaTekstu{"1,\t5", Nie}, TLiczbaTekstu{"-\t1", Nie},
        TLiczbaTekstu{"1e\t5", Nie},
        TLiczbaTekstu{"\xC2\xA0"
                      "5",
                      Nie},
        TLiczbaTekstu{"5\xC2\xA0", Nie}, TLiczbaTekstu{"\n5", Nie}, TLiczbaTekstu{"5\r", Nie},
        TLiczbaTekstu{"\v5", Nie}));

// Random texts of the plain form (sign, digits, a comma, up to 30 digits so
// that both the short path and the general one are taken), each read to the
// double strtod gives for the same text with a decimal point.
TEST(Liczby, PlainTextsReadAsStrtodReadsThem) {
    std::mt19937_64 los(2026);
    for (int i = 0; i < 200000; ++i) {
        std::string tekst;
        if (los() % 3 == 0) tekst += los() % 2 ? '-' : '+';
        const int przed = static_cast<int>(los() % 16), po = static_cast<int>(los() % 16);
        for (int k = 0; k < przed; ++k)
            tekst += static_cast<char>('0' + los() % 10);
        if (po > 0 || przed == 0) tekst += ',';
        for (int k = 0; k < po || (przed == 0 && k == 0); ++k)
            tekst += static_cast<char>('0' + los() % 10);
        std::string z_kropka = tekst;
        std::replace(z_kropka.begin(), z_kropka.end(), ',', '.');
        const double wzor = std::strtod(z_kropka.c_str(), nullptr);
        const auto wynik = rtl::Sprobuj_Liczbe(tekst);
        ASSERT_TRUE(wynik.has_value()) << tekst;
        ASSERT_EQ(*wynik, wzor) << tekst;
        ASSERT_EQ(std::signbit(*wynik), std::signbit(wzor)) << tekst;
    }
}

// ---------------------------------------------------------------------------
// A number too large for a double is a floating-point fault, not a text that
// is no number: the lenient reader of the single-value fields raises it
// rather than take the fallback, the strict reader of the bar cells rather
// than call the text no number.

class Nadmiar_Liczby : public ::testing::TestWithParam<const char *> {};

TEST_P(Nadmiar_Liczby, EveryReaderRaisesOverflow) {
    const char *tekst = GetParam();
    EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Liczba_Lub(tekst, 7.25); }), rtl::kNadmiar);
    EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Liczba(tekst); }), rtl::kNadmiar);
    EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Sprobuj_Liczbe(tekst); }), rtl::kNadmiar);
    EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Logiczna(tekst); }), rtl::kNadmiar);
}

INSTANTIATE_TEST_SUITE_P(
    Teksty, Nadmiar_Liczby,
    ::testing::Values("1e400", "-1e400", "1,8e308", " 1E309\t", "1000,5e306", "-,1e310",
                      "1e99999999999999999999",
                      // 10^404 * 10^-80: too large, though the exponent is negative
                      "1000000000000000000000000000000000000000000000000000000000000000000000000000"
                      "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                      "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                      "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                      "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                      "0000000000000000000000000e-80"));

// ---------------------------------------------------------------------------
// Integers.

struct TCalkowitaTekstu {
    const char *tekst;
    std::optional<std::int32_t> wartosc;
};

void PrintTo(const TCalkowitaTekstu &p, std::ostream *os) {
    *os << '"' << p.tekst << '"';
}

class Calkowite : public ::testing::TestWithParam<TCalkowitaTekstu> {};

TEST_P(Calkowite, AllThreeFormsAgree) {
    const auto &p = GetParam();
    const std::optional<std::int32_t> wynik = rtl::Sprobuj_Calkowita(p.tekst);
    if (p.wartosc) {
        ASSERT_TRUE(wynik.has_value());
        EXPECT_EQ(*wynik, *p.wartosc);
        EXPECT_EQ(rtl::Calkowita(p.tekst), *p.wartosc);
        EXPECT_EQ(rtl::Calkowita_Lub(p.tekst, 3), *p.wartosc);
    } else {
        EXPECT_FALSE(wynik.has_value());
        EXPECT_EQ(rtl::Calkowita_Lub(p.tekst, 3), 3);
        EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Calkowita(p.tekst); }),
                  std::string("''") + p.tekst + "'' is not a valid integer value");
    }
}

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Gramatyka, Calkowite,
    ::testing::Values(
        TCalkowitaTekstu{"5", 5}, TCalkowitaTekstu{"+5", 5}, TCalkowitaTekstu{"-5", -5},
        TCalkowitaTekstu{" 5", 5}, TCalkowitaTekstu{"0", 0}, TCalkowitaTekstu{"50", 50},
        TCalkowitaTekstu{"007", 7}, TCalkowitaTekstu{"2147483647", 2147483647},
        TCalkowitaTekstu{"-2147483648", Min32}, TCalkowitaTekstu{"\t5", 5},
        TCalkowitaTekstu{" \t-5", -5}, TCalkowitaTekstu{"5\t", Nie}, TCalkowitaTekstu{"5\t0", Nie},
        TCalkowitaTekstu{"\xC2\xA0"
                         "5",
                         Nie},
        TCalkowitaTekstu{"", Nie}, TCalkowitaTekstu{" ", Nie}, TCalkowitaTekstu{"abc", Nie},
        TCalkowitaTekstu{"2,5", Nie}, TCalkowitaTekstu{"2,0", Nie}, TCalkowitaTekstu{"1e2", Nie},
        TCalkowitaTekstu{"5a", Nie}, TCalkowitaTekstu{"+", Nie}, TCalkowitaTekstu{"- 5", Nie},
        TCalkowitaTekstu{"2147483648", Nie}, TCalkowitaTekstu{"-2147483649", Nie},
        TCalkowitaTekstu{"99999999999999999999", Nie}));

// ---------------------------------------------------------------------------
// A text quoted in a message: whole up to 40 characters, else cut there with
// an ellipsis, so that a huge cell cannot make a huge message.

TEST(Cytat, ShortTextsWholeLongOnesCutAtFortyCharacters) {
    const std::string czterdziesci(40, '7');
    EXPECT_EQ(rtl::Cytat(""), "");
    EXPECT_EQ(rtl::Cytat("1,5 kN"), "1,5 kN");
    EXPECT_EQ(rtl::Cytat(czterdziesci), czterdziesci);
    EXPECT_EQ(rtl::Cytat(czterdziesci + "8"), czterdziesci + "…");
    EXPECT_EQ(rtl::Cytat(std::string(900'000, 'x')), std::string(40, 'x') + "…");
    // Characters, not bytes: a Polish letter is never cut in two.
    std::string ogonki;
    for (int i = 0; i < 40; ++i)
        ogonki += "ą";
    EXPECT_EQ(rtl::Cytat(ogonki), ogonki);
    EXPECT_EQ(rtl::Cytat(ogonki + "ę"), ogonki + "…");
}

TEST(Cytat, ConversionMessagesQuoteAHugeTextCut) {
    const std::string komorka = "1,5" + std::string(900'000, ' ') + "x";
    const std::string poczatek = "1,5" + std::string(37, ' ') + "…";
    EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Liczba(komorka); }),
              "'" + poczatek + "' is not a valid floating point value");
    EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Calkowita(komorka); }),
              "''" + poczatek + "'' is not a valid integer value");
    EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Logiczna(komorka); }),
              "'" + poczatek + "' is not a valid boolean value");
}

TEST(Calkowite, TextOfAnInteger) {
    EXPECT_EQ(rtl::Tekst_Calkowitej(0), "0");
    EXPECT_EQ(rtl::Tekst_Calkowitej(50), "50");
    EXPECT_EQ(rtl::Tekst_Calkowitej(-42), "-42");
}

// ---------------------------------------------------------------------------
// Booleans: TRUE/FALSE in any letter case; a number is true when not zero.

struct TLogicznaTekstu {
    const char *tekst;
    std::optional<bool> wartosc;
};

void PrintTo(const TLogicznaTekstu &p, std::ostream *os) {
    *os << '"' << p.tekst << '"';
}

class Logiczne : public ::testing::TestWithParam<TLogicznaTekstu> {};

TEST_P(Logiczne, ReadOrRefused) {
    const auto &p = GetParam();
    if (p.wartosc) {
        EXPECT_EQ(rtl::Logiczna(p.tekst), *p.wartosc);
    } else {
        EXPECT_EQ(Komunikat_Bledu([&] { (void)rtl::Logiczna(p.tekst); }),
                  std::string("'") + p.tekst + "' is not a valid boolean value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gramatyka, Logiczne,
    ::testing::Values(TLogicznaTekstu{"TRUE", true}, TLogicznaTekstu{"true", true},
                      TLogicznaTekstu{"True", true}, TLogicznaTekstu{"tRuE", true},
                      TLogicznaTekstu{"FALSE", false}, TLogicznaTekstu{"false", false},
                      TLogicznaTekstu{"False", false}, TLogicznaTekstu{"1", true},
                      TLogicznaTekstu{"2", true}, TLogicznaTekstu{"-2,5", true},
                      TLogicznaTekstu{"0", false}, TLogicznaTekstu{"0,0", false},
                      TLogicznaTekstu{"", Nie}, TLogicznaTekstu{"yes", Nie},
                      TLogicznaTekstu{"T", Nie}, TLogicznaTekstu{"TRUEX", Nie},
                      TLogicznaTekstu{"0.5", Nie}));

TEST(Logiczne, WrittenAsTrueAndFalse) {
    EXPECT_STREQ(rtl::Tekst_Logiczny(true), "TRUE");
    EXPECT_STREQ(rtl::Tekst_Logiczny(false), "FALSE");
}

// ---------------------------------------------------------------------------
// "%8.2f": decimal comma, two decimals, right-aligned in 8 characters, halves
// away from zero on the 18-significant-digit expansion.

struct TFormat {
    double wartosc;
    const char *tekst;
};

void PrintTo(const TFormat &p, std::ostream *os) {
    *os << std::to_string(p.wartosc);
}

class Format_8_2f : public ::testing::TestWithParam<TFormat> {};

TEST_P(Format_8_2f, Text) {
    EXPECT_EQ(rtl::Format_8_2f(GetParam().wartosc), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Przyklady, Format_8_2f,
    ::testing::Values(TFormat{42.125, "   42,13"}, TFormat{82.5, "   82,50"},
                      TFormat{0.0, "    0,00"}, TFormat{123456.789, "123456,79"},
                      TFormat{-42.125, "  -42,13"}, TFormat{-123456.789, "-123456,79"},
                      TFormat{0.125, "    0,13"}, TFormat{0.375, "    0,38"},
                      // binary value below the half: 1.00499999999999989..., 2.67499999999999982...
                      TFormat{1.005, "    1,00"}, TFormat{2.675, "    2,67"},
                      // 0.005000000000000000104... rounds up
                      TFormat{0.005, "    0,01"}, TFormat{-0.005, "   -0,01"},
                      // 1000.00499999999999545... is 1000.00500000000000000 to 18 digits
                      TFormat{1000.005, " 1000,01"},
                      // 999999.994999999995... stays below the half at 18 digits
                      TFormat{999999.995, "999999,99"},
                      // a value that rounds to zero has no minus sign
                      TFormat{-0.004, "    0,00"}, TFormat{-0.0, "    0,00"},
                      TFormat{12345678.0, "12345678,00"}, TFormat{1e15, "1000000000000000,00"},
                      TFormat{1e20, "100000000000000000000,00"},
                      TFormat{-1e15, "-1000000000000000,00"}, TFormat{9.999, "   10,00"},
                      TFormat{-9.999, "  -10,00"}, TFormat{99999.999, "100000,00"}));

// The number texts of the reports, the messages and the bar table: one
// formatter, its four forms. Each row is worked by hand from the value's
// printf text or its shortest decimal text.
struct TTekstLiczby {
    const char *forma;
    std::string (*tekst)(double, int);
    double x;
    int n;
    const char *oczekiwany;
};

void PrintTo(const TTekstLiczby &p, std::ostream *os) {
    *os << p.forma << "(" << p.x << ", " << p.n << ")";
}

class Teksty_Liczb : public ::testing::TestWithParam<TTekstLiczby> {};

TEST_P(Teksty_Liczb, DecimalComma) {
    const TTekstLiczby &p = GetParam();
    EXPECT_EQ(p.tekst(p.x, p.n), p.oczekiwany);
}

constexpr double Nieskonczonosc = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Formy, Teksty_Liczb,
    ::testing::Values(
        // significant digits ("%.*g"): no minus before a zero, "—" when not finite
        TTekstLiczby{"Tekst_Liczby", rtl::Tekst_Liczby, 1.0 / 3, 4, "0,3333"},
        TTekstLiczby{"Tekst_Liczby", rtl::Tekst_Liczby, 57.735026918962575, 6, "57,735"},
        TTekstLiczby{"Tekst_Liczby", rtl::Tekst_Liczby, 1e-7, 6, "1e-07"},
        TTekstLiczby{"Tekst_Liczby", rtl::Tekst_Liczby, -0.0, 6, "0"},
        TTekstLiczby{"Tekst_Liczby", rtl::Tekst_Liczby, -2.5, 6, "-2,5"},
        TTekstLiczby{"Tekst_Liczby", rtl::Tekst_Liczby, Nieskonczonosc, 6, "—"},
        // decimals ("%.*f"): 2.675 is 2.67499999999999982... in binary
        TTekstLiczby{"Tekst_Miejsc", rtl::Tekst_Miejsc, 2.675, 2, "2,67"},
        TTekstLiczby{"Tekst_Miejsc", rtl::Tekst_Miejsc, -0.001, 2, "0,00"},
        TTekstLiczby{"Tekst_Miejsc", rtl::Tekst_Miejsc, 625.814, 2, "625,81"},
        TTekstLiczby{"Tekst_Miejsc", rtl::Tekst_Miejsc, std::nan(""), 2, "—"},
        // to a decimal place, halves away from zero on the shortest text:
        // 1.005 is written "1.005" although its binary value is below
        TTekstLiczby{"Tekst_Do_Miejsca", rtl::Tekst_Do_Miejsca, 0.252, -4, "0,252"},
        TTekstLiczby{"Tekst_Do_Miejsca", rtl::Tekst_Do_Miejsca, -0.15, -4, "-0,15"},
        TTekstLiczby{"Tekst_Do_Miejsca", rtl::Tekst_Do_Miejsca, 1.005, -2, "1,01"},
        TTekstLiczby{"Tekst_Do_Miejsca", rtl::Tekst_Do_Miejsca, 0.00005, -4, "0,0001"},
        TTekstLiczby{"Tekst_Do_Miejsca", rtl::Tekst_Do_Miejsca, -0.00004, -4, "0"},
        TTekstLiczby{"Tekst_Do_Miejsca", rtl::Tekst_Do_Miejsca, -2.5, 0, "-3"},
        TTekstLiczby{"Tekst_Do_Miejsca", rtl::Tekst_Do_Miejsca, 1234.5678, -2, "1234,57"},
        TTekstLiczby{"Tekst_Do_Miejsca", rtl::Tekst_Do_Miejsca, 1250, 2, "1300"},
        // to significant digits, the same rounding
        TTekstLiczby{"Tekst_Cyfr", rtl::Tekst_Cyfr, 2.0106, 4, "2,011"},
        TTekstLiczby{"Tekst_Cyfr", rtl::Tekst_Cyfr, 1.1299, 4, "1,13"},
        TTekstLiczby{"Tekst_Cyfr", rtl::Tekst_Cyfr, 9.9996, 4, "10"},
        TTekstLiczby{"Tekst_Cyfr", rtl::Tekst_Cyfr, 0.000123456, 4, "0,0001235"},
        TTekstLiczby{"Tekst_Cyfr", rtl::Tekst_Cyfr, 123456, 4, "123500"},
        TTekstLiczby{"Tekst_Cyfr", rtl::Tekst_Cyfr, -0.0, 4, "0"}));

// The numbers of a report: one rule per kind of quantity, never e-notation,
// the minus sign of the formulas.
struct TLiczbaRaportu {
    const char *forma;
    std::string (*tekst)(double);
    double x;
    const char *oczekiwany;
};

void PrintTo(const TLiczbaRaportu &p, std::ostream *os) {
    *os << p.forma << "(" << p.x << ")";
}

class Liczby_Raportu : public ::testing::TestWithParam<TLiczbaRaportu> {};

TEST_P(Liczby_Raportu, OneRulePerKind) {
    const TLiczbaRaportu &p = GetParam();
    const std::string t = p.tekst(p.x);
    EXPECT_EQ(t, p.oczekiwany);
    // What the report writes reads back as the value to its rounding.
    if (std::isfinite(p.x)) {
        EXPECT_NEAR(rtl::Wartosc_Tekstu_Raportu(t), p.x, 5e-3 * std::fabs(p.x) + 5e-3);
    }
}

std::string Wielkosc(double x) {
    return rtl::Tekst_Wielkosci(x);
}
std::string Potega(double x) {
    return rtl::Tekst_Potegi(x);
}

INSTANTIATE_TEST_SUITE_P(
    Formy, Liczby_Raportu,
    ::testing::Values(
        // forces and moments: two decimals, rounded as the window's labels
        // (halves away from zero), with "−"
        TLiczbaRaportu{"Tekst_Sily", rtl::Tekst_Sily, 212.80234, "212,80"},
        TLiczbaRaportu{"Tekst_Sily", rtl::Tekst_Sily, 0.125, "0,13"},
        TLiczbaRaportu{"Tekst_Sily", rtl::Tekst_Sily, -854.3361, "−854,34"},
        TLiczbaRaportu{"Tekst_Sily", rtl::Tekst_Sily, -0.001, "0,00"},
        TLiczbaRaportu{"Tekst_Sily", rtl::Tekst_Sily, 2.5e17, "2,5 × 10¹⁷"},
        TLiczbaRaportu{"Tekst_Sily", rtl::Tekst_Sily, std::nan(""), "—"},
        // utilisations: three decimals
        TLiczbaRaportu{"Tekst_Wykorzystania", rtl::Tekst_Wykorzystania, 0.72994, "0,730"},
        TLiczbaRaportu{"Tekst_Wykorzystania", rtl::Tekst_Wykorzystania, 1.2, "1,200"},
        // other quantities: four significant digits, the integer part whole,
        // no trailing zeros; outside 10⁻⁴ … 10¹⁵ as a power of ten
        TLiczbaRaportu{"Tekst_Wielkosci", Wielkosc, 0.78125, "0,7813"},
        TLiczbaRaportu{"Tekst_Wielkosci", Wielkosc, 57.735026918962575, "57,74"},
        TLiczbaRaportu{"Tekst_Wielkosci", Wielkosc, 47.9985, "48"},
        TLiczbaRaportu{"Tekst_Wielkosci", Wielkosc, 123456.7, "123457"},
        TLiczbaRaportu{"Tekst_Wielkosci", Wielkosc, -0.0073922, "−0,007392"},
        TLiczbaRaportu{"Tekst_Wielkosci", Wielkosc, 1.9635e-5, "1,964 × 10⁻⁵"},
        TLiczbaRaportu{"Tekst_Wielkosci", Wielkosc, -3e21, "−3 × 10²¹"},
        TLiczbaRaportu{"Tekst_Wielkosci", Wielkosc, -0.0, "0"},
        // second moments: always a power of ten
        TLiczbaRaportu{"Tekst_Potegi", Potega, 0.000675, "6,75 × 10⁻⁴"},
        TLiczbaRaportu{"Tekst_Potegi", Potega, 0.0072, "7,2 × 10⁻³"},
        TLiczbaRaportu{"Tekst_Potegi", Potega, 2.5, "2,5"},
        // inputs as they were read, forces with two decimals at least
        TLiczbaRaportu{"Tekst_Danej", rtl::Tekst_Danej, 0.123456789, "0,123456789"},
        TLiczbaRaportu{"Tekst_Danej", rtl::Tekst_Danej, 1e-7, "1 × 10⁻⁷"},
        TLiczbaRaportu{"Tekst_Danej", rtl::Tekst_Danej, 1234567, "1234567"},
        TLiczbaRaportu{"Tekst_Danej_Sily", rtl::Tekst_Danej_Sily, 1620, "1620,00"},
        TLiczbaRaportu{"Tekst_Danej_Sily", rtl::Tekst_Danej_Sily, 10.125, "10,125"}),
    [](const auto &p) { return std::string(p.param.forma) + "_" + std::to_string(p.index); });

// A value beside its bound, and two values compared, never look equal (or
// on the wrong side) when they are not.
TEST(Liczby_Raportu_Porownania, TakeTheDigitsItNeeds) {
    const struct {
        double x, granica;
        std::string tekst, oczekiwany;
    } wobec[] = {
        {1.0004, 1, rtl::Tekst_Wykorzystania(1.0004), "1,0004"},
        {0.99996, 1, rtl::Tekst_Wykorzystania(0.99996), "0,99996"},
        {0.7299, 1, rtl::Tekst_Wykorzystania(0.7299), "0,730"},
        {1, 1, rtl::Tekst_Wykorzystania(1), "1,000"},
        {0.0019999, 0.002, rtl::Tekst_Wielkosci(0.0019999), "0,0019999"},
        {2.00003, 2, rtl::Tekst_Wielkosci(2.00003), "2,00003"},
    };
    for (const auto &w : wobec)
        EXPECT_EQ(rtl::Tekst_Wobec(w.x, w.granica, w.tekst), w.oczekiwany) << w.x;

    using Para = std::pair<std::string, std::string>;
    EXPECT_EQ(rtl::Teksty_Pary(34.1433, 33.1188), Para("34,14", "33,12"));
    EXPECT_EQ(rtl::Teksty_Pary(34.1433, 34.1401), Para("34,143", "34,14"));
    EXPECT_EQ(rtl::Teksty_Pary(5.0, 5.0), Para("5", "5"));
    EXPECT_EQ(rtl::Teksty_Pary(1620.001, 1620.0, rtl::Tekst_Sily), Para("1620,001", "1620"));
}

// Random values of every caption's size, and values near a half of a
// hundredth, against the exact product x·100 (an error-free product by fma)
// rounded half away from zero. Values so near a half that the 18-digit
// expansion could decide are left to the table above.
TEST(Format_8_2f_Losowo, AsTheExactProductRounds) {
    const auto wzor = [](double x) -> std::optional<std::string> {
        const double a = std::fabs(x);
        const double p = a * 100.0;
        const double e = std::fma(a, 100.0, -p); // a·100 = p + e exactly
        const double calosc = std::floor(p);
        const double ulamek = (p - calosc) + e;
        // The 18-digit expansion moves the product by less than 10^-15 of it.
        if (std::fabs(ulamek - 0.5) < 1e-15 * p + 1e-12) return std::nullopt;
        const auto setki = static_cast<long long>(calosc) + (ulamek > 0.5 ? 1 : 0);
        char tekst[48];
        std::snprintf(tekst, sizeof tekst, "%s%lld,%02lld", x < 0 && setki != 0 ? "-" : "",
                      setki / 100, setki % 100);
        std::string t(tekst);
        return std::string(t.size() < 8 ? 8 - t.size() : 0, ' ') + t;
    };
    std::mt19937_64 los(8);
    std::uniform_real_distribution<double> wykladnik(-4.0, 12.0);
    int sprawdzone = 0;
    for (int i = 0; i < 300000; ++i) {
        double x = std::pow(10.0, wykladnik(los));
        if (i % 3 == 1) { // 10^-11 to 10^-2 hundredths from a half, on both sides of 10^-4
            const double d = std::pow(10.0, -11.0 + 9.0 * std::generate_canonical<double, 53>(los));
            x = (std::floor(x * 100.0) + 0.5 + ((los() & 1) ? d : -d)) / 100.0;
        }
        if (los() & 1) x = -x;
        if (const auto t = wzor(x)) {
            ASSERT_EQ(rtl::Format_8_2f(x), *t) << std::hexfloat << x;
            ++sprawdzone;
        }
    }
    EXPECT_GT(sprawdzone, 250000);
}

TEST(Wstaw, TextInPlaceOfPercentS) {
    EXPECT_EQ(rtl::Wstaw("błąd: %s, popraw dane", "ro < 0,002"), "błąd: ro < 0,002, popraw dane");
    EXPECT_EQ(rtl::Wstaw("error: %s, change data", "NB < NEd"), "error: NB < NEd, change data");
    EXPECT_EQ(rtl::Wstaw("'%s' is not a valid floating point value", ""),
              "'' is not a valid floating point value");
    EXPECT_EQ(rtl::Wstaw("no pattern", "x"), "no pattern");
}

TEST(Wstaw, NumberInPlaceOfPercent8_2f) {
    EXPECT_EQ(rtl::Wstaw("MEd1 = %8.2f kNm", 82.5), "MEd1 =    82,50 kNm");
    EXPECT_EQ(rtl::Wstaw("MEd2 = %8.2f kNm", 0.0), "MEd2 =     0,00 kNm");
    EXPECT_EQ(rtl::Wstaw("MEde = %8.2f kNm", 123456.789), "MEde = 123456,79 kNm");
    EXPECT_EQ(rtl::Wstaw("MEde = %8.2f kNm", -42.125), "MEde =   -42,13 kNm");
}

// ---------------------------------------------------------------------------
// Checked arithmetic: each fault once, with its message.

struct TBladDzialania {
    const char *nazwa;
    double (*dzialanie)();
    const char *komunikat;
};

void PrintTo(const TBladDzialania &p, std::ostream *os) {
    *os << p.nazwa;
}

class Bledy_R : public ::testing::TestWithParam<TBladDzialania> {};

TEST_P(Bledy_R, RaisesWithItsMessage) {
    EXPECT_EQ(Komunikat_Bledu([&] { (void)GetParam().dzialanie(); }), GetParam().komunikat);
}

INSTANTIATE_TEST_SUITE_P(
    Komunikaty, Bledy_R,
    ::testing::Values(
        TBladDzialania{"x/0", [] { return (R(1.0) / R(0.0)).v(); }, rtl::kDzieleniePrzezZero},
        TBladDzialania{"-x/0", [] { return (R(-3.0) / R(0.0)).v(); }, rtl::kDzieleniePrzezZero},
        TBladDzialania{"0/0", [] { return (R(0.0) / R(0.0)).v(); }, rtl::kNiedozwolonaOperacja},
        TBladDzialania{"sqrt(-1)", [] { return rtl::pierwiastek(R(-1.0)).v(); },
                       rtl::kNiedozwolonaOperacja},
        TBladDzialania{"(-1)^0.3", [] { return rtl::potega(R(-1.0), R(0.3)).v(); },
                       rtl::kNiedozwolonaOperacja},
        TBladDzialania{"1e308*10", [] { return (R(1e308) * R(10.0)).v(); }, rtl::kNadmiar},
        TBladDzialania{"1e308+1e308", [] { return (R(1e308) + R(1e308)).v(); }, rtl::kNadmiar},
        TBladDzialania{"-1e308-1e308", [] { return (R(-1e308) - R(1e308)).v(); }, rtl::kNadmiar},
        TBladDzialania{"1e300/1e-300", [] { return (R(1e300) / R(1e-300)).v(); }, rtl::kNadmiar},
        TBladDzialania{"10^400", [] { return rtl::potega(R(10.0), R(400.0)).v(); }, rtl::kNadmiar},
        TBladDzialania{"check NaN", [] { return rtl::sprawdz(std::nan("")); },
                       rtl::kNiedozwolonaOperacja},
        TBladDzialania{"check inf",
                       [] { return rtl::sprawdz(std::numeric_limits<double>::infinity()); },
                       rtl::kNadmiar}));

TEST(Bledy_R, MessagesAreThePlatformTexts) {
    EXPECT_STREQ(rtl::kDzieleniePrzezZero, "Floating point division by zero");
    EXPECT_STREQ(rtl::kNiedozwolonaOperacja, "Invalid floating point operation");
    EXPECT_STREQ(rtl::kNadmiar, "Floating point overflow");
}

TEST(Dzialania_R, PlainValues) {
    EXPECT_EQ((R(6.0) / R(3.0)).v(), 2.0);
    EXPECT_EQ((R(0.0) / R(5.0)).v(), 0.0);
    EXPECT_EQ((R(2.0) * R(3.5) - R(1.0) + R(0.5)).v(), 6.5);
    EXPECT_EQ((-R(2.0)).v(), -2.0);
    EXPECT_EQ(rtl::pierwiastek(R(4.0)).v(), 2.0);
    EXPECT_EQ(rtl::pierwiastek(R(0.0)).v(), 0.0);
    EXPECT_EQ(rtl::potega(R(0.0), R(0.3)).v(), 0.0);
    EXPECT_DOUBLE_EQ(rtl::potega(R(5.8), R(0.3)).v(), std::pow(5.8, 0.3));
    EXPECT_EQ(rtl::modul(R(-3.0)).v(), 3.0);
    EXPECT_EQ(rtl::wieksza(R(1.0), R(2.0)).v(), 2.0);
    EXPECT_EQ(rtl::mniejsza(R(1.0), R(2.0)).v(), 1.0);
    EXPECT_EQ(rtl::sprawdz(1.5), 1.5);
    EXPECT_TRUE(R(1.0) < R(2.0));
    EXPECT_TRUE(R(2.0) <= R(2.0));
    EXPECT_TRUE(R(2.0) == R(2.0));
    EXPECT_DOUBLE_EQ(rtl::Pi, std::acos(-1.0));
}

// ---------------------------------------------------------------------------
// Pixels: nearest integer, halves to the even neighbour.

struct TZaokraglenie {
    double wartosc;
    std::int32_t wynik;
};

void PrintTo(const TZaokraglenie &p, std::ostream *os) {
    *os << std::to_string(p.wartosc);
}

class Zaokraglij : public ::testing::TestWithParam<TZaokraglenie> {};

TEST_P(Zaokraglij, HalvesToEven) {
    EXPECT_EQ(rtl::Zaokraglij(GetParam().wartosc), GetParam().wynik);
}

INSTANTIATE_TEST_SUITE_P(Przyklady, Zaokraglij,
                         ::testing::Values(TZaokraglenie{0.5, 0}, TZaokraglenie{1.5, 2},
                                           TZaokraglenie{2.5, 2}, TZaokraglenie{-0.5, 0},
                                           TZaokraglenie{-1.5, -2}, TZaokraglenie{-2.5, -2},
                                           TZaokraglenie{262.5, 262}, TZaokraglenie{263.5, 264},
                                           TZaokraglenie{2.4999, 2}, TZaokraglenie{2.5000001, 3},
                                           TZaokraglenie{0.49999999999999994, 0},
                                           TZaokraglenie{-7.6, -8}, TZaokraglenie{0.0, 0},
                                           TZaokraglenie{2147483647.0, 2147483647}));

TEST(Zaokraglij, OutOfRangeIsAnInvalidOperation) {
    EXPECT_EQ(Komunikat_Bledu([] { (void)rtl::Zaokraglij(1e10); }), rtl::kNiedozwolonaOperacja);
    EXPECT_EQ(Komunikat_Bledu([] { (void)rtl::Zaokraglij(-1e10); }), rtl::kNiedozwolonaOperacja);
}

} // namespace

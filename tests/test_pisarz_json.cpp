// The streaming JSON writer of trevana-cli against nlohmann-json, whose
// dump(2) layout it keeps: numbers, texts (escapes, bytes that are not
// UTF-8), nesting, empty objects and arrays, and the indent of an object
// written inside an array; and the spelling of names and texts the program
// prints (pisownia).
#include "prj_trevana_cli/pisarz_json.hpp"
#include "prj_trevana_cli/pisownia.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

using namespace trevana;
using nlohmann::ordered_json;

namespace {

// nlohmann's dump(2), with the C1 controls escaped as ours escapes them
// (nlohmann writes them as they are: U+0080 to U+009F are C2 80 to C2 9F in
// UTF-8, which nothing else of a dump holds).
std::string Dump(const ordered_json &j, int wciecie = 2) {
    const std::string tekst = j.dump(wciecie, ' ', false, ordered_json::error_handler_t::replace);
    std::string wynik;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        const auto d = i + 1 < tekst.size() ? static_cast<unsigned char>(tekst[i + 1]) : 0;
        if (c == 0xC2 && d >= 0x80 && d <= 0x9F) {
            char kod[8];
            std::snprintf(kod, sizeof kod, "\\u%04x", static_cast<unsigned>(d));
            wynik += kod;
            ++i;
        } else {
            wynik += static_cast<char>(c);
        }
    }
    return wynik;
}

TEST(PisarzJson, NumbersAsNlohmannWritesThem) {
    const double liczby[] = {0.0,
                             -0.0,
                             0.4,
                             300.0,
                             -2500.0,
                             0.1 + 0.2,
                             1e-05,
                             0.0001,
                             0.001234,
                             1.5e20,
                             123456789012345.0,
                             1e15,
                             1e16,
                             9007199254740993.0,
                             std::numeric_limits<double>::denorm_min(),
                             DBL_MIN,
                             DBL_MAX,
                             -DBL_MAX,
                             1.0 / 3.0,
                             2.0 / 3.0 * 1e-300,
                             435.0 / 1.15,
                             0.0035,
                             1e100,
                             1e-100};
    for (const double x : liczby)
        EXPECT_EQ(Liczba_Json(x), Dump(ordered_json(x))) << x;
    // Not a JSON number: null, as nlohmann writes it.
    for (const double x : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_EQ(Liczba_Json(x), "null");
}

// Random doubles of every magnitude: each reads back to itself, and is
// never longer than nlohmann's (whose Grisu2 misses the shortest form for
// about one double in a thousand).
TEST(PisarzJson, RandomNumbersReadBackAndAreShortest) {
    std::mt19937_64 los(12345);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t bity = los();
        double x;
        std::memcpy(&x, &bity, sizeof x);
        if (!std::isfinite(x)) continue;
        if (i % 2 == 0) x = std::ldexp(std::fmod(x, 1.0), static_cast<int>(los() % 80) - 40);
        const std::string nasz = Liczba_Json(x);
        const std::string wzor = Dump(ordered_json(x));
        EXPECT_EQ(ordered_json::parse(nasz).get<double>(), x) << nasz;
        EXPECT_LE(nasz.size(), wzor.size()) << nasz << " " << wzor;
    }
}

// Below 10^15 and from 10^-4 up, a number that is not whole is written in
// fixed notation with its shortest digits: short decimals of every length
// (as a design's inputs are), their neighbours one ulp away, and random
// doubles, against the standard library's shortest fixed form.
TEST(PisarzJson, FixedNotationIsTheShortestThatReadsBack) {
    const auto wzor = [](double x) {
        char tekst[64];
        const auto [koniec, blad] =
            std::to_chars(tekst, tekst + sizeof tekst, x, std::chars_format::fixed);
        EXPECT_EQ(blad, std::errc());
        return std::string(tekst, koniec);
    };
    std::mt19937_64 los(2026);
    const auto sprawdz = [&](double x) {
        if (!(x >= 1e-4 && x < 1e15) || x == std::floor(x)) return;
        EXPECT_EQ(Liczba_Json(x), wzor(x)) << std::hexfloat << x;
        EXPECT_EQ(Liczba_Json(-x), std::string(1, '-').append(wzor(x))) << std::hexfloat << x;
    };
    for (int i = 0; i < 200000; ++i) {
        // m / 10^k, m of 1 to 16 digits, k of 0 to 12
        const auto cyfry = static_cast<int>(los() % 16) + 1;
        const auto k = static_cast<int>(los() % 13);
        const double m =
            static_cast<double>(los() % static_cast<std::uint64_t>(std::pow(10.0, cyfry)));
        const double x = m / std::pow(10.0, k);
        for (const double y : {x, std::nextafter(x, 0.0), std::nextafter(x, HUGE_VAL)})
            sprawdz(y);
        sprawdz(std::ldexp(static_cast<double>(los() >> 11), static_cast<int>(los() % 100) - 90));
    }
    for (const double x : {0.0001, 0.00010000000000000002, 0.1 + 0.2, 9999999.99999999, 1e7 - 0.5,
                           0.12345678, 0.123456789, 4503599627370495.5})
        sprawdz(x);
}

// One document written by both: every kind of value, nested, empty
// containers, texts with escapes and ill-formed UTF-8.
struct TPrzypadekTekstu {
    const char *opis;
    std::string tekst;
};

const TPrzypadekTekstu Teksty[] = {
    {"plain", "Słup usztywniony"},
    {"quotes and backslash", "a\"b\\c/d"},
    {"short escapes", "\b\f\n\r\t"},
    {"other controls", std::string("\x01\x1b\x1f\x7f", 4) + std::string(1, '\0')},
    {"a stray continuation byte", "a\x80z"},
    {"a lead byte without its continuation", "a\xC5z"},
    {"C0 and C1 leads (overlong)", "\xC0\xAF\xC1\xBF"},
    {"an overlong three-byte form", "\xE0\x80\xAF"},
    {"a surrogate", "\xED\xA0\x80"},
    {"above U+10FFFF", "\xF4\x90\x80\x80"},
    {"F5 and FF", "\xF5\xFF"},
    {"a three-byte sequence cut short at the end", "ab\xE2\x82"},
    {"a four-byte sequence cut short inside", "\xF0\x9F\x98z"},
    {"valid multi-byte", "\xE2\x82\xAC \xF0\x9F\x98\x80 \xC5\x82"},
    {"Windows-1250 bytes", "\xB3\xF3\xB9"},
    // C1 controls (CSI among them) escaped; U+00A0 and U+00A9 after them
    // are not controls.
    {"C1 controls", "a\xC2\x80\xC2\x9B[2J\xC2\x9F\xC2\xA0\xC2\xA9z"},
};

TEST(PisarzJson, DocumentAsNlohmannDumpsIt) {
    for (const auto &[opis, tekst] : Teksty) {
        ordered_json wzor = ordered_json::object();
        wzor["file"] = tekst;
        wzor["liczby"] = {{"bd1", 0.4}, {"NEd", 300.0}, {"ei", 1e-05}, {"a\"ą", 2.5}};
        wzor["pusty"] = ordered_json::object();
        wzor["pusta"] = ordered_json::array();
        wzor["krzywa"] = {{1.0, 2.5}, {-3.0, 0.0}};
        wzor["widoczne"] = {{"a", true}, {"b", false}};
        wzor["brak"] = nullptr;
        wzor["uwagi"] = {{{"code", "x"}, {"text", tekst}}};

        std::string nasz;
        TPisarzJson j(nasz);
        j.Poczatek_Obiektu();
        j.Pole("file", tekst);
        j.Klucz("liczby");
        j.Poczatek_Obiektu();
        j.Pole("bd1", 0.4);
        j.Pole("NEd", 300.0);
        j.Pole("ei", 1e-05);
        j.Pole("a\"ą", 2.5); // a name that needs escaping
        j.Koniec_Obiektu();
        j.Klucz("pusty");
        j.Poczatek_Obiektu();
        j.Koniec_Obiektu();
        j.Klucz("pusta");
        j.Poczatek_Tablicy();
        j.Koniec_Tablicy();
        j.Klucz("krzywa");
        j.Poczatek_Tablicy();
        for (const auto &[n, m] : {std::pair{1.0, 2.5}, std::pair{-3.0, 0.0}}) {
            j.Poczatek_Tablicy();
            j.Liczba(n);
            j.Liczba(m);
            j.Koniec_Tablicy();
        }
        j.Koniec_Tablicy();
        j.Klucz("widoczne");
        j.Poczatek_Obiektu();
        j.Pole("a", true);
        j.Pole("b", false);
        j.Koniec_Obiektu();
        j.Klucz("brak");
        j.Null();
        j.Klucz("uwagi");
        j.Poczatek_Tablicy();
        j.Poczatek_Obiektu();
        j.Pole("code", "x");
        j.Pole("text", tekst);
        j.Koniec_Obiektu();
        j.Koniec_Tablicy();
        j.Koniec_Obiektu();
        EXPECT_EQ(nasz, Dump(wzor)) << opis;
    }
}

// Random texts pieced from every kind of byte run (plain ASCII, escapes,
// controls, well-formed UTF-8, ill-formed and cut-short sequences), written
// as nlohmann writes them.
TEST(PisarzJson, RandomTextsAsNlohmannWritesThem) {
    const std::string kawalki[] = {"a",
                                   "Zz9 ",
                                   "\"",
                                   "\\",
                                   "/",
                                   std::string(1, '\0'),
                                   "\x01",
                                   "\x1f",
                                   "\x7f",
                                   "\n\r\t\b\f",
                                   "\xC4\x85",
                                   "\xE2\x82\xAC",
                                   "\xF0\x9F\x98\x80",
                                   "\x80",
                                   "\xC5",
                                   "\xE2\x82",
                                   "\xF0\x9F\x98",
                                   "\xED\xA0\x80",
                                   "\xF4\x90\x80\x80",
                                   "\xFF",
                                   "\xC0\xAF",
                                   "\xB3\xF3\xB9",
                                   "\xC2\x85",
                                   "\xC2\x9B",
                                   "\xC2\xA0",
                                   "\xC2"};
    std::mt19937_64 los(2026);
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        std::string tekst;
        for (auto n = los() % 24; n > 0; --n)
            tekst += kawalki[los() % std::size(kawalki)];
        std::string nasz;
        TPisarzJson j(nasz);
        j.Tekst(tekst);
        EXPECT_EQ(nasz, Dump(ordered_json(tekst)))
            << ordered_json(tekst).dump(-1, ' ', true, ordered_json::error_handler_t::replace);
    }
}

// Started one level in, an object lines up as an element of an array that
// nlohmann lays out.
TEST(PisarzJson, ObjectInsideAnArray) {
    ordered_json tablica = ordered_json::array();
    tablica.push_back({{"a", 1.0}, {"b", {{"c", "d"}}}});
    std::string nasz = "[\n  ";
    TPisarzJson j(nasz, 1);
    j.Poczatek_Obiektu();
    j.Pole("a", 1.0);
    j.Klucz("b");
    j.Poczatek_Obiektu();
    j.Pole("c", "d");
    j.Koniec_Obiektu();
    j.Koniec_Obiektu();
    nasz += "\n]";
    EXPECT_EQ(nasz, Dump(tablica));
}

// A name that is not UTF-8 keeps its bytes, as "\xHH"; what is UTF-8 stays.
TEST(Pisownia, NamesKeepTheBytesThatAreNotUtf8) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"dane/słup 1.txt", "dane/słup 1.txt"},
        {"a\xFF"
         "b.txt",
         "a\\xffb.txt"},
        {"\xB3\xF3\xB9.txt", "\\xb3\\xf3\\xb9.txt"}, // Windows-1250 "łóą"
        {"\xC5", "\\xc5"},                           // a lead byte cut short at the end
        {"\xE2\x82z", "\\xe2\\x82z"},                // three bytes cut short inside
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},         // a surrogate
        {"\xC0\xAF", "\\xc0\\xaf"},                  // overlong
        {"\xF0\x9F\x98\x80\xE2\x82\xAC", "\xF0\x9F\x98\x80\xE2\x82\xAC"},
        // Control characters are no concern of a name's spelling.
        {"a\x1b\xC2\x9B", "a\x1b\xC2\x9B"},
        {"", ""},
    };
    for (const auto &[nazwa, pisownia] : przypadki)
        EXPECT_EQ(Pisownia_Nazwy(nazwa), pisownia) << nazwa;
}

// A text for a terminal: no control character, C0, DEL or C1, reaches it,
// nor a byte that is not UTF-8 (a lone 0x9B is CSI to an 8-bit terminal).
TEST(Pisownia, NoControlCharacterReachesTheTerminal) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"unknown option '--x\x1b[2J'", "unknown option '--x\\x1b[2J'"},
        {"\x1b]0;tytul\x07", "\\x1b]0;tytul\\x07"},
        {"a\tb\r\nc\n", "a\\x09b\\x0d\nc\n"},
        {std::string("\0\x7f", 2), "\\x00\\x7f"},
        {"\xC2\x9B"
         "31m\xC2\x85",
         "\\u009b31m\\u0085"},
        {"\x9B"
         "31m",
         "\\x9b31m"},
        {"żółw \xC2\xA0 € 😀", "żółw \xC2\xA0 € 😀"},
        {"\xFF\xC2", "\\xff\\xc2"},
    };
    for (const auto &[tekst, wynik] : przypadki)
        EXPECT_EQ(Bez_Znakow_Sterujacych(tekst), wynik) << tekst;
}

} // namespace

// trevana-cli's command line read into its options (prj_trevana_cli/opcje):
// command lines with the options they give or the exact usage message; the
// list of files with the names from standard input; every option known to
// --help and to the man page.
#include "prj_trevana_cli/opcje.hpp"
#include "tests/sciezki.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using trevana::TBladUzycia;
using trevana::TOpcje;

struct TLinia {
    std::vector<std::string_view> argumenty;
    std::variant<TOpcje, TBladUzycia> wynik;
};

// The options of a line: the default ones changed by `zmiana`.
TOpcje Opcje(std::vector<std::string> pliki, const std::function<void(TOpcje &)> &zmiana = {}) {
    TOpcje o;
    o.Pliki = std::move(pliki);
    if (zmiana) zmiana(o);
    return o;
}

TBladUzycia Blad(std::string tekst) {
    return {std::move(tekst)};
}

TEST(OpcjeCli, CommandLinesAndWhatTheyGive) {
    const TLinia linie[] = {
        {{"a.txt"}, Opcje({"a.txt"})},
        {{"a.txt", "b.xml"}, Opcje({"a.txt", "b.xml"})},
        {{"--lang", "en", "a.txt"}, Opcje({"a.txt"}, [](TOpcje &o) { o.Jezyk = 1; })},
        {{"--lang=en", "a.txt"}, Opcje({"a.txt"}, [](TOpcje &o) { o.Jezyk = 1; })},
        {{"--lang", "pl", "a.txt"}, Opcje({"a.txt"})},
        {{"--lang=en", "--lang", "pl", "a.txt"}, Opcje({"a.txt"})},
        {{"--json", "a.txt"}, Opcje({"a.txt"}, [](TOpcje &o) { o.Json = true; })},
        {{"--curve", "a.txt", "--json"},
         Opcje({"a.txt"},
               [](TOpcje &o) {
                   o.Json = true;
                   o.Krzywa = true;
               })},
        {{"--no-resistance", "a.txt"}, Opcje({"a.txt"}, [](TOpcje &o) { o.Bez_Nosnosci = true; })},
        {{"--pdf", "raporty", "a.txt"},
         Opcje({"a.txt"}, [](TOpcje &o) { o.Katalog_Pdf = "raporty"; })},
        {{"--pdf=moje raporty", "a.txt"},
         Opcje({"a.txt"}, [](TOpcje &o) { o.Katalog_Pdf = "moje raporty"; })},
        // A value that looks like an option is still the value.
        {{"--pdf", "--json", "a.txt"},
         Opcje({"a.txt"}, [](TOpcje &o) { o.Katalog_Pdf = "--json"; })},
        // Options after files.
        {{"a.txt", "--json", "b.txt"}, Opcje({"a.txt", "b.txt"}, [](TOpcje &o) { o.Json = true; })},
        // Standard input: "-" keeps its place among the files.
        {{"-"}, Opcje({"-"})},
        {{"a.txt", "-", "b.txt"}, Opcje({"a.txt", "-", "b.txt"})},
        // After "--" everything is a file; "-" is still standard input.
        {{"--", "-x.txt", "--json", "--help"}, Opcje({"-x.txt", "--json", "--help"})},
        {{"--json", "--", "-"}, Opcje({"-"}, [](TOpcje &o) { o.Json = true; })},
        {{"--", "--"}, Opcje({"--"})},
        // --help and --version end the reading.
        {{"--help"}, Opcje({}, [](TOpcje &o) { o.Pomoc = true; })},
        {{"-h", "--bogus"}, Opcje({}, [](TOpcje &o) { o.Pomoc = true; })},
        {{"a.txt", "--help"}, Opcje({"a.txt"}, [](TOpcje &o) { o.Pomoc = true; })},
        {{"--version", "--curve"}, Opcje({}, [](TOpcje &o) { o.Wersja = true; })},
        // Usage errors.
        {{}, Blad("no data file given")},
        {{"--json", "--lang", "en"}, Blad("no data file given")},
        {{"--"}, Blad("no data file given")},
        {{"a.txt", "--lang"}, Blad("--lang needs a value (pl or en)")},
        {{"--lang", "de", "a.txt"}, Blad("unknown language 'de' (pl or en)")},
        {{"--lang=", "a.txt"}, Blad("unknown language '' (pl or en)")},
        {{"--lang", "EN", "a.txt"}, Blad("unknown language 'EN' (pl or en)")},
        {{"a.txt", "--pdf"}, Blad("--pdf needs a folder for the PDF files")},
        {{"--pdf=", "a.txt"}, Blad("--pdf needs a folder for the PDF files")},
        {{"--pdf", "", "a.txt"}, Blad("--pdf needs a folder for the PDF files")},
        {{"--curve", "a.txt"}, Blad("--curve needs --json")},
        {{"--xml", "a.txt"}, Blad("unknown option '--xml'")},
        {{"-j", "a.txt"}, Blad("unknown option '-j'")},
        {{"--json=1", "a.txt"}, Blad("unknown option '--json=1'")},
        {{"--language=en", "a.txt"}, Blad("unknown option '--language=en'")},
        {{"-x.txt"}, Blad("unknown option '-x.txt'")},
        {{"--bogus", "--help"}, Blad("unknown option '--bogus'")},
        {{"-", "a.txt", "-"}, Blad("'-' given twice (standard input is read once)")},
    };
    for (const TLinia &l : linie) {
        std::string opis;
        for (const std::string_view a : l.argumenty)
            opis += "[" + std::string(a) + "] ";
        const auto wynik = trevana::Czytaj_Opcje(l.argumenty);
        if (const auto *blad = std::get_if<TBladUzycia>(&l.wynik)) {
            ASSERT_TRUE(std::holds_alternative<TBladUzycia>(wynik)) << opis;
            EXPECT_EQ(std::get<TBladUzycia>(wynik).Tekst, blad->Tekst) << opis;
        } else {
            ASSERT_TRUE(std::holds_alternative<TOpcje>(wynik))
                << opis << std::get<TBladUzycia>(wynik).Tekst;
            EXPECT_TRUE(std::get<TOpcje>(wynik) == std::get<TOpcje>(l.wynik)) << opis;
        }
    }
}

TEST(OpcjeCli, NamesFromStandardInputTakeThePlaceOfTheDash) {
    struct TPrzypadek {
        std::vector<std::string> pliki;
        std::string wejscie;
        std::vector<std::string> wynik;
    };
    const TPrzypadek przypadki[] = {
        {{"a.txt", "-", "b.txt"},
         "x.txt\ny y.txt\r\n\n\r\nz.xml",
         {"a.txt", "x.txt", "y y.txt", "z.xml", "b.txt"}},
        {{"-"}, "", {}},
        {{"-"}, "\n\n", {}},
        // A name ends at the line's end only: spaces are part of it.
        {{"-"}, " a.txt \n", {" a.txt "}},
    };
    for (const TPrzypadek &p : przypadki) {
        std::istringstream wejscie(p.wejscie);
        EXPECT_EQ(trevana::Pliki_Biegu(Opcje(p.pliki), wejscie), p.wynik) << p.wejscie;
    }
    // Without "-", standard input is not read.
    std::istringstream wejscie("x.txt\n");
    EXPECT_EQ(trevana::Pliki_Biegu(Opcje({"a.txt"}), wejscie), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(wejscie.tellg(), 0);
}

// Every option is described in --help and in the man page (in roff, a dash
// is written "\-").
TEST(OpcjeCli, HelpAndManPageKnowEveryOption) {
    const std::string sciezka = testy::Obok_Programu(TREVANA_PODRECZNIK);
    std::ifstream plik(sciezka);
    ASSERT_TRUE(plik) << sciezka;
    std::ostringstream podrecznik;
    podrecznik << plik.rdbuf();
    const std::string pomoc = trevana::Tekst_Pomocy();
    const auto roff = [](std::string_view s) {
        std::string r;
        for (const char c : s)
            r += c == '-' ? std::string("\\-") : std::string(1, c);
        return r;
    };
    for (const char *opcja : {"--lang pl|en", "--json", "--curve", "--no-resistance", "--pdf DIR",
                              "-h, --help", "--version", "--", "-"}) {
        EXPECT_NE(pomoc.find("\n  " + std::string(opcja) + " "), std::string::npos) << opcja;
    }
    for (const char *opcja : {"--lang", "--lang=", "--json", "--curve", "--no-resistance", "--pdf",
                              "--pdf=", "-h", "--help", "--version", "--lang pl", "--lang en"}) {
        EXPECT_NE(podrecznik.str().find(roff(opcja)), std::string::npos) << opcja;
    }
    // The option "-" and "--" as items of the list of options.
    EXPECT_NE(podrecznik.str().find(".TP\n.B \\-\n"), std::string::npos);
    EXPECT_NE(podrecznik.str().find(".TP\n.B \\-\\-\n"), std::string::npos);
    // The help begins with the usage line.
    EXPECT_EQ(pomoc.rfind(trevana::Uzycie, 0), 0u);
}

} // namespace

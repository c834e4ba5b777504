// trevana-cli's command line read into its options (prj_trevana_cli/opcje):
// command lines with the options they give or the exact usage message; the
// files of a run with the names from standard input, read as they come; the
// names of the PDF reports; every option known to --help and to the man page.
#include "prj_trevana_cli/opcje.hpp"
#include "tests/sciezki.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <set>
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
        {{"--pdf", "r\xF3\xBFnica", "a.txt"},
         Blad("--pdf needs a folder named in UTF-8 ('r\\xf3\\xbfnica' is not)")},
        {{"--pdf=różnica", "a.txt"},
         Opcje({"a.txt"}, [](TOpcje &o) { o.Katalog_Pdf = "różnica"; })},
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

// Every file of a run, read to the end.
std::vector<std::string> Wszystkie(trevana::TPlikiBiegu &pliki) {
    std::vector<std::string> wynik;
    while (auto plik = pliki.Nastepny())
        wynik.push_back(std::move(*plik));
    return wynik;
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
        const TOpcje opcje = Opcje(p.pliki);
        trevana::TPlikiBiegu pliki(opcje, wejscie);
        EXPECT_EQ(pliki.Liczba(), std::nullopt);
        EXPECT_EQ(Wszystkie(pliki), p.wynik) << p.wejscie;
        EXPECT_EQ(pliki.Blad(), std::nullopt);
    }
    // Without "-", standard input is not read, and the files are counted.
    std::istringstream wejscie("x.txt\n");
    const TOpcje opcje = Opcje({"a.txt", "b.txt"});
    trevana::TPlikiBiegu pliki(opcje, wejscie);
    EXPECT_EQ(pliki.Liczba(), 2u);
    EXPECT_EQ(Wszystkie(pliki), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(wejscie.tellg(), 0);
}

// The names are read as the files are asked for: a name is read when its
// file comes, and no more of standard input than its line.
TEST(OpcjeCli, NamesAreReadOneLineAtATime) {
    std::istringstream wejscie("x.txt\ny.txt\n");
    const TOpcje opcje = Opcje({"a.txt", "-"});
    trevana::TPlikiBiegu pliki(opcje, wejscie);
    EXPECT_EQ(pliki.Nastepny(), "a.txt");
    EXPECT_EQ(wejscie.tellg(), 0);
    EXPECT_EQ(pliki.Nastepny(), "x.txt");
    EXPECT_EQ(wejscie.tellg(), 6);
    EXPECT_EQ(pliki.Nastepny(), "y.txt");
    EXPECT_EQ(pliki.Nastepny(), std::nullopt);
}

// A line that is no file name ends the names of standard input there: one
// longer than a path may be (/dev/zero gives one that never ends), one with
// a NUL byte (names separated by NULs, find -print0). Nothing after it is
// read; the files after "-" still follow.
TEST(OpcjeCli, ALineThatIsNoFileNameEndsStandardInput) {
    const std::string najdluzsza(trevana::Maks_Nazwa_Wejscia, 'n');
    const std::string za_dluga = najdluzsza + "n";
    struct TPrzypadek {
        std::string wejscie;
        std::vector<std::string> wynik; // with "a.txt", "-", "b.txt"
        std::optional<std::string> pl, en;
    };
    const TPrzypadek przypadki[] = {
        // The longest name, with its CR too.
        {"x.txt\n" + najdluzsza + "\r\n",
         {"a.txt", "x.txt", najdluzsza, "b.txt"},
         std::nullopt,
         std::nullopt},
        {najdluzsza, {"a.txt", najdluzsza, "b.txt"}, std::nullopt, std::nullopt},
        {"x.txt\n" + za_dluga + "\ny.txt\n",
         {"a.txt", "x.txt", "b.txt"},
         "standardowe wejście, wiersz 2: nazwa pliku dłuższa niż 4095 bajtów; dalszych nazw nie "
         "wczytano",
         "standard input, line 2: a file name longer than 4095 bytes; the names after it were "
         "not read"},
        // A CR that is not at the line's end is part of it.
        {najdluzsza + "\rx\ny.txt\n",
         {"a.txt", "b.txt"},
         "standardowe wejście, wiersz 1: nazwa pliku dłuższa niż 4095 bajtów; dalszych nazw nie "
         "wczytano",
         "standard input, line 1: a file name longer than 4095 bytes; the names after it were "
         "not read"},
        {std::string(100000, '\0'),
         {"a.txt", "b.txt"},
         "standardowe wejście, wiersz 1: nazwa pliku dłuższa niż 4095 bajtów; dalszych nazw nie "
         "wczytano",
         "standard input, line 1: a file name longer than 4095 bytes; the names after it were "
         "not read"},
        {std::string("x.txt\0y.txt\0", 12),
         {"a.txt", "b.txt"},
         "standardowe wejście, wiersz 1: bajt NUL, którego nie ma w żadnej nazwie pliku (nazwy "
         "podaje się po jednej w wierszu); dalszych nazw nie wczytano",
         "standard input, line 1: a NUL byte, which no file name holds (the names go one a "
         "line); the names after it were not read"},
    };
    for (const TPrzypadek &p : przypadki) {
        for (const std::uint8_t jezyk : {std::uint8_t{0}, std::uint8_t{1}}) {
            std::istringstream wejscie(p.wejscie);
            const TOpcje opcje =
                Opcje({"a.txt", "-", "b.txt"}, [&](TOpcje &o) { o.Jezyk = jezyk; });
            trevana::TPlikiBiegu pliki(opcje, wejscie);
            EXPECT_EQ(Wszystkie(pliki), p.wynik) << p.wejscie.substr(0, 20);
            EXPECT_EQ(pliki.Blad(), jezyk == 0 ? p.pl : p.en) << p.wejscie.substr(0, 20);
        }
    }
    // Of a line that is too long, no more is read than the longest name, a
    // CR and one byte.
    std::istringstream zera(std::string(100000, '\0'));
    const TOpcje opcje = Opcje({"-"});
    trevana::TPlikiBiegu pliki(opcje, zera);
    EXPECT_EQ(pliki.Nastepny(), std::nullopt);
    EXPECT_EQ(zera.tellg(), static_cast<std::streamoff>(trevana::Maks_Nazwa_Wejscia + 2));
}

// The PDF of each file of a run gets a name of its own: the file's name
// without its folder and extension, then -2, -3, ... for the names taken.
TEST(OpcjeCli, EachPdfOfARunGetsANameOfItsOwn) {
    struct TPrzypadek {
        std::vector<std::string> pliki;
        std::vector<std::string> pdf;
    };
    const TPrzypadek przypadki[] = {
        {{"a/x.txt", "b/x.txt", "c/x.txt"}, {"x.pdf", "x-2.pdf", "x-3.pdf"}},
        // A name that the numbering would give is taken in its turn.
        {{"x.txt", "x-2.txt", "y/x.txt", "x.xml", "x-2.xml"},
         {"x.pdf", "x-2.pdf", "x-3.pdf", "x-4.pdf", "x-2-2.pdf"}},
        // The last extension goes; a name that is all extension keeps it.
        {{"a.tar.gz", ".dane", "/abs/x", "a.b/c"}, {"a.tar.pdf", ".dane.pdf", "x.pdf", "c.pdf"}},
        // Nothing left of the name.
        {{"dir/", ".", "..", ""}, {"raport.pdf", "raport-2.pdf", "raport-3.pdf", "raport-4.pdf"}},
        // Bytes that are not UTF-8 spelled as the JSON's "file" spells them.
        {{"d/b\xFF"
          "c.txt",
          "e/b\xFF"
          "c.txt",
          "żółw.txt"},
         {"b\\xffc.pdf", "b\\xffc-2.pdf", "żółw.pdf"}},
    };
    for (const TPrzypadek &p : przypadki) {
        trevana::TNazwyPdf nazwy;
        std::vector<std::string> pdf;
        for (const std::string &plik : p.pliki)
            pdf.push_back(nazwy.Nazwa(plik));
        EXPECT_EQ(pdf, p.pdf) << p.pliki.front();
    }
    // Ten thousand files of one name: each its own PDF, the last one number
    // 10000.
    trevana::TNazwyPdf nazwy;
    std::set<std::string> rozne;
    std::string ostatnia;
    for (int i = 0; i < 10000; ++i)
        rozne.insert(ostatnia = nazwy.Nazwa("d" + std::to_string(i % 7) + "/x.txt"));
    EXPECT_EQ(rozne.size(), 10000u);
    EXPECT_EQ(ostatnia, "x-10000.pdf");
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

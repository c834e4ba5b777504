// The desktop program's command line: the arguments read into what the
// window starts with, or into the text and exit status that end the program;
// --help against the man page, --version against the About box; and the
// built program answering --help and --version without a display.
#include "prj_trevana/argumenty.hpp"
#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/wersja.hpp"
#include "tests/sciezki.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

using trevana::TArgumenty;
using trevana::TKoniec;

QStringList Lista(std::initializer_list<const char *> argumenty) {
    QStringList l{QStringLiteral("trevana")};
    for (const char *a : argumenty)
        l << QString::fromUtf8(a);
    return l;
}

std::string S(const QString &t) {
    return t.toStdString();
}

struct TPrzypadek {
    std::vector<const char *> argumenty;
    // What the window starts with, or how the program ends: the exit status
    // and the first line of the text.
    std::optional<TArgumenty> start;
    int kod = 0;
    std::string poczatek;
};

// A case by its command line, in a failure's message.
[[maybe_unused]] void PrintTo(const TPrzypadek &p, std::ostream *os) {
    *os << "trevana";
    for (const char *a : p.argumenty)
        *os << " '" << a << "'";
}

TArgumenty Otworz(const char *plik, std::optional<std::uint8_t> jezyk = std::nullopt) {
    return {jezyk, QString::fromUtf8(plik)};
}

TPrzypadek Start(std::vector<const char *> argumenty, TArgumenty start) {
    return {std::move(argumenty), std::move(start), 0, {}};
}

TPrzypadek Koniec(std::vector<const char *> argumenty, int kod, std::string poczatek) {
    return {std::move(argumenty), std::nullopt, kod, std::move(poczatek)};
}

const std::string Pomoc = "usage: trevana [--lang pl|en] [FILE]";
const std::string Wersja = std::string("trevana ") + trevana::Wersja_Programu;

class Argumenty : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(Argumenty, Czytanie) {
    const TPrzypadek &p = GetParam();
    QStringList l{QStringLiteral("trevana")};
    for (const char *a : p.argumenty)
        l << QString::fromUtf8(a);
    const auto wynik = trevana::Czytaj_Argumenty(l);
    if (p.start) {
        ASSERT_TRUE(std::holds_alternative<TArgumenty>(wynik)) << S(std::get<TKoniec>(wynik).Tekst);
        const TArgumenty &a = std::get<TArgumenty>(wynik);
        EXPECT_EQ(a.Jezyk, p.start->Jezyk);
        EXPECT_EQ(S(a.Plik), S(p.start->Plik));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<TKoniec>(wynik));
    const TKoniec &k = std::get<TKoniec>(wynik);
    EXPECT_EQ(k.Kod, p.kod);
    EXPECT_EQ(S(k.Tekst.section(QLatin1Char('\n'), 0, 0)), p.poczatek);
    // A usage error says how the program is used.
    if (p.kod == 2) {
        EXPECT_TRUE(k.Tekst.endsWith(QString::fromLatin1(trevana::Uzycie_Programu)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Argumenty,
    ::testing::Values(Start({}, TArgumenty{}), Start({"dane.txt"}, Otworz("dane.txt")),
                      Start({"/tmp/słup 1.xml"}, Otworz("/tmp/słup 1.xml")),
                      Start({"--lang", "en"}, TArgumenty{1, {}}),
                      Start({"--lang=pl", "dane.txt"}, Otworz("dane.txt", 0)),
                      Start({"dane.txt", "--lang", "en"}, Otworz("dane.txt", 1)),
                      Start({"-lang", "en"}, TArgumenty{1, {}}),
                      // After "--" a name that begins with a dash is a file.
                      Start({"--", "--lang"}, Otworz("--lang")),
                      Start({"--lang", "en", "--lang", "pl"}, TArgumenty{0, {}}),
                      Koniec({"-h"}, 0, Pomoc), Koniec({"--help"}, 0, Pomoc),
                      Koniec({"-help"}, 0, Pomoc),
                      Koniec({"dane.txt", "--help", "--bogus"}, 0, Pomoc),
                      Koniec({"--version"}, 0, Wersja), Koniec({"--version", "a", "b"}, 0, Wersja),
                      Koniec({"--bogus"}, 2, "trevana: Unknown option 'bogus'."),
                      Koniec({"-x"}, 2, "trevana: Unknown option 'x'."),
                      Koniec({"--lang"}, 2, "trevana: --lang needs a language: pl or en"),
                      Koniec({"--lang", "de"}, 2, "trevana: --lang takes pl or en, not 'de'"),
                      Koniec({"--lang=EN"}, 2, "trevana: --lang takes pl or en, not 'EN'"),
                      Koniec({"a.txt", "b.txt"}, 2,
                             "trevana: one input set at a time: 2 files given")));

// Before the application has taken Qt's own options out: only --help,
// --version and a wrong --lang end the program there; an option of Qt's is
// left for later (and is no short option: "-stylesheet" holds an "h").
TEST(Argumenty, Przed_Aplikacja) {
    using L = std::initializer_list<const char *>;
    for (const L argumenty :
         {L{}, L{"-platform", "offscreen", "dane.txt"}, L{"-stylesheet", "s.qss"}, L{"--bogus"},
          L{"a", "b"}, L{"--lang", "en", "-style", "fusion"}})
        EXPECT_FALSE(trevana::Koniec_Przed_Aplikacja(Lista(argumenty)).has_value());
    const auto pomoc = trevana::Koniec_Przed_Aplikacja(Lista({"-platform", "xcb", "--help"}));
    ASSERT_TRUE(pomoc.has_value());
    EXPECT_EQ(pomoc->Kod, 0);
    EXPECT_EQ(pomoc->Tekst, trevana::Tekst_Pomocy_Programu());
    const auto wersja = trevana::Koniec_Przed_Aplikacja(Lista({"-display", ":7", "--version"}));
    ASSERT_TRUE(wersja.has_value());
    EXPECT_EQ(wersja->Tekst, trevana::Tekst_Wersji_Programu());
    const auto jezyk = trevana::Koniec_Przed_Aplikacja(Lista({"--lang", "xx", "-style", "f"}));
    ASSERT_TRUE(jezyk.has_value());
    EXPECT_EQ(jezyk->Kod, 2);
}

std::string Czytaj(const std::string &sciezka) {
    std::ifstream plik(sciezka, std::ios::binary);
    std::ostringstream s;
    s << plik.rdbuf();
    return s.str();
}

// Every option of --help is in the man page and the other way round.
TEST(Argumenty, Pomoc_I_Podrecznik) {
    const std::string podrecznik = Czytaj(testy::Obok_Programu(TREVANA_PODRECZNIK_PROGRAMU));
    ASSERT_FALSE(podrecznik.empty());
    const std::string pomoc = S(trevana::Tekst_Pomocy_Programu());
    EXPECT_EQ(pomoc.rfind(trevana::Uzycie_Programu, 0), 0u);
    for (const char *opcja : {"--lang pl|en", "-h, --help", "--version"})
        EXPECT_NE(pomoc.find("\n  " + std::string(opcja) + " "), std::string::npos) << opcja;
    for (const char *opcja :
         {"\\-\\-lang", "\\-\\-lang=", "\\-h", "\\-\\-help", "\\-\\-version", "\\-\\-lang pl",
          "\\-\\-lang en", "trevana.conf", "/usr/share/trevana/examples/"})
        EXPECT_NE(podrecznik.find(opcja), std::string::npos) << opcja;
    EXPECT_NE(pomoc.find("trevana.conf"), std::string::npos);
}

// --version states the licences of the About box, and its disclaimer.
TEST(Argumenty, Wersja_Jak_Okno_O_Programie) {
    const std::string wersja = S(trevana::Tekst_Wersji_Programu());
    EXPECT_EQ(wersja.rfind(std::string("trevana ") + trevana::Wersja_Programu + "\n", 0), 0u);
    for (const trevana::TNapis n : {trevana::TNapis::Licencja, trevana::TNapis::Licencja_Czcionek})
        EXPECT_NE(wersja.find(std::string(trevana::Tekst(n, 1)) + "\n"), std::string::npos);
    // The fourth line of the About box's information text.
    const std::string informacja(trevana::Tekst(trevana::TTekst::Informacja, 1));
    const std::string zastrzezenie = "Check the results before using them in a design";
    EXPECT_NE(informacja.find("\r\n" + zastrzezenie + "\r\n"), std::string::npos);
    EXPECT_NE(wersja.find("\n" + zastrzezenie + ".\n"), std::string::npos);
}

// The built program, with no display at all (no DISPLAY, WAYLAND_DISPLAY nor
// QT_QPA_PLATFORM, as over ssh): the exit status and both streams.
struct TBieg {
    int kod = -1;
    std::string wyjscie, bledy;
};

TBieg Uruchom_Bez_Ekranu(const std::vector<std::string> &argumenty) {
    const std::filesystem::path katalog =
        std::filesystem::temp_directory_path() / ("test_argumenty." + std::to_string(getpid()));
    std::filesystem::create_directories(katalog);
    const std::string wy = katalog / "stdout", bl = katalog / "stderr";
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&akcje, 1, wy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&akcje, 2, bl.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> srodowisko;
    for (char **e = environ; *e; ++e) {
        const std::string zmienna = *e;
        if (!zmienna.starts_with("DISPLAY=") && !zmienna.starts_with("WAYLAND_DISPLAY=") &&
            !zmienna.starts_with("QT_QPA_PLATFORM="))
            srodowisko.push_back(zmienna);
    }
    std::vector<char *> envp;
    for (std::string &z : srodowisko)
        envp.push_back(z.data());
    envp.push_back(nullptr);
    const std::string program = testy::Obok_Programu(TREVANA_PROGRAM);
    std::vector<std::string> kopie{program};
    kopie.insert(kopie.end(), argumenty.begin(), argumenty.end());
    std::vector<char *> argv;
    for (std::string &a : kopie)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    TBieg b;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &akcje, nullptr, argv.data(), envp.data()) == 0) {
        int stan = 0;
        if (waitpid(pid, &stan, 0) == pid && WIFEXITED(stan)) b.kod = WEXITSTATUS(stan);
    }
    posix_spawn_file_actions_destroy(&akcje);
    b.wyjscie = Czytaj(wy);
    b.bledy = Czytaj(bl);
    std::filesystem::remove_all(katalog);
    return b;
}

TEST(Program, Pomoc_I_Wersja_Bez_Ekranu) {
    for (const char *opcja : {"--help", "-h"}) {
        const TBieg b = Uruchom_Bez_Ekranu({opcja});
        EXPECT_EQ(b.kod, 0) << opcja << ": " << b.bledy;
        EXPECT_EQ(b.wyjscie, S(trevana::Tekst_Pomocy_Programu())) << opcja;
        EXPECT_EQ(b.bledy, "") << opcja;
    }
    const TBieg w = Uruchom_Bez_Ekranu({"--version"});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, S(trevana::Tekst_Wersji_Programu()));
    EXPECT_EQ(w.bledy, "");
    // A wrong language is a usage error before any display is asked for.
    const TBieg j = Uruchom_Bez_Ekranu({"--lang", "de", "dane.txt"});
    EXPECT_EQ(j.kod, 2);
    EXPECT_EQ(j.wyjscie, "");
    EXPECT_EQ(j.bledy,
              "trevana: --lang takes pl or en, not 'de'\n" + std::string(trevana::Uzycie_Programu));
}

} // namespace

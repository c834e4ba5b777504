// trevana-cli, run as a separate process on data files that the tests write
// (and on the sample files); its JSON output and exit status are checked.
#include "tests/sciezki.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using nlohmann::json;

const std::string Program = testy::Obok_Programu(TREVANA_CLI);
const std::string Przyklady = testy::Obok_Programu(TREVANA_PRZYKLADY);
const std::string Uzycie = "usage: trevana-cli [--lang pl|en] [--json [--curve]] "
                           "[--no-resistance] [--pdf DIR] [--] FILE...|-\n";

// A temporary folder for the files of one test.
class TKatalog {
public:
    TKatalog() {
        char wzor[] = "/tmp/trevana-cli-test-XXXXXX";
        const char *k = mkdtemp(wzor);
        if (!k) std::abort();
        sciezka_ = k;
    }
    ~TKatalog() {
        const std::string polecenie = "rm -rf '" + sciezka_ + "'";
        if (std::system(polecenie.c_str()) != 0) std::perror("rm");
    }
    TKatalog(const TKatalog &) = delete;
    TKatalog &operator=(const TKatalog &) = delete;
    std::string operator/(const std::string &nazwa) const { return sciezka_ + "/" + nazwa; }
    const std::string &Sciezka() const { return sciezka_; }

private:
    std::string sciezka_;
};

struct TWynik {
    int kod = -1;
    std::string wyjscie, bledy;
};

std::string Czytaj(const std::string &sciezka) {
    std::ifstream f(sciezka, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// How the program is started besides its arguments.
struct TUstawienia {
    std::string wejscie;         // standard input
    std::string katalog;         // the working folder; empty: the test's
    bool bledy_terminal = false; // standard error a terminal (a pseudo-terminal)
};

// Runs the program with `argumenty`, its output and error output into files
// (or the error output into a pseudo-terminal, read as it comes).
TWynik Uruchom(const std::vector<std::string> &argumenty, const TUstawienia &u = {},
               const std::string &program = Program) {
    const TKatalog katalog;
    const std::string we = katalog / "stdin", wy = katalog / "stdout", bl = katalog / "stderr";
    std::ofstream(we, std::ios::binary) << u.wejscie;
    // The terminal's two ends: the program writes to the one, the test reads
    // the other until the program has closed its end (EIO).
    int terminal = -1, koniec = -1;
    if (u.bledy_terminal) {
        terminal = posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(terminal, 0);
        EXPECT_EQ(grantpt(terminal), 0);
        EXPECT_EQ(unlockpt(terminal), 0);
        koniec = open(ptsname(terminal), O_RDWR | O_NOCTTY);
        EXPECT_GE(koniec, 0);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const int f0 = open(we.c_str(), O_RDONLY);
        const int f1 = open(wy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int f2 =
            u.bledy_terminal ? koniec : open(bl.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (f0 < 0 || f1 < 0 || f2 < 0 || dup2(f0, 0) < 0 || dup2(f1, 1) < 0 || dup2(f2, 2) < 0)
            _exit(127);
        if (!u.katalog.empty() && chdir(u.katalog.c_str()) != 0) _exit(127);
        std::vector<char *> argv{const_cast<char *>(program.c_str())};
        for (const auto &a : argumenty)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    TWynik w;
    if (u.bledy_terminal) {
        close(koniec);
        char bufor[4096];
        for (ssize_t n; (n = read(terminal, bufor, sizeof bufor)) > 0;)
            w.bledy.append(bufor, static_cast<std::size_t>(n));
        close(terminal);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    w.wyjscie = Czytaj(wy);
    if (!u.bledy_terminal) w.bledy = Czytaj(bl);
    return w;
}

// The output is laid out as nlohmann-json lays out the same array, line for
// line in member order; a line may differ only in a number that reads back
// to the same double (nlohmann's Grisu2 is not always the shortest form).
void Jak_Nlohmann(const std::string &wyjscie) {
    const std::string wzor = nlohmann::ordered_json::parse(wyjscie).dump(
                                 2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
                             "\n";
    std::istringstream a(wyjscie), b(wzor);
    std::string la, lb;
    while (std::getline(b, lb)) {
        ASSERT_TRUE(std::getline(a, la)) << lb;
        if (la == lb) continue;
        const auto liczba = [](std::string l) {
            if (!l.empty() && l.back() == ',') l.pop_back();
            const std::size_t k = l.rfind(' ');
            return std::pair{l.substr(0, k), std::stod(l.substr(k + 1))};
        };
        EXPECT_EQ(liczba(la), liczba(lb)) << la << " / " << lb;
    }
    EXPECT_FALSE(std::getline(a, la)) << la;
}

// Runs with --json and returns the array.
json Json(const std::vector<std::string> &argumenty, int kod) {
    std::vector<std::string> a{"--json"};
    a.insert(a.end(), argumenty.begin(), argumenty.end());
    const TWynik w = Uruchom(a);
    EXPECT_EQ(w.kod, kod) << w.bledy;
    EXPECT_EQ(w.bledy, "");
    const json j = json::parse(w.wyjscie);
    EXPECT_TRUE(j.is_array());
    Jak_Nlohmann(w.wyjscie);
    return j;
}

// A data file in the text format: the start-up lines with some replaced.
std::string Plik(const TKatalog &k, const std::string &nazwa,
                 const std::map<std::size_t, std::string> &zmiany,
                 const std::vector<std::string> &prety = {"0", "0", "0"}) {
    std::vector<std::string> linie = {
        "0",   "1",   "TRUE", "FALSE", "50",
        "1,4", "0,4", "0,6",  "0,2",   "0,1",
        "0,4", "0,1", "0,3",  "10",    "30",
        "0,1", "0,1", "5",    "300",   "0,7",
        "1,5", "0",   "435",  "200",   std::to_string(prety.size() / 3)};
    linie.insert(linie.end(), prety.begin(), prety.end());
    for (const auto &[nr, tekst] : zmiany)
        linie.at(nr - 1) = tekst;
    std::ofstream f(k / nazwa, std::ios::binary);
    for (const auto &l : linie)
        f << l << "\r\n";
    return k / nazwa;
}

// The worked example: 0.4 x 0.6 m, eight bars of 3.14 cm² at Y = ±0.25 m.
const std::vector<std::string> Osiem_Pretow = {"-0,15", "0,25",  "3,14", "-0,05", "0,25",  "3,14",
                                               "0,05",  "0,25",  "3,14", "0,15",  "0,25",  "3,14",
                                               "-0,15", "-0,25", "3,14", "-0,05", "-0,25", "3,14",
                                               "0,05",  "-0,25", "3,14", "0,15",  "-0,25", "3,14"};

const char *Etykiety[] = {"lbl_nierownosc_", "lbl_tekst_MNS_", "lbl_MNS_Med1_",
                          "lbl_MNS_Med2_",   "lbl_MNS_Mede_",  "lbl_tekst_MNK_",
                          "lbl_MNK_Med1_",   "lbl_MNK_Med2_",  "lbl_MNK_Mede_"};

TEST(TrevanaCli, WorkedExampleBracedGivesBothMethods) {
    const json j = Json({Przyklady + "/przyklad_usztywniony.txt"}, 0);
    ASSERT_EQ(j.size(), 1u);
    json o = j.at(0);
    EXPECT_EQ(o["file"], Przyklady + "/przyklad_usztywniony.txt");
    EXPECT_EQ(o["outcome"], "second_order");
    EXPECT_FALSE(o.contains("message"));
    // Numbers read back to the doubles that were computed.
    EXPECT_EQ(o["Wyniki"]["l0"].get<double>(), 10.0);
    EXPECT_EQ(o["Wyniki"]["ei"].get<double>(), 0.025);
    EXPECT_EQ(o["Material"]["fcd"].get<double>(), 30.0 / 1.4);
    EXPECT_NEAR(o["Wyniki"]["lambda"].get<double>(), 57.73503, 1e-5);
    EXPECT_NEAR(o["Wyniki"]["Mnoznik"].get<double>(), 2.117436, 1e-6);
    EXPECT_NEAR(o["Wyniki"]["e2"].get<double>(), 0.0912248, 1e-7);
    EXPECT_EQ(o["Przesuniecie_SC"].get<double>(), 0.0);
    EXPECT_EQ(o["Wyniki"].size(), 36u);
    EXPECT_EQ(o["Przekroj"].size(), 11u);
    EXPECT_EQ(o["Material"].size(), 8u);
    EXPECT_EQ(o["Obciazenie"].size(), 9u);
    json r = o["results"];
    EXPECT_EQ(r.size(), 6u);
    EXPECT_NEAR(r["MNS_MEd1"].get<double>(), 82.5, 1e-9);
    EXPECT_NEAR(r["MNS_MEd2"].get<double>(), 112.5, 1e-9);
    EXPECT_NEAR(r["MNS_MEde"].get<double>(), 212.80, 0.005);
    EXPECT_NEAR(r["MNK_MEde"].get<double>(), 328.56, 0.005);
    const json oczekiwane = {
        {"lbl_nierownosc_", " >"},
        {"lbl_tekst_MNS_", "Metoda nominalnej sztywności"},
        {"lbl_MNS_Med1_", "MEd1 =    82,50 kNm"},
        {"lbl_MNS_Med2_", "MEd2 =   112,50 kNm"},
        {"lbl_MNS_Mede_", "MEde =   212,80 kNm"},
        {"lbl_tekst_MNK_", "Metoda nominalnej krzywizny"},
        {"lbl_MNK_Med1_", "MEd1 =    82,50 kNm"},
        {"lbl_MNK_Med2_", "MEd2 =   112,50 kNm"},
        {"lbl_MNK_Mede_", "MEde =   328,56 kNm"},
    };
    EXPECT_EQ(o["captions"], oczekiwane);
    for (const char *e : Etykiety)
        EXPECT_EQ(o["visible"][e], true) << e;
}

TEST(TrevanaCli, WorkedExampleUnbracedHidesTheSpanMoments) {
    const json j = Json({"--lang", "en", Przyklady + "/przyklad_nieusztywniony.txt"}, 0);
    json o = j.at(0);
    EXPECT_EQ(o["outcome"], "second_order");
    EXPECT_EQ(o["Wyniki"]["l0"].get<double>(), 10.0);
    const json oczekiwane = {
        {"lbl_nierownosc_", " >"},
        {"lbl_tekst_MNS_", "Nominal stiffness"},
        {"lbl_MNS_Med1_", "MEd1 =   174,69 kNm"},
        {"lbl_MNS_Med2_", "MEd2 =   238,21 kNm"},
        {"lbl_MNS_Mede_", "MEde =     0,00 kNm"},
        {"lbl_tekst_MNK_", "Nominal curvature"},
        {"lbl_MNK_Med1_", "MEd1 =   310,56 kNm"},
        {"lbl_MNK_Med2_", "MEd2 =   340,56 kNm"},
        {"lbl_MNK_Mede_", "MEde =     0,00 kNm"},
    };
    EXPECT_EQ(o["captions"], oczekiwane);
    EXPECT_EQ(o["visible"]["lbl_MNS_Mede_"], false);
    EXPECT_EQ(o["visible"]["lbl_MNK_Mede_"], false);
    EXPECT_EQ(o["visible"]["lbl_MNK_Med1_"], true);
    EXPECT_EQ(o["results"]["MNS_MEde"].get<double>(), 0.0);
}

TEST(TrevanaCli, StartUpDataGiveTheFirstOrderMoments) {
    const json j = Json({Przyklady + "/dane_startowe.txt"}, 0);
    json o = j.at(0);
    EXPECT_EQ(o["outcome"], "first_order");
    const double ei = o["Wyniki"]["ei"].get<double>();
    EXPECT_NEAR(ei, 0.0124895, 1e-7);
    json r = o["results"];
    EXPECT_EQ(r.size(), 2u);
    EXPECT_EQ(r["MEd1"].get<double>(), 10.0 + 300.0 * ei);
    EXPECT_EQ(r["MEd2"].get<double>(), 30.0 + 300.0 * ei);
    EXPECT_EQ(o["captions"]["lbl_nierownosc_"], "<=");
    EXPECT_EQ(o["captions"]["lbl_MNS_Med1_"], "MEd1 =    13,75 kNm");
    EXPECT_EQ(o["captions"]["lbl_MNS_Med2_"], "MEd2 =    33,75 kNm");
    // Hidden labels keep the reset captions of the load.
    EXPECT_EQ(o["captions"]["lbl_MNK_Med1_"], "MEd1 = 0,00 kNm");
    const std::map<std::string, bool> widoczne = {
        {"lbl_nierownosc_", true}, {"lbl_tekst_MNS_", false}, {"lbl_MNS_Med1_", true},
        {"lbl_MNS_Med2_", true},   {"lbl_MNS_Mede_", false},  {"lbl_tekst_MNK_", false},
        {"lbl_MNK_Med1_", false},  {"lbl_MNK_Med2_", false},  {"lbl_MNK_Mede_", false}};
    EXPECT_EQ(o["visible"].get<decltype(widoczne)>(), widoczne);
    EXPECT_EQ(o["Wyniki"]["NB"].get<double>(), 0.0); // not reached: the state's value
}

// The section resistance of a run: MRd at NEd on both faces and each
// method's design moment against it; null where NEd is outside the axial
// range or a method gave no moment; left out with --no-resistance; the
// curve with --curve only.
TEST(TrevanaCli, ResistanceAndUtilisationOfEachMethod) {
    const json j = Json({"--curve", Przyklady + "/przyklad_usztywniony.txt"}, 0);
    const json &r = j.at(0).at("resistance");
    const json &w = j.at(0).at("results");
    EXPECT_NEAR(r.at("NEd").get<double>(), 2500, 1e-9);
    EXPECT_GT(r.at("NRd_max").get<double>(), 2500);
    EXPECT_LT(r.at("NRd_min").get<double>(), 0);
    const double MRd = r.at("MRd_max").get<double>();
    EXPECT_NEAR(MRd, 625.81, 0.005);
    EXPECT_NEAR(r.at("MRd_min").get<double>(), -MRd, 1e-9); // symmetric bars
    const json &u = r.at("utilisation");
    EXPECT_DOUBLE_EQ(u.at("nominal_stiffness").get<double>(), w.at("MNS_MEde").get<double>() / MRd);
    EXPECT_DOUBLE_EQ(u.at("nominal_curvature").get<double>(), w.at("MNK_MEde").get<double>() / MRd);
    // A closed curve, at least 40 points a face.
    const json &k = r.at("curve");
    EXPECT_GE(k.size(), 79u);
    EXPECT_EQ(k.front(), k.back());

    const TKatalog katalog;
    const json inne = Json({"--lang", "en", Przyklady + "/dane_startowe.txt",
                            Plik(katalog, "poza.txt", {{19, "9000"}}), Przyklady + "/blad_ro.txt"},
                           1);
    // First order: the larger end moment with its imperfection.
    const json &pierwszy = inne.at(0).at("resistance");
    EXPECT_FALSE(pierwszy.contains("curve"));
    EXPECT_DOUBLE_EQ(pierwszy.at("utilisation").at("first_order").get<double>(),
                     inne.at(0).at("results").at("MEd2").get<double>() /
                         pierwszy.at("MRd_max").get<double>());
    // NEd above the largest axial resistance: no MRd, no utilisation.
    const json &poza = inne.at(1).at("resistance");
    EXPECT_LT(poza.at("NRd_max").get<double>(), 9000);
    EXPECT_TRUE(poza.at("MRd_max").is_null());
    EXPECT_TRUE(poza.at("MRd_min").is_null());
    for (const json &eta : poza.at("utilisation"))
        EXPECT_TRUE(eta.is_null());
    // A method error: the resistance stands, the methods' utilisation is null.
    EXPECT_EQ(inne.at(2).at("outcome"), "method_error");
    const json &blad = inne.at(2).at("resistance");
    EXPECT_TRUE(blad.at("MRd_max").is_number());
    EXPECT_TRUE(blad.at("utilisation").at("nominal_stiffness").is_null());
    EXPECT_TRUE(blad.at("utilisation").at("nominal_curvature").is_null());

    const json bez = Json({"--no-resistance", Przyklady + "/przyklad_usztywniony.txt"}, 0);
    EXPECT_FALSE(bez.at(0).contains("resistance"));
}

TEST(TrevanaCli, SampleFilesGiveTheirOutcomes) {
    const std::map<std::string, std::string> wyniki = {
        {"przyklad_usztywniony.txt", "second_order"},
        {"przyklad_usztywniony.xml", "second_order"},
        {"przyklad_nieusztywniony.txt", "second_order"},
        {"dane_startowe.txt", "first_order"},
        {"teownik.txt", "second_order"},
        {"dwuteownik.txt", "second_order"},
        {"kolo.txt", "second_order"},
        {"blad_ro.txt", "method_error"},
    };
    std::vector<std::string> pliki;
    for (const auto &[nazwa, wynik] : wyniki)
        pliki.push_back(Przyklady + "/" + nazwa);
    const json j = Json(pliki, 1);
    ASSERT_EQ(j.size(), wyniki.size());
    std::map<std::string, json> wedlug_nazwy;
    for (const json &o : j)
        wedlug_nazwy[o.at("file").get<std::string>()] = o;
    for (const auto &[nazwa, wynik] : wyniki)
        EXPECT_EQ(wedlug_nazwy[Przyklady + "/" + nazwa]["outcome"], wynik) << nazwa;
    // The XML form of the worked example computes the same.
    json tekst = wedlug_nazwy[Przyklady + "/przyklad_usztywniony.txt"];
    json xml = wedlug_nazwy[Przyklady + "/przyklad_usztywniony.xml"];
    EXPECT_EQ(tekst["Wyniki"], xml["Wyniki"]);
    EXPECT_EQ(tekst["captions"], xml["captions"]);
}

// Files run one after another give each what it gives alone: nothing of one
// file (its shape, bracing, options, bars, messages or errors) reaches the
// files after it, in either language.
TEST(TrevanaCli, EachFileOfARunGivesWhatItGivesAlone) {
    const TKatalog k;
    std::vector<std::string> pliki;
    for (const char *nazwa : {"kolo.txt", "przyklad_nieusztywniony.txt", "blad_ro.txt",
                              "dwuteownik.txt", "przyklad_usztywniony.xml", "teownik.txt",
                              "dane_startowe.txt", "przyklad_usztywniony.txt"})
        pliki.push_back(Przyklady + "/" + nazwa);
    // Unbraced with k1 and k2 given and a transverse load; a bar cell that is
    // no number; a file cut short in its bars (a warning); one that does not
    // load.
    pliki.insert(pliki.begin() + 2, Plik(k, "opcje.txt", {{2, "0"}, {3, "FALSE"}, {4, "TRUE"}}));
    pliki.insert(pliki.begin() + 5, Plik(k, "komorka.txt", {}, {"0,1", "abc", "0"}));
    pliki.insert(pliki.begin() + 7, Plik(k, "urwany.txt", {{25, "3"}}));
    pliki.insert(pliki.begin() + 9, Plik(k, "typ.txt", {{1, "5"}}));
    for (const std::string jezyk : {"pl", "en"}) {
        std::vector<std::string> a{"--json", "--lang", jezyk};
        a.insert(a.end(), pliki.begin(), pliki.end());
        const json razem = json::parse(Uruchom(a).wyjscie);
        ASSERT_EQ(razem.size(), pliki.size());
        for (std::size_t i = 0; i < pliki.size(); ++i) {
            const json osobno = json::parse(Uruchom({"--json", "--lang", jezyk, pliki[i]}).wyjscie);
            EXPECT_EQ(razem[i], osobno.at(0)) << pliki[i] << ", --lang " << jezyk;
        }
    }
}

// An outcome other than a result, with the message the window shows in
// Polish and in English.
struct TPrzypadek {
    const char *nazwa;
    std::map<std::size_t, std::string> zmiany;
    std::vector<std::string> prety;
    const char *wynik, *pl, *en;
};

TEST(TrevanaCli, EveryOutcomeCarriesTheWindowsMessage) {
    const char *raport = "Podczas działania programu wystąpił błąd: \r\n";
    const TPrzypadek przypadki[] = {
        {"momenty",
         {{14, "60"}, {15, "-50"}},
         {"0", "0", "0"},
         "stopped",
         "Popraw wartości momentów",
         "Popraw wartości momentów"},
        {"m0e",
         {{3, "FALSE"}, {22, "0,000009"}},
         {"0", "0", "0"},
         "stopped",
         "wartość M0e musi być dodatnia",
         "M0e value must be positive"},
        {"ro",
         {{4, "TRUE"}, {16, "0"}, {17, "0"}, {18, "20"}, {19, "2500"}, {5, "30"}},
         {"0,1", "0,25", "0,5", "0,1", "-0,25", "0,5"},
         "method_error",
         "błąd: ro < 0,002, popraw dane",
         "error: ro < 0,002, change data"},
        {"ned",
         {{19, "0"}},
         {"0", "0", "0"},
         "error",
         "Floating point division by zero",
         "Floating point division by zero"},
        {"pret",
         {},
         {"0", "abc", "0"},
         "error",
         "'abc' is not a valid floating point value",
         "'abc' is not a valid floating point value"},
        {"bool",
         {{3, "tak"}},
         {"0", "0", "0"},
         "load_error",
         "'tak' is not a valid boolean value (line 3)",
         "'tak' is not a valid boolean value (line 3)"},
        {"typ",
         {{1, "5"}},
         {"0", "0", "0"},
         "load_error",
         "Not a data file: section type 5 in line 1 (expected 0 to 3)",
         "Not a data file: section type 5 in line 1 (expected 0 to 3)"},
    };
    const TKatalog k;
    for (const auto &p : przypadki) {
        const std::string plik = Plik(k, p.nazwa, p.zmiany, p.prety);
        for (const std::string jezyk : {"pl", "en"}) {
            const json j = Json({"--lang", jezyk, plik}, 1);
            json o = j.at(0);
            EXPECT_EQ(o["outcome"], p.wynik) << p.nazwa;
            const std::string tekst = jezyk == "pl" ? p.pl : p.en;
            const std::string wynik = p.wynik;
            const bool raport_bledu = wynik == "error" || wynik == "load_error";
            EXPECT_EQ(o["message"], raport_bledu ? raport + tekst : tekst) << p.nazwa;
            if (wynik == "load_error")
                EXPECT_EQ(o.size(), 3u) << p.nazwa; // file, outcome, message
            else
                EXPECT_EQ(o["results"], json::object()) << p.nazwa;
        }
    }
}

TEST(TrevanaCli, AFileThatCannotBeOpenedIsReportedAndTheOthersStillRun) {
    const TKatalog k;
    const std::string brak = k / "brak.txt";
    const json j = Json({brak, Przyklady + "/dane_startowe.txt", k.operator/("")}, 1);
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0], (json{{"file", brak},
                          {"outcome", "load_error"},
                          {"message", "Podczas działania programu wystąpił błąd: \r\n"
                                      "No such file or directory"}}));
    EXPECT_EQ(j[1]["outcome"], "first_order");
    EXPECT_EQ(j[2]["outcome"], "load_error");
    EXPECT_EQ(j[2]["message"],
              "Podczas działania programu wystąpił błąd: \r\nfile to open is a directory");
}

TEST(TrevanaCli, AnUnbracedFileHidesTheSpanLabelsAlsoWhenTheRunStops) {
    const TKatalog k;
    const json j = Json({Plik(k, "n.txt", {{2, "0"}, {14, "31"}})}, 1);
    json o = j.at(0);
    EXPECT_EQ(o["outcome"], "stopped");
    EXPECT_EQ(o["visible"]["lbl_MNS_Mede_"], false);
    EXPECT_EQ(o["visible"]["lbl_MNK_Mede_"], false);
    EXPECT_EQ(o["captions"]["lbl_MNS_Med1_"], "MEd1 = 0,00 kNm");
    EXPECT_EQ(o["captions"]["lbl_nierownosc_"], " >");
    EXPECT_EQ(o["Obciazenie"]["M01"].get<double>(), 31.0);
    EXPECT_EQ(o["Obciazenie"]["L"].get<double>(), 0.0); // not reached: still 0
}

TEST(TrevanaCli, TheReportShowsTheQuantitiesWithTheDecimalComma) {
    const TWynik pl = Uruchom({Przyklady + "/przyklad_usztywniony.txt"});
    EXPECT_EQ(pl.kod, 0);
    for (const char *tekst :
         {"Przekrój:", "  Ic = 0,0072 m⁴", "  k1 = 0 (podane)",
          "  l0 = 0,5·L·√((1 + k1/(0,45 + k1))·(1 + k2/(0,45 + k2))) = 10 m   [5.8.3.2(3), (5.15)]",
          "  ei = θi·l0/2 = l0 / 400 = 0,025 m (θi = 1/200 (αh = αm = 1); l0/400 to uproszczenie "
          "5.2(9) dla elementów usztywnionych)   [5.2(7), (5.2)]",
          "  A = 1 / (1 + 0,2·φef) = 0,78125   [5.8.3.1(1)]",
          "  n = NEd / (10³·Ac·fcd) = 0,486111   [5.8.3.1(1)]",
          "  λ = 57,735 > λlim = 34,7772: trzeba uwzględnić efekty drugiego rzędu",
          "Metoda nominalnej sztywności (EN 1992-1-1 5.8.7):",
          "  NB = 10³·π²·EI / l0² = 4737,26 kN   [5.8.7.3(1)]",
          "  MEde = (|M0e| + NEd·ei)·mnożnik = 212,80234 kNm   [5.8.7.3(4), (5.30)]",
          "Metoda nominalnej krzywizny (EN 1992-1-1 5.8.8):",
          "  e2 = (1/r)·l0² / 10 = 0,0912248 m   [5.8.8.2(3)]",
          "  Metoda nominalnej krzywizny: MEd1 =    82,50 kNm · MEd2 =   112,50 kNm · MEde =   "
          "328,56 kNm",
          "Nośność przekroju (EN 1992-1-1 6.1):",
          "  η MNK = |MEd| / min(MRd,max, −MRd,min) = 0,525"})
        EXPECT_NE(pl.wyjscie.find(tekst), std::string::npos) << tekst;

    const TWynik en = Uruchom({"--lang=en", Przyklady + "/dane_startowe.txt"});
    EXPECT_EQ(en.kod, 0);
    for (const char *tekst :
         {"  Rectangle, braced member, k1 and k2 from the end rotations, without transverse "
          "loading.",
          "  λ = 28,8434 ≤ λlim = 120,746", "First-order moments with the imperfection:",
          "  First order: MEd1 =    13,75 kNm · MEd2 =    33,75 kNm", "Notes:"})
        EXPECT_NE(en.wyjscie.find(tekst), std::string::npos) << tekst;
    EXPECT_EQ(en.wyjscie.find("Nominal stiffness"), std::string::npos);
}

// The text report holds what a data file holds, but no control character
// reaches the terminal; a message the window breaks with CR LF goes on
// indented lines.
TEST(TrevanaCli, TheTextReportEscapesControlCharactersAndIndentsMessages) {
    const TKatalog k;
    const TWynik w =
        Uruchom({Plik(k, "sterujace.txt", {{19, "\x1b[2J"}}, {"\x1b]0;tytul\x07", "0,1", "3,14"})});
    EXPECT_EQ(w.kod, 1);
    for (const char *tekst :
         {"\\x1b[2J", "\\x1b]0;tytul\\x07", "  Podczas działania programu wystąpił błąd: \n  '"})
        EXPECT_NE(w.wyjscie.find(tekst), std::string::npos) << tekst;
    for (const char znak : {'\x1b', '\x07', '\r'})
        EXPECT_EQ(w.wyjscie.find(znak), std::string::npos) << static_cast<int>(znak);
}

TEST(TrevanaCli, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> przypadki = {{},
                                                             {"--json"},
                                                             {"--lang"},
                                                             {"--lang", "de", "x.txt"},
                                                             {"--lang=", "x.txt"},
                                                             {"--xml", "x.txt"},
                                                             {"-j", "x.txt"}};
    for (const auto &a : przypadki) {
        const TWynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 2);
        EXPECT_EQ(w.wyjscie, "");
        EXPECT_EQ(w.bledy.rfind("trevana-cli: ", 0), 0u) << w.bledy;
        EXPECT_NE(w.bledy.find(Uzycie), std::string::npos);
    }
    // After "--" every argument is a file.
    const TWynik w = Uruchom({"--json", "--", "--lang"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(json::parse(w.wyjscie).at(0)["outcome"], "load_error");
}

// The conventions of a command-line program: real runs with their exit
// status, standard output and standard error.
struct TWywolanie {
    const char *opis;
    std::vector<std::string> argumenty;
    std::string wejscie; // standard input
    int kod;
    std::vector<std::string> wyjscie; // texts standard output holds
    std::string bledy;                // the whole standard error
    // With --json: the "file" of each object, in order.
    std::optional<std::vector<std::string>> pliki = std::nullopt;
};

std::string Blad_Uzycia(const std::string &tekst) {
    return "trevana-cli: " + tekst + "\n" + Uzycie +
           "Try 'trevana-cli --help' for more information.\n";
}

TEST(TrevanaCli, CommandLineConventions) {
    const TKatalog k;
    const std::string przyklad = Przyklady + "/przyklad_usztywniony.txt";
    const std::string start = Przyklady + "/dane_startowe.txt";
    {
        std::ifstream z(przyklad, std::ios::binary);
        std::ofstream(k / "-x.txt", std::ios::binary) << z.rdbuf();
    }
    const TWywolanie wywolania[] = {
        {"--help",
         {"--help"},
         "",
         0,
         {Uzycie, "\nOptions:\n", "  --lang pl|en ", "  --curve ", "  --no-resistance ",
          "  --pdf DIR ", "  -h, --help ", "  --version ", "\nExit status:\n  0  ",
          "  2  usage error",
          "\nExample:\n  find examples -name '*.txt' | trevana-cli --lang en --json - > "},
         ""},
        {"-h after a file", {"a.txt", "-h"}, "", 0, {Uzycie, "\nExit status:\n"}, ""},
        {"--version",
         {"--version"},
         "",
         0,
         {std::string("trevana-cli ") + TREVANA_WERSJA + "\nLicense GPLv3+: "},
         ""},
        {"names from standard input",
         {"--json", "-"},
         przyklad + "\n" + start + "\r\n\n",
         0,
         {},
         "",
         std::vector<std::string>{przyklad, start}},
        {"standard input at its place",
         {"--json", start, "-", przyklad},
         przyklad + "\n",
         0,
         {},
         "",
         std::vector<std::string>{start, przyklad, przyklad}},
        {"an empty list on standard input",
         {"--json", "-"},
         "",
         0,
         {"[]\n"},
         "",
         std::vector<std::string>{}},
        {"a file named -x.txt after --",
         {"--json", "--", "-x.txt"},
         "",
         0,
         {},
         "",
         std::vector<std::string>{"-x.txt"}},
        {"-x.txt without --",
         {"--json", "-x.txt"},
         "",
         2,
         {},
         Blad_Uzycia("unknown option '-x.txt'")},
        {"unknown option",
         {"--bogus", "a.txt"},
         "",
         2,
         {},
         Blad_Uzycia("unknown option '--bogus'")},
        {"--lang without its value",
         {"a.txt", "--lang"},
         "",
         2,
         {},
         Blad_Uzycia("--lang needs a value (pl or en)")},
        {"--pdf without its folder",
         {"a.txt", "--pdf"},
         "",
         2,
         {},
         Blad_Uzycia("--pdf needs a folder for the PDF files")},
        {"--curve without --json",
         {"--curve", "a.txt"},
         "",
         2,
         {},
         Blad_Uzycia("--curve needs --json")},
        {"standard input twice",
         {"-", "-"},
         "",
         2,
         {},
         Blad_Uzycia("'-' given twice (standard input is read once)")},
        {"no file", {"--lang=en"}, "", 2, {}, Blad_Uzycia("no data file given")},
    };
    for (const TWywolanie &w : wywolania) {
        const TWynik wynik = Uruchom(
            w.argumenty, {.wejscie = w.wejscie, .katalog = k / "", .bledy_terminal = false});
        EXPECT_EQ(wynik.kod, w.kod) << w.opis << "\n" << wynik.bledy;
        EXPECT_EQ(wynik.bledy, w.bledy) << w.opis;
        if (w.kod == 2) {
            EXPECT_EQ(wynik.wyjscie, "") << w.opis;
        }
        for (const std::string &tekst : w.wyjscie)
            EXPECT_NE(wynik.wyjscie.find(tekst), std::string::npos) << w.opis << ": " << tekst;
        if (w.pliki) {
            std::vector<std::string> pliki;
            for (const json &o : json::parse(wynik.wyjscie))
                pliki.push_back(o.at("file"));
            EXPECT_EQ(pliki, *w.pliki) << w.opis;
        }
    }
    // The usage line opens the help; -h is --help.
    const TWynik pomoc = Uruchom({"--help"});
    EXPECT_EQ(pomoc.wyjscie.rfind(Uzycie, 0), 0u);
    EXPECT_EQ(Uruchom({"-h"}).wyjscie, pomoc.wyjscie);
}

// Files "N/all" on standard error while more than 200 files run, only when it
// is a terminal; the line is cleared at the end.
TEST(TrevanaCli, ProgressLineOnATerminalOnly) {
    const TUstawienia Na_Terminal{.wejscie = "", .katalog = "", .bledy_terminal = true};
    const std::string przyklad = Przyklady + "/przyklad_usztywniony.txt";
    const auto pliki = [&](std::size_t n) {
        std::vector<std::string> a{"--json"};
        a.insert(a.end(), n, przyklad);
        return a;
    };
    const TWynik terminal = Uruchom(pliki(201), Na_Terminal);
    EXPECT_EQ(terminal.kod, 0);
    EXPECT_EQ(json::parse(terminal.wyjscie).size(), 201u);
    // "\r1/201", then lines "\rN/201" with N rising, then the widest of them
    // overwritten with spaces and the cursor back at the line's start.
    std::vector<std::string> czesci;
    std::istringstream strumien(terminal.bledy);
    for (std::string czesc; std::getline(strumien, czesc, '\r');)
        czesci.push_back(czesc);
    czesci.push_back(""); // after the last '\r', which getline does not give
    ASSERT_TRUE(terminal.bledy.ends_with("\r")) << terminal.bledy;
    ASSERT_GE(czesci.size(), 4u) << terminal.bledy;
    EXPECT_EQ(czesci.front(), "");
    EXPECT_EQ(czesci[1], "1/201");
    std::size_t najszersza = 0;
    int poprzedni = 0;
    for (std::size_t i = 1; i + 2 < czesci.size(); ++i) {
        const std::string &linia = czesci[i];
        ASSERT_TRUE(linia.ends_with("/201")) << linia;
        const int n = std::stoi(linia);
        EXPECT_GT(n, poprzedni);
        EXPECT_LE(n, 201);
        poprzedni = n;
        najszersza = std::max(najszersza, linia.size());
    }
    EXPECT_EQ(czesci[czesci.size() - 2], std::string(najszersza, ' '));
    // Not a terminal, or 200 files: nothing.
    const TWynik plik = Uruchom(pliki(201));
    EXPECT_EQ(plik.kod, 0);
    EXPECT_EQ(plik.bledy, "");
    const TWynik dwiescie = Uruchom(pliki(200), Na_Terminal);
    EXPECT_EQ(dwiescie.kod, 0);
    EXPECT_EQ(dwiescie.bledy, "");
}

// --pdf: the PDF report of each file, from the module that is loaded for
// --pdf alone.
TEST(TrevanaCli, PdfReportsComeFromTheModuleBesideTheProgram) {
    const TKatalog k;
    const TWynik w = Uruchom(
        {"--pdf", k / "raporty", Przyklady + "/kolo.txt", Przyklady + "/przyklad_usztywniony.xml"});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    for (const char *pdf : {"kolo.pdf", "przyklad_usztywniony.pdf"})
        EXPECT_EQ(Czytaj(k / "raporty/" + pdf).substr(0, 5), "%PDF-") << pdf;
    // The reports as text (pdftotext of poppler-utils, when it is here).
    if (std::system("pdftotext -v > /dev/null 2>&1") == 0) {
        const std::string tekst = k / "kolo.txt";
        const std::string polecenie = "pdftotext '" + k / "raporty/kolo.pdf" + "' '" + tekst + "'";
        ASSERT_EQ(std::system(polecenie.c_str()), 0);
        EXPECT_NE(Czytaj(tekst).find("Wpływ smukłości — raport obliczeń"), std::string::npos);
    }
}

// A program without its module still runs files; --pdf says what is missing
// and writes nothing.
TEST(TrevanaCli, WithoutThePdfModuleOnlyPdfIsRefused) {
    const TKatalog k;
    const std::string kopia = k / "trevana-cli";
    std::filesystem::copy_file(Program, kopia);
    const std::string plik = Przyklady + "/kolo.txt";
    const TWynik pdf = Uruchom({"--pdf", k / "raporty", plik}, {}, kopia);
    EXPECT_EQ(pdf.kod, 1);
    EXPECT_EQ(pdf.wyjscie, "");
    const std::string poczatek = "trevana-cli: cannot write the PDF reports: trevana-cli-pdf.so "
                                 "is neither in " +
                                 k.Sciezka() + " nor in ";
    EXPECT_EQ(pdf.bledy.rfind(poczatek, 0), 0u) << pdf.bledy;
    EXPECT_FALSE(std::filesystem::exists(k / "raporty"));
    const TWynik bez_modulu = Uruchom({"--json", plik}, {}, kopia);
    EXPECT_EQ(bez_modulu.kod, 0) << bez_modulu.bledy;
    EXPECT_EQ(bez_modulu.wyjscie, Uruchom({"--json", plik}).wyjscie);
}

// The program needs Qt Core alone to start: Qt Gui, about half of the
// start-up, comes with the PDF module (objdump of binutils reads what the
// program needs).
TEST(TrevanaCli, TheProgramStartsWithoutQtGui) {
    const TKatalog k;
    const std::string lista = k / "potrzebne";
    ASSERT_EQ(std::system(("objdump -p '" + Program + "' > '" + lista + "'").c_str()), 0);
    const std::string potrzebne = Czytaj(lista);
    EXPECT_NE(potrzebne.find("NEEDED               libQt6Core.so"), std::string::npos) << potrzebne;
    EXPECT_EQ(potrzebne.find("libQt6Gui"), std::string::npos) << potrzebne;
}

} // namespace

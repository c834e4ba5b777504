// trevana-cli, run as a separate process on data files that the tests write
// (and on the sample files); its JSON output and exit status are checked.
#include "tests/sciezki.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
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
    std::string plik_wejscia;    // standard input from this file instead (/dev/zero)
    bool rura_wejscia = false;   // standard input a pipe the test writes (Pisz)
    bool bez_uprawnien = false;  // run as nobody when the test runs as root
};

// The settings with some changed.
TUstawienia Ustawienia(const std::function<void(TUstawienia &)> &zmiana) {
    TUstawienia u;
    zmiana(u);
    return u;
}

// The program started with `argumenty`, its output and error output into
// files (or the error output into a pseudo-terminal, read as it comes).
class TProces {
public:
    explicit TProces(const std::vector<std::string> &argumenty, const TUstawienia &u = {},
                     const std::string &program = Program)
        : terminal_(u.bledy_terminal) {
        const std::string we = katalog_ / "stdin", wy = katalog_ / "stdout",
                          bl = katalog_ / "stderr";
        std::ofstream(we, std::ios::binary) << u.wejscie;
        // The terminal's two ends: the program writes to the one, the test
        // reads the other until the program has closed its end (EIO).
        int koniec = -1;
        if (terminal_) {
            terminal_fd_ = posix_openpt(O_RDWR | O_NOCTTY);
            EXPECT_GE(terminal_fd_, 0);
            EXPECT_EQ(grantpt(terminal_fd_), 0);
            EXPECT_EQ(unlockpt(terminal_fd_), 0);
            koniec = open(ptsname(terminal_fd_), O_RDWR | O_NOCTTY);
            EXPECT_GE(koniec, 0);
        }
        int rura[2] = {-1, -1};
        if (u.rura_wejscia) {
            EXPECT_EQ(pipe(rura), 0);
        }
        pid_ = fork();
        if (pid_ == 0) {
            const std::string zrodlo = u.plik_wejscia.empty() ? we : u.plik_wejscia;
            const int f0 = u.rura_wejscia ? rura[0] : open(zrodlo.c_str(), O_RDONLY);
            const int f1 = open(wy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int f2 =
                terminal_ ? koniec : open(bl.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (f0 < 0 || f1 < 0 || f2 < 0 || dup2(f0, 0) < 0 || dup2(f1, 1) < 0 || dup2(f2, 2) < 0)
                _exit(127);
            if (u.rura_wejscia) close(rura[1]);
            if (!u.katalog.empty() && chdir(u.katalog.c_str()) != 0) _exit(127);
            if (u.bez_uprawnien && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(127);
            std::vector<char *> argv{const_cast<char *>(program.c_str())};
            for (const auto &a : argumenty)
                argv.push_back(const_cast<char *>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        if (terminal_) close(koniec);
        if (u.rura_wejscia) {
            close(rura[0]);
            rura_ = rura[1];
        }
    }
    ~TProces() {
        Zamknij_Wejscie();
        if (!czekano_) Czekaj();
    }
    TProces(const TProces &) = delete;
    TProces &operator=(const TProces &) = delete;

    pid_t Pid() const { return pid_; }
    // Writes to the program's standard input (rura_wejscia).
    void Pisz(const std::string &tekst) {
        EXPECT_EQ(write(rura_, tekst.data(), tekst.size()), static_cast<ssize_t>(tekst.size()));
    }
    void Zamknij_Wejscie() {
        if (rura_ >= 0) close(rura_);
        rura_ = -1;
    }
    // Waits for the program's end: its exit status (-1 when a signal ended
    // it), standard output and error output.
    TWynik Czekaj() {
        TWynik w;
        if (terminal_) {
            char bufor[4096];
            for (ssize_t n; (n = read(terminal_fd_, bufor, sizeof bufor)) > 0;)
                w.bledy.append(bufor, static_cast<std::size_t>(n));
            close(terminal_fd_);
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid_, &status, 0), pid_);
        czekano_ = true;
        w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        w.wyjscie = Czytaj(katalog_ / "stdout");
        if (!terminal_) w.bledy = Czytaj(katalog_ / "stderr");
        return w;
    }

private:
    const TKatalog katalog_;
    bool terminal_;
    int terminal_fd_ = -1;
    int rura_ = -1;
    pid_t pid_ = -1;
    bool czekano_ = false;
};

// Runs the program with `argumenty` to its end, which must be an exit.
TWynik Uruchom(const std::vector<std::string> &argumenty, const TUstawienia &u = {},
               const std::string &program = Program) {
    TProces proces(argumenty, u, program);
    const pid_t pid = proces.Pid();
    TWynik w = proces.Czekaj();
    EXPECT_NE(w.kod, -1) << "signal ended " << pid;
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

// The creep coefficient by Annex B when the file holds its inputs: the JRC
// bridge deck (C35/45, Ac = 3,9 m² as a rectangle 1 × 3,9 m, u = 11,6 m,
// RH 80 %, t0 = 22 days, class N, t = ∞), its published values to their
// rounding; a file without the inputs has no "creep".
TEST(TrevanaCli, CreepByAnnexBWhenTheFileHoldsItsInputs) {
    const TKatalog k;
    const std::string plik = Plik(k, "jrc.txt", {{5, "35"}, {7, "1"}, {8, "3,9"}, {21, "1,51"}});
    std::ofstream(plik, std::ios::binary | std::ios::app)
        << "PELZANIE\r\n80\r\n22\r\n\r\nN\r\n11,6\r\n";
    const std::string bez = Plik(k, "bez.txt", {});
    const std::string odmowa = Plik(k, "odmowa.txt", {});
    std::ofstream(odmowa, std::ios::binary | std::ios::app)
        << "PELZANIE\r\n30\r\n28\r\n\r\nS\r\n\r\n";
    const json j = Json({"--lang", "en", plik, bez, odmowa}, 0);
    ASSERT_EQ(j.size(), 3u);

    const json &c = j[0].at("creep");
    // The members in the order they are written.
    const TWynik w = Uruchom({"--json", plik});
    const auto uporzadkowany = nlohmann::ordered_json::parse(w.wyjscie);
    std::vector<std::string> klucze;
    for (const auto &[klucz, wartosc] : uporzadkowany[0]["creep"].items())
        klucze.push_back(klucz);
    EXPECT_EQ(klucze, (std::vector<std::string>{"RH", "t0", "t", "cement", "u", "h0", "fcm",
                                                "phi_RH", "beta_fcm", "t0_adj", "beta_t0", "phi0",
                                                "beta_H", "beta_c", "phi"}));
    EXPECT_EQ(c["RH"], 80.0);
    EXPECT_EQ(c["t0"], 22.0);
    EXPECT_TRUE(c["t"].is_null());
    EXPECT_EQ(c["cement"], "N");
    EXPECT_EQ(c["u"], 11.6);
    EXPECT_DOUBLE_EQ(c["h0"].get<double>(), 2 * 3.9 / 11.6 * 1000);
    EXPECT_EQ(c["fcm"], 43.0);
    const auto do_setnych = [](const json &x) { return std::round(x.get<double>() * 100) / 100; };
    EXPECT_EQ(do_setnych(c["phi_RH"]), 1.15);
    EXPECT_EQ(do_setnych(c["beta_fcm"]), 2.56);
    EXPECT_EQ(c["t0_adj"], 22.0);
    EXPECT_EQ(c["beta_c"], 1.0);
    EXPECT_EQ(do_setnych(c["phi"]), 1.51);
    EXPECT_EQ(c["phi"], c["phi0"]);
    // The field holds what the dialog writes: no note.
    for (const json &u : j[0]["notes"])
        EXPECT_NE(u["code"], "creep_field_differs");

    EXPECT_FALSE(j[1].contains("creep"));

    const json &o = j[2].at("creep");
    EXPECT_EQ(o, (json{{"RH", 30.0},
                       {"t0", 28.0},
                       {"t", nullptr},
                       {"cement", "S"},
                       {"u", nullptr},
                       {"error", "The relative humidity RH = 30 % is outside the range of Annex B "
                                 "(40 to 100 %)"}}));
    EXPECT_EQ(j[2]["outcome"], "first_order");
}

// The second axis: "axis_y" with the keys of the x axis, the criteria of
// 5.8.9(3) and the biaxial check per outcome (its contour with --curve); a
// file without the block has none of them. On the square sample with
// symmetric bars the y axis gives what the x axis gives for the same inputs.
TEST(TrevanaCli, BothAxesAddTheirMembersAndAFileWithoutTheBlockHasNone) {
    const TKatalog k;
    const std::string obie = Przyklady + "/dwie_osie.txt";
    const json j = Json({"--curve", obie, Przyklady + "/przyklad_usztywniony.txt"}, 0);
    ASSERT_EQ(j.size(), 2u);
    for (const char *klucz : {"axis_y", "criteria_5_8_9", "biaxial"})
        EXPECT_FALSE(j[1].contains(klucz)) << klucz;
    const json &y = j[0].at("axis_y");
    EXPECT_EQ(y["outcome"], "first_order");
    EXPECT_EQ(y["results"].size(), 2u);
    for (const auto &[klucz, wartosc] : j[0]["Wyniki"].items())
        EXPECT_TRUE(y["Wyniki"].contains(klucz)) << klucz;

    // The y axis's inputs as the x axis's of a file of their own.
    const std::string jako_x = Plik(k, "jako_x.txt",
                                    {{4, "TRUE"},
                                     {5, "30"},
                                     {6, "1,5"},
                                     {7, "0,3"},
                                     {8, "0,3"},
                                     {14, "5"},
                                     {15, "25"},
                                     {16, "1"},
                                     {17, "1"},
                                     {18, "3,5"},
                                     {19, "1620"},
                                     {21, "2"}},
                                    {"-0,1", "0,1", "4,91", "0,1", "0,1", "4,91", "-0,1", "-0,1",
                                     "4,91", "0,1", "-0,1", "4,91"});
    const json x = Json({jako_x}, 0);
    EXPECT_EQ(x[0]["Wyniki"], y["Wyniki"]);
    EXPECT_EQ(x[0]["results"], y["results"]);

    const json &kryteria = j[0].at("criteria_5_8_9");
    for (const char *metoda : {"nominal_stiffness", "nominal_curvature"}) {
        const json &c = kryteria.at(metoda);
        EXPECT_EQ(c["separate"], false);
        EXPECT_EQ(c["lambda_ratio"], 1.0);
        EXPECT_GT(c["ecc_ratio"].get<double>(), 0.2);
        const json &b = j[0].at("biaxial").at(metoda);
        ASSERT_EQ(b["pairs"].size(), 2u);
        EXPECT_EQ(b["pairs"][0]["imperfection"], "x");
        EXPECT_EQ(b["pairs"][1]["imperfection"], "y");
        EXPECT_EQ(b["eta"],
                  std::max(b["pairs"][0]["eta"].get<double>(), b["pairs"][1]["eta"].get<double>()));
        // The pair with the imperfection in x takes the larger moment about x.
        EXPECT_EQ(b["pairs"][0]["MEdx"], c["MEdx"]);
        EXPECT_LT(b["pairs"][1]["MEdx"].get<double>(), c["MEdx"].get<double>());
        EXPECT_EQ(b["pairs"][1]["MEdy"], c["MEdy"]);
        // Square, symmetric bars: MRd about x and about y alike.
        EXPECT_DOUBLE_EQ(b["pairs"][0]["MRdx"].get<double>(), b["pairs"][0]["MRdy"].get<double>());
    }
    EXPECT_GE(j[0]["biaxial"]["contour"].size(), 72u);
    EXPECT_FALSE(Json({obie}, 0)[0]["biaxial"].contains("contour"));

    // A broken block: the file's load error names its line.
    const std::string zly = Plik(k, "zly.txt", {});
    std::ofstream(zly, std::ios::binary | std::ios::app) << "OS_Y\r\n1\r\nTAK\r\n";
    const json z = Json({zly}, 1);
    EXPECT_EQ(z[0]["outcome"], "load_error");
    EXPECT_NE(z[0]["message"].get<std::string>().find("(line 31)"), std::string::npos)
        << z[0]["message"];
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
        {"pelzanie.txt", "second_order"},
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
    // The sample with creep inputs: its field holds φ(∞, 28) by Annex B.
    const json &pelzanie = wedlug_nazwy[Przyklady + "/pelzanie.txt"];
    EXPECT_EQ(std::round(pelzanie["creep"]["phi"].get<double>() * 100) / 100, 2.30);
    EXPECT_EQ(pelzanie["Obciazenie"]["fi"], 2.3);
    EXPECT_FALSE(tekst.contains("creep"));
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

// A number beyond the range of a double, in a field or a bar cell, in text
// and XML: that file's outcome is the error naming the field, once; the files
// before and after it are reported as usual, as text and as JSON, and the
// exit status says that a file failed.
TEST(TrevanaCli, ANumberBeyondADoubleFailsItsFileAloneNamingTheField) {
    const TKatalog k;
    const std::string dobry = Przyklady + "/dane_startowe.txt";
    const std::string L = Plik(k, "L.txt", {{18, "1e400"}});
    const std::string h = Plik(k, "h.txt", {{8, std::string(400, '9')}});
    const std::string pret = Plik(k, "pret.txt", {}, {"0", "-1E+999", "0"});
    const TWynik xml = Uruchom({Przyklady + "/przyklad_usztywniony.xml"});
    ASSERT_EQ(xml.kod, 0);
    std::string tresc = Czytaj(Przyklady + "/przyklad_usztywniony.xml");
    const auto poz = tresc.find("<lbe_NEd_>2500</lbe_NEd_>");
    ASSERT_NE(poz, std::string::npos);
    tresc.replace(poz, 25, "<lbe_NEd_>2e400</lbe_NEd_>");
    std::ofstream(k / "NEd.xml", std::ios::binary) << tresc;
    const std::string NEd = k / "NEd.xml";

    const std::string prefiks = "Podczas działania programu wystąpił błąd: \r\n";
    const json j = Json({dobry, L, h, pret, NEd, dobry}, 1);
    ASSERT_EQ(j.size(), 6u);
    EXPECT_EQ(j[0]["outcome"], "first_order");
    EXPECT_EQ(j[5]["outcome"], "first_order");
    const std::pair<std::size_t, std::string> bledy[] = {
        {1, "Floating point overflow (L [m]: '1e400')"},
        {2, "Floating point overflow (h [m]: '" + std::string(40, '9') + "\u2026')"},
        {3, "Floating point overflow (pręt 1, Y: '-1E+999')"},
        {4, "Floating point overflow (NEd [kN]: '2e400')"}};
    for (const auto &[i, komunikat] : bledy) {
        EXPECT_EQ(j[i]["outcome"], "error") << i;
        EXPECT_EQ(j[i]["message"], prefiks + komunikat) << i;
    }
    // The text report of the same batch.
    const TWynik t = Uruchom({"--lang=en", dobry, L, dobry});
    EXPECT_EQ(t.kod, 1);
    EXPECT_EQ(t.bledy, "");
    EXPECT_NE(t.wyjscie.find("Floating point overflow (L [m]: '1e400')"), std::string::npos);
    std::size_t raporty = 0;
    for (std::size_t p = 0; (p = t.wyjscie.find("== ", p)) != std::string::npos; ++p)
        ++raporty;
    EXPECT_EQ(raporty, 3u);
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
         {"Przekrój:", "  Ic = 7,2 × 10⁻³ m⁴", "  k1 = 0 (podane)",
          "  l0 = 0,5·L·√((1 + k1/(0,45 + k1))·(1 + k2/(0,45 + k2))) = 10 m   [5.8.3.2(3), (5.15)]",
          "  ei = θi·l0/2 = l0 / 400 = 0,025 m (θi = 1/200 (αh = αm = 1); l0/400 to uproszczenie "
          "5.2(9) dla elementów usztywnionych)   [5.2(7), (5.2)]",
          "  A = 1 / (1 + 0,2·φef) = 0,7813   [5.8.3.1(1)]",
          "  n = NEd / (10³·Ac·fcd) = 0,4861   [5.8.3.1(1)]",
          "  λ = 57,74 > λlim = 34,78: trzeba uwzględnić efekty drugiego rzędu",
          "Metoda nominalnej sztywności (EN 1992-1-1 5.8.7):",
          "  NB = 10³·π²·EI / l0² = 4737,26 kN   [5.8.7.3(1)]",
          "  MEde = (|M0e| + NEd·ei)·mnożnik = 212,80 kNm   [5.8.7.3(4), (5.30)]",
          "Metoda nominalnej krzywizny (EN 1992-1-1 5.8.8):",
          "  e2 = (1/r)·l0² / 10 = 0,09122 m   [5.8.8.2(3)]",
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
          "  λ = 28,84 ≤ λlim = 120,7", "First-order moments with the imperfection:",
          "  First order: MEd1 =    13,75 kNm · MEd2 =    33,75 kNm", "Notes:"})
        EXPECT_NE(en.wyjscie.find(tekst), std::string::npos) << tekst;
    EXPECT_EQ(en.wyjscie.find("Nominal stiffness"), std::string::npos);
}

// A report speaks its own language throughout: an English one holds no
// Polish letter, no Polish error prefix and no Polish short names of the
// methods; a Polish one no English words. Every sample file, and runs that
// stop with an error, that fail to load and that leave a note.
TEST(TrevanaCli, AReportSpeaksOneLanguage) {
    const TKatalog k;
    std::vector<std::string> pliki = {
        Plik(k, "dzielenie.txt", {{19, "0"}}),
        Plik(k, "m01_zero.txt", {{14, "0"}}),
        Plik(k, "momenty_zero.txt", {{14, "0"}, {15, "0"}}),
        Plik(k, "pret.txt", {}, {"0", "abc", "0"}),
        Plik(k, "typ.txt", {{1, "5"}}),
        Plik(k, "wyboczenie.txt", {{4, "TRUE"}, {16, "0"}, {17, "0"}, {18, "20"}, {19, "9000"}},
             {"0,1", "0,25", "5", "0,1", "-0,25", "5"})};
    for (const auto &p : std::filesystem::directory_iterator(Przyklady))
        if (p.path().extension() == ".txt" || p.path().extension() == ".xml")
            pliki.push_back(p.path().string());
    const std::vector<std::string> polskie = {
        "ą", "ć", "ę", "ł", "ń", "ó", "ś",       "ź",   "ż",   "Ą",       "Ć",   "Ę",
        "Ł", "Ń", "Ó", "Ś", "Ź", "Ż", "Podczas", "MNS", "MNK", "Tablica", "rząd"};
    const std::vector<std::string> angielskie = {"Table", " the ", "An error", " NS ",
                                                 " NC ",  "given", "factor",   "Notes"};
    for (const std::string &plik : pliki) {
        SCOPED_TRACE(plik);
        const TWynik en = Uruchom({"--lang=en", plik});
        const TWynik pl = Uruchom({plik});
        ASSERT_FALSE(en.wyjscie.empty());
        ASSERT_FALSE(pl.wyjscie.empty());
        for (const std::string &slowo : polskie)
            EXPECT_EQ(en.wyjscie.find(slowo), std::string::npos) << slowo << "\n" << en.wyjscie;
        for (const std::string &slowo : angielskie)
            EXPECT_EQ(pl.wyjscie.find(slowo), std::string::npos) << slowo << "\n" << pl.wyjscie;
    }
}

// A report writes its numbers by one rule: never in e-notation, and a
// negative value with the minus sign of the formulas, "−", not a hyphen.
// Every sample file and columns with tiny bars, huge forces, negative end
// moments and a hundredfold scale, in both languages. What the user typed
// (quoted) and the file's name are the user's own.
TEST(TrevanaCli, AReportWritesItsNumbersByOneRule) {
    const TKatalog k;
    std::vector<std::string> pliki = {
        Plik(k, "male_prety.txt", {}, {"0,1", "0,25", "0,0001", "-0,1", "-0,25", "0,0001"}),
        Plik(k, "ujemne.txt", {{14, "-20"}, {15, "-45"}}, Osiem_Pretow),
        Plik(k, "duze.txt",
             {{7, "40"}, {8, "60"}, {18, "500"}, {19, "3e7"}, {14, "1e6"}, {15, "2e6"}},
             {"-15", "25", "3e5", "15", "25", "3e5", "-15", "-25", "3e5", "15", "-25", "3e5"}),
        Plik(k, "wyboczenie.txt", {{4, "TRUE"}, {16, "0"}, {17, "0"}, {18, "20"}, {19, "9000"}},
             {"0,1", "0,25", "5", "0,1", "-0,25", "5"})};
    for (const auto &p : std::filesystem::directory_iterator(Przyklady))
        if (p.path().extension() == ".txt" || p.path().extension() == ".xml")
            pliki.push_back(p.path().string());
    const std::regex cytat("'[^'\\n]*'"), e_notacja("[0-9][eE][-+]?[0-9]"),
        lacznik("(^|[^0-9A-Za-z])-[0-9]");
    for (const std::string &plik : pliki)
        for (const char *jezyk : {"--lang=pl", "--lang=en"}) {
            SCOPED_TRACE(plik + " " + jezyk);
            const TWynik w = Uruchom({jezyk, plik});
            ASSERT_FALSE(w.wyjscie.empty());
            std::istringstream linie(w.wyjscie);
            for (std::string linia; std::getline(linie, linia);) {
                if (linia.starts_with("== ")) continue;
                const std::string bez_cytatow = std::regex_replace(linia, cytat, "''");
                EXPECT_FALSE(std::regex_search(bez_cytatow, e_notacja)) << linia;
                EXPECT_FALSE(std::regex_search(bez_cytatow, lacznik)) << linia;
            }
        }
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
        const TWynik wynik = Uruchom(w.argumenty, Ustawienia([&](TUstawienia &u) {
                                         u.wejscie = w.wejscie;
                                         u.katalog = k / "";
                                     }));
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
    const TUstawienia Na_Terminal = Ustawienia([](TUstawienia &u) { u.bledy_terminal = true; });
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

// The pages of a PDF as text (pdftotext of poppler-utils), split at the
// page breaks; none without pdftotext.
std::vector<std::string> Strony_Pdf(const TKatalog &k, const std::string &pdf) {
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) return {};
    const std::string tekst = k / "strony.txt";
    EXPECT_EQ(std::system(("pdftotext '" + pdf + "' '" + tekst + "'").c_str()), 0);
    std::vector<std::string> strony;
    std::istringstream s(Czytaj(tekst));
    for (std::string strona; std::getline(s, strona, '\f');)
        strony.push_back(strona);
    return strony;
}

// A long report on paper: fifty bars make the table of bars cross a page,
// which opens with the table's heading and column row again; the N–M
// diagram stands on one page with its heading and its caption.
TEST(TrevanaCli, APageOpenedInsideATableRepeatsItsHeading) {
    const TKatalog k;
    std::vector<std::string> prety;
    for (int i = 0; i < 50; ++i) {
        prety.push_back(i % 2 ? "0,15" : "-0,15");
        char y[16];
        std::snprintf(y, sizeof y, "%.2f", -0.25 + 0.01 * i);
        std::string t = y;
        std::replace(t.begin(), t.end(), '.', ',');
        prety.push_back(t);
        prety.push_back("2,01");
    }
    const std::string plik = Plik(k, "piecdziesiat.txt", {{3, "FALSE"}, {22, "5"}}, prety);
    struct TJezyk {
        const char *flaga, *ciag, *kolumny, *wykres, *podpis;
    };
    for (const TJezyk &j : {TJezyk{"--lang=pl", "Pręty (50) (cd.)", "Nr X [m] Y [m] As [cm²]",
                                   "Wykres interakcji N–M", "Krzywa interakcji N–M"},
                            TJezyk{"--lang=en", "Bars (50) (cont.)", "No. X [m] Y [m] As [cm²]",
                                   "N–M interaction diagram", "The section's N–M interaction"}}) {
        SCOPED_TRACE(j.flaga);
        const TWynik w = Uruchom({j.flaga, "--pdf", k / j.flaga, plik});
        ASSERT_EQ(w.kod, 0) << w.bledy;
        const std::vector<std::string> strony = Strony_Pdf(k, k / j.flaga + "/piecdziesiat.pdf");
        if (strony.empty()) GTEST_SKIP() << "no pdftotext";
        // pdftotext sets a table row's cells one a line: the column row as
        // words.
        const auto slowa = [](const std::string &t) {
            std::istringstream s(t);
            std::string wynik, slowo;
            while (s >> slowo)
                wynik += (wynik.empty() ? "" : " ") + slowo;
            return wynik;
        };
        int z_ciagiem = -1, z_wykresem = -1;
        for (std::size_t i = 0; i < strony.size(); ++i) {
            if (strony[i].find(j.ciag) != std::string::npos) z_ciagiem = static_cast<int>(i);
            if (strony[i].find(j.wykres) != std::string::npos) z_wykresem = static_cast<int>(i);
        }
        ASSERT_GT(z_ciagiem, 0);
        const std::string &strona = strony[static_cast<std::size_t>(z_ciagiem)];
        EXPECT_NE(slowa(strona).find(j.kolumny), std::string::npos) << strona;
        ASSERT_GE(z_wykresem, 0);
        EXPECT_NE(strony[static_cast<std::size_t>(z_wykresem)].find(j.podpis), std::string::npos);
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

// ---------------------------------------------------------------------------
// PDF reports written the way a data file is saved, tried as a user would
// try them: a full disk, folders and files that may not be written to, two
// runs at once, runs killed, files of one name.

// The text of a PDF, read whole; none when the PDF is broken: pdfinfo or
// pdftotext (poppler-utils) fails or reports an error (pdfinfo alone passes
// PDFs of two runs written into each other, which it reconstructs).
std::optional<std::string> Tekst_Pdf(const std::string &plik) {
    const TKatalog k;
    const std::string polecenie = "pdfinfo '" + plik + "' > /dev/null 2> '" + k / "bledy" +
                                  "' && pdftotext '" + plik + "' '" + k / "tekst" + "' 2>> '" +
                                  k / "bledy" + "'";
    if (std::system(polecenie.c_str()) != 0 || !Czytaj(k / "bledy").empty()) return std::nullopt;
    return Czytaj(k / "tekst");
}
bool Pdf_Caly(const std::string &plik) {
    return Tekst_Pdf(plik).has_value();
}
bool Jest_Pdfinfo() {
    return std::system("pdfinfo -v > /dev/null 2>&1 && pdftotext -v > /dev/null 2>&1") == 0;
}

// The names in a folder, in order.
std::vector<std::string> Pliki_W(const std::string &katalog) {
    std::vector<std::string> nazwy;
    for (const auto &p : std::filesystem::directory_iterator(katalog))
        nazwy.push_back(p.path().filename().string());
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}

// Every file of a folder that is a PDF, its bytes by name.
std::map<std::string, std::string> Zawartosc(const std::string &katalog) {
    std::map<std::string, std::string> wynik;
    for (const std::string &nazwa : Pliki_W(katalog))
        if (nazwa.ends_with(".pdf")) wynik[nazwa] = Czytaj(katalog + "/" + nazwa);
    return wynik;
}

// A file system of `rozmiar` mounted at `punkt` for as long as it lives.
class TMaly {
public:
    TMaly(const std::string &punkt, const std::string &opcje) : punkt_(punkt) {
        std::filesystem::create_directories(punkt);
        zamontowany_ =
            std::system(
                ("mount -t tmpfs -o " + opcje + " tmpfs '" + punkt + "' 2>/dev/null").c_str()) == 0;
    }
    ~TMaly() {
        if (zamontowany_ && std::system(("umount '" + punkt_ + "'").c_str()) != 0)
            std::perror("umount");
    }
    TMaly(const TMaly &) = delete;
    TMaly &operator=(const TMaly &) = delete;
    bool Zamontowany() const { return zamontowany_; }

private:
    std::string punkt_;
    bool zamontowany_ = false;
};

// Files of one name from three folders: each report its own PDF, x.pdf,
// x-2.pdf, x-3.pdf, and the run says which went where.
TEST(TrevanaCli, FilesOfOneNameFromThreeFoldersGetAPdfEach) {
    const TKatalog k;
    std::vector<std::string> pliki;
    for (const std::string folder : {"a", "b", "c"}) {
        std::filesystem::create_directories(k / folder);
        pliki.push_back(Plik(k, folder + "/x.txt", {}));
    }
    const std::string raporty = k / "raporty";
    const std::vector<std::string> pdf = {raporty + "/x.pdf", raporty + "/x-2.pdf",
                                          raporty + "/x-3.pdf"};
    std::vector<std::string> a{"--lang", "en", "--pdf", raporty};
    a.insert(a.end(), pliki.begin(), pliki.end());
    const TWynik w = Uruchom(a);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(Pliki_W(raporty), (std::vector<std::string>{"x-2.pdf", "x-3.pdf", "x.pdf"}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(w.wyjscie.find("PDF report: " + pliki[i] + " -> " + pdf[i] + "\n"),
                  std::string::npos)
            << pliki[i];
    // Each PDF is the report of its own file.
    if (std::system("pdftotext -v > /dev/null 2>&1") == 0) {
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(std::system(("pdftotext '" + pdf[i] + "' '" + k / "tekst" + "'").c_str()), 0);
            EXPECT_NE(Czytaj(k / "tekst").find(": " + pliki[i] + "\n"), std::string::npos)
                << pdf[i];
        }
    }
    // With --json the object names its PDF; in Polish the text says so.
    a.insert(a.begin(), "--json");
    const json j = Json(a, 0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(j.at(i).at("file"), pliki[i]);
        EXPECT_EQ(j.at(i).at("pdf"), pdf[i]);
    }
    EXPECT_FALSE(Json({pliki[0]}, 0).at(0).contains("pdf"));
    const TWynik pl = Uruchom({"--pdf", raporty, pliki[1]});
    EXPECT_NE(pl.wyjscie.find("\nRaport PDF: " + pliki[1] + " -> " + pdf[0] + "\n"),
              std::string::npos)
        << pl.wyjscie;
}

// On a full disk a report that does not fit is not written: the message
// names it and the cause, the exit status is 1, the PDF of that name from an
// earlier run stays byte for byte, and no broken PDF or temporary file is
// left.
TEST(TrevanaCli, PdfReportsOntoAFullDiskKeepTheEarlierOnes) {
    if (!Jest_Pdfinfo()) GTEST_SKIP() << "no pdfinfo (poppler-utils)";
    const TKatalog k;
    const std::string punkt = k / "maly";
    const TMaly maly(punkt, "size=512k");
    if (!maly.Zamontowany()) GTEST_SKIP() << "cannot mount a small tmpfs here";
    std::vector<std::string> pliki;
    for (int i = 1; i <= 20; ++i)
        pliki.push_back(Plik(k, "p" + std::to_string(i) + ".txt", {{19, std::to_string(300 + i)}}));
    const auto argumenty = [&](std::vector<std::string> a, std::size_t n) {
        a.insert(a.end(), pliki.begin(), pliki.begin() + static_cast<std::ptrdiff_t>(n));
        return a;
    };
    // Three reports fit.
    const TWynik pierwszy = Uruchom(argumenty({"--pdf", punkt}, 3));
    ASSERT_EQ(pierwszy.kod, 0) << pierwszy.bledy;

    // Twenty do not: those that do not fit are named, one a line.
    const TWynik drugi = Uruchom(argumenty({"--lang", "en", "--pdf", punkt}, 20));
    EXPECT_EQ(drugi.kod, 1);
    std::istringstream bledy(drugi.bledy);
    int niezapisane = 0;
    for (std::string linia; std::getline(bledy, linia); ++niezapisane) {
        const std::string poczatek = "trevana-cli: The PDF report \"" + punkt + "/p";
        const std::string koniec = ".pdf\" was not written: the disk is full (No space left on "
                                   "device)";
        EXPECT_TRUE(linia.starts_with(poczatek) && linia.ends_with(koniec)) << linia;
    }
    EXPECT_GT(niezapisane, 0);
    // What the folder holds: the PDFs the run says it wrote, each whole.
    std::vector<std::string> zapisane;
    for (std::size_t i = 0; i < pliki.size(); ++i) {
        const std::string nazwa = "p" + std::to_string(i + 1) + ".pdf";
        if (drugi.wyjscie.find(" -> " + punkt + "/" + nazwa + "\n") != std::string::npos)
            zapisane.push_back(nazwa);
    }
    EXPECT_EQ(zapisane.size() + static_cast<std::size_t>(niezapisane), pliki.size());
    std::sort(zapisane.begin(), zapisane.end());
    EXPECT_EQ(Pliki_W(punkt), zapisane);
    for (const std::string &nazwa : Pliki_W(punkt))
        EXPECT_TRUE(Pdf_Caly(punkt + "/" + nazwa)) << nazwa;

    // The disk full to the last byte: the same reports again are all
    // refused, and the PDFs stay as they were.
    const int wypelnienie =
        std::system(("dd if=/dev/zero of='" + punkt + "/wypelnienie' bs=4k 2>/dev/null").c_str());
    (void)wypelnienie; // dd fails once the disk is full, as intended
    const auto wczesniej = Zawartosc(punkt);
    const TWynik trzeci = Uruchom(argumenty({"--pdf", punkt}, 2));
    EXPECT_EQ(trzeci.kod, 1);
    EXPECT_EQ(trzeci.bledy, "trevana-cli: Nie zapisano raportu PDF „" + punkt +
                                "/p1.pdf”: brak miejsca na dysku (No space left on device)\n"
                                "trevana-cli: Nie zapisano raportu PDF „" +
                                punkt +
                                "/p2.pdf”: brak miejsca na dysku (No space left on device)\n");
    EXPECT_EQ(trzeci.wyjscie.find("Raport PDF:"), std::string::npos);
    // (Compared by name: a difference would print whole PDFs.)
    const auto potem = Zawartosc(punkt);
    EXPECT_EQ(potem.size(), wczesniej.size());
    for (const auto &[nazwa, bajty] : wczesniej)
        EXPECT_TRUE(potem.count(nazwa) && potem.at(nazwa) == bajty) << nazwa;
    std::vector<std::string> z_wypelnieniem = zapisane;
    z_wypelnieniem.push_back("wypelnienie");
    std::sort(z_wypelnieniem.begin(), z_wypelnieniem.end());
    EXPECT_EQ(Pliki_W(punkt), z_wypelnieniem);
}

// A report that may not be written says which and why, in the language of
// the run, with the path: a folder that may not be written to, a PDF that
// may not be, a folder that took the PDF's name. Permissions do not stop
// root: the program then runs as nobody.
TEST(TrevanaCli, APdfThatCannotBeWrittenSaysWhyInTheRunsLanguage) {
    const TKatalog k;
    namespace fs = std::filesystem;
    fs::permissions(k.Sciezka(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    const std::string plik = Przyklady + "/kolo.txt", x = Plik(k, "x.txt", {});
    const std::string zamkniety = k / "zamkniety", otwarty = k / "otwarty";
    fs::create_directories(zamkniety);
    fs::permissions(zamkniety,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::create_directories(otwarty);
    fs::permissions(otwarty, fs::perms::all);
    ASSERT_EQ(Uruchom({"--pdf", otwarty, plik}).kod, 0);
    fs::permissions(otwarty + "/kolo.pdf",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string kolo = Czytaj(otwarty + "/kolo.pdf");
    fs::create_directories(otwarty + "/x.pdf");
    // A named pipe with no reader, which must not block the run.
    ASSERT_EQ(mkfifo((otwarty + "/rura.pdf").c_str(), 0666), 0);
    const std::string rura = Plik(k, "rura.txt", {});

    struct TZapis {
        std::string katalog, plik, pl, en;
    };
    const TZapis przypadki[] = {
        {zamkniety, plik,
         "Nie zapisano raportu PDF „" + zamkniety + "/kolo.pdf”: brak prawa zapisu w folderze „" +
             zamkniety + "” (Permission denied)",
         "The PDF report \"" + zamkniety +
             "/kolo.pdf\" was not written: no permission to write in the folder \"" + zamkniety +
             "\" (Permission denied)"},
        {otwarty, plik,
         "Nie zapisano raportu PDF „" + otwarty +
             "/kolo.pdf”: istniejący plik jest tylko do odczytu (Permission denied)",
         "The PDF report \"" + otwarty +
             "/kolo.pdf\" was not written: the existing file is read-only (Permission denied)"},
        {otwarty, x, "Nie zapisano raportu PDF „" + otwarty + "/x.pdf”: ta nazwa należy do folderu",
         "The PDF report \"" + otwarty + "/x.pdf\" was not written: a folder has that name"},
        {otwarty, rura,
         "Nie zapisano raportu PDF „" + otwarty +
             "/rura.pdf”: ta nazwa nie należy do zwykłego pliku (a named pipe (FIFO))",
         "The PDF report \"" + otwarty +
             "/rura.pdf\" was not written: the name is not that of a regular file (a named pipe "
             "(FIFO))"},
    };
    for (const TZapis &p : przypadki) {
        for (const std::string jezyk : {"pl", "en"}) {
            const TWynik w = Uruchom({"--lang", jezyk, "--pdf", p.katalog, p.plik},
                                     Ustawienia([&](TUstawienia &u) { u.bez_uprawnien = true; }));
            EXPECT_EQ(w.kod, 1) << p.pl;
            EXPECT_EQ(w.bledy, "trevana-cli: " + (jezyk == "pl" ? p.pl : p.en) + "\n");
            // The report itself is printed, without a PDF to name.
            EXPECT_NE(w.wyjscie.find(p.plik), std::string::npos);
            EXPECT_EQ(w.wyjscie.find(" -> "), std::string::npos);
        }
    }
    EXPECT_TRUE(Czytaj(otwarty + "/kolo.pdf") == kolo);
    EXPECT_EQ(Pliki_W(otwarty), (std::vector<std::string>{"kolo.pdf", "rura.pdf", "x.pdf"}));
    EXPECT_EQ(Pliki_W(zamkniety), std::vector<std::string>{});
}

// A file system mounted read-only: the report says so, not that the folder
// may not be written to.
TEST(TrevanaCli, APdfOntoAReadOnlyFileSystemSaysSo) {
    const TKatalog k;
    const std::string plik = Przyklady + "/kolo.txt";
    const std::string punkt = k / "tylko_odczyt";
    const TMaly maly(punkt, "size=64k,ro");
    if (!maly.Zamontowany()) GTEST_SKIP() << "cannot mount a tmpfs here";
    const TWynik w = Uruchom({"--lang", "en", "--pdf", punkt, plik});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.bledy, "trevana-cli: The PDF report \"" + punkt +
                           "/kolo.pdf\" was not written: the file system is read-only (Read-only "
                           "file system)\n");
}

// Two runs that write PDFs of the same names at the same time, from files
// of different content (in folders a and b), in either language: each PDF
// is the whole report of one of them, as each run writes it alone.
TEST(TrevanaCli, TwoRunsWritingTheSamePdfsAtOnceLeaveEachWhole) {
    if (!Jest_Pdfinfo()) GTEST_SKIP() << "no pdfinfo or pdftotext (poppler-utils)";
    const TKatalog k;
    std::filesystem::create_directories(k / "a");
    std::filesystem::create_directories(k / "b");
    std::vector<std::string> pliki_a, pliki_b, nazwy;
    for (int i = 1; i <= 20; ++i) {
        const std::string nazwa = "p" + std::to_string(i);
        pliki_a.push_back(Plik(k, "a/" + nazwa + ".txt", {{19, std::to_string(300 + i)}}));
        pliki_b.push_back(
            Plik(k, "b/" + nazwa + ".txt", {{18, "7"}, {19, std::to_string(2000 + i)}}));
        nazwy.push_back(nazwa + ".pdf");
    }
    std::sort(nazwy.begin(), nazwy.end());
    // The run of folder a (in Polish) or b (in English) into `raporty`.
    const auto argumenty = [&](bool a, const std::string &raporty) {
        std::vector<std::string> w{"--lang", a ? "pl" : "en", "--pdf", raporty};
        const auto &pliki = a ? pliki_a : pliki_b;
        w.insert(w.end(), pliki.begin(), pliki.end());
        return w;
    };
    // What each writes alone: the text of each PDF.
    std::map<std::string, std::set<std::string>> wzory;
    for (const bool a : {true, false}) {
        ASSERT_EQ(Uruchom(argumenty(a, k / (a ? "sam_a" : "sam_b"))).kod, 0);
        for (const std::string &nazwa : nazwy) {
            const auto tekst = Tekst_Pdf(k / (a ? "sam_a/" : "sam_b/") + nazwa);
            ASSERT_TRUE(tekst) << nazwa;
            wzory[nazwa].insert(*tekst);
        }
    }
    const std::string raporty = k / "raporty";
    TProces pierwszy(argumenty(true, raporty)), drugi(argumenty(false, raporty));
    const TWynik w1 = pierwszy.Czekaj(), w2 = drugi.Czekaj();
    EXPECT_EQ(w1.kod, 0) << w1.bledy;
    EXPECT_EQ(w2.kod, 0) << w2.bledy;
    ASSERT_EQ(Pliki_W(raporty), nazwy);
    for (const std::string &nazwa : nazwy) {
        const auto tekst = Tekst_Pdf(raporty + "/" + nazwa);
        EXPECT_TRUE(tekst && wzory[nazwa].count(*tekst)) << nazwa;
    }
}

// Runs killed (SIGKILL) at moments spread over a run: every PDF in the
// folder is still a whole one, and nothing else is there.
TEST(TrevanaCli, AKilledRunLeavesEveryPdfWhole) {
    if (!Jest_Pdfinfo()) GTEST_SKIP() << "no pdfinfo (poppler-utils)";
    const TKatalog k;
    const std::string raporty = k / "raporty";
    std::vector<std::string> a{"--pdf", raporty}, nazwy;
    for (int i = 1; i <= 4; ++i) {
        a.push_back(Plik(k, "p" + std::to_string(i) + ".txt", {{19, std::to_string(300 + i)}}));
        nazwy.push_back("p" + std::to_string(i) + ".pdf");
    }
    std::sort(nazwy.begin(), nazwy.end());
    const auto poczatek = std::chrono::steady_clock::now();
    ASSERT_EQ(Uruchom(a).kod, 0);
    const auto czas = std::chrono::steady_clock::now() - poczatek;
    for (int i = 0; i < 10; ++i) {
        TProces proces(a);
        std::this_thread::sleep_for(czas * (2 * i + 1) / 20);
        ASSERT_EQ(kill(proces.Pid(), SIGKILL), 0);
        proces.Czekaj();
        ASSERT_EQ(Pliki_W(raporty), nazwy) << "killed after " << (2 * i + 1) << "/20 of a run";
        for (const std::string &nazwa : nazwy)
            EXPECT_TRUE(Pdf_Caly(raporty + "/" + nazwa)) << nazwa << ", run " << i;
    }
}

// A name that is not UTF-8 stays traceable: each undecodable byte as \xHH
// in "file", in the report, and in the PDF's name.
TEST(TrevanaCli, ANameThatIsNotUtf8StaysTraceable) {
    const TKatalog k;
    const std::string plik = k / "b\xFF"
                                 "c.txt";
    std::filesystem::copy_file(Przyklady + "/kolo.txt", plik);
    const std::string raporty = k / "raporty";
    const json j = Json({"--pdf", raporty, plik}, 0);
    EXPECT_EQ(j.at(0).at("file"), k / "b\\xffc.txt");
    EXPECT_EQ(j.at(0).at("pdf"), raporty + "/b\\xffc.pdf");
    EXPECT_EQ(Pliki_W(raporty), std::vector<std::string>{"b\\xffc.pdf"});
    const TWynik w = Uruchom({"--lang", "en", plik});
    EXPECT_EQ(w.wyjscie.rfind("== " + k / "b\\xffc.txt ==\n", 0), 0u) << w.wyjscie.substr(0, 80);
}

// Names from standard input are read as the files run, one line at a time:
// a run starts before the list ends, and a line that is no file name (one
// that never ends from /dev/zero, one over 4095 bytes, names separated by
// NULs) ends the list with a message and exit status 1, the files named
// before it and after "-" still run.
TEST(TrevanaCli, StandardInputIsReadAsTheFilesRun) {
    const std::string przyklad = Przyklady + "/dane_startowe.txt";
    const TWynik zera =
        Uruchom({"--json", "-"}, Ustawienia([&](TUstawienia &u) { u.plik_wejscia = "/dev/zero"; }));
    EXPECT_EQ(zera.kod, 1);
    EXPECT_EQ(zera.wyjscie, "[]\n");
    EXPECT_EQ(zera.bledy, "trevana-cli: standardowe wejście, wiersz 1: nazwa pliku dłuższa niż "
                          "4095 bajtów; dalszych nazw nie wczytano\n");
    const auto pliki = [](const std::string &wyjscie) {
        std::vector<std::string> p;
        for (const json &o : json::parse(wyjscie))
            p.push_back(o.at("file"));
        return p;
    };
    const TWynik dluga =
        Uruchom({"--lang", "en", "--json", "-", przyklad}, Ustawienia([&](TUstawienia &u) {
                    u.wejscie = przyklad + "\n" + std::string(5000, 'a') + "\n" + przyklad + "\n";
                }));
    EXPECT_EQ(dluga.kod, 1);
    EXPECT_EQ(pliki(dluga.wyjscie), (std::vector<std::string>{przyklad, przyklad}));
    EXPECT_EQ(dluga.bledy, "trevana-cli: standard input, line 2: a file name longer than 4095 "
                           "bytes; the names after it were not read\n");
    const TWynik nul = Uruchom({"--lang", "en", "--json", "-"}, Ustawienia([&](TUstawienia &u) {
                                   u.wejscie = przyklad + std::string(1, '\0') + przyklad;
                               }));
    EXPECT_EQ(nul.kod, 1);
    EXPECT_EQ(pliki(nul.wyjscie), std::vector<std::string>{});
    EXPECT_EQ(nul.bledy, "trevana-cli: standard input, line 1: a NUL byte, which no file name "
                         "holds (the names go one a line); the names after it were not read\n");

    // The first file runs (its PDF is written) while standard input is still
    // open.
    const TKatalog k;
    const std::string raporty = k / "raporty";
    TProces proces({"--pdf", raporty, "-"},
                   Ustawienia([&](TUstawienia &u) { u.rura_wejscia = true; }));
    proces.Pisz(przyklad + "\n");
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(raporty + "/dane_startowe.pdf") &&
           std::chrono::steady_clock::now() < koniec)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(raporty + "/dane_startowe.pdf"));
    proces.Pisz(Przyklady + "/kolo.txt\n");
    proces.Zamknij_Wejscie();
    const TWynik w = proces.Czekaj();
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(Pliki_W(raporty), (std::vector<std::string>{"dane_startowe.pdf", "kolo.pdf"}));
}

// The progress of names from standard input, which are not counted
// beforehand: the files done alone, from the 201st.
TEST(TrevanaCli, ProgressOfNamesFromStandardInputShowsTheFilesDone) {
    std::string nazwy;
    for (int i = 0; i < 205; ++i)
        nazwy += Przyklady + "/przyklad_usztywniony.txt\n";
    const TWynik w = Uruchom({"--json", "-"}, Ustawienia([&](TUstawienia &u) {
                                 u.wejscie = nazwy;
                                 u.bledy_terminal = true;
                             }));
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(json::parse(w.wyjscie).size(), 205u);
    EXPECT_EQ(w.bledy.rfind("\r201", 0), 0u) << w.bledy;
    EXPECT_EQ(w.bledy.find('/'), std::string::npos) << w.bledy;
    EXPECT_TRUE(w.bledy.ends_with("\r")) << w.bledy;
}

// What comes from the command line or a file's name reaches the terminal
// escaped, as the reports' texts do: usage errors, the folder of the PDF
// reports, a file's name in the report and in JSON (C1 controls too).
TEST(TrevanaCli, ControlCharactersOfArgumentsAndNamesAreEscaped) {
    const TWynik opcja = Uruchom({"--bogus\x1b[2J", "a.txt"});
    EXPECT_EQ(opcja.kod, 2);
    EXPECT_EQ(opcja.bledy, Blad_Uzycia("unknown option '--bogus\\x1b[2J'"));
    const TWynik jezyk = Uruchom({"--lang", "\x1b]0;x\x07\xC2\x9B", "a.txt"});
    EXPECT_EQ(jezyk.kod, 2);
    EXPECT_EQ(jezyk.bledy, Blad_Uzycia("unknown language '\\x1b]0;x\\x07\\u009b' (pl or en)"));

    const TKatalog k;
    std::ofstream(k / "f\x1b[2J") << "";
    const TWynik folder = Uruchom({"--lang", "en", "--pdf", k / "f\x1b[2J/sub", "a.txt"});
    EXPECT_EQ(folder.kod, 1);
    EXPECT_EQ(folder.bledy, "trevana-cli: cannot create the folder of the PDF reports \"" +
                                k / "f\\x1b[2J/sub\": Not a directory\n");

    const std::string plik = k / "n\x1b[2J\xC2\x9B.txt";
    std::filesystem::copy_file(Przyklady + "/kolo.txt", plik);
    const TWynik tekst = Uruchom({plik});
    EXPECT_EQ(tekst.wyjscie.rfind("== " + k / "n\\x1b[2J\\u009b.txt ==\n", 0), 0u);
    const TWynik w = Uruchom({"--json", plik});
    EXPECT_NE(w.wyjscie.find("\"file\": \"" + k / "n\\u001b[2J\\u009b.txt\""), std::string::npos)
        << w.wyjscie.substr(0, 200);
    for (const std::string znak : {"\x1b", "\xC2\x9B"})
        EXPECT_EQ(w.wyjscie.find(znak), std::string::npos);
    EXPECT_EQ(json::parse(w.wyjscie).at(0).at("file"), plik);
}

} // namespace

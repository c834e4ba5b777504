// The data file: lines of an input set (plik_danych) and files on disk in
// the Windows-1250 text format and in XML (plik_io).
#include "pliki/plik_io.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/plik_danych.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

namespace trevana {
namespace {

using Linie = std::vector<std::string>;

// An input set in which every field has a text of its own.
TDanePliku Pelne_Dane() {
    TDanePliku d;
    d.Typ_Przekroju = 2;
    d.Usztywniony = 0;
    d.Bez_Obciazenia_Poprzecznego = false;
    d.K1_K2_Uzytkownika = true;
    int k = 0;
    for (const TOpisPola &pole : Pola)
        d.Teksty[pole.Pole] = "t" + std::to_string(++k) + ",5";
    d.Teksty.lbe_licz_pret_ = "3";
    d.Teksty.edt_pret = {{"-0,15", "0,25", "3,14"}, {"0", "", " 1e-2 "}, {"abc", "ż", "7"}};
    return d;
}

// Every line of two input sets, compared one by one.
void Porownaj(const TDanePliku &a, const TDanePliku &b) {
    EXPECT_EQ(a.Typ_Przekroju, b.Typ_Przekroju);
    EXPECT_EQ(a.Usztywniony, b.Usztywniony);
    EXPECT_EQ(a.Bez_Obciazenia_Poprzecznego, b.Bez_Obciazenia_Poprzecznego);
    EXPECT_EQ(a.K1_K2_Uzytkownika, b.K1_K2_Uzytkownika);
    for (const TOpisPola &pole : Pola)
        EXPECT_EQ(a.Teksty[pole.Pole], b.Teksty[pole.Pole]) << pole.Nazwa;
    EXPECT_EQ(a.Teksty.lbe_licz_pret_, b.Teksty.lbe_licz_pret_);
    EXPECT_EQ(a.Teksty.edt_pret, b.Teksty.edt_pret);
    EXPECT_EQ(a.Pelzanie, b.Pelzanie);
    EXPECT_EQ(a.Os_Y, b.Os_Y);
}

// The second axis's inputs: unbraced, a transverse load, k1, k2 given, the
// six texts as typed.
TDaneOsiY Os_Y_Pelna() {
    TDaneOsiY y;
    y.Usztywniony = 0;
    y.Bez_Obciazenia_Poprzecznego = false;
    y.K1_K2_Uzytkownika = true;
    y.Teksty = {"5", "-7 ą", "0,2", "0,3", "0,6", "<4&>"};
    return y;
}

} // namespace

void PrintTo(const TDanePelzania &p, std::ostream *os) {
    *os << "{RH '" << p.RH << "', t0 '" << p.t0 << "', t '" << p.t << "', "
        << Litera_Cementu(p.Cement) << ", u '" << p.u << "'}";
}

namespace {

// The creep inputs of the examples: RH 80 %, t0 28 days, t = ∞, class N, u
// of the outline; and all five typed.
const TDanePelzania Pelzanie_80{"80", "28", "", TKlasaCementu::N, ""};
const TDanePelzania Pelzanie_Pelne{"65,5", "7", "365", TKlasaCementu::R, "1,8"};

std::string Blad_Czytania(const Linie &linie) {
    try {
        Czytaj_Linie_Pliku(linie);
    } catch (const rtl::TBlad &e) {
        return e.what();
    }
    ADD_FAILURE() << "the lines were accepted";
    return {};
}

// ---------------------------------------------------------------------------
// Lines of an input set

TEST(LiniePliku, StartUpInputSetGivesTwentyEightLinesInTableOrder) {
    const Linie oczekiwane = {"0",   "1",   "TRUE", "FALSE", "50",  "1,4", "0,4",
                              "0,6", "0,2", "0,1",  "0,4",   "0,1", "0,3", "10",
                              "30",  "0,1", "0,1",  "5",     "300", "0,7", "1,5",
                              "0",   "435", "200",  "1",     "0",   "0",   "0"};
    EXPECT_EQ(Linie_Pliku(TDanePliku{}), oczekiwane);
}

TEST(LiniePliku, LinesFollowTheFieldTable) {
    const Linie linie = Linie_Pliku(Pelne_Dane());
    ASSERT_EQ(linie.size(), 25u + 9u);
    EXPECT_EQ(linie[0], "2");
    EXPECT_EQ(linie[1], "0");
    EXPECT_EQ(linie[2], "FALSE");
    EXPECT_EQ(linie[3], "TRUE");
    const char *nazwy[] = {"lbe_fck_",   "lbe_wsp_",      "lbe_bd1_",      "lbe_h_",   "lbe_bs_",
                           "lbe_t1_",    "lbe_bd2_",      "lbe_t2_",       "lbe_r_",   "lbe_M01_",
                           "lbe_M02_",   "lbe_Teta1_K1_", "lbe_Teta2_K2_", "lbe_L_",   "lbe_NEd_",
                           "lbe_Md_Mc_", "lbe_pelz_",     "lbe_M0e_",      "lbe_fyd_", "lbe_Es_"};
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(Pola[k].Nazwa, nazwy[k]);
        EXPECT_EQ(Pola[k].Linia, static_cast<int>(5 + k));
        EXPECT_EQ(linie[4 + k], "t" + std::to_string(k + 1) + ",5") << nazwy[k];
    }
    EXPECT_EQ(linie[24], "3");
    EXPECT_EQ(Linie(linie.begin() + 25, linie.end()),
              (Linie{"-0,15", "0,25", "3,14", "0", "", " 1e-2 ", "abc", "ż", "7"}));
}

TEST(LiniePliku, EveryFieldSurvivesARoundTrip) {
    const TDanePliku dane = Pelne_Dane();
    Porownaj(Czytaj_Linie_Pliku(Linie_Pliku(dane)), dane);
    Porownaj(Czytaj_Linie_Pliku(Linie_Pliku(TDanePliku{})), TDanePliku{});
}

TEST(LiniePliku, BarRowsMissingFromTheTableAreWrittenEmpty) {
    TDanePliku d;
    d.Teksty.lbe_licz_pret_ = "2";
    const Linie linie = Linie_Pliku(d);
    ASSERT_EQ(linie.size(), 31u);
    EXPECT_EQ(Linie(linie.begin() + 28, linie.end()), (Linie{"", "", ""}));
}

TEST(LiniePliku, InputSetsThatCannotBeWrittenAsLinesAreRefused) {
    struct Przypadek {
        std::string licz_pret, tekst, komunikat;
    };
    const Przypadek przypadki[] = {
        {"abc", "50", "''abc'' is not a valid integer value"},
        {"0", "50", "Cannot save: the bar count 0 is outside 1 to 50"},
        {"51", "50", "Cannot save: the bar count 51 is outside 1 to 50"},
        {"1", "5\n0", "The text for line 5 of the data file holds a line break"},
        {"1", "50\r", "The text for line 5 of the data file holds a line break"},
    };
    for (const auto &p : przypadki) {
        TDanePliku d;
        d.Teksty.lbe_licz_pret_ = p.licz_pret;
        d.Teksty[TPole::lbe_fck_] = p.tekst;
        try {
            Linie_Pliku(d);
            ADD_FAILURE() << p.komunikat;
        } catch (const rtl::TBlad &e) {
            EXPECT_EQ(e.what(), p.komunikat);
        }
    }
    TDanePliku d;
    d.Teksty.edt_pret[0][2] = "3\n14";
    try {
        Linie_Pliku(d);
        ADD_FAILURE();
    } catch (const rtl::TBlad &e) {
        EXPECT_STREQ(e.what(), "The text for line 28 of the data file holds a line break");
    }
}

// One line of the start-up file replaced: what is read, or the error.
struct TZamiana {
    std::size_t linia; // 1-based
    std::string tekst;
    std::variant<std::int32_t, bool, std::string> wynik; // value, or the message (std::string)
};

class KonwersjeWczytania : public ::testing::TestWithParam<TZamiana> {};

TEST_P(KonwersjeWczytania, LineIsConvertedOrRefused) {
    const TZamiana &z = GetParam();
    Linie linie = Linie_Pliku(TDanePliku{});
    linie[z.linia - 1] = z.tekst;
    // Enough bar rows for any count that is accepted.
    for (int k = 0; k < 3 * 49; ++k)
        linie.push_back("0");
    if (const auto *komunikat = std::get_if<std::string>(&z.wynik)) {
        EXPECT_EQ(Blad_Czytania(linie), *komunikat);
        return;
    }
    const TDanePliku d = Czytaj_Linie_Pliku(linie);
    switch (z.linia) {
    case 1:
        EXPECT_EQ(d.Typ_Przekroju, std::get<std::int32_t>(z.wynik));
        break;
    case 2:
        EXPECT_EQ(d.Usztywniony, std::get<std::int32_t>(z.wynik));
        break;
    case 3:
        EXPECT_EQ(d.Bez_Obciazenia_Poprzecznego, std::get<bool>(z.wynik));
        break;
    case 4:
        EXPECT_EQ(d.K1_K2_Uzytkownika, std::get<bool>(z.wynik));
        break;
    case 25:
        EXPECT_EQ(d.Teksty.lbe_licz_pret_, std::to_string(std::get<std::int32_t>(z.wynik)));
        EXPECT_EQ(d.Teksty.edt_pret.size(),
                  static_cast<std::size_t>(std::get<std::int32_t>(z.wynik)));
        break;
    default:
        FAIL();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, KonwersjeWczytania,
    ::testing::Values(
        // Lines 1 and 2: an integer up to the first blank; the rest of the line is ignored.
        TZamiana{1, "3", 3}, TZamiana{1, "  2 T-section", 2}, TZamiana{1, "\t1\t", 1},
        TZamiana{1, "+2", 2}, TZamiana{1, "abc", std::string("Invalid numeric input (line 1)")},
        TZamiana{1, "1,0", std::string("Invalid numeric input (line 1)")},
        TZamiana{1, "4",
                 std::string("Not a data file: section type 4 in line 1 (expected 0 to 3)")},
        TZamiana{1, "-1",
                 std::string("Not a data file: section type -1 in line 1 (expected 0 to 3)")},
        TZamiana{1, "99999999999", std::string("Invalid numeric input (line 1)")},
        TZamiana{2, "0", 0}, TZamiana{2, "7", 7}, TZamiana{2, "1 braced", 1},
        TZamiana{2, "x1", std::string("Invalid numeric input (line 2)")},
        // Lines 3 and 4: the whole line as a Boolean.
        TZamiana{3, "TRUE", true}, TZamiana{3, "true", true}, TZamiana{3, "False", false},
        TZamiana{3, "1", true}, TZamiana{3, "0", false}, TZamiana{3, "-2,5", true},
        TZamiana{3, "0,0", false},
        TZamiana{3, "yes", std::string("'yes' is not a valid boolean value (line 3)")},
        TZamiana{3, "", std::string("'' is not a valid boolean value (line 3)")},
        TZamiana{3, " TRUE", std::string("' TRUE' is not a valid boolean value (line 3)")},
        TZamiana{3, "0.0", std::string("'0.0' is not a valid boolean value (line 3)")},
        TZamiana{4, "tRuE", true}, TZamiana{4, "FALSE", false},
        TZamiana{4, "T", std::string("'T' is not a valid boolean value (line 4)")},
        // Line 25: the whole line as an integer from 1 to 50.
        TZamiana{25, "1", 1}, TZamiana{25, "50", 50}, TZamiana{25, " 7", 7}, TZamiana{25, "+3", 3},
        TZamiana{25, "7 ", std::string("''7 '' is not a valid integer value (line 25)")},
        TZamiana{25, "", std::string("'''' is not a valid integer value (line 25)")},
        TZamiana{25, "2,0", std::string("''2,0'' is not a valid integer value (line 25)")},
        TZamiana{25, "0",
                 std::string("Not a data file: the bar count 0 is outside 1 to 50 (line 25)")},
        TZamiana{25, "51",
                 std::string("Not a data file: the bar count 51 is outside 1 to 50 (line 25)")},
        TZamiana{25, "-3",
                 std::string("Not a data file: the bar count -3 is outside 1 to 50 (line 25)")}));

TEST(CzytajLiniePliku, TextLinesAreTakenAsTheyStand) {
    Linie linie = Linie_Pliku(TDanePliku{});
    linie[4] = "  50 ";
    linie[5] = "";
    linie[6] = "0.4";
    linie[25] = "\t-0,1";
    const TDanePliku d = Czytaj_Linie_Pliku(linie);
    EXPECT_EQ(d.Teksty[TPole::lbe_fck_], "  50 ");
    EXPECT_EQ(d.Teksty[TPole::lbe_wsp_], "");
    EXPECT_EQ(d.Teksty[TPole::lbe_bd1_], "0.4");
    EXPECT_EQ(d.Teksty.edt_pret[0][0], "\t-0,1");
}

TEST(CzytajLiniePliku, MissingTextLinesReadEmpty) {
    Linie linie = Linie_Pliku(TDanePliku{});
    linie[24] = "2";
    linie.resize(29); // bar 2 has only its X
    const TDanePliku d = Czytaj_Linie_Pliku(linie);
    EXPECT_EQ(d.Teksty.edt_pret,
              (std::vector<std::array<std::string, 3>>{{"0", "0", "0"}, {"", "", ""}}));
    EXPECT_EQ(d.Brakujaca_Linia, 30u);
    EXPECT_EQ(d.Brakujacy_Pret, 2);
    linie[28] = "0,1";
    EXPECT_EQ(Czytaj_Linie_Pliku(linie).Teksty.edt_pret[1][0], "0,1");
}

TEST(CzytajLiniePliku, AFileThatEndsBeforeTheBarCountIsRefusedNamingIt) {
    Linie linie = Linie_Pliku(TDanePliku{});
    linie.resize(10);
    EXPECT_EQ(Blad_Czytania(linie), "The file ends after line 10, before the bar count in line 25");
    linie = Linie_Pliku(TDanePliku{});
    linie.resize(24);
    EXPECT_EQ(Blad_Czytania(linie), "The file ends after line 24, before the bar count in line 25");
    // Empty lines before line 1 move the count further down.
    linie.insert(linie.begin(), {"", ""});
    EXPECT_EQ(Blad_Czytania(linie), "The file ends after line 26, before the bar count in line 27");
}

TEST(CzytajLiniePliku, AFileCutShortInTheBarRowsLoadsWithThoseCellsEmpty) {
    // Bar lines are texts; past the end of the file they read empty, as a
    // file whose last cells are empty reads when an editor dropped its
    // trailing empty lines.
    Linie linie = Linie_Pliku(TDanePliku{});
    linie[24] = "3";
    linie.insert(linie.end(), {"0,1", "0,2", "3,14"});
    const TDanePliku d = Czytaj_Linie_Pliku(linie);
    EXPECT_EQ(d.Teksty.lbe_licz_pret_, "3");
    EXPECT_EQ(d.Teksty.edt_pret, (std::vector<std::array<std::string, 3>>{
                                     {"0", "0", "0"}, {"0,1", "0,2", "3,14"}, {"", "", ""}}));
    // The load says where the file ends (the line numbers are the file's,
    // after empty lines before line 1), and says nothing of a whole file.
    EXPECT_EQ(Ostrzezenie_Wczytania(d), "The file ends after line 31, in the bar rows: from bar 3 "
                                        "(line 32) on, the missing cells are left empty");
    linie.insert(linie.begin(), {"", ""});
    EXPECT_EQ(Ostrzezenie_Wczytania(Czytaj_Linie_Pliku(linie)),
              "The file ends after line 33, in the bar rows: from bar 3 (line 34) on, the missing "
              "cells are left empty");
    linie.insert(linie.end(), {"", "", ""});
    EXPECT_EQ(Ostrzezenie_Wczytania(Czytaj_Linie_Pliku(linie)), std::nullopt);
    EXPECT_EQ(Ostrzezenie_Wczytania(Czytaj_Linie_Pliku(Linie_Pliku(Pelne_Dane()))), std::nullopt);
}

TEST(CzytajLiniePliku, AnEmptyFileFailsAtTheFirstBooleanLine) {
    // Lines 1 and 2 read 0 at the end of the file; line 3 cannot be empty.
    EXPECT_EQ(Blad_Czytania({}),
              "'' is not a valid boolean value (line 3, past the end of the file)");
    EXPECT_EQ(Blad_Czytania({"1"}),
              "'' is not a valid boolean value (line 3, past the end of the file)");
}

TEST(CzytajLiniePliku, EmptyLinesBeforeLines1And2ShiftTheLinesAfterThem) {
    Linie linie = Linie_Pliku(Pelne_Dane());
    Linie przesuniete = {"", "   ", "\t"};
    przesuniete.insert(przesuniete.end(), linie.begin(), linie.begin() + 1);
    przesuniete.push_back("");
    przesuniete.insert(przesuniete.end(), linie.begin() + 1, linie.end());
    Porownaj(Czytaj_Linie_Pliku(przesuniete), Pelne_Dane());

    // The line of an error is the line of the file.
    przesuniete[6] = "maybe";
    EXPECT_EQ(Blad_Czytania(przesuniete), "'maybe' is not a valid boolean value (line 7)");
    przesuniete[6] = "FALSE";
    przesuniete[3] = "9";
    EXPECT_EQ(Blad_Czytania(przesuniete),
              "Not a data file: section type 9 in line 4 (expected 0 to 3)");
}

TEST(CzytajLiniePliku, AHugeLineIsQuotedCutInTheMessage) {
    Linie linie = Linie_Pliku(TDanePliku{});
    linie[2] = std::string(900'000, 'y');
    EXPECT_EQ(Blad_Czytania(linie),
              "'" + std::string(40, 'y') + "…' is not a valid boolean value (line 3)");
    linie[2] = "TRUE";
    linie[24] = std::string(900'000, '7');
    EXPECT_EQ(Blad_Czytania(linie),
              "''" + std::string(40, '7') + "…'' is not a valid integer value (line 25)");
}

TEST(CzytajLiniePliku, LinesAfterTheLastBarAreIgnored) {
    Linie linie = Linie_Pliku(TDanePliku{});
    linie.push_back("anything");
    linie.push_back("\xff");
    Porownaj(Czytaj_Linie_Pliku(linie), TDanePliku{});
}

// ---------------------------------------------------------------------------
// The optional blocks after the bar lines.

TEST(LiniePliku, CreepInputsFollowTheBarLinesAsABlockOfTheirOwn) {
    TDanePliku d = Pelne_Dane();
    const Linie bez = Linie_Pliku(d);
    d.Pelzanie = Pelzanie_Pelne;
    Linie oczekiwane = bez;
    for (const char *l : {"PELZANIE", "65,5", "7", "365", "R", "1,8"})
        oczekiwane.push_back(l);
    EXPECT_EQ(Linie_Pliku(d), oczekiwane);
    Porownaj(Czytaj_Linie_Pliku(Linie_Pliku(d)), d);
    // t = ∞ and u of the outline are empty lines.
    d.Pelzanie = Pelzanie_80;
    const Linie z = Linie_Pliku(d);
    EXPECT_EQ(Linie(z.end() - 6, z.end()), (Linie{"PELZANIE", "80", "28", "", "N", ""}));
    Porownaj(Czytaj_Linie_Pliku(z), d);
    // A reader that stops after the bar lines reads the same input set.
    EXPECT_EQ(Linie(z.begin(), z.end() - 6), bez);
    // Without creep inputs nothing is added.
    d.Pelzanie.reset();
    EXPECT_EQ(Linie_Pliku(d), bez);
}

TEST(LiniePliku, ACreepTextWithALineBreakIsRefusedNamingItsLine) {
    TDanePliku d;
    d.Pelzanie = Pelzanie_80;
    d.Pelzanie->t0 = "2\n8";
    try {
        Linie_Pliku(d);
        ADD_FAILURE();
    } catch (const rtl::TBlad &e) {
        EXPECT_STREQ(e.what(), "The text for line 31 of the data file holds a line break");
    }
}

// The blocks are known by their header lines, in their order: OS_Y with its
// nine lines, then PELZANIE; a header anywhere else is not one.
TEST(CzytajLiniePliku, BlocksAfterTheBarsAreKnownByTheirHeadersInTheirOrder) {
    const Linie start = Linie_Pliku(TDanePliku{});
    const Linie os_y = {"OS_Y", "0", "FALSE", "TRUE", "5", "-7", "0,2", "0,3", "0,6", "4"};
    const Linie pelzanie = {"PELZANIE", "65,5", "7", "365", "R", "1,8"};
    const auto z = [&start](std::initializer_list<Linie> bloki) {
        Linie l = start;
        for (const Linie &b : bloki)
            l.insert(l.end(), b.begin(), b.end());
        return l;
    };
    EXPECT_EQ(Czytaj_Linie_Pliku(z({pelzanie})).Pelzanie, Pelzanie_Pelne);
    EXPECT_EQ(Czytaj_Linie_Pliku(z({os_y, pelzanie})).Pelzanie, Pelzanie_Pelne);
    EXPECT_EQ(Czytaj_Linie_Pliku(z({os_y})).Pelzanie, std::nullopt);
    // Out of order, or not right after the bars: not a block.
    EXPECT_EQ(Czytaj_Linie_Pliku(z({pelzanie, os_y})).Pelzanie, Pelzanie_Pelne);
    EXPECT_EQ(Czytaj_Linie_Pliku(z({{""}, pelzanie})).Pelzanie, std::nullopt);
    EXPECT_EQ(
        Czytaj_Linie_Pliku(z({{"pelzanie"}, Linie(pelzanie.begin() + 1, pelzanie.end())})).Pelzanie,
        std::nullopt);
    // An OS_Y block cut short takes the rest of the file.
    EXPECT_EQ(Czytaj_Linie_Pliku(z({Linie(os_y.begin(), os_y.begin() + 4), pelzanie})).Pelzanie,
              std::nullopt);
    // The x axis reads the same with the blocks or without.
    TDanePliku z_osia = Czytaj_Linie_Pliku(z({os_y}));
    ASSERT_TRUE(z_osia.Os_Y);
    EXPECT_EQ(z_osia.Os_Y->Teksty,
              (std::array<std::string, 6>{"5", "-7", "0,2", "0,3", "0,6", "4"}));
    z_osia.Os_Y.reset();
    Porownaj(z_osia, TDanePliku{});
    // No block in a file cut short in the bar rows.
    Linie krotki = z({pelzanie});
    krotki.erase(krotki.begin() + 27);
    EXPECT_EQ(Czytaj_Linie_Pliku(krotki).Pelzanie, std::nullopt);
}

TEST(CzytajLiniePliku, TheCreepBlockReadsLikeTheOtherTextLines) {
    Linie linie = Linie_Pliku(TDanePliku{});
    for (const char *l : {"PELZANIE", " 80 ", "28", "", " r "})
        linie.push_back(l);
    // A file that ends without its last lines: they read empty, the cement
    // class in any letter case.
    const TDanePliku d = Czytaj_Linie_Pliku(linie);
    EXPECT_EQ(d.Pelzanie, (TDanePelzania{" 80 ", "28", "", TKlasaCementu::R, ""}));
    EXPECT_EQ(Linie_Pliku(d).back(), "");
    EXPECT_EQ(Linie_Pliku(d)[Linie_Pliku(d).size() - 2], "R");
    // A cement class other than S, N or R is no data file.
    linie.back() = "X";
    EXPECT_EQ(Blad_Czytania(linie),
              "Not a data file: cement class 'X' in line 33 (expected S, N or R)");
    linie.pop_back();
    EXPECT_EQ(Blad_Czytania(linie), "Not a data file: cement class '' in line 33, past the end "
                                    "of the file (expected S, N or R)");
}

TEST(PodzielLinie, SplitsAtLfDroppingTheCrAndWhatFollowsIt) {
    struct Przypadek {
        std::string tekst;
        Linie linie;
    };
    const Przypadek przypadki[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {"a\rjunk\nb", {"a", "b"}},
        {"\r\n", {""}},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(Podziel_Linie(p.tekst), p.linie) << p.tekst;
}

TEST(PodzielLinie, JoinedLinesSplitBackAndLfFilesReadTheSame) {
    const Linie linie = Linie_Pliku(Pelne_Dane());
    const std::string crlf = Polacz_Linie(linie);
    EXPECT_EQ(crlf.substr(0, 9), "2\r\n0\r\nFAL");
    EXPECT_EQ(crlf.substr(crlf.size() - 3), "7\r\n");
    EXPECT_EQ(Podziel_Linie(crlf), linie);
    std::string lf;
    for (const auto &l : linie)
        lf += l + "\n";
    Porownaj(Czytaj_Linie_Pliku(Podziel_Linie(lf)), Pelne_Dane());
    EXPECT_EQ(Polacz_Linie({}), "");
    EXPECT_EQ(Polacz_Linie({"", "x"}), "\r\n\x78\r\n");
}

// ---------------------------------------------------------------------------
// Files on disk

class PlikNaDysku : public ::testing::Test {
protected:
    QTemporaryDir katalog;
    QString Sciezka(const char *nazwa) const { return katalog.filePath(nazwa); }

    static QByteArray Zawartosc(const QString &sciezka) {
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sciezka.toStdString();
        return f.readAll();
    }
    static void Zapisz_Bajty(const QString &sciezka, const QByteArray &bajty) {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bajty), bajty.size());
    }
    QStringList Pliki() const { return QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden); }

    static std::string Blad_Zapisu(const QString &sciezka, const TDanePliku &d, TFormatPliku f) {
        try {
            Zapisz_Plik(sciezka, d, f);
        } catch (const rtl::TBlad &e) {
            return e.what();
        }
        ADD_FAILURE() << "the save succeeded";
        return {};
    }
    static std::string Blad_Wczytania(const QString &sciezka,
                                      std::optional<TFormatPliku> f = std::nullopt) {
        try {
            Wczytaj_Plik(sciezka, f);
        } catch (const rtl::TBlad &e) {
            return e.what();
        }
        ADD_FAILURE() << "the load succeeded";
        return {};
    }
};

TEST_F(PlikNaDysku, PolishLettersAreWrittenInWindows1250AndReadBack) {
    TDanePliku d;
    d.Teksty[TPole::lbe_fck_] = "ąęłóśżź";
    d.Teksty[TPole::lbe_wsp_] = "ĄĘŁÓŚŻŹćńĆŃ€";
    Zapisz_Plik(Sciezka("pl.txt"), d, TFormatPliku::Tekst);
    const QByteArray bajty = Zawartosc(Sciezka("pl.txt"));
    const Linie linie =
        Podziel_Linie(std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())));
    EXPECT_EQ(linie[4], "\xB9\xEA\xB3\xF3\x9C\xBF\x9F");
    EXPECT_EQ(linie[5], "\xA5\xCA\xA3\xD3\x8C\xAF\x8F\xE6\xF1\xC6\xD1\x80");
    EXPECT_TRUE(bajty.startsWith("0\r\n1\r\nTRUE\r\nFALSE\r\n"));
    EXPECT_TRUE(bajty.endsWith("\r\n1\r\n0\r\n0\r\n0\r\n"));
    Porownaj(Wczytaj_Plik(Sciezka("pl.txt")), d);
}

TEST_F(PlikNaDysku, ACharacterOutsideWindows1250IsRefusedAndNothingIsWritten) {
    TDanePliku d;
    d.Teksty[TPole::lbe_h_] = "0,6 ж";
    EXPECT_EQ(Blad_Zapisu(Sciezka("x.txt"), d, TFormatPliku::Tekst),
              "The character 'ж' (U+0436) in line 8 cannot be written in the Windows-1250 code "
              "page");
    d.Teksty[TPole::lbe_h_] = "\xC3(";
    EXPECT_EQ(Blad_Zapisu(Sciezka("x.txt"), d, TFormatPliku::Tekst),
              "Line 8 of the data file is not valid UTF-8 text");
    EXPECT_TRUE(Pliki().isEmpty());
}

TEST_F(PlikNaDysku, AByteThatWindows1250DoesNotDefineIsRefused) {
    Zapisz_Bajty(Sciezka("x.txt"), "0\r\n1\r\nTRUE\r\nFALSE\r\n5\x81\r\n");
    EXPECT_EQ(Blad_Wczytania(Sciezka("x.txt")),
              "Byte 0x81 in line 5 is not a Windows-1250 character");
}

TEST_F(PlikNaDysku, AFailedSaveLeavesTheEarlierFileByteForByte) {
    const QString sciezka = Sciezka("dane.txt");
    Zapisz_Plik(sciezka, Pelne_Dane(), TFormatPliku::Tekst);
    const QByteArray wczesniej = Zawartosc(sciezka);

    // Refused before the file is touched.
    TDanePliku d;
    d.Teksty[TPole::lbe_L_] = "✓";
    EXPECT_EQ(Blad_Zapisu(sciezka, d, TFormatPliku::Tekst),
              "The character '✓' (U+2713) in line 18 cannot be written in the Windows-1250 "
              "code page");
    EXPECT_EQ(Zawartosc(sciezka), wczesniej);

    // The disk refuses the writing: a file size limit of 16 bytes makes the
    // write of the new content fail part-way ("File too large").
    rlimit stary{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &stary), 0);
    const auto poprzedni_sygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit maly = stary;
    maly.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
    std::string komunikat;
    try {
        Zapisz_Plik(sciezka, TDanePliku{}, TFormatPliku::Xml);
    } catch (const rtl::TBlad &e) {
        komunikat = e.what();
    }
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &stary), 0);
    std::signal(SIGXFSZ, poprzedni_sygnal);
    EXPECT_EQ(komunikat, "File too large");
    EXPECT_EQ(Zawartosc(sciezka), wczesniej);
    EXPECT_EQ(Pliki(), QStringList{"dane.txt"}); // no temporary file left behind

    // A folder that does not exist.
    EXPECT_EQ(Blad_Zapisu(Sciezka("brak/dane.txt"), TDanePliku{}, TFormatPliku::Xml),
              "No such file or directory");
}

TEST_F(PlikNaDysku, ASaveOntoAFullDeviceReportsTheErrorAndKeepsTheDevice) {
    // A device has no file to replace: it is written in place, and the error
    // of the full device is reported, not hidden behind a rename.
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(Blad_Zapisu("/dev/full", Pelne_Dane(), TFormatPliku::Tekst),
              "No space left on device");
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());
}

TEST_F(PlikNaDysku, ASaveOntoAFullDiskLeavesTheEarlierFileByteForByte) {
    // A small file system of our own, filled up after the first save.
    const QString punkt = Sciezka("maly");
    ASSERT_TRUE(QDir().mkpath(punkt));
    const std::string p = punkt.toStdString();
    if (std::system(("mount -t tmpfs -o size=16k tmpfs '" + p + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    const QString sciezka = punkt + "/dane.txt";
    Zapisz_Plik(sciezka, Pelne_Dane(), TFormatPliku::Tekst);
    const QByteArray wczesniej = Zawartosc(sciezka);
    const int wypelnienie = std::system(
        ("dd if=/dev/zero of='" + p + "/wypelnienie' bs=1k count=64 2>/dev/null").c_str());
    (void)wypelnienie; // dd fails once the disk is full, as intended
    const std::string komunikat = Blad_Zapisu(sciezka, Pelne_Dane(), TFormatPliku::Xml);
    const QByteArray potem = Zawartosc(sciezka);
    const QStringList pliki = QDir(punkt).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(std::system(("umount '" + p + "'").c_str()), 0);
    EXPECT_EQ(komunikat, "No space left on device");
    EXPECT_EQ(potem, wczesniej);
    EXPECT_EQ(pliki, (QStringList{"dane.txt", "wypelnienie"})); // no temporary file left
}

// How a save ended: the message and the cause, or none when it saved.
struct TWynikZapisu {
    std::string komunikat;
    std::optional<TPrzyczynaZapisu> przyczyna;
};

TWynikZapisu Zapisz(const QString &sciezka, const QByteArray &bajty) {
    try {
        Zapisz_Bajty(sciezka, bajty);
    } catch (const TBladZapisu &e) {
        return {e.what(), e.Przyczyna};
    }
    return {};
}

// The same in a process without root's powers over permissions: run as
// root, the save goes on in a child process as nobody.
TWynikZapisu Zapisz_Bez_Uprawnien(const QString &sciezka, const QByteArray &bajty) {
    if (::geteuid() != 0) return Zapisz(sciezka, bajty);
    int rura[2];
    if (::pipe(rura) != 0) return {"pipe", std::nullopt};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rura[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        const TWynikZapisu w = Zapisz(sciezka, bajty);
        const std::string tekst =
            (w.przyczyna ? std::to_string(static_cast<int>(*w.przyczyna)) : "-") + "\n" +
            w.komunikat;
        const bool zapisane =
            ::write(rura[1], tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size());
        ::_exit(zapisane ? 0 : 4);
    }
    ::close(rura[1]);
    std::string tekst;
    char bufor[512];
    for (ssize_t n; (n = ::read(rura[0], bufor, sizeof bufor)) > 0;)
        tekst.append(bufor, static_cast<std::size_t>(n));
    ::close(rura[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::size_t k = tekst.find('\n');
    if (k == std::string::npos) return {tekst, std::nullopt};
    TWynikZapisu w{tekst.substr(k + 1), std::nullopt};
    if (tekst.substr(0, k) != "-")
        w.przyczyna = static_cast<TPrzyczynaZapisu>(std::stoi(tekst.substr(0, k)));
    return w;
}

// Each way a save fails is named for its cause, and the earlier file stays
// byte for byte with no temporary file beside it: a folder or a file that
// may not be written to (by a user without root's powers), a folder that is
// not there or is a file, a name that is a folder.
TEST_F(PlikNaDysku, AFailedSaveNamesItsCause) {
    const QByteArray stare = "stare\r\n", nowe = "nowe\r\n";
    const auto uprawnienia = [](const QString &sciezka, QFileDevice::Permissions p) {
        ASSERT_TRUE(QFile::setPermissions(sciezka, p)) << sciezka.toStdString();
    };
    const auto wszyscy = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto przejscie = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const auto zapis = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    uprawnienia(katalog.path(), wszyscy | przejscie | QFileDevice::WriteOwner);
    // A folder that may not be written to, with a file in it that may.
    const QString zamkniety = Sciezka("zamkniety");
    ASSERT_TRUE(QDir().mkpath(zamkniety));
    Zapisz_Bajty(zamkniety + "/plik.txt", stare);
    uprawnienia(zamkniety + "/plik.txt", wszyscy | zapis);
    uprawnienia(zamkniety, wszyscy | przejscie);
    // A file that may not be written to, in a folder that may.
    const QString otwarty = Sciezka("otwarty");
    ASSERT_TRUE(QDir().mkpath(otwarty));
    Zapisz_Bajty(otwarty + "/tylko.txt", stare);
    uprawnienia(otwarty + "/tylko.txt", wszyscy);
    uprawnienia(otwarty, wszyscy | przejscie | zapis);
    Zapisz_Bajty(Sciezka("plik.txt"), stare);

    struct Przypadek {
        QString sciezka;
        TPrzyczynaZapisu przyczyna;
        std::string komunikat;
    };
    const Przypadek przypadki[] = {
        {zamkniety + "/plik.txt", TPrzyczynaZapisu::Folder_Bez_Zapisu, "Permission denied"},
        {zamkniety + "/nowy.txt", TPrzyczynaZapisu::Folder_Bez_Zapisu, "Permission denied"},
        {otwarty + "/tylko.txt", TPrzyczynaZapisu::Plik_Tylko_Do_Odczytu,
         "The file may not be written to (Permission denied)"},
        {Sciezka("brak/x.txt"), TPrzyczynaZapisu::Brak_Folderu, "No such file or directory"},
        {Sciezka("plik.txt/x.txt"), TPrzyczynaZapisu::Brak_Folderu, "Not a directory"},
        {otwarty, TPrzyczynaZapisu::Folder,
         "Cannot save to a folder: a data file must be a regular file or a device"},
    };
    for (const Przypadek &p : przypadki) {
        const TWynikZapisu w = Zapisz_Bez_Uprawnien(p.sciezka, nowe);
        EXPECT_EQ(w.przyczyna, p.przyczyna) << p.sciezka.toStdString() << ": " << w.komunikat;
        EXPECT_EQ(w.komunikat, p.komunikat) << p.sciezka.toStdString();
    }
    EXPECT_EQ(Zawartosc(zamkniety + "/plik.txt"), stare);
    EXPECT_EQ(Zawartosc(otwarty + "/tylko.txt"), stare);
    EXPECT_EQ(Zawartosc(Sciezka("plik.txt")), stare);
    EXPECT_EQ(QDir(zamkniety).entryList(QDir::Files | QDir::Hidden), QStringList{"plik.txt"});
    EXPECT_EQ(QDir(otwarty).entryList(QDir::Files | QDir::Hidden), QStringList{"tylko.txt"});
    // What the folder allows, a save does: the file that may be written to,
    // once the folder may be written to as well.
    uprawnienia(zamkniety, wszyscy | przejscie | zapis);
    EXPECT_EQ(Zapisz_Bez_Uprawnien(zamkniety + "/plik.txt", nowe).przyczyna, std::nullopt);
    EXPECT_EQ(Zawartosc(zamkniety + "/plik.txt"), nowe);
}

// A file system of our own: full, the save fails for want of space; mounted
// read-only, for that (not for the file it would have replaced). The file
// stays byte for byte either way, with no temporary file beside it.
TEST_F(PlikNaDysku, ASaveOntoAFullOrReadOnlyFileSystemSaysWhich) {
    const QString punkt = Sciezka("maly");
    ASSERT_TRUE(QDir().mkpath(punkt));
    const std::string p = punkt.toStdString();
    if (std::system(("mount -t tmpfs -o size=16k tmpfs '" + p + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    const QString sciezka = punkt + "/dane.txt";
    const QByteArray stare = Bajty_Pliku(Pelne_Dane(), TFormatPliku::Tekst);
    Zapisz_Bajty(sciezka, stare);
    const QByteArray duze(64 * 1024, 'x');
    const TWynikZapisu pelny = Zapisz(sciezka, duze);
    const QByteArray po_pelnym = Zawartosc(sciezka);
    const int tylko_do_odczytu =
        std::system(("mount -o remount,ro '" + p + "' 2>/dev/null").c_str());
    const TWynikZapisu odczyt = Zapisz(sciezka, stare + stare);
    const TWynikZapisu nowy = Zapisz(punkt + "/nowy.txt", stare);
    const QByteArray po_odczycie = Zawartosc(sciezka);
    const QStringList pliki = QDir(punkt).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(std::system(("umount '" + p + "'").c_str()), 0);
    EXPECT_EQ(pelny.przyczyna, TPrzyczynaZapisu::Brak_Miejsca);
    EXPECT_EQ(pelny.komunikat, "No space left on device");
    EXPECT_EQ(po_pelnym, stare);
    ASSERT_EQ(tylko_do_odczytu, 0);
    for (const TWynikZapisu &w : {odczyt, nowy}) {
        EXPECT_EQ(w.przyczyna, TPrzyczynaZapisu::System_Tylko_Do_Odczytu);
        EXPECT_EQ(w.komunikat, "Read-only file system");
    }
    EXPECT_EQ(po_odczycie, stare);
    EXPECT_EQ(pliki, QStringList{"dane.txt"});
}

TEST_F(PlikNaDysku, XmlHoldsEveryFieldAndReadsBack) {
    TDanePliku d = Pelne_Dane();
    d.Teksty[TPole::lbe_fck_] = "<30> & \"35\" 'x' ąę€ §°";
    d.Teksty[TPole::lbe_wsp_] = "  1,4\t";
    d.Teksty.edt_pret[1] = {"a\tb", " <&> ", "\""};
    Zapisz_Plik(Sciezka("d.xml"), d, TFormatPliku::Xml);
    const QByteArray bajty = Zawartosc(Sciezka("d.xml"));
    EXPECT_TRUE(
        bajty.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<trevana-dane wersja=\"1\">\n"
                         "  <Typ_Przekroju>2</Typ_Przekroju>\n"
                         "  <Usztywniony>0</Usztywniony>\n"
                         "  <Bez_Obciazenia_Poprzecznego>FALSE</Bez_Obciazenia_Poprzecznego>\n"
                         "  <K1_K2_Uzytkownika>TRUE</K1_K2_Uzytkownika>\n"))
        << bajty.toStdString();
    EXPECT_TRUE(bajty.contains("<pret X=\"-0,15\" Y=\"0,25\" pole=\"3,14\"/>"));
    Porownaj(Wczytaj_Plik(Sciezka("d.xml")), d);
    Porownaj(Wczytaj_Plik(Sciezka("d.xml"), TFormatPliku::Xml), d);
}

// A file without creep inputs has the bytes it always had; with them, the
// block's lines follow in Windows-1250 with CR LF, and in XML one element
// follows <prety>.
TEST_F(PlikNaDysku, CreepInputsAddTheirBlockAndNothingElse) {
    TDanePliku d = Pelne_Dane();
    const QByteArray tekst = Bajty_Pliku(d, TFormatPliku::Tekst);
    const QByteArray xml = Bajty_Pliku(d, TFormatPliku::Xml);
    EXPECT_FALSE(xml.contains("pelzanie"));
    d.Pelzanie = TDanePelzania{"80 ą", "28", "", TKlasaCementu::S, "<&\">"};
    EXPECT_EQ(Bajty_Pliku(d, TFormatPliku::Tekst),
              tekst + "PELZANIE\r\n80 \xB9\r\n28\r\n\r\nS\r\n<&\">\r\n");
    QByteArray xml_z = xml;
    xml_z.replace("  </prety>\n", "  </prety>\n  <pelzanie RH=\"80 ą\" t0=\"28\" t=\"\" "
                                  "cement=\"S\" u=\"&lt;&amp;&quot;&gt;\"/>\n");
    EXPECT_EQ(Bajty_Pliku(d, TFormatPliku::Xml), xml_z);
    for (const auto f : {TFormatPliku::Tekst, TFormatPliku::Xml}) {
        Zapisz_Plik(Sciezka("d"), d, f);
        Porownaj(Wczytaj_Plik(Sciezka("d")), d);
    }
    // The start-up input set, saved, is the 28 lines it always was.
    EXPECT_EQ(
        Bajty_Pliku(TDanePliku{}, TFormatPliku::Tekst),
        QByteArray("0\r\n1\r\nTRUE\r\nFALSE\r\n50\r\n1,4\r\n0,4\r\n0,6\r\n0,2\r\n0,1\r\n0,4\r\n"
                   "0,1\r\n0,3\r\n10\r\n30\r\n0,1\r\n0,1\r\n5\r\n300\r\n0,7\r\n1,5\r\n0\r\n"
                   "435\r\n200\r\n1\r\n0\r\n0\r\n0\r\n"));
}

// The second axis: a block of nine lines after the bars (before the creep
// block) in the text file, one element after <prety> in XML; a file saved
// with it off has the bytes it always had.
TEST_F(PlikNaDysku, TheSecondAxisAddsItsBlockAndNothingElse) {
    TDanePliku d = Pelne_Dane();
    const QByteArray tekst = Bajty_Pliku(d, TFormatPliku::Tekst);
    const QByteArray xml = Bajty_Pliku(d, TFormatPliku::Xml);
    EXPECT_FALSE(xml.contains("os_y"));
    d.Os_Y = Os_Y_Pelna();
    EXPECT_EQ(Bajty_Pliku(d, TFormatPliku::Tekst),
              tekst +
                  "OS_Y\r\n0\r\nFALSE\r\nTRUE\r\n5\r\n-7 \xB9\r\n0,2\r\n0,3\r\n0,6\r\n<4&>\r\n");
    QByteArray xml_z = xml;
    xml_z.replace("  </prety>\n",
                  "  </prety>\n  <os_y>\n    <Usztywniony>0</Usztywniony>\n"
                  "    <Bez_Obciazenia_Poprzecznego>FALSE</Bez_Obciazenia_Poprzecznego>\n"
                  "    <K1_K2_Uzytkownika>TRUE</K1_K2_Uzytkownika>\n"
                  "    <lbe_M01_>5</lbe_M01_>\n    <lbe_M02_>-7 ą</lbe_M02_>\n"
                  "    <lbe_Teta1_K1_>0,2</lbe_Teta1_K1_>\n    <lbe_Teta2_K2_>0,3</lbe_Teta2_K2_>\n"
                  "    <lbe_Md_Mc_>0,6</lbe_Md_Mc_>\n    <lbe_M0e_>&lt;4&amp;&gt;</lbe_M0e_>\n"
                  "  </os_y>\n");
    EXPECT_EQ(Bajty_Pliku(d, TFormatPliku::Xml), xml_z);
    // Both blocks, in their order; round trips of both formats.
    d.Pelzanie = Pelzanie_80;
    const QByteArray oba = Bajty_Pliku(d, TFormatPliku::Tekst);
    EXPECT_LT(oba.indexOf("OS_Y"), oba.indexOf("PELZANIE"));
    for (const auto f : {TFormatPliku::Tekst, TFormatPliku::Xml}) {
        Zapisz_Plik(Sciezka("d"), d, f);
        Porownaj(Wczytaj_Plik(Sciezka("d")), d);
    }
}

// A broken block names its line (text) or the element (XML).
TEST(CzytajLiniePliku, ABrokenSecondAxisBlockNamesItsLine) {
    const Linie start = Linie_Pliku(TDanePliku{});
    Linie l = start;
    for (const char *t : {"OS_Y", "1", "TAK", "FALSE", "1", "2", "3", "4", "5", "6"})
        l.push_back(t);
    EXPECT_NE(Blad_Czytania(l).find("(line 31)"), std::string::npos);
    l[30] = "TRUE";
    l[29] = "x";
    EXPECT_EQ(Blad_Czytania(l), "Invalid numeric input (line 30)");
    l[29] = "0";
    const TDanePliku d = Czytaj_Linie_Pliku(l);
    ASSERT_TRUE(d.Os_Y);
    EXPECT_EQ(d.Os_Y->Usztywniony, 0);
    EXPECT_EQ(d.Os_Y->Teksty[5], "6");
    // Cut short: the missing text lines read empty, a missing flag fails.
    EXPECT_EQ(Czytaj_Linie_Pliku(Linie(l.begin(), l.end() - 2)).Os_Y->Teksty[4], "");
    EXPECT_NE(
        Blad_Czytania(Linie(l.begin(), l.begin() + 31)).find("line 32, past the end of the file"),
        std::string::npos);
}

TEST_F(PlikNaDysku, XmlCannotHoldControlCharacters) {
    TDanePliku d;
    d.Teksty.edt_pret[0][1] = std::string("1\x01", 2);
    EXPECT_EQ(Blad_Zapisu(Sciezka("d.xml"), d, TFormatPliku::Xml),
              "The text of bar 1, Y holds the character U+0001, which an XML data file cannot "
              "hold");
    // The text format holds it.
    Zapisz_Plik(Sciezka("d.txt"), d, TFormatPliku::Tekst);
    Porownaj(Wczytaj_Plik(Sciezka("d.txt")), d);
}

TEST_F(PlikNaDysku, TheFormatIsRecognisedByContent) {
    struct Przypadek {
        QByteArray bajty;
        TFormatPliku format;
    };
    const Przypadek przypadki[] = {
        {"<?xml version=\"1.0\"?>", TFormatPliku::Xml},
        {"<trevana-dane/>", TFormatPliku::Xml},
        {" \r\n\t<trevana-dane/>", TFormatPliku::Xml},
        {"\xEF\xBB\xBF<?xml", TFormatPliku::Xml},
        {"0\r\n1\r\n", TFormatPliku::Tekst},
        {"\r\n\r\n2", TFormatPliku::Tekst},
        {"", TFormatPliku::Tekst},
        {"\xEF\xBB\xBF"
         "0",
         TFormatPliku::Tekst},
        // UTF-16, either byte order: the first character after the mark
        {QByteArray("\xFF\xFE \0<\0t\0", 8), TFormatPliku::Xml},
        {QByteArray("\xFE\xFF\0\n\0<\0t", 8), TFormatPliku::Xml},
        {QByteArray("\xFF\xFE"
                    "0\0\r\0\n\0",
                    8),
         TFormatPliku::Tekst},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(Rozpoznaj_Format(p.bajty), p.format) << p.bajty.toStdString();

    Zapisz_Plik(Sciezka("a.dat"), Pelne_Dane(), TFormatPliku::Xml);
    Zapisz_Plik(Sciezka("b.xml"), Pelne_Dane(), TFormatPliku::Tekst);
    Porownaj(Wczytaj_Plik(Sciezka("a.dat")), Pelne_Dane());
    Porownaj(Wczytaj_Plik(Sciezka("b.xml")), Pelne_Dane());
    // A format given by the caller is not second-guessed.
    EXPECT_EQ(Blad_Wczytania(Sciezka("a.dat"), TFormatPliku::Tekst),
              "Invalid numeric input (line 1)");
    EXPECT_EQ(Blad_Wczytania(Sciezka("b.xml"), TFormatPliku::Xml),
              "Byte 0xBF in line 33 is not UTF-8 text, which an XML data file must be");
    Zapisz_Plik(Sciezka("c.xml"), TDanePliku{}, TFormatPliku::Tekst);
    EXPECT_EQ(Blad_Wczytania(Sciezka("c.xml"), TFormatPliku::Xml), "Start tag expected (line 1)");
}

TEST_F(PlikNaDysku, LfAndCrLfFilesLoadTheSame) {
    const Linie linie = Linie_Pliku(Pelne_Dane());
    QByteArray lf, crlf;
    for (const auto &l : linie) {
        lf += QByteArray::fromStdString(l) + "\n";
        crlf += QByteArray::fromStdString(l) + "\r\n";
    }
    // "ż" of a bar cell in Windows-1250.
    lf.replace("\xC5\xBC", "\xBF");
    crlf.replace("\xC5\xBC", "\xBF");
    Zapisz_Bajty(Sciezka("lf.txt"), lf);
    Zapisz_Bajty(Sciezka("crlf.txt"), crlf);
    Porownaj(Wczytaj_Plik(Sciezka("lf.txt")), Pelne_Dane());
    Porownaj(Wczytaj_Plik(Sciezka("crlf.txt")), Pelne_Dane());
}

TEST_F(PlikNaDysku, FilesThatCannotBeOpenedOrAreTooLargeAreRefused) {
    EXPECT_EQ(Blad_Wczytania(Sciezka("brak.txt")), "No such file or directory");
    EXPECT_EQ(Blad_Wczytania(katalog.path()), "file to open is a directory");
    QByteArray duzy(Maks_Rozmiar_Pliku + 1, ' ');
    Zapisz_Bajty(Sciezka("duzy.txt"), duzy);
    EXPECT_EQ(Blad_Wczytania(Sciezka("duzy.txt")), "Not a data file: larger than 1024 KiB");
    // Exactly at the limit the content decides.
    duzy.chop(1);
    duzy.prepend("x");
    duzy.chop(1);
    Zapisz_Bajty(Sciezka("duzy.txt"), duzy);
    EXPECT_EQ(Blad_Wczytania(Sciezka("duzy.txt")), "Invalid numeric input (line 1)");
    // An XML data file has a limit of its own, far below.
    QByteArray xml(Maks_Rozmiar_Xml + 1, ' ');
    xml[0] = '<';
    Zapisz_Bajty(Sciezka("duzy.xml"), xml);
    EXPECT_EQ(Blad_Wczytania(Sciezka("duzy.xml")),
              "Not a data file: larger than 64 KiB, the limit of an XML data file");
    EXPECT_EQ(Blad_Wczytania(Sciezka("duzy.txt"), TFormatPliku::Xml),
              "Not a data file: larger than 64 KiB, the limit of an XML data file");
    xml.chop(1);
    Zapisz_Bajty(Sciezka("duzy.xml"), xml);
    EXPECT_EQ(Blad_Wczytania(Sciezka("duzy.xml")),
              "Expected '?', '!', or '[a-zA-Z]', but got ' ' (line 1)");
}

// A file in another encoding or with other line ends, a file cut short: the
// message names the cause, in either format.
TEST_F(PlikNaDysku, FilesInAnotherEncodingOrCutShortAreRefusedForTheirCause) {
    const QByteArray tekst = Bajty_Pliku(Pelne_Dane(), TFormatPliku::Tekst);
    const QByteArray xml = Bajty_Pliku(Pelne_Dane(), TFormatPliku::Xml);
    const auto utf16 = [](const QByteArray &bajty, bool le) {
        QByteArray wynik = le ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar c : QString::fromUtf8(bajty)) {
            const char niski = static_cast<char>(c.cell()), wysoki = static_cast<char>(c.row());
            wynik.append(le ? niski : wysoki).append(le ? wysoki : niski);
        }
        return wynik;
    };
    QByteArray cr = tekst;
    cr.replace("\r\n", "\r");
    // The first 20 lines of the text format.
    const QByteArray urwany = tekst.split('\n').mid(0, 20).join('\n') + '\n';

    struct Przypadek {
        const char *nazwa;
        QByteArray bajty;
        std::string komunikat;
    };
    const Przypadek przypadki[] = {
        {"bom.txt", "\xEF\xBB\xBF" + tekst,
         "The file is in UTF-8 (it starts with a UTF-8 byte order mark), not in Windows-1250, "
         "which a text data file must be"},
        {"le.txt", utf16(tekst, true),
         "The file is in UTF-16 (it starts with a UTF-16 byte order mark), not in Windows-1250, "
         "which a text data file must be"},
        {"be.txt", utf16(tekst, false),
         "The file is in UTF-16 (it starts with a UTF-16 byte order mark), not in Windows-1250, "
         "which a text data file must be"},
        {"le.xml", utf16(xml, true),
         "The file is in UTF-16 (it starts with a UTF-16 byte order mark), not in UTF-8, which "
         "an XML data file must be"},
        {"be.xml", utf16(xml, false),
         "The file is in UTF-16 (it starts with a UTF-16 byte order mark), not in UTF-8, which "
         "an XML data file must be"},
        {"cr.txt", cr,
         "The lines of the file end in CR alone; the lines of a text data file end in CR LF (or "
         "LF)"},
        {"urwany.txt", urwany, "The file ends after line 20, before the bar count in line 25"},
        // Cut inside the second bar, and before the first.
        {"urwany.xml", xml.left(xml.indexOf("<pret X=\"0\"") + 12),
         "The file ends after bar 1 (line 29)"},
        {"urwany0.xml", xml.left(xml.indexOf("<pret ")),
         "The file ends before the first bar (line 28)"},
        // UTF-16 without its byte-order mark: neither format reads it.
        {"le_bez.txt", utf16(tekst, true).mid(2),
         "The file is not a data file of this program (it looks like UTF-16 text)"},
        {"be_bez.txt", utf16(tekst, false).mid(2),
         "The file is not a data file of this program (it looks like UTF-16 text)"},
        {"le_bez.xml", utf16(xml, true).mid(2),
         "The file is not a data file of this program (it looks like UTF-16 text)"},
        {"be_bez.xml", utf16(xml, false).mid(2),
         "The file is not a data file of this program (it looks like UTF-16 text)"},
        // A NUL byte, which XML never holds, in a text and in a tag.
        {"nul.xml",
         Bajty_Pliku(TDanePliku{}, TFormatPliku::Xml)
             .replace("<lbe_L_>5", QByteArray("<lbe_L_>5\0", 10)),
         "Not a data file: a NUL byte at line 20"},
        {"nul_znacznik.xml",
         Bajty_Pliku(TDanePliku{}, TFormatPliku::Xml).replace("<prety", QByteArray("<pr\0ety", 8)),
         "Not a data file: a NUL byte at line 27"},
    };
    for (const auto &p : przypadki) {
        Zapisz_Bajty(Sciezka(p.nazwa), p.bajty);
        EXPECT_EQ(Blad_Wczytania(Sciezka(p.nazwa)), p.komunikat) << p.nazwa;
    }
    // UTF-8 with its mark is what an XML data file may be; XML takes CR
    // line ends as they are.
    Zapisz_Bajty(Sciezka("bom.xml"), "\xEF\xBB\xBF" + xml);
    Porownaj(Wczytaj_Plik(Sciezka("bom.xml")), Pelne_Dane());
    QByteArray xml_cr = xml;
    xml_cr.replace('\n', '\r');
    Zapisz_Bajty(Sciezka("cr.xml"), xml_cr);
    Porownaj(Wczytaj_Plik(Sciezka("cr.xml")), Pelne_Dane());
}

// Runs `dzialanie` on another thread and gives back its error message. A
// named pipe with no one at the other end blocks open() for ever: should the
// operation block, the test fails and opens the pipe from the other side, so
// that the operation ends and the test with it.
std::string Blad_Bez_Blokady(const QString &fifo, std::function<void()> dzialanie) {
    auto obietnica = std::make_shared<std::promise<std::string>>();
    std::future<std::string> wynik = obietnica->get_future();
    std::thread watek([obietnica, dzialanie = std::move(dzialanie)] {
        try {
            dzialanie();
            obietnica->set_value("(no error)");
        } catch (const std::exception &e) {
            obietnica->set_value(e.what());
        }
    });
    if (wynik.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the operation blocks on the named pipe";
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        watek.join();
        if (fd >= 0) ::close(fd);
        return wynik.get();
    }
    watek.join();
    return wynik.get();
}

TEST_F(PlikNaDysku, OnlyRegularFilesAreLoadedAndNamedPipesNeverBlock) {
    const QString fifo = Sciezka("rura");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = Sciezka("link_do_rury");
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const QString &sciezka : {fifo, link}) {
        EXPECT_EQ(Blad_Bez_Blokady(fifo, [&] { Wczytaj_Plik(sciezka); }),
                  "Cannot load from a named pipe (FIFO): a data file must be a regular file");
        EXPECT_EQ(Blad_Bez_Blokady(
                      fifo, [&] { Zapisz_Plik(sciezka, Pelne_Dane(), TFormatPliku::Tekst); }),
                  "Cannot save to a named pipe (FIFO): a data file must be a regular file or a "
                  "device");
    }
    // The pipe is still there, untouched.
    EXPECT_TRUE(QFileInfo(fifo).exists());
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_EQ(QDir(katalog.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"link_do_rury", "rura"})); // no temporary file
    // A socket cannot even be opened: it is refused for what it is.
    const QByteArray gniazdo = QFile::encodeName(Sciezka("gniazdo"));
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(gniazdo.size()), sizeof adres.sun_path);
    std::memcpy(adres.sun_path, gniazdo.constData(), static_cast<std::size_t>(gniazdo.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&adres), sizeof adres), 0);
    EXPECT_EQ(Blad_Wczytania(QFile::decodeName(gniazdo)),
              "Cannot load from a socket: a data file must be a regular file");
    ::close(fd);
    // A device is no data file to load, a folder none to save to.
    if (QFileInfo::exists("/dev/null")) {
        EXPECT_EQ(Blad_Wczytania("/dev/null"),
                  "Cannot load from a character device: a data file must be a regular file");
    }
    EXPECT_EQ(Blad_Zapisu(katalog.path(), Pelne_Dane(), TFormatPliku::Xml),
              "Cannot save to a folder: a data file must be a regular file or a device");
}

// ---------------------------------------------------------------------------
// XML that is not a data file

std::string Blad_Xml(const QByteArray &bajty) {
    try {
        Czytaj_Bajty(bajty, TFormatPliku::Xml);
    } catch (const rtl::TBlad &e) {
        return e.what();
    }
    ADD_FAILURE() << "the XML was accepted: " << bajty.toStdString();
    return {};
}

// A whole data file with one part replaced.
QByteArray Xml(const QByteArray &z, const QByteArray &na) {
    QByteArray bajty = Bajty_Pliku(TDanePliku{}, TFormatPliku::Xml);
    EXPECT_TRUE(bajty.contains(z)) << z.toStdString();
    bajty.replace(z, na);
    return bajty;
}

// ` a0="" a1="" ...`: n attributes of no meaning.
QByteArray Atrybuty(int n) {
    QByteArray wynik;
    for (int k = 0; k < n; ++k)
        wynik += " a" + QByteArray::number(k) + "=\"\"";
    return wynik;
}

TEST(CzytajXml, WrongFilesAreRefusedWithTheLine) {
    struct Przypadek {
        QByteArray bajty;
        std::string komunikat;
    };
    const Przypadek przypadki[] = {
        {"", "Premature end of document (line 1)"},
        {"<?xml version=\"1.0\"?>\n<inne/>",
         "Not a data file: root element <inne> (expected <trevana-dane>) (line 2)"},
        {Xml("wersja=\"1\"", "wersja=\"2\""),
         "Data file version 2 is not supported (expected 1) (line 2)"},
        {Xml(" wersja=\"1\"", ""),
         "Not a data file: <trevana-dane> has no attribute wersja (line 2)"},
        {Xml("<Typ_Przekroju>0<", "<Typ_Przekroju>4<"),
         "Not a data file: section type 4 (expected 0 to 3) (line 3)"},
        {Xml("<Typ_Przekroju>0<", "<Typ_Przekroju>zero<"),
         "''zero'' is not a valid integer value (line 3)"},
        {Xml(">TRUE<", ">tak<"), "'tak' is not a valid boolean value (line 5)"},
        {Xml("  <Usztywniony>1</Usztywniony>\n", ""),
         "Not a data file: element <Usztywniony> is missing"},
        {Xml("  <lbe_Es_>200</lbe_Es_>\n", ""), "Not a data file: element <lbe_Es_> is missing"},
        {Xml("<lbe_Es_>200</lbe_Es_>", "<lbe_Es_>200</lbe_Es_><lbe_Es_>1</lbe_Es_>"),
         "Element <lbe_Es_> appears twice (line 26)"},
        {Xml("<lbe_Es_>200</lbe_Es_>", "<lbe_Es_>200</lbe_Es_><inne/>"),
         "Not a data file: unknown element <inne> (line 26)"},
        {Xml("<lbe_Es_>200</lbe_Es_>", "<lbe_Es_>2<b/>00</lbe_Es_>"),
         "Expected character data (line 26)"},
        {Xml("<lbe_Es_>200</lbe_Es_>", "<lbe_Es_>200</lbe_Es_>tekst"),
         "Unexpected text 'tekst' (line 27)"},
        {Xml("    <pret X=\"0\" Y=\"0\" pole=\"0\"/>\n", ""),
         "Not a data file: the bar count 0 is outside 1 to 50 (line 28)"},
        {Xml(" pole=\"0\"", ""), "Not a data file: <pret> has no attribute pole (line 28)"},
        {Xml("pole=\"0\"", "pole=\"0\" Z=\"1\""),
         "Not a data file: <pret> has an unknown attribute (line 28)"},
        {Xml("pole=\"0\"/>", "pole=\"0\">1</pret>"),
         "Not a data file: <pret> holds text (line 28)"},
        {Xml("<pret ", "<bar "), "Not a data file: unknown element <bar> in <prety> (line 28)"},
        {Xml("</trevana-dane>", "</trevana-dane><x/>"),
         "Extra content at end of document (line 30)"},
        {Xml("</trevana-dane>", ""), "Premature end of document (line 31)"},
        {Xml("<lbe_fck_>50<", "<lbe_fck_>&#1;<"), "Invalid character reference (line 7)"},
        {Xml("<lbe_fck_>50<", "<lbe_fck_>\xff<"),
         "Byte 0xFF in line 7 is not UTF-8 text, which an XML data file must be"},
        {"<!DOCTYPE t [<!ENTITY e \"x\">]><trevana-dane wersja=\"1\"/>",
         "A data file has no document type declaration or entities (line 1)"},
        {"<?xml version=\"1.0\"?>\n<!-- <!DOCTYPE -->\n<!DOCTYPE trevana-dane>\n<trevana-dane/>",
         "A data file has no document type declaration or entities (line 3)"},
        // More attributes than the format gives an element, refused before
        // the XML reader sees them, whatever else follows.
        {Xml("pole=\"0\"", "pole=\"0\"" + Atrybuty(5000)),
         "Not a data file: <pret> has an unknown attribute (line 28)"},
        {Xml("wersja=\"1\"", "wersja=\"1\"" + Atrybuty(5000)),
         "Not a data file: <trevana-dane> has an unknown attribute (line 2)"},
        {Xml("wersja=\"1\"", "wersja=\"1\" xmlns:t='urn:t'"),
         "Not a data file: <trevana-dane> has an unknown attribute (line 2)"},
        {Xml("<lbe_fck_>", "<lbe_fck_ jednostka=\"MPa\">"),
         "Not a data file: <lbe_fck_> has an unknown attribute (line 7)"},
        {Xml("<prety>", "<prety\n  liczba='1'>"),
         "Not a data file: <prety> has an unknown attribute (line 27)"},
        // An element the format does not know: as many as <pelzanie> has,
        // then the reader names it.
        {"<x" + Atrybuty(6) + "/>", "Not a data file: <x> has an unknown attribute (line 1)"},
        {"<x" + Atrybuty(5) + "/>",
         "Not a data file: root element <x> (expected <trevana-dane>) (line 1)"},
        {"<trevana-dane" + Atrybuty(1) + " wersja=\"1\"/>",
         "Not a data file: <trevana-dane> has an unknown attribute (line 1)"},
        // The texts of the input set: the writers' rule and message.
        {Xml("<lbe_fck_>50<", "<lbe_fck_>&#xFEFF;50<"),
         "The text of lbe_fck_ holds the character U+FEFF, which is not a Windows-1250 character "
         "(line 7)"},
        {Xml("<lbe_fck_>50<", "<lbe_fck_>\xEF\xBB\xBF"
                              "50<"),
         "The text of lbe_fck_ holds the character U+FEFF, which is not a Windows-1250 character "
         "(line 7)"},
        {Xml("<lbe_fck_>50<", "<lbe_fck_>5&#10;0<"),
         "The text of lbe_fck_ holds a line break, which a data file cannot hold (line 7)"},
        {Xml("<lbe_Es_>200<", "<lbe_Es_>200&#13;<"),
         "The text of lbe_Es_ holds a line break, which a data file cannot hold (line 26)"},
        {Xml("<lbe_fck_>50<", "<lbe_fck_>5\n0<"),
         "The text of lbe_fck_ holds a line break, which a data file cannot hold (line 7)"},
        {Xml("Y=\"0\"", "Y=\"&#10;0\""),
         "The text of bar 1, Y holds a line break, which a data file cannot hold (line 28)"},
        {Xml("pole=\"0\"", "pole=\"0 ✓\""),
         "The text of bar 1, area holds the character '✓' (U+2713), which is not a Windows-1250 "
         "character (line 28)"},
        // Quoted texts are cut, however long they are in the file (the XML
        // reader takes names of a few thousand characters).
        {"<" + QByteArray(4000, 'a') + "/>", "Not a data file: root element <" +
                                                 std::string(40, 'a') +
                                                 "…> (expected <trevana-dane>) (line 1)"},
        {Xml("wersja=\"1\"", "wersja=\"" + QByteArray(60000, '9') + "\""),
         "Data file version " + std::string(40, '9') + "… is not supported (expected 1) (line 2)"},
        {Xml("<lbe_Es_>200</lbe_Es_>", "<lbe_Es_>200</lbe_Es_>" + QByteArray(60000, 'z')),
         "Unexpected text '" + std::string(40, 'z') + "…' (line 27)"},
        {Xml("<lbe_Es_>200</lbe_Es_>", "<" + QByteArray(4000, 'e') + "/>"),
         "Not a data file: unknown element <" + std::string(40, 'e') + "…> (line 26)"},
        {Xml("<lbe_fck_>50<", "<lbe_fck_>&" + QByteArray(4000, 'n') + ";<"),
         "Entity '" + std::string(40, 'n') + "…' not declared (line 7)"},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(Blad_Xml(p.bajty), p.komunikat) << p.bajty.left(200).toStdString();
}

// One character rule for both formats: what the writers refuse, the XML
// reader refuses with the same message and the line; what loads saves in
// its own format and reads back the same.
TEST(CzytajXml, TheReaderRefusesWhatTheWritersRefuseWithTheirMessage) {
    struct Przypadek {
        std::string tekst;     // the text of lbe_L_ as the window holds it
        QByteArray w_pliku;    // and as an XML file may write it
        std::string komunikat; // of the XML writer, and of the reader with the line
    };
    const Przypadek przypadki[] = {
        {"\xEF\xBB\xBF"
         "5",
         "&#xFEFF;5",
         "The text of lbe_L_ holds the character U+FEFF, which is not a Windows-1250 character"},
        {"5\n", "5&#10;", "The text of lbe_L_ holds a line break, which a data file cannot hold"},
        {"\r5", "&#xD;5", "The text of lbe_L_ holds a line break, which a data file cannot hold"},
        {"5 ✓", "5 &#x2713;",
         "The text of lbe_L_ holds the character '✓' (U+2713), which is not a Windows-1250 "
         "character"},
        {"5 漢", "5 漢",
         "The text of lbe_L_ holds the character '漢' (U+6F22), which is not a Windows-1250 "
         "character"},
    };
    for (const auto &p : przypadki) {
        TDanePliku d;
        d.Teksty[TPole::lbe_L_] = p.tekst;
        try {
            Bajty_Pliku(d, TFormatPliku::Xml);
            ADD_FAILURE() << p.komunikat;
        } catch (const rtl::TBlad &e) {
            EXPECT_EQ(e.what(), p.komunikat);
        }
        EXPECT_EQ(Blad_Xml(Xml("<lbe_L_>5<", "<lbe_L_>" + p.w_pliku + "<")),
                  p.komunikat + " (line 20)");
    }
}

TEST(CzytajXml, WhatLoadsSavesInItsFormatAndReadsBackTheSame) {
    // Written by hand: CDATA, references, comments, a tab written as a
    // reference and one as it stands (an attribute turns that into a space).
    QByteArray bajty = Xml("<lbe_fck_>50<", "<lbe_fck_><![CDATA[<3>]]>&amp;&#9;&#x105;\"'<");
    bajty.replace("<lbe_wsp_>1,4</lbe_wsp_>", "<lbe_wsp_><!-- c -->1,<?p?>4 </lbe_wsp_>");
    bajty.replace("X=\"0\"", "X='\"0\t&#9;'");
    const TDanePliku d = Czytaj_Bajty(bajty);
    EXPECT_EQ(d.Teksty[TPole::lbe_fck_], "<3>&\tą\"'");
    EXPECT_EQ(d.Teksty[TPole::lbe_wsp_], "1,4 ");
    EXPECT_EQ(d.Teksty.edt_pret[0][0], "\"0 \t");
    for (const auto f : {TFormatPliku::Xml, TFormatPliku::Tekst}) {
        const QByteArray zapis = Bajty_Pliku(d, f);
        EXPECT_EQ(Rozpoznaj_Format(zapis), f);
        Porownaj(Czytaj_Bajty(zapis), d);
    }
}

TEST(CzytajXml, AnInputSetTooLargeToSaveIsRefusedOnLoadToo) {
    // A '"' takes one byte in a text element and six once written
    // (&quot;): 12000 of them fit a file but not the file written again.
    const QByteArray cudzyslowy(12000, '"');
    const std::string komunikat = "The input set takes more than 64 KiB as an XML data file";
    EXPECT_EQ(Blad_Xml(Xml("<lbe_fck_>50<", "<lbe_fck_>" + cudzyslowy + "<")), komunikat);
    TDanePliku d;
    d.Teksty[TPole::lbe_fck_] = cudzyslowy.toStdString();
    try {
        Bajty_Pliku(d, TFormatPliku::Xml);
        ADD_FAILURE();
    } catch (const rtl::TBlad &e) {
        EXPECT_EQ(e.what(), komunikat);
    }
    // The text format holds it, up to its own limit.
    EXPECT_EQ(Czytaj_Bajty(Bajty_Pliku(d, TFormatPliku::Tekst)).Teksty[TPole::lbe_fck_],
              d.Teksty[TPole::lbe_fck_]);
    d.Teksty[TPole::lbe_fck_] = std::string(Maks_Rozmiar_Pliku, '5');
    try {
        Bajty_Pliku(d, TFormatPliku::Tekst);
        ADD_FAILURE();
    } catch (const rtl::TBlad &e) {
        EXPECT_STREQ(e.what(), "The input set takes more than 1024 KiB as a text data file");
    }
}

// Read with LF line ends just under the limit, a text file that CR LF line
// ends would take past it is refused as the writer refuses it; farther from
// the limit, the same file loads.
TEST(CzytajTekst, AFileThatWouldNotSaveWithinTheLimitIsRefused) {
    TDanePliku d = Pelne_Dane();
    const auto plik_lf = [&] {
        QByteArray bajty;
        for (const std::string &linia : Linie_Pliku(d))
            bajty += QByteArray::fromStdString(linia) + '\n';
        return bajty;
    };
    const qint64 linie = static_cast<qint64>(Linie_Pliku(d).size());
    const qint64 reszta = plik_lf().size() - static_cast<qint64>(d.Teksty[TPole::lbe_fck_].size());
    for (const qint64 ponad : {qint64{1}, qint64{0}, qint64{-3000}}) {
        // Written with CR LF: `ponad` bytes past the limit.
        d.Teksty[TPole::lbe_fck_] =
            std::string(static_cast<std::size_t>(Maks_Rozmiar_Pliku + ponad - linie - reszta), '5');
        const QByteArray bajty = plik_lf();
        ASSERT_LE(bajty.size(), Maks_Rozmiar_Pliku);
        if (ponad > 0) {
            try {
                Czytaj_Bajty(bajty);
                ADD_FAILURE() << ponad;
            } catch (const rtl::TBlad &e) {
                EXPECT_STREQ(e.what(),
                             "The input set takes more than 1024 KiB as a text data file");
            }
        } else {
            EXPECT_EQ(Czytaj_Bajty(bajty).Teksty[TPole::lbe_fck_], d.Teksty[TPole::lbe_fck_])
                << ponad;
        }
    }
}

TEST(CzytajXml, MoreThanFiftyBarsAreRefused) {
    QByteArray prety;
    for (int k = 0; k < 51; ++k)
        prety += "<pret X=\"0\" Y=\"0\" pole=\"1\"/>";
    EXPECT_EQ(Blad_Xml(Xml("<pret X=\"0\" Y=\"0\" pole=\"0\"/>", prety)),
              "Not a data file: the bar count 51 is outside 1 to 50 (line 28)");
    prety.chop(static_cast<qsizetype>(sizeof("<pret X=\"0\" Y=\"0\" pole=\"1\"/>") - 1));
    const TDanePliku d = Czytaj_Bajty(Xml("<pret X=\"0\" Y=\"0\" pole=\"0\"/>", prety));
    EXPECT_EQ(d.Teksty.lbe_licz_pret_, "50");
    EXPECT_EQ(d.Teksty.edt_pret.size(), 50u);
}

// The creep element: five attributes, each a text of the input set, the
// cement class a letter S, N or R, no content, once.
TEST(CzytajXml, TheCreepElementIsCheckedLikeTheBars) {
    const QByteArray pelzanie = "<pelzanie RH=\"80\" t0=\"28\" t=\"\" cement=\"N\" u=\"\"/>";
    const auto z = [&](const QByteArray &element) {
        return Xml("  </prety>\n", "  </prety>\n  " + element + "\n");
    };
    EXPECT_EQ(Czytaj_Bajty(z(pelzanie)).Pelzanie, Pelzanie_80);
    // Before the other elements, as any element may stand.
    EXPECT_EQ(Czytaj_Bajty(Xml("<Typ_Przekroju>", pelzanie + "<Typ_Przekroju>")).Pelzanie,
              Pelzanie_80);
    struct Przypadek {
        QByteArray element;
        std::string komunikat;
    };
    const auto zamien = [&](const char *a, const char *b) {
        QByteArray e = pelzanie;
        return e.replace(a, b);
    };
    const Przypadek przypadki[] = {
        {zamien(" u=\"\"", ""), "Not a data file: <pelzanie> has no attribute u (line 30)"},
        {zamien("u=\"\"", "u=\"\" v=\"1\""),
         "Not a data file: <pelzanie> has an unknown attribute (line 30)"},
        {zamien("\"N\"", "\"Q\""),
         "Not a data file: cement class 'Q' (expected S, N or R) (line 30)"},
        {zamien("\"/>", "\">80</pelzanie>"), "Not a data file: <pelzanie> holds text (line 30)"},
        {zamien("RH=\"80\"", "RH=\"8&#10;0\""),
         "The text of creep input RH holds a line break, which a data file cannot hold (line 30)"},
        {pelzanie + pelzanie, "Element <pelzanie> appears twice (line 30)"},
        {zamien("u=\"\"", "u=\"\"" + Atrybuty(5000)),
         "Not a data file: <pelzanie> has an unknown attribute (line 30)"},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(Blad_Xml(z(p.element)), p.komunikat) << p.element.left(200).toStdString();
}

TEST(CzytajXml, TheSecondAxisElementIsCheckedLikeTheTopLevel) {
    const QByteArray os_y = "<os_y><Usztywniony>0</Usztywniony>"
                            "<Bez_Obciazenia_Poprzecznego>FALSE</Bez_Obciazenia_Poprzecznego>"
                            "<K1_K2_Uzytkownika>TRUE</K1_K2_Uzytkownika><lbe_M01_>5</lbe_M01_>"
                            "<lbe_M02_>-7 ą</lbe_M02_><lbe_Teta1_K1_>0,2</lbe_Teta1_K1_>"
                            "<lbe_Teta2_K2_>0,3</lbe_Teta2_K2_><lbe_Md_Mc_>0,6</lbe_Md_Mc_>"
                            "<lbe_M0e_>&lt;4&amp;&gt;</lbe_M0e_></os_y>";
    const auto z = [&](const QByteArray &element) {
        return Xml("  </prety>\n", "  </prety>\n  " + element + "\n");
    };
    EXPECT_EQ(Czytaj_Bajty(z(os_y)).Os_Y, Os_Y_Pelna());
    const auto zamien = [&](const char *a, const char *b) {
        QByteArray e = os_y;
        return e.replace(a, b);
    };
    struct Przypadek {
        QByteArray element;
        std::string komunikat;
    };
    const Przypadek przypadki[] = {
        {zamien("<lbe_M0e_>&lt;4&amp;&gt;</lbe_M0e_>", ""),
         "Not a data file: element <lbe_M0e_> is missing in <os_y> (line 30)"},
        {zamien("<Usztywniony>0<", "<Usztywniony>x<"),
         "''x'' is not a valid integer value (line 30)"},
        {zamien("<lbe_M01_>5</lbe_M01_>", "<lbe_M01_>5</lbe_M01_><lbe_M01_>5</lbe_M01_>"),
         "Element <lbe_M01_> appears twice in <os_y> (line 30)"},
        {zamien("<lbe_M01_>", "<lbe_L_>1</lbe_L_><lbe_M01_>"),
         "Not a data file: unknown element <lbe_L_> in <os_y> (line 30)"},
        {os_y + os_y, "Element <os_y> appears twice (line 30)"},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(Blad_Xml(z(p.element)), p.komunikat) << p.element.toStdString();
}

TEST(CzytajXml, CommentsAndElementOrderDoNotMatter) {
    QByteArray bajty = Xml("<Typ_Przekroju>0</Typ_Przekroju>", "<!-- kolo -->");
    bajty.replace("</trevana-dane>", "<Typ_Przekroju> 3</Typ_Przekroju></trevana-dane><!-- k -->");
    const TDanePliku d = Czytaj_Bajty(bajty);
    EXPECT_EQ(d.Typ_Przekroju, 3);
}

} // namespace
} // namespace trevana

// The report model: the rows of the worked examples (symbol, value, clause),
// the reasons a method gives when it refuses, and each note switched on and
// off by its trigger.
#include "rdzen/unt_trevana/plik_danych.hpp"
#include "rdzen/unt_trevana/raport.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using namespace trevana;
using testy::TRejestrator;

// The lines of a data file, separated by '|'.
TDanePliku Dane(const std::string &linie) {
    std::vector<std::string> w;
    std::istringstream s(linie);
    for (std::string l; std::getline(s, l, '|');)
        w.push_back(l);
    return Czytaj_Linie_Pliku(w);
}

// The worked example of the methods: rectangle 0,4 x 0,6, 8 bars of 3,14 cm²
// at ±0,25, fck 30, NEd 2500, M01 20, M02 50, φ 2 with ratio 0,7, k1 = k2
// given; braced with L = 20 (k = 0) or unbraced with L = 2,5 (k = 3): l0 = 10.
const std::string Bary = "8|-0,15|0,25|3,14|-0,05|0,25|3,14|0,05|0,25|3,14|0,15|0,25|3,14|"
                         "-0,15|-0,25|3,14|-0,05|-0,25|3,14|0,05|-0,25|3,14|0,15|-0,25|3,14";
std::string Przyklad(bool usztywniony) {
    return usztywniony ? "0|1|TRUE|TRUE|30|1,4|0,4|0,6|0,2|0,1|0,4|0,1|0,3|20|50|0|0|20|2500|0,7|2|"
                         "0|435|200|" +
                             Bary
                       : "0|0|TRUE|TRUE|30|1,4|0,4|0,6|0,2|0,1|0,4|0,1|0,3|20|50|3|3|2,5|2500|0,7|"
                         "2|0|435|200|" +
                             Bary;
}
const std::string Start = "0|1|TRUE|FALSE|50|1,4|0,4|0,6|0,2|0,1|0,4|0,1|0,3|10|30|0,1|0,1|5|300|"
                          "0,7|1,5|0|435|200|1|0|0|0";

// A data file with line `nr` replaced.
std::string Zmien(std::string linie, int nr, const std::string &tekst) {
    std::vector<std::string> w;
    std::istringstream s(linie);
    for (std::string l; std::getline(s, l, '|');)
        w.push_back(l);
    w[static_cast<std::size_t>(nr - 1)] = tekst;
    std::string wynik;
    for (const std::string &l : w)
        wynik += (wynik.empty() ? "" : "|") + l;
    return wynik;
}

// One input set loaded and run in a window model, and its report.
struct TBieg {
    TRejestrator rej;
    TModelOkna model{rej, false};
    std::optional<TWynikPliku> wynik;

    explicit TBieg(const std::string &linie, std::uint8_t jezyk = 0) {
        if (jezyk == 1) model.img_English_Click();
        model.Wczytaj(Dane(linie));
        try {
            model.btn_Obliczenia_Click();
        } catch (const std::exception &) {
        }
        wynik = model.Migawka()->Wynik;
    }
    TRaportObliczen Raport() const {
        TDaneRaportu d;
        d.Migawka = &*model.Migawka();
        d.Plik = "dane.txt";
        d.Data = "2026-12-14";
        d.Wersja = "1.0";
        d.Jezyk = model.Widok().Jezyk;
        return Zbuduj_Raport(d);
    }
};

// The row of a section whose title starts with `sekcja`.
const TWierszRaportu *Wiersz(const TRaportObliczen &r, const std::string &sekcja,
                             const std::string &symbol) {
    for (const TSekcjaRaportu &s : r.Sekcje)
        if (s.Tytul.starts_with(sekcja))
            for (const TWierszRaportu &w : s.Wiersze)
                if (w.Symbol == symbol) return &w;
    return nullptr;
}

struct TOczekiwanyWiersz {
    const char *sekcja, *symbol, *wartosc, *klauzula;
};

void Sprawdz_Wiersze(const TRaportObliczen &r, std::initializer_list<TOczekiwanyWiersz> wiersze) {
    for (const TOczekiwanyWiersz &o : wiersze) {
        SCOPED_TRACE(std::string(o.sekcja) + " / " + o.symbol);
        const TWierszRaportu *w = Wiersz(r, o.sekcja, o.symbol);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Wartosc, o.wartosc);
        EXPECT_EQ(w->Klauzula, o.klauzula);
    }
}

// clang-format off
TEST(Raport, WorkedExampleBracedRowByRow) {
    const TBieg b(Przyklad(true));
    ASSERT_EQ(b.wynik, TWynikPliku::Drugi_Rzad);
    Sprawdz_Wiersze(b.Raport(), {
        {"Materiały", "fcd", "21,4286", "3.1.6(1)"},
        {"Materiały", "Ecm", "32,8366", "3.1.3, Table 3.1"},
        {"Długość", "l0", "10", "5.8.3.2(3), (5.15)"},
        {"Długość", "ei", "0,025", "5.2(7), (5.2)"},
        {"Smukłość", "φef", "1,4", "5.8.4(2), (5.19)"},
        {"Smukłość", "A", "0,78125", "5.8.3.1(1)"},
        {"Smukłość", "B", "1,19371", "5.8.3.1(1)"},
        {"Smukłość", "C", "1,3", "5.8.3.1(1)"},
        {"Smukłość", "n", "0,486111", "5.8.3.1(1)"},
        {"Smukłość", "λlim", "34,7772", "5.8.3.1(1), (5.13N)"},
        {"Smukłość", "λ", "57,735", "5.8.3.2(1), (5.14)"},
        {"Smukłość", "M0e", "38", "5.8.8.2(2), (5.32)"},
        {"Metoda nominalnej sztywności", "ρ", "0,0104667", "5.8.7.2(2)"},
        {"Metoda nominalnej sztywności", "k1,s", "1,22474", "5.8.7.2(2), (5.23)"},
        {"Metoda nominalnej sztywności", "k2,s", "0,165092", "5.8.7.2(2), (5.24)"},
        {"Metoda nominalnej sztywności", "Kc", "0,0842482", "5.8.7.2(2), (5.22)"},
        {"Metoda nominalnej sztywności", "Ecd", "27,3638", "5.8.6(3), (5.20)"},
        {"Metoda nominalnej sztywności", "EI", "47,9985", "5.8.7.2(1), (5.21)"},
        {"Metoda nominalnej sztywności", "NB", "4737,26", "5.8.7.3(1)"},
        {"Metoda nominalnej sztywności", "mnożnik", "2,11744", "5.8.7.3(4), (5.30)"},
        {"Metoda nominalnej sztywności", "MEd1", "82,5", "5.2(7)"},
        {"Metoda nominalnej sztywności", "MEde", "212,80234", "5.8.7.3(4), (5.30)"},
        {"Metoda nominalnej krzywizny", "is", "0,25", "5.8.8.3(2)"},
        {"Metoda nominalnej krzywizny", "d", "0,55", "5.8.8.3(2), (5.35)"},
        {"Metoda nominalnej krzywizny", "ω", "0,212473", "5.8.8.3(3)"},
        {"Metoda nominalnej krzywizny", "Kr", "0,894014", "5.8.8.3(3), (5.36)"},
        {"Metoda nominalnej krzywizny", "β", "0,1151", "5.8.8.3(4)"},
        {"Metoda nominalnej krzywizny", "Kφ", "1,16114", "5.8.8.3(4), (5.37)"},
        {"Metoda nominalnej krzywizny", "1/r0", "0,00878788", "5.8.8.3(1)"},
        {"Metoda nominalnej krzywizny", "e2", "0,0912248", "5.8.8.2(3)"},
        {"Metoda nominalnej krzywizny", "MEde", "328,561876", "5.8.8.2(1), (5.31)"},
    });
}

TEST(Raport, WorkedExampleUnbracedRowByRow) {
    const TBieg b(Przyklad(false), 1);
    ASSERT_EQ(b.wynik, TWynikPliku::Drugi_Rzad);
    const TRaportObliczen r = b.Raport();
    Sprawdz_Wiersze(r, {
        {"Effective length", "l0", "10", "5.8.3.2(3), (5.16)"},
        {"Nominal stiffness", "factor", "2,11744", "5.8.7.3(4), (5.30)"},
        {"Nominal stiffness", "MEd1", "174,688488", "5.8.7.3(4), (5.30)"},
        {"Nominal stiffness", "MEd2", "238,211574", "5.8.7.3(4), (5.30)"},
        {"Nominal curvature", "MEd1", "310,561876", "5.8.8.2(1), (5.31)"},
        {"Nominal curvature", "MEd2", "340,561876", "5.8.8.2(1), (5.31)"},
    });
    EXPECT_EQ(Wiersz(r, "Nominal stiffness", "MEde"), nullptr); // unbraced: no span moment
    const TWierszRaportu *M = Wiersz(r, "Nominal stiffness", "MEd1");
    EXPECT_EQ(M->Wzor, "(|M01| + NEd·ei)·factor");
}
// clang-format on

// The bound goes after the value, in the row and in the text.
TEST(Raport, BoundsAfterTheValue) {
    const TBieg b(Przyklad(true), 1);
    const std::string t = Raport_Tekstowy(b.Raport());
    for (const char *wiersz :
         {"  ρ = As / Ac = 0,0104667 ≥ 0,002   [5.8.7.2(2)]",
          "  Kφ = 1 + β·φef = 1,16114 (≥ 1)   [5.8.8.3(4), (5.37)]",
          "  Kr = (nu − n) / (nu − nbal) = 0,894014 (≤ 1)   [5.8.8.3(3), (5.36)]",
          "  n = NEd / (10³·Ac·fcd) = 0,486111   [5.8.3.1(1)]",
          "  EI = 10³·(Kc·Ecd·Ic + Ks·Es·Is) = 47,9985 MNm²",
          "  1/r0 = (εyd/1000) / (0,45·d) = 0,00878788 1/m",
          "  λ = 57,735 > λlim = 34,7772: second-order effects must be "
          "considered (EN 1992-1-1 5.8.3.1(1)).",
          "Nominal stiffness: MEd1 =    82,50 kNm · MEd2 =   112,50 kNm · "
          "MEde =   212,80 kNm"})
        EXPECT_NE(t.find(wiersz), std::string::npos) << wiersz;
}

// A refusing method says why, with its numbers.
TEST(Raport, ARefusedMethodSaysWhy) {
    // Four bars of 0,5 cm²: ρ = 0,000833.
    const TBieg ro("0|1|TRUE|TRUE|30|1,4|0,4|0,6|0,2|0,1|0,4|0,1|0,3|20|50|0|0|20|2500|0,7|2|0|"
                   "435|200|4|-0,15|0,25|0,5|0,15|0,25|0,5|-0,15|-0,25|0,5|0,15|-0,25|0,5");
    ASSERT_EQ(ro.wynik, TWynikPliku::Blad_Metody);
    const std::string t = Raport_Tekstowy(ro.Raport());
    EXPECT_NE(t.find("Nie obliczono: metoda odmówiła, ρ = 0,000833333 < 0,002 (EN 1992-1-1 "
                     "5.8.7.2(2) wymaga ρ ≥ 0,002 dla Ks = 1)."),
              std::string::npos)
        << t;
    // The curvature method did not run: the report says so, and why.
    EXPECT_NE(t.find("  Nie obliczono: metoda nominalnej sztywności zatrzymała obliczenia przed "
                     "nią."),
              std::string::npos)
        << t;
    // The row's bound is the condition as it stands.
    EXPECT_NE(t.find("  ρ = As / Ac = 0,000833333 < 0,002   [5.8.7.2(2)]"), std::string::npos) << t;
    EXPECT_EQ(t.find("≥ 0,002   [5.8.7.2(2)]"), std::string::npos) << t;

    // NEd 6000 on l0 = 10: the column buckles at the nominal stiffness.
    const TBieg nb(Zmien(Przyklad(true), 19, "6000"), 1);
    ASSERT_EQ(nb.wynik, TWynikPliku::Blad_Metody);
    const std::string tekst = Raport_Tekstowy(nb.Raport());
    const double NB = nb.model.Projekt().Stan.Wyniki.NB;
    EXPECT_LT(NB, 6000);
    EXPECT_NE(tekst.find("Not computed: the method refused, NB = " + Tekst_Liczby(NB) +
                         " kN < NEd = 6000 kN: the column buckles at the nominal stiffness."),
              std::string::npos)
        << tekst;
}

// NEd above the squash load: Kr < 0 is a warning, not a silent negative moment.
TEST(Raport, NegativeKrIsAWarning) {
    // NEd 7000 kN: n = 1,36 above nu = 1,21; L = 10, l0 = 5: slender, and
    // NB far above NEd.
    const TBieg b(Zmien(Zmien(Przyklad(true), 19, "7000"), 18, "10"));
    ASSERT_EQ(b.wynik, TWynikPliku::Drugi_Rzad) << Raport_Tekstowy(b.Raport());
    EXPECT_LT(b.model.Projekt().Stan.Wyniki.Kr, 0);
    EXPECT_NE(Raport_Tekstowy(b.Raport()).find("Uwaga: Kr = "), std::string::npos);
}

// Each note: a case where it is given and one where it is not.
struct TNota {
    const char *kod;
    std::string wlaczona, wylaczona; // data files
};

void PrintTo(const TNota &n, std::ostream *os) {
    *os << n.kod;
}

class Uwagi : public ::testing::TestWithParam<TNota> {};

bool Ma_Uwage(const std::string &linie, const char *kod) {
    const TBieg b(linie);
    for (const TNotaRaportu &u : b.Raport().Uwagi)
        if (u.Kod == kod) return true;
    return false;
}

TEST_P(Uwagi, GivenOnlyWhenItsTriggerHolds) {
    const TNota &n = GetParam();
    EXPECT_TRUE(Ma_Uwage(n.wlaczona, n.kod));
    EXPECT_FALSE(Ma_Uwage(n.wylaczona, n.kod));
}

INSTANTIATE_TEST_SUITE_P(
    Kody, Uwagi,
    ::testing::Values(
        TNota{"unbraced_C", Przyklad(false), Przyklad(true)},
        // End moments of 0,1 kNm: MEd = 3,85 kNm below NEd·e0 = 300·0,02 = 6 kNm.
        TNota{"minimum_eccentricity", Zmien(Zmien(Start, 14, "0,1"), 15, "0,1"), Start},
        // A T-section is not symmetric about the horizontal axis.
        TNota{"Kr_unsymmetric", Zmien(Przyklad(true), 1, "1"), Przyklad(true)},
        TNota{"stiffness_beta", Przyklad(true), Przyklad(false)},
        // λ = 28,84 against λlim = 120,7: far; with λlim near λ: close.
        TNota{"close_decision", Zmien(Zmien(Start, 18, "21"), 19, "300"), Start},
        TNota{"default_used", Zmien(Start, 19, "abc"), Start},
        TNota{"zero_end_moment", Zmien(Start, 14, "0"), Start},
        TNota{"bars_not_symmetric_y",
              Zmien(Zmien(Zmien(Przyklad(true), 26, "-0,16"), 29, "-0,06"), 32, "0,05"),
              Przyklad(true)},
        TNota{"alpha_cc", Start, Zmien(Start, 14, "0")}),
    [](const auto &p) { return std::string(p.param.kod); });

TEST(Raport, NoteTextsNameTheirNumbers) {
    const TBieg b(Zmien(Start, 19, "abc"), 1);
    const TRaportObliczen r = b.Raport();
    bool znaleziona = false;
    for (const TNotaRaportu &u : r.Uwagi)
        if (u.Kod == "default_used") {
            EXPECT_EQ(u.Tekst, "NEd: the text 'abc' is not a number; the default 300 kN was used");
            znaleziona = true;
        }
    EXPECT_TRUE(znaleziona);
    // The notes alone are the report's notes.
    TDaneRaportu d;
    d.Migawka = &*b.model.Migawka();
    d.Jezyk = 1;
    const auto uwagi = Uwagi_Raportu(d);
    ASSERT_EQ(uwagi.size(), r.Uwagi.size());
    for (std::size_t i = 0; i < uwagi.size(); ++i)
        EXPECT_EQ(uwagi[i].Tekst, r.Uwagi[i].Tekst);
}

TEST(Raport, TheCircleDoesNotTakeItsHiddenHeight) {
    const TBieg b(Zmien(Start, 1, "3"));
    const std::string t = Raport_Tekstowy(b.Raport());
    EXPECT_NE(t.find("pole wysokości h (ukryte na zakładce koła) nie wchodzi do obliczeń"),
              std::string::npos);
}

} // namespace

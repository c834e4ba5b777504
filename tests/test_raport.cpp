// The report model: the rows of the worked examples (symbol, value, clause),
// the reasons a method gives when it refuses, and each note switched on and
// off by its trigger.
#include "rdzen/unt_rtl/liczby_raportu.hpp"
#include "rdzen/unt_trevana/plik_danych.hpp"
#include "rdzen/unt_trevana/raport.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <cmath>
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
        // An error of the refresh at the load, or of the run: the run has it
        // (as trevana-cli runs a file).
        try {
            model.Wczytaj(Dane(linie));
        } catch (const rtl::TBlad &) {
        }
        try {
            model.btn_Obliczenia_Click();
        } catch (const rtl::TBlad &) {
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
        {"Materiały", "fcd", "21,43", "3.1.6(1)"},
        {"Materiały", "Ecm", "32,84", "3.1.3, Tablica 3.1"},
        {"Długość", "l0", "10", "5.8.3.2(3), (5.15)"},
        {"Długość", "ei", "0,025", "5.2(7), (5.2)"},
        {"Smukłość", "φef", "1,4", "5.8.4(2), (5.19)"},
        {"Smukłość", "A", "0,7813", "5.8.3.1(1)"},
        {"Smukłość", "B", "1,194", "5.8.3.1(1)"},
        {"Smukłość", "C", "1,3", "5.8.3.1(1)"},
        {"Smukłość", "n", "0,4861", "5.8.3.1(1)"},
        {"Smukłość", "λlim", "34,78", "5.8.3.1(1), (5.13N)"},
        {"Smukłość", "λ", "57,74", "5.8.3.2(1), (5.14)"},
        {"Smukłość", "M0e", "38,00", "5.8.8.2(2), (5.32)"},
        {"Metoda nominalnej sztywności", "ρ", "0,01047", "5.8.7.2(2)"},
        {"Metoda nominalnej sztywności", "k1,s", "1,225", "5.8.7.2(2), (5.23)"},
        {"Metoda nominalnej sztywności", "k2,s", "0,1651", "5.8.7.2(2), (5.24)"},
        {"Metoda nominalnej sztywności", "Kc", "0,08425", "5.8.7.2(2), (5.22)"},
        {"Metoda nominalnej sztywności", "Ecd", "27,36", "5.8.6(3), (5.20)"},
        {"Metoda nominalnej sztywności", "EI", "48", "5.8.7.2(1), (5.21)"},
        {"Metoda nominalnej sztywności", "NB", "4737,26", "5.8.7.3(1)"},
        {"Metoda nominalnej sztywności", "mnożnik", "2,117", "5.8.7.3(4), (5.30)"},
        {"Metoda nominalnej sztywności", "MEd1", "82,50", "5.2(7)"},
        {"Metoda nominalnej sztywności", "MEde", "212,80", "5.8.7.3(4), (5.30)"},
        {"Metoda nominalnej krzywizny", "is", "0,25", "5.8.8.3(2)"},
        {"Metoda nominalnej krzywizny", "d", "0,55", "5.8.8.3(2), (5.35)"},
        {"Metoda nominalnej krzywizny", "ω", "0,2125", "5.8.8.3(3)"},
        {"Metoda nominalnej krzywizny", "Kr", "0,894", "5.8.8.3(3), (5.36)"},
        {"Metoda nominalnej krzywizny", "β", "0,1151", "5.8.8.3(4)"},
        {"Metoda nominalnej krzywizny", "Kφ", "1,161", "5.8.8.3(4), (5.37)"},
        {"Metoda nominalnej krzywizny", "1/r0", "0,008788", "5.8.8.3(1)"},
        {"Metoda nominalnej krzywizny", "e2", "0,09122", "5.8.8.2(3)"},
        {"Metoda nominalnej krzywizny", "MEde", "328,56", "5.8.8.2(1), (5.31)"},
    });
}

TEST(Raport, WorkedExampleUnbracedRowByRow) {
    const TBieg b(Przyklad(false), 1);
    ASSERT_EQ(b.wynik, TWynikPliku::Drugi_Rzad);
    const TRaportObliczen r = b.Raport();
    Sprawdz_Wiersze(r, {
        {"Effective length", "l0", "10", "5.8.3.2(3), (5.16)"},
        {"Nominal stiffness", "factor", "2,117", "5.8.7.3(4), (5.30)"},
        {"Nominal stiffness", "MEd1", "174,69", "5.8.7.3(4), (5.30)"},
        {"Nominal stiffness", "MEd2", "238,21", "5.8.7.3(4), (5.30)"},
        {"Nominal curvature", "MEd1", "310,56", "5.8.8.2(1), (5.31)"},
        {"Nominal curvature", "MEd2", "340,56", "5.8.8.2(1), (5.31)"},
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
    for (const char *wiersz : {"  ρ = As / Ac = 0,01047 ≥ 0,002   [5.8.7.2(2)]",
                               "  Kφ = 1 + β·φef = 1,161 (≥ 1)   [5.8.8.3(4), (5.37)]",
                               "  Kr = (nu − n) / (nu − nbal) = 0,894 (≤ 1)   [5.8.8.3(3), (5.36)]",
                               "  n = NEd / (10³·Ac·fcd) = 0,4861   [5.8.3.1(1)]",
                               "  EI = 10³·(Kc·Ecd·Ic + Ks·Es·Is) = 48 MNm²",
                               "  1/r0 = (εyd/1000) / (0,45·d) = 0,008788 1/m",
                               "  λ = 57,74 > λlim = 34,78: second-order effects must be "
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
    EXPECT_NE(t.find("Nie obliczono: metoda odmówiła, ρ = 0,0008333 < 0,002 (EN 1992-1-1 "
                     "5.8.7.2(2) wymaga ρ ≥ 0,002 dla Ks = 1)."),
              std::string::npos)
        << t;
    // The curvature method did not run: the report says so, and why.
    EXPECT_NE(t.find("  Nie obliczono: metoda nominalnej sztywności zatrzymała obliczenia przed "
                     "nią."),
              std::string::npos)
        << t;
    // The row's bound is the condition as it stands.
    EXPECT_NE(t.find("  ρ = As / Ac = 0,0008333 < 0,002   [5.8.7.2(2)]"), std::string::npos) << t;
    EXPECT_EQ(t.find("≥ 0,002   [5.8.7.2(2)]"), std::string::npos) << t;

    // NEd 6000 on l0 = 10: the column buckles at the nominal stiffness.
    const TBieg nb(Zmien(Przyklad(true), 19, "6000"), 1);
    ASSERT_EQ(nb.wynik, TWynikPliku::Blad_Metody);
    const std::string tekst = Raport_Tekstowy(nb.Raport());
    const double NB = nb.model.Projekt().Stan.Wyniki.NB;
    EXPECT_LT(NB, 6000);
    EXPECT_NE(tekst.find("Not computed: the method refused, NB = " + rtl::Tekst_Sily(NB) +
                         " kN < NEd = 6000,00 kN: the column buckles at the nominal stiffness."),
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
// The creep block of a data file: RH 80 %, t0 28 days, t = ∞, class N, u
// of the outline.
const std::string Pelzanie_80 = "|PELZANIE|80|28||N|";

// The start-up input set with the creep field holding what the creep dialog
// writes for Pelzanie_80: φ of the start-up rectangle 0,4 × 0,6 of C50.
std::string Z_Polem_Pelzania(const std::string &linie) {
    const TPelzanie p = Oblicz_Pelzanie({"80", "28", "", TKlasaCementu::N, ""},
                                        Przekroj_Pelzania(Prostokat, TTekstyWejscia{}), 0);
    return Zmien(linie, 21, Tekst_Pola_Pelzania(p.fi));
}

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
        TNota{"alpha_cc", Start, Zmien(Start, 14, "0")},
        // The creep field holds 1,5 while Annex B gives another φ; with the
        // value the dialog writes, no note.
        TNota{"creep_field_differs", Start + Pelzanie_80, Z_Polem_Pelzania(Start) + Pelzanie_80}),
    [](const auto &p) { return std::string(p.param.kod); });

// Lines 1 to 24 of `linie`, then the bar count and the bars of `bary`.
std::string Z_Pretami(const std::string &linie, const std::string &bary) {
    std::size_t koniec = 0;
    for (int i = 0; i < 24; ++i)
        koniec = linie.find('|', koniec) + 1;
    return linie.substr(0, koniec) + bary;
}

// Columns where EN 1992-1-1 turns the program's decision or keeps it, where
// a simplification of the program shows, or where the input must be refused:
// each an input set with its outcome, the notes it must and must not give,
// the decision by EN that the deciding note carries, whether the summary warns
// of it, and texts of the report with their key numbers.
struct TKolumna {
    const char *nazwa;
    std::string linie;
    TWynikPliku wynik;
    std::vector<std::string> kody, bez_kodow;
    std::optional<bool> drugi_rzad_en; // of the note among `kody` that carries a decision
    bool ostrzezenie_en;               // the summary says EN turns the decision
    std::vector<std::string> teksty;   // in the English report
};

void PrintTo(const TKolumna &k, std::ostream *os) {
    *os << k.nazwa;
}

class Kolumny : public ::testing::TestWithParam<TKolumna> {};

TEST_P(Kolumny, OutcomeNotesDecisionAndKeyNumbers) {
    const TKolumna &k = GetParam();
    const TBieg b(k.linie, 1);
    ASSERT_EQ(b.wynik, k.wynik);
    const TRaportObliczen r = b.Raport();
    const std::string tekst = Raport_Tekstowy(r);
    for (const std::string &kod : k.kody)
        EXPECT_TRUE(std::any_of(r.Uwagi.begin(), r.Uwagi.end(),
                                [&](const TNotaRaportu &n) { return n.Kod == kod; }))
            << kod << "\n"
            << tekst;
    std::optional<bool> decyzja;
    for (const TNotaRaportu &u : r.Uwagi) {
        if (!u.Drugi_Rzad_EN) continue;
        decyzja = u.Drugi_Rzad_EN;
        // The limit by EN: λlim of the program with C = 0,7 in place of
        // 1,7 − rm, or λlim itself when only λ changes.
        const TWyniki &w = b.model.Projekt().Stan.Wyniki;
        const double C_en = u.Kod == "k_min" ? w.C : 0.7;
        EXPECT_NEAR(*u.Lambda_Lim_EN, w.lambda_lim * C_en / w.C, 1e-9 * w.lambda_lim);
    }
    for (const std::string &kod : k.bez_kodow)
        for (const TNotaRaportu &u : r.Uwagi)
            EXPECT_NE(u.Kod, kod) << tekst;
    EXPECT_EQ(decyzja, k.drugi_rzad_en);
    const bool ostrzezenie =
        std::any_of(r.Ostrzezenia.begin(), r.Ostrzezenia.end(),
                    [](const std::string &o) { return o.starts_with("EN 1992-1-1 "); });
    EXPECT_EQ(ostrzezenie, k.ostrzezenie_en) << tekst;
    for (const std::string &t : k.teksty)
        EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
}

// The start-up rectangle with the eight bars of the worked example and a
// transverse load: M0e 60 kNm given, end moments −20 and 20 kNm, NEd 1500 kN.
const std::string Z_Obciazeniem = Z_Pretami(
    Zmien(Zmien(Zmien(Zmien(Zmien(Start, 3, "FALSE"), 14, "-20"), 15, "20"), 22, "60"), 19, "1500"),
    Bary);
// The window's T of C60, unbraced, k1 = k2 = 0,2 given, L 5 m, M01 11,25 and
// M02 30 kNm (rm = 0,375, C = 1,325), NEd 800 kN, four bars of 3,14 cm².
const std::string Teownik_C60 =
    "1|0|TRUE|TRUE|60|1,4|0,4|0,6|0,2|0,1|0,4|0,1|0,3|11,25|30|0,2|0,2|5|800|0,7|1,5|0|435|200|"
    "4|-0,1|0,2|3,14|0,1|0,2|3,14|-0,05|-0,25|3,14|0,05|-0,25|3,14";

// Every field empty, one bar of empty cells.
std::string Puste_Pola() {
    return "0|1|TRUE|FALSE" + std::string(20, '|') + "|1|||";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Raport, Kolumny, ::testing::Values(
    // λ = 31,73 (L 5,5): below λlim = 119,5 with C = 2,7, above 30,98 with
    // C = 0,7; the span moment 60 + 1500·l0/400 = 80,61 kNm governs η.
    TKolumna{"transverse load, EN turns to second order", Zmien(Z_Obciazeniem, 18, "5,5"),
             TWynikPliku::Pierwszy_Rzad, {"transverse_load_C"}, {"unbraced_C"}, true, true,
             {"λ = 31,73 > λlim = 30,98: second-order effects must be considered — this reverses",
              "M0Ede = |M0e| + NEd·ei = 80,61 kNm (in the span)", "MEd = 80,61 kNm"}},
    // L 5: λ = 28,84 stays below 30,98 with C = 0,7.
    TKolumna{"transverse load, EN keeps first order", Z_Obciazeniem, TWynikPliku::Pierwszy_Rzad,
             {"transverse_load_C"}, {}, false, false,
             {"λ = 28,84 ≤ λlim = 30,98: second-order effects may be ignored (the decision is "
              "the same)."}},
    TKolumna{"unbraced T of C60, EN turns to second order", Teownik_C60,
             TWynikPliku::Pierwszy_Rzad, {"unbraced_C"}, {"transverse_load_C"}, true, true,
             {"C = 1,7 − rm = 1,325", "λlim = 34,45"}},
    // k1 = k2 = 0 given: with k = 0,1, l0 = 10 → 0,5·20·(1 + 0,1/0,55) = 11,82 m.
    TKolumna{"given k below 0,1", Przyklad(true), TWynikPliku::Drugi_Rzad,
             {"k_min", "stiffness_beta"}, {"Kr_unsymmetric", "minimum_eccentricity"}, true, false,
             {"l0 = 10 → 11,82 m.", "(the decision is the same)", "5.8.7.3(3)"}},
    // Σ As·Y = 2·3,14·0,25 − 4·3,14·0,125 = 0, yet not mirrored.
    TKolumna{"bars balanced but not mirrored", Z_Pretami(Przyklad(true),
             "6|-0,1|0,25|3,14|0,1|0,25|3,14|-0,15|-0,125|3,14|-0,05|-0,125|3,14|0,05|-0,125|3,14|"
             "0,15|-0,125|3,14"), TWynikPliku::Drugi_Rzad, {"Kr_unsymmetric"}, {}, true, false, {}},
    // M01 = M02 = 1 kNm, L 12, NEd 1500: NEd·e0 = 30 kNm lies between the
    // stiffness method's largest moment (27,53) and the curvature method's
    // (88,83): the largest shown is above it, no note.
    TKolumna{"e0 against the largest moment shown",
             Zmien(Zmien(Zmien(Zmien(Przyklad(true), 14, "1"), 15, "1"), 18, "12"), 19, "1500"),
             TWynikPliku::Drugi_Rzad, {"k_min"}, {"minimum_eccentricity"}, true, false, {}},
    // NEd 7000 kN above the squash load: Kr < 0, a note and a warning.
    TKolumna{"Kr below zero", Zmien(Zmien(Przyklad(true), 19, "7000"), 18, "10"),
             TWynikPliku::Drugi_Rzad, {"Kr_negative"}, {}, true, false,
             {"  ! Nominal curvature: Kr = "}},
    // With a transverse load β = π²/8 is not quoted.
    TKolumna{"transverse load in the span of a slender column",
             Zmien(Zmien(Zmien(Przyklad(true), 3, "FALSE"), 22, "38"), 18, "20"),
             TWynikPliku::Drugi_Rzad, {"stiffness_beta"}, {}, true, false,
             {"c0 = 9,6", "5.8.7.3(2)"}},
    TKolumna{"zero end moment", Zmien(Start, 14, "0"), TWynikPliku::Blad, {"zero_end_moment"}, {},
             std::nullopt, false, {"rm = M01/M02 = 0 is valid", "Enter k1 and k2 directly"}},
    TKolumna{"a dimension below zero", Zmien(Start, 8, "-0,05"), TWynikPliku::Zatrzymany, {}, {},
             std::nullopt, false, {"The section dimension h must be positive (given '-0,05')."}},
    TKolumna{"a flange thicker than the T", Zmien(Zmien(Start, 1, "1"), 10, "0,7"),
             TWynikPliku::Zatrzymany, {}, {}, std::nullopt, false,
             {"The flange is thicker than the section: t = 0,7 m > h = 0,6 m."}},
    // 0,2942 + 0,5762 = 0,8704 in decimal, one ulp above it in binary.
    TKolumna{"flanges that fill the double-T", Zmien(Zmien(Zmien(Zmien(Start, 1, "2"), 8,
             "0,8704"), 10, "0,2942"), 12, "0,5762"), TWynikPliku::Pierwszy_Rzad, {}, {},
             std::nullopt, false, {}},
    // Every field empty: their defaults, and the bar cell named that stops
    // the run.
    TKolumna{"every field empty", Puste_Pola(), TWynikPliku::Blad, {"default_used"}, {},
             std::nullopt, false,
             {"Bar 1, X: '' is not a number (bar cells have no default).",
              "fck = 50 MPa (default value)"}}),
    [](const auto &p) {
        std::string nazwa = p.param.nazwa;
        for (char &z : nazwa)
            if (!std::isalnum(static_cast<unsigned char>(z))) z = '_';
        return nazwa;
    });
// clang-format on

// The notes alone (the JSON's), checked to be the report's notes, in English.
std::vector<TNotaRaportu> Uwagi_Jak_W_Raporcie(const TBieg &b, const TRaportObliczen &r) {
    const std::vector<TNotaRaportu> uwagi = Uwagi_Raportu(
        Dane_Raportu(&*b.model.Migawka(), TWynikPliku::Blad, {}, false, "dane.txt", "", 1));
    EXPECT_EQ(uwagi.size(), r.Uwagi.size());
    for (std::size_t i = 0; i < uwagi.size() && i < r.Uwagi.size(); ++i)
        EXPECT_EQ(uwagi[i].Tekst, r.Uwagi[i].Tekst);
    return uwagi;
}

TEST(Raport, NoteTextsNameTheirNumbers) {
    const TBieg b(Zmien(Start, 19, "abc"), 1);
    const TRaportObliczen r = b.Raport();
    bool znaleziona = false;
    for (const TNotaRaportu &u : r.Uwagi)
        if (u.Kod == "default_used") {
            EXPECT_EQ(u.Tekst,
                      "NEd: the text 'abc' is not a number; the default 300,00 kN was used");
            znaleziona = true;
        }
    EXPECT_TRUE(znaleziona);
    Uwagi_Jak_W_Raporcie(b, r);
}

// The notes alone (the JSON's) are the report's notes with the second axis
// too: a y field that is not a number leaves its note in both.
TEST(Raport, TheNotesAloneHoldTheSecondAxisNotes) {
    const TBieg b(Przyklad(true) + "|OS_Y|1|TRUE|TRUE|abc|25|1|1|0,7|0", 1);
    ASSERT_TRUE(b.model.Migawka()->Os_Y);
    const std::vector<TNotaRaportu> uwagi = Uwagi_Jak_W_Raporcie(b, b.Raport());
    EXPECT_TRUE(std::any_of(uwagi.begin(), uwagi.end(), [](const TNotaRaportu &u) {
        return u.Kod == "default_used" &&
               u.Tekst == "Axis y: M01,y: the text 'abc' is not a number; the default 10,00 kNm "
                          "was used";
    }));
}

// The creep section of the JRC bridge deck (C35/45, Ac = 3,9 m² as a
// rectangle 1 × 3,9 m, u = 11,6 m, RH 80 %, t0 = 22 days, class N, t = ∞):
// the published values to their rounding, each row with its clause.
TEST(Raport, CreepSectionOfTheJrcDeck) {
    std::string linie = Zmien(Zmien(Zmien(Start, 5, "35"), 7, "1"), 8, "3,9");
    linie = Zmien(linie, 21, "1,51") + "|PELZANIE|80|22||N|11,6";
    const TBieg b(linie);
    const TRaportObliczen r = b.Raport();
    const TSekcjaRaportu *sekcja = nullptr;
    for (const TSekcjaRaportu &s : r.Sekcje)
        if (s.Tytul == "Współczynnik pełzania (EN 1992-1-1 Załącznik B)") sekcja = &s;
    ASSERT_NE(sekcja, nullptr);
    // Right after the input data and its table of bars.
    EXPECT_TRUE(r.Sekcje[1].Tytul.starts_with("Pręty ("));
    EXPECT_EQ(&r.Sekcje[2], sekcja);
    const struct {
        const char *symbol;
        double wartosc;
        int miejsca;
        const char *klauzula;
    } wiersze[] = {{"RH", 80, 0, ""},
                   {"Ac", 3.9, 2, ""},
                   {"u", 11.6, 2, ""},
                   {"fcm", 43, 0, "3.1.2, Tablica 3.1"},
                   {"α1", 0.87, 2, "B.1(1), (B.8c)"},
                   {"α2", 0.96, 2, "B.1(1), (B.8c)"},
                   {"α3", 0.90, 2, "B.1(1), (B.8c)"},
                   {"φRH", 1.15, 2, "B.1(1), (B.3b)"},
                   {"β(fcm)", 2.56, 2, "B.1(1), (B.4)"},
                   {"t0,adj", 22, 0, "B.1(2), (B.9)"},
                   {"βH", 1500 * std::sqrt(35.0 / 43), 0, "B.1(1), (B.8b)"},
                   {"βc(t,t0)", 1, 0, "B.1(1), (B.7)"},
                   {"φ(t,t0)", 1.51, 2, "B.1(1), (B.1)"}};
    for (const auto &o : wiersze) {
        SCOPED_TRACE(o.symbol);
        const TWierszRaportu *w = Wiersz(r, "Współczynnik pełzania", o.symbol);
        ASSERT_NE(w, nullptr);
        const double skala = std::pow(10.0, o.miejsca);
        EXPECT_EQ(std::round(rtl::Liczba(w->Wartosc) * skala) / skala,
                  std::round(o.wartosc * skala) / skala);
        EXPECT_EQ(w->Klauzula, o.klauzula);
    }
    EXPECT_EQ(Wiersz(r, "Współczynnik pełzania", "u")->Opis, "podany");
    EXPECT_EQ(Wiersz(r, "Współczynnik pełzania", "βc(t,t0)")->Opis, "t = ∞");
    EXPECT_EQ(Wiersz(r, "Współczynnik pełzania", "βH")->Granica, "(≤ 1500·α3)");
    EXPECT_EQ(sekcja->Zdania,
              (std::vector<std::string>{
                  "Bez korekty temperaturowej (B.10): t0 i t to wiek betonu w dniach przy 20 °C.",
                  "Do pola „wsp. pełzania” wpisuje się φ(t,t0) zaokrąglone do 0,01: 1,51"}));
    for (const TNotaRaportu &u : r.Uwagi)
        EXPECT_NE(u.Kod, "creep_field_differs");
    // Below fcm = 35 MPa: (B.3a), (B.8a), no α1 to α3; English.
    const TBieg c25(Zmien(linie, 5, "25"), 1);
    const TRaportObliczen r25 = c25.Raport();
    EXPECT_EQ(Wiersz(r25, "Creep coefficient (EN 1992-1-1 Annex B)", "φRH")->Klauzula,
              "B.1(1), (B.3a)");
    EXPECT_EQ(Wiersz(r25, "Creep coefficient", "βH")->Granica, "(≤ 1500)");
    EXPECT_EQ(Wiersz(r25, "Creep coefficient", "α1"), nullptr);
    EXPECT_EQ(Wiersz(r25, "Creep coefficient", "u")->Opis, "given");
}

// The section stands whenever the input set holds creep inputs, even when
// the calculation stopped; inputs the annex refuses are said so; without
// them there is no section.
TEST(Raport, CreepSectionWheneverTheInputSetHoldsItsInputs) {
    const auto sekcja = [](const TRaportObliczen &r) -> const TSekcjaRaportu * {
        for (const TSekcjaRaportu &s : r.Sekcje)
            if (s.Tytul.starts_with("Współczynnik pełzania")) return &s;
        return nullptr;
    };
    const TRaportObliczen bez = TBieg(Start).Raport();
    EXPECT_EQ(sekcja(bez), nullptr);
    // M01 above M02 stops the calculation at the input check.
    const TBieg zatrzymany(Zmien(Start, 14, "50") + Pelzanie_80);
    ASSERT_EQ(zatrzymany.wynik, TWynikPliku::Zatrzymany);
    const TRaportObliczen r = zatrzymany.Raport();
    ASSERT_NE(sekcja(r), nullptr);
    EXPECT_FALSE(sekcja(r)->Wiersze.empty());

    const TRaportObliczen odmowa = TBieg(Start + "|PELZANIE|30|28||N|").Raport();
    const TSekcjaRaportu *s = sekcja(odmowa);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Wiersze.empty());
    EXPECT_EQ(s->Zdania, (std::vector<std::string>{
                             "Współczynnika pełzania nie można obliczyć: Wilgotność względna RH = "
                             "30 % leży poza zakresem Załącznika B (od 40 do 100 %)"}));
}

TEST(Raport, CreepNoteNamesTheFieldAndBothValues) {
    const TBieg b(Start + Pelzanie_80, 1);
    std::string tekst;
    for (const TNotaRaportu &u : b.Raport().Uwagi)
        if (u.Kod == "creep_field_differs") {
            EXPECT_EQ(u.Klauzula, "B.1(1)");
            tekst = u.Tekst;
        }
    const TPelzanie p = Oblicz_Pelzanie({"80", "28", "", TKlasaCementu::N, ""},
                                        Przekroj_Pelzania(Prostokat, TTekstyWejscia{}), 1);
    EXPECT_EQ(tekst, "The field “creep ratio” holds '1,5' while φ(t,t0) by Annex B is " +
                         Tekst_Pola_Pelzania(p.fi) + ": the calculation took the field's value.");
}

TEST(Raport, TheCircleDoesNotTakeItsHiddenHeight) {
    const TBieg b(Zmien(Start, 1, "3"));
    const std::string t = Raport_Tekstowy(b.Raport());
    EXPECT_NE(t.find("pole wysokości h (ukryte na zakładce koła) nie wchodzi do obliczeń"),
              std::string::npos);
}

} // namespace

// The window model driven by sequences of user actions, each row of the
// table a sequence with what the window must show after it: captions,
// visibility, the fields of the active shape, the messages and the picture.
#include "rdzen/unt_trevana/model_okna.hpp"
#include "rdzen/unt_trevana/plik_danych.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;
using testy::TRejestrator;

// The sample data files, as lines (the reader of the lines is the core's).
std::vector<std::string> Podziel(const char *linie) {
    // Splits at '|' because the numbers have decimal commas. An empty piece between two bars is
    // kept as an empty line; a '|' at the very end adds none.
    std::vector<std::string> wynik;
    std::istringstream s(linie);
    for (std::string l; std::getline(s, l, '|');)
        wynik.push_back(l);
    return wynik;
}
// Twenty-five leading lines, the last of them the number of bars, then three lines per bar: 25 + 8
// * 3 = 49. The cut-short load test relies on this count.
const TDanePliku Kolo = Czytaj_Linie_Pliku(Podziel(
    "3|1|FALSE|TRUE|30|1,4|0,4|0,6|0,2|0,1|0,4|0,1|0,25|-30|60|0,4|0,8|16|1000|0,7|2|45|435|200|8|"
    "0,19|0|4,91|0,1344|0,1344|4,91|0|0,19|4,91|-0,1344|0,1344|4,91|-0,19|0|4,91|-0,1344|-0,1344|"
    "4,91|0|-0,19|4,91|0,1344|-0,1344|4,91"));
const TDanePliku Teownik_Plik = Czytaj_Linie_Pliku(
    Podziel("1|1|TRUE|FALSE|30|1,4|0,8|0,7|0,3|0,15|0,4|0,1|0,3|40|-80|0,002|0,002|16|3000|0,75|"
            "2|0|435|200|6|-0,1|0,29|4,91|0|0,29|4,91|0,1|0,29|4,91|-0,1|-0,29|4,91|0|-0,29|4,91|"
            "0,1|-0,29|4,91"));

// One action of the user.
struct TZdarzenie {
    // Shown as the trace of a failure that happens while the action runs.
    const char *opis;
    std::function<void(TModelOkna &)> wykonaj;
};

// Tab numbers equal the section types: 0 rectangle, 1 T, 2 double-T, 3 circle. The table therefore
// checks both against one number.
TZdarzenie Zakladka(int i) {
    return {"tab", [i](TModelOkna &m) { m.pgc_Zakladki_Change(i); }};
}
const TZdarzenie Usztywniony{"braced", [](TModelOkna &m) { m.rdb_Usztywn_Click(); }};
// Takes away the third and sixth value labels, 111111 to 110110. The braced choice brings back
// just these two, which is why 110000 after a first-order run becomes 111001.
const TZdarzenie Nieusztywniony{"unbraced", [](TModelOkna &m) { m.rdb_Nieusztywn_Click(); }};
TZdarzenie K1_K2(bool z) {
    return {"k1/k2", [z](TModelOkna &m) { m.chb_K1_K2_Click(z); }};
}
// The argument says that there is no transverse load, so false is the value after which the table
// expects the M0e field enabled.
TZdarzenie Bez_M0e(bool z) {
    return {"no transverse load", [z](TModelOkna &m) { m.chb_M0e_Click(z); }};
}
// The lambda keeps the bare pointer t, so the text must live until the sequence is run; string
// literals do.
TZdarzenie Wpisz(TPole p, const char *t) {
    return {"type", [p, t](TModelOkna &m) { m.Wpisz(p, t); }};
}
// After a run this resets the captions to zero but leaves the inequality sign, headings and label
// visibility of that run.
const TZdarzenie Klik{"click into a field", [](TModelOkna &m) { m.Zmiana_Danych_Click(); }};
const TZdarzenie Oblicz{"Obliczenia", [](TModelOkna &m) { m.btn_Obliczenia_Click(); }};
const TZdarzenie Angielski{"English", [](TModelOkna &m) { m.img_English_Click(); }};
const TZdarzenie Polski{"Polish", [](TModelOkna &m) { m.img_Polski_Click(); }};
const TZdarzenie Logo{"logo", [](TModelOkna &m) { m.img_LogoZorvan_Click(); }};
// The model's refusal at a limit is ignored here, so a sequence may step too far. The up-down row
// goes 1, 2, 3, 2, 3, 2, 1, and its last step down changes nothing.
TZdarzenie Strzalka(int k) {
    return {"up-down", [k](TModelOkna &m) { m.upd_licz_pret_Krok(k); }};
}
// d is captured by reference and read only when the sequence runs. Pass a namespace constant such
// as Kolo; a temporary would be gone by then.
TZdarzenie Wczytaj(const TDanePliku &d) {
    return {"load", [&d](TModelOkna &m) { m.Wczytaj(d); }};
}

// What the window must show after a sequence; unset parts are not checked.
struct TOczekiwane {
    // Rows set these members with designated initializers, which C++ accepts only in declaration
    // order. Moving a member here means reordering the rows.
    std::optional<std::string> Nierownosc{};
    std::optional<std::string> Naglowki{};   // "10": MNS heading shown, MNK hidden
    // One digit per label, 1 for visible: MEd1, MEd2, MEde of MNS, then the same three of MNK.
    std::optional<std::string> Widoczne{};   // the six value labels, "110000"
    // May be shorter than six, and then only the leading captions are compared. More than six
    // would index past the label array in the test.
    std::vector<std::string> Podpisy{};      // the six captions, when given
    std::optional<std::string> Wymiary{};    // visible geometry fields, "bd1 h"
    std::optional<std::string> Opisy{};      // captions of bd1, t1, teta1, teta2
    std::optional<int> Typ{};                // Typ_Przekroju and the active tab
    std::optional<bool> M0e_Aktywne{};       // lbe_M0e_ enabled
    std::optional<int> Wiersze{};            // bar rows shown
    // Compared in every row: leaving it out demands that the sequence produced no message at all.
    std::vector<std::string> Komunikaty{};   // messages in order (all checked)
    std::optional<std::string> Zakladka_0{}; // caption of the first tab
};

struct TSekwencja {
    // Also becomes the test's name once other characters are replaced by '_', so two rows must
    // still differ after that.
    const char *nazwa;
    std::vector<TZdarzenie> zdarzenia;
    TOczekiwane oczekiwane;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TSekwencja. Without it a row would be printed as raw bytes.
void PrintTo(const TSekwencja &s, std::ostream *os) {
    *os << s.nazwa;
}

std::string Flagi(std::initializer_list<bool> f) {
    std::string s;
    for (bool b : f)
        s += b ? '1' : '0';
    return s;
}

// Captions after a reset have one space after '='. At the start five of the six have two, so the
// first row spells its own out and can tell an untouched panel from a reset one.
const std::vector<std::string> Wyzerowane = {"MEd1 = 0,00 kNm", "MEd2 = 0,00 kNm",
                                             "MEde = 0,00 kNm", "MEd1 = 0,00 kNm",
                                             "MEd2 = 0,00 kNm", "MEde = 0,00 kNm"};

class Sekwencje : public ::testing::TestWithParam<TSekwencja> {};

// Each row gets a fresh model and recorder, and the window is checked only after the last action.
// rej is declared first because the model is built on it and must not outlive it.
TEST_P(Sekwencje, ShowWhatTheWindowMustShow) {
    const TSekwencja &s = GetParam();
    TRejestrator rej;
    TModelOkna m(rej);
    for (const TZdarzenie &z : s.zdarzenia) {
        // Covers one pass of the loop, so failures of the checks further down do not carry an
        // action's name.
        SCOPED_TRACE(z.opis);
        z.wykonaj(m);
    }
    const TWidok &w = m.Widok();
    const TPanelWynikow &p = m.Projekt().Panel;
    const TOczekiwane &o = s.oczekiwane;
    if (o.Nierownosc) {
        EXPECT_EQ(p.lbl_nierownosc_, *o.Nierownosc);
    }
    if (o.Naglowki) {
        EXPECT_EQ(Flagi({p.lbl_tekst_MNS_, p.lbl_tekst_MNK_}), *o.Naglowki);
    }
    // This order gives the digits of Widoczne and the entries of Podpisy their meaning; change all
    // three together.
    const TEtykieta *e[] = {&p.lbl_MNS_Med1_, &p.lbl_MNS_Med2_, &p.lbl_MNS_Mede_,
                            &p.lbl_MNK_Med1_, &p.lbl_MNK_Med2_, &p.lbl_MNK_Mede_};
    if (o.Widoczne) {
        EXPECT_EQ(Flagi({e[0]->Visible, e[1]->Visible, e[2]->Visible, e[3]->Visible, e[4]->Visible,
                         e[5]->Visible}),
                  *o.Widoczne);
    }
    for (std::size_t i = 0; i < o.Podpisy.size(); ++i)
        EXPECT_EQ(e[i]->Caption, o.Podpisy[i]) << i;
    if (o.Wymiary) {
        std::string widoczne;
        using enum TPole;
        // The order of this list, not that of the window, decides the order of names in the
        // expected text, as in "bd1 h bs t1 bd2 t2".
        for (TPole pole : {lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_, lbe_r_}) {
            if (!w[pole].Visible) continue;
            std::string nazwa(Opis(pole).Nazwa.substr(4)); // "lbe_bd1_" -> "bd1"
            nazwa.pop_back();
            widoczne += (widoczne.empty() ? "" : " ") + nazwa;
        }
        EXPECT_EQ(widoczne, *o.Wymiary);
    }
    if (o.Opisy) {
        EXPECT_EQ(w[TPole::lbe_bd1_].Opis + "|" + w[TPole::lbe_t1_].Opis + "|" +
                      w[TPole::lbe_Teta1_K1_].Opis + "|" + w[TPole::lbe_Teta2_K2_].Opis,
                  *o.Opisy);
    }
    if (o.Typ) {
        EXPECT_EQ(w.pgc_Zakladki_, *o.Typ);
        EXPECT_EQ(m.Projekt().Stan.Typ_Przekroju, *o.Typ);
    }
    if (o.M0e_Aktywne) {
        EXPECT_EQ(w[TPole::lbe_M0e_].Enabled, *o.M0e_Aktywne);
    }
    if (o.Wiersze) {
        EXPECT_EQ(w.Wiersze, *o.Wiersze);
    }
    // Not guarded by a condition, unlike the other fields: an unexpected message fails a row that
    // says nothing about messages.
    EXPECT_EQ(rej.Zdarzenia, o.Komunikaty);
    if (o.Zakladka_0) {
        EXPECT_EQ(w.Zakladki[0], *o.Zakladka_0);
    }
    // Whatever happened, the picture shows the section of the active shape.
    EXPECT_FALSE(w.Rysunek.empty());
}

using enum TPole;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabela, Sekwencje, ::testing::Values(
    TSekwencja{"start", {}, {
        .Nierownosc = " >", .Naglowki = "11", .Widoczne = "111111",
        .Podpisy = {"MEd1 = 0,00 kNm", "MEd2 =  0,00 kNm", "MEde =  0,00 kNm",
                    "MEd1 =  0,00 kNm", "MEd2 =  0,00 kNm", "MEde =  0,00 kNm"},
        .Wymiary = "bd1 h", .Opisy = "b [m]|t1 [m]|teta1 [rad]|teta2 [rad]", .Typ = 0,
        .M0e_Aktywne = false, .Wiersze = 1, .Zakladka_0 = "Prostokąt"}},
    TSekwencja{"start, run: first order", {Oblicz}, {
        .Nierownosc = "<=", .Naglowki = "00", .Widoczne = "110000",
        .Podpisy = {"MEd1 =    13,75 kNm", "MEd2 =    33,75 kNm", "MEde =  0,00 kNm"}}},
    TSekwencja{"start, T, load the circle, run", {Zakladka(1), Wczytaj(Kolo), Oblicz}, {
        .Nierownosc = " >", .Naglowki = "11", .Widoczne = "111111",
        .Podpisy = {"MEd1 =    61,06 kNm", "MEd2 =    91,06 kNm", "MEde =   340,45 kNm",
                    "MEd1 =    61,06 kNm", "MEd2 =    91,06 kNm", "MEde =   270,15 kNm"},
        .Wymiary = "r", .Opisy = "bd [m]|t [m]|k1 [-]|k2 [-]", .Typ = 3, .M0e_Aktywne = true,
        .Wiersze = 8}},
    TSekwencja{"load the T-section, run", {Wczytaj(Teownik_Plik), Oblicz}, {
        .Nierownosc = " >",
        .Podpisy = {"MEd1 =   140,14 kNm", "MEd2 =   180,14 kNm", "MEde =   372,40 kNm",
                    "MEd1 =   140,14 kNm", "MEd2 =   180,14 kNm", "MEde =   528,86 kNm"},
        .Wymiary = "bd1 h bs t1", .Opisy = "bd [m]|t [m]|teta1 [rad]|teta2 [rad]", .Typ = 1,
        .Wiersze = 6}},
    TSekwencja{"braced, unbraced, braced after a first-order result",
        {Oblicz, Nieusztywniony, Usztywniony}, {
        // the braced choice shows both MEde labels, also beside a first-order result
        .Nierownosc = "<=", .Naglowki = "00", .Widoczne = "111001",
        .Podpisy = Wyzerowane}},
    TSekwencja{"unbraced hides both MEde labels", {Nieusztywniony}, {
        .Nierownosc = " >", .Widoczne = "110110", .Podpisy = Wyzerowane}},
    TSekwencja{"k1, k2 given, then not", {K1_K2(true)}, {
        .Podpisy = Wyzerowane, .Opisy = "b [m]|t1 [m]|k1 [-]|k2 [-]"}},
    TSekwencja{"k1, k2 back to rotations", {K1_K2(true), K1_K2(false)}, {
        .Opisy = "b [m]|t1 [m]|teta1 [rad]|teta2 [rad]"}},
    TSekwencja{"transverse load keeps the results", {Oblicz, Bez_M0e(false)}, {
        .Nierownosc = "<=", .Podpisy = {"MEd1 =    13,75 kNm"}, .M0e_Aktywne = true}},
    TSekwencja{"a click into a field after a run", {Oblicz, Klik}, {
        .Nierownosc = "<=", .Naglowki = "00", .Widoczne = "110000", .Podpisy = Wyzerowane}},
    TSekwencja{"tabs: double-T then circle then rectangle", {Zakladka(2), Zakladka(3), Zakladka(0)}, {
        .Wymiary = "bd1 h", .Opisy = "b [m]|t1 [m]|teta1 [rad]|teta2 [rad]", .Typ = 0}},
    TSekwencja{"tab double-T", {Zakladka(2)}, {
        .Wymiary = "bd1 h bs t1 bd2 t2", .Opisy = "bd1 [m]|t1 [m]|teta1 [rad]|teta2 [rad]",
        .Typ = 2}},
    TSekwencja{"up-down to 3 and below 1", {Strzalka(1), Strzalka(1), Strzalka(-1), Strzalka(1),
                                            Strzalka(-1), Strzalka(-1), Strzalka(-1)}, {
        .Podpisy = Wyzerowane, .Wiersze = 1}},
    TSekwencja{"English, then a refused M0e", {Angielski, Bez_M0e(false), Oblicz}, {
        .Komunikaty = {"Pokaz: M0e value must be positive", "Fokus: lbe_M0e_"},
        .Zakladka_0 = "Rectangle"}},
    TSekwencja{"English and back", {Angielski, Polski, Logo}, {
        .Komunikaty = {"Pokaz: " + std::string(Tekst(TTekst::Informacja, 0))},
        .Zakladka_0 = "Prostokąt"}},
    TSekwencja{"a method error in English", {Angielski, Wpisz(lbe_L_, "25"), Oblicz}, {
        .Nierownosc = " >", .Podpisy = {"MEd1 = 0,00 kNm"},
        .Komunikaty = {"Pokaz: error: ro < 0,002, change data"}}},
    TSekwencja{"moments in the wrong order", {Wpisz(lbe_M01_, "40"), Oblicz}, {
        .Nierownosc = " >", .Komunikaty = {"Pokaz: Popraw wartości momentów"}}}
), [](const auto &p) {
    // GoogleTest accepts only letters, digits and '_' in parameter names: "k1, k2 given, then not"
    // becomes "k1__k2_given__then_not". The cast matters because isalnum is undefined for negative
    // char values.
    std::string n;
    for (char c : std::string(p.param.nazwa))
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});
// clang-format on

TEST(Model, LanguageCaptionsAndPanelTitles) {
    TRejestrator rej;
    TModelOkna m(rej);
    EXPECT_EQ(m.Widok().lbl_Beton_Left, 38); // the layout's place until a language is chosen
    m.img_English_Click();
    const TWidok &w = m.Widok();
    EXPECT_EQ(w.Caption, "Slenderness effect");
    EXPECT_EQ(w.Tytul_Aplikacji, "Slenderness effect");
    EXPECT_EQ(w.gbx_Wyniki_, "Results");
    EXPECT_EQ(w.lbl_tekst_MNS_, "Nominal stiffness");
    EXPECT_EQ(w[TPole::lbe_wsp_].Opis, "partial coefficient");
    EXPECT_EQ(w[TPole::lbe_pelz_].Opis, "creep ratio");
    EXPECT_EQ(w.lbe_licz_pret_.Opis, "number of bars");
    EXPECT_EQ(w.Zakladki[3], "Circle");
    EXPECT_EQ(w.lbl_Beton_Left, 30);
    EXPECT_EQ(w.lbl_Stal_Left, 116);
    EXPECT_EQ(w[TPole::lbe_fck_].Opis, "fck [MPa]"); // symbols stay
    m.img_Polski_Click();
    // Choosing Polish sets 39, not the 38 of the start, so going back to Polish does not restore
    // the initial layout exactly.
    EXPECT_EQ(m.Widok().lbl_Beton_Left, 39);
    EXPECT_EQ(m.Widok()[TPole::lbe_wsp_].Opis, "częściowy wsp.");
}

TEST(Model, UpDownStopsAtItsLimits) {
    TRejestrator rej;
    TModelOkna m(rej);
    // At the lower limit the step reports false and the text stays "1".
    EXPECT_FALSE(m.upd_licz_pret_Krok(-1));
    EXPECT_EQ(m.Widok().Teksty.lbe_licz_pret_, "1");
    // Starts at 2 because the model already has one bar; pass i raises the count to i. With the
    // limit at 50 that makes 49 accepted steps.
    for (int i = 2; i <= Maks_Pretow; ++i)
        ASSERT_TRUE(m.upd_licz_pret_Krok(1));
    EXPECT_FALSE(m.upd_licz_pret_Krok(1));
    // A literal on purpose of the check: the loop follows Maks_Pretow, so only this and the next
    // line notice a changed limit.
    EXPECT_EQ(m.Widok().Teksty.lbe_licz_pret_, "50");
    EXPECT_EQ(m.Widok().Wiersze, 50);
}

TEST(Model, LoadRestoresTheInputSetAndARunGivesTheSameAsTheLoadedOne) {
    TRejestrator rej;
    TModelOkna m(rej);
    m.Wczytaj(Kolo);
    // The round trip is compared as file lines, which covers every value the file holds, texts and
    // flags alike.
    const TDanePliku d = m.Dane_Pliku();
    EXPECT_EQ(Linie_Pliku(d), Linie_Pliku(Kolo));
    // line 2 other than 0 or 1 keeps the braced choice
    TDanePliku inny = Kolo;
    // Kolo itself has 1 in this line. Unbraced is chosen before the load, so a model that took 7
    // for "braced" would be caught.
    inny.Usztywniony = 7;
    m.rdb_Nieusztywn_Click();
    m.Wczytaj(inny);
    EXPECT_FALSE(m.Projekt().Stan.Usztywniony);
    EXPECT_TRUE(m.Widok().rdb_Nieusztywn_.Checked);
}

TEST(Model, ALoadOfAFileCutShortInTheBarRowsSaysWhereItEnds) {
    TRejestrator rej;
    TModelOkna m(rej);
    std::vector<std::string> linie = Linie_Pliku(Kolo);
    ASSERT_EQ(linie.size(), 49u); // eight bars from line 26
    linie.resize(45);             // bar 7 without its area
    // The input set loads; the refresh then meets the empty cell.
    EXPECT_EQ(Komunikat_Bledu([&] { m.Wczytaj(Czytaj_Linie_Pliku(linie)); }),
              "'' is not a valid floating point value");
    // The message was recorded although Wczytaj ended in an exception, so the user learns the
    // cause before the conversion error.
    EXPECT_EQ(rej.Zdarzenia,
              (std::vector<std::string>{"Pokaz: The file ends after line 45, in the bar rows: from "
                                        "bar 7 (line 46) on, the missing cells are left empty"}));
    // Indices here count from 0: row 6 is bar 7, column 2 its third cell.
    EXPECT_EQ(m.Widok().Teksty.edt_pret[6][2], "");
    // Emptied so that the check below sees only the second load, which must succeed on the same
    // model after the failed one.
    rej.Zdarzenia.clear();
    m.Wczytaj(Kolo);
    EXPECT_TRUE(rej.Zdarzenia.empty());
}

TEST(Model, ARepaintReportsAFailingRefreshOncePerInput) {
    TRejestrator rej;
    TModelOkna m(rej);
    // The first repaint returns the error text, the next one nothing, as the input has not changed
    // in between.
    m.Wpisz(TPole::lbe_bd1_, "0");
    EXPECT_EQ(m.FormPaint(), std::optional<std::string>("Floating point division by zero"));
    EXPECT_EQ(m.FormPaint(), std::nullopt);
    EXPECT_EQ(m.Widok().Rysunek.size(), 1u); // the white background only
    // Same value, different text: the new input counts as a change, so the error is reported once
    // more.
    m.Wpisz(TPole::lbe_bd1_, "0,0");
    EXPECT_EQ(m.FormPaint(), std::optional<std::string>("Floating point division by zero"));
    // "Pokaż przekrój" reports every time (through the caller); the repaint
    // after it does not repeat it.
    EXPECT_EQ(Komunikat_Bledu([&] { m.btn_Pokaz_Click(); }), "Floating point division by zero");
    EXPECT_EQ(m.FormPaint(), std::nullopt);
    // A valid width ends the error state, and the picture grows from the lone background to six
    // items.
    m.Wpisz(TPole::lbe_bd1_, "0,4");
    EXPECT_EQ(m.FormPaint(), std::nullopt);
    EXPECT_EQ(m.Widok().Rysunek.size(), 6u);
}

TEST(Model, ARefreshErrorAtAStepOfTheUpDownStillResetsTheResults) {
    TRejestrator rej;
    TModelOkna m(rej);
    m.btn_Obliczenia_Click();
    // Row 2 is not in use yet while there is one bar, so the bad text does no harm until the step
    // up brings it in.
    m.Wpisz_Komorke(2, 1, "abc");
    EXPECT_EQ(Komunikat_Bledu([&] { m.upd_licz_pret_Krok(1); }),
              "'abc' is not a valid floating point value");
    // The step itself stands despite the exception: the count is 2, and the captions of the
    // earlier run have been reset to zero.
    EXPECT_EQ(m.Widok().Wiersze, 2);
    EXPECT_EQ(m.Projekt().Panel.lbl_MNS_Med1_.Caption, "MEd1 = 0,00 kNm");
}

// A run takes the bars its section refresh read: after an edit, and after
// a tab switch that drew from the held texts, it has the cells as they are.
TEST(Model, EachRunHasTheBarsAsTheCellsAreNow) {
    // Both with and without drawing, since the bars must reach a run in either mode; the trailing
    // << rysuj tells which one failed.
    for (const bool rysuj : {true, false}) {
        TRejestrator rej;
        TModelOkna m(rej, rysuj);
        const auto As_po_biegu = [&] {
            m.btn_Obliczenia_Click();
            return m.Projekt().Stan.Przekroj.As;
        };
        EXPECT_EQ(As_po_biegu(), 0.0) << rysuj;
        // Rows and columns count from 1 in this call. The text is divided by 10000 on its way to
        // the result: "10" gives 0.001 and "15" gives 0.0015.
        m.Wpisz_Komorke(1, 3, "10");
        EXPECT_EQ(As_po_biegu(), 0.001) << rysuj;
        // A second run without an edit must give the same value, so bars may not be added to those
        // of the run before.
        EXPECT_EQ(As_po_biegu(), 0.001) << rysuj;
        m.pgc_Zakladki_Change(Teownik);
        // Edited while the T is the active shape. Back on the rectangle, the run must use 15, not
        // the 10 it had when that tab was left.
        m.Wpisz_Komorke(1, 3, "15");
        m.pgc_Zakladki_Change(Prostokat);
        EXPECT_EQ(As_po_biegu(), 0.0015) << rysuj;
        m.Wpisz_Komorke(1, 1, "abc");
        EXPECT_EQ(Komunikat_Bledu([&] { m.btn_Obliczenia_Click(); }),
                  "'abc' is not a valid floating point value");
        // Repairs the cell that made the run throw. The next run has to read both cells anew,
        // giving 1 / 10000 = 0.0001.
        m.Wpisz_Komorke(1, 1, "0,1");
        m.Wpisz_Komorke(1, 3, "1");
        EXPECT_EQ(As_po_biegu(), 0.0001) << rysuj;
    }
}

TEST(Model, WithoutDrawingNothingIsKeptButDrawingErrorsRemain) {
    TRejestrator rej;
    // The second argument turns drawing off. Rysunek then stays empty, while the run below still
    // computes its first-order result.
    TModelOkna m(rej, false);
    EXPECT_TRUE(m.Widok().Rysunek.empty());
    EXPECT_EQ(m.btn_Obliczenia_Click(), TWynikBiegu::Pierwszy_Rzad);
    // A T of zero area: its centroid cannot be found.
    m.pgc_Zakladki_Change(Teownik);
    // With both widths zero the area is zero too. The error is an invalid operation here, unlike
    // the division by zero that a rectangle of zero width gives.
    m.Wpisz(TPole::lbe_bd1_, "0");
    m.Wpisz(TPole::lbe_bs_, "0");
    EXPECT_EQ(Komunikat_Bledu([&] { m.btn_Pokaz_Click(); }), "Invalid floating point operation");
    EXPECT_TRUE(m.Widok().Rysunek.empty());
    // "Obliczenia" refuses such dimensions before anything is computed.
    EXPECT_EQ(m.btn_Obliczenia_Click(), TWynikBiegu::Zatrzymany);
    // The run stops with a message instead of an exception. It names bd, although bs is zero as
    // well, and quotes the text as typed.
    EXPECT_EQ(rej.Zdarzenia.back(), "Pokaz: Wymiar przekroju bd musi być dodatni (podano '0').");
}

} // namespace

/*
 * Turns the snapshot of a calculation into a report in Polish or English, made of titled sections
 * with rows, sentences and tables, plus notes, warnings and drawings, and prints such a report as
 * plain text. Zbuduj_Raport gives the data to a TBudowa, whose Buduj calls the section methods in
 * a fixed order; they append to one shared report and read the run through pointers that Poczatek
 * sets, so Poczatek has to come first. For a second bending axis Druga_Os points the same members
 * at the run about y, calls some of the same methods again and then puts the x run back. Besides
 * printing stored results the code evaluates some formulas anew: quotients before their bounds,
 * the creep coefficient and the values the notes compare. Raport_Tekstowy works from the finished
 * report alone and needs no snapshot.
 */
#include "rdzen/unt_trevana/raport.hpp"

#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/liczby_raportu.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/ksztalt.hpp"
#include "rdzen/unt_trevana/wykres.hpp"
#include "rdzen/unt_trevana/wykres_ukosny.hpp"
#include "rdzen/unt_trevana/wzory_pelzanie.hpp"
#include "rdzen/unt_trevana/wzory_ukosne.hpp"
#include "rdzen/wersja.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string_view>

namespace trevana {

namespace {

using wzory::TWzor;

using rtl::Tekst_Danej;
using rtl::Tekst_Sily;
using rtl::Tekst_Wielkosci;
using rtl::Tekst_Wobec;
using rtl::Tekst_Wykorzystania;
using rtl::Teksty_Pary;

// Whether a unit is a force's or a moment's.
bool Jednostka_Sily(std::string_view jednostka) {
    // Only these two exact spellings count. Tekst_Wartosci and Dana both choose the number format
    // by this test, so a force given in another unit would lose its two decimals and be printed to
    // significant digits.
    return jednostka == "kN" || jednostka == "kNm";
}

// The characters of a UTF-8 text (its bytes that start one), for aligning.
std::size_t Liczba_Znakow(std::string_view t) {
    // Bytes of the form 10xxxxxx continue a character and are left out of the count. "As [cm²]" is
    // 9 bytes long but counts as 8, because ² takes two bytes; padding by bytes would shift such a
    // column by one.
    return static_cast<std::size_t>(
        std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A computed value by the report's precision rule, chosen by its unit:
// forces and moments to two decimals, second moments as a power of ten,
// anything else to four significant digits.
std::string Tekst_Wartosci(double x, std::string_view jednostka) {
    if (Jednostka_Sily(jednostka)) return Tekst_Sily(x);
    // The unit is compared byte for byte with the superscript ⁴. A row whose unit were spelt "m4"
    // would miss this branch and print a small second moment as an ordinary number.
    if (jednostka == "m⁴") return rtl::Tekst_Potegi(x);
    return Tekst_Wielkosci(x);
}

// A bar cell as the table of bars shows it: the number it holds as it was
// read, a text that is not a number as it stands.
std::string Komorka_Preta(const std::string &tekst) {
    // There are three ways out: a number is written in the report's own form, a text that is no
    // number comes back as typed, and a number too large raises an error that is swallowed here,
    // so that the typed text is returned as well. The table of bars can therefore be listed even
    // when such a cell is what stopped the calculation.
    try {
        if (const std::optional<double> w = rtl::Sprobuj_Liczbe(tekst)) return Tekst_Danej(*w);
    } catch (const rtl::TBlad &) { // a number beyond the range of a double
    }
    return tekst;
}

// A utilisation beside its bound of 1.
std::string Tekst_Eta(double eta) {
    // This is for printing only. The verdicts compare the unrounded eta with 1 themselves, so the
    // text never decides whether a section holds.
    return Tekst_Wobec(eta, 1, Tekst_Wykorzystania(eta));
}

// "λ = 34,14 > λlim = 33,12": two values and their comparison, with the
// digits it takes to tell them apart.
std::string Porownanie(const std::string &a, double x, const std::string &b, double y,
                       std::string (*zapis)(double) = nullptr) {
    // The sign between the two texts comes from the unrounded numbers, not from what is printed.
    // The optional zapis is handed on to Teksty_Pary as the way to write both numbers; null leaves
    // the choice to that function.
    const auto [tx, ty] = Teksty_Pary(x, y, zapis);
    return a + " = " + tx + (x > y ? " > " : x < y ? " < " : " = ") + b + " = " + ty;
}

// A clause as a report in language `jezyk` writes it: "Table 3.1" is
// "Tablica 3.1" in Polish.
std::string Klauzula_W_Jezyku(std::string klauzula, std::uint8_t jezyk) {
    // The search goes on behind the inserted word, and "Tablica " does not contain "Table ", so a
    // clause already translated passes through unchanged. That matters because Wiersze_Pelzania
    // translates its own rows and Buduj then runs over them again. "3.1.7(1), Table 3.1" becomes
    // "3.1.7(1), Tablica 3.1".
    if (jezyk != 0) return klauzula;
    static constexpr std::string_view Tabela = "Table ", Tablica = "Tablica ";
    for (std::size_t i = klauzula.find(Tabela); i != std::string::npos;
         i = klauzula.find(Tabela, i + Tablica.size()))
        klauzula.replace(i, Tabela.size(), Tablica);
    return klauzula;
}

// A message of the window as a report in language `jezyk` writes it: the
// fixed prefix of the error report in the report's language.
std::string Komunikat_W_Jezyku(const std::string &komunikat, std::uint8_t jezyk) {
    // Only the prefix is exchanged; the rest of the message keeps the wording it was raised with.
    // A message without the prefix, and every message of a Polish report, is returned as it is.
    const std::string_view prefiks = Prefiks_Bledu;
    if (jezyk == 0 || !komunikat.starts_with(prefiks)) return komunikat;
    return std::string(Tekst(TNapis::Prefiks_Bledu_Raportu, jezyk)) +
           komunikat.substr(prefiks.size());
}

// The section for the report: the window's drawing with a margin round it
// for the overall dimensions, the centroid marked (⊕), each bar numbered as
// in the table of bars. Empty when the section cannot be drawn.
constexpr int Margines_Lewy = 80, Margines_Gorny = 16, Margines_Prawy = 24, Margines_Dolny = 46;

std::string Tekst_Wymiaru(double m) {
    return Tekst_Wielkosci(m) + " m";
}

// Returns false with r untouched when the drawing raises an error or gives no usable scale. The
// results are put into r only at the very end, so the caller can fall back on the snapshot's own
// drawing without clearing anything first.
bool Rysunek_Przekroju(const TMigawka &m, TRaportObliczen &r) {
    TRamka ramka;
    TRysunek rys;
    std::vector<TPret> prety;
    try {
        Rysuj_Przekroj(m.Projekt.Stan, m.Teksty, ramka, &rys, Szerokosc_Obrazu, Wysokosc_Obrazu,
                       &prety);
    } catch (const std::exception &) {
        return false;
    }
    // The negated test also catches a NaN, which "Skala <= 0" would let pass. A scale that is not
    // finite has to be refused as well, since the lround calls below would have no defined result
    // for it.
    if (!(ramka.Skala > 0) || !std::isfinite(ramka.Skala)) return false;
    const int W = Szerokosc_Obrazu, H = Wysokosc_Obrazu;
    // The existing primitives are moved into the margin before any new one is added. The dimension
    // lines, the centroid mark and the bar numbers below are computed with the margin already in
    // them, so moving after adding would shift them twice.
    for (TPrymityw &p : rys)
        for (TPunkt &pk : p.Punkty) {
            pk.x += Margines_Lewy;
            pk.y += Margines_Gorny;
        }
    // Model point [m] to the pixel of the drawing with its margin.
    const auto x = [&](double X) {
        // With a scale of 500 px/m and an origin at 20 px, X = 0.4 m lands on 80 + 20 + 200 = 300
        // px. The margin moves the drawing but does not change its scale.
        return Margines_Lewy + ramka.Poczatek_X + static_cast<int>(std::lround(X * ramka.Skala));
    };
    const auto y = [&](double Y) {
        // Pixel rows count downwards while Y grows upwards, so the distance is subtracted from the
        // bottom edge. As a result y1, made from Ymin, is the larger of the two pixel values
        // below.
        return Margines_Gorny + H - ramka.Poczatek_Y -
               static_cast<int>(std::lround(Y * ramka.Skala));
    };
    const auto linia = [&](std::initializer_list<TPunkt> punkty) {
        rys.push_back({TPrymityw::TRodzaj::Lamana, punkty, Czarny, {}, {}});
    };
    const auto napis = [&](TPunkt pk, std::string t, TWyrownanie w, TKolor kolor = Czarny) {
        rys.push_back({TPrymityw::TRodzaj::Tekst, {pk}, kolor, {}, std::move(t), w});
    };
    // The overall width under the section, the overall height left of it.
    const int x1 = x(ramka.Xmin), x2 = x(ramka.Xmax), y1 = y(ramka.Ymin), y2 = y(ramka.Ymax);
    const int yw = Margines_Gorny + H + 12, xw = Margines_Lewy - 12;
    linia({{x1, yw}, {x2, yw}});
    linia({{x1, yw - 5}, {x1, yw + 5}});
    linia({{x2, yw - 5}, {x2, yw + 5}});
    napis({(x1 + x2) / 2, yw + 4}, Tekst_Wymiaru(ramka.Xmax - ramka.Xmin),
          {TWyrownanie::Srodek, TWyrownanie::Gora});
    linia({{xw, y1}, {xw, y2}});
    linia({{xw - 5, y1}, {xw + 5, y1}});
    linia({{xw - 5, y2}, {xw + 5, y2}});
    napis({xw - 4, (y1 + y2) / 2}, Tekst_Wymiaru(ramka.Ymax - ramka.Ymin),
          {TWyrownanie::Prawo, TWyrownanie::Posrodku});
    // The centroid of the concrete on the vertical axis.
    const TKolor czerwony{200, 0, 0};
    // Model coordinates start on the vertical axis at mid-height, so the centroid stands at X = 0
    // and Y = Przesuniecie_SC. The mark has a fixed size in pixels, a circle of radius 6 with arms
    // of 9, and does not follow the scale.
    const int xs = x(0), ys = y(m.Projekt.Stan.Przesuniecie_SC);
    rys.push_back(
        {TPrymityw::TRodzaj::Elipsa, {{xs - 6, ys - 6}, {xs + 6, ys + 6}}, czerwony, {}, {}});
    rys.push_back({TPrymityw::TRodzaj::Lamana, {{xs - 9, ys}, {xs + 9, ys}}, czerwony, {}, {}});
    rys.push_back({TPrymityw::TRodzaj::Lamana, {{xs, ys - 9}, {xs, ys + 9}}, czerwony, {}, {}});
    // Each bar's number above and right of its disc.
    for (std::size_t i = 0; i < prety.size(); ++i) {
        const TPret &p = prety[i];
        // A bar without area gets no number in the picture, but the counter still runs on, so that
        // the remaining numbers agree with the rows of the table of bars.
        if (!(p.As > 0)) continue;
        // The radius of a disc with the bar's area: As = 0.000314 m² gives about 0.01 m. The label
        // is anchored at the upper right corner of the square round that disc, so it keeps clear
        // of bars of any diameter.
        const double rho = std::sqrt(p.As / std::numbers::pi);
        napis({x(p.X + rho) + 1, y(p.Y + rho) + 1}, std::to_string(i + 1),
              {TWyrownanie::Lewo, TWyrownanie::Dol}, TKolor{0, 0, 160});
    }
    // Written last, when nothing more can return false. The size grows by 80 + 24 = 104 px in
    // width and 16 + 46 = 62 px in height, while Przekroj_Skala stays the scale of the drawing
    // without margins.
    r.Przekroj = std::move(rys);
    r.Przekroj_Szerokosc = W + Margines_Lewy + Margines_Prawy;
    r.Przekroj_Wysokosc = H + Margines_Gorny + Margines_Dolny;
    r.Przekroj_Skala = ramka.Skala;
    return true;
}

// The size of the N–M diagram in the report [px of its drawing].
constexpr int Szerokosc_Wykresu = 520, Wysokosc_Wykresu = 400;

// Builds a single report: Buduj moves the result out of the object, so it is meant to be called
// once. The object keeps a reference to the report data and pointers into its snapshot, and both
// have to outlive it.
class TBudowa {
public:
    // The outcome stored in the snapshot takes precedence over the one in the report data, which
    // counts only when there is no snapshot. Dane_Raportu follows the same rule.
    explicit TBudowa(const TDaneRaportu &d)
        : d_(d), j_(d.Jezyk), wynik_(d.Migawka ? d.Migawka->Wynik : d.Wynik) {}

    // The order of the calls is the order of the sections in the report. The head and the summary
    // come first and need only the outcome and the language, so they are filled in even when there
    // is no snapshot.
    TRaportObliczen Buduj() {
        r_.Jezyk = j_;
        r_.Tytul =
            J("Wpływ smukłości — raport obliczeń", "Slenderness effect — calculation report");
        r_.Wersja = d_.Wersja;
        r_.Data = d_.Data;
        r_.Plik = d_.Plik;
        r_.Wynik = wynik_;
        r_.Nieaktualny = d_.Nieaktualny;
        r_.Podsumowanie = Podsumowanie();
        // Without a snapshot the report ends here with its head, its summary and the messages, and
        // with no section at all. Raport_Tekstowy recognises this case by the empty list of
        // sections and then prints the messages themselves.
        if (!d_.Migawka) {
            for (const std::string &k : d_.Komunikaty)
                r_.Komunikaty.push_back(Komunikat_W_Jezyku(k, j_));
            // The explicit move is needed because r_ is a member: returning it by name would copy
            // every section and drawing.
            return std::move(r_);
        }

        const TMigawka &m = *d_.Migawka;
        for (const std::string &k : m.Komunikaty)
            r_.Komunikaty.push_back(Komunikat_W_Jezyku(k, j_));
        // From here on s_, t_, flagi_, p_ and metody_ are valid. Each section method below
        // dereferences some of them without a test.
        Poczatek(m);
        // When the section cannot be drawn anew with its margin, the drawing kept in the snapshot
        // is used in its plain size, without dimensions and bar numbers. Przekroj_Skala is not set
        // on this path.
        if (!Rysunek_Przekroju(m, r_)) {
            r_.Przekroj = m.Przekroj;
            r_.Przekroj_Szerokosc = Szerokosc_Obrazu;
            r_.Przekroj_Wysokosc = Wysokosc_Obrazu;
        }

        // The input and the creep section are written for a stopped calculation too. They work
        // from the texts and options of the input set, so a reader can see what was entered even
        // when no result exists.
        Dane_Wejsciowe();
        Pelzanie();
        if (Policzone()) {
            Przekroj();
            Materialy();
            Dlugosc();
            Smuklosc();
            // The outcome Blad_Metody also takes the second branch: MNS and MNK then list the
            // steps that were reached and say why the method gave no moments.
            if (wynik_ == TWynikPliku::Pierwszy_Rzad) {
                Pierwszy_Rzad();
            } else {
                MNS();
                MNK();
            }
            Momenty();
            Nosnosc();
            Uwagi_Nosnosci();
            Uwagi_Normy();
            // The second axis follows only a computed run about x, and it comes last so that its
            // sections, notes and warnings stand after those of the main axis.
            if (m.Os_Y) Druga_Os(*m.Os_Y);
        } else {
            Przyczyna_Bledu();
        }
        // Rows are built with the clause as the formula tables hold it and translated here in one
        // pass, so a section method need not care about the language of its clauses. Notes are not
        // covered by this pass; their clauses are bare numbers.
        for (TSekcjaRaportu &s : r_.Sekcje)
            for (TWierszRaportu &w : s.Wiersze)
                w.Klauzula = Klauzula_W_Jezyku(std::move(w.Klauzula), j_);
        return std::move(r_);
    }

private:
    const TDaneRaportu &d_;
    std::uint8_t j_;
    // The outcome of the axis being written, not of the whole report: Os_Y overwrites it, and
    // Druga_Os puts the value for x back.
    TWynikPliku wynik_;
    TRaportObliczen r_;
    // The snapshot, the same for both axes and null until Poczatek has run. What exists once per
    // calculation, such as the creep inputs and the section resistance, is read through it.
    const TMigawka *m_ = nullptr;
    // This and the four pointers below describe the run being written. Os_Y moves all five
    // together; leaving one behind would mix results of the two axes in a section.
    const TStan *s_ = nullptr;

    const TTekstyWejscia *t_ = nullptr;
    const TFlagi *flagi_ = nullptr;
    const TPrzebieg *p_ = nullptr;
    const TWynikiMetod *metody_ = nullptr;
    // While the second axis's sections are built: after their titles, and
    // before their warnings and notes.
    std::string przyrostek_, przedrostek_;
    // Tells MNK to ask the shape for the effective depth formula of the second axis. The other
    // formulas are the same for both axes.
    bool os_y_ = false;
    TTekstyWejscia teksty_y_; // the texts the run about y read

    // The shape of the section; an unknown one as the circle.
    const TKsztalt &Ksztalt_Przekroju() const {
        return Ksztalt_Lub(s_->Typ_Przekroju, Ksztalt_Kola());
    }

    // Called at the start and again by Druga_Os to return to the run about x. It sets only the
    // pointers; the outcome, the axis flag and the added title and prefix texts are restored by
    // Druga_Os itself.
    void Poczatek(const TMigawka &m) {
        m_ = &m;
        s_ = &m.Projekt.Stan;
        t_ = &m.Teksty;
        flagi_ = &m.Projekt.Flagi;
        p_ = &m.Projekt.Przebieg;
        metody_ = &m.Projekt.Metody;
    }
    // The sections that follow are those of the run about y.
    void Os_Y(const TMigawkaOsiY &y) {
        // The texts are kept in a member because t_ points at them until the second axis is
        // finished; a local copy would be gone when this method returns. They are made from the
        // snapshot's texts with the second axis's inputs put in their places, so Pole can read
        // them as usual.
        teksty_y_ = Teksty_Osi_Y(m_->Teksty, y.Dane);
        t_ = &teksty_y_;
        s_ = &y.Projekt.Stan;
        flagi_ = &y.Projekt.Flagi;
        p_ = &y.Projekt.Przebieg;
        metody_ = &y.Projekt.Metody;
        wynik_ = y.Wynik;
        os_y_ = true;
        przyrostek_ = J(" — oś y", " — axis y");
        przedrostek_ = J("Oś y: ", "Axis y: ");
    }
    // Acquisition and the section properties succeeded, and the slenderness.
    bool Policzone() const {
        // The outcome alone is not enough: the sections that follow print λ and λlim, so the run
        // must also have got as far as the slenderness. It asks about the axis in force, which is
        // why Druga_Os can use the same test for y.
        return (wynik_ == TWynikPliku::Pierwszy_Rzad || wynik_ == TWynikPliku::Drugi_Rzad ||
                wynik_ == TWynikPliku::Blad_Metody) &&
               p_->Smuklosc;
    }

    std::string J(const char *pl, const char *en) const { return j_ == 0 ? pl : en; }

    TSekcjaRaportu &Sekcja(const std::string &tytul) {
        // The reference points into a vector that the next call may reallocate. A section has to
        // be finished before another one is opened, as Dane_Wejsciowe does with the input fields
        // and then the bars.
        r_.Sekcje.push_back({tytul + przyrostek_, {}, {}, TRysunekSekcji::Brak, {}, {}, {}});
        return r_.Sekcje.back();
    }

    // This shows the order of a row's fields that the brace lists further down depend on: symbol,
    // formula, value, unit, bound, clause, remark. All seven are texts, so two swapped by mistake
    // would still compile and end up in the wrong place. The value is formatted by the formula's
    // unit.
    static TWierszRaportu Wiersz(const TWzor &w, double wartosc) {
        return {std::string(w.Symbol),
                std::string(w.Wzor),
                Tekst_Wartosci(wartosc, w.Jednostka),
                std::string(w.Jednostka),
                std::string(w.Granica),
                std::string(w.Klauzula),
                ""};
    }
    // A bounded formula: the quotient before its bound, then the value the
    // bound gives ("1,161 → 1") when they differ.
    static TWierszRaportu Wiersz_Z_Granica(const TWzor &w, double iloraz, double wartosc) {
        // The comparison is exact, so any difference shows both numbers, and equal values leave
        // the plain row. The bounded value is the stored one; nothing is limited here.
        TWierszRaportu wiersz = Wiersz(w, wartosc);
        if (iloraz != wartosc)
            wiersz.Wartosc = Tekst_Wielkosci(iloraz) + " → " + Tekst_Wielkosci(wartosc);
        return wiersz;
    }
    // A utilisation, with its bound of 1 when it exceeds it.
    static TWierszRaportu Wiersz_Wykorzystania(const TWzor &w, double eta) {
        // At exactly 1 the section still holds, so the formula's own bound text stays and is
        // replaced by "> 1" only above it.
        TWierszRaportu wiersz = Wiersz(w, eta);
        wiersz.Wartosc = Tekst_Eta(eta);
        if (eta > 1) wiersz.Granica = "> 1";
        return wiersz;
    }
    // A computed value without a formula or a clause. Inside this class the name hides the free
    // function Wartosc, which reads an input field. Unlike Dana it rounds, so it does not suit
    // numbers the user typed.
    static TWierszRaportu Wartosc(const std::string &symbol, double wartosc,
                                  const std::string &jednostka, const std::string &opis = "") {
        return {symbol, "", Tekst_Wartosci(wartosc, jednostka), jednostka, "", "", opis};
    }
    // An input value, as it was read (a force or a moment with two decimals
    // at least).
    static TWierszRaportu Dana(const std::string &symbol, double wartosc,
                               const std::string &jednostka, const std::string &opis = "") {
        const bool sila = Jednostka_Sily(jednostka);
        return {symbol,    "", sila ? rtl::Tekst_Danej_Sily(wartosc) : Tekst_Danej(wartosc),
                jednostka, "", "",
                opis};
    }
    // The returned reference stays valid until the next note is added, so Decyzja_EN has to
    // complete a note before another one is made. The code is the same in both languages, while
    // the text gets the axis prefix when the run about y is being written. The two last values
    // stay empty in notes that do not go through Decyzja_EN.
    TNotaRaportu &Uwaga(const char *kod, const char *klauzula, const std::string &tekst) {
        r_.Uwagi.push_back({kod, klauzula, przedrostek_ + tekst, std::nullopt, std::nullopt});
        return r_.Uwagi.back();
    }
    void Ostrzezenie(const std::string &tekst) { r_.Ostrzezenia.push_back(przedrostek_ + tekst); }

    std::string Podsumowanie() const {
        switch (wynik_) {
        case TWynikPliku::Pierwszy_Rzad:
            return J("λ ≤ λlim: efekty drugiego rzędu można pominąć; momenty pierwszego rzędu "
                     "z imperfekcją.",
                     "λ ≤ λlim: second-order effects may be ignored; first-order moments with "
                     "the imperfection.");
        case TWynikPliku::Drugi_Rzad:
            return J("λ > λlim: momenty obliczeniowe obiema metodami drugiego rzędu.",
                     "λ > λlim: design moments by both second-order methods.");
        case TWynikPliku::Blad_Metody:
            return J("λ > λlim, lecz metoda drugiego rzędu odmówiła obliczeń.",
                     "λ > λlim, but a second-order method refused the calculation.");
        case TWynikPliku::Zatrzymany:
            return J("Obliczenia przerwane przy sprawdzaniu danych.",
                     "The calculation stopped at the input check.");
        case TWynikPliku::Blad:
            return J("Obliczenia przerwane błędem.", "The calculation stopped with an error.");
        // A file that was not loaded leaves the switch and gets the last text, which also gives
        // the method a result for an outcome without a case of its own.
        case TWynikPliku::Blad_Wczytania:
            break;
        }
        return J("Nie wczytano pliku.", "The file was not loaded.");
    }

    // ------------------------------------------------------------------
    // Input data: the fields that count for the shape and the options, each
    // with its text; a text that is not a number says which value was used.

    void Pole(TSekcjaRaportu &s, TPole pole, const std::string &symbol,
              bool bez_jednostki = false) {
        // The text is parsed again by the rule the free function Wartosc uses: the number if it is
        // one, the field's fallback if it is not, and an error when it is too large. The row
        // therefore shows the value the calculation worked with. It reads the texts t_ points at,
        // so for the second axis Os_Y must have run.
        const std::string &tekst = (*t_)[pole];
        std::optional<double> w;
        bool nadmiar = false;
        try {
            w = rtl::Sprobuj_Liczbe(tekst);
        } catch (const rtl::TBlad &) { // a number beyond the range of a double
            nadmiar = true;
        }
        const TOpisPola &o = Opis(pole);
        // A ratio carries "-" in the field table and is printed without a unit. The flag
        // bez_jednostki serves k1 and k2, which are typed into the fields of θ1 and θ2 and would
        // otherwise be shown in rad.
        const std::string jednostka =
            o.Jednostka == "-" || bez_jednostki ? "" : std::string(o.Jednostka);
        // No number can be shown for a value beyond the range of a double, and no fallback is
        // taken for it either. The row quotes the text with a remark, and no note about a default
        // is added.
        if (nadmiar) {
            s.Wiersze.push_back({symbol, "", "'" + rtl::Cytat(tekst) + "'", jednostka, "", "",
                                 J("liczba poza zakresem", "a number out of range")});
            return;
        }
        if (w) {
            s.Wiersze.push_back(Dana(symbol, *w, jednostka));
            return;
        }
        s.Wiersze.push_back(
            Dana(symbol, o.Domyslna, jednostka, J("wartość domyślna", "default value")));
        const std::string cytat = "'" + tekst + "'";
        // The note takes the default's digits from the same Dana as the row, so the two cannot
        // differ. The space is left out when there is no unit, since a ratio such as φ would
        // otherwise end in a stray blank.
        const std::string domyslna = Dana(symbol, o.Domyslna, jednostka).Wartosc +
                                     (jednostka.empty() ? "" : " ") + jednostka;
        Uwaga("default_used", "",
              j_ == 0 ? symbol + ": tekst " + cytat +
                            " nie jest liczbą; przyjęto wartość domyślną " + domyslna
                      : symbol + ": the text " + cytat + " is not a number; the default " +
                            domyslna + " was used");
    }

    // Lists only the fields that matter for this input set: the dimensions are those the shape
    // names, and M0e appears only with a transverse load. A field left out here also gets no note
    // when its text is not a number.
    void Dane_Wejsciowe() {
        TSekcjaRaportu &s = Sekcja(J("Dane wejściowe", "Input data"));
        using enum TPole;
        Pole(s, lbe_fck_, "fck");
        Pole(s, lbe_wsp_, "γc");
        Pole(s, lbe_fyd_, "fyd");
        Pole(s, lbe_Es_, "Es");
        for (const TWymiarKsztaltu &w : Ksztalt_Przekroju().Wymiary_Raportu())
            Pole(s, w.Pole, std::string(w.Symbol));
        Pole(s, lbe_L_, "L");
        Pole(s, lbe_NEd_, "NEd");
        Pole(s, lbe_M01_, "M01");
        Pole(s, lbe_M02_, "M02");
        // The same two fields hold either the stiffness factors or the end rotations, depending on
        // the option. Symbol and unit have to follow the flag, or a given k would be read as an
        // angle.
        if (flagi_->K1_K2_Uzytkownika) {
            Pole(s, lbe_Teta1_K1_, "k1", true);
            Pole(s, lbe_Teta2_K2_, "k2", true);
        } else {
            Pole(s, lbe_Teta1_K1_, "θ1");
            Pole(s, lbe_Teta2_K2_, "θ2");
        }
        Pole(s, lbe_pelz_, "φ");
        Pole(s, lbe_Md_Mc_, "M0Eqp/M0Ed");
        if (!flagi_->Bez_Obciazenia_Poprzecznego) Pole(s, lbe_M0e_, "M0e");
        s.Zdania.push_back(
            std::string(Tekst_Zakladki(s_->Typ_Przekroju, j_)) + ", " +
            (s_->Usztywniony ? J("słup usztywniony", "braced member")
                             : J("słup nieusztywniony", "unbraced member")) +
            ", " +
            (flagi_->K1_K2_Uzytkownika
                 ? J("k1 i k2 podane", "k1 and k2 given")
                 : J("k1 i k2 z obrotów węzłów", "k1 and k2 from the end rotations")) +
            ", " +
            (flagi_->Bez_Obciazenia_Poprzecznego
                 ? J("bez obciążenia poprzecznego", "without transverse loading")
                 : J("M0e podany (obciążenie poprzeczne)", "M0e given (transverse loading)")) +
            ".");
        // The bars of the rows in use, as acquisition read them: a table
        // whose numbers the section drawing shows.
        const int n = std::clamp(rtl::Calkowita_Lub(t_->lbe_licz_pret_, 0), 0, Maks_Pretow);
        // The count in the title is 0 when the text is not an integer and is otherwise held
        // between 0 and the largest allowed count, so a text of "60" gives 50. Stopped
        // calculations come through here too, where the count need not be valid. Opening this
        // section ends the use of s above.
        TSekcjaRaportu &p = Sekcja(J("Pręty", "Bars") + " (" + std::to_string(n) + ")");
        p.Kolumny = {J("Nr", "No."), "X [m]", "Y [m]", "As [cm²]"};
        // The rows end with the table even when the count is larger. With a count of 3 and two
        // rows the title says 3 and two bars are listed.
        for (int i = 0; i < n && i < static_cast<int>(t_->edt_pret.size()); ++i) {
            const auto &w = t_->edt_pret[static_cast<std::size_t>(i)];
            std::vector<std::string> wiersz{std::to_string(i + 1)};
            for (const std::string &tekst : w)
                wiersz.push_back(Komorka_Preta(tekst));
            p.Tabela.push_back(std::move(wiersz));
        }
    }

    // ------------------------------------------------------------------
    // The creep coefficient by Annex B, when the input set of the
    // calculation holds its inputs: computed from them and the fields as the
    // calculation read them, as the dialog computes it.

    void Pelzanie() {
        // Read from the snapshot itself and not from the pointers for an axis: the creep
        // coefficient belongs to the input set as a whole, and the section is written once.
        const std::optional<TDanePelzania> &dane = m_->Pelzanie;
        if (!dane) return;
        TSekcjaRaportu &s = Sekcja(Tytul_Pelzania(j_));
        std::optional<TPelzanie> p;
        std::string blad;
        try {
            // The coefficient is computed again here, from the creep inputs, the shape and the
            // field texts. An error does not stop the report: p stays empty, its message is kept
            // in blad, and one sentence replaces the rows.
            p = Oblicz_Pelzanie(*dane, Przekroj_Pelzania(s_->Typ_Przekroju, *t_), j_);
        } catch (const std::exception &e) {
            blad = e.what();
        }
        if (!p) {
            s.Zdania.push_back(J("Współczynnika pełzania nie można obliczyć: ",
                                 "The creep coefficient cannot be computed: ") +
                               blad);
            return;
        }
        const std::string pole =
            J("„", "“") + std::string(Tekst(TTekst::lbe_pelz_, j_)) + J("”", "”");
        // The coefficient in the form the input field takes. Both the sentence and the note below
        // quote this text, so they name the same value.
        const std::string wpisany = Tekst_Pola_Pelzania(p->fi);
        s.Wiersze = Wiersze_Pelzania(*p, j_);
        s.Zdania.push_back(Zdanie_Bez_Temperatury(j_));
        s.Zdania.push_back(
            j_ == 0 ? "Do pola " + pole + " wpisuje się φ(t,t0) zaokrąglone do 0,01: " + wpisany
                    : "Written into the field " + pole + ": φ(t,t0) rounded to 0,01, " + wpisany);
        const std::string &tekst = (*t_)[TPole::lbe_pelz_];
        // The two can differ because the user may type into the field. The report changes nothing
        // then: the calculation read the field, so the rows of the other sections rest on the
        // field's value and the note says so.
        if (!Pole_Pelzania_Zgodne(tekst, p->fi))
            Uwaga("creep_field_differs", "B.1(1)",
                  j_ == 0 ? "Pole " + pole + " zawiera '" + tekst + "', a φ(t,t0) z Załącznika B " +
                                "wynosi " + wpisany + ": obliczenia wzięły wartość z pola."
                          : "The field " + pole + " holds '" + tekst +
                                "' while φ(t,t0) by Annex B is " + wpisany +
                                ": the calculation took the field's value.");
    }

    // ------------------------------------------------------------------

    void Przekroj() {
        const TPrzekroj &P = s_->Przekroj;
        TSekcjaRaportu &s = Sekcja(J("Przekrój", "Section"));
        // Only marks where the picture belongs; the picture itself was put into the report by
        // Buduj before. The whole section is written once, for the run about x, and Dane_Osi_Y
        // gives the second moments about y.
        s.Rysunek = TRysunekSekcji::Przekroj;
        s.Wiersze.push_back(Wartosc("yc", s_->Przesuniecie_SC, "m",
                                    J("środek ciężkości ponad połową wysokości (0: w połowie, "
                                      "ujemne: poniżej)",
                                      "height of the centroid above mid-height (0: at "
                                      "mid-height, negative: below)")));
        s.Wiersze.push_back(Wartosc("Ac", P.Ac, "m²"));
        // This row and the one for Is are put together by hand because they show a formula, which
        // Wartosc leaves empty. The value must then be formatted here to match its unit, with a
        // power of ten for m⁴.
        s.Wiersze.push_back({"As", "ΣAs,i", Tekst_Wielkosci(P.As), "m²", "", "", ""});
        s.Wiersze.push_back(Wartosc("Ic", P.Ic, "m⁴"));
        s.Wiersze.push_back({"Is", "ΣAs,i·(Yi − yc)²", rtl::Tekst_Potegi(P.Is), "m⁴", "", "", ""});
        if (const std::optional<TPara> uwaga = Ksztalt_Przekroju().Uwaga_Raportu())
            s.Zdania.push_back(std::string(Tekst(*uwaga, j_)));
    }

    // The values come from the calculation's state and not from the texts, so a fallback that was
    // used appears as the number itself. Inputs go through Dana and keep their digits, while
    // derived strengths and moduli go through Wiersz and are rounded. Materials do not depend on
    // the axis and are not repeated for y.
    void Materialy() {
        const TMaterial &M = s_->Material;
        TSekcjaRaportu &s = Sekcja(J("Materiały", "Materials"));
        s.Wiersze.push_back(Dana("fck", M.fck, "MPa"));
        s.Wiersze.push_back(Dana("γc", M.gamma_c, ""));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_fcd, M.fcd));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_fcm, M.fcm));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_Ecm, M.Ecm));
        s.Wiersze.push_back(Dana("fyd", M.fyd, "MPa"));
        s.Wiersze.push_back(Dana("Es", M.Es, "GPa"));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_eps_yd, M.eps_yd));
    }

    void Dlugosc() {
        const TWyniki &w = s_->Wyniki;
        const TObciazenie &O = s_->Obciazenie;
        TSekcjaRaportu &s =
            Sekcja(J("Długość efektywna i imperfekcja (EN 1992-1-1 5.8.3.2, 5.2)",
                     "Effective length and imperfection (EN 1992-1-1 5.8.3.2, 5.2)"));
        // Given factors are shown as typed. Computed ones are worked out again as a bare quotient,
        // so that the row can show what the formula gave before its bound beside the stored
        // factor; the stored k stays the one the calculation used.
        if (flagi_->K1_K2_Uzytkownika) {
            s.Wiersze.push_back(Dana("k1", w.k1, "", J("podane", "given")));
            s.Wiersze.push_back(Dana("k2", w.k2, "", J("podane", "given")));
        } else {
            // Ic is that of the run being written. In the second axis's section the quotient is
            // therefore formed with the second moment about y.
            const double Ecm = s_->Material.Ecm, Ic = s_->Przekroj.Ic;
            s.Wiersze.push_back(Wiersz_Z_Granica(
                wzory::Wzor_k1, wzory::k_iloraz(O.teta1, O.M01, Ecm, Ic, O.L), w.k1));
            s.Wiersze.push_back(Wiersz_Z_Granica(
                wzory::Wzor_k2, wzory::k_iloraz(O.teta2, O.M02, Ecm, Ic, O.L), w.k2));
        }
        // A braced and an unbraced member have different formulas for l0. The row has to name the
        // one that was used, although the value is stored in the same place for both.
        s.Wiersze.push_back(Wiersz(
            s_->Usztywniony ? wzory::Wzor_l0_usztywniony : wzory::Wzor_l0_nieusztywniony, w.l0));
        TWierszRaportu ei = Wiersz(wzory::Wzor_ei, w.ei);
        ei.Opis = J("θi = 1/200 (αh = αm = 1); l0/400 to uproszczenie 5.2(9) dla elementów "
                    "usztywnionych",
                    "θi = 1/200 (αh = αm = 1); l0/400 is the simplification of 5.2(9) for "
                    "braced members");
        s.Wiersze.push_back(ei);
    }

    void Smuklosc() {
        const TWyniki &w = s_->Wyniki;
        TSekcjaRaportu &s = Sekcja(J("Smukłość i smukłość graniczna (EN 1992-1-1 5.8.3)",
                                     "Slenderness and limit slenderness (EN 1992-1-1 5.8.3)"));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_fi_ef, w.fi_ef));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_A, w.A));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_B, w.B));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_rm, w.rm));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_C, w.C));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_n, w.n));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_lambda_lim, w.lambda_lim));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_i, w.i));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_lambda, w.lambda));
        // Without a transverse load M0e is the equivalent moment computed from the end moments and
        // is shown with its formula. With one it is an input and is shown as given.
        if (flagi_->Bez_Obciazenia_Poprzecznego)
            s.Wiersze.push_back(Wiersz(wzory::Wzor_M0e, w.M0e));
        else
            s.Wiersze.push_back(Dana("M0e", w.M0e, "kNm", J("podany", "given")));
        // Strictly greater: at λ = λlim second-order effects may be ignored. Decyzja_EN compares
        // in the same way, and the two must agree for its remark about a reversed decision to be
        // right. The decision uses the unrounded numbers.
        const bool smukly = w.lambda > w.lambda_lim;
        const auto [lambda, lambda_lim] = Teksty_Pary(w.lambda, w.lambda_lim);
        s.Zdania.push_back("λ = " + lambda + (smukly ? " > " : " ≤ ") + "λlim = " + lambda_lim +
                           ": " +
                           (smukly ? J("trzeba uwzględnić efekty drugiego rzędu",
                                       "second-order effects must be considered")
                                   : J("efekty drugiego rzędu można pominąć",
                                       "second-order effects may be ignored")) +
                           " (EN 1992-1-1 5.8.3.1(1)).");
    }

    void Pierwszy_Rzad() {
        TSekcjaRaportu &s = Sekcja(J("Momenty pierwszego rzędu z imperfekcją",
                                     "First-order moments with the imperfection"));
        // Dereferenced without a test, so the method may be called only for the outcome
        // Pierwszy_Rzad, whose run holds these moments. Buduj and Druga_Os both check the outcome
        // first.
        const TMomentyPierwszegoRzedu &m = *p_->Pierwszy_Rzad;
        s.Wiersze.push_back(Wiersz(wzory::Wzor_M0Ed1, m.MEd1));
        s.Wiersze.push_back(Wiersz(wzory::Wzor_M0Ed2, m.MEd2));
        // With a transverse load the span moment can govern.
        if (m.MEde) {
            TWierszRaportu przeslo = Wiersz(wzory::Wzor_M0Ede, *m.MEde);
            przeslo.Opis = J("w przęśle", "in the span");
            s.Wiersze.push_back(przeslo);
        }
    }

    // "not computed" and why.
    std::string Nie_Obliczono(const std::string &przyczyna) const {
        return J("Nie obliczono: ", "Not computed: ") + przyczyna;
    }

    void MNS() {
        const TWyniki &w = s_->Wyniki;
        const TObciazenie &O = s_->Obciazenie;
        TSekcjaRaportu &s =
            Sekcja(std::string(Tekst(TTekst::lbl_tekst_MNS_, j_)) + " (EN 1992-1-1 5.8.7)");
        // The rows of the values this run computed, in the method's order.
        const int k = p_->Kroki_MNS;
        if (k >= 1) {
            s.Wiersze.push_back(Wiersz(wzory::Wzor_ro, w.ro));
            // The ordinary rounding is replaced by a text made with the minimum in view, because
            // the method's refusal hangs on this comparison. With ρ = 0,0018 the row also carries
            // the bound "< 0,002".
            s.Wiersze.back().Wartosc = Tekst_Wobec(w.ro, wzory::ro_min, Tekst_Wielkosci(w.ro));
            // The bound is the method's condition: below it the row says so.
            if (w.ro < wzory::ro_min)
                s.Wiersze.back().Granica = "< " + Tekst_Wielkosci(wzory::ro_min);
        }
        if (k >= 2) s.Wiersze.push_back(Wiersz(wzory::Wzor_k1_s, w.k1_s));
        if (k >= 3)
            s.Wiersze.push_back(
                Wiersz_Z_Granica(wzory::Wzor_k2_s, wzory::k2_s_iloraz(w.n, w.lambda), w.k2_s));
        if (k >= 4) s.Wiersze.push_back(Wiersz(wzory::Wzor_Ks, w.Ks));
        if (k >= 5) s.Wiersze.push_back(Wiersz(wzory::Wzor_Kc, w.Kc));
        if (k >= 6) s.Wiersze.push_back(Wiersz(wzory::Wzor_Ecd, w.Ecd));
        if (k >= 7) s.Wiersze.push_back(Wiersz(wzory::Wzor_EI, w.EI));
        if (k >= 8) s.Wiersze.push_back(Wiersz(wzory::Wzor_NB, w.NB));
        // The cause is looked for in the order of the steps: too little reinforcement first, then
        // a buckling load not above NEd, and otherwise the method's own error text. NB is judged
        // only after step 8, because before that it holds no result of this run.
        if (p_->MNS == TStanMetody::Blad) {
            std::string przyczyna;
            const std::string ro = Tekst_Wobec(w.ro, wzory::ro_min, Tekst_Wielkosci(w.ro));
            // These texts are made before it is known whether they are needed. They are used only
            // in the branch where NB ≤ NEd, so the sign has to tell only "<" from "=".
            const auto [NB, NEd] = Teksty_Pary(w.NB, O.NEd, Tekst_Sily);
            const std::string NB_NEd =
                "NB = " + NB + " kN " + (w.NB < O.NEd ? "<" : "=") + " NEd = " + NEd;
            if (k >= 1 && w.ro < wzory::ro_min)
                przyczyna = j_ == 0 ? "metoda odmówiła, ρ = " + ro +
                                          " < 0,002 (EN 1992-1-1 5.8.7.2(2) wymaga ρ ≥ 0,002 "
                                          "dla Ks = 1)."
                                    : "the method refused, ρ = " + ro +
                                          " < 0,002 (EN 1992-1-1 5.8.7.2(2) asks for ρ ≥ 0,002 "
                                          "with Ks = 1).";
            else if (k >= 8 && w.NB <= O.NEd)
                przyczyna = j_ == 0 ? "metoda odmówiła, " + NB_NEd +
                                          " kN: słup traci stateczność przy sztywności "
                                          "nominalnej."
                                    : "the method refused, " + NB_NEd +
                                          " kN: the column buckles at the nominal stiffness.";
            else
                przyczyna = p_->Blad_MNS + ".";
            // The reason goes to the section and to the warnings at the head of the report. The
            // return keeps the factor and the moments out, as they do not exist for a method that
            // refused.
            s.Zdania.push_back(Nie_Obliczono(przyczyna));
            Ostrzezenie(std::string(Tekst(TTekst::lbl_tekst_MNS_, j_)) + ": " +
                        Nie_Obliczono(przyczyna));
            return;
        }
        // The symbol is replaced by a word in the report's language. Momenty_Metody writes the
        // same word into its formulas, so the two have to be changed together for a reader to find
        // the factor.
        TWierszRaportu mnoznik = Wiersz(wzory::Wzor_Mnoznik, w.Mnoznik);
        mnoznik.Symbol = J("mnożnik", "factor");
        s.Wiersze.push_back(mnoznik);
        Momenty_Metody(s, true);
    }

    void MNK() {
        const TWyniki &w = s_->Wyniki;
        TSekcjaRaportu &s =
            Sekcja(std::string(Tekst(TTekst::lbl_tekst_MNK_, j_)) + " (EN 1992-1-1 5.8.8)");
        const std::string metoda = std::string(Tekst(TTekst::lbl_tekst_MNK_, j_)) + ": ";
        // The curvature method runs after the stiffness method and is skipped when that one stops.
        // There are no steps to list then, only the reason.
        if (p_->MNK == TStanMetody::Pominieta) {
            const std::string przyczyna =
                J("metoda nominalnej sztywności zatrzymała obliczenia przed nią.",
                  "the nominal stiffness method stopped the calculation before it.");
            s.Zdania.push_back(Nie_Obliczono(przyczyna));
            Ostrzezenie(metoda + Nie_Obliczono(przyczyna));
            return;
        }
        // As in MNS, the number of completed steps decides which rows exist. The numbers in the
        // conditions follow the order in which the method computes its values, so a step inserted
        // into the method shifts all those after it.
        const int k = p_->Kroki_MNK;
        if (k >= 1) s.Wiersze.push_back(Wiersz(wzory::Wzor_i_s, w.i_s));
        if (k >= 2) s.Wiersze.push_back(Wiersz(Ksztalt_Przekroju().Wzor_d(os_y_), w.d));
        if (k >= 3) s.Wiersze.push_back(Wiersz(wzory::Wzor_omega, w.omega));
        if (k >= 4) s.Wiersze.push_back(Wiersz(wzory::Wzor_n_u, w.n_u));
        if (k >= 5) s.Wiersze.push_back(Wiersz(wzory::Wzor_n_bal, w.n_bal));
        if (k >= 6)
            s.Wiersze.push_back(
                Wiersz_Z_Granica(wzory::Wzor_Kr, wzory::Kr_iloraz(w.n_u, w.n, w.n_bal), w.Kr));
        if (k >= 7) s.Wiersze.push_back(Wiersz(wzory::Wzor_beta, w.beta));
        if (k >= 8)
            s.Wiersze.push_back(
                Wiersz_Z_Granica(wzory::Wzor_K_fi, wzory::K_fi_iloraz(w.beta, w.fi_ef), w.K_fi));
        if (k >= 9) s.Wiersze.push_back(Wiersz(wzory::Wzor_r0_inv, w.r0_inv));
        if (k >= 10) s.Wiersze.push_back(Wiersz(wzory::Wzor_r_inv, w.r_inv));
        if (k >= 11) {
            s.Wiersze.push_back(Wiersz(wzory::Wzor_e2, w.e2));
            // M2 is worked out here from NEd and the stored e2. It shares step 11 with e2, because
            // it has no meaning before e2 is known.
            s.Wiersze.push_back(Wiersz(wzory::Wzor_M2, wzory::M2(s_->Obciazenie.NEd, w.e2)));
        }
        // Kr = (nu − n)/(nu − nbal) is limited to 1 from above but not from below, so it turns
        // negative once n exceeds nu. With nu = 1,4, n = 1,5 and nbal = 0,4 it is −0,1. The
        // curvature and e2 then change sign and lower the moments, so the warning goes to the
        // section, the notes and the head of the report. The moments are still listed if the
        // method finished.
        if (k >= 6 && w.Kr < 0) {
            const std::string Kr = Tekst_Wielkosci(w.Kr);
            const std::string n_nu = Porownanie("n", w.n, "nu", w.n_u);
            const std::string tekst =
                j_ == 0 ? "Kr = " + Kr + " < 0, bo " + n_nu +
                              ": NEd przekracza nośność przekroju na ściskanie osiowe; krzywizna i "
                              "e2 wychodzą ujemne i zmniejszają momenty, których nie należy "
                              "przyjmować."
                        : "Kr = " + Kr + " < 0, as " + n_nu +
                              ": NEd exceeds the section's squash load; the curvature and e2 come "
                              "out negative and reduce the moments, which must not be used.";
            s.Zdania.push_back(J("Uwaga: ", "Warning: ") + tekst);
            Uwaga("Kr_negative", "5.8.8.3(3)", tekst);
            Ostrzezenie(metoda + tekst);
        }
        if (p_->MNK == TStanMetody::Blad) {
            s.Zdania.push_back(Nie_Obliczono(p_->Blad_MNK + "."));
            Ostrzezenie(metoda + Nie_Obliczono(p_->Blad_MNK + "."));
            return;
        }
        // Skipped and failed methods have returned above. The test leaves the moments out for any
        // other state in which the method was not computed.
        if (p_->MNK == TStanMetody::Policzona) Momenty_Metody(s, false);
    }

    // The design moments of a method, each with its formula: an end moment of
    // a braced column is the first-order moment with the imperfection.
    void Momenty_Metody(TSekcjaRaportu &s, bool mns) {
        // For a braced member the two end moments stay first-order moments with the imperfection,
        // and only the span moment is enlarged. For an unbraced member both end moments are
        // enlarged and no span moment is listed. The last argument of dodaj carries this choice,
        // which is why it is !u for the ends and true for the span.
        const TWynikiMetod &m = *metody_;
        const TWzor &metoda = mns ? wzory::Wzor_MEd_MNS : wzory::Wzor_MEd_MNK;
        const std::string czynnik = j_ == 0 ? "mnożnik" : "factor";
        const auto dodaj = [&](const char *symbol, const TWzor &w0, double MEd, bool drugi_rzad) {
            std::string wzor(w0.Wzor);
            // The first-order formula is completed by what the method does with it: a product with
            // the factor for the stiffness method, an added NEd·e2 for the curvature method. The
            // clause changes with it, from that of the first-order moment to that of the method.
            if (drugi_rzad) wzor = mns ? "(" + wzor + ")·" + czynnik : wzor + " + NEd·e2";
            s.Wiersze.push_back({symbol, wzor, Tekst_Sily(MEd), "kNm", "",
                                 std::string((drugi_rzad ? metoda : w0).Klauzula), ""});
        };
        const bool u = s_->Usztywniony;
        dodaj("MEd1", wzory::Wzor_M0Ed1, mns ? m.MNS_MEd1 : m.MNK_MEd1, !u);
        dodaj("MEd2", wzory::Wzor_M0Ed2, mns ? m.MNS_MEd2 : m.MNK_MEd2, !u);
        if (u) dodaj("MEde", wzory::Wzor_M0Ede, mns ? m.MNS_MEde : m.MNK_MEde, true);
    }

    // The design moments of this calculation, method by method; a method that
    // did not run says why instead.
    void Momenty() {
        TSekcjaRaportu &s = Sekcja(J("Momenty obliczeniowe", "Design moments"));
        // Aligned in columns as the window's labels, "%8.2f".
        const auto kNm = [](double M) {
            const std::string t = Tekst_Sily(M);
            // Pads to eight characters: "123,45" has six and gets two spaces. The min is needed
            // because the subtraction is unsigned; a text of nine characters would otherwise ask
            // for an enormous number of blanks.
            return std::string(8 - std::min<std::size_t>(Liczba_Znakow(t), 8), ' ') + t + " kNm";
        };
        if (wynik_ == TWynikPliku::Pierwszy_Rzad) {
            const TMomentyPierwszegoRzedu &m = *p_->Pierwszy_Rzad;
            std::string zdanie = J("Pierwszy rząd: ", "First order: ") + "MEd1 = " + kNm(m.MEd1) +
                                 " · MEd2 = " + kNm(m.MEd2);
            if (m.MEde) zdanie += " · MEde = " + kNm(*m.MEde) + J(" (przęsło)", " (span)");
            s.Zdania.push_back(zdanie);
            return;
        }
        const TWynikiMetod &m = *metody_;
        // A method that was not computed ends its sentence here, so the moments passed in, which
        // would not be results of this run, are not shown. The span moment is added only for a
        // braced member.
        const auto metoda = [&](TTekst naglowek, bool policzona, double MEd1, double MEd2,
                                double MEde) {
            std::string zdanie = std::string(Tekst(naglowek, j_)) + ": ";
            if (!policzona) {
                s.Zdania.push_back(zdanie + J("nie obliczono", "not computed"));
                return;
            }
            zdanie += "MEd1 = " + kNm(MEd1) + " · MEd2 = " + kNm(MEd2);
            if (s_->Usztywniony) zdanie += " · MEde = " + kNm(MEde);
            s.Zdania.push_back(zdanie);
        };
        metoda(TTekst::lbl_tekst_MNS_, p_->MNS == TStanMetody::Policzona, m.MNS_MEd1, m.MNS_MEd2,
               m.MNS_MEde);
        metoda(TTekst::lbl_tekst_MNK_, p_->MNK == TStanMetody::Policzona, m.MNK_MEd1, m.MNK_MEd2,
               m.MNK_MEde);
    }

    // ------------------------------------------------------------------
    // The second bending axis: its inputs, its calculation as for x, the
    // criteria of 5.8.9(3) and the biaxial check.

    void Druga_Os(const TMigawkaOsiY &y) {
        // Os_Y overwrites the outcome, so the one for x is saved first. Material, section and code
        // notes are not repeated for y; only the sections whose results depend on the bending axis
        // are.
        const TWynikPliku wynik_x = wynik_;
        const std::vector<TWynikDwuOsi> &dwie = y.Dwie_Osie;
        Os_Y(y);
        // Comes before the test for a computed run, so the inputs of the second axis are listed
        // even if its calculation stopped.
        Dane_Osi_Y(y);
        if (Policzone()) {
            Dlugosc();
            Smuklosc();
            if (wynik_ == TWynikPliku::Pierwszy_Rzad) {
                Pierwszy_Rzad();
            } else {
                MNS();
                MNK();
            }
            Momenty();
        } else {
            TSekcjaRaportu &s = Sekcja(J("Przerwanie obliczeń", "Why the calculation stopped"));
            for (const std::string &k : y.Komunikaty)
                s.Zdania.push_back(Komunikat_W_Jezyku(k, j_));
            // The section lists all messages of the run about y, while the warning takes just the
            // last one. With no message the warning ends after its first words, without a colon.
            Ostrzezenie(J("obliczenia przerwane", "the calculation stopped") +
                        (y.Komunikaty.empty()
                             ? std::string()
                             : ": " + Komunikat_W_Jezyku(y.Komunikaty.back(), j_)));
        }
        // The run about x has to be back in place before the two-axis sections. They speak of both
        // axes, so the title ending and the prefix "Axis y:" must be gone, or their titles and
        // warnings would claim to concern y alone.
        Poczatek(*m_);
        wynik_ = wynik_x;
        os_y_ = false;
        przyrostek_.clear();
        przedrostek_.clear();
        if (!dwie.empty()) Kryteria_589(dwie);
        if (y.Ukosne) Ukosne(*y.Ukosne);
    }

    void Dane_Osi_Y(const TMigawkaOsiY &y) {
        TSekcjaRaportu &s = Sekcja(J("Dane wejściowe", "Input data"));
        s.Zdania.push_back((y.Dane.Usztywniony != 0 ? J("Słup usztywniony", "Braced column")
                                                    : J("Słup nieusztywniony", "Unbraced column")) +
                           (y.Dane.K1_K2_Uzytkownika
                                ? J("; k1, k2 podane", "; k1, k2 given")
                                : J("; k1, k2 z obrotów końców", "; k1, k2 from the end "
                                                                 "rotations")) +
                           (y.Dane.Bez_Obciazenia_Poprzecznego
                                ? J("; bez obciążenia poprzecznego.", "; no transverse load.")
                                : J("; z obciążeniem poprzecznym (M0e podany).",
                                    "; with a transverse load (M0e given).")));
        // The y axis's texts stand in their x counterparts' places (Os_Y).
        using enum TPole;
        // When k1 and k2 are given, this flag both selects the symbol and drops the unit of the
        // rotation fields, the two things that have to change together.
        const bool k = y.Dane.K1_K2_Uzytkownika;
        Pole(s, lbe_M01_, "M01,y");
        Pole(s, lbe_M02_, "M02,y");
        Pole(s, lbe_Teta1_K1_, k ? "k1,y" : "θ1,y", k);
        Pole(s, lbe_Teta2_K2_, k ? "k2,y" : "θ2,y", k);
        Pole(s, lbe_Md_Mc_, "M0Eqp,y/M0Ed,y");
        if (!y.Dane.Bez_Obciazenia_Poprzecznego) Pole(s, lbe_M0e_, "M0e,y");
        // The second moments are shown only when the run got as far as the slenderness. This
        // method is also called for a run that stopped, so it needs its own test.
        if (!y.Projekt.Przebieg.Smuklosc) return;
        const TPrzekroj &P = y.Projekt.Stan.Przekroj;
        TWierszRaportu ic = Wartosc("Ic,y", P.Ic, "m⁴");
        ic.Opis = J("moment bezwładności betonu względem osi pionowej",
                    "the concrete's second moment about the vertical axis");
        s.Wiersze.push_back(ic);
        TWierszRaportu is = Wartosc("Is,y", P.Is, "m⁴");
        is.Wzor = "Σ As·X²";
        s.Wiersze.push_back(is);
    }

    std::string Nazwa_Wyniku_Osi(TKluczWyniku k) const {
        switch (k) {
        case TKluczWyniku::Pierwszy_Rzad:
            return J("pierwszy rząd", "first order");
        case TKluczWyniku::MNS:
            return std::string(Tekst(TTekst::lbl_tekst_MNS_, j_));
        default:
            return std::string(Tekst(TTekst::lbl_tekst_MNK_, j_));
        }
    }

    void Kryteria_589(const std::vector<TWynikDwuOsi> &dwie) {
        TSekcjaRaportu &s =
            Sekcja(J("Zginanie w dwóch kierunkach: osobne sprawdzenie (EN 1992-1-1 5.8.9(3))",
                     "Bending in two directions: separate checks (EN 1992-1-1 5.8.9(3))"));
        // heq, beq and the slendernesses are written once, with the first result that has
        // criteria. The eccentricity ratios follow from the moments and are written for each
        // result. An entry without criteria leaves the flag set, so the next one that has them
        // still writes the shared rows.
        bool pierwszy = true;
        for (const TWynikDwuOsi &w : dwie) {
            const std::string nazwa = Nazwa_Wyniku_Osi(w.Klucz);
            if (!w.Kryteria) {
                s.Zdania.push_back(nazwa + ": " + J("nie obliczono", "not computed"));
                continue;
            }
            const TKryteria589 &k = *w.Kryteria;
            if (pierwszy) {
                s.Wiersze.push_back(Wiersz(wzory::Wzor_heq, k.heq));
                s.Wiersze.push_back(Wiersz(wzory::Wzor_beq, k.beq));
                TWierszRaportu l = {
                    "λx, λy", "", Tekst_Wielkosci(k.lambda_x) + "; " + Tekst_Wielkosci(k.lambda_y),
                    "",       "", "",
                    ""};
                s.Wiersze.push_back(l);
                // The ratio may be missing, and then neither its row nor its bound is written. The
                // printed bound "> 2" is a fixed text beside the constant stosunek_lambda_max, and
                // the two must be changed together; the same goes for "> 0,2" further down.
                if (k.stosunek_lambda) {
                    s.Wiersze.push_back(Wiersz(wzory::Wzor_stosunek_lambda, *k.stosunek_lambda));
                    s.Wiersze.back().Wartosc = Tekst_Wobec(
                        *k.stosunek_lambda, wzory::stosunek_lambda_max, s.Wiersze.back().Wartosc);
                    if (*k.stosunek_lambda > wzory::stosunek_lambda_max)
                        s.Wiersze.back().Granica = "> 2";
                }
                pierwszy = false;
            }
            // Both moments are read without a test, so an entry that holds criteria must hold the
            // two moments as well. The name ends in a colon, which makes the text report leave out
            // the equals sign.
            s.Wiersze.push_back({nazwa + ":", "",
                                 "MEdx = " + Tekst_Sily(w.MEdx->z_ei) +
                                     " kNm, MEdy = " + Tekst_Sily(w.MEdy->z_ei) + " kNm",
                                 "", "", "", ""});
            s.Wiersze.push_back(Wiersz(wzory::Wzor_ey_heq, k.ey_heq));
            s.Wiersze.push_back(Wiersz(wzory::Wzor_ex_beq, k.ex_beq));
            if (k.stosunek_mimosrodow) {
                s.Wiersze.push_back(
                    Wiersz(wzory::Wzor_stosunek_mimosrodow, *k.stosunek_mimosrodow));
                s.Wiersze.back().Wartosc =
                    Tekst_Wobec(*k.stosunek_mimosrodow, wzory::stosunek_mimosrodow_max,
                                s.Wiersze.back().Wartosc);
                if (*k.stosunek_mimosrodow > wzory::stosunek_mimosrodow_max)
                    s.Wiersze.back().Granica = "> 0,2";
            }
            s.Zdania.push_back(
                nazwa + ": " +
                (k.Osobno ? J("(5.38a) i (5.38b) spełnione: kierunki można sprawdzać osobno.",
                              "(5.38a) and (5.38b) hold: the directions may be checked "
                              "separately.")
                          : J("kryteria (5.38) niespełnione: potrzebne sprawdzenie ukośne "
                              "(5.8.9(4)).",
                              "the criteria (5.38) do not hold: the biaxial check is needed "
                              "(5.8.9(4)).")));
        }
    }

    void Ukosne(const TZginanieUkosne &u) {
        TSekcjaRaportu &s = Sekcja(J("Zginanie ukośne (EN 1992-1-1 5.8.9)", "Biaxial bending "
                                                                            "(EN 1992-1-1 5.8.9)"));
        // Without a criterion nothing of the biaxial check can be shown. The reason takes the
        // place of the rows and is repeated as a warning, so it cannot be overlooked at the end of
        // a long report.
        if (!u.Kryterium) {
            s.Zdania.push_back(J("Nie sprawdzono: ", "Not checked: ") + u.Blad);
            Ostrzezenie(J("Zginanie ukośne nie sprawdzone: ", "Biaxial bending not checked: ") +
                        u.Blad);
            return;
        }
        const TKryterium539 &k = *u.Kryterium;
        s.Wiersze.push_back(Wiersz(wzory::Wzor_NRd, k.NRd));
        // The table of the exponent a depends on the shape: one for a rectangle, one for a circle
        // and a = 1 for the rest. Only the rectangle's remark shows NEd/NRd, since only there does
        // the exponent depend on it.
        const TTablica_a tablica = Ksztalt_Przekroju().Tablica_a();
        TWierszRaportu a = Wiersz(tablica == TTablica_a::Prostokat ? wzory::Wzor_a_prostokata
                                  : tablica == TTablica_a::Kolo    ? wzory::Wzor_a_kola
                                                                   : wzory::Wzor_a_teownika,
                                  k.a);
        a.Opis = tablica == TTablica_a::Prostokat
                     ? J("tablica dla przekroju prostokątnego, NEd/NRd = ",
                         "the table for a rectangular section, NEd/NRd = ") +
                           Tekst_Wielkosci(u.NEd / k.NRd)
                 : tablica == TTablica_a::Kolo
                     ? J("przekrój kołowy", "circular section")
                     : J("EN 1992-1-1 daje tablicę a tylko dla prostokątów; z nią (5.39) "
                         "zawyża tu nośność o 12–18 %, przyjęto a = 1",
                         "EN 1992-1-1 gives its table of a for rectangles only; with it (5.39) "
                         "overstates the resistance here by 12–18 %, so a = 1");
        s.Wiersze.push_back(a);
        // A resistance that was not found is shown as a dash. Each of the two values below is the
        // smaller one of two opposite directions, which matters for a section that is not
        // symmetric.
        const auto opcja = [](const std::optional<double> &x) {
            return x ? Tekst_Sily(*x) : std::string("—");
        };
        s.Wiersze.push_back(
            {"MRdx", "min(MRd(0°); MRd(180°))", opcja(k.MRdx), "kNm", "", "5.8.9(4)", ""});
        s.Wiersze.push_back(
            {"MRdy", "min(MRd(90°); MRd(270°))", opcja(k.MRdy), "kNm", "", "5.8.9(4)", ""});
        for (const TUkosneWyniku &w : u.Wyniki) {
            const std::string nazwa = Nazwa_Wyniku_Osi(w.Klucz);
            if (!w.Pary) {
                s.Zdania.push_back(nazwa + ": " + J("nie obliczono", "not computed"));
                continue;
            }
            // The imperfection is applied in one direction at a time, so a method gives pairs that
            // differ in which moment contains it. Any mark other than 'x' is written as y.
            for (const TParaUkosna &p : *w.Pary) {
                const TSprawdzenieUkosne &c = p.Sprawdzenie;
                const std::string para =
                    nazwa + (p.Imperfekcja == 'x' ? J(", imperfekcja w x", ", imperfection in x")
                                                  : J(", imperfekcja w y", ", imperfection in y"));
                s.Wiersze.push_back(
                    {para + ":", "",
                     "MEdx = " + Tekst_Sily(c.MEdx) + " kNm, MEdy = " + Tekst_Sily(c.MEdy) + " kNm",
                     "", "", "5.8.9(2)", ""});
                // Angle, resistance and utilisation are shown only when both results exist.
                // Otherwise a single row says that the section does not carry NEd. The value of
                // (5.39) below is independent of this and may appear in either case.
                if (c.MRd && c.eta) {
                    s.Wiersze.push_back({"β", "", Tekst_Wielkosci(c.beta), "°", "", "", ""});
                    s.Wiersze.push_back(
                        {"MRd(β)", "", Tekst_Sily(c.MRd->MRd), "kNm", "", "6.1", ""});
                    s.Wiersze.push_back(Wiersz_Wykorzystania(wzory::Wzor_eta_ukosne, *c.eta));
                } else {
                    s.Wiersze.push_back(
                        {"η", "", "—", "", "", "",
                         J("przekrój nie przenosi NEd", "the section does not carry NEd")});
                }
                if (c.Wartosc_539) {
                    s.Wiersze.push_back(Wiersz_Wykorzystania(wzory::Wzor_539, *c.Wartosc_539));
                }
            }
            // The verdict rests on the utilisation stored for the method and not on the rows of
            // the pairs. A value of exactly 1 still holds. A missing value means that NEd itself
            // is not carried, and that is a warning too.
            if (w.eta) {
                const bool przekroczone = *w.eta > 1;
                s.Zdania.push_back(nazwa + ": η = " + Tekst_Eta(*w.eta) + " " +
                                   (przekroczone ? J("> 1: przekrój nie przenosi obciążenia",
                                                     "> 1: the section does not hold")
                                                 : J("≤ 1: przekrój przenosi obciążenie",
                                                     "≤ 1: the section holds")) +
                                   ".");
                if (przekroczone)
                    Ostrzezenie(J("Zginanie ukośne, ", "Biaxial bending, ") + nazwa +
                                ": η = " + Tekst_Eta(*w.eta) + " > 1.");
            } else {
                Ostrzezenie(J("Zginanie ukośne, ", "Biaxial bending, ") + nazwa + ": " +
                            J("przekrój nie przenosi NEd", "the section does not carry NEd") + ".");
            }
        }
        s.Zdania.push_back(J("Sprawdzenie dokładne: para (MEdx, MEdy) przy NEd wewnątrz "
                             "powierzchni nośności (płaszczyzny odkształceń pod dowolnym kątem); "
                             "(5.39) podane dla porównania.",
                             "The exact check: the pair (MEdx, MEdy) at NEd inside the "
                             "resistance surface (strain planes at any angle); (5.39) given "
                             "for comparison."));
        // With neither a contour nor loops there is nothing to plot, and the section keeps the "no
        // drawing" mark that Sekcja gave it.
        if (!u.Kontur.empty() || !u.Petle.empty()) {
            s.Rysunek = TRysunekSekcji::Kontur;
            const TWykresMM w = Wykres_MM(u, j_);
            r_.Kontur_Szerokosc = Szerokosc_Wykresu;
            r_.Kontur_Wysokosc = Wysokosc_Wykresu;
            r_.Kontur = Rysuj_Wykres_MM(w, j_, Szerokosc_Wykresu, Wysokosc_Wykresu);
        }
    }

    // ------------------------------------------------------------------
    // The section resistance.

    void Nosnosc() {
        // Two levels can be empty. No entry in the snapshot means no section at all, while an
        // entry without a result means the check was tried and failed, and its reason is printed
        // and repeated as a warning.
        const auto &wynik = m_->Nosnosc;
        if (!wynik) return;
        TSekcjaRaportu &s = Sekcja(
            J("Nośność przekroju (EN 1992-1-1 6.1)", "Section resistance (EN 1992-1-1 6.1)"));
        if (!wynik->Nosnosc) {
            s.Zdania.push_back(J("Nośności nie sprawdzono: ", "The resistance was not checked: ") +
                               wynik->Blad);
            Ostrzezenie(J("Nośności nie sprawdzono: ", "The resistance was not checked: ") +
                        wynik->Blad);
            return;
        }
        const TNosnosc &n = *wynik->Nosnosc;
        const TMaterial &M = s_->Material;
        // The stress-strain values of the concrete are formed again from fcd and fck, only to be
        // listed; the resistance itself comes from the snapshot.
        const TBeton b = Beton(M.fcd, M.fck);
        s.Zalozenia.push_back(
            J("Beton: parabola-prostokąt (EN 1992-1-1 3.1.7(1)), bez wytrzymałości na rozciąganie; "
              "stal: dwuliniowa z poziomą gałęzią na fyd (3.2.7(2)b), bez granicy odkształceń; "
              "płaszczyzny odkształceń według rys. 6.1, momenty względem osi poziomej przez "
              "środek ciężkości betonu, M > 0 przy ściskanych włóknach górnych.",
              "Concrete: parabola-rectangle (EN 1992-1-1 3.1.7(1)), no tensile strength; steel: "
              "bilinear with a horizontal branch at fyd (3.2.7(2)b), no strain limit; strain "
              "planes of Fig. 6.1, moments about the horizontal axis through the concrete "
              "centroid, M > 0 with the top fibres compressed."));
        s.Wiersze.push_back({"fcd", "fck / γc", Tekst_Wielkosci(b.fcd), "MPa", "", "3.1.6(1)", ""});
        s.Wiersze.push_back({"np", "", Tekst_Wielkosci(b.n), "", "", "3.1.7(1), Table 3.1",
                             J("wykładnik paraboli", "exponent of the parabola")});
        s.Wiersze.push_back({"εc2", "", Tekst_Wielkosci(b.eps_c2), "‰", "", "Table 3.1", ""});
        s.Wiersze.push_back({"εcu2", "", Tekst_Wielkosci(b.eps_cu2), "‰", "", "Table 3.1", ""});
        const TPunktyCharakterystyczne &p = n.Punkty;
        const auto punkt = [&](const std::string &nazwa, const TPunktNM &pk) {
            s.Wiersze.push_back(
                {nazwa + ":", "",
                 "N = " + Tekst_Sily(pk.N) + " kN, M = " + Tekst_Sily(pk.M) + " kNm", "", "", "",
                 ""});
        };
        punkt(J("ściskanie osiowe", "pure compression"), p.Sciskanie_Osiowe);
        punkt(J("największe N", "largest N"), p.Punkt_NRd_max);
        // The balanced points and the pure bending points are optional, and a missing one is
        // simply left out. The points at the two ends of the diagram and the largest N are always
        // listed.
        if (p.Zrownowazony_Gora)
            punkt(J("punkt zrównoważony, góra", "balanced point, top"), *p.Zrownowazony_Gora);
        if (p.Zrownowazony_Dol)
            punkt(J("punkt zrównoważony, dół", "balanced point, bottom"), *p.Zrownowazony_Dol);
        if (p.Czyste_Zginanie_Gora)
            punkt(J("czyste zginanie, góra", "pure bending, top"), *p.Czyste_Zginanie_Gora);
        if (p.Czyste_Zginanie_Dol)
            punkt(J("czyste zginanie, dół", "pure bending, bottom"), *p.Czyste_Zginanie_Dol);
        punkt(J("rozciąganie osiowe", "pure tension"), p.Rozciaganie_Osiowe);
        s.Wiersze.push_back({"NRd,max", "", Tekst_Sily(n.NRd_max), "kN", "", "", ""});
        s.Wiersze.push_back({"NRd,min", "−As·fyd", Tekst_Sily(n.NRd_min), "kN", "", "", ""});
        s.Wiersze.push_back({"NEd", "", Tekst_Sily(n.NEd), "kN", "", "", ""});
        // Both limits are needed: they are the ends of the range of moments at this NEd. When they
        // are missing, the level of NEd does not meet the diagram, and the sentence says so.
        if (n.MRd_max && n.MRd_min) {
            s.Wiersze.push_back({"MRd,max", "", Tekst_Sily(*n.MRd_max), "kNm", "", "6.1",
                                 J("przy NEd, ściskana góra", "at NEd, top compressed")});
            s.Wiersze.push_back({"MRd,min", "", Tekst_Sily(*n.MRd_min), "kNm", "", "6.1",
                                 J("przy NEd, ściskany dół", "at NEd, bottom compressed")});
        } else {
            s.Zdania.push_back(J("NEd leży poza wykresem interakcji: przekrój nie przenosi NEd.",
                                 "NEd lies outside the interaction diagram: the section does not "
                                 "carry NEd."));
        }
        if (n.NEd > n.NRd_max || n.NEd < n.NRd_min) {
            // The limit on the side where NEd fails. With NEd = 3200 kN and NRd,max = 3000 kN it
            // is 3000, and the two are printed as a pair so that even a small excess can be seen.
            const double granica = n.NEd > n.NRd_max ? n.NRd_max : n.NRd_min;
            const auto [NEd, NRd] = Teksty_Pary(n.NEd, granica, Tekst_Sily);
            Ostrzezenie(
                "NEd = " + NEd + (n.NEd > n.NRd_max ? " kN > NRd,max = " : " kN < NRd,min = ") +
                NRd + J(" kN: przekrój nie przenosi NEd.", " kN: the section does not carry NEd."));
        }
        const auto metoda = [&](const std::string &nazwa, const std::optional<TWykorzystanie> &w) {
            if (!w) return;
            // MRd,min is the resistance with the bottom compressed and is negative, so its sign is
            // turned before comparing. With 250 and −180 kNm the governing resistance is 180 kNm.
            // The NaN stands for "none" when either limit is missing and is printed as a dash.
            const double MRd =
                n.MRd_max && n.MRd_min ? std::min(*n.MRd_max, -*n.MRd_min) : std::nan("");
            std::string werdykt;
            // An empty utilisation is tested first, because it must not be read as a number. The
            // bound itself counts as sufficient. The warning below follows only a utilisation
            // above 1; a NEd beyond the limits of the diagram has been warned of already.
            if (!w->eta)
                werdykt = J("przekrój nie przenosi NEd", "the section does not carry NEd");
            else if (*w->eta <= 1)
                werdykt = J("nośność wystarczająca", "the section holds");
            else
                werdykt = J("nośność przekroczona (> 1)", "resistance exceeded (> 1)");
            s.Wiersze.push_back({"η " + nazwa, "|MEd| / min(MRd,max, −MRd,min)",
                                 w->eta ? Tekst_Eta(*w->eta) : "—", "", "", "6.1",
                                 "MEd = " + Tekst_Sily(w->MEd) +
                                     " kNm, MRd = " + (std::isnan(MRd) ? "—" : Tekst_Sily(MRd)) +
                                     " kNm: " + werdykt});
            if (w->eta && *w->eta > 1)
                Ostrzezenie("η " + nazwa + " = " + Tekst_Eta(*w->eta) + ": " + werdykt + ".");
        };
        // The lambda returns at once for a method the snapshot has no utilisation for, so all
        // three can be asked for without looking at the outcome.
        metoda(J("(I rząd)", "(first order)"), wynik->I_Rzad);
        metoda(std::string(Tekst(TNapis::Skrot_MNS, j_)), wynik->MNS);
        metoda(std::string(Tekst(TNapis::Skrot_MNK, j_)), wynik->MNK);
        if (!wynik->Krzywa.empty()) {
            s.Rysunek = TRysunekSekcji::Wykres;
            r_.Wykres_Szerokosc = Szerokosc_Wykresu;
            r_.Wykres_Wysokosc = Wysokosc_Wykresu;
            r_.Wykres = Rysuj_Wykres(*wynik, j_, Szerokosc_Wykresu, Wysokosc_Wykresu);
        }
    }

    // The note of the section resistance.
    void Uwagi_Nosnosci() {
        // The note qualifies the resistance printed before it, so it is left out when no
        // resistance was found.
        if (!m_->Nosnosc || !m_->Nosnosc->Nosnosc) return;
        if (Niesymetryczne_Wzgledem_Osi_Y(*s_))
            Uwaga("bars_not_symmetric_y", "6.1",
                  J("Pręty nie są symetryczne względem osi pionowej (ΣAs·X ≠ 0): płaszczyzny "
                    "odkształceń pozostają równoległe do osi x, a moment względem osi y, który "
                    "wtedy powstaje, nie jest liczony; nośność na sam moment względem x może "
                    "być o kilka procent mniejsza.",
                    "The bars are not symmetric about the vertical axis (ΣAs·X ≠ 0): the strain "
                    "planes stay parallel to x and the moment about y they then carry is not "
                    "counted; the resistance to a moment about x alone can be a few per cent "
                    "lower."));
    }

    // ------------------------------------------------------------------
    // Notes where EN 1992-1-1 says more than the program computes, each with
    // whether it changes the decision on second-order effects.

    // The decision by EN 1992-1-1 beside the program's: the note carries it,
    // and the summary warns when the two differ.
    void Decyzja_EN(TNotaRaportu &u, double lambda_en, double lambda_lim_en) {
        // Expects the note just added and continues its text. The callers vary one side only: the
        // notes on C pass the program's λ with a new limit, the note on k passes a new λ with the
        // program's limit. Example: λ = 30 against a program limit of 35 may be ignored, but
        // against 25 it must be considered, so the decision is reversed and a warning is added.
        const TWyniki &w = s_->Wyniki;
        u.Lambda_Lim_EN = lambda_lim_en;
        u.Drugi_Rzad_EN = lambda_en > lambda_lim_en;
        const bool program = w.lambda > w.lambda_lim;
        const std::string decyzja = *u.Drugi_Rzad_EN ? J("trzeba uwzględnić efekty drugiego rzędu",
                                                         "second-order effects must be considered")
                                                     : J("efekty drugiego rzędu można pominąć",
                                                         "second-order effects may be ignored");
        const auto [lambda, lambda_lim] = Teksty_Pary(lambda_en, lambda_lim_en);
        const std::string porownanie =
            "λ = " + lambda + (*u.Drugi_Rzad_EN ? " > " : " ≤ ") + "λlim = " + lambda_lim;
        u.Tekst += " " + porownanie + ": " + decyzja +
                   (*u.Drugi_Rzad_EN == program
                        ? J(" (rozstrzygnięcie się nie zmienia).", " (the decision is the same).")
                        : J(" — rozstrzygnięcie programu się zmienia.",
                            " — this reverses the program's decision."));
        if (*u.Drugi_Rzad_EN != program)
            Ostrzezenie("EN 1992-1-1 " + u.Klauzula + ": " + decyzja + " (" + porownanie +
                        J("), inaczej niż w programie.", "), unlike the program."));
    }

    // Whether the outline and the bars (each with its area) are mirrored about
    // the horizontal axis through the centroid, to the rounding of the input.
    bool Symetryczny_Wzgledem_X() const {
        const TPrzekroj &P = s_->Przekroj;
        // The outline is asked first; if it is not symmetric, the bars need not be looked at.
        const bool obrys = Ksztalt_Przekroju().Symetryczny_Wzgledem_X(P);
        if (!obrys) return false;
        const double yc = s_->Przesuniecie_SC;
        const double H = Ksztalt_Przekroju().Wysokosc(P);
        // The tolerance follows the height: 0.6 m gives 6e-10 m. It absorbs the rounding of
        // decimal inputs without treating bars that were placed differently as mirrored. The small
        // floor keeps it above zero for a section without height.
        const double tol = 1e-9 * std::max(H, 1e-12);
        // A working copy, because bars are struck off as they are paired. The count is held within
        // the size of the vector, so that the end iterator cannot run past it.
        std::vector<TPret> bez_pary(
            s_->Prety.begin(),
            s_->Prety.begin() +
                std::clamp<std::ptrdiff_t>(s_->Liczba_Pretow, 0,
                                           static_cast<std::ptrdiff_t>(s_->Prety.size())));
        // Each pass takes out one bar and looks for a partner with the same X, the opposite
        // distance from the centroid and the same area. The partner is removed as well, so it
        // serves once: two equal bars on top need two below. Every pass removes at least one bar,
        // so the loop ends, and an empty list means that all were paired.
        while (!bez_pary.empty()) {
            // Taken by value, since pop_back destroys the element in the vector and the search
            // below still needs it.
            const TPret p = bez_pary.back();
            bez_pary.pop_back();
            if (std::fabs(p.Y - yc) <= tol) continue; // on the axis: its own partner
            const auto para = std::find_if(bez_pary.begin(), bez_pary.end(), [&](const TPret &q) {
                return std::fabs(q.X - p.X) <= tol && std::fabs((q.Y - yc) + (p.Y - yc)) <= tol &&
                       std::fabs(q.As - p.As) <= 1e-9 * std::max(std::fabs(p.As), 1e-12);
            });
            if (para == bez_pary.end()) return false;
            bez_pary.erase(para);
        }
        return true;
    }

    void Uwagi_Normy() {
        const TWyniki &w = s_->Wyniki;
        const TObciazenie &O = s_->Obciazenie;
        const TPrzekroj &P = s_->Przekroj;

        Uwaga("alpha_cc", "3.1.6(1)",
              J("fcd = fck/γc przyjmuje αcc = 1,0 (wartość zalecana 3.1.6(1)); gdzie Załącznik "
                "Krajowy ustala αcc = 0,85, należy wpisać jako współczynnik częściowy γc/αcc.",
                "fcd = fck/γc takes αcc = 1,0 (the recommended value of 3.1.6(1)); where a "
                "National Annex sets αcc = 0,85, enter γc/αcc as the partial factor."));

        // rm = 1 (C = 0,7), 5.8.3.1(1): unbraced members, and braced members
        // whose first-order moments arise mainly from a transverse load.
        if (w.n > 0) {
            // λlim is proportional to C. With the opening moments of 10 and 30 kNm, rm = 1/3 and C
            // = 1,367, so C = 0,7 lowers the limit to about 51 % and can easily reverse the
            // decision. The enclosing test on n is needed because the formula divides by its
            // square root.
            const double lambda_lim_07 = wzory::lambda_lim(w.A, w.B, wzory::C_rm_1, w.n);
            if (!s_->Usztywniony) {
                TNotaRaportu &u = Uwaga(
                    "unbraced_C", "5.8.3.1(1)",
                    j_ == 0 ? "Słup nieusztywniony: program przyjmuje C = 1,7 − rm = " +
                                  Tekst_Wielkosci(w.C) +
                                  "; EN 1992-1-1 5.8.3.1(1) przyjmuje rm = 1, C = 0,7 dla "
                                  "elementów nieusztywnionych, co daje λlim = " +
                                  Tekst_Wielkosci(lambda_lim_07) + "."
                            : "Unbraced member: the program takes C = 1,7 − rm = " +
                                  Tekst_Wielkosci(w.C) +
                                  "; EN 1992-1-1 5.8.3.1(1) takes rm = 1, C = 0,7 for unbraced "
                                  "members, which gives λlim = " +
                                  Tekst_Wielkosci(lambda_lim_07) + ".");
                Decyzja_EN(u, w.lambda, lambda_lim_07);
            } else if (!flagi_->Bez_Obciazenia_Poprzecznego) {
                TNotaRaportu &u = Uwaga(
                    "transverse_load_C", "5.8.3.1(1)",
                    j_ == 0 ? "Obciążenie poprzeczne (M0e podany): program przyjmuje C = 1,7 − "
                              "rm = " +
                                  Tekst_Wielkosci(w.C) +
                                  "; gdy momenty pierwszego rzędu wynikają głównie z obciążenia "
                                  "poprzecznego, EN 1992-1-1 5.8.3.1(1) przyjmuje rm = 1, C = 0,7, "
                                  "co daje λlim = " +
                                  Tekst_Wielkosci(lambda_lim_07) + "."
                            : "Transverse load (M0e given): the program takes C = 1,7 − rm = " +
                                  Tekst_Wielkosci(w.C) +
                                  "; where the first-order moments arise mainly from a transverse "
                                  "load, EN 1992-1-1 5.8.3.1(1) takes rm = 1, C = 0,7, which "
                                  "gives λlim = " +
                                  Tekst_Wielkosci(lambda_lim_07) + ".");
                Decyzja_EN(u, w.lambda, lambda_lim_07);
            }
        }

        // k >= 0,1, the Note of 5.8.3.2(3): a given k below it.
        if (flagi_->K1_K2_Uzytkownika && (w.k1 < wzory::k_min || w.k2 < wzory::k_min) && w.i > 0) {
            // Only a factor below the minimum is raised: 0,05 becomes 0,1 while 0,2 stays. The
            // length and the slenderness are then worked out again with the formula for this kind
            // of member, and λlim is left as it is.
            const double k1 = std::max(w.k1, wzory::k_min), k2 = std::max(w.k2, wzory::k_min);
            const double l0 = s_->Usztywniony ? wzory::l0_usztywniony(O.L, k1, k2)
                                              : wzory::l0_nieusztywniony(O.L, k1, k2);
            const double lambda = wzory::lambda(l0, w.i);
            TNotaRaportu &u = Uwaga(
                "k_min", "5.8.3.2(3)",
                j_ == 0 ? "Podane k1 = " + Tekst_Danej(w.k1) + ", k2 = " + Tekst_Danej(w.k2) +
                              ": uwaga do 5.8.3.2(3) zaleca k ≥ 0,1 (sztywne utwierdzenie nie "
                              "istnieje w praktyce). Z k = 0,1: l0 = " +
                              Tekst_Wielkosci(w.l0) + " → " + Tekst_Wielkosci(l0) + " m."
                        : "Given k1 = " + Tekst_Danej(w.k1) + ", k2 = " + Tekst_Danej(w.k2) +
                              ": the Note of 5.8.3.2(3) recommends k ≥ 0,1 (a rigid restraint "
                              "hardly exists). With k = 0,1: l0 = " +
                              Tekst_Wielkosci(w.l0) + " → " + Tekst_Wielkosci(l0) + " m.");
            Decyzja_EN(u, lambda, w.lambda_lim);
        }

        // Minimum eccentricity, 6.1(4), against the largest design moment of
        // every method this run shows.
        const double e0 = wzory::e0(Ksztalt_Przekroju().Wysokosc(P));
        // For h = 0,6 m both h/30 and the minimum give 20 mm, so NEd = 300 kN asks for at least 6
        // kNm.
        const double M_min = O.NEd * e0;
        std::optional<double> M_najwiekszy;
        const auto dodaj = [&](double M) {
            // Magnitudes are compared, as the sign of a moment does not matter here. The maximum
            // stays empty until a moment is added, so a run without any computed method gives no
            // note instead of one about a moment of zero.
            M_najwiekszy = std::max(M_najwiekszy.value_or(0.0), std::fabs(M));
        };
        const TWynikiMetod &m = *metody_;
        if (wynik_ == TWynikPliku::Pierwszy_Rzad && p_->Pierwszy_Rzad) {
            dodaj(p_->Pierwszy_Rzad->MEd1);
            dodaj(p_->Pierwszy_Rzad->MEd2);
            if (p_->Pierwszy_Rzad->MEde) dodaj(*p_->Pierwszy_Rzad->MEde);
        } else {
            // An unbraced member has no span moment in the report. A zero is passed in its place,
            // which cannot raise the maximum, so the stored span moment does not slip in.
            const bool u = s_->Usztywniony;
            if (p_->MNS == TStanMetody::Policzona)
                for (double M : {m.MNS_MEd1, m.MNS_MEd2, u ? m.MNS_MEde : 0.0})
                    dodaj(M);
            if (p_->MNK == TStanMetody::Policzona)
                for (double M : {m.MNK_MEd1, m.MNK_MEd2, u ? m.MNK_MEde : 0.0})
                    dodaj(M);
        }
        const auto M_tekst = Teksty_Pary(M_najwiekszy.value_or(0.0), M_min, Tekst_Sily);
        if (M_najwiekszy && *M_najwiekszy < M_min)
            Uwaga("minimum_eccentricity", "6.1(4)",
                  j_ == 0
                      ? "Mimośród minimalny: e0 = max(h/30, 20 mm) = " +
                            Tekst_Wielkosci(e0 * 1000) + " mm; największy moment obliczeniowy " +
                            M_tekst.first + " kNm jest mniejszy niż NEd·e0 = " + M_tekst.second +
                            " kNm, który należy przyjąć co najmniej."
                      : "Minimum eccentricity: e0 = max(h/30, 20 mm) = " +
                            Tekst_Wielkosci(e0 * 1000) + " mm; the largest design moment " +
                            M_tekst.first + " kNm is below NEd·e0 = " + M_tekst.second +
                            " kNm, the least to design for.");

        // Kr for sections not symmetric about x, 5.8.8.3(1): when the
        // curvature method ran.
        if (p_->MNK == TStanMetody::Policzona && !Symetryczny_Wzgledem_X())
            Uwaga("Kr_unsymmetric", "5.8.8.3(1)",
                  J("Metoda nominalnej krzywizny (Kr, 5.8.8.3) jest podana dla przekrojów "
                    "stałych, symetrycznych wraz ze zbrojeniem; ten przekrój lub jego pręty "
                    "nie są symetryczne względem poziomej osi środkowej.",
                    "The nominal curvature method (Kr, 5.8.8.3) is given for constant "
                    "symmetric sections, reinforcement included; this section or its bars "
                    "are not symmetric about the horizontal centroidal axis."));

        // β of (5.28) in the span of a braced member.
        if (s_->Usztywniony && p_->MNS == TStanMetody::Policzona && w.NB > O.NEd) {
            // The first-order span moment with the imperfection, formed again so that it can be
            // multiplied by the factor for another β. The condition above demands NB > NEd,
            // without which NB/NEd − 1 would be zero or negative.
            const double M0Ede = wzory::M0Ed(w.M0e, O.NEd, w.ei);
            if (flagi_->Bez_Obciazenia_Poprzecznego) {
                // The effect of β can be seen at NB/NEd = 3: the program's factor is 1 + 1/2 =
                // 1,5, while β = π²/8 ≈ 1,234 gives 1 + 1,234/2 ≈ 1,617, about 8 % more.
                const double beta = wzory::beta_c0(wzory::c0_staly);
                const double MEde = M0Ede * wzory::Mnoznik_beta(beta, w.NB, O.NEd);
                Uwaga("stiffness_beta", "5.8.7.3(3)",
                      j_ == 0 ? "Metoda nominalnej sztywności z momentem zastępczym M0e różnych "
                                "momentów końcowych: 5.8.7.3(3) przyjmuje wtedy c0 = 8, czyli "
                                "β = π²/8 ≈ 1,234 w (5.28); program mnoży przez "
                                "1 + 1/(NB/NEd − 1), czyli (5.30) z 5.8.7.3(4) (β = 1). "
                                "Z β = π²/8: MEde = " +
                                    Tekst_Sily(MEde) + " kNm."
                              : "Nominal stiffness with M0e, the equivalent moment of differing "
                                "end moments: 5.8.7.3(3) then takes c0 = 8, so β = π²/8 ≈ 1,234 "
                                "in (5.28); the program multiplies by 1 + 1/(NB/NEd − 1), that is "
                                "(5.30) of 5.8.7.3(4) (β = 1). With β = π²/8: MEde = " +
                                    Tekst_Sily(MEde) + " kNm.");
            } else {
                // With a transverse load the distribution of the moment is not known to the
                // program, so the uniform load serves as an example only. At NB/NEd = 3 it gives 1
                // + 1,028/2 ≈ 1,514. The "1,028" in the text is fixed and belongs to c0 = 9,6.
                const double beta = wzory::beta_c0(wzory::c0_rownomierne);
                const double MEde = M0Ede * wzory::Mnoznik_beta(beta, w.NB, O.NEd);
                Uwaga("stiffness_beta", "5.8.7.3(2)",
                      j_ == 0
                          ? "Metoda nominalnej sztywności z obciążeniem poprzecznym: β = π²/c0 "
                            "w (5.28) zależy od rozkładu momentu pierwszego rzędu (5.8.7.3(2)), "
                            "np. c0 = 9,6 dla obciążenia równomiernie rozłożonego "
                            "(β ≈ 1,028, MEde = " +
                                Tekst_Sily(MEde) +
                                " kNm); program mnoży przez 1 + 1/(NB/NEd − 1), czyli (5.30) "
                                "z 5.8.7.3(4) (β = 1)."
                          : "Nominal stiffness with a transverse load: β = π²/c0 in (5.28) "
                            "depends on the distribution of the first-order moment "
                            "(5.8.7.3(2)), e.g. c0 = 9,6 for a uniformly distributed load "
                            "(β ≈ 1,028, MEde = " +
                                Tekst_Sily(MEde) +
                                " kNm); the program multiplies by 1 + 1/(NB/NEd − 1), that "
                                "is (5.30) of 5.8.7.3(4) (β = 1).");
            }
        }

        const auto lambda_para = Teksty_Pary(w.lambda, w.lambda_lim);
        // The band is 5 % of λlim to either side. For λlim = 33,12 it is about 1,66 wide, so λ =
        // 34,14 is reported as close. The note says nothing about which side is right.
        if (w.lambda_lim > 0 && std::fabs(w.lambda - w.lambda_lim) <= 0.05 * w.lambda_lim)
            Uwaga("close_decision", "5.8.3.1(1)",
                  j_ == 0 ? "λ = " + lambda_para.first + " i λlim = " + lambda_para.second +
                                " różnią się o mniej niż 5 %: rozstrzygnięcie jest bliskie."
                          : "λ = " + lambda_para.first + " and λlim = " + lambda_para.second +
                                " are within 5 % of each other: the decision is close.");
    }

    // The first bar cell in use that is not a number, named.
    std::optional<std::string> Komorka_Bez_Liczby() const {
        static constexpr const char *Kolumny[2][3] = {{"X", "Y", "pole"}, {"X", "Y", "area"}};
        const int n = rtl::Calkowita_Lub(t_->lbe_licz_pret_, 0);
        // The cells are visited row by row in the order X, Y, area, the order in which Czytaj_Pret
        // reads them, so the cell named is the first one in the table that it would refuse. The
        // loop ends with the table, whatever the count says.
        for (int i = 0; i < n && i < static_cast<int>(t_->edt_pret.size()); ++i)
            for (std::size_t k = 0; k < 3; ++k) {
                const std::string &tekst = t_->edt_pret[static_cast<std::size_t>(i)][k];
                // Starts as true and stays so when the parser raises an error: a number that is
                // too large is still a number, and calling it "not a number" would be wrong.
                bool liczba = true;
                try {
                    liczba = rtl::Sprobuj_Liczbe(tekst).has_value();
                } catch (const rtl::TBlad &) { // a number, too large
                }
                if (liczba) continue;
                return j_ == 0 ? "Komórka pręta " + std::to_string(i + 1) + ", " + Kolumny[0][k] +
                                     ": '" + rtl::Cytat(tekst) +
                                     "' nie jest liczbą (komórki prętów nie mają wartości "
                                     "domyślnej)."
                               : "Bar " + std::to_string(i + 1) + ", " + Kolumny[1][k] + ": '" +
                                     rtl::Cytat(tekst) +
                                     "' is not a number (bar cells have no default).";
            }
        return std::nullopt;
    }

    // Why a run stopped, where the report can say more than the message.
    void Przyczyna_Bledu() {
        TSekcjaRaportu &s = Sekcja(J("Przerwanie obliczeń", "Why the calculation stopped"));
        for (const std::string &k : m_->Komunikaty)
            s.Zdania.push_back(Komunikat_W_Jezyku(k, j_));
        // A bar cell that is not a number: the cell, which has no default.
        if (wynik_ == TWynikPliku::Blad)
            if (const auto komorka = Komorka_Bez_Liczby()) s.Zdania.push_back(*komorka);
        const TObciazenie &O = s_->Obciazenie;
        // The kind of error is recognised by the run-time layer's message inside the stored texts.
        // Both a division by zero and an invalid operation count, as 0/0 is reported as the
        // latter.
        const bool dzielenie =
            std::any_of(m_->Komunikaty.begin(), m_->Komunikaty.end(), [](const std::string &k) {
                return k.find(rtl::kDzieleniePrzezZero) != std::string::npos ||
                       k.find(rtl::kNiedozwolonaOperacja) != std::string::npos;
            });
        // All three conditions are needed: the run ended in an error, the error is one of
        // division, and an end moment is zero. A zero moment alone is no fault, for example when
        // k1 and k2 are given and the flexibility is not formed.
        if (wynik_ == TWynikPliku::Blad && dzielenie && (O.M01 == 0 || O.M02 == 0)) {
            if (O.M02 == 0)
                Uwaga("zero_end_moment", "5.8.3.1(1), 5.8.3.2(3)",
                      J("Oba momenty końcowe są równe zeru: nie da się utworzyć ani stosunku "
                        "rm = M01/M02, ani podatności k = θ/M·EI/l. EN 1992-1-1 5.8.3.1(1) "
                        "przyjmuje rm = 1 (C = 0,7), gdy momenty pierwszego rzędu wynikają z "
                        "imperfekcji lub obciążenia poprzecznego.",
                        "Both end moments are zero: neither the ratio rm = M01/M02 nor the "
                        "flexibility k = θ/M·EI/l can be formed. EN 1992-1-1 5.8.3.1(1) takes "
                        "rm = 1 (C = 0,7) where the first-order moments arise from imperfections "
                        "or a transverse load."));
            else
                Uwaga("zero_end_moment", "5.8.3.2(3)",
                      J("Moment końcowy M01 jest równy zeru: stosunek rm = M01/M02 = 0 jest "
                        "poprawny, "
                        "lecz podatności k = θ/|M|·EI/l tego końca nie da się policzyć przy "
                        "zerowym momencie. Należy podać k1 i k2 bezpośrednio (opcja „k1, k2 "
                        "podawane przez użytkownika”).",
                        "End moment M01 of zero: the ratio rm = M01/M02 = 0 is valid, but the "
                        "flexibility k = θ/|M|·EI/l of that end cannot be formed from a zero "
                        "moment. Enter k1 and k2 directly (the option \"k1, k2 given by the "
                        "user\")."));
        }
    }
};

} // namespace

// The result on one line, for use outside the report. When there is no resistance, the stored
// error text is returned as it is, without the full stop that ends the other answers.
std::string Opis_Nosnosci_Tekst(const TWynikNosnosci &w, std::uint8_t jezyk) {
    if (!w.Nosnosc) return w.Blad;
    const TNosnosc &n = *w.Nosnosc;
    std::string t = "NRd,max = " + Tekst_Sily(n.NRd_max) +
                    " kN, NRd,min = " + Tekst_Sily(n.NRd_min) + " kN; " +
                    (jezyk == 0 ? "przy" : "at") + " NEd = " + Tekst_Sily(n.NEd) + " kN: ";
    if (n.MRd_max && n.MRd_min)
        t += "MRd,max = " + Tekst_Sily(*n.MRd_max) + " kNm, MRd,min = " + Tekst_Sily(*n.MRd_min) +
             " kNm";
    else
        t += jezyk == 0 ? "NEd poza wykresem interakcji" : "NEd outside the interaction diagram";
    return t + ".";
}

std::string Tytul_Pelzania(std::uint8_t jezyk) {
    return jezyk == 0 ? "Współczynnik pełzania (EN 1992-1-1 Załącznik B)"
                      : "Creep coefficient (EN 1992-1-1 Annex B)";
}

std::string Zdanie_Bez_Temperatury(std::uint8_t jezyk) {
    return jezyk == 0 ? "Bez korekty temperaturowej (B.10): t0 i t to wiek betonu w dniach przy "
                        "20 °C."
                      : "No temperature adjustment (B.10) is made: t0 and t are the concrete's "
                        "ages in days at 20 °C.";
}

// The rows follow the order of the calculation, so each value is listed after those it is made
// from. The clauses are translated here because the function can also be used without Buduj, which
// would otherwise do it.
std::vector<TWierszRaportu> Wiersze_Pelzania(const TPelzanie &p, std::uint8_t jezyk) {
    const auto J = [jezyk](const char *pl, const char *en) {
        return std::string(jezyk == 0 ? pl : en);
    };
    const auto wiersz = [jezyk](const wzory::TWzor &w, double x, std::string opis = "") {
        return TWierszRaportu{
            std::string(w.Symbol),  std::string(w.Wzor),
            Tekst_Wielkosci(x),     std::string(w.Jednostka),
            std::string(w.Granica), Klauzula_W_Jezyku(std::string(w.Klauzula), jezyk),
            std::move(opis)};
    };
    const auto dana = [](const char *symbol, std::string wartosc, const char *jednostka,
                         std::string opis) {
        return TWierszRaportu{symbol, "", std::move(wartosc), jednostka, "", "", std::move(opis)};
    };
    const std::string podane = J("podane", "given");
    std::vector<TWierszRaportu> w;
    w.push_back(dana("RH", Tekst_Danej(p.RH), "%", podane));
    w.push_back(dana("t0", Tekst_Danej(p.t0), "d", podane));
    // An empty t stands for infinite time. It has no number to format and no unit, so its row is
    // made apart; the choice of the formula for βc further down depends on the same test.
    w.push_back(p.t ? dana("t", Tekst_Danej(*p.t), "d", podane) : dana("t", "∞", "", podane));
    w.push_back(dana("Ac", Tekst_Wielkosci(p.Ac), "m²", J("przekroju", "of the section")));
    // A perimeter taken from the outline is a computed value and is rounded, while a typed one
    // keeps its digits. The remark says which of the two was used.
    w.push_back(dana("u", p.u_Obrysu ? Tekst_Wielkosci(p.u) : Tekst_Danej(p.u), "m",
                     p.u_Obrysu
                         ? J("obwód obrysu przekroju", "the perimeter of the section's outline")
                         : J("podany", "given")));
    w.push_back(wiersz(wzory::Wzor_h0, p.h0));
    w.push_back(wiersz(wzory::Wzor_fcm, p.fcm));
    // The three factors α enter only for a mean strength above 35 MPa and are left out below that.
    // fck = 50 MPa gives fcm = 58 MPa, so they are listed. The formulas for φRH and βH are chosen
    // by fcm as well, which is why they take it as an argument.
    if (!wzory::Beton_Do_35(p.fcm)) {
        w.push_back(wiersz(wzory::Wzor_alfa1, p.alfa1));
        w.push_back(wiersz(wzory::Wzor_alfa2, p.alfa2));
        w.push_back(wiersz(wzory::Wzor_alfa3, p.alfa3));
    }
    w.push_back(wiersz(wzory::Wzor_fi_RH(p.fcm), p.fi_RH));
    w.push_back(wiersz(wzory::Wzor_beta_fcm, p.beta_fcm));
    w.push_back(wiersz(wzory::Wzor_alfa_cementu, p.alfa,
                       J("klasa cementu ", "cement class ") + Litera_Cementu(p.Cement)));
    w.push_back(wiersz(wzory::Wzor_t0_adj, p.t0_adj));
    w.push_back(wiersz(wzory::Wzor_beta_t0, p.beta_t0));
    w.push_back(wiersz(wzory::Wzor_fi0, p.fi0));
    w.push_back(wiersz(wzory::Wzor_beta_H(p.fcm), p.beta_H));
    w.push_back(p.t ? wiersz(wzory::Wzor_beta_c, p.beta_c)
                    : wiersz(wzory::Wzor_beta_c_nieskonczone, p.beta_c, "t = ∞"));
    w.push_back(wiersz(wzory::Wzor_fi, p.fi));
    return w;
}

// The snapshot is kept as a bare pointer and must live until the report has been built. Outcome
// and messages passed in are used only when it is null; with a snapshot its own take their place.
TDaneRaportu Dane_Raportu(const TMigawka *migawka, TWynikPliku wynik,
                          std::vector<std::string> komunikaty, bool nieaktualny, std::string plik,
                          std::string data, std::uint8_t jezyk) {
    TDaneRaportu d;
    d.Migawka = migawka;
    d.Wynik = migawka ? migawka->Wynik : wynik;
    d.Komunikaty = std::move(komunikaty);
    d.Nieaktualny = nieaktualny;
    d.Plik = std::move(plik);
    d.Data = std::move(data);
    d.Wersja = Wersja_Programu;
    d.Jezyk = jezyk;
    return d;
}

TRaportObliczen Zbuduj_Raport(const TDaneRaportu &dane) {
    return TBudowa(dane).Buduj();
}

// Builds the complete report, drawings included, and keeps only its notes. They are therefore the
// same notes, in the same order, as in the report made from the same data.
std::vector<TNotaRaportu> Uwagi_Raportu(const TDaneRaportu &dane) {
    return TBudowa(dane).Buduj().Uwagi;
}

// Writes the file name, the mark of an outdated result, the summary, the warnings, the sections
// and the notes, in that order. Title, version, date and drawings of the report are not part of
// the text.
std::string Raport_Tekstowy(const TRaportObliczen &r) {
    std::ostringstream o;
    const auto J = [&](const char *pl, const char *en) { return r.Jezyk == 0 ? pl : en; };
    o << "== " << r.Plik << " ==\n";
    if (r.Nieaktualny) o << "!! " << Tekst(TNapis::Nieaktualny_Wydruk, r.Jezyk) << "\n";
    o << r.Podsumowanie << "\n";
    for (const std::string &ostrzezenie : r.Ostrzezenia)
        o << "  ! " << ostrzezenie << "\n";
    // A text indented as a whole: a message's CR LF (the window's message
    // box breaks the line there) starts an indented line.
    const auto wcieta = [&o](std::string_view tekst) {
        o << "  ";
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            // Only the CR is skipped; the LF after it is copied and then starts a new indented
            // line, so "a\\r\\nb" gives two lines with two spaces before each. At the last
            // character the view is just one character long, which cannot match.
            if (tekst.substr(i, 2) == "\r\n") continue;
            o << tekst[i];
            if (tekst[i] == '\n') o << "  ";
        }
        o << "\n";
    };
    // Messages are printed directly only for a report without sections. A stopped run has them in
    // the section that explains the stop, and printing them here would show them twice.
    if (r.Sekcje.empty())
        for (const std::string &k : r.Komunikaty)
            wcieta(k);
    for (const TSekcjaRaportu &s : r.Sekcje) {
        o << "\n" << s.Tytul << ":\n";
        for (const std::string &z : s.Zalozenia)
            wcieta(z);
        // Empty parts are left out together with their separators. A complete row reads like "fcd
        // = fck / γc = 35,71 MPa   [3.1.6(1)]", the value for fck = 50 and γc = 1,4.
        for (const TWierszRaportu &w : s.Wiersze) {
            // A symbol that ends in a colon names what follows.
            o << "  " << w.Symbol << (w.Symbol.ends_with(':') ? " " : " = ");
            // A constant ("Ks = 1") is not written twice.
            if (!w.Wzor.empty() && w.Wzor != w.Wartosc) o << w.Wzor << " = ";
            o << w.Wartosc;
            if (!w.Jednostka.empty()) o << " " << w.Jednostka;
            if (!w.Granica.empty()) o << " " << w.Granica;
            if (!w.Opis.empty()) o << " (" << w.Opis << ")";
            if (!w.Klauzula.empty()) o << "   [" << w.Klauzula << "]";
            o << "\n";
        }
        if (!s.Tabela.empty()) {
            // Columns right-aligned to their widest cell (in characters).
            const auto dlugosc = Liczba_Znakow;
            // The headings set the first widths and the cells can only widen them, so the
            // subtraction in the row writer cannot go below zero. Cells beyond the last heading
            // are ignored. In a column 8 wide, "3,14" gets 8 − 4 + 2 = 6 spaces before it.
            std::vector<std::size_t> szer(s.Kolumny.size());
            for (std::size_t k = 0; k < s.Kolumny.size(); ++k)
                szer[k] = dlugosc(s.Kolumny[k]);
            for (const auto &w : s.Tabela)
                for (std::size_t k = 0; k < w.size() && k < szer.size(); ++k)
                    szer[k] = std::max(szer[k], dlugosc(w[k]));
            const auto wiersz = [&](const std::vector<std::string> &w) {
                o << " ";
                for (std::size_t k = 0; k < w.size() && k < szer.size(); ++k)
                    o << std::string(szer[k] - dlugosc(w[k]) + 2, ' ') << w[k];
                o << "\n";
            };
            wiersz(s.Kolumny);
            for (const auto &w : s.Tabela)
                wiersz(w);
        }
        for (const std::string &z : s.Zdania)
            wcieta(z);
    }
    // The heading is written only when there is a note. The clause numbers are stored without the
    // name of the standard, which is added here; a note without a clause, such as the one about a
    // default, ends with its text.
    if (!r.Uwagi.empty()) {
        o << "\n" << J("Uwagi", "Notes") << ":\n";
        for (const TNotaRaportu &u : r.Uwagi) {
            o << "  - " << u.Tekst;
            if (!u.Klauzula.empty()) o << " [EN 1992-1-1 " << u.Klauzula << "]";
            o << "\n";
        }
    }
    return o.str();
}

} // namespace trevana

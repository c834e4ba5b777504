// The window model: what the main window does, as plain C++. It owns the
// design state, the texts of every field and every caption, visibility and
// check state the window shows, and offers each user action of the window as
// a call. A window handler reads its control, calls the model and shows what
// the model then holds; the command-line program makes the same calls that
// the window makes for "Wczytaj dane" followed by "Obliczenia".
//
// Messages and the focus go through IKomunikaty. An error that would reach
// the application-wide report is raised as rtl::TBlad, with the model left
// as far as the action got (a drawing keeps what was drawn before the error).
#pragma once

#include "rdzen/unt_trevana/nosnosc.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"
#include "rdzen/unt_trevana/os_y.hpp"
#include "rdzen/unt_trevana/plik_danych.hpp"
#include "rdzen/unt_trevana/pola.hpp"
#include "rdzen/unt_trevana/rysunek.hpp"
#include "rdzen/unt_trevana/zginanie_ukosne.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace trevana {

// A labelled edit: its caption and state (its text is in TWidok::Teksty).
struct TWidokPola {
    std::string Opis;    // caption of its label
    bool Visible = true; // the edit and its label
    bool Enabled = true; // the edit and its label
};

// A check box or radio button.
struct TPrzelacznik {
    std::string Caption;
    bool Checked = false;
};

// The menu bar's captions, in the window's language.
struct TMenu {
    std::string mnu_Plik_, act_Wczytaj_, act_Zapisz_, act_Pdf_, act_Drukuj_, act_Zakoncz_;
    std::string mnu_Obliczenia_, act_Oblicz_, act_Raport_, act_Nosnosc_, act_Rozmiesc_;
    std::string mnu_Pomoc_, act_O_Programie_;
};

// The second bending axis in the window: its switch, its inputs and the
// captions and state of its controls (a page of its own beside the x axis's
// inputs, shown while the switch is on).
struct TWidokOsiY {
    TPrzelacznik chb_Os_Y_; // the switch: bending about y too
    std::string Tytul;      // the page's title
    std::string Tytul_X;    // the title of the x axis's page beside it
    TDaneOsiY Dane;         // texts, bracing and options
    // The six fields in Pola_Osi_Y order: captions and state.
    std::array<TWidokPola, Pola_Osi_Y.size()> Pola;
    TPrzelacznik rdb_Usztywn_, rdb_Nieusztywn_, chb_K1_K2_, chb_M0e_;

    const TWidokPola &operator[](TPole pole) const;
};

// Everything the main window shows besides the results group, which is
// TProjekt::Panel.
struct TWidok {
    std::uint8_t Jezyk = 0; // 0 Polish, 1 English

    // Captions that follow the language.
    std::string Tytul_Aplikacji; // the application's title
    std::string Caption;         // the window's caption
    std::array<std::string, 4> Zakladki;
    std::string btn_Obliczenia_, gbx_Dane_, gbx_Wyniki_, btn_Pokaz_, btn_Wczytaj_, btn_Zapisz_,
        lbl_Beton_, lbl_Stal_, lbl_pole_, lbl_tekst_MNS_, lbl_tekst_MNK_;
    std::string img_LogoZorvan_Hint;
    int lbl_Beton_Left = 38; // x inside pnl_Beton_
    int lbl_Stal_Left = 119; // x inside pnl_Stal_

    int pgc_Zakladki_ = 0; // the active tab: the section shape
    TPrzelacznik rdb_Usztywn_, rdb_Nieusztywn_, chb_K1_K2_, chb_M0e_;

    // The input fields (in TPole order), the bar count and the 50 bar rows:
    // texts here, captions and state in Pola and lbe_licz_pret_.
    TTekstyWejscia Teksty;
    std::array<TWidokPola, Liczba_Pol> Pola;
    TWidokPola lbe_licz_pret_;
    int Wiersze = 0; // bar rows shown: 1 to Wiersze

    TRysunek Rysunek; // the section picture
    TRamka Ramka;     // its frame

    // The inputs of the creep coefficient (Annex B) kept with the input
    // set, when the dialog beside the creep field has set them or a file
    // held them.
    std::optional<TDanePelzania> Pelzanie;
    std::string btn_Pelzanie_Hint; // the hint of the dialog's button

    TMenu Menu;

    TWidokOsiY Os_Y; // the second bending axis

    const TWidokPola &operator[](TPole pole) const { return Pola[static_cast<std::size_t>(pole)]; }
};

// How the run of one input set ended.
enum class TWynikPliku {
    Pierwszy_Rzad, // first_order
    Drugi_Rzad,    // second_order
    Zatrzymany,    // stopped: acquisition refused the input
    Blad_Metody,   // method_error: a second-order method failed
    Blad,          // error: an error reached the application-wide report
    Blad_Wczytania // load_error: the file could not be read
};

// The name of an outcome in the JSON output.
const char *Nazwa_Wyniku(TWynikPliku wynik);
TWynikPliku Wynik_Pliku(TWynikBiegu wynik);

// What the run about the second axis gave, with the checks of both axes
// together.
struct TMigawkaOsiY {
    TDaneOsiY Dane;                        // the inputs it read
    TWynikPliku Wynik = TWynikPliku::Blad; // how it ended
    std::vector<std::string> Komunikaty;   // the messages it showed, in order
    TProjekt Projekt;                      // its state (properties about y), results, course
    std::vector<TWynikDwuOsi> Dwie_Osie;   // the outcomes of both axes: 5.8.9(3)
    std::optional<TZginanieUkosne> Ukosne; // the biaxial check, when the resistance is checked
};

// What one "Obliczenia" ran on and gave: a report is built from it alone,
// never from what the window shows later.
struct TMigawka {
    TWynikPliku Wynik = TWynikPliku::Blad; // how it ended
    std::vector<std::string> Komunikaty;   // the messages it showed, in order
    TProjekt Projekt;                      // design state, flags, results, course of the run
    TTekstyWejscia Teksty;                 // the texts it read (the bar rows in use)
    TRysunek Przekroj;                     // the section as its refresh drew it
    std::optional<TWynikNosnosci> Nosnosc; // the resistance, when checked
    std::optional<TDanePelzania> Pelzanie; // the inputs of the creep coefficient, when kept
    std::optional<TMigawkaOsiY> Os_Y;      // the second axis, when switched on
};

// The status line under the window: the utilisation after "Obliczenia".
struct TLiniaStanu {
    std::string Tekst;         // empty before a run that checked the resistance
    bool Przekroczona = false; // some utilisation above 1, or NEd not carried: red
    bool Nieaktualna = false;  // the input changed since: greyed
};

// What the bar arrangement takes from the window.
struct TDaneRozmieszczenia {
    std::uint8_t Typ_Przekroju = 0;
    TPrzekroj Przekroj; // the seven dimensions [m]
    double NEd = 0;     // kN
    double fyd = 0;     // MPa
    std::uint8_t Jezyk = 0;
};

class TModelOkna {
public:
    // Window creation for a section image of szerokosc x wysokosc pixels.
    // Without `rysuj` nothing is kept of the drawings (the command-line
    // program shows none), though every drawing is still computed and fails
    // where it would fail on the screen.
    explicit TModelOkna(IKomunikaty &komunikaty, bool rysuj = true,
                        int szerokosc = Szerokosc_Obrazu, int wysokosc = Wysokosc_Obrazu);
    // A copy is the same window, showing its messages in the same place; an
    // assignment makes this model that window (its buffers reused).
    TModelOkna(const TModelOkna &) = default;
    TModelOkna &operator=(const TModelOkna &) = default;

    const TWidok &Widok() const { return widok_; }
    const TProjekt &Projekt() const { return projekt_; }

    // Typing into a field or a bar cell (row 1..50, column 1..3): the text is
    // kept, nothing else happens.
    void Wpisz(TPole pole, std::string tekst);
    void Wpisz_Komorke(int wiersz, int kolumna, std::string tekst);

    // A mouse click into one of the edits or the bar cells: the results are
    // marked outdated.
    void Zmiana_Danych_Click();
    // The section tab (0 rectangle .. 3 circle) chosen.
    void pgc_Zakladki_Change(int indeks);
    // A bracing radio button that becomes checked.
    void rdb_Usztywn_Click();
    void rdb_Nieusztywn_Click();
    // A check box whose state changes.
    void chb_K1_K2_Click(bool zaznaczony);
    void chb_M0e_Click(bool zaznaczony);
    // One step of the bar count's up-down (an arrow, or a cursor key in the
    // count field): +1 or -1. False when the count is at its limit.
    bool upd_licz_pret_Krok(int kierunek);
    // "Pokaż przekrój" (and Enter in an edit box).
    void btn_Pokaz_Click();
    // A repaint of the window: the section refresh. A failing refresh gives
    // its message only the first time for the same input.
    std::optional<std::string> FormPaint();
    // "Obliczenia". After a run that got past the section properties the
    // section resistance is checked too (see Ustaw_Nosnosc).
    TWynikBiegu btn_Obliczenia_Click();
    // Whether "Obliczenia" checks the section resistance, and whether it
    // keeps the N–M diagram (the window does both; trevana-cli as asked).
    void Ustaw_Nosnosc(bool sprawdzaj, bool z_krzywa);
    // The last "Obliczenia" (an error raised by it included): what it read,
    // computed and showed; empty before the first.
    const std::optional<TMigawka> &Migawka() const { return migawka_; }
    // The resistance of the last run; empty before one, after a run that
    // stopped earlier, or when not checked.
    const std::optional<TWynikNosnosci> &Nosnosc() const;
    // True when an input differs from what the last "Obliczenia" used (or
    // there was none): the results shown are outdated.
    bool Nieaktualne() const;
    // The last run's nominal stiffness method refused because the column
    // buckles: NB ≤ NEd (EN 1992-1-1 5.8.7.3).
    bool Wyboczenie() const;
    // The status line: "Wykorzystanie nośności: MNS 0,87 · MNK 0,95".
    TLiniaStanu Linia_Stanu() const;
    // The flags and the logo.
    void img_Polski_Click();
    void img_English_Click();
    void img_LogoZorvan_Click();
    // "Wczytaj dane" with an input set read whole from a file.
    void Wczytaj(const TDanePliku &dane);
    // "Zapisz dane": the input set to write.
    TDanePliku Dane_Pliku() const;
    // What the bar arrangement needs of the window: the active shape, the
    // dimensions of the section from their fields (fallbacks when not
    // numbers), NEd and fyd from theirs.
    TDaneRozmieszczenia Dane_Rozmieszczenia() const;
    // "Rozmieść pręty" confirmed: the bar count and the cells of rows 1..n
    // replaced (rows past n keep their texts), the results marked outdated,
    // the section refreshed.
    void Rozmiesc_Prety(const std::vector<std::array<std::string, 3>> &prety);
    // The section image was resized; the next drawing uses the new size.
    void Zmien_Rozmiar_Obrazu(int szerokosc, int wysokosc);
    // What the creep coefficient takes of the section: fck and the active
    // shape's dimensions from their fields (fallbacks when not numbers).
    // Floating-point faults raise rtl::TBlad.
    TPrzekrojPelzania Przekroj_Pelzania() const;
    // The creep dialog confirmed: its inputs kept with the input set, φ's
    // text (Tekst_Pola_Pelzania) put into the creep field, the results
    // marked outdated.
    void Przyjmij_Pelzanie(const TDanePelzania &dane, std::string tekst_fi);
    // The creep dialog's "remove": the input set holds no creep inputs any
    // more; the creep field keeps its text.
    void Usun_Pelzanie();

    // The second bending axis: the switch, typing into one of its fields
    // (one of Pola_Osi_Y), its bracing and options, as for the x axis.
    void chb_Os_Y_Click(bool zaznaczony);
    void Wpisz_Y(TPole pole, std::string tekst);
    void rdb_Usztywn_Y_Click();
    void rdb_Nieusztywn_Y_Click();
    void chb_K1_K2_Y_Click(bool zaznaczony);
    void chb_M0e_Y_Click(bool zaznaczony);
    // The results group of the last run about y (its λ and moments); none
    // before one.
    const TPanelWynikow *Panel_Osi_Y() const;

private:
    void Ustaw_Jezyk(std::uint8_t jezyk);
    void Przelacz_Zakladke(int indeks);
    void Odswiez_Przekroj();
    void Aktualizuj_Wiersze();
    void Rysuj();
    std::string Klucz_Odswiezenia() const;
    void Dopisz_Klucz(std::string &klucz) const;
    // Whether the input now gives `klucz`.
    bool Ten_Sam_Klucz(const std::string &klucz) const;

    IKomunikaty *komunikaty_; // never null
    bool rysuj_;
    int szerokosc_, wysokosc_;
    TProjekt projekt_;
    TWidok widok_;
    // The input and message of the last refresh error shown by a repaint.
    std::optional<std::string> blad_odswiezenia_;
    // The input of the drawing held (without a drawing: of the last one
    // computed without a fault); the same input again is not drawn again.
    std::optional<std::string> narysowany_;
    // The bars as that drawing read them from their cells.
    std::vector<TPret> prety_;
    bool sprawdzaj_nosnosc_ = true, z_krzywa_ = true;
    std::optional<TMigawka> migawka_;
    // Every change of an input counts; a run remembers the count it saw.
    std::uint64_t zmiany_ = 0;
    std::optional<std::uint64_t> zmiany_obliczen_;
    // The run itself: its outcome, or the error it raises.
    TWynikBiegu Uruchom(IKomunikaty &komunikaty);
    std::optional<TWynikNosnosci> Sprawdz_Nosnosc_Po_Biegu(TWynikBiegu wynik) const;
    // The run about y after that about x (which gave `wynik`).
    TMigawkaOsiY Uruchom_Os_Y(TWynikBiegu wynik);
    // The snapshot of the run just ended, its buffers reused.
    void Zapisz_Migawke(TWynikPliku wynik, std::vector<std::string> komunikaty,
                        std::optional<TWynikNosnosci> nosnosc,
                        std::optional<TMigawkaOsiY> os_y = std::nullopt);
    // The overflow of a field's text, with the field named as the window
    // labels it (or the bar cell) and its text quoted.
    std::string Nazwa_Pola(const TBladPrzepelnienia &blad) const;
    // Runs `dzialanie`, an overflow of a field's text raised with its name.
    template <typename F> auto Z_Nazwa_Pola(F &&dzialanie) const;
};

} // namespace trevana

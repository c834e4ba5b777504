// The main window: every control at its place. Its handlers read their
// control, call the window model (rdzen/unt_trevana/model_okna.hpp) and show
// what the model then holds; the window itself holds no behaviour of the
// calculation, the drawing or the data file.
#pragma once

#include "okno/dialogi.hpp"
#include "okno/kontrolki.hpp"
#include "okno/obraz_przekroju.hpp"
#include "okno/ustawienia.hpp"
#include "rdzen/unt_trevana/model_okna.hpp"
#include "rdzen/unt_trevana/raport.hpp"

#include <QColor>
#include <QMainWindow>
#include <QTranslator>

#include <array>
#include <cstdint>
#include <exception>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabBar;
class QTabWidget;

namespace trevana {

class Tfrm_Nosnosc;
class Tfrm_Raport;

// The main window: the menu bar, the client area of 991 x 475 pixels in
// which every control of the window stands at its place, and the status line
// of the utilisation.
// The status line's text: grey when the input changed since the calculation,
// red when the section does not hold.
inline const QColor Kolor_Nieaktualnych{0x8a, 0x8a, 0x8a};
inline const QColor Kolor_Przekroczenia{0xc0, 0x00, 0x00};

class Tfrm_Trevana : public QMainWindow, private IKomunikaty {
    Q_OBJECT
public:
    // `ustawienia`: what the window remembers between runs (the language,
    // the folder, the recent files, the bar patterns, the report window's
    // place); none: a window that remembers only while it lives.
    Tfrm_Trevana(IDialogi &dialogi, TRaportBledu raport, TUstawienia *ustawienia = nullptr,
                 QWidget *rodzic = nullptr);
    ~Tfrm_Trevana() override;

    const TModelOkna &Model() const { return model_; }
    // Loads an input set as "Wczytaj dane" does (the format recognised by the
    // content); a file that does not load gives the load's message, after
    // the file's name, and leaves the window as it was. False then.
    bool Otworz_Plik(const QString &sciezka);
    // `trevana FILE` (a double click on an input set): the file loaded as
    // Otworz_Plik loads it, then "Obliczenia" at once.
    void Otworz_Z_Argumentu(const QString &sciezka);
    // The language for this run (`trevana --lang`), not remembered.
    void Jezyk_Z_Argumentu(std::uint8_t jezyk);
    // The data file last loaded or saved; empty before one.
    const QString &Plik() const { return plik_; }
    const TProjekt &Projekt() const { return model_.Projekt(); }
    std::uint8_t Jezyk() const { return model_.Widok().Jezyk; }

    // The report of the last "Obliczenia" in the window's language; none
    // before the first.
    std::optional<TRaportObliczen> Raport() const;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void keyPressEvent(QKeyEvent *zdarzenie) override;
    void closeEvent(QCloseEvent *zdarzenie) override;

private:
    // IKomunikaty: the messages of the model.
    void Pokaz(const std::string &tekst) override;
    void Fokus_M0e() override;
    void Fokus_M0e_Y() override;

    // Runs a handler and shows what the model then holds; an error leaving
    // the handler goes to the application-wide report (and false returns).
    template <class F> bool Obsluz(F &&f);

    void Utworz_Kontrolki();
    void Utworz_Menu();
    // Creates the bar rows up to `wiersze` (the rows are made as the count
    // first reaches them, so that the window opens without the 50 rows).
    void Utworz_Wiersze(int wiersze);
    void Polacz();
    // A repaint of the client area: the section refresh of the model.
    void FormPaint();
    // Copies the model's state onto the controls, one group at a time.
    void Pokaz_Widok();
    void Pokaz_Jezyk(const TWidok &w);    // every control's text, when the language changed
    void Pokaz_Tytul(const TWidok &w);    // the caption and the panel labels
    void Pokaz_Zakladke(const TWidok &w); // the shape's tab and the panels on its sheet
    void Pokaz_Opcje(const TWidok &w);    // the switches
    void Pokaz_Pola(const TWidok &w);     // the input fields
    void Pokaz_Prety(const TWidok &w);    // the bar count and the bar rows
    void Pokaz_Wyniki(const TWidok &w);   // the results group, of the page's axis
    // The second axis: its switch, the page choice of the data and results
    // groups and the y axis's controls, as the model holds them.
    void Pokaz_Os_Y();
    // The page of the data and results groups: 0 the x axis, 1 the y axis.
    void Wybierz_Strone_Osi(int strona);
    // Whether the results are outdated, on the status line and in the report
    // and resistance windows.
    void Pokaz_Aktualnosc();

    void btn_Zapisz_Click();
    void btn_Wczytaj_Click();
    void act_Pdf_Click();
    void act_Drukuj_Click();
    void act_Raport_Click();
    void act_Nosnosc_Click();
    void act_Rozmiesc_Click();
    void btn_Pelzanie_Click();
    void act_O_Programie_Click();
    // A flag clicked: the language switched and remembered.
    void Wybierz_Jezyk(std::uint8_t jezyk);
    // A data file loaded or saved: the window's file, its folder and the
    // recent files.
    void Plik_Uzyty(const QString &sciezka);
    // The recent files' menu as the settings hold them.
    void Pokaz_Ostatnie();
    void Zapisz_Miejsce_Raportu();
    // The report and resistance windows, when open, show the model's state.
    void Odswiez_Okna();
    QString Opis_Nosnosci() const;

    IDialogi &dialogi_;
    TRaportBledu raport_;
    TModelOkna model_;
    std::unique_ptr<TUstawienia> wlasne_ustawienia_; // when none are given
    TUstawienia *ustawienia_;                        // never null
    QString plik_;                                   // the data file last loaded or saved

    QWidget *obszar_ = nullptr; // the client area
    QMenu *mnu_Plik_ = nullptr, *mnu_Obliczenia_ = nullptr, *mnu_Pomoc_ = nullptr,
          *mnu_Ostatnie_ = nullptr, *mnu_Jezyk_ = nullptr;
    QAction *act_Polski_ = nullptr, *act_Angielski_ = nullptr;
    QAction *act_Wczytaj_ = nullptr, *act_Zapisz_ = nullptr, *act_Pdf_ = nullptr,
            *act_Drukuj_ = nullptr, *act_Zakoncz_ = nullptr, *act_Oblicz_ = nullptr,
            *act_Raport_ = nullptr, *act_Nosnosc_ = nullptr, *act_Rozmiesc_ = nullptr,
            *act_O_Programie_ = nullptr;
    QLabel *lbl_Wykorzystanie_ = nullptr;
    Tfrm_Raport *frm_Raport_ = nullptr;   // created when first opened
    Tfrm_Nosnosc *frm_Nosnosc_ = nullptr; // created when first opened

    QTabWidget *pgc_Zakladki_ = nullptr;
    QWidget *tsh_Prostokat_ = nullptr, *tsh_Teownik_ = nullptr, *tsh_DwuTeownik_ = nullptr,
            *tsh_Kolo_ = nullptr;
    QFrame *pnl_Beton_ = nullptr, *pnl_Stal_ = nullptr, *pnl_Usztywn_ = nullptr;
    QPushButton *btn_Wczytaj_ = nullptr, *btn_Zapisz_ = nullptr;
    QLabel *lbl_Beton_ = nullptr, *lbl_Stal_ = nullptr;
    TEdycjaOpisana *lbe_licz_pret_ = nullptr;
    TUpDown *upd_licz_pret_ = nullptr;
    QPushButton *btn_Pokaz_ = nullptr;
    QScrollArea *scb_Prety_ = nullptr;
    QWidget *scb_Prety_tresc_ = nullptr;
    QLabel *lbl_num_pret_ = nullptr, *lbl_wspX_ = nullptr, *lbl_wspY_ = nullptr,
           *lbl_pole_ = nullptr;
    QRadioButton *rdb_Usztywn_ = nullptr, *rdb_Nieusztywn_ = nullptr;

    QGroupBox *gbx_Dane_ = nullptr;
    QCheckBox *chb_K1_K2_ = nullptr, *chb_M0e_ = nullptr;
    QPushButton *btn_Obliczenia_ = nullptr;
    QPushButton *btn_Pelzanie_ = nullptr; // the creep dialog, beside lbe_pelz_

    // The second bending axis: the switch, the page choice (x, y) of the data
    // and results groups, and the y axis's own controls at the places of
    // their x counterparts.
    QCheckBox *chb_Os_Y_ = nullptr;
    QTabBar *tbr_Osie_ = nullptr;
    std::array<TEdycjaOpisana *, Pola_Osi_Y.size()> lbe_Y_{};
    QCheckBox *chb_K1_K2_Y_ = nullptr, *chb_M0e_Y_ = nullptr;
    QRadioButton *rdb_Usztywn_Y_ = nullptr, *rdb_Nieusztywn_Y_ = nullptr;
    int strona_osi_ = 0;

    QFrame *pnl_Przekroj_ = nullptr;
    TObraz *img_Przekroj_ = nullptr;

    QGroupBox *gbx_Wyniki_ = nullptr;
    QLabel *lbl_lambda1_ = nullptr, *lbl_nierownosc_ = nullptr, *lbl_lambda2_ = nullptr,
           *lbl_lim_symbol_ = nullptr, *lbl_tekst_MNS_ = nullptr, *lbl_MNS_Med1_ = nullptr,
           *lbl_MNS_Med2_ = nullptr, *lbl_MNS_Mede_ = nullptr, *lbl_tekst_MNK_ = nullptr,
           *lbl_MNK_Med1_ = nullptr, *lbl_MNK_Med2_ = nullptr, *lbl_MNK_Mede_ = nullptr;

    QFrame *pnl_Polski_ = nullptr, *pnl_English_ = nullptr, *pnl_LogoZorvan_ = nullptr;
    QLabel *img_Polski_ = nullptr, *img_English_ = nullptr, *img_LogoZorvan_ = nullptr;

    // The twenty input edits, in the order of the field table.
    std::array<TEdycjaOpisana *, Liczba_Pol> lbe_{};
    // Bar rows 1..50 (index 0 unused): label and the X, Y, area cells.
    std::array<QLabel *, Maks_Pretow + 1> lbl_pret{};
    std::array<std::array<QLineEdit *, 4>, Maks_Pretow + 1> edt_pret{};
    int pokazane_wiersze_ = -1; // bar rows the controls show
    int utworzone_wiersze_ = 0; // bar rows made so far
    std::uint8_t pokazany_jezyk_ = 0xFF;
    // Qt's own texts of its dialogs in Polish (from qtbase_pl).
    std::unique_ptr<QTranslator> tlumacz_qt_;

    TEdycjaOpisana *Pole(TPole pole) const { return lbe_[static_cast<std::size_t>(pole)]; }
};

} // namespace trevana

// The main window: every control at its place, the handlers that keep it
// consistent, the section picture and the results group. The window holds no
// engineering formula: it hands the texts of its inputs to the calculation
// (obliczenia.hpp), paints the primitives that the calculation draws, and
// copies the results group's captions and visibility onto its labels.
#pragma once

#include "rdzen/unt_trevana/obliczenia.hpp"
#include "rdzen/unt_trevana/plik_danych.hpp"
#include "rdzen/unt_trevana/rysunek.hpp"

#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

namespace trevana {

// ---------------------------------------------------------------------------
// Message boxes and file dialogs: the one seam through which the window and
// the application-wide error report talk to the user. The program uses the
// Qt dialogs (TDialogiQt); tests record the messages and choose the files.

// Settings of a save or open dialog.
struct TUstawieniaDialogu {
    bool Zapis = true;    // save dialog (asks before replacing), else open dialog (file must exist)
    QString Tytul;        // title
    QString Nazwa;        // suggested file name
    QString Rozszerzenie; // default suffix, added to a name typed without one
    QStringList Filtry;   // file types, in order (type 1, 2, 3)
};

// The file confirmed in a dialog and the type selected in its list (1-based).
struct TWybranyPlik {
    QString Sciezka;
    int Typ = 1;
};

class IDialogi {
public:
    virtual ~IDialogi() = default;
    // A plain modal message box with one OK button, titled with the
    // application's title.
    virtual void Komunikat(QWidget *rodzic, const QString &tekst) = 0;
    // A save or open dialog; nothing when the user cancels.
    virtual std::optional<TWybranyPlik> Plik(QWidget *rodzic,
                                             const TUstawieniaDialogu &ustawienia) = 0;
};

class TDialogiQt final : public IDialogi {
public:
    void Komunikat(QWidget *rodzic, const QString &tekst) override;
    std::optional<TWybranyPlik> Plik(QWidget *rodzic,
                                     const TUstawieniaDialogu &ustawienia) override;
};

// The application-wide error report (TExcept::Pokaz_Blad in the program).
using TRaportBledu = std::function<void(const std::exception &)>;

// ---------------------------------------------------------------------------
// Small controls.

// An edit box with its caption label above it (left-aligned, 3 px apart);
// the label moves, hides and greys out with the edit.
class TEdycjaOpisana : public QLineEdit {
public:
    TEdycjaOpisana(QWidget *rodzic, const QString &nazwa, const QString &opis, const QString &tekst,
                   int x, int y, int szerokosc = 80);
    QLabel *Etykieta() const { return etykieta_; }
    void Ustaw_Opis(const QString &opis);
    // Moves the edit and its label (also while hidden).
    void Przesun(int x, int y);
    void setVisible(bool widoczna) override;

protected:
    void changeEvent(QEvent *zdarzenie) override;
    void moveEvent(QMoveEvent *zdarzenie) override;

private:
    void Umiesc_Etykiete();
    QLabel *etykieta_;
};

// Two arrows bound to a read-only count field: the field always shows the
// position. A step by an arrow (or by the cursor keys in the field) that
// changes the position raises Klik after the field has been updated.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    TUpDown(QWidget *rodzic, QLineEdit *pole);
    int Min = 1;
    int Max = 20;
    int Pozycja() const { return pozycja_; }
    // Sets the position from code (clamped to Min..Max); raises no Klik.
    void Ustaw_Pozycje(int pozycja);
    // One step up (+1) or down (-1); false when the position stays.
    bool Krok(int kierunek);
    QSize sizeHint() const override { return {15, 21}; }

signals:
    void Klik(bool wGore);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    void mousePressEvent(QMouseEvent *zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;

private:
    QLineEdit *pole_;
    int pozycja_ = 1;
    int wcisnieta_ = 0; // +1 upper arrow held, -1 lower, 0 none
};

// Paints the drawing's primitives onto an image: no antialiasing, 1 px solid
// lines, an ellipse in the box spanned by its two corners in either order.
void Maluj_Rysunek(QImage &obraz, const TRysunek &rysunek, const QFont &czcionka);

// The section picture: holds the primitives last drawn and their image.
class TObraz : public QWidget {
    Q_OBJECT
public:
    explicit TObraz(QWidget *rodzic);
    // Shows a drawing; repaints only when it differs from the one shown.
    void Pokaz(const TRysunek &rysunek);
    const TRysunek &Rysunek() const { return rysunek_; }
    const QImage &Obraz() const { return obraz_; }

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    void resizeEvent(QResizeEvent *zdarzenie) override;

private:
    TRysunek rysunek_;
    QImage obraz_;
};

// ---------------------------------------------------------------------------
// The main window.
class Tfrm_Trevana : public QWidget, private IKomunikaty {
    Q_OBJECT
public:
    Tfrm_Trevana(IDialogi &dialogi, TRaportBledu raport, QWidget *rodzic = nullptr);
    ~Tfrm_Trevana() override;

    const TProjekt &Projekt() const { return projekt_; }
    std::uint8_t Jezyk() const { return projekt_.Flagi.Jezyk; }
    // The texts of the input fields and of the bar rows in use.
    TTekstyWejscia Teksty_Wejscia() const;

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void keyPressEvent(QKeyEvent *zdarzenie) override;

private:
    // IKomunikaty: the calculation's messages.
    void Pokaz(const std::string &tekst) override;
    void Fokus_M0e() override;

    // Runs a handler; an error leaving it goes to the application-wide report.
    template <class F> void Obsluz(F &&f);

    void Utworz_Kontrolki();
    void FormCreate();
    void Utworz_Prety();
    void Aktualizuj_Wiersze();

    // Handlers.
    void pgc_Zakladki_Change();
    void Przelacz_Zakladke();
    void rdb_Usztywn_Click();
    void rdb_Nieusztywn_Click();
    void chb_K1_K2_Click();
    void chb_M0e_Click();
    void Zmiana_Danych_Click();
    void img_LogoZorvan_Click();
    void img_Polski_Click();
    void img_English_Click();
    void upd_licz_pret_Click();
    void lbe_licz_pret_Change();
    void btn_Pokaz_Click();
    void btn_Obliczenia_Click();
    void btn_Zapisz_Click();
    void btn_Wczytaj_Click();

    void Ustaw_Jezyk();
    void Dopasuj_Napisy();
    void Odswiez_Przekroj();
    void Rysuj_Z_Odswiezeniem(const std::function<void(TRysunek &)> &rysuj);
    void Rysuj_Ksztalt();
    void Pokaz_Panel();
    std::string Klucz_Odswiezenia() const;
    TDanePliku Dane_Pliku() const;
    void Wstaw_Dane(const TDanePliku &dane);

    IDialogi &dialogi_;
    TRaportBledu raport_;
    TProjekt projekt_;
    // The input and message of the last refresh error shown; a repaint shows
    // the error of a failing refresh only when it differs.
    std::optional<std::string> blad_odswiezenia_;

    QTabWidget *pgc_Zakladki_ = nullptr;
    QWidget *tsh_Prostokat_ = nullptr, *tsh_Teownik_ = nullptr, *tsh_DwuTeownik_ = nullptr,
            *tsh_Kolo_ = nullptr;
    QFrame *pnl_Beton_ = nullptr, *pnl_Stal_ = nullptr, *pnl_Usztywn_ = nullptr;
    QPushButton *btn_Wczytaj_ = nullptr, *btn_Zapisz_ = nullptr;
    QLabel *lbl_Beton_ = nullptr, *lbl_Stal_ = nullptr;
    TEdycjaOpisana *lbe_fck_ = nullptr, *lbe_wsp_ = nullptr, *lbe_bd1_ = nullptr, *lbe_h_ = nullptr,
                   *lbe_bs_ = nullptr, *lbe_t1_ = nullptr, *lbe_bd2_ = nullptr, *lbe_t2_ = nullptr,
                   *lbe_r_ = nullptr;
    TEdycjaOpisana *lbe_fyd_ = nullptr, *lbe_Es_ = nullptr, *lbe_licz_pret_ = nullptr;
    TUpDown *upd_licz_pret_ = nullptr;
    QPushButton *btn_Pokaz_ = nullptr;
    QScrollArea *scb_Prety_ = nullptr;
    QWidget *scb_Prety_tresc_ = nullptr;
    QLabel *lbl_num_pret_ = nullptr, *lbl_wspX_ = nullptr, *lbl_wspY_ = nullptr,
           *lbl_pole_ = nullptr;
    QRadioButton *rdb_Usztywn_ = nullptr, *rdb_Nieusztywn_ = nullptr;

    QGroupBox *gbx_Dane_ = nullptr;
    QCheckBox *chb_K1_K2_ = nullptr, *chb_M0e_ = nullptr;
    TEdycjaOpisana *lbe_M01_ = nullptr, *lbe_M02_ = nullptr, *lbe_Teta1_K1_ = nullptr,
                   *lbe_Teta2_K2_ = nullptr, *lbe_L_ = nullptr, *lbe_NEd_ = nullptr,
                   *lbe_Md_Mc_ = nullptr, *lbe_pelz_ = nullptr, *lbe_M0e_ = nullptr;
    QPushButton *btn_Obliczenia_ = nullptr;

    QFrame *pnl_Przekroj_ = nullptr;
    TObraz *img_Przekroj_ = nullptr;

    QGroupBox *gbx_Wyniki_ = nullptr;
    QLabel *lbl_lambda1_ = nullptr, *lbl_nierownosc_ = nullptr, *lbl_lambda2_ = nullptr,
           *lbl_lim_symbol_ = nullptr, *lbl_tekst_MNS_ = nullptr, *lbl_MNS_Med1_ = nullptr,
           *lbl_MNS_Med2_ = nullptr, *lbl_MNS_Mede_ = nullptr, *lbl_tekst_MNK_ = nullptr,
           *lbl_MNK_Med1_ = nullptr, *lbl_MNK_Med2_ = nullptr, *lbl_MNK_Mede_ = nullptr;

    QFrame *pnl_Polski_ = nullptr, *pnl_English_ = nullptr, *pnl_LogoZorvan_ = nullptr;
    QLabel *img_Polski_ = nullptr, *img_English_ = nullptr, *img_LogoZorvan_ = nullptr;

    // Bar rows 1..50 (index 0 unused): label and the X, Y, area cells.
    std::array<QLabel *, Maks_Pretow + 1> lbl_pret{};
    std::array<std::array<QLineEdit *, 4>, Maks_Pretow + 1> edt_pret{};
    std::array<TEdycjaOpisana *, Pola_Tekstow.size()> pola_{}; // in the order of Pola_Tekstow
    bool prety_utworzone_ = false;
    bool wczytywanie_ = false; // a data file is being put into the window
};

} // namespace trevana

// "Rozmieść pręty": the bars of a section described by a pattern instead of
// typed row by row. The dialog shows the active shape and its dimensions,
// takes the pattern (bar and link diameters, cover, the largest aggregate
// size, counts per face, layer or circle), draws the section with the bars at scale as the window's
// picture does, and lists the findings of the core's checks as the user types (errors keep "OK"
// disabled, warnings do not). Its logic is the core's model
// (rdzen/unt_trevana/model_rozmieszczenia.hpp); the dialog reads its inputs and shows what the
// model returns.
#pragma once

#include "okno/obraz_przekroju.hpp"
#include "okno/ustawienia.hpp"
#include "rdzen/unt_trevana/model_okna.hpp"
#include "rdzen/unt_trevana/model_rozmieszczenia.hpp"
#include "rdzen/unt_trevana/rozmieszczenie.hpp"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace trevana {

class Tdlg_Rozmiesc : public QDialog {
    Q_OBJECT
public:
    // The window's active shape, its dimensions, NEd and fyd, the language;
    // the inputs it opens with (the pattern last accepted for the shape).
    explicit Tdlg_Rozmiesc(const TDaneRozmieszczenia &dane, QWidget *rodzic = nullptr,
                           const TWpisyRozmieszczenia &wpisy = {});

    // The inputs as they stand (after "OK": the pattern accepted).
    TWpisyRozmieszczenia Wpisy() const;

    // The bar table's texts of the accepted layout (X [m], Y [m], area [cm²]
    // per bar); empty unless the dialog was accepted.
    const std::vector<std::array<std::string, 3>> &Prety() const { return prety_; }

    // "OK": accepted only when no finding is an error.
    void accept() override;
    // "Anuluj", Esc, closing: no bars.
    void reject() override;

private:
    void Utworz_Kontrolki(const TWpisyRozmieszczenia &wpisy);
    void Polacz();
    // Reads the inputs, hands them to the model, and shows the preview, the
    // findings and the state of "OK".
    void Odswiez();
    void Pokaz_Uwagi();
    void Rysuj_Podglad();

    TDaneRozmieszczenia dane_;
    TModelRozmieszczenia model_;
    std::vector<std::array<std::string, 3>> prety_;

    QLabel *lbl_Przekroj_ = nullptr;
    QGroupBox *gbx_Prety_ = nullptr, *gbx_Uklad_ = nullptr, *gbx_Podglad_ = nullptr;
    QFormLayout *frm_Prety_ = nullptr, *frm_Uklad_ = nullptr;
    QComboBox *cbx_phi_ = nullptr;
    QLineEdit *lbe_c_ = nullptr, *lbe_phi_s_ = nullptr, *lbe_dg_ = nullptr, *lbe_kat0_ = nullptr;
    QRadioButton *rdb_Sciany_ = nullptr, *rdb_Obwod_ = nullptr;
    QSpinBox *spn_n_gora_ = nullptr, *spn_n_dol_ = nullptr, *spn_n_bok_ = nullptr,
             *spn_n_ = nullptr;
    TObraz *img_Podglad_ = nullptr;
    QLabel *lbl_Suma_ = nullptr, *lbl_Uwagi_ = nullptr;
    QListWidget *lst_Uwagi_ = nullptr;
    QDialogButtonBox *bbx_Przyciski_ = nullptr;
};

} // namespace trevana

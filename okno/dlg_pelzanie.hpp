// The creep coefficient by EN 1992-1-1 Annex B: the dialog of the button
// beside the creep field. It shows the section it computes for, takes the
// relative humidity, the ages, the cement class and the perimeter exposed to
// drying, and shows every value of the annex as the user types. The logic is
// the core's (rdzen/unt_trevana/model_pelzania.hpp); the dialog reads its
// controls, calls the model and shows what the model holds.
#pragma once

#include "rdzen/unt_trevana/model_pelzania.hpp"

#include <QDialog>

#include <array>

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace trevana {

class Tdlg_Pelzanie : public QDialog {
    Q_OBJECT
public:
    // What exec() returns for "remove the creep inputs" (besides Accepted
    // for "OK" and Rejected for "Anuluj").
    static constexpr int Usuniete = 2;

    explicit Tdlg_Pelzanie(TModelPelzania model, QWidget *rodzic = nullptr);

    const TModelPelzania &Model() const { return model_; }

    // "OK": accepted only when the inputs give φ.
    void accept() override;

private:
    void Utworz_Kontrolki();
    void Polacz();
    // Shows what the model holds.
    void Pokaz();

    TModelPelzania model_;

    QLabel *lbl_Przekroj_ = nullptr;
    QGroupBox *gbx_Dane_ = nullptr, *gbx_Wartosci_ = nullptr;
    // RH, t0, t and u, in the order of TPolePelzania (the cement class has
    // its combo box).
    QLineEdit *lbe_RH_ = nullptr, *lbe_t0_ = nullptr, *lbe_t_ = nullptr, *lbe_u_ = nullptr;
    QComboBox *cbx_Cement_ = nullptr;
    QTableWidget *tbl_Wartosci_ = nullptr;
    QLabel *lbl_Komunikat_ = nullptr, *lbl_Wynik_ = nullptr, *lbl_Uwaga_ = nullptr;
    QDialogButtonBox *bbx_Przyciski_ = nullptr;
    QPushButton *btn_Usun_ = nullptr;
};

} // namespace trevana

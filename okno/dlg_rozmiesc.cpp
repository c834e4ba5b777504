/*
 * Turns a pattern entered by the user into a list of bars, with a live preview and findings. The
 * constructor builds the controls from the model's view, connects them and refreshes once; after
 * that each change of an input runs Odswiez, which passes the raw texts and counts to model_ and
 * shows what model_ then holds. No number is parsed here. Accepted bars reach prety_ only through
 * accept(), and Wpisy() gives the inputs back in the form the constructor takes. A new input has
 * to be added to Utworz_Kontrolki, Polacz, Odswiez and Wpisy alike.
 */
#include "okno/dlg_rozmiesc.hpp"

#include "okno/kontrolki.hpp"
#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/ksztalt.hpp"
#include "rdzen/unt_trevana/rysunek.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

namespace trevana {

namespace {

// ---------------------------------------------------------------------------
// The dialog's captions: a Polish and an English text, picked by name.

constexpr TPara Tytul = {"Rozmieść pręty", "Arrange bars"};
constexpr TPara Przekroj = {"Przekrój:", "Section:"};
using napisy_rozmieszczenia::Kat_Poczatkowy;
using napisy_rozmieszczenia::Kruszywo;
using napisy_rozmieszczenia::Otulina;
using napisy_rozmieszczenia::Srednica;
using napisy_rozmieszczenia::Strzemie;
constexpr TPara Grupa_Pretow = {"Pręty", "Bars"};
constexpr TPara Strzemie_Podpowiedz = {"0 oznacza brak strzemion", "0 means no links"};
// Only the wording of the rule is here. With φ = 16 and dg = 16 it asks for max(16; 21; 20) = 21
// mm, so the aggregate governs.
constexpr TPara Kruszywo_Podpowiedz = {
    "odstęp prętów w świetle co najmniej max(φ; dg + 5 mm; 20 mm), EN 1992-1-1 8.2(2)",
    "clear distance between bars at least max(φ; dg + 5 mm; 20 mm), EN 1992-1-1 8.2(2)"};
constexpr TPara Grupa_Rozmieszczenia = {"Rozmieszczenie", "Layout"};
constexpr TPara Przy_Krawedziach = {"przy krawędziach", "along the faces"};
constexpr TPara Na_Obwodzie = {"równomiernie na obwodzie", "evenly round the perimeter"};
constexpr TPara Kat_Podpowiedz = {"od osi x, przeciwnie do ruchu wskazówek zegara",
                                  "from the x axis, counter-clockwise"};
constexpr TPara Grupa_Podgladu = {"Podgląd", "Preview"};
constexpr TPara Przycisk_OK = {"OK", "OK"};
constexpr TPara Przycisk_Anuluj = {"Anuluj", "Cancel"};

// The length is passed along because a string_view need not end in a zero byte. Decoding as UTF-8
// keeps the Polish letters and φ intact.
QString Napis_W(const TPara &napis, std::uint8_t Jezyk) {
    const std::string_view tekst = Tekst(napis, Jezyk);
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

// Findings: errors in dark red, warnings in dark amber.
const QColor Kolor_Bledu(139, 0, 0);
const QColor Kolor_Ostrzezenia(156, 100, 0);

// The counts a spin box takes (above Maks_Pretow, so that the check says so).
constexpr int Najwiecej_W_Polu = 999;

// The preview's size [px].
constexpr int Szerokosc_Podgladu = 340;
constexpr int Wysokosc_Podgladu = 320;

// Returns the control itself, so that creating and naming it fit in one expression. The names
// matter at run time: Odswiez finds some captions by them.
template <class W> W *Nazwany(W *w, const char *nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// The range is set before the value because a new QSpinBox takes 0 to 99: a count of 150 set first
// would be cut to 99. In this order 150 stays, and 1200 becomes 999.
QSpinBox *Licznik(const char *nazwa, int wartosc) {
    auto *s = Nazwany(new QSpinBox, nazwa);
    s->setRange(0, Najwiecej_W_Polu);
    s->setValue(wartosc);
    s->setFixedWidth(80);
    return s;
}

QLineEdit *Edycja(const char *nazwa, const QString &tekst) {
    auto *e = Nazwany(new QLineEdit(tekst), nazwa);
    e->setFixedWidth(80);
    return e;
}

} // namespace

// The font is set before the controls are made, because they use the dialog's font() and
// fontMetrics(). Polacz comes after the controls are filled, so filling them starts no refresh;
// the single Odswiez at the end brings the preview, the findings and "OK" in line with the opening
// inputs.
Tdlg_Rozmiesc::Tdlg_Rozmiesc(const TDaneRozmieszczenia &dane, QWidget *rodzic,
                             const TWpisyRozmieszczenia &wpisy)
    : QDialog(rodzic), dane_(dane), model_(dane) {
    setObjectName(QStringLiteral("dlg_Rozmiesc"));
    setFont(Czcionka(11));
    setWindowTitle(Napis_W(Tytul, dane_.Jezyk));
    Utworz_Kontrolki(wpisy);
    Polacz();
    Odswiez();
}

// Controls made without a parent get one from the layouts they are put in, and are deleted with
// the dialog. Which rows the shape shows is settled here once; Odswiez later only enables or
// disables them.
void Tdlg_Rozmiesc::Utworz_Kontrolki(const TWpisyRozmieszczenia &wpisy) {
    const std::uint8_t j = dane_.Jezyk;
    const auto napis = [j](const TPara &n) { return Napis_W(n, j); };
    const auto etykieta = [&napis](const char *nazwa, const TPara &n, QWidget *kontrolka) {
        auto *l = Nazwany(new QLabel(napis(n)), nazwa);
        l->setBuddy(kontrolka);
        return l;
    };
    const auto formularz = [](QGroupBox *grupa) {
        auto *f = new QFormLayout(grupa);
        f->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        f->setRowWrapPolicy(QFormLayout::DontWrapRows);
        return f;
    };

    // The section, read-only.
    auto *lbl_Przekroj_opis_ = Nazwany(new QLabel(napis(Przekroj)), "lbl_Przekroj_opis_");
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    lbl_Przekroj_opis_->setFont(pogrubiona);
    // This view is read before the first Odswiez, so its texts and visibility flags are those the
    // model has had since its construction.
    const TWidokRozmieszczenia &widok = model_.Widok();
    lbl_Przekroj_ = Nazwany(new QLabel(Q(widok.Przekroj)), "lbl_Przekroj_");

    // The bars: diameter, cover, links.
    gbx_Prety_ = Nazwany(new QGroupBox(napis(Grupa_Pretow)), "gbx_Prety_");
    frm_Prety_ = formularz(gbx_Prety_);
    cbx_phi_ = Nazwany(new QComboBox, "cbx_phi_");
    cbx_phi_->setEditable(true);
    // Without NoInsert, Enter would add a typed diameter to the list. The list texts come from
    // QString::number, which writes 12.0 as "12", and findText compares whole texts: an opening
    // "12" is selected, while "12.0" goes into the edit field as it stands.
    cbx_phi_->setInsertPolicy(QComboBox::NoInsert);
    for (const double phi : Srednice_Typowe)
        cbx_phi_->addItem(QString::number(phi));
    // A diameter of the list is selected in it; another one is typed.
    if (const int i = cbx_phi_->findText(wpisy.phi); i >= 0)
        cbx_phi_->setCurrentIndex(i);
    else
        cbx_phi_->setEditText(wpisy.phi);
    cbx_phi_->setFixedWidth(80);
    lbe_c_ = Edycja("lbe_c_", wpisy.c);
    lbe_phi_s_ = Edycja("lbe_phi_s_", wpisy.phi_s);
    lbe_phi_s_->setToolTip(napis(Strzemie_Podpowiedz));
    lbe_dg_ = Edycja("lbe_dg_", wpisy.dg);
    lbe_dg_->setToolTip(napis(Kruszywo_Podpowiedz));
    frm_Prety_->addRow(etykieta("lbl_phi_", Srednica, cbx_phi_), cbx_phi_);
    frm_Prety_->addRow(etykieta("lbl_c_", Otulina, lbe_c_), lbe_c_);
    frm_Prety_->addRow(etykieta("lbl_phi_s_", Strzemie, lbe_phi_s_), lbe_phi_s_);
    frm_Prety_->addRow(etykieta("lbl_dg_", Kruszywo, lbe_dg_), lbe_dg_);

    // The pattern of the shape: only its own rows are shown.
    gbx_Uklad_ = Nazwany(new QGroupBox(napis(Grupa_Rozmieszczenia)), "gbx_Uklad_");
    frm_Uklad_ = formularz(gbx_Uklad_);
    rdb_Sciany_ = Nazwany(new QRadioButton(napis(Przy_Krawedziach)), "rdb_Sciany_");
    rdb_Obwod_ = Nazwany(new QRadioButton(napis(Na_Obwodzie)), "rdb_Obwod_");
    (wpisy.Na_Obwodzie ? rdb_Obwod_ : rdb_Sciany_)->setChecked(true);
    spn_n_gora_ = Licznik("spn_n_gora_", wpisy.n_gora);
    spn_n_dol_ = Licznik("spn_n_dol_", wpisy.n_dol);
    spn_n_bok_ = Licznik("spn_n_bok_", wpisy.n_bok);
    spn_n_ = Licznik("spn_n_", wpisy.n);
    lbe_kat0_ = Edycja("lbe_kat0_", wpisy.kat0);
    lbe_kat0_->setToolTip(napis(Kat_Podpowiedz));

    const auto etykieta_w = [](const char *nazwa, const std::string &tekst, QWidget *kontrolka) {
        auto *l = Nazwany(new QLabel(Q(tekst)), nazwa);
        l->setBuddy(kontrolka);
        return l;
    };
    frm_Uklad_->addRow(rdb_Sciany_);
    frm_Uklad_->addRow(etykieta_w("lbl_n_gora_", widok.Gora, spn_n_gora_), spn_n_gora_);
    frm_Uklad_->addRow(etykieta_w("lbl_n_dol_", widok.Dol, spn_n_dol_), spn_n_dol_);
    frm_Uklad_->addRow(etykieta_w("lbl_n_bok_", widok.Bok, spn_n_bok_), spn_n_bok_);
    frm_Uklad_->addRow(rdb_Obwod_);
    frm_Uklad_->addRow(etykieta_w("lbl_n_", widok.Liczba, spn_n_), spn_n_);
    frm_Uklad_->addRow(etykieta("lbl_kat0_", Kat_Poczatkowy, lbe_kat0_), lbe_kat0_);

    // Hiding a row takes its caption along and leaves no gap. A hidden field keeps its value, and
    // Odswiez and Wpisy still read it.
    frm_Uklad_->setRowVisible(rdb_Sciany_, widok.Wybor_Obwodu);
    frm_Uklad_->setRowVisible(rdb_Obwod_, widok.Wybor_Obwodu);
    for (QWidget *w : {static_cast<QWidget *>(spn_n_gora_), static_cast<QWidget *>(spn_n_dol_),
                       static_cast<QWidget *>(spn_n_bok_)})
        frm_Uklad_->setRowVisible(w, widok.Warstwy);
    frm_Uklad_->setRowVisible(spn_n_, widok.Liczba_Widoczna);
    frm_Uklad_->setRowVisible(lbe_kat0_, widok.Kat_Widoczny);

    // The fields of both groups in one column; the counts of the rectangle
    // indented under their radio button.
    int szerokosc_opisu = 0;
    // The first pass finds the widest caption of both forms. A row added as a single widget, such
    // as a radio button, spans both columns and has no label item, so it is passed over.
    for (QFormLayout *f : {frm_Prety_, frm_Uklad_})
        for (int i = 0; i < f->rowCount(); ++i)
            if (QLayoutItem *opis = f->itemAt(i, QFormLayout::LabelRole)) {
                // The indent is set before sizeHint is asked, so that it counts in the width. The
                // cast holds because the captions of these forms are QLabels made by etykieta and
                // etykieta_w.
                if (widok.Wybor_Obwodu && f == frm_Uklad_)
                    static_cast<QLabel *>(opis->widget())->setIndent(20);
                // isVisible would be false for every caption before the dialog is shown, while
                // isHidden tells only the rows turned off above. Shown captions of 90 and 130 px
                // give 130 for both forms; a hidden one of 200 px does not widen them.
                if (!opis->widget()->isHidden())
                    szerokosc_opisu = std::max(szerokosc_opisu, opis->widget()->sizeHint().width());
            }
    for (QFormLayout *f : {frm_Prety_, frm_Uklad_})
        for (int i = 0; i < f->rowCount(); ++i)
            if (QLayoutItem *opis = f->itemAt(i, QFormLayout::LabelRole))
                opis->widget()->setMinimumWidth(szerokosc_opisu);

    auto *lewa = new QVBoxLayout;
    lewa->addWidget(gbx_Prety_);
    lewa->addWidget(gbx_Uklad_);
    lewa->addStretch();

    // The preview, at the scale of the window's picture.
    gbx_Podglad_ = Nazwany(new QGroupBox(napis(Grupa_Podgladu)), "gbx_Podglad_");
    img_Podglad_ = Nazwany(new TObraz(gbx_Podglad_), "img_Podglad_");
    // The fixed size takes effect at once, so the first Rysuj_Podglad gets 340 x 320 from width()
    // and height() although the dialog has not been laid out yet.
    img_Podglad_->setFixedSize(Szerokosc_Podgladu, Wysokosc_Podgladu);
    auto *podglad = new QVBoxLayout(gbx_Podglad_);
    podglad->addWidget(img_Podglad_);

    auto *srodek = new QHBoxLayout;
    srodek->addLayout(lewa, 1);
    srodek->addWidget(gbx_Podglad_, 0, Qt::AlignTop);

    auto *przekroj = new QHBoxLayout;
    przekroj->addWidget(lbl_Przekroj_opis_);
    przekroj->addWidget(lbl_Przekroj_, 1);

    // The count and area of the layout, and the findings of the checks.
    lbl_Suma_ = Nazwany(new QLabel, "lbl_Suma_");
    lbl_Uwagi_ = Nazwany(new QLabel(Q(widok.Uwagi)), "lbl_Uwagi_");
    lst_Uwagi_ = Nazwany(new QListWidget, "lst_Uwagi_");
    // Long findings wrap to the width of the list instead of running out sideways, and Adjust lays
    // them out again when that width changes.
    lst_Uwagi_->setWordWrap(true);
    lst_Uwagi_->setTextElideMode(Qt::ElideNone);
    lst_Uwagi_->setResizeMode(QListView::Adjust);
    lst_Uwagi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is there to be read only. Without selection its rows keep their error and warning
    // colours, and without focus the Tab key passes it by.
    lst_Uwagi_->setSelectionMode(QAbstractItemView::NoSelection);
    lst_Uwagi_->setFocusPolicy(Qt::NoFocus);
    lst_Uwagi_->setIconSize(QSize(16, 16));
    lst_Uwagi_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A fixed height keeps the dialog from changing size as findings come and go. With a line
    // spacing of 18 px it is 5 * 18 + 40 = 130 px; what does not fit is scrolled.
    lst_Uwagi_->setFixedHeight(5 * fontMetrics().lineSpacing() + 40);

    bbx_Przyciski_ = Nazwany(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
                             "bbx_Przyciski_");
    // Standard buttons take their texts from Qt's own translation, which need not match the
    // dialog's language, so both captions are set here.
    bbx_Przyciski_->button(QDialogButtonBox::Ok)->setText(napis(Przycisk_OK));
    bbx_Przyciski_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btn_OK_"));
    bbx_Przyciski_->button(QDialogButtonBox::Cancel)->setText(napis(Przycisk_Anuluj));
    bbx_Przyciski_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btn_Anuluj_"));

    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(przekroj);
    uklad->addLayout(srodek);
    uklad->addWidget(lbl_Suma_);
    uklad->addWidget(lbl_Uwagi_);
    uklad->addWidget(lst_Uwagi_);
    uklad->addWidget(bbx_Przyciski_);
}

// Odswiez changes labels, enabled states, the list and the picture. None of these emits a signal
// connected here, so one refresh cannot start another.
void Tdlg_Rozmiesc::Polacz() {
    const auto odswiez = [this] { Odswiez(); };
    // editTextChanged covers typing as well as a choice from the list, since choosing rewrites the
    // edit text.
    connect(cbx_phi_, &QComboBox::editTextChanged, this, odswiez);
    for (QLineEdit *e : {lbe_c_, lbe_phi_s_, lbe_dg_, lbe_kat0_})
        connect(e, &QLineEdit::textChanged, this, odswiez);
    for (QSpinBox *s : {spn_n_gora_, spn_n_dol_, spn_n_bok_, spn_n_})
        connect(s, &QSpinBox::valueChanged, this, odswiez);
    // Radio buttons of one parent exclude each other, so a switch either way toggles rdb_Obwod_.
    // Connecting rdb_Sciany_ too would refresh twice for one click.
    connect(rdb_Obwod_, &QRadioButton::toggled, this, odswiez);
    connect(bbx_Przyciski_, &QDialogButtonBox::accepted, this, &Tdlg_Rozmiesc::accept);
    connect(bbx_Przyciski_, &QDialogButtonBox::rejected, this, &Tdlg_Rozmiesc::reject);
}

// The texts go to the model as typed, even when empty or half written. Everything shown below is
// read only after model_.Odswiez; read earlier, it would belong to the previous inputs.
void Tdlg_Rozmiesc::Odswiez() {
    TTekstyRozmieszczenia t;
    t.phi = S(cbx_phi_->currentText());
    t.c = S(lbe_c_->text());
    t.phi_s = S(lbe_phi_s_->text());
    t.dg = S(lbe_dg_->text());
    t.kat0 = S(lbe_kat0_->text());
    t.Na_Obwodzie = rdb_Obwod_->isChecked();
    t.n_gora = spn_n_gora_->value();
    t.n_dol = spn_n_dol_->value();
    t.n_bok = spn_n_bok_->value();
    t.n = spn_n_->value();
    model_.Odswiez(t);

    const TWidokRozmieszczenia &widok = model_.Widok();
    for (QSpinBox *s : {spn_n_gora_, spn_n_dol_, spn_n_bok_})
        s->setEnabled(widok.Warstwy_Wlaczone);
    spn_n_->setEnabled(widok.Liczba_Wlaczona);
    // These captions are not kept as members and are looked up by object name. A name changed in
    // Utworz_Kontrolki must be changed here too, or findChild returns null and the call goes
    // through it.
    for (const char *nazwa : {"lbl_n_gora_", "lbl_n_dol_", "lbl_n_bok_"})
        findChild<QLabel *>(QString::fromLatin1(nazwa))->setEnabled(widok.Warstwy_Wlaczone);
    findChild<QLabel *>(QStringLiteral("lbl_n_"))->setEnabled(widok.Liczba_Wlaczona);
    if (widok.Suma.empty())
        lbl_Suma_->clear();
    else
        lbl_Suma_->setText(Q(widok.Suma));
    Pokaz_Uwagi();
    Rysuj_Podglad();
    bbx_Przyciski_->button(QDialogButtonBox::Ok)->setEnabled(widok.OK);
}

// The list is rebuilt on each refresh, in the model's order; clear() deletes the old items.
void Tdlg_Rozmiesc::Pokaz_Uwagi() {
    lbl_Uwagi_->setText(Q(model_.Widok().Uwagi));
    lst_Uwagi_->clear();
    for (const TUwaga &u : model_.Uwagi()) {
        // Only Blad gets the error icon and colour; any other kind is shown as a warning.
        const bool blad = u.Rodzaj == TRodzajUwagi::Blad;
        // Constructed with the list as its parent, the item appends itself and belongs to the
        // list.
        auto *pozycja =
            new QListWidgetItem(style()->standardIcon(blad ? QStyle::SP_MessageBoxCritical
                                                           : QStyle::SP_MessageBoxWarning),
                                Q(u.Tresc), lst_Uwagi_);
        pozycja->setForeground(blad ? Kolor_Bledu : Kolor_Ostrzezenia);
        pozycja->setToolTip(Q(u.Tresc));
    }
}

// The picture is made from Uklad() and not from Prety(), which may hold nothing, so a preview is
// attempted on every refresh, even when there is nothing to accept. The state, texts and frame are
// local, so nothing carries over from the preceding preview.
void Tdlg_Rozmiesc::Rysuj_Podglad() {
    // A design state of the shape and dimensions, and a bar table of the
    // layout, drawn as the window draws its own.
    TStan stan;
    stan.Typ_Przekroju = dane_.Typ_Przekroju;
    stan.Przekroj = dane_.Przekroj;
    TTekstyWejscia teksty;
    teksty.edt_pret = Teksty_Pretow(model_.Uklad());
    // The count is taken from the same Uklad() as the table above, so the two cannot disagree.
    teksty.lbe_licz_pret_ = rtl::Tekst_Calkowitej(static_cast<std::int64_t>(model_.Uklad().size()));
    TRamka ramka;
    TRysunek rysunek;
    try {
        Rysuj_Przekroj(stan, teksty, ramka, &rysunek, img_Podglad_->width(),
                       img_Podglad_->height());
    } catch (const std::exception &) {
        // What was drawn before the failure stays; the findings name the
        // dimension that cannot be drawn.
    }
    img_Podglad_->Pokaz(rysunek);
}

// Reads the controls, not the model, and leaves the texts unparsed, so a dialog opened with them
// shows what was typed. It works however the dialog was closed.
TWpisyRozmieszczenia Tdlg_Rozmiesc::Wpisy() const {
    TWpisyRozmieszczenia w;
    w.phi = cbx_phi_->currentText();
    w.c = lbe_c_->text();
    w.phi_s = lbe_phi_s_->text();
    w.dg = lbe_dg_->text();
    w.kat0 = lbe_kat0_->text();
    w.Na_Obwodzie = rdb_Obwod_->isChecked();
    w.n_gora = spn_n_gora_->value();
    w.n_dol = spn_n_dol_->value();
    w.n_bok = spn_n_bok_->value();
    w.n = spn_n_->value();
    return w;
}

// The refresh is repeated because accept() can also be called from code, past the disabled button;
// the decision then rests on the current inputs. When the model gives no bars, the dialog stays
// open and prety_ is left as it was.
void Tdlg_Rozmiesc::accept() {
    Odswiez();
    std::optional<std::vector<std::array<std::string, 3>>> prety = model_.Prety();
    if (!prety) return;
    // Stored before QDialog::accept(), whose signals may lead a receiver to read Prety().
    prety_ = std::move(*prety);
    QDialog::accept();
}

// Clearing matters when one dialog object is opened again: bars accepted the first time must not
// be returned after a later cancel. The controls keep their inputs.
void Tdlg_Rozmiesc::reject() {
    prety_.clear();
    QDialog::reject();
}

} // namespace trevana

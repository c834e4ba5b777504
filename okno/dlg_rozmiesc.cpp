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
constexpr TPara Grupa_Pretow = {"Pręty", "Bars"};
constexpr TPara Srednica = {"średnica pręta φ [mm]", "bar diameter φ [mm]"};
constexpr TPara Otulina = {"otulina c [mm]", "cover c [mm]"};
constexpr TPara Strzemie = {"średnica strzemienia φs [mm]", "link diameter φs [mm]"};
constexpr TPara Strzemie_Podpowiedz = {"0 oznacza brak strzemion", "0 means no links"};
constexpr TPara Kruszywo = {"największe ziarno kruszywa dg [mm]", "largest aggregate size dg [mm]"};
constexpr TPara Kruszywo_Podpowiedz = {
    "odstęp prętów w świetle co najmniej max(φ; dg + 5 mm; 20 mm), EN 1992-1-1 8.2(2)",
    "clear distance between bars at least max(φ; dg + 5 mm; 20 mm), EN 1992-1-1 8.2(2)"};
constexpr TPara Grupa_Rozmieszczenia = {"Rozmieszczenie", "Layout"};
constexpr TPara Przy_Krawedziach = {"przy krawędziach", "along the faces"};
constexpr TPara Na_Obwodzie = {"równomiernie na obwodzie", "evenly round the perimeter"};
// Counts of the rectangle.
constexpr TPara Prostokat_Gora = {"pręty przy górnej krawędzi", "bars along the top face"};
constexpr TPara Prostokat_Dol = {"pręty przy dolnej krawędzi", "bars along the bottom face"};
constexpr TPara Prostokat_Bok = {"pręty na każdym boku (między narożnymi)",
                                 "bars on each side (between the corners)"};
constexpr TPara Prostokat_Obwod = {"pręty na obwodzie (razem)", "bars round the perimeter (total)"};
// Counts of the T and double-T sections.
constexpr TPara Polka_Gora = {"pręty pod górną krawędzią półki",
                              "bars under the top face of the flange"};
constexpr TPara Srodnik_Dol = {"pręty nad dolną krawędzią środnika",
                               "bars above the bottom face of the web"};
constexpr TPara Polka2_Dol = {"pręty nad dolną krawędzią półki dolnej",
                              "bars above the bottom face of the bottom flange"};
constexpr TPara Srodnik_Bok = {"pręty boczne na każdej ścianie środnika",
                               "side bars on each face of the web"};
// The circle.
constexpr TPara Kolo_Liczba = {"pręty na okręgu", "bars on the circle"};
constexpr TPara Kat_Poczatkowy = {"kąt początkowy [°]", "start angle [°]"};
constexpr TPara Kat_Podpowiedz = {"od osi x, przeciwnie do ruchu wskazówek zegara",
                                  "from the x axis, counter-clockwise"};
constexpr TPara Grupa_Podgladu = {"Podgląd", "Preview"};
constexpr TPara Uwagi = {"Uwagi:", "Findings:"};
constexpr TPara Bez_Uwag = {"Uwagi: brak.", "Findings: none."};
constexpr TPara Suma = {"Liczba prętów: %1, As = %2 cm²", "Number of bars: %1, As = %2 cm²"};
constexpr TPara Nie_Liczba = {"Pole „%1”: „%2” nie jest liczbą.",
                              "Field \"%1\": \"%2\" is not a number."};
constexpr TPara Przecinek = {"Pole „%1”: „%2” nie jest liczbą; część dziesiętną oddziela "
                             "przecinek: „%3”.",
                             "Field \"%1\": \"%2\" is not a number; the decimal separator is "
                             "a comma: \"%3\"."};
constexpr TPara Przycisk_OK = {"OK", "OK"};
constexpr TPara Przycisk_Anuluj = {"Anuluj", "Cancel"};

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

template <class W> W *Nazwany(W *w, const char *nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// A dimension [m] as the bar table writes numbers: "0,4".
QString Wymiar(double x) {
    return Q(Tekst_Wspolrzednej(x));
}

// "Prostokąt b = 0,4, h = 0,6 m", "Koło r = 0,3 m", ...: the dimensions
// named as the window's tab of the shape names them.
QString Opis_Przekroju(std::uint8_t typ, const TPrzekroj &P, std::uint8_t Jezyk) {
    const TKsztalt *ksztalt = Ksztalt(typ);
    if (!ksztalt) return QStringLiteral("(%1)").arg(typ);
    QString opis = Q(Tekst_Zakladki(typ, Jezyk));
    QString przecinek = QStringLiteral(" ");
    for (const TWymiarKsztaltu &w : ksztalt->Wymiary()) {
        opis += przecinek + Q(w.Symbol) + QStringLiteral(" = ") + Wymiar(P.*w.Wymiar);
        przecinek = QStringLiteral(", ");
    }
    return opis + QStringLiteral(" m");
}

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

Tdlg_Rozmiesc::Tdlg_Rozmiesc(const TDaneRozmieszczenia &dane, QWidget *rodzic,
                             const TWpisyRozmieszczenia &wpisy)
    : QDialog(rodzic), dane_(dane) {
    setObjectName(QStringLiteral("dlg_Rozmiesc"));
    setFont(Czcionka(11));
    setWindowTitle(Napis_W(Tytul, dane_.Jezyk));
    Utworz_Kontrolki(wpisy);
    Polacz();
    Odswiez();
}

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
    lbl_Przekroj_ = Nazwany(new QLabel(Opis_Przekroju(dane_.Typ_Przekroju, dane_.Przekroj, j)),
                            "lbl_Przekroj_");

    // The bars: diameter, cover, links.
    gbx_Prety_ = Nazwany(new QGroupBox(napis(Grupa_Pretow)), "gbx_Prety_");
    frm_Prety_ = formularz(gbx_Prety_);
    cbx_phi_ = Nazwany(new QComboBox, "cbx_phi_");
    cbx_phi_->setEditable(true);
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

    const std::uint8_t typ = dane_.Typ_Przekroju;
    const TPara &gora = typ == Prostokat ? Prostokat_Gora : Polka_Gora;
    const TPara &dol = typ == Prostokat ? Prostokat_Dol : typ == Teownik ? Srodnik_Dol : Polka2_Dol;
    const TPara &bok = typ == Prostokat ? Prostokat_Bok : Srodnik_Bok;
    const TPara &n = typ == Kolo ? Kolo_Liczba : Prostokat_Obwod;
    frm_Uklad_->addRow(rdb_Sciany_);
    frm_Uklad_->addRow(etykieta("lbl_n_gora_", gora, spn_n_gora_), spn_n_gora_);
    frm_Uklad_->addRow(etykieta("lbl_n_dol_", dol, spn_n_dol_), spn_n_dol_);
    frm_Uklad_->addRow(etykieta("lbl_n_bok_", bok, spn_n_bok_), spn_n_bok_);
    frm_Uklad_->addRow(rdb_Obwod_);
    frm_Uklad_->addRow(etykieta("lbl_n_", n, spn_n_), spn_n_);
    frm_Uklad_->addRow(etykieta("lbl_kat0_", Kat_Poczatkowy, lbe_kat0_), lbe_kat0_);

    const bool prostokat = typ == Prostokat, kolo = typ == Kolo;
    const bool warstwy = typ == Prostokat || typ == Teownik || typ == Dwuteownik;
    frm_Uklad_->setRowVisible(rdb_Sciany_, prostokat);
    frm_Uklad_->setRowVisible(rdb_Obwod_, prostokat);
    for (QWidget *w : {static_cast<QWidget *>(spn_n_gora_), static_cast<QWidget *>(spn_n_dol_),
                       static_cast<QWidget *>(spn_n_bok_)})
        frm_Uklad_->setRowVisible(w, warstwy);
    frm_Uklad_->setRowVisible(spn_n_, prostokat || kolo);
    frm_Uklad_->setRowVisible(lbe_kat0_, kolo);

    // The fields of both groups in one column; the counts of the rectangle
    // indented under their radio button.
    int szerokosc_opisu = 0;
    for (QFormLayout *f : {frm_Prety_, frm_Uklad_})
        for (int i = 0; i < f->rowCount(); ++i)
            if (QLayoutItem *opis = f->itemAt(i, QFormLayout::LabelRole)) {
                if (prostokat && f == frm_Uklad_)
                    static_cast<QLabel *>(opis->widget())->setIndent(20);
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
    lbl_Uwagi_ = Nazwany(new QLabel(napis(Uwagi)), "lbl_Uwagi_");
    lst_Uwagi_ = Nazwany(new QListWidget, "lst_Uwagi_");
    lst_Uwagi_->setWordWrap(true);
    lst_Uwagi_->setTextElideMode(Qt::ElideNone);
    lst_Uwagi_->setResizeMode(QListView::Adjust);
    lst_Uwagi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lst_Uwagi_->setSelectionMode(QAbstractItemView::NoSelection);
    lst_Uwagi_->setFocusPolicy(Qt::NoFocus);
    lst_Uwagi_->setIconSize(QSize(16, 16));
    lst_Uwagi_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lst_Uwagi_->setFixedHeight(5 * fontMetrics().lineSpacing() + 40);

    bbx_Przyciski_ = Nazwany(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
                             "bbx_Przyciski_");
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

void Tdlg_Rozmiesc::Polacz() {
    const auto odswiez = [this] { Odswiez(); };
    connect(cbx_phi_, &QComboBox::editTextChanged, this, odswiez);
    for (QLineEdit *e : {lbe_c_, lbe_phi_s_, lbe_dg_, lbe_kat0_})
        connect(e, &QLineEdit::textChanged, this, odswiez);
    for (QSpinBox *s : {spn_n_gora_, spn_n_dol_, spn_n_bok_, spn_n_})
        connect(s, &QSpinBox::valueChanged, this, odswiez);
    connect(rdb_Obwod_, &QRadioButton::toggled, this, odswiez);
    connect(bbx_Przyciski_, &QDialogButtonBox::accepted, this, &Tdlg_Rozmiesc::accept);
    connect(bbx_Przyciski_, &QDialogButtonBox::rejected, this, &Tdlg_Rozmiesc::reject);
}

TWzorPretow Tdlg_Rozmiesc::Wzor(std::vector<TUwaga> &bledy) const {
    const std::uint8_t j = dane_.Jezyk;
    TWzorPretow w;
    // A number field: its value, or an error naming the field and the text;
    // a number written with a decimal point is shown with the comma.
    const auto liczba = [&](const QString &tekst, const TPara &pole, TKodUwagi kod,
                            double &wartosc) {
        if (const std::optional<double> v = rtl::Sprobuj_Liczbe(S(tekst))) {
            wartosc = *v;
            return;
        }
        QString z_przecinkiem = tekst;
        z_przecinkiem.replace(QLatin1Char('.'), QLatin1Char(','));
        const bool kropka =
            z_przecinkiem != tekst && rtl::Sprobuj_Liczbe(S(z_przecinkiem)).has_value();
        const QString tresc =
            kropka ? Napis_W(Przecinek, j).arg(Napis_W(pole, j), tekst, z_przecinkiem)
                   : Napis_W(Nie_Liczba, j).arg(Napis_W(pole, j), tekst);
        bledy.push_back({TRodzajUwagi::Blad, kod, S(tresc)});
    };
    liczba(cbx_phi_->currentText(), Srednica, TKodUwagi::Srednica, w.phi);
    liczba(lbe_c_->text(), Otulina, TKodUwagi::Otulina, w.c);
    liczba(lbe_phi_s_->text(), Strzemie, TKodUwagi::Strzemie, w.phi_s);
    liczba(lbe_dg_->text(), Kruszywo, TKodUwagi::Kruszywo, w.dg);
    if (dane_.Typ_Przekroju == Kolo)
        liczba(lbe_kat0_->text(), Kat_Poczatkowy, TKodUwagi::Kat, w.kat0);
    w.n_gora = spn_n_gora_->value();
    w.n_dol = spn_n_dol_->value();
    w.n_bok = spn_n_bok_->value();
    w.Na_Obwodzie = dane_.Typ_Przekroju == Prostokat && rdb_Obwod_->isChecked();
    w.n = spn_n_->value();
    return w;
}

void Tdlg_Rozmiesc::Odswiez() {
    const std::uint8_t typ = dane_.Typ_Przekroju, j = dane_.Jezyk;
    // Round the perimeter the rectangle takes the total only.
    const bool obwod = rdb_Obwod_->isChecked();
    for (QSpinBox *s : {spn_n_gora_, spn_n_dol_, spn_n_bok_})
        s->setEnabled(typ != Prostokat || !obwod);
    spn_n_->setEnabled(typ != Prostokat || obwod);
    for (const char *nazwa : {"lbl_n_gora_", "lbl_n_dol_", "lbl_n_bok_"})
        findChild<QLabel *>(QString::fromLatin1(nazwa))->setEnabled(typ != Prostokat || !obwod);
    findChild<QLabel *>(QStringLiteral("lbl_n_"))->setEnabled(typ != Prostokat || obwod);

    uklad_.clear();
    uwagi_.clear();
    const TWzorPretow w = Wzor(uwagi_);
    if (uwagi_.empty()) {
        // Widgets are built without exceptions: a failure of the arithmetic
        // (a value too large) is listed as an error of its own.
        try {
            uwagi_ = Sprawdz_Parametry(typ, dane_.Przekroj, w, j);
            if (uwagi_.empty()) {
                uklad_ = Rozmiesc_Prety(typ, dane_.Przekroj, w, j);
                uwagi_ =
                    Sprawdz_Rozmieszczenie(typ, dane_.Przekroj, w, uklad_, dane_.NEd, dane_.fyd, j);
            }
        } catch (const std::exception &e) {
            uklad_.clear();
            uwagi_.push_back({TRodzajUwagi::Blad, TKodUwagi::Wymiar, e.what()});
        }
    }

    if (uklad_.empty()) {
        lbl_Suma_->clear();
    } else {
        double As = 0;
        for (const TPretRozmieszczenia &p : uklad_)
            As += p.As;
        lbl_Suma_->setText(Napis_W(Suma, j).arg(uklad_.size()).arg(Q(Tekst_Pola(As))));
    }
    Pokaz_Uwagi();
    Rysuj_Podglad();
    bbx_Przyciski_->button(QDialogButtonBox::Ok)
        ->setEnabled(!uklad_.empty() && Mozna_Przyjac(uwagi_));
}

void Tdlg_Rozmiesc::Pokaz_Uwagi() {
    const std::uint8_t j = dane_.Jezyk;
    lbl_Uwagi_->setText(Napis_W(uwagi_.empty() ? Bez_Uwag : Uwagi, j));
    lst_Uwagi_->clear();
    for (const TUwaga &u : uwagi_) {
        const bool blad = u.Rodzaj == TRodzajUwagi::Blad;
        auto *pozycja =
            new QListWidgetItem(style()->standardIcon(blad ? QStyle::SP_MessageBoxCritical
                                                           : QStyle::SP_MessageBoxWarning),
                                Q(u.Tresc), lst_Uwagi_);
        pozycja->setForeground(blad ? Kolor_Bledu : Kolor_Ostrzezenia);
        pozycja->setToolTip(Q(u.Tresc));
    }
}

void Tdlg_Rozmiesc::Rysuj_Podglad() {
    // A design state of the shape and dimensions, and a bar table of the
    // layout, drawn as the window draws its own.
    TStan stan;
    stan.Typ_Przekroju = dane_.Typ_Przekroju;
    stan.Przekroj = dane_.Przekroj;
    TTekstyWejscia teksty;
    teksty.edt_pret = Teksty_Pretow(uklad_);
    teksty.lbe_licz_pret_ = rtl::Tekst_Calkowitej(static_cast<std::int64_t>(uklad_.size()));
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

void Tdlg_Rozmiesc::accept() {
    Odswiez();
    if (uklad_.empty() || !Mozna_Przyjac(uwagi_)) return;
    prety_ = Teksty_Pretow(uklad_);
    QDialog::accept();
}

void Tdlg_Rozmiesc::reject() {
    prety_.clear();
    QDialog::reject();
}

} // namespace trevana

/*
 * Lets the user edit the inputs of a creep calculation and shows its values anew after each
 * change. The widgets decide nothing themselves: an edit goes to the model, and Pokaz then reads
 * the model's view and updates the messages, the marked field, the table and the OK button. The
 * constructor builds the widgets, connects them and then shows the first state; since the
 * connections come last, filling in the initial texts does not write them back to the model. The
 * dialog ends as accepted, rejected or with the separate result Usuniete.
 */
#include "okno/dlg_pelzanie.hpp"

#include "okno/kontrolki.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace trevana {

namespace {

// Returns the same pointer with its concrete type, so a widget can be created, named and stored in
// one expression.
template <class W> W *Nazwany(W *w, const char *nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// The refusal in dark red, the field it names on a light red ground.
constexpr const char *Styl_Komunikatu = "color: #8b0000;";
// The selector limits the colour to the line edit, so that the field's tool tip does not take it
// over.
constexpr const char *Styl_Pola_Bledu = "QLineEdit { background: #ffe4e1; }";

// A value as the table shows it: "2,56", "1500 (≤ 1500)", "2 m (obwód obrysu
// przekroju)".
QString Wartosc_Wiersza(const TWierszRaportu &w) {
    // An empty part is dropped together with its space or brackets, so a row without a unit or a
    // limit shows no gap.
    std::string t = w.Wartosc;
    if (!w.Jednostka.empty()) t += " " + w.Jednostka;
    if (!w.Granica.empty()) t += " " + w.Granica;
    if (!w.Opis.empty()) t += " (" + w.Opis + ")";
    return Q(t);
}

} // namespace

Tdlg_Pelzanie::Tdlg_Pelzanie(TModelPelzania model, QWidget *rodzic)
    : QDialog(rodzic), model_(std::move(model)) {
    setObjectName(QStringLiteral("dlg_Pelzanie"));
    setFont(Czcionka(11));
    setWindowTitle(Q(model_.Widok().Tytul));
    Utworz_Kontrolki();
    Polacz();
    Pokaz();
}

// Texts that depend on the inputs are left empty here for Pokaz to fill. Widgets created without a
// parent get one, and with it an owner, when their layout is installed in the dialog.
void Tdlg_Pelzanie::Utworz_Kontrolki() {
    const TWidokPelzania &w = model_.Widok();
    const TDanePelzania &d = model_.Dane();

    // The section the values are for, read-only.
    lbl_Przekroj_ = Nazwany(new QLabel(Q(w.Przekroj)), "lbl_Przekroj_");
    lbl_Przekroj_->setWordWrap(true);

    // The inputs.
    gbx_Dane_ = Nazwany(new QGroupBox(Q(w.Grupa_Danych)), "gbx_Dane_");
    auto *dane = new QVBoxLayout(gbx_Dane_);
    auto *formularz = new QFormLayout;
    dane->addLayout(formularz);
    // The edits keep their fixed width of 100 instead of stretching with the dialog.
    formularz->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    formularz->setRowWrapPolicy(QFormLayout::DontWrapRows);
    formularz->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const auto edycja = [](const char *nazwa, const std::string &tekst) {
        auto *e = Nazwany(new QLineEdit(Q(tekst)), nazwa);
        e->setFixedWidth(100);
        return e;
    };
    lbe_RH_ = edycja("lbe_RH_", d.RH);
    lbe_t0_ = edycja("lbe_t0_", d.t0);
    lbe_t_ = edycja("lbe_t_", d.t);
    lbe_t_->setPlaceholderText(Q(w.Puste_t));
    lbe_t_->setToolTip(Q(w.Podpowiedz_t));
    lbe_u_ = edycja("lbe_u_", d.u);
    lbe_u_->setPlaceholderText(Q(w.Puste_u));
    lbe_u_->setToolTip(Q(w.Podpowiedz_u));
    cbx_Cement_ = Nazwany(new QComboBox, "cbx_Cement_");
    for (const std::string &c : w.Cementy)
        cbx_Cement_->addItem(Q(c));
    // The cement class serves as the row number, so w.Cementy must keep the order of the
    // TKlasaCementu values; the slot in Polacz casts the row back the same way.
    cbx_Cement_->setCurrentIndex(static_cast<int>(d.Cement));
    // `k` picks the label's text from w.Opisy, which must therefore hold them in the order of the
    // calls below, with RH at 0 and u at 4. The buddy lets a shortcut in the label move the focus
    // to its field.
    const auto opis = [&](const char *nazwa, std::size_t k, QWidget *kontrolka) {
        auto *l = Nazwany(new QLabel(Q(w.Opisy[k])), nazwa);
        l->setBuddy(kontrolka);
        formularz->addRow(l, kontrolka);
    };
    opis("lbl_RH_", 0, lbe_RH_);
    opis("lbl_t0_", 1, lbe_t0_);
    opis("lbl_t_", 2, lbe_t_);
    opis("lbl_Cement_", 3, cbx_Cement_);
    opis("lbl_u_", 4, lbe_u_);
    // The hints of the two fields that may stay empty, under them.
    auto *podpowiedz = Nazwany(
        new QLabel(Q(w.Podpowiedz_t) + QStringLiteral("\n") + Q(w.Podpowiedz_u)), "lbl_Puste_");
    podpowiedz->setWordWrap(true);
    podpowiedz->setStyleSheet(QStringLiteral("color: #505050;"));
    dane->addWidget(podpowiedz);

    // The values of the annex: the rows of the report's creep section.
    gbx_Wartosci_ = Nazwany(new QGroupBox(Q(w.Grupa_Wartosci)), "gbx_Wartosci_");
    // The four columns are the symbol, formula, value and clause that Pokaz writes; rows appear
    // only once the view has some.
    tbl_Wartosci_ = Nazwany(new QTableWidget(0, 4), "tbl_Wartosci_");
    QStringList naglowki;
    for (const std::string &n : w.Naglowki)
        naglowki << Q(n);
    tbl_Wartosci_->setHorizontalHeaderLabels(naglowki);
    tbl_Wartosci_->verticalHeader()->hide();
    tbl_Wartosci_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl_Wartosci_->setSelectionMode(QAbstractItemView::NoSelection);
    tbl_Wartosci_->setFocusPolicy(Qt::NoFocus);
    tbl_Wartosci_->setWordWrap(false);
    tbl_Wartosci_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Pokaz fixes the size to the sum of the columns, so a scroll bar is not needed and would only
    // take height from the rows.
    tbl_Wartosci_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbl_Wartosci_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto *wartosci = new QVBoxLayout(gbx_Wartosci_);
    wartosci->addWidget(tbl_Wartosci_, 0, Qt::AlignLeft);

    lbl_Komunikat_ = Nazwany(new QLabel, "lbl_Komunikat_");
    lbl_Komunikat_->setWordWrap(true);
    lbl_Komunikat_->setStyleSheet(QString::fromLatin1(Styl_Komunikatu));
    lbl_Wynik_ = Nazwany(new QLabel, "lbl_Wynik_");
    lbl_Wynik_->setFont(Czcionka(12, true));
    lbl_Uwaga_ = Nazwany(new QLabel(Q(w.Uwaga)), "lbl_Uwaga_");
    lbl_Uwaga_->setWordWrap(true);

    bbx_Przyciski_ = Nazwany(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
                             "bbx_Przyciski_");
    QPushButton *ok = bbx_Przyciski_->button(QDialogButtonBox::Ok);
    ok->setText(Q(w.btn_OK_));
    ok->setObjectName(QStringLiteral("btn_OK_"));
    QPushButton *anuluj = bbx_Przyciski_->button(QDialogButtonBox::Cancel);
    anuluj->setText(Q(w.btn_Anuluj_));
    anuluj->setObjectName(QStringLiteral("btn_Anuluj_"));
    // A button with ResetRole emits neither accepted nor rejected, so Polacz connects its click
    // separately.
    btn_Usun_ = Nazwany(bbx_Przyciski_->addButton(Q(w.btn_Usun_), QDialogButtonBox::ResetRole),
                        "btn_Usun_");
    // Set once: Pokaz does not change this button when the inputs do.
    btn_Usun_->setEnabled(w.Usun);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(lbl_Przekroj_);
    uklad->addWidget(gbx_Dane_);
    uklad->addWidget(gbx_Wartosci_);
    uklad->addWidget(lbl_Komunikat_);
    uklad->addWidget(lbl_Wynik_);
    uklad->addWidget(lbl_Uwaga_);
    uklad->addWidget(bbx_Przyciski_);
}

void Tdlg_Pelzanie::Polacz() {
    const std::pair<QLineEdit *, TPolePelzania> pola[] = {{lbe_RH_, TPolePelzania::RH},
                                                          {lbe_t0_, TPolePelzania::t0},
                                                          {lbe_t_, TPolePelzania::t},
                                                          {lbe_u_, TPolePelzania::u}};
    // The init capture copies the field's identifier into the slot, which outlives the local
    // array.
    for (const auto &[edycja, pole] : pola)
        connect(edycja, &QLineEdit::textChanged, this, [this, pole = pole](const QString &t) {
            model_.Wpisz(pole, S(t));
            Pokaz();
        });
    connect(cbx_Cement_, &QComboBox::currentIndexChanged, this, [this](int indeks) {
        // Qt reports -1 when no entry is selected, and that is not a cement class.
        if (indeks < 0) return;
        model_.Wybierz_Cement(static_cast<TKlasaCementu>(indeks));
        Pokaz();
    });
    connect(bbx_Przyciski_, &QDialogButtonBox::accepted, this, &Tdlg_Pelzanie::accept);
    connect(bbx_Przyciski_, &QDialogButtonBox::rejected, this, &Tdlg_Pelzanie::reject);
    // Closes without passing through accept, so removal also works while the inputs are refused.
    connect(btn_Usun_, &QPushButton::clicked, this, [this] { done(Usuniete); });
}

// Runs at the end of construction and after each edit. It changes no text in the line edits and no
// choice in the combo box, so it cannot set off the slots that call it.
void Tdlg_Pelzanie::Pokaz() {
    const TWidokPelzania &w = model_.Widok();
    lbl_Komunikat_->setText(Q(w.Komunikat));
    lbl_Komunikat_->setVisible(!w.Komunikat.empty());
    lbl_Wynik_->setText(Q(w.Wynik));
    lbl_Wynik_->setVisible(!w.Wynik.empty());
    const std::pair<QLineEdit *, TPolePelzania> pola[] = {{lbe_RH_, TPolePelzania::RH},
                                                          {lbe_t0_, TPolePelzania::t0},
                                                          {lbe_t_, TPolePelzania::t},
                                                          {lbe_u_, TPolePelzania::u}};
    // Each field is restyled, not just the refused one: the empty style clears the mark from a
    // field corrected since.
    for (const auto &[edycja, pole] : pola)
        edycja->setStyleSheet(w.Pole_Bledu == pole ? QString::fromLatin1(Styl_Pola_Bledu)
                                                   : QString());
    bbx_Przyciski_->button(QDialogButtonBox::Ok)->setEnabled(w.OK);

    // The table keeps its rows while the inputs are refused, greyed, so that
    // the dialog does not jump as the user types.
    if (!w.Wiersze.empty()) {
        // Surplus rows are removed with their cells, while the remaining rows keep theirs for
        // reuse.
        tbl_Wartosci_->setRowCount(static_cast<int>(w.Wiersze.size()));
        for (int i = 0; i < tbl_Wartosci_->rowCount(); ++i) {
            const TWierszRaportu &r = w.Wiersze[static_cast<std::size_t>(i)];
            const QString komorki[] = {Q(r.Symbol), Q(r.Wzor), Wartosc_Wiersza(r), Q(r.Klauzula)};
            for (int j = 0; j < 4; ++j) {
                QTableWidgetItem *k = tbl_Wartosci_->item(i, j);
                // A row just added has no cells yet, so item gives null; the table owns the cell
                // it is given.
                if (!k) tbl_Wartosci_->setItem(i, j, k = new QTableWidgetItem);
                k->setText(komorki[j]);
            }
        }
        // The columns and rows must be fitted before the sums below read their sizes.
        tbl_Wartosci_->resizeColumnsToContents();
        tbl_Wartosci_->resizeRowsToContents();
        // The whole table shows, without scrolling.
        const int ramka = 2 * tbl_Wartosci_->frameWidth();
        // The hidden vertical header adds no width. With a frame of 1, a header of 26 and three
        // rows of 24, the height is 2 + 26 + 72 = 100.
        int szerokosc = ramka, wysokosc = ramka + tbl_Wartosci_->horizontalHeader()->height();
        for (int j = 0; j < tbl_Wartosci_->columnCount(); ++j)
            szerokosc += tbl_Wartosci_->columnWidth(j);
        for (int i = 0; i < tbl_Wartosci_->rowCount(); ++i)
            wysokosc += tbl_Wartosci_->rowHeight(i);
        tbl_Wartosci_->setFixedSize(szerokosc, wysokosc);
    }
    tbl_Wartosci_->setEnabled(w.OK);
}

// Guards the slot itself, not just the button: however it is called, the dialog stays open until
// the model allows OK.
void Tdlg_Pelzanie::accept() {
    if (!model_.Widok().OK) return;
    QDialog::accept();
}

} // namespace trevana

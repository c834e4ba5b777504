/*
 * Shows the result of a resistance calculation as one or two diagrams with a text below. Each
 * diagram widget keeps a copy of its data and a finished drawing: new data or a new size makes the
 * drawing again through the virtual Narysuj, and painting only replays it. The window passes one
 * result to both widgets and shows the page tabs only when there is a biaxial check.
 */
#include "okno/frm_nosnosc.hpp"

#include "okno/kontrolki.hpp"
#include "pliki/malowanie.hpp"
#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_trevana/wykres.hpp"
#include "rdzen/unt_trevana/wykres_ukosny.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace trevana {

// Nothing is drawn here, since Narysuj is pure virtual and the derived part does not exist yet.
// The first drawing comes from a resize event or from Pokaz.
TWidokRysunku::TWidokRysunku(QWidget *rodzic, const QString &nazwa) : QWidget(rodzic) {
    setObjectName(nazwa);
    setMinimumSize(360, 280);
}

// The drawing is kept, so repaints after the window was covered cost no new calculation.
void TWidokRysunku::Rysuj() {
    rysunek_ = Narysuj(width(), height());
    update();
}

void TWidokRysunku::resizeEvent(QResizeEvent *) {
    Rysuj();
}

// The white fill comes first, so an empty drawing leaves a blank field.
void TWidokRysunku::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(Czcionka(11));
    Maluj_Rysunek(p, rysunek_);
}

TWykres::TWykres(QWidget *rodzic) : TWidokRysunku(rodzic, QStringLiteral("img_Wykres_")) {}

// The result is copied, so that later resizes can draw it again without the caller.
void TWykres::Pokaz(const std::optional<TWynikNosnosci> &wynik, std::uint8_t jezyk,
                    bool nieaktualne) {
    wynik_ = wynik;
    jezyk_ = jezyk;
    nieaktualne_ = nieaktualne;
    Rysuj();
}

// An unchanged flag returns early, which spares a full redraw when the same state is reported
// repeatedly.
void TWykres::Oznacz_Nieaktualny(bool nieaktualne) {
    if (nieaktualne == nieaktualne_) return;
    nieaktualne_ = nieaktualne;
    Rysuj();
}

TRysunek TWykres::Narysuj(int szerokosc, int wysokosc) const {
    if (!wynik_) return {};
    return Rysuj_Wykres(*wynik_, jezyk_, szerokosc, wysokosc, nieaktualne_);
}

TWykresMMOkna::TWykresMMOkna(QWidget *rodzic)
    : TWidokRysunku(rodzic, QStringLiteral("img_Kontur_")) {}

void TWykresMMOkna::Pokaz(const std::optional<TZginanieUkosne> &ukosne, std::uint8_t jezyk) {
    ukosne_ = ukosne;
    jezyk_ = jezyk;
    Rysuj();
}

// A check without Kryterium gives a blank page too; its tab is still shown, because
// Tfrm_Nosnosc::Pokaz asks only whether there is a check.
TRysunek TWykresMMOkna::Narysuj(int szerokosc, int wysokosc) const {
    if (!ukosne_ || !ukosne_->Kryterium) return {};
    return Rysuj_Wykres_MM(Wykres_MM(*ukosne_, jezyk_), jezyk_, szerokosc, wysokosc);
}

namespace {
constexpr TPara Strona_Konturu{"Mx–My przy NEd", "Mx–My at NEd"};
} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still deletes it.
Tfrm_Nosnosc::Tfrm_Nosnosc(QWidget *rodzic) : QWidget(rodzic, Qt::Window) {
    setObjectName(QStringLiteral("frm_Nosnosc"));
    resize(640, 560);
    auto *uklad = new QVBoxLayout(this);
    // The pages: N–M, and with both axes the contour at NEd.
    pgc_Wykresy_ = new QTabWidget(this);
    pgc_Wykresy_->setObjectName(QStringLiteral("pgc_Wykresy_"));
    pgc_Wykresy_->setDocumentMode(true);
    img_Wykres_ = new TWykres(pgc_Wykresy_);
    img_Kontur_ = new TWykresMMOkna(pgc_Wykresy_);
    pgc_Wykresy_->addTab(img_Wykres_, QStringLiteral("N–M"));
    // The caption stays empty until Pokaz, where the language is known.
    pgc_Wykresy_->addTab(img_Kontur_, QString());
    pgc_Wykresy_->tabBar()->setVisible(false);
    uklad->addWidget(pgc_Wykresy_, 1);
    lbl_Opis_ = new QLabel(this);
    lbl_Opis_->setObjectName(QStringLiteral("lbl_Opis_"));
    lbl_Opis_->setWordWrap(true);
    lbl_Opis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    uklad->addWidget(lbl_Opis_);
}

void Tfrm_Nosnosc::Pokaz(const std::optional<TWynikNosnosci> &wynik, const QString &opis,
                         std::uint8_t jezyk, bool nieaktualny,
                         const std::optional<TZginanieUkosne> &ukosne) {
    setWindowTitle(Q(Tekst(TNapis::Tytul_Nosnosci, jezyk)));
    img_Wykres_->Pokaz(wynik, jezyk, nieaktualny);
    img_Kontur_->Pokaz(ukosne, jezyk);
    pgc_Wykresy_->setTabText(1, Q(Tekst(Strona_Konturu, jezyk)));
    const bool dwie_strony = ukosne.has_value();
    pgc_Wykresy_->tabBar()->setVisible(dwie_strony);
    // With the tab bar hidden the user could not leave the contour page, so the N–M page is
    // brought back.
    if (!dwie_strony) pgc_Wykresy_->setCurrentIndex(0);
    lbl_Opis_->setText(opis);
    lbl_Opis_->setEnabled(!nieaktualny);
}

void Tfrm_Nosnosc::Oznacz_Nieaktualny(bool nieaktualny) {
    img_Wykres_->Oznacz_Nieaktualny(nieaktualny);
    lbl_Opis_->setEnabled(!nieaktualny);
}

// Esc closes it, as it closes a dialog.
void Tfrm_Nosnosc::keyPressEvent(QKeyEvent *zdarzenie) {
    // Only a bare Esc closes the window; with Shift or another modifier the key goes to the base
    // class.
    if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}

} // namespace trevana

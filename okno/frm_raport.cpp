/*
 * Shows a laid-out report as a column of pages on a grey ground, scaled to the width of the scroll
 * area. Tfrm_Raport owns the report and the layout built from it, while TStronyRaportu only
 * borrows a pointer to that layout. A resize of the viewport reaches the pages through the event
 * filter, and their height follows from the width and the page count.
 */
#include "okno/frm_raport.hpp"

#include "okno/kontrolki.hpp"
#include "rdzen/unt_language/napisy.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace trevana {

namespace {

// In pixels. The gap follows each page, the last one included, so it also forms the bottom margin.
constexpr int Margines = 12, Odstep_Stron = 14;

} // namespace

TStronyRaportu::TStronyRaportu(QWidget *rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("img_Strony_"));
}

// The layout is not owned: it has to live until another pointer or null is passed. Null means no
// pages.
void TStronyRaportu::Pokaz(const TSkladRaportu *sklad) {
    sklad_ = sklad;
    Dopasuj(width());
    update();
}

// For a sheet of 210 x 297 and a width of 724, a page is 700 wide and 990 high, so three pages
// need 12 + 3 * (990 + 14) = 3024.
void TStronyRaportu::Dopasuj(int szerokosc) {
    resize(szerokosc, Margines + Liczba_Stron() * (Wysokosc_Strony(szerokosc) + Odstep_Stron));
}

int TStronyRaportu::Liczba_Stron() const {
    return sklad_ ? sklad_->Liczba_Stron() : 0;
}

int TStronyRaportu::Wysokosc_Strony(int szerokosc) const {
    const QSizeF strona = TSkladRaportu::Rozmiar_Strony();
    // The lower bound keeps the height positive while the view is still tiny: a width of 0 would
    // otherwise give -24.
    const double w = std::max(szerokosc - 2 * Margines, 100);
    return static_cast<int>(w * strona.height() / strona.width());
}

void TStronyRaportu::paintEvent(QPaintEvent *zdarzenie) {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    if (!sklad_) return;
    const QSizeF strona = TSkladRaportu::Rozmiar_Strony();
    const int w = width() - 2 * Margines, h = Wysokosc_Strony(width());
    const double skala = w / strona.width();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int i = 0; i < sklad_->Liczba_Stron(); ++i) {
        // With pages 990 high, the page of index 1 starts at 12 + 1004 = 1016, in step with the
        // height set by Dopasuj.
        const QRect miejsce(Margines, Margines + i * (h + Odstep_Stron), w, h);
        // Pages outside the exposed area are skipped, so scrolling a long report paints only what
        // comes into view.
        if (!miejsce.intersects(zdarzenie->rect())) continue;
        // Translation and scale add up in the painter, so each page starts from the saved state.
        // The translation comes before the scale because the offset is in pixels.
        p.save();
        p.translate(miejsce.topLeft());
        p.scale(skala, skala);
        sklad_->Maluj_Strone(p, i);
        p.restore();
    }
}

Tfrm_Raport::Tfrm_Raport(QWidget *rodzic) : QWidget(rodzic, Qt::Window) {
    setObjectName(QStringLiteral("frm_Raport"));
    resize(760, 860);
    auto *uklad = new QVBoxLayout(this);
    auto *przyciski = new QHBoxLayout;
    btn_Pdf_ = new QPushButton(this);
    btn_Pdf_->setObjectName(QStringLiteral("btn_Pdf_"));
    btn_Drukuj_ = new QPushButton(this);
    btn_Drukuj_->setObjectName(QStringLiteral("btn_Drukuj_"));
    przyciski->addWidget(btn_Pdf_);
    przyciski->addWidget(btn_Drukuj_);
    przyciski->addStretch();
    uklad->addLayout(przyciski);
    lbl_Nieaktualny_ = new QLabel(this);
    lbl_Nieaktualny_->setObjectName(QStringLiteral("lbl_Nieaktualny_"));
    lbl_Nieaktualny_->setWordWrap(true);
    lbl_Nieaktualny_->setStyleSheet(QStringLiteral(
        "background: #fff3c4; color: #5a4500; padding: 4px; border: 1px solid #e0c060"));
    lbl_Nieaktualny_->hide();
    uklad->addWidget(lbl_Nieaktualny_);
    lbl_Brak_ = new QLabel(this);
    lbl_Brak_->setObjectName(QStringLiteral("lbl_Brak_"));
    lbl_Brak_->setWordWrap(true);
    uklad->addWidget(lbl_Brak_);
    scb_Strony_ = new QScrollArea(this);
    scb_Strony_->setObjectName(QStringLiteral("scb_Strony_"));
    // The scroll area must not resize the pages itself, as Dopasuj sets both their width and
    // height.
    scb_Strony_->setWidgetResizable(false);
    scb_Strony_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went would change the viewport's width, and with it the page height that
    // decides whether the bar is needed. Keeping it on avoids that circle.
    scb_Strony_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    img_Strony_ = new TStronyRaportu(scb_Strony_);
    scb_Strony_->setWidget(img_Strony_);
    // The pages take the width of the view; their height follows.
    scb_Strony_->viewport()->installEventFilter(this);
    uklad->addWidget(scb_Strony_, 1);
    connect(btn_Pdf_, &QPushButton::clicked, this, &Tfrm_Raport::Pdf);
    connect(btn_Drukuj_, &QPushButton::clicked, this, &Tfrm_Raport::Drukuj);
}

Tfrm_Raport::~Tfrm_Raport() = default;

// The event is only observed: it is passed on to the base class, so the viewport still handles its
// resize.
bool Tfrm_Raport::eventFilter(QObject *obiekt, QEvent *zdarzenie) {
    if (obiekt == scb_Strony_->viewport() && zdarzenie->type() == QEvent::Resize)
        img_Strony_->Dopasuj(scb_Strony_->viewport()->width());
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// Replaces the whole content, in an order that matters. The pages let go of the old layout before
// it is destroyed, and the layout goes before the report it was built from; the new ones are set
// up in reverse.
void Tfrm_Raport::Pokaz(std::optional<TRaportObliczen> raport, const QString &brak,
                        std::uint8_t jezyk, bool nieaktualny) {
    setWindowTitle(Q(Tekst(TNapis::Tytul_Raportu, jezyk)));
    // The captions are shared with actions, where "&" marks a shortcut letter; it is removed for
    // the button.
    btn_Pdf_->setText(Q(Tekst(TNapis::act_Pdf_, jezyk)).remove(QLatin1Char('&')));
    btn_Drukuj_->setText(Q(Tekst(TNapis::act_Drukuj_, jezyk)).remove(QLatin1Char('&')));
    lbl_Nieaktualny_->setText(Q(Tekst(TNapis::Nieaktualny_Raport, jezyk)));
    // The parameter is tested here because its content is moved into raport_ further down.
    lbl_Nieaktualny_->setVisible(nieaktualny && raport);
    img_Strony_->Pokaz(nullptr);
    sklad_.reset();
    raport_ = std::move(raport);
    if (raport_) sklad_ = std::make_unique<TSkladRaportu>(*raport_);
    img_Strony_->Pokaz(sklad_.get());
    lbl_Brak_->setText(brak);
    lbl_Brak_->setVisible(!raport_);
    btn_Pdf_->setEnabled(raport_.has_value());
    btn_Drukuj_->setEnabled(raport_.has_value());
}

// Without a report the notice stays hidden, since there is nothing that could be out of date.
void Tfrm_Raport::Oznacz_Nieaktualny(bool nieaktualny) {
    lbl_Nieaktualny_->setVisible(nieaktualny && raport_);
}

// Esc closes it, as it closes a dialog.
void Tfrm_Raport::keyPressEvent(QKeyEvent *zdarzenie) {
    if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}

} // namespace trevana

/*
 * Builds the window's small controls at fixed pixel places and implements two with behaviour of
 * their own: an edit that carries a caption label, and a pair of arrows that repeat while held.
 * The helpers create each control as a child of the given parent, which then owns it. The edit
 * sends changes of place and caption through one placement method and passes its visibility and
 * enabled state to the label, a sibling that would not follow by itself. The arrows share one
 * state, the held direction, between mouse handlers, timer and painting; clearing it is what ends
 * the repeating.
 */
#include "okno/kontrolki.hpp"

#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTimer>

namespace trevana {

// The result of the first call is kept, so a failed load is not tried again. Qt needs its GUI
// application object to exist before this runs.
bool Zaladuj_Czcionki() {
    // Loaded once for the process: the font database is the application's.
    static const bool zaladowane = [] {
        const int zwykla =
            QFontDatabase::addApplicationFont(QStringLiteral(":/czcionki/tahoma.ttf"));
        const int gruba =
            QFontDatabase::addApplicationFont(QStringLiteral(":/czcionki/tahomabd.ttf"));
        // addApplicationFont gives -1 on failure. One face missing makes the answer false, though
        // the other stays registered.
        return zwykla >= 0 && gruba >= 0;
    }();
    return zaladowane;
}

QFont Czcionka(int piksele, bool pogrubiona) {
    QFont f(QStringLiteral("Tahoma"));
    f.setStyleHint(QFont::SansSerif);
    // Pixels, not points: the controls sit at fixed pixel places, and a point size would grow with
    // the screen's DPI.
    f.setPixelSize(piksele);
    f.setBold(pogrubiona);
    return f;
}

QLabel *Etykieta(QWidget *rodzic, const char *nazwa, const QString &tekst, int x, int y) {
    auto *l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->move(x, y);
    l->adjustSize();
    return l;
}
void Napis(QLabel *l, const QString &tekst) {
    if (l->text() == tekst) return;
    l->setText(tekst);
    l->adjustSize();
}

// Paints its own background, so that what happens inside it does not
// repaint the window itself.
QFrame *Panel(QWidget *rodzic, const char *nazwa, int x, int y, int w, int h) {
    auto *p = new QFrame(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setLineWidth(1);
    p->setAutoFillBackground(true);
    p->setGeometry(x, y, w, h);
    return p;
}

namespace {

// A push button that shows its keyboard focus when it is the default button
// too: the Fusion style draws the default button's frame in place of the
// focus frame, so the two looked the same.
class TPrzycisk final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *zdarzenie) override {
        QPushButton::paintEvent(zdarzenie);
        // The base class has already painted the focus frame of a button that is not the default
        // one.
        if (!isDefault() || !hasFocus()) return;
        QStylePainter p(this);
        QStyleOptionFocusRect o;
        o.initFrom(this);
        // Kept 3 px inside the edge: a 75 x 23 button gets a 69 x 17 frame at (3, 3).
        o.rect = rect().adjusted(3, 3, -3, -3);
        o.backgroundColor = palette().color(QPalette::Button);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
    }
};

} // namespace

QPushButton *Przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst, int x, int y, int w,
                      int h) {
    auto *b = new TPrzycisk(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    // The platform may give buttons a font of their own: the window's.
    b->setFont(Czcionka(11));
    b->setGeometry(x, y, w, h);
    return b;
}

// ---------------------------------------------------------------------------
// Labelled edit.

TEdycjaOpisana::TEdycjaOpisana(QWidget *rodzic, const QString &nazwa, const QString &opis,
                               const QString &tekst, int x, int y, int szerokosc)
    : QLineEdit(tekst, rodzic), etykieta_(new QLabel(opis, rodzic)) {
    setObjectName(nazwa);
    etykieta_->setObjectName(nazwa + QStringLiteral("label"));
    // A mnemonic in the caption (an & before a letter) moves the focus to the edit.
    etykieta_->setBuddy(this);
    setAlignment(Qt::AlignCenter);
    setGeometry(x, y, szerokosc, 21);
    // Qt holds back the move event of a hidden widget until it is shown, so the label is placed
    // here without waiting for moveEvent.
    Umiesc_Etykiete();
}

void TEdycjaOpisana::Ustaw_Opis(const QString &opis) {
    etykieta_->setText(opis);
    Umiesc_Etykiete();
}

void TEdycjaOpisana::Przesun(int x, int y) {
    move(x, y);
    Umiesc_Etykiete();
}

// The label is sized first because its height sets its place: an edit at y = 50 with a label 14 px
// high puts the label at 50 - 14 - 3 = 33. Both have the same parent, so their coordinates can be
// mixed.
void TEdycjaOpisana::Umiesc_Etykiete() {
    etykieta_->adjustSize();
    etykieta_->move(x(), y() - etykieta_->height() - 3);
}

// show() and hide() go through this virtual method, so they reach the label too.
void TEdycjaOpisana::setVisible(bool widoczna) {
    QLineEdit::setVisible(widoczna);
    etykieta_->setVisible(widoczna);
}

void TEdycjaOpisana::changeEvent(QEvent *zdarzenie) {
    // The event comes after the change, so isEnabled() is already the new state, also when a
    // parent caused it.
    if (zdarzenie->type() == QEvent::EnabledChange) etykieta_->setEnabled(isEnabled());
    QLineEdit::changeEvent(zdarzenie);
}

void TEdycjaOpisana::moveEvent(QMoveEvent *zdarzenie) {
    Umiesc_Etykiete();
    QLineEdit::moveEvent(zdarzenie);
}

// ---------------------------------------------------------------------------
// Up-down.

TUpDown::TUpDown(QWidget *rodzic) : QWidget(rodzic), powtarzanie_(new QTimer(this)) {
    setFocusPolicy(Qt::NoFocus);
    // No step runs while another one's message box is open: the timer
    // stands still during each step.
    connect(powtarzanie_, &QTimer::timeout, this, [this] {
        powtarzanie_->stop();
        if (wcisnieta_ == 0) return;
        emit Krok(wcisnieta_);
        // The slot may have called Puszczony, or the button may have been released during the
        // step; a zero here keeps the timer stopped. The pause counts from the end of the step, so
        // slow steps do not pile up.
        if (wcisnieta_ != 0) powtarzanie_->start(powtorzenie_);
    });
}

// A timer already running keeps its old interval; the new values count from its next start.
void TUpDown::Ustaw_Opoznienia(int opoznienie, int powtorzenie) {
    opoznienie_ = opoznienie;
    powtorzenie_ = powtorzenie;
}

// Called from within a slot of Krok, it also stops the emitting code from starting the timer
// again, since that code tests wcisnieta_ after the signal.
void TUpDown::Puszczony() {
    powtarzanie_->stop();
    wcisnieta_ = 0;
    update();
}

void TUpDown::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // An odd pixel goes to the lower arrow: a height of 21 gives 10 and 11. mousePressEvent
    // divides the same way, so y = 9 is the upper arrow and y = 10 the lower one.
    const int polowa = height() / 2;
    const QRect gorna(0, 0, width(), polowa);
    const QRect dolna(0, polowa, width(), height() - polowa);
    for (int strzalka : {+1, -1}) {
        QStyleOptionButton przycisk;
        przycisk.initFrom(this);
        przycisk.rect = strzalka > 0 ? gorna : dolna;
        przycisk.state |= wcisnieta_ == strzalka ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &przycisk, &p, this);
        QStyleOption grot;
        grot.initFrom(this);
        grot.rect = przycisk.rect.adjusted(3, 2, -3, -2);
        style()->drawPrimitive(strzalka > 0 ? QStyle::PE_IndicatorArrowUp
                                            : QStyle::PE_IndicatorArrowDown,
                               &grot, &p, this);
    }
}

void TUpDown::mousePressEvent(QMouseEvent *zdarzenie) {
    if (zdarzenie->button() != Qt::LeftButton) return;
    wcisnieta_ = zdarzenie->position().y() < height() / 2 ? +1 : -1;
    update();
    // The first step comes at the press itself, before any timer. With the default delays and
    // quick steps they fall at about 0, 400, 450 and 500 ms.
    emit Krok(wcisnieta_);
    if (wcisnieta_ != 0) powtarzanie_->start(opoznienie_);
}

void TUpDown::mouseReleaseEvent(QMouseEvent *) {
    powtarzanie_->stop();
    wcisnieta_ = 0;
    update();
}

} // namespace trevana

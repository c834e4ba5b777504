#include "okno/frm_trevana.hpp"

#include "pliki/plik_io.hpp"
#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace trevana {

namespace {

QString Q(std::string_view tekst) {
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}
std::string S(const QString &tekst) {
    return tekst.toStdString();
}
// Pair k of the text table in language j.
QString T(int para, std::uint8_t jezyk) {
    return Q(Tekst(para, jezyk));
}

// The window's font: Tahoma 11 px where it exists, the default sans-serif
// face at the same height elsewhere.
QFont Czcionka(int piksele, bool pogrubiona = false) {
    QFont f(QStringLiteral("Tahoma"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(piksele);
    f.setBold(pogrubiona);
    return f;
}

// A label sized to its caption.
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

// A raised panel that paints its own background, so that what happens inside
// it does not repaint the window itself.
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

QPushButton *Przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst, int x, int y, int w,
                      int h) {
    auto *b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setGeometry(x, y, w, h);
    return b;
}

// A caption that must fit a fixed width: the window's font, made smaller
// (down to 8 px) when the caption would not fit.
void Dopasuj_Czcionke(QWidget *w, int dostepne, const std::function<int()> &szerokosc) {
    for (int piksele = 11; piksele >= 8; --piksele) {
        QFont f = Czcionka(piksele, w->font().bold());
        w->setFont(f);
        if (szerokosc() <= dostepne) return;
    }
}
void Dopasuj(QAbstractButton *b) {
    if (qobject_cast<QPushButton *>(b))
        Dopasuj_Czcionke(b, b->width() - 6,
                         [b] { return b->fontMetrics().horizontalAdvance(b->text()); });
    else
        Dopasuj_Czcionke(b, b->width(), [b] { return b->sizeHint().width(); });
}
void Dopasuj(QLabel *l, int dostepne) {
    Dopasuj_Czcionke(l, dostepne, [l] { return l->fontMetrics().horizontalAdvance(l->text()); });
    l->adjustSize();
}

QColor Kolor(TKolor k) {
    return {k.r, k.g, k.b};
}

// The rectangle spanned by two corners given in either order.
QRect Prostokat_Z_Rogow(TPunkt a, TPunkt b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

const QString Tytul_Zapisu = QStringLiteral("Zapisywanie danych");
const QString Tytul_Odczytu = QStringLiteral("Wczytywanie danych");

TUstawieniaDialogu Ustawienia_Pliku(bool zapis) {
    TUstawieniaDialogu u;
    u.Zapis = zapis;
    u.Tytul = zapis ? Tytul_Zapisu : Tytul_Odczytu;
    u.Nazwa = QStringLiteral("dane_smukłość");
    u.Rozszerzenie = QStringLiteral("txt");
    u.Filtry = {QStringLiteral("Pliki tekstowe (*.txt)"),
                QStringLiteral("Pliki konfiguracyjne (*.xml)"),
                QStringLiteral("Wszystkie pliki (*)")};
    return u;
}

} // namespace

// ---------------------------------------------------------------------------
// The Qt dialogs.

void TDialogiQt::Komunikat(QWidget *rodzic, const QString &tekst) {
    QString widoczny = tekst;
    widoczny.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox::information(rodzic, QGuiApplication::applicationDisplayName(), widoczny,
                             QMessageBox::Ok);
}

std::optional<TWybranyPlik> TDialogiQt::Plik(QWidget *rodzic, const TUstawieniaDialogu &u) {
    QFileDialog d(rodzic, u.Tytul);
    d.setAcceptMode(u.Zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(u.Zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setNameFilters(u.Filtry);
    d.setDefaultSuffix(u.Rozszerzenie);
    d.selectFile(u.Nazwa);
    // A name typed without a suffix gets the one of the XML type when that
    // type is selected.
    QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d, &u](const QString &filtr) {
        d.setDefaultSuffix(filtr.contains(QStringLiteral("*.xml")) ? QStringLiteral("xml")
                                                                   : u.Rozszerzenie);
    });
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const auto i = u.Filtry.indexOf(d.selectedNameFilter());
    return TWybranyPlik{d.selectedFiles().first(), i < 0 ? 1 : static_cast<int>(i) + 1};
}

// ---------------------------------------------------------------------------
// Labelled edit.

TEdycjaOpisana::TEdycjaOpisana(QWidget *rodzic, const QString &nazwa, const QString &opis,
                               const QString &tekst, int x, int y, int szerokosc)
    : QLineEdit(tekst, rodzic), etykieta_(new QLabel(opis, rodzic)) {
    setObjectName(nazwa);
    etykieta_->setObjectName(nazwa + QStringLiteral("label"));
    etykieta_->setBuddy(this);
    setAlignment(Qt::AlignCenter);
    setGeometry(x, y, szerokosc, 21);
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

void TEdycjaOpisana::Umiesc_Etykiete() {
    etykieta_->adjustSize();
    etykieta_->move(x(), y() - etykieta_->height() - 3);
}

void TEdycjaOpisana::setVisible(bool widoczna) {
    QLineEdit::setVisible(widoczna);
    etykieta_->setVisible(widoczna);
}

void TEdycjaOpisana::changeEvent(QEvent *zdarzenie) {
    if (zdarzenie->type() == QEvent::EnabledChange) etykieta_->setEnabled(isEnabled());
    QLineEdit::changeEvent(zdarzenie);
}

void TEdycjaOpisana::moveEvent(QMoveEvent *zdarzenie) {
    Umiesc_Etykiete();
    QLineEdit::moveEvent(zdarzenie);
}

// ---------------------------------------------------------------------------
// Up-down.

TUpDown::TUpDown(QWidget *rodzic, QLineEdit *pole) : QWidget(rodzic), pole_(pole) {
    setFocusPolicy(Qt::NoFocus);
    pole_->setText(QString::number(pozycja_));
}

void TUpDown::Ustaw_Pozycje(int pozycja) {
    pozycja_ = std::clamp(pozycja, Min, Max);
    pole_->setText(QString::number(pozycja_));
}

bool TUpDown::Krok(int kierunek) {
    const int nowa = std::clamp(pozycja_ + kierunek, Min, Max);
    if (nowa == pozycja_) return false;
    Ustaw_Pozycje(nowa);
    emit Klik(kierunek > 0);
    return true;
}

void TUpDown::paintEvent(QPaintEvent *) {
    QPainter p(this);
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
    Krok(wcisnieta_);
}

void TUpDown::mouseReleaseEvent(QMouseEvent *) {
    wcisnieta_ = 0;
    update();
}

// ---------------------------------------------------------------------------
// The section picture.

void Maluj_Rysunek(QImage &obraz, const TRysunek &rysunek, const QFont &czcionka) {
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(czcionka);
    for (const TPrymityw &e : rysunek) {
        const QPen pioro(Kolor(e.Pioro), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        switch (e.Rodzaj) {
        case TPrymityw::TRodzaj::Wypelnienie:
            if (e.Punkty.size() >= 2)
                p.fillRect(QRect(e.Punkty[0].x, e.Punkty[0].y, e.Punkty[1].x - e.Punkty[0].x,
                                 e.Punkty[1].y - e.Punkty[0].y),
                           Kolor(e.Pedzel.value_or(e.Pioro)));
            break;
        case TPrymityw::TRodzaj::Lamana: {
            QPolygon lamana;
            for (const TPunkt &pt : e.Punkty)
                lamana << QPoint(pt.x, pt.y);
            p.setPen(pioro);
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(lamana);
            break;
        }
        case TPrymityw::TRodzaj::Elipsa:
            if (e.Punkty.size() >= 2) {
                p.setPen(pioro);
                p.setBrush(e.Pedzel ? QBrush(Kolor(*e.Pedzel)) : QBrush(Qt::NoBrush));
                p.drawEllipse(Prostokat_Z_Rogow(e.Punkty[0], e.Punkty[1]));
            }
            break;
        case TPrymityw::TRodzaj::Tekst:
            if (!e.Punkty.empty()) {
                p.setPen(pioro);
                const QPoint rog(e.Punkty[0].x, e.Punkty[0].y);
                p.drawText(QRect(rog, QSize(obraz.width(), obraz.height())),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Q(e.Napis));
            }
            break;
        }
    }
}

TObraz::TObraz(QWidget *rodzic) : QWidget(rodzic) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void TObraz::Pokaz(const TRysunek &rysunek) {
    if (rysunek == rysunek_ && !obraz_.isNull()) return;
    rysunek_ = rysunek;
    obraz_ = QImage(size(), QImage::Format_RGB32);
    obraz_.fill(Qt::white);
    Maluj_Rysunek(obraz_, rysunek_, font());
    update();
}

void TObraz::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, obraz_);
}

void TObraz::resizeEvent(QResizeEvent *) {
    // The bitmap follows the control's size and shows the drawing again.
    if (obraz_.size() == size()) return;
    obraz_ = QImage(size(), QImage::Format_RGB32);
    obraz_.fill(Qt::white);
    Maluj_Rysunek(obraz_, rysunek_, font());
}

// ---------------------------------------------------------------------------
// The main window.

// Qt Widgets is built without exception support, so an error must not unwind
// through its frames: each handler hands its own error to the report. The
// application object reports whatever else leaves an event handler.
template <class F> void Tfrm_Trevana::Obsluz(F &&f) {
    try {
        f();
    } catch (const std::exception &e) {
        raport_(e);
    }
}

Tfrm_Trevana::Tfrm_Trevana(IDialogi &dialogi, TRaportBledu raport, QWidget *rodzic)
    : QWidget(rodzic), dialogi_(dialogi), raport_(std::move(raport)) {
    setObjectName(QStringLiteral("frm_Trevana"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(Czcionka(11));
    setFixedSize(991, 475);
    setWindowTitle(T(1, 0));
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    Utworz_Kontrolki();
    // The 20 input edits in the order of the input set's fields.
    for (std::size_t i = 0; i < Pola_Tekstow.size(); ++i)
        pola_[i] = findChild<TEdycjaOpisana *>(QString::fromLatin1(Pola_Tekstow[i].Nazwa));
    FormCreate();
}

Tfrm_Trevana::~Tfrm_Trevana() = default;

void Tfrm_Trevana::Utworz_Kontrolki() {
    const auto J = [](int para) { return T(para, 0); }; // design captions are Polish

    // Section tabs, with the shared panels on the first sheet.
    pgc_Zakladki_ = new QTabWidget(this);
    pgc_Zakladki_->setObjectName(QStringLiteral("pgc_Zakladki_"));
    pgc_Zakladki_->setGeometry(5, 5, 400, 463);
    pgc_Zakladki_->setAutoFillBackground(true);
    pgc_Zakladki_->setFont(Czcionka(11));
    const std::pair<QWidget **, const char *> arkusze[] = {{&tsh_Prostokat_, "tsh_Prostokat_"},
                                                           {&tsh_Teownik_, "tsh_Teownik_"},
                                                           {&tsh_DwuTeownik_, "tsh_DwuTeownik_"},
                                                           {&tsh_Kolo_, "tsh_Kolo_"}};
    int para = 24;
    for (const auto &[arkusz, nazwa] : arkusze) {
        *arkusz = new QWidget;
        (*arkusz)->setObjectName(QString::fromLatin1(nazwa));
        pgc_Zakladki_->addTab(*arkusz, J(para++));
    }

    // Concrete panel.
    pnl_Beton_ = Panel(tsh_Prostokat_, "pnl_Beton_", 3, 6, 110, 420);
    lbl_Beton_ = Etykieta(pnl_Beton_, "lbl_Beton_", J(9), 38, 8);
    lbl_Beton_->setFont(Czcionka(11, true));
    lbl_Beton_->adjustSize();
    const auto edycja = [](QWidget *rodzic, const char *nazwa, const QString &opis,
                           const char *tekst, int x, int y) {
        return new TEdycjaOpisana(rodzic, QString::fromLatin1(nazwa), opis,
                                  QString::fromLatin1(tekst), x, y);
    };
    lbe_fck_ = edycja(pnl_Beton_, "lbe_fck_", QStringLiteral("fck [MPa]"), "50", 15, 45);
    lbe_wsp_ = edycja(pnl_Beton_, "lbe_wsp_", J(11), "1,4", 15, 90);
    lbe_bd1_ = edycja(pnl_Beton_, "lbe_bd1_", QStringLiteral("b [m]"), "0,4", 15, 145);
    lbe_h_ = edycja(pnl_Beton_, "lbe_h_", QStringLiteral("h [m]"), "0,6", 15, 192);
    lbe_bs_ = edycja(pnl_Beton_, "lbe_bs_", QStringLiteral("bs [m]"), "0,2", 15, 240);
    lbe_t1_ = edycja(pnl_Beton_, "lbe_t1_", QStringLiteral("t1 [m]"), "0,1", 15, 288);
    lbe_bd2_ = edycja(pnl_Beton_, "lbe_bd2_", QStringLiteral("bd2 [m]"), "0,4", 15, 336);
    lbe_t2_ = edycja(pnl_Beton_, "lbe_t2_", QStringLiteral("t2 [m]"), "0,1", 15, 384);
    lbe_r_ = edycja(pnl_Beton_, "lbe_r_", QStringLiteral("r [m]"), "0,3", 15, 411);

    // Steel panel.
    pnl_Stal_ = Panel(tsh_Prostokat_, "pnl_Stal_", 125, 6, 260, 350);
    lbl_Stal_ = Etykieta(pnl_Stal_, "lbl_Stal_", J(10), 119, 8);
    lbl_Stal_->setFont(Czcionka(11, true));
    lbl_Stal_->adjustSize();
    lbe_fyd_ = edycja(pnl_Stal_, "lbe_fyd_", QStringLiteral("fyd [MPa]"), "435", 36, 45);
    lbe_Es_ = edycja(pnl_Stal_, "lbe_Es_", QStringLiteral("Es [GPa]"), "200", 143, 45);
    lbe_licz_pret_ = edycja(pnl_Stal_, "lbe_licz_pret_", J(12), "1", 36, 90);
    lbe_licz_pret_->setReadOnly(true);
    lbe_licz_pret_->Etykieta()->setAutoFillBackground(true);
    upd_licz_pret_ = new TUpDown(pnl_Stal_, lbe_licz_pret_);
    upd_licz_pret_->setObjectName(QStringLiteral("upd_licz_pret_"));
    upd_licz_pret_->setGeometry(116, 90, 15, 21);
    upd_licz_pret_->Min = 1;
    upd_licz_pret_->Max = 20;
    upd_licz_pret_->Ustaw_Pozycje(1);
    btn_Pokaz_ = Przycisk(pnl_Stal_, "btn_Pokaz_", J(14), 143, 90, 80, 21);
    btn_Pokaz_->setDefault(true);
    scb_Prety_ = new QScrollArea(pnl_Stal_);
    scb_Prety_->setObjectName(QStringLiteral("scb_Prety_"));
    scb_Prety_->setGeometry(7, 145, 245, 200);
    scb_Prety_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scb_Prety_->setWidgetResizable(false);
    scb_Prety_tresc_ = new QWidget;
    scb_Prety_tresc_->setObjectName(QStringLiteral("scb_Prety_tresc"));
    scb_Prety_->setWidget(scb_Prety_tresc_);
    lbl_num_pret_ = Etykieta(pnl_Stal_, "lbl_num_pret_", QStringLiteral("nr"), 15, 126);
    lbl_wspX_ = Etykieta(pnl_Stal_, "lbl_wspX_", QStringLiteral("X [m]"), 53, 126);
    lbl_wspY_ = Etykieta(pnl_Stal_, "lbl_wspY_", QStringLiteral("Y [m]"), 113, 126);
    lbl_pole_ = Etykieta(pnl_Stal_, "lbl_pole_", J(13), 163, 126);

    // Braced or unbraced.
    pnl_Usztywn_ = Panel(tsh_Prostokat_, "pnl_Usztywn_", 125, 362, 260, 35);
    rdb_Usztywn_ = new QRadioButton(J(15), pnl_Usztywn_);
    rdb_Usztywn_->setObjectName(QStringLiteral("rdb_Usztywn_"));
    rdb_Usztywn_->setGeometry(10, 9, 120, 17);
    rdb_Usztywn_->setChecked(true);
    rdb_Nieusztywn_ = new QRadioButton(J(16), pnl_Usztywn_);
    rdb_Nieusztywn_->setObjectName(QStringLiteral("rdb_Nieusztywn_"));
    rdb_Nieusztywn_->setGeometry(130, 9, 120, 17);

    btn_Wczytaj_ = Przycisk(tsh_Prostokat_, "btn_Wczytaj_", J(17), 167, 403, 75, 25);
    btn_Zapisz_ = Przycisk(tsh_Prostokat_, "btn_Zapisz_", J(18), 282, 403, 75, 25);

    // Data group.
    gbx_Dane_ = new QGroupBox(J(3), this);
    gbx_Dane_->setObjectName(QStringLiteral("gbx_Dane_"));
    gbx_Dane_->setGeometry(410, 5, 573, 130);
    gbx_Dane_->setAutoFillBackground(true);
    chb_K1_K2_ = new QCheckBox(J(19), gbx_Dane_);
    chb_K1_K2_->setObjectName(QStringLiteral("chb_K1_K2_"));
    chb_K1_K2_->setGeometry(30, 20, 200, 17);
    lbe_M01_ = edycja(gbx_Dane_, "lbe_M01_", QStringLiteral("M01 [kNm]"), "10", 5, 60);
    lbe_M02_ = edycja(gbx_Dane_, "lbe_M02_", QStringLiteral("M02 [kNm]"), "30", 5, 105);
    lbe_Teta1_K1_ =
        edycja(gbx_Dane_, "lbe_Teta1_K1_", QStringLiteral("teta1 [rad]"), "0,1", 101, 60);
    lbe_Teta2_K2_ =
        edycja(gbx_Dane_, "lbe_Teta2_K2_", QStringLiteral("teta2 [rad]"), "0,1", 101, 105);
    lbe_L_ = edycja(gbx_Dane_, "lbe_L_", QStringLiteral("L [m]"), "5", 197, 60);
    lbe_NEd_ = edycja(gbx_Dane_, "lbe_NEd_", QStringLiteral("NEd [kN]"), "300", 197, 105);
    lbe_Md_Mc_ = edycja(gbx_Dane_, "lbe_Md_Mc_", QStringLiteral("M0Eqp / M0Ed"), "0,7", 293, 60);
    lbe_pelz_ = edycja(gbx_Dane_, "lbe_pelz_", J(21), "1,5", 293, 104);
    btn_Obliczenia_ = Przycisk(gbx_Dane_, "btn_Obliczenia_", J(2), 483, 95, 75, 25);
    chb_M0e_ = new QCheckBox(J(20), gbx_Dane_);
    chb_M0e_->setObjectName(QStringLiteral("chb_M0e_"));
    chb_M0e_->setGeometry(400, 20, 160, 17);
    chb_M0e_->setChecked(true);
    lbe_M0e_ = edycja(gbx_Dane_, "lbe_M0e_", QStringLiteral("M0e [kNm]"), "0", 480, 60);
    lbe_M0e_->setEnabled(false);

    // Drawing panel.
    pnl_Przekroj_ = Panel(this, "pnl_Przekroj_", 410, 138, 380, 330);
    img_Przekroj_ = new TObraz(pnl_Przekroj_);
    img_Przekroj_->setObjectName(QStringLiteral("img_Przekroj_"));
    img_Przekroj_->setGeometry(1, 1, 378, 328);

    // Language and logo pictures.
    const auto obrazek = [this](QFrame *&panel, QLabel *&obraz, const char *nazwa_panelu,
                                const char *nazwa, QRect miejsce, QRect w_panelu, const char *plik,
                                const QString &podpowiedz) {
        panel =
            Panel(this, nazwa_panelu, miejsce.x(), miejsce.y(), miejsce.width(), miejsce.height());
        obraz = new QLabel(panel);
        obraz->setObjectName(QString::fromLatin1(nazwa));
        obraz->setGeometry(w_panelu);
        obraz->setPixmap(QPixmap(QString::fromLatin1(plik)));
        obraz->setToolTip(podpowiedz);
        obraz->installEventFilter(this);
    };
    obrazek(pnl_Polski_, img_Polski_, "pnl_Polski_", "img_Polski_", {805, 413, 56, 26},
            {1, 1, 54, 24}, ":/obrazki/polski.png", QStringLiteral("wersja polska"));
    img_Polski_->setScaledContents(true);
    obrazek(pnl_English_, img_English_, "pnl_English_", "img_English_", {805, 442, 56, 26},
            {1, 1, 54, 24}, ":/obrazki/english.png", QStringLiteral("english version"));
    img_English_->setScaledContents(true);
    obrazek(pnl_LogoZorvan_, img_LogoZorvan_, "pnl_LogoZorvan_", "img_LogoZorvan_",
            {870, 412, 116, 56}, {3, 3, 110, 50}, ":/obrazki/logo.png", J(6));
    img_LogoZorvan_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Results group.
    gbx_Wyniki_ = new QGroupBox(J(4), this);
    gbx_Wyniki_->setObjectName(QStringLiteral("gbx_Wyniki_"));
    gbx_Wyniki_->setGeometry(805, 150, 180, 250);
    gbx_Wyniki_->setAutoFillBackground(true);
    const TPanelWynikow start;
    lbl_lambda1_ = Etykieta(gbx_Wyniki_, "lbl_lambda1_", QStringLiteral("λ"), 50, 20);
    lbl_nierownosc_ = Etykieta(gbx_Wyniki_, "lbl_nierownosc_", Q(start.lbl_nierownosc_), 70, 20);
    lbl_lambda2_ = Etykieta(gbx_Wyniki_, "lbl_lambda2_", QStringLiteral("λ"), 105, 20);
    lbl_lim_symbol_ = Etykieta(gbx_Wyniki_, "lbl_lim_symbol_", QStringLiteral("lim"), 115, 25);
    for (QLabel *l : {lbl_lambda1_, lbl_nierownosc_, lbl_lambda2_}) {
        l->setFont(Czcionka(16));
        l->adjustSize();
    }
    lbl_lim_symbol_->setFont(Czcionka(13));
    lbl_lim_symbol_->adjustSize();
    lbl_tekst_MNS_ = Etykieta(gbx_Wyniki_, "lbl_tekst_MNS_", J(22), 18, 50);
    lbl_MNS_Med1_ = Etykieta(gbx_Wyniki_, "lbl_MNS_Med1_", Q(start.lbl_MNS_Med1_.Caption), 30, 75);
    lbl_MNS_Med2_ = Etykieta(gbx_Wyniki_, "lbl_MNS_Med2_", Q(start.lbl_MNS_Med2_.Caption), 30, 100);
    lbl_MNS_Mede_ = Etykieta(gbx_Wyniki_, "lbl_MNS_Mede_", Q(start.lbl_MNS_Mede_.Caption), 30, 125);
    lbl_tekst_MNK_ = Etykieta(gbx_Wyniki_, "lbl_tekst_MNK_", J(23), 18, 150);
    lbl_MNK_Med1_ = Etykieta(gbx_Wyniki_, "lbl_MNK_Med1_", Q(start.lbl_MNK_Med1_.Caption), 30, 175);
    lbl_MNK_Med2_ = Etykieta(gbx_Wyniki_, "lbl_MNK_Med2_", Q(start.lbl_MNK_Med2_.Caption), 30, 200);
    lbl_MNK_Mede_ = Etykieta(gbx_Wyniki_, "lbl_MNK_Mede_", Q(start.lbl_MNK_Mede_.Caption), 30, 225);

    Dopasuj_Napisy();

    // The window's own tab order: page control, data group, drawing panel,
    // the flags, the logo, the results group (creation order, above).

    // A mouse click into one of these edits marks the results as outdated.
    for (TEdycjaOpisana *e : {lbe_fck_, lbe_wsp_, lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_, lbe_bd2_,
                              lbe_t2_, lbe_r_, lbe_fyd_, lbe_Es_, lbe_M01_, lbe_M02_, lbe_Teta1_K1_,
                              lbe_Teta2_K2_, lbe_L_, lbe_NEd_, lbe_Md_Mc_, lbe_pelz_})
        e->installEventFilter(this);
    lbe_licz_pret_->installEventFilter(this);

    // Handlers. Each runs to completion; an error leaving it is reported.
    connect(pgc_Zakladki_, &QTabWidget::currentChanged, this,
            [this] { Obsluz([this] { pgc_Zakladki_Change(); }); });
    connect(rdb_Usztywn_, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony) Obsluz([this] { rdb_Usztywn_Click(); });
    });
    connect(rdb_Nieusztywn_, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony) Obsluz([this] { rdb_Nieusztywn_Click(); });
    });
    connect(chb_K1_K2_, &QCheckBox::toggled, this,
            [this] { Obsluz([this] { chb_K1_K2_Click(); }); });
    connect(chb_M0e_, &QCheckBox::toggled, this, [this] { Obsluz([this] { chb_M0e_Click(); }); });
    connect(upd_licz_pret_, &TUpDown::Klik, this,
            [this] { Obsluz([this] { upd_licz_pret_Click(); }); });
    connect(btn_Pokaz_, &QPushButton::clicked, this,
            [this] { Obsluz([this] { btn_Pokaz_Click(); }); });
    connect(btn_Obliczenia_, &QPushButton::clicked, this,
            [this] { Obsluz([this] { btn_Obliczenia_Click(); }); });
    connect(btn_Zapisz_, &QPushButton::clicked, this,
            [this] { Obsluz([this] { btn_Zapisz_Click(); }); });
    connect(btn_Wczytaj_, &QPushButton::clicked, this,
            [this] { Obsluz([this] { btn_Wczytaj_Click(); }); });
}

void Tfrm_Trevana::FormCreate() {
    // Numbers are written with the decimal comma by the run-time layer itself.
    projekt_.Flagi.Jezyk = 0;
    {
        const QSignalBlocker cisza(pgc_Zakladki_);
        pgc_Zakladki_->setCurrentIndex(0);
    }
    lbe_r_->Przesun(lbe_r_->x(), lbe_bd1_->y());
    for (TEdycjaOpisana *e : {lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_, lbe_r_})
        e->setVisible(false);
    projekt_.Flagi.Bez_Obciazenia_Poprzecznego = true;
    projekt_.Flagi.K1_K2_Uzytkownika = false;
    Dane_Poczatkowe(projekt_, Teksty_Wejscia());
    Utworz_Prety();
    // The count field reports its changes only now that the rows exist.
    connect(lbe_licz_pret_, &QLineEdit::textChanged, this,
            [this] { Obsluz([this] { lbe_licz_pret_Change(); }); });
    Odswiez_Przekroj();
}

void Tfrm_Trevana::Utworz_Prety() {
    upd_licz_pret_->Max = Maks_Pretow;
    for (int i = 1; i <= Maks_Pretow; ++i) {
        auto *l = new QLabel(QString::number(i), scb_Prety_tresc_);
        l->setObjectName(QStringLiteral("lbl_pret_%1").arg(i));
        l->move(5, 22 * (i - 1) + 8);
        l->adjustSize();
        l->setVisible(false);
        lbl_pret[static_cast<std::size_t>(i)] = l;
        for (int j = 1; j <= 3; ++j) {
            auto *e = new QLineEdit(QStringLiteral("0"), scb_Prety_tresc_);
            e->setObjectName(QStringLiteral("edt_pret_%1_%2").arg(i).arg(j));
            e->setAlignment(Qt::AlignCenter);
            e->setGeometry(60 * j - 30, 22 * (i - 1) + 5, 50, 21);
            e->setVisible(false);
            e->installEventFilter(this);
            edt_pret[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = e;
        }
    }
    prety_utworzone_ = true;
}

void Tfrm_Trevana::Aktualizuj_Wiersze() {
    const int n = rtl::Calkowita_Lub(S(lbe_licz_pret_->text()), 4);
    for (int i = 1; i <= Maks_Pretow; ++i) {
        const bool widoczny = i <= n;
        const auto w = static_cast<std::size_t>(i);
        lbl_pret[w]->setVisible(widoczny);
        for (std::size_t j = 1; j <= 3; ++j)
            edt_pret[w][j]->setVisible(widoczny);
    }
    // The scroll range covers the rows shown.
    const int wiersze = std::clamp(n, 0, Maks_Pretow);
    const int wysokosc = wiersze > 0 ? 22 * (wiersze - 1) + 5 + 21 + 5 : 0;
    scb_Prety_tresc_->resize(60 * 3 - 30 + 50 + 5, wysokosc);
}

TTekstyWejscia Tfrm_Trevana::Teksty_Wejscia() const {
    TTekstyWejscia t;
    for (std::size_t i = 0; i < Pola_Tekstow.size(); ++i)
        t.*Pola_Tekstow[i].Pole = S(pola_[i]->text());
    t.lbe_licz_pret_ = S(lbe_licz_pret_->text());
    t.edt_pret.clear();
    if (prety_utworzone_) {
        const int n = std::clamp(rtl::Calkowita_Lub(t.lbe_licz_pret_, 0), 0, Maks_Pretow);
        for (int i = 1; i <= n; ++i) {
            const auto &w = edt_pret[static_cast<std::size_t>(i)];
            t.edt_pret.push_back({S(w[1]->text()), S(w[2]->text()), S(w[3]->text())});
        }
    }
    return t;
}

// ---------------------------------------------------------------------------
// Messages of the calculation.

void Tfrm_Trevana::Pokaz(const std::string &tekst) {
    dialogi_.Komunikat(this, Q(tekst));
}

void Tfrm_Trevana::Fokus_M0e() {
    lbe_M0e_->setFocus();
}

// ---------------------------------------------------------------------------
// Events.

bool Tfrm_Trevana::eventFilter(QObject *obiekt, QEvent *zdarzenie) {
    const auto typ = zdarzenie->type();
    if (obiekt == img_Polski_ || obiekt == img_English_ || obiekt == img_LogoZorvan_) {
        if (typ == QEvent::MouseButtonRelease) {
            const auto *mysz = static_cast<QMouseEvent *>(zdarzenie);
            const auto *obraz = static_cast<QWidget *>(obiekt);
            if (mysz->button() == Qt::LeftButton &&
                obraz->rect().contains(mysz->position().toPoint())) {
                if (obiekt == img_Polski_)
                    Obsluz([this] { img_Polski_Click(); });
                else if (obiekt == img_English_)
                    Obsluz([this] { img_English_Click(); });
                else
                    Obsluz([this] { img_LogoZorvan_Click(); });
                return true;
            }
        }
        return false;
    }
    if (obiekt == lbe_licz_pret_) {
        // The cursor keys in the count field step the up-down.
        if (typ == QEvent::KeyPress) {
            const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
            if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
                Obsluz([this, klawisz] { upd_licz_pret_->Krok(klawisz == Qt::Key_Up ? 1 : -1); });
                return true;
            }
        }
        return false;
    }
    // The edits that carry the results reset: a mouse click, not typing nor
    // reaching them with the keyboard.
    if (typ == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton)
        Obsluz([this] { Zmiana_Danych_Click(); });
    return false;
}

void Tfrm_Trevana::keyPressEvent(QKeyEvent *zdarzenie) {
    // Enter presses the focused button, elsewhere the default button.
    if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) {
        if (auto *przycisk = qobject_cast<QPushButton *>(focusWidget()))
            przycisk->click();
        else
            btn_Pokaz_->click();
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}

void Tfrm_Trevana::paintEvent(QPaintEvent *) {
    // FormPaint: every repaint of the window refreshes the section. A failing
    // refresh is reported once per input; the report waits until the paint
    // is over.
    const auto poprzedni = blad_odswiezenia_;
    try {
        Odswiez_Przekroj();
    } catch (const std::exception &e) {
        if (blad_odswiezenia_ != poprzedni)
            QMetaObject::invokeMethod(
                this, [this, komunikat = std::string(e.what())] { raport_(rtl::TBlad(komunikat)); },
                Qt::QueuedConnection);
    }
}

// ---------------------------------------------------------------------------
// Handlers of the window.

void Tfrm_Trevana::Zmiana_Danych_Click() {
    Zmiana_Danych(projekt_.Panel);
    Pokaz_Panel();
}

void Tfrm_Trevana::pgc_Zakladki_Change() {
    Przelacz_Zakladke();
    Rysuj_Ksztalt();
}

void Tfrm_Trevana::Przelacz_Zakladke() {
    Zmiana_Danych_Click();
    QWidget *arkusz = pgc_Zakladki_->currentWidget();
    const std::array<QWidget *, 5> wspolne = {pnl_Beton_, pnl_Stal_, pnl_Usztywn_, btn_Wczytaj_,
                                              btn_Zapisz_};
    for (QWidget *w : wspolne) {
        if (w->parentWidget() == arkusz) continue;
        const QPoint miejsce = w->pos();
        w->setParent(arkusz);
        w->move(miejsce);
        w->show();
    }
    const int indeks = pgc_Zakladki_->currentIndex();
    projekt_.Stan.Typ_Przekroju = static_cast<std::uint8_t>(indeks);
    const auto pokaz = [](std::initializer_list<TEdycjaOpisana *> widoczne,
                          std::initializer_list<TEdycjaOpisana *> ukryte) {
        for (auto *e : widoczne)
            e->setVisible(true);
        for (auto *e : ukryte)
            e->setVisible(false);
    };
    switch (indeks) {
    case Prostokat:
        lbe_bd1_->Ustaw_Opis(QStringLiteral("b [m]"));
        pokaz({lbe_bd1_, lbe_h_}, {lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_, lbe_r_});
        break;
    case Teownik:
        lbe_bd1_->Ustaw_Opis(QStringLiteral("bd [m]"));
        lbe_t1_->Ustaw_Opis(QStringLiteral("t [m]"));
        pokaz({lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_}, {lbe_bd2_, lbe_t2_, lbe_r_});
        break;
    case Dwuteownik:
        lbe_bd1_->Ustaw_Opis(QStringLiteral("bd1 [m]"));
        lbe_t1_->Ustaw_Opis(QStringLiteral("t1 [m]"));
        pokaz({lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_}, {lbe_r_});
        break;
    default:
        pokaz({lbe_r_}, {lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_});
        break;
    }
}

void Tfrm_Trevana::rdb_Usztywn_Click() {
    Zmiana_Danych_Click();
    projekt_.Stan.Usztywniony = true;
    Pokaz_MEde(projekt_.Panel, true);
    Pokaz_Panel();
}

void Tfrm_Trevana::rdb_Nieusztywn_Click() {
    Zmiana_Danych_Click();
    projekt_.Stan.Usztywniony = false;
    Pokaz_MEde(projekt_.Panel, false);
    Pokaz_Panel();
}

void Tfrm_Trevana::chb_K1_K2_Click() {
    Zmiana_Danych_Click();
    const bool k = chb_K1_K2_->isChecked();
    projekt_.Flagi.K1_K2_Uzytkownika = k;
    lbe_Teta1_K1_->Ustaw_Opis(k ? QStringLiteral("k1 [-]") : QStringLiteral("teta1 [rad]"));
    lbe_Teta2_K2_->Ustaw_Opis(k ? QStringLiteral("k2 [-]") : QStringLiteral("teta2 [rad]"));
    lbe_Teta1_K1_->setText(QStringLiteral("0,1"));
    lbe_Teta2_K2_->setText(QStringLiteral("0,1"));
}

void Tfrm_Trevana::chb_M0e_Click() {
    const bool bez = chb_M0e_->isChecked();
    projekt_.Flagi.Bez_Obciazenia_Poprzecznego = bez;
    lbe_M0e_->setEnabled(!bez);
}

void Tfrm_Trevana::img_LogoZorvan_Click() {
    dialogi_.Komunikat(this, T(5, projekt_.Flagi.Jezyk));
}

void Tfrm_Trevana::img_Polski_Click() {
    projekt_.Flagi.Jezyk = 0;
    Ustaw_Jezyk();
}

void Tfrm_Trevana::img_English_Click() {
    projekt_.Flagi.Jezyk = 1;
    Ustaw_Jezyk();
}

void Tfrm_Trevana::Ustaw_Jezyk() {
    const std::uint8_t j = projekt_.Flagi.Jezyk;
    QGuiApplication::setApplicationDisplayName(T(0, j));
    setWindowTitle(T(1, j));
    btn_Obliczenia_->setText(T(2, j));
    gbx_Dane_->setTitle(T(3, j));
    gbx_Wyniki_->setTitle(T(4, j));
    img_LogoZorvan_->setToolTip(T(6, j));
    Napis(lbl_Beton_, T(9, j));
    Napis(lbl_Stal_, T(10, j));
    lbe_wsp_->Ustaw_Opis(T(11, j));
    lbe_licz_pret_->Ustaw_Opis(T(12, j));
    Napis(lbl_pole_, T(13, j));
    btn_Pokaz_->setText(T(14, j));
    rdb_Usztywn_->setText(T(15, j));
    rdb_Nieusztywn_->setText(T(16, j));
    btn_Wczytaj_->setText(T(17, j));
    btn_Zapisz_->setText(T(18, j));
    chb_K1_K2_->setText(T(19, j));
    chb_M0e_->setText(T(20, j));
    lbe_pelz_->Ustaw_Opis(T(21, j));
    Napis(lbl_tekst_MNS_, T(22, j));
    Napis(lbl_tekst_MNK_, T(23, j));
    for (int i = 0; i < 4; ++i)
        pgc_Zakladki_->setTabText(i, T(24 + i, j));
    Dopasuj_Napisy();
    // The bold panel titles differ in width between the languages.
    lbl_Beton_->move(j == 0 ? 39 : 30, lbl_Beton_->y());
    lbl_Stal_->move(j == 0 ? 119 : 116, lbl_Stal_->y());
}

// Captions that would not fit their control at the window's font get a
// smaller one.
void Tfrm_Trevana::Dopasuj_Napisy() {
    const std::array<QAbstractButton *, 8> przyciski = {
        btn_Obliczenia_, btn_Pokaz_,      btn_Wczytaj_, btn_Zapisz_,
        rdb_Usztywn_,    rdb_Nieusztywn_, chb_K1_K2_,   chb_M0e_};
    for (QAbstractButton *b : przyciski)
        Dopasuj(b);
    for (TEdycjaOpisana *e : {lbe_wsp_, lbe_licz_pret_, lbe_pelz_})
        Dopasuj(e->Etykieta(), e->parentWidget()->width() - e->x() - 2);
    Dopasuj(lbl_tekst_MNS_, gbx_Wyniki_->width() - lbl_tekst_MNS_->x() - 3);
    Dopasuj(lbl_tekst_MNK_, gbx_Wyniki_->width() - lbl_tekst_MNK_->x() - 3);
}

void Tfrm_Trevana::upd_licz_pret_Click() {
    Zmiana_Danych_Click();
}

void Tfrm_Trevana::lbe_licz_pret_Change() {
    // While a data file is put into the window the rows only follow the
    // count; the load refreshes the section once its texts are all in.
    if (wczytywanie_) {
        Aktualizuj_Wiersze();
        return;
    }
    Odswiez_Przekroj();
}

void Tfrm_Trevana::btn_Pokaz_Click() {
    Odswiez_Przekroj();
}

// ---------------------------------------------------------------------------
// The section.

std::string Tfrm_Trevana::Klucz_Odswiezenia() const {
    const TTekstyWejscia t = Teksty_Wejscia();
    std::string klucz(1, static_cast<char>('0' + projekt_.Stan.Typ_Przekroju));
    for (const std::string *s : {&t.lbe_bd1_, &t.lbe_h_, &t.lbe_bs_, &t.lbe_t1_, &t.lbe_bd2_,
                                 &t.lbe_t2_, &t.lbe_r_, &t.lbe_licz_pret_})
        (klucz += '\x1f') += *s;
    for (const auto &wiersz : t.edt_pret)
        for (const std::string &s : wiersz)
            (klucz += '\x1f') += s;
    return klucz;
}

void Tfrm_Trevana::Odswiez_Przekroj() {
    Aktualizuj_Wiersze();
    Rysuj_Z_Odswiezeniem([this](TRysunek &rysunek) {
        trevana::Odswiez_Przekroj(projekt_, Teksty_Wejscia(), rysunek, img_Przekroj_->width(),
                                  img_Przekroj_->height());
    });
}

void Tfrm_Trevana::Rysuj_Z_Odswiezeniem(const std::function<void(TRysunek &)> &rysuj) {
    TRysunek rysunek;
    try {
        rysuj(rysunek);
    } catch (const std::exception &e) {
        // What was drawn before the error stays drawn; the error is kept
        // with the input it came from, so that repaints report it once.
        img_Przekroj_->Pokaz(rysunek);
        blad_odswiezenia_ = Klucz_Odswiezenia() + '\x1e' + e.what();
        throw;
    }
    img_Przekroj_->Pokaz(rysunek);
    blad_odswiezenia_.reset();
}

void Tfrm_Trevana::Rysuj_Ksztalt() {
    TRysunek rysunek;
    try {
        trevana::Rysuj_Ksztalt(projekt_, Teksty_Wejscia(), rysunek, img_Przekroj_->width(),
                               img_Przekroj_->height());
    } catch (const std::exception &) {
        img_Przekroj_->Pokaz(rysunek);
        throw;
    }
    img_Przekroj_->Pokaz(rysunek);
}

// ---------------------------------------------------------------------------
// The calculation run and the results group.

void Tfrm_Trevana::btn_Obliczenia_Click() {
    // The run starts with the section refresh, which draws.
    Aktualizuj_Wiersze();
    Rysuj_Z_Odswiezeniem(
        [this](TRysunek &rysunek) { Obliczenia(projekt_, Teksty_Wejscia(), *this, rysunek); });
    Pokaz_Panel();
}

void Tfrm_Trevana::Pokaz_Panel() {
    const TPanelWynikow &p = projekt_.Panel;
    Napis(lbl_nierownosc_, Q(p.lbl_nierownosc_));
    lbl_tekst_MNS_->setVisible(p.lbl_tekst_MNS_);
    lbl_tekst_MNK_->setVisible(p.lbl_tekst_MNK_);
    const std::pair<QLabel *, const TEtykieta *> wartosci[] = {
        {lbl_MNS_Med1_, &p.lbl_MNS_Med1_}, {lbl_MNS_Med2_, &p.lbl_MNS_Med2_},
        {lbl_MNS_Mede_, &p.lbl_MNS_Mede_}, {lbl_MNK_Med1_, &p.lbl_MNK_Med1_},
        {lbl_MNK_Med2_, &p.lbl_MNK_Med2_}, {lbl_MNK_Mede_, &p.lbl_MNK_Mede_}};
    for (const auto &[etykieta, dane] : wartosci) {
        Napis(etykieta, Q(dane->Caption));
        etykieta->setVisible(dane->Visible);
    }
}

// ---------------------------------------------------------------------------
// The data file.

TDanePliku Tfrm_Trevana::Dane_Pliku() const {
    TDanePliku d;
    d.Typ_Przekroju = projekt_.Stan.Typ_Przekroju;
    d.Usztywniony = projekt_.Stan.Usztywniony ? 1 : 0;
    d.Bez_Obciazenia_Poprzecznego = projekt_.Flagi.Bez_Obciazenia_Poprzecznego;
    d.K1_K2_Uzytkownika = projekt_.Flagi.K1_K2_Uzytkownika;
    d.Teksty = Teksty_Wejscia();
    return d;
}

void Tfrm_Trevana::btn_Zapisz_Click() {
    const auto wybor = dialogi_.Plik(this, Ustawienia_Pliku(true));
    if (!wybor) return;
    // Type 2 is the XML form; the text types and "all files" write the text form.
    Zapisz_Plik(wybor->Sciezka, Dane_Pliku(),
                wybor->Typ == 2 ? TFormatPliku::Xml : TFormatPliku::Tekst);
}

void Tfrm_Trevana::btn_Wczytaj_Click() {
    const auto wybor = dialogi_.Plik(this, Ustawienia_Pliku(false));
    if (!wybor) return;
    std::optional<TFormatPliku> format; // "all files": recognised by the content
    if (wybor->Typ == 1)
        format = TFormatPliku::Tekst;
    else if (wybor->Typ == 2)
        format = TFormatPliku::Xml;
    // The whole file is read and checked before anything in the window changes.
    Wstaw_Dane(Wczytaj_Plik(wybor->Sciezka, format));
}

void Tfrm_Trevana::Wstaw_Dane(const TDanePliku &d) {
    projekt_.Stan.Typ_Przekroju = static_cast<std::uint8_t>(d.Typ_Przekroju);
    // Checking a radio button or setting a check box runs its handler only
    // when its state changes; k1/k2 is set before the texts of lines 16 and 17.
    if (d.Usztywniony == 0)
        rdb_Nieusztywn_->setChecked(true);
    else if (d.Usztywniony == 1)
        rdb_Usztywn_->setChecked(true);
    projekt_.Flagi.Bez_Obciazenia_Poprzecznego = d.Bez_Obciazenia_Poprzecznego;
    chb_M0e_->setChecked(d.Bez_Obciazenia_Poprzecznego);
    projekt_.Flagi.K1_K2_Uzytkownika = d.K1_K2_Uzytkownika;
    chb_K1_K2_->setChecked(d.K1_K2_Uzytkownika);
    const TTekstyWejscia &t = d.Teksty;
    for (std::size_t i = 0; i < Pola_Tekstow.size(); ++i)
        pola_[i]->setText(Q(t.*Pola_Tekstow[i].Pole));
    const int n = std::clamp(static_cast<int>(t.edt_pret.size()), 1, Maks_Pretow);
    wczytywanie_ = true;
    upd_licz_pret_->Ustaw_Pozycje(n);
    wczytywanie_ = false;
    for (int i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= 3; ++j)
            edt_pret[static_cast<std::size_t>(i)][j]->setText(
                Q(t.edt_pret[static_cast<std::size_t>(i - 1)][j - 1]));
    {
        const QSignalBlocker cisza(pgc_Zakladki_);
        pgc_Zakladki_->setCurrentIndex(d.Typ_Przekroju);
    }
    // The tab switch draws from the stored dimensions, which the refresh
    // right after replaces with the loaded ones: only the refresh draws.
    Przelacz_Zakladke();
    Odswiez_Przekroj();
}

} // namespace trevana

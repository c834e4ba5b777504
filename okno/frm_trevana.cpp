#include "okno/frm_trevana.hpp"

#include "okno/dlg_pelzanie.hpp"
#include "okno/dlg_rozmiesc.hpp"
#include "okno/frm_nosnosc.hpp"
#include "okno/frm_raport.hpp"
#include "pliki/plik_io.hpp"
#include "pliki/sklad_raportu.hpp"
#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/wersja.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace trevana {

namespace {

// Qt's translations for its dialogs and controls alone (the file and print
// dialogs, the buttons, an edit's context menu): the texts of its errors,
// which the program's own messages quote, stay as the program gives them.
class TTlumaczDialogowQt final : public QTranslator {
public:
    QString translate(const char *kontekst, const char *tekst, const char *rozroznienie,
                      int n) const override {
        static constexpr std::string_view Dialogi[] = {
            "QFileDialog",    "QFileSystemModel", "QSidebar",
            "QPrint",         "QPageSetup",       "QPageSize",
            "QUnixPrint",     "QCupsJobWidget",   "QPPD",
            "QPlatformTheme", "QGnomeTheme",      "QDialogButtonBox",
            "QMessageBox",    "QLineEdit",        "QWidgetTextControl",
            "QShortcut",      "QAbstractSpinBox", "QColorDialog",
            "QInputDialog",   "QFontDialog"};
        const std::string_view k = kontekst ? kontekst : "";
        for (std::string_view d : Dialogi)
            if (k.starts_with(d)) return QTranslator::translate(kontekst, tekst, rozroznienie, n);
        return {};
    }
};

// A value label of the results group stands at x = 30; a caption too long
// for that (a moment of 10⁸ kNm and more) moves left, and only if it is still
// too long takes a smaller font: the caption stays whole.
void Zmiesc_W_Grupie(QLabel *etykieta) {
    constexpr int x_domyslne = 30, margines = 3;
    QWidget *grupa = etykieta->parentWidget();
    const int miejsce = grupa->width() - margines;
    QFont f = etykieta->font();
    for (int piksele = 11;; --piksele) {
        f.setPixelSize(piksele);
        etykieta->setFont(f);
        etykieta->adjustSize();
        if (etykieta->width() <= miejsce - margines || piksele <= 6) break;
    }
    etykieta->move(std::clamp(miejsce - etykieta->width(), margines, x_domyslne), etykieta->y());
}

// An option box: the window's font, its indicator at the size and spacing
// of the layout's platform, so that its caption fits at 11 px.
void Przelacznik(QAbstractButton *b) {
    b->setFont(Czcionka(11));
    b->setStyleSheet(QStringLiteral("QRadioButton, QCheckBox { spacing: 4px; } "
                                    "QRadioButton::indicator, QCheckBox::indicator "
                                    "{ width: 13px; height: 13px; }"));
}

// Sets a text only when it differs, so that typing is not disturbed and no
// change is signalled for nothing.
void Tekst(QLineEdit *e, const std::string &tekst) {
    const QString nowy = Q(tekst);
    if (e->text() != nowy) e->setText(nowy);
}

} // namespace

// Qt Widgets is built without exception support, so an error must not unwind
// through its frames: each handler hands its own error to the report, after
// the window shows the state the error left. The application object reports
// whatever else leaves an event handler.
template <class F> bool Tfrm_Trevana::Obsluz(F &&f) {
    try {
        f();
    } catch (const std::exception &e) {
        Pokaz_Widok();
        raport_(e);
        return false;
    }
    Pokaz_Widok();
    return true;
}

Tfrm_Trevana::Tfrm_Trevana(IDialogi &dialogi, TRaportBledu raport, TUstawienia *ustawienia,
                           QWidget *rodzic)
    : QMainWindow(rodzic), dialogi_(dialogi), raport_(std::move(raport)), model_(*this),
      wlasne_ustawienia_(ustawienia ? nullptr : std::make_unique<TUstawienia>()),
      ustawienia_(ustawienia ? ustawienia : wlasne_ustawienia_.get()) {
    setObjectName(QStringLiteral("frm_Trevana"));
    // The language last chosen; Polish when none was.
    if (ustawienia_->Jezyk() == std::uint8_t{1}) model_.img_English_Click();
    Zaladuj_Czcionki();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(Czcionka(11));
    // The client area keeps its size; the menu bar above it and the status
    // line below it add to the window's height.
    obszar_ = new QWidget(this);
    obszar_->setObjectName(QStringLiteral("obszar_"));
    obszar_->setFixedSize(991, 475);
    obszar_->setFont(Czcionka(11));
    obszar_->installEventFilter(this);
    setCentralWidget(obszar_);
    Utworz_Menu();
    lbl_Wykorzystanie_ = new QLabel(this);
    lbl_Wykorzystanie_->setObjectName(QStringLiteral("lbl_Wykorzystanie_"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(lbl_Wykorzystanie_, 1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Utworz_Kontrolki();
    // On the circle's tab the radius stands where the width stands on the
    // others.
    Pole(TPole::lbe_r_)->Przesun(Pole(TPole::lbe_r_)->x(), Pole(TPole::lbe_bd1_)->y());
    Polacz();
    Pokaz_Widok();
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - QRect(QPoint(), sizeHint()).center());
}

Tfrm_Trevana::~Tfrm_Trevana() = default;

void Tfrm_Trevana::Utworz_Kontrolki() {
    const TWidok &w = model_.Widok();

    // Section tabs, with the shared panels on the first sheet.
    pgc_Zakladki_ = new QTabWidget(obszar_);
    pgc_Zakladki_->setObjectName(QStringLiteral("pgc_Zakladki_"));
    pgc_Zakladki_->setGeometry(5, 5, 400, 463);
    pgc_Zakladki_->setAutoFillBackground(true);
    pgc_Zakladki_->setFont(Czcionka(11));
    const std::pair<QWidget **, const char *> arkusze[] = {{&tsh_Prostokat_, "tsh_Prostokat_"},
                                                           {&tsh_Teownik_, "tsh_Teownik_"},
                                                           {&tsh_DwuTeownik_, "tsh_DwuTeownik_"},
                                                           {&tsh_Kolo_, "tsh_Kolo_"}};
    for (std::size_t i = 0; i < std::size(arkusze); ++i) {
        QWidget *&arkusz = *arkusze[i].first;
        arkusz = new QWidget;
        arkusz->setObjectName(QString::fromLatin1(arkusze[i].second));
        pgc_Zakladki_->addTab(arkusz, Q(w.Zakladki[i]));
    }

    // An input field at its place, with the name, text and caption the model
    // gives it. The creation order is the tab order.
    const auto pole = [this, &w](QWidget *rodzic, TPole p, int x, int y) {
        const TOpisPola &opis = Opis(p);
        auto *e = new TEdycjaOpisana(rodzic, Q(opis.Nazwa), Q(w[p].Opis), Q(w.Teksty[p]), x, y);
        lbe_[static_cast<std::size_t>(p)] = e;
        return e;
    };
    using enum TPole;

    // Concrete panel.
    pnl_Beton_ = Panel(tsh_Prostokat_, "pnl_Beton_", 3, 6, 110, 420);
    lbl_Beton_ = Etykieta(pnl_Beton_, "lbl_Beton_", Q(w.lbl_Beton_), w.lbl_Beton_Left, 8);
    lbl_Beton_->setFont(Czcionka(11, true));
    lbl_Beton_->adjustSize();
    pole(pnl_Beton_, lbe_fck_, 15, 45);
    pole(pnl_Beton_, lbe_wsp_, 15, 90);
    pole(pnl_Beton_, lbe_bd1_, 15, 145);
    pole(pnl_Beton_, lbe_h_, 15, 192);
    pole(pnl_Beton_, lbe_bs_, 15, 240);
    pole(pnl_Beton_, lbe_t1_, 15, 288);
    pole(pnl_Beton_, lbe_bd2_, 15, 336);
    pole(pnl_Beton_, lbe_t2_, 15, 384);
    pole(pnl_Beton_, lbe_r_, 15, 411);

    // Steel panel.
    pnl_Stal_ = Panel(tsh_Prostokat_, "pnl_Stal_", 125, 6, 260, 350);
    lbl_Stal_ = Etykieta(pnl_Stal_, "lbl_Stal_", Q(w.lbl_Stal_), w.lbl_Stal_Left, 8);
    lbl_Stal_->setFont(Czcionka(11, true));
    lbl_Stal_->adjustSize();
    pole(pnl_Stal_, lbe_fyd_, 36, 45);
    pole(pnl_Stal_, lbe_Es_, 143, 45);
    lbe_licz_pret_ = new TEdycjaOpisana(pnl_Stal_, Q(Nazwa_Liczby_Pretow), Q(w.lbe_licz_pret_.Opis),
                                        Q(w.Teksty.lbe_licz_pret_), 36, 90);
    lbe_licz_pret_->setReadOnly(true);
    lbe_licz_pret_->Etykieta()->setAutoFillBackground(true);
    upd_licz_pret_ = new TUpDown(pnl_Stal_);
    upd_licz_pret_->setObjectName(QStringLiteral("upd_licz_pret_"));
    upd_licz_pret_->setGeometry(116, 90, 15, 21);
    btn_Pokaz_ = Przycisk(pnl_Stal_, "btn_Pokaz_", Q(w.btn_Pokaz_), 143, 90, 80, 21);
    btn_Pokaz_->setDefault(true);
    scb_Prety_ = new QScrollArea(pnl_Stal_);
    scb_Prety_->setObjectName(QStringLiteral("scb_Prety_"));
    scb_Prety_->setGeometry(7, 145, 245, 200);
    scb_Prety_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scb_Prety_->setWidgetResizable(false);
    // The cells take the focus, not the box around them.
    scb_Prety_->setFocusPolicy(Qt::NoFocus);
    scb_Prety_tresc_ = new QWidget;
    scb_Prety_tresc_->setObjectName(QStringLiteral("scb_Prety_tresc"));
    scb_Prety_->setWidget(scb_Prety_tresc_);
    lbl_num_pret_ = Etykieta(pnl_Stal_, "lbl_num_pret_", QStringLiteral("nr"), 15, 126);
    lbl_wspX_ = Etykieta(pnl_Stal_, "lbl_wspX_", QStringLiteral("X [m]"), 53, 126);
    lbl_wspY_ = Etykieta(pnl_Stal_, "lbl_wspY_", QStringLiteral("Y [m]"), 113, 126);
    lbl_pole_ = Etykieta(pnl_Stal_, "lbl_pole_", Q(w.lbl_pole_), 163, 126);

    // Braced or unbraced.
    pnl_Usztywn_ = Panel(tsh_Prostokat_, "pnl_Usztywn_", 125, 362, 260, 35);
    rdb_Usztywn_ = new QRadioButton(Q(w.rdb_Usztywn_.Caption), pnl_Usztywn_);
    rdb_Usztywn_->setObjectName(QStringLiteral("rdb_Usztywn_"));
    Przelacznik(rdb_Usztywn_);
    rdb_Usztywn_->setGeometry(10, 9, 120, 17);
    rdb_Nieusztywn_ = new QRadioButton(Q(w.rdb_Nieusztywn_.Caption), pnl_Usztywn_);
    rdb_Nieusztywn_->setObjectName(QStringLiteral("rdb_Nieusztywn_"));
    Przelacznik(rdb_Nieusztywn_);
    rdb_Nieusztywn_->setGeometry(130, 9, 120, 17);

    btn_Wczytaj_ = Przycisk(tsh_Prostokat_, "btn_Wczytaj_", Q(w.btn_Wczytaj_), 167, 403, 75, 25);
    btn_Zapisz_ = Przycisk(tsh_Prostokat_, "btn_Zapisz_", Q(w.btn_Zapisz_), 282, 403, 75, 25);

    // Data group.
    gbx_Dane_ = new QGroupBox(Q(w.gbx_Dane_), obszar_);
    gbx_Dane_->setObjectName(QStringLiteral("gbx_Dane_"));
    gbx_Dane_->setGeometry(410, 5, 573, 130);
    gbx_Dane_->setAutoFillBackground(true);
    chb_K1_K2_ = new QCheckBox(Q(w.chb_K1_K2_.Caption), gbx_Dane_);
    chb_K1_K2_->setObjectName(QStringLiteral("chb_K1_K2_"));
    Przelacznik(chb_K1_K2_);
    chb_K1_K2_->setGeometry(30, 20, 200, 17);
    pole(gbx_Dane_, lbe_M01_, 5, 60);
    pole(gbx_Dane_, lbe_M02_, 5, 105);
    pole(gbx_Dane_, lbe_Teta1_K1_, 101, 60);
    pole(gbx_Dane_, lbe_Teta2_K2_, 101, 105);
    pole(gbx_Dane_, lbe_L_, 197, 60);
    pole(gbx_Dane_, lbe_NEd_, 197, 105);
    pole(gbx_Dane_, lbe_Md_Mc_, 293, 60);
    pole(gbx_Dane_, lbe_pelz_, 293, 104);
    btn_Obliczenia_ = Przycisk(gbx_Dane_, "btn_Obliczenia_", Q(w.btn_Obliczenia_), 483, 95, 75, 25);
    chb_M0e_ = new QCheckBox(Q(w.chb_M0e_.Caption), gbx_Dane_);
    chb_M0e_->setObjectName(QStringLiteral("chb_M0e_"));
    Przelacznik(chb_M0e_);
    chb_M0e_->setGeometry(400, 20, 160, 17);
    pole(gbx_Dane_, lbe_M0e_, 480, 60);

    // Drawing panel.
    pnl_Przekroj_ = Panel(obszar_, "pnl_Przekroj_", 410, 138, 380, 330);
    img_Przekroj_ = new TObraz(pnl_Przekroj_);
    img_Przekroj_->setObjectName(QStringLiteral("img_Przekroj_"));
    img_Przekroj_->setGeometry(1, 1, 378, 328);

    // Language and logo pictures.
    const auto obrazek = [this](QFrame *&panel, QLabel *&obraz, const char *nazwa_panelu,
                                const char *nazwa, QRect miejsce, QRect w_panelu, const char *plik,
                                const QString &podpowiedz) {
        panel = Panel(obszar_, nazwa_panelu, miejsce.x(), miejsce.y(), miejsce.width(),
                      miejsce.height());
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
            {870, 412, 116, 56}, {3, 3, 110, 50}, ":/obrazki/logo.png", Q(w.img_LogoZorvan_Hint));
    img_LogoZorvan_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Results group.
    gbx_Wyniki_ = new QGroupBox(Q(w.gbx_Wyniki_), obszar_);
    gbx_Wyniki_->setObjectName(QStringLiteral("gbx_Wyniki_"));
    gbx_Wyniki_->setGeometry(805, 150, 180, 250);
    gbx_Wyniki_->setAutoFillBackground(true);
    const TPanelWynikow &p = model_.Projekt().Panel;
    lbl_lambda1_ = Etykieta(gbx_Wyniki_, "lbl_lambda1_", QStringLiteral("λ"), 50, 20);
    lbl_nierownosc_ = Etykieta(gbx_Wyniki_, "lbl_nierownosc_", Q(p.lbl_nierownosc_), 70, 20);
    lbl_lambda2_ = Etykieta(gbx_Wyniki_, "lbl_lambda2_", QStringLiteral("λ"), 105, 20);
    lbl_lim_symbol_ = Etykieta(gbx_Wyniki_, "lbl_lim_symbol_", QStringLiteral("lim"), 115, 25);
    for (QLabel *l : {lbl_lambda1_, lbl_nierownosc_, lbl_lambda2_}) {
        l->setFont(Czcionka(16));
        l->adjustSize();
    }
    lbl_lim_symbol_->setFont(Czcionka(13));
    lbl_lim_symbol_->adjustSize();
    lbl_tekst_MNS_ = Etykieta(gbx_Wyniki_, "lbl_tekst_MNS_", Q(w.lbl_tekst_MNS_), 18, 50);
    lbl_MNS_Med1_ = Etykieta(gbx_Wyniki_, "lbl_MNS_Med1_", Q(p.lbl_MNS_Med1_.Caption), 30, 75);
    lbl_MNS_Med2_ = Etykieta(gbx_Wyniki_, "lbl_MNS_Med2_", Q(p.lbl_MNS_Med2_.Caption), 30, 100);
    lbl_MNS_Mede_ = Etykieta(gbx_Wyniki_, "lbl_MNS_Mede_", Q(p.lbl_MNS_Mede_.Caption), 30, 125);
    lbl_tekst_MNK_ = Etykieta(gbx_Wyniki_, "lbl_tekst_MNK_", Q(w.lbl_tekst_MNK_), 18, 150);
    lbl_MNK_Med1_ = Etykieta(gbx_Wyniki_, "lbl_MNK_Med1_", Q(p.lbl_MNK_Med1_.Caption), 30, 175);
    lbl_MNK_Med2_ = Etykieta(gbx_Wyniki_, "lbl_MNK_Med2_", Q(p.lbl_MNK_Med2_.Caption), 30, 200);
    lbl_MNK_Mede_ = Etykieta(gbx_Wyniki_, "lbl_MNK_Mede_", Q(p.lbl_MNK_Mede_.Caption), 30, 225);

    // The creep dialog's button beside the creep field, last in the tab
    // order so that the data group's order stays as it was.
    btn_Pelzanie_ = Przycisk(gbx_Dane_, "btn_Pelzanie_", QStringLiteral("…"), 376, 104, 21, 21);
    btn_Pelzanie_->setToolTip(Q(w.btn_Pelzanie_Hint));

    // The second axis, after every control of the x axis in the tab order:
    // the switch between the two options of the data group, the page choice
    // on the group's title line (shown while the switch is on), and the
    // y axis's controls where their x counterparts stand.
    const TWidokOsiY &y = w.Os_Y;
    chb_Os_Y_ = new QCheckBox(Q(y.chb_Os_Y_.Caption), gbx_Dane_);
    chb_Os_Y_->setObjectName(QStringLiteral("chb_Os_Y_"));
    Przelacznik(chb_Os_Y_);
    chb_Os_Y_->setGeometry(240, 20, 150, 17);
    tbr_Osie_ = new QTabBar(gbx_Dane_);
    tbr_Osie_->setObjectName(QStringLiteral("tbr_Osie_"));
    tbr_Osie_->setDrawBase(false);
    tbr_Osie_->setExpanding(false);
    tbr_Osie_->setFont(Czcionka(10));
    tbr_Osie_->addTab(Q(y.Tytul_X));
    tbr_Osie_->addTab(Q(y.Tytul));
    tbr_Osie_->setGeometry(70, 0, 140, 20);
    tbr_Osie_->setVisible(false);
    chb_K1_K2_Y_ = new QCheckBox(Q(y.chb_K1_K2_.Caption), gbx_Dane_);
    chb_K1_K2_Y_->setObjectName(QStringLiteral("chb_K1_K2_Y_"));
    Przelacznik(chb_K1_K2_Y_);
    chb_K1_K2_Y_->setGeometry(chb_K1_K2_->geometry());
    chb_M0e_Y_ = new QCheckBox(Q(y.chb_M0e_.Caption), gbx_Dane_);
    chb_M0e_Y_->setObjectName(QStringLiteral("chb_M0e_Y_"));
    Przelacznik(chb_M0e_Y_);
    chb_M0e_Y_->setGeometry(chb_M0e_->geometry());
    for (std::size_t k = 0; k < Pola_Osi_Y.size(); ++k) {
        const TEdycjaOpisana *x = Pole(Pola_Osi_Y[k]);
        lbe_Y_[k] =
            new TEdycjaOpisana(gbx_Dane_, Q(Opis(Pola_Osi_Y[k]).Nazwa) + QStringLiteral("Y"),
                               Q(y.Pola[k].Opis), Q(y.Dane.Teksty[k]), x->x(), x->y());
        lbe_Y_[k]->setVisible(false);
    }
    rdb_Usztywn_Y_ = new QRadioButton(Q(y.rdb_Usztywn_.Caption), gbx_Dane_);
    rdb_Usztywn_Y_->setObjectName(QStringLiteral("rdb_Usztywn_Y_"));
    Przelacznik(rdb_Usztywn_Y_);
    rdb_Usztywn_Y_->setGeometry(383, 62, 96, 17);
    rdb_Nieusztywn_Y_ = new QRadioButton(Q(y.rdb_Nieusztywn_.Caption), gbx_Dane_);
    rdb_Nieusztywn_Y_->setObjectName(QStringLiteral("rdb_Nieusztywn_Y_"));
    Przelacznik(rdb_Nieusztywn_Y_);
    rdb_Nieusztywn_Y_->setGeometry(383, 82, 96, 17);
    for (QWidget *k :
         {static_cast<QWidget *>(chb_K1_K2_Y_), static_cast<QWidget *>(chb_M0e_Y_),
          static_cast<QWidget *>(rdb_Usztywn_Y_), static_cast<QWidget *>(rdb_Nieusztywn_Y_)})
        k->setVisible(false);

    // The window's own tab order: page control, data group, drawing panel,
    // the flags, the logo, the results group, the creep dialog's button
    // (creation order, above).
}

void Tfrm_Trevana::Utworz_Menu() {
    const auto menu = [this](QMenu *&m, const char *nazwa) {
        m = menuBar()->addMenu(QString());
        m->setObjectName(QString::fromLatin1(nazwa));
    };
    const auto akcja = [](QMenu *m, QAction *&a, const char *nazwa, QKeySequence skrot) {
        a = m->addAction(QString());
        a->setObjectName(QString::fromLatin1(nazwa));
        a->setShortcut(skrot);
    };
    // The menu bar belongs to the window (its fixed size counts it); a
    // desktop's global menu is not asked for, which costs a bus round trip.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    menuBar()->setObjectName(QStringLiteral("mnu_Menu_"));
    menu(mnu_Plik_, "mnu_Plik_");
    akcja(mnu_Plik_, act_Wczytaj_, "act_Wczytaj_", QKeySequence(Qt::CTRL | Qt::Key_O));
    akcja(mnu_Plik_, act_Zapisz_, "act_Zapisz_", QKeySequence(Qt::CTRL | Qt::Key_S));
    // The recent files: filled from the settings (Pokaz_Ostatnie).
    mnu_Ostatnie_ = mnu_Plik_->addMenu(QString());
    mnu_Ostatnie_->setObjectName(QStringLiteral("mnu_Ostatnie_"));
    mnu_Ostatnie_->setToolTipsVisible(true);
    mnu_Plik_->addSeparator();
    akcja(mnu_Plik_, act_Pdf_, "act_Pdf_", QKeySequence(Qt::CTRL | Qt::Key_E));
    akcja(mnu_Plik_, act_Drukuj_, "act_Drukuj_", QKeySequence(Qt::CTRL | Qt::Key_P));
    mnu_Plik_->addSeparator();
    akcja(mnu_Plik_, act_Zakoncz_, "act_Zakoncz_", QKeySequence(Qt::CTRL | Qt::Key_Q));
    menu(mnu_Obliczenia_, "mnu_Obliczenia_");
    akcja(mnu_Obliczenia_, act_Oblicz_, "act_Oblicz_", QKeySequence(Qt::Key_F9));
    akcja(mnu_Obliczenia_, act_Raport_, "act_Raport_", QKeySequence(Qt::Key_F5));
    akcja(mnu_Obliczenia_, act_Nosnosc_, "act_Nosnosc_", QKeySequence());
    mnu_Obliczenia_->addSeparator();
    akcja(mnu_Obliczenia_, act_Rozmiesc_, "act_Rozmiesc_", QKeySequence());
    // The language, from the menu and so from the keyboard (Alt+J, P or E)
    // as well as by the flags.
    menu(mnu_Jezyk_, "mnu_Jezyk_");
    akcja(mnu_Jezyk_, act_Polski_, "act_Polski_", QKeySequence());
    akcja(mnu_Jezyk_, act_Angielski_, "act_Angielski_", QKeySequence());
    auto *jezyki = new QActionGroup(this);
    for (QAction *a : {act_Polski_, act_Angielski_}) {
        a->setCheckable(true);
        jezyki->addAction(a);
    }
    menu(mnu_Pomoc_, "mnu_Pomoc_");
    akcja(mnu_Pomoc_, act_O_Programie_, "act_O_Programie_", QKeySequence());
}

void Tfrm_Trevana::Utworz_Wiersze(int wiersze) {
    const TWidok &w = model_.Widok();
    // Each new row comes after the rows made before it, at the end of the
    // window's tab order, where the bar table stands.
    for (int i = utworzone_wiersze_ + 1; i <= std::min(wiersze, Maks_Pretow); ++i) {
        auto *l = new QLabel(QString::number(i), scb_Prety_tresc_);
        l->setObjectName(QStringLiteral("lbl_pret_%1").arg(i));
        l->move(5, 22 * (i - 1) + 8);
        l->adjustSize();
        l->setVisible(false);
        lbl_pret[static_cast<std::size_t>(i)] = l;
        for (int j = 1; j <= 3; ++j) {
            auto *e = new QLineEdit(Q(w.Teksty.edt_pret[static_cast<std::size_t>(i - 1)]
                                                       [static_cast<std::size_t>(j - 1)]),
                                    scb_Prety_tresc_);
            e->setObjectName(QStringLiteral("edt_pret_%1_%2").arg(i).arg(j));
            e->setAlignment(Qt::AlignCenter);
            e->setGeometry(60 * j - 30, 22 * (i - 1) + 5, 50, 21);
            e->setVisible(false);
            e->installEventFilter(this);
            // In the tab order inside the steel panel: after the cell before
            // it, the first after "Pokaż przekrój".
            QWidget *przed =
                j > 1   ? edt_pret[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)]
                : i > 1 ? edt_pret[static_cast<std::size_t>(i - 1)][3]
                        : static_cast<QWidget *>(btn_Pokaz_);
            setTabOrder(przed, e);
            edt_pret[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = e;
            // Typing: the model keeps the text, nothing else happens.
            connect(e, &QLineEdit::textChanged, this, [this, i, j](const QString &t) {
                model_.Wpisz_Komorke(i, j, S(t));
                Pokaz_Aktualnosc();
            });
        }
        utworzone_wiersze_ = i;
    }
}

void Tfrm_Trevana::Polacz() {
    // Typing: the model keeps the text, nothing else happens.
    for (const TOpisPola &p : Pola) {
        TEdycjaOpisana *e = Pole(p.Pole);
        connect(e, &QLineEdit::textChanged, this, [this, pole = p.Pole](const QString &t) {
            model_.Wpisz(pole, S(t));
            Pokaz_Aktualnosc();
        });
        // A mouse click into the edit marks the results as outdated (the M0e
        // edit has no such event); the window's shortcuts reach it.
        e->installEventFilter(this);
    }
    lbe_licz_pret_->installEventFilter(this);

    // Handlers. Each runs to completion; an error leaving it is reported.
    connect(pgc_Zakladki_, &QTabWidget::currentChanged, this,
            [this](int indeks) { Obsluz([this, indeks] { model_.pgc_Zakladki_Change(indeks); }); });
    connect(rdb_Usztywn_, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony) Obsluz([this] { model_.rdb_Usztywn_Click(); });
    });
    connect(rdb_Nieusztywn_, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony) Obsluz([this] { model_.rdb_Nieusztywn_Click(); });
    });
    connect(chb_K1_K2_, &QCheckBox::toggled, this,
            [this](bool z) { Obsluz([this, z] { model_.chb_K1_K2_Click(z); }); });
    connect(chb_M0e_, &QCheckBox::toggled, this,
            [this](bool z) { Obsluz([this, z] { model_.chb_M0e_Click(z); }); });
    // The second axis.
    connect(chb_Os_Y_, &QCheckBox::toggled, this, [this](bool z) {
        Obsluz([this, z] { model_.chb_Os_Y_Click(z); });
        Wybierz_Strone_Osi(z ? 1 : 0);
    });
    connect(tbr_Osie_, &QTabBar::currentChanged, this,
            [this](int strona) { Wybierz_Strone_Osi(strona); });
    for (std::size_t k = 0; k < Pola_Osi_Y.size(); ++k) {
        connect(lbe_Y_[k], &QLineEdit::textChanged, this, [this, k](const QString &t) {
            model_.Wpisz_Y(Pola_Osi_Y[k], S(t));
            Pokaz_Aktualnosc();
        });
        lbe_Y_[k]->installEventFilter(this);
    }
    connect(rdb_Usztywn_Y_, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony) Obsluz([this] { model_.rdb_Usztywn_Y_Click(); });
    });
    connect(rdb_Nieusztywn_Y_, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony) Obsluz([this] { model_.rdb_Nieusztywn_Y_Click(); });
    });
    connect(chb_K1_K2_Y_, &QCheckBox::toggled, this,
            [this](bool z) { Obsluz([this, z] { model_.chb_K1_K2_Y_Click(z); }); });
    connect(chb_M0e_Y_, &QCheckBox::toggled, this,
            [this](bool z) { Obsluz([this, z] { model_.chb_M0e_Y_Click(z); }); });
    connect(upd_licz_pret_, &TUpDown::Krok, this, [this](int k) {
        if (!Obsluz([this, k] { model_.upd_licz_pret_Krok(k); })) upd_licz_pret_->Puszczony();
    });
    connect(btn_Pokaz_, &QPushButton::clicked, this,
            [this] { Obsluz([this] { model_.btn_Pokaz_Click(); }); });
    connect(btn_Obliczenia_, &QPushButton::clicked, this, [this] {
        Obsluz([this] { model_.btn_Obliczenia_Click(); });
        Odswiez_Okna();
    });
    connect(btn_Zapisz_, &QPushButton::clicked, this,
            [this] { Obsluz([this] { btn_Zapisz_Click(); }); });
    connect(btn_Pelzanie_, &QPushButton::clicked, this,
            [this] { Obsluz([this] { btn_Pelzanie_Click(); }); });
    connect(btn_Wczytaj_, &QPushButton::clicked, this,
            [this] { Obsluz([this] { btn_Wczytaj_Click(); }); });
    // The menu runs what the buttons run.
    connect(act_Wczytaj_, &QAction::triggered, btn_Wczytaj_, &QPushButton::click);
    connect(act_Zapisz_, &QAction::triggered, btn_Zapisz_, &QPushButton::click);
    connect(act_Oblicz_, &QAction::triggered, btn_Obliczenia_, &QPushButton::click);
    connect(act_Zakoncz_, &QAction::triggered, this, &QWidget::close);
    connect(act_Pdf_, &QAction::triggered, this, [this] { Obsluz([this] { act_Pdf_Click(); }); });
    connect(act_Drukuj_, &QAction::triggered, this,
            [this] { Obsluz([this] { act_Drukuj_Click(); }); });
    connect(act_Raport_, &QAction::triggered, this,
            [this] { Obsluz([this] { act_Raport_Click(); }); });
    connect(act_Nosnosc_, &QAction::triggered, this,
            [this] { Obsluz([this] { act_Nosnosc_Click(); }); });
    connect(act_Rozmiesc_, &QAction::triggered, this,
            [this] { Obsluz([this] { act_Rozmiesc_Click(); }); });
    connect(act_Polski_, &QAction::triggered, this, [this] { Wybierz_Jezyk(0); });
    connect(act_Angielski_, &QAction::triggered, this, [this] { Wybierz_Jezyk(1); });
    connect(act_O_Programie_, &QAction::triggered, this,
            [this] { Obsluz([this] { act_O_Programie_Click(); }); });
    connect(img_Przekroj_, &TObraz::Nowy_Rozmiar, this,
            [this](int w, int h) { model_.Zmien_Rozmiar_Obrazu(w, h); });
}

// ---------------------------------------------------------------------------
// The model's state on the controls.

// Copies the model's state onto the controls, group by group.
void Tfrm_Trevana::Pokaz_Widok() {
    const TWidok &w = model_.Widok();
    Pokaz_Jezyk(w);
    Pokaz_Tytul(w);
    Pokaz_Zakladke(w);
    Pokaz_Opcje(w);
    Pokaz_Pola(w);
    Pokaz_Os_Y();
    Pokaz_Prety(w);
    img_Przekroj_->Pokaz(w.Rysunek);
    Pokaz_Wyniki(w);
    Pokaz_Aktualnosc();
}

// The texts of every control, when the language changed.
void Tfrm_Trevana::Pokaz_Jezyk(const TWidok &w) {
    if (pokazany_jezyk_ != w.Jezyk) {
        pokazany_jezyk_ = w.Jezyk;
        // Qt's own dialogs and buttons (file, print) speak the language too,
        // when Qt's translations are installed.
        if (!tlumacz_qt_) tlumacz_qt_ = std::make_unique<TTlumaczDialogowQt>();
        QCoreApplication::removeTranslator(tlumacz_qt_.get());
        if (w.Jezyk == 0 && tlumacz_qt_->load(QLocale(QLocale::Polish, QLocale::Poland),
                                              QStringLiteral("qtbase"), QStringLiteral("_"),
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(tlumacz_qt_.get());
        // The application's title, which the message boxes take as theirs.
        // (A display name would be appended to the title of every window.)
        QCoreApplication::setApplicationName(Q(w.Tytul_Aplikacji));
        btn_Obliczenia_->setText(Q(w.btn_Obliczenia_));
        gbx_Dane_->setTitle(Q(w.gbx_Dane_));
        gbx_Wyniki_->setTitle(Q(w.gbx_Wyniki_));
        img_LogoZorvan_->setToolTip(Q(w.img_LogoZorvan_Hint));
        Napis(lbl_Beton_, Q(w.lbl_Beton_));
        Napis(lbl_Stal_, Q(w.lbl_Stal_));
        lbe_licz_pret_->Ustaw_Opis(Q(w.lbe_licz_pret_.Opis));
        Napis(lbl_pole_, Q(w.lbl_pole_));
        btn_Pokaz_->setText(Q(w.btn_Pokaz_));
        rdb_Usztywn_->setText(Q(w.rdb_Usztywn_.Caption));
        rdb_Nieusztywn_->setText(Q(w.rdb_Nieusztywn_.Caption));
        btn_Wczytaj_->setText(Q(w.btn_Wczytaj_));
        btn_Zapisz_->setText(Q(w.btn_Zapisz_));
        chb_K1_K2_->setText(Q(w.chb_K1_K2_.Caption));
        chb_M0e_->setText(Q(w.chb_M0e_.Caption));
        btn_Pelzanie_->setToolTip(Q(w.btn_Pelzanie_Hint));

        Napis(lbl_tekst_MNS_, Q(w.lbl_tekst_MNS_));
        Napis(lbl_tekst_MNK_, Q(w.lbl_tekst_MNK_));
        for (int i = 0; i < 4; ++i)
            pgc_Zakladki_->setTabText(i, Q(w.Zakladki[static_cast<std::size_t>(i)]));
        for (const TOpisPola &p : Pola)
            Pole(p.Pole)->Ustaw_Opis(Q(w[p.Pole].Opis));
        const TMenu &m = w.Menu;
        mnu_Plik_->setTitle(Q(m.mnu_Plik_));
        act_Wczytaj_->setText(Q(m.act_Wczytaj_));
        act_Zapisz_->setText(Q(m.act_Zapisz_));
        act_Pdf_->setText(Q(m.act_Pdf_));
        act_Drukuj_->setText(Q(m.act_Drukuj_));
        act_Zakoncz_->setText(Q(m.act_Zakoncz_));
        mnu_Obliczenia_->setTitle(Q(m.mnu_Obliczenia_));
        act_Oblicz_->setText(Q(m.act_Oblicz_));
        act_Raport_->setText(Q(m.act_Raport_));
        act_Nosnosc_->setText(Q(m.act_Nosnosc_));
        act_Rozmiesc_->setText(Q(m.act_Rozmiesc_));
        mnu_Pomoc_->setTitle(Q(m.mnu_Pomoc_));
        act_O_Programie_->setText(Q(m.act_O_Programie_));
        const std::uint8_t j = w.Jezyk;
        mnu_Jezyk_->setTitle(Q(Tekst(TNapis::mnu_Jezyk_, j)));
        act_Polski_->setText(Q(Tekst(TNapis::act_Polski_, j)));
        act_Angielski_->setText(Q(Tekst(TNapis::act_Angielski_, j)));
        (j == 0 ? act_Polski_ : act_Angielski_)->setChecked(true);
        Pokaz_Ostatnie();
        Odswiez_Okna();
    }
}

// The caption and the panel labels.
void Tfrm_Trevana::Pokaz_Tytul(const TWidok &w) {
    // The caption, after the name of the data file last loaded or saved.
    const QString tytul = plik_.isEmpty()
                              ? Q(w.Caption)
                              : QFileInfo(plik_).fileName() + QStringLiteral(" — ") + Q(w.Caption);
    if (windowTitle() != tytul) setWindowTitle(tytul);
    lbl_Beton_->move(w.lbl_Beton_Left, lbl_Beton_->y());
    lbl_Stal_->move(w.lbl_Stal_Left, lbl_Stal_->y());
}

// The shape's tab.
void Tfrm_Trevana::Pokaz_Zakladke(const TWidok &w) {
    // The active tab, with the shared panels on its sheet.
    {
        const QSignalBlocker cisza(pgc_Zakladki_);
        pgc_Zakladki_->setCurrentIndex(w.pgc_Zakladki_);
    }
    QWidget *arkusz = pgc_Zakladki_->currentWidget();
    for (QWidget *wsp : {static_cast<QWidget *>(pnl_Beton_), static_cast<QWidget *>(pnl_Stal_),
                         static_cast<QWidget *>(pnl_Usztywn_), static_cast<QWidget *>(btn_Wczytaj_),
                         static_cast<QWidget *>(btn_Zapisz_)}) {
        if (wsp->parentWidget() == arkusz) continue;
        const QPoint miejsce = wsp->pos();
        wsp->setParent(arkusz);
        wsp->move(miejsce);
        wsp->show();
    }
}

// The switches of the options.
void Tfrm_Trevana::Pokaz_Opcje(const TWidok &w) {
    for (const auto &[przycisk, stan] :
         {std::pair<QAbstractButton *, const TPrzelacznik *>{rdb_Usztywn_, &w.rdb_Usztywn_},
          {rdb_Nieusztywn_, &w.rdb_Nieusztywn_},
          {chb_K1_K2_, &w.chb_K1_K2_},
          {chb_M0e_, &w.chb_M0e_}}) {
        if (przycisk->isChecked() == stan->Checked) continue;
        const QSignalBlocker cisza(przycisk);
        przycisk->setChecked(stan->Checked);
    }
}

// The input fields.
void Tfrm_Trevana::Pokaz_Pola(const TWidok &w) {
    for (const TOpisPola &p : Pola) {
        TEdycjaOpisana *e = Pole(p.Pole);
        const TWidokPola &v = w[p.Pole];
        {
            const QSignalBlocker cisza(e);
            Tekst(e, w.Teksty[p.Pole]);
        }
        if (e->Etykieta()->text() != Q(v.Opis)) e->Ustaw_Opis(Q(v.Opis));
        if (e->isVisibleTo(e->parentWidget()) != v.Visible) e->setVisible(v.Visible);
        if (e->isEnabled() != v.Enabled) e->setEnabled(v.Enabled);
    }
}

// The bar table.
void Tfrm_Trevana::Pokaz_Prety(const TWidok &w) {
    Tekst(lbe_licz_pret_, w.Teksty.lbe_licz_pret_);
    if (w.Wiersze > utworzone_wiersze_) Utworz_Wiersze(w.Wiersze);
    for (int i = 1; i <= utworzone_wiersze_; ++i)
        for (int j = 1; j <= 3; ++j) {
            QLineEdit *e = edt_pret[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            const QSignalBlocker cisza(e);
            Tekst(e, w.Teksty.edt_pret[static_cast<std::size_t>(i - 1)]
                                      [static_cast<std::size_t>(j - 1)]);
        }
    if (pokazane_wiersze_ != w.Wiersze) {
        pokazane_wiersze_ = w.Wiersze;
        for (int i = 1; i <= utworzone_wiersze_; ++i) {
            const bool widoczny = i <= w.Wiersze;
            const auto r = static_cast<std::size_t>(i);
            lbl_pret[r]->setVisible(widoczny);
            for (std::size_t j = 1; j <= 3; ++j)
                edt_pret[r][j]->setVisible(widoczny);
        }
        // The scroll range covers the rows shown.
        const int wysokosc = w.Wiersze > 0 ? 22 * (w.Wiersze - 1) + 5 + 21 + 5 : 0;
        scb_Prety_tresc_->resize(60 * 3 - 30 + 50 + 5, wysokosc);
    }
}

// The results group.
void Tfrm_Trevana::Pokaz_Wyniki(const TWidok &w) {
    // The results group: of the x axis, or of the y axis on its page.
    const TPanelWynikow *panel_y = model_.Panel_Osi_Y();
    const TPanelWynikow &p = strona_osi_ == 1 && panel_y ? *panel_y : model_.Projekt().Panel;
    gbx_Wyniki_->setTitle(strona_osi_ == 1
                              ? Q(w.gbx_Wyniki_) + QStringLiteral(" — ") + Q(w.Os_Y.Tytul)
                              : Q(w.gbx_Wyniki_));
    Napis(lbl_nierownosc_, Q(p.lbl_nierownosc_));
    lbl_tekst_MNS_->setVisible(p.lbl_tekst_MNS_);
    lbl_tekst_MNK_->setVisible(p.lbl_tekst_MNK_);
    const std::pair<QLabel *, const TEtykieta *> wartosci[] = {
        {lbl_MNS_Med1_, &p.lbl_MNS_Med1_}, {lbl_MNS_Med2_, &p.lbl_MNS_Med2_},
        {lbl_MNS_Mede_, &p.lbl_MNS_Mede_}, {lbl_MNK_Med1_, &p.lbl_MNK_Med1_},
        {lbl_MNK_Med2_, &p.lbl_MNK_Med2_}, {lbl_MNK_Mede_, &p.lbl_MNK_Mede_}};
    for (const auto &[etykieta, dane] : wartosci) {
        Napis(etykieta, Q(dane->Caption));
        Zmiesc_W_Grupie(etykieta);
        etykieta->setVisible(dane->Visible);
    }
}

void Tfrm_Trevana::Pokaz_Aktualnosc() {
    // The status line: red when the section does not hold, grey when the
    // input changed since the run; the report and resistance windows say so
    // too, at once.
    const TLiniaStanu stan = model_.Linia_Stanu();
    lbl_Wykorzystanie_->setText(Q(stan.Tekst));
    // By the palette: a style sheet would change the label's font too.
    QPalette paleta = palette();
    if (stan.Nieaktualna)
        paleta.setColor(QPalette::WindowText, Kolor_Nieaktualnych);
    else if (stan.Przekroczona)
        paleta.setColor(QPalette::WindowText, Kolor_Przekroczenia);
    lbl_Wykorzystanie_->setPalette(paleta);
    if (frm_Raport_ && frm_Raport_->isVisible()) frm_Raport_->Oznacz_Nieaktualny(stan.Nieaktualna);
    if (frm_Nosnosc_ && frm_Nosnosc_->isVisible())
        frm_Nosnosc_->Oznacz_Nieaktualny(stan.Nieaktualna);
}

// ---------------------------------------------------------------------------
// Messages of the model.

void Tfrm_Trevana::Pokaz(const std::string &tekst) {
    dialogi_.Komunikat(this, Q(tekst));
}

void Tfrm_Trevana::Fokus_M0e() {
    Wybierz_Strone_Osi(0);
    Pole(TPole::lbe_M0e_)->setFocus();
}

void Tfrm_Trevana::Fokus_M0e_Y() {
    Wybierz_Strone_Osi(1);
    lbe_Y_[*Indeks_Osi_Y(TPole::lbe_M0e_)]->setFocus();
}

void Tfrm_Trevana::Wybierz_Strone_Osi(int strona) {
    if (!model_.Widok().Os_Y.chb_Os_Y_.Checked) strona = 0;
    if (strona_osi_ == strona) return;
    strona_osi_ = strona;
    Pokaz_Widok();
}

void Tfrm_Trevana::Pokaz_Os_Y() {
    const TWidok &w = model_.Widok();
    const TWidokOsiY &y = w.Os_Y;
    if (!y.chb_Os_Y_.Checked) strona_osi_ = 0;
    const bool strona_y = strona_osi_ == 1;
    {
        const QSignalBlocker cisza(chb_Os_Y_);
        chb_Os_Y_->setChecked(y.chb_Os_Y_.Checked);
        chb_Os_Y_->setText(Q(y.chb_Os_Y_.Caption));
    }
    {
        const QSignalBlocker cisza(tbr_Osie_);
        tbr_Osie_->setTabText(0, Q(y.Tytul_X));
        tbr_Osie_->setTabText(1, Q(y.Tytul));
        tbr_Osie_->setCurrentIndex(strona_osi_);
        tbr_Osie_->setVisible(y.chb_Os_Y_.Checked);
    }
    // The page: the x axis's own controls or the y axis's at their places.
    for (TPole p : Pola_Osi_Y)
        if (strona_y) Pole(p)->setVisible(false);
    for (QWidget *k : {static_cast<QWidget *>(chb_K1_K2_), static_cast<QWidget *>(chb_M0e_)})
        k->setVisible(!strona_y);
    for (std::size_t k = 0; k < Pola_Osi_Y.size(); ++k) {
        TEdycjaOpisana *e = lbe_Y_[k];
        const TWidokPola &v = y.Pola[k];
        {
            const QSignalBlocker cisza(e);
            Tekst(e, y.Dane.Teksty[k]);
        }
        if (e->Etykieta()->text() != Q(v.Opis)) e->Ustaw_Opis(Q(v.Opis));
        e->setVisible(strona_y);
        e->setEnabled(v.Enabled);
    }
    for (const auto &[przycisk, stan] :
         {std::pair<QAbstractButton *, const TPrzelacznik *>{rdb_Usztywn_Y_, &y.rdb_Usztywn_},
          {rdb_Nieusztywn_Y_, &y.rdb_Nieusztywn_},
          {chb_K1_K2_Y_, &y.chb_K1_K2_},
          {chb_M0e_Y_, &y.chb_M0e_}}) {
        const QSignalBlocker cisza(przycisk);
        przycisk->setText(Q(stan->Caption));
        przycisk->setChecked(stan->Checked);
        przycisk->setVisible(strona_y);
    }
}

// ---------------------------------------------------------------------------
// Events.

bool Tfrm_Trevana::eventFilter(QObject *obiekt, QEvent *zdarzenie) {
    const auto typ = zdarzenie->type();
    // A shortcut of the menu works from every edit: an edit would take
    // Ctrl+E as the end of its line.
    if (typ == QEvent::ShortcutOverride && qobject_cast<QLineEdit *>(obiekt)) {
        auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
        const QKeySequence sekwencja(klawisz->keyCombination());
        for (const QAction *a : findChildren<QAction *>())
            if (!a->shortcut().isEmpty() && a->shortcut() == sekwencja && a->isEnabled())
                return true; // not overridden: the shortcut runs
        return false;
    }
    if (obiekt == frm_Raport_) {
        if (typ == QEvent::Hide) Zapisz_Miejsce_Raportu();
        return false;
    }
    if (obiekt == obszar_) {
        if (typ == QEvent::Paint) FormPaint();
        return false;
    }
    if (obiekt == img_Polski_ || obiekt == img_English_ || obiekt == img_LogoZorvan_) {
        if (typ == QEvent::MouseButtonRelease) {
            const auto *mysz = static_cast<QMouseEvent *>(zdarzenie);
            const auto *obraz = static_cast<QWidget *>(obiekt);
            if (mysz->button() == Qt::LeftButton &&
                obraz->rect().contains(mysz->position().toPoint())) {
                if (obiekt == img_Polski_)
                    Wybierz_Jezyk(0);
                else if (obiekt == img_English_)
                    Wybierz_Jezyk(1);
                else
                    Obsluz([this] { model_.img_LogoZorvan_Click(); });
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
                Obsluz(
                    [this, klawisz] { model_.upd_licz_pret_Krok(klawisz == Qt::Key_Up ? 1 : -1); });
                return true;
            }
        }
        return false;
    }
    // The edits that carry the results reset: a mouse click, not typing nor
    // reaching them with the keyboard.
    if (typ == QEvent::MouseButtonPress && obiekt != Pole(TPole::lbe_M0e_) &&
        static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton)
        Obsluz([this] { model_.Zmiana_Danych_Click(); });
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

void Tfrm_Trevana::FormPaint() {
    // Every repaint of the client area refreshes the section. A failing
    // refresh is reported once per input; the report waits until the paint
    // is over.
    const std::optional<std::string> blad = model_.FormPaint();
    Pokaz_Widok();
    if (blad)
        QMetaObject::invokeMethod(
            this, [this, komunikat = *blad] { raport_(rtl::TBlad(komunikat)); },
            Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// The data file.

void Tfrm_Trevana::btn_Zapisz_Click() {
    TUstawieniaDialogu u = Ustawienia_Pliku(true);
    u.Katalog = ustawienia_->Katalog();
    const auto wybor = dialogi_.Plik(this, u);
    if (!wybor) return;
    // Type 2 is the XML form; the text types and "all files" write the text form.
    Zapisz_Plik(wybor->Sciezka, model_.Dane_Pliku(),
                wybor->Typ == 2 ? TFormatPliku::Xml : TFormatPliku::Tekst);
    Plik_Uzyty(wybor->Sciezka);
}

bool Tfrm_Trevana::Otworz_Plik(const QString &sciezka) {
    return Obsluz([&] {
        try {
            model_.Wczytaj(Wczytaj_Plik(sciezka));
        } catch (const std::exception &e) {
            // A recent file that is gone leaves the list.
            if (!QFileInfo::exists(sciezka)) {
                ustawienia_->Usun_Ostatni(sciezka);
                Pokaz_Ostatnie();
            }
            // Not chosen in a dialog just now: the message names the file.
            throw rtl::TBlad(S(QDir::toNativeSeparators(sciezka)) + ": " + e.what());
        }
        Plik_Uzyty(sciezka);
    });
}

void Tfrm_Trevana::Otworz_Z_Argumentu(const QString &sciezka) {
    // What opening a filed input set means: its results.
    if (Otworz_Plik(sciezka)) btn_Obliczenia_->click();
}

void Tfrm_Trevana::Jezyk_Z_Argumentu(std::uint8_t jezyk) {
    if (jezyk == model_.Widok().Jezyk) return;
    Obsluz([this, jezyk] { jezyk == 0 ? model_.img_Polski_Click() : model_.img_English_Click(); });
}

void Tfrm_Trevana::Wybierz_Jezyk(std::uint8_t jezyk) {
    Obsluz([this, jezyk] { jezyk == 0 ? model_.img_Polski_Click() : model_.img_English_Click(); });
    ustawienia_->Zapisz_Jezyk(jezyk);
}

void Tfrm_Trevana::Plik_Uzyty(const QString &sciezka) {
    plik_ = sciezka;
    ustawienia_->Plik_Uzyty(sciezka);
    Pokaz_Ostatnie();
}

void Tfrm_Trevana::Pokaz_Ostatnie() {
    const std::uint8_t j = model_.Widok().Jezyk;
    mnu_Ostatnie_->setTitle(Q(Tekst(TNapis::mnu_Ostatnie_, j)));
    // An action of the menu may be running this (a recent file opened, the
    // list cleared): the old actions go once it has returned.
    for (QAction *a : mnu_Ostatnie_->actions()) {
        mnu_Ostatnie_->removeAction(a);
        a->deleteLater();
    }
    const QStringList ostatnie = ustawienia_->Ostatnie();
    for (qsizetype i = 0; i < ostatnie.size(); ++i) {
        const QString &sciezka = ostatnie[i];
        QString nazwa = QFileInfo(sciezka).fileName();
        nazwa.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *a = mnu_Ostatnie_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(nazwa));
        a->setObjectName(QStringLiteral("act_Ostatni_%1").arg(i + 1));
        a->setToolTip(QDir::toNativeSeparators(sciezka));
        // The menu is cleared while this action runs: the path is copied.
        connect(a, &QAction::triggered, this, [this, sciezka] { Otworz_Plik(sciezka); });
    }
    mnu_Ostatnie_->addSeparator();
    QAction *wyczysc = mnu_Ostatnie_->addAction(Q(Tekst(TNapis::act_Wyczysc_Ostatnie_, j)));
    wyczysc->setObjectName(QStringLiteral("act_Wyczysc_Ostatnie_"));
    connect(wyczysc, &QAction::triggered, this, [this] {
        ustawienia_->Wyczysc_Ostatnie();
        Pokaz_Ostatnie();
    });
    mnu_Ostatnie_->setEnabled(!ostatnie.isEmpty());
}

void Tfrm_Trevana::btn_Wczytaj_Click() {
    TUstawieniaDialogu u = Ustawienia_Pliku(false);
    u.Katalog = ustawienia_->Katalog();
    const auto wybor = dialogi_.Plik(this, u);
    if (!wybor) return;
    std::optional<TFormatPliku> format; // "all files": recognised by the content
    if (wybor->Typ == 1)
        format = TFormatPliku::Tekst;
    else if (wybor->Typ == 2)
        format = TFormatPliku::Xml;
    // The whole file is read and checked before anything in the window
    // changes; a refusal names the file, as one opened from the list does.
    const TDanePliku dane = [&] {
        try {
            return Wczytaj_Plik(wybor->Sciezka, format);
        } catch (const rtl::TBlad &e) {
            throw rtl::TBlad(S(QDir::toNativeSeparators(wybor->Sciezka)) + ": " + e.what());
        }
    }();
    model_.Wczytaj(dane);
    Plik_Uzyty(wybor->Sciezka);
}

// ---------------------------------------------------------------------------
// The report, the resistance and the bar arrangement.

std::optional<TRaportObliczen> Tfrm_Trevana::Raport() const {
    // Built from the last calculation alone, whatever the window shows now.
    if (!model_.Migawka()) return std::nullopt;
    return Zbuduj_Raport(
        Dane_Raportu(&*model_.Migawka(), model_.Migawka()->Wynik, {}, model_.Nieaktualne(),
                     plik_.isEmpty() ? S(QStringLiteral("—")) : S(QFileInfo(plik_).fileName()),
                     S(QDate::currentDate().toString(Qt::ISODate)), model_.Widok().Jezyk));
}

void Tfrm_Trevana::Odswiez_Okna() {
    const std::uint8_t j = model_.Widok().Jezyk;
    const bool nieaktualne = model_.Nieaktualne();
    if (frm_Raport_)
        frm_Raport_->Pokaz(Raport(), Q(Tekst(TNapis::Brak_Obliczen, j)), j, nieaktualne);
    if (frm_Nosnosc_) {
        const auto &m = model_.Migawka();
        frm_Nosnosc_->Pokaz(model_.Nosnosc(), Opis_Nosnosci(), j, nieaktualne,
                            m && m->Os_Y ? m->Os_Y->Ukosne : std::nullopt);
    }
}

QString Tfrm_Trevana::Opis_Nosnosci() const {
    const std::uint8_t j = model_.Widok().Jezyk;
    if (!model_.Nosnosc()) return Q(Tekst(TNapis::Brak_Nosnosci, j));
    return Q(Opis_Nosnosci_Tekst(*model_.Nosnosc(), j)) + QStringLiteral("\n") +
           Q(model_.Linia_Stanu().Tekst);
}

void Tfrm_Trevana::act_Raport_Click() {
    if (!frm_Raport_) {
        frm_Raport_ = new Tfrm_Raport(this);
        // Where the user left it last time; its place is kept when it hides.
        frm_Raport_->restoreGeometry(ustawienia_->Miejsce_Raportu());
        frm_Raport_->installEventFilter(this);
        connect(frm_Raport_, &Tfrm_Raport::Pdf, this,
                [this] { Obsluz([this] { act_Pdf_Click(); }); });
        connect(frm_Raport_, &Tfrm_Raport::Drukuj, this,
                [this] { Obsluz([this] { act_Drukuj_Click(); }); });
    }
    Odswiez_Okna();
    frm_Raport_->show();
    frm_Raport_->raise();
    frm_Raport_->activateWindow();
}

void Tfrm_Trevana::act_Nosnosc_Click() {
    if (!frm_Nosnosc_) frm_Nosnosc_ = new Tfrm_Nosnosc(this);
    Odswiez_Okna();
    frm_Nosnosc_->show();
    frm_Nosnosc_->raise();
    frm_Nosnosc_->activateWindow();
}

void Tfrm_Trevana::act_Pdf_Click() {
    const std::uint8_t j = model_.Widok().Jezyk;
    const std::optional<TRaportObliczen> raport = Raport();
    if (!raport) {
        dialogi_.Komunikat(this, Q(Tekst(TNapis::Brak_Obliczen, j)));
        return;
    }
    TUstawieniaDialogu u;
    u.Zapis = true;
    u.Tytul = Q(Tekst(TNapis::Tytul_Pdf, j));
    u.Nazwa = plik_.isEmpty() ? QStringLiteral("raport") : QFileInfo(plik_).completeBaseName();
    u.Rozszerzenie = QStringLiteral("pdf");
    u.Katalog = ustawienia_->Katalog();
    u.Filtry = {Q(Tekst(TNapis::Pliki_Pdf, j))};
    const auto wybor = dialogi_.Plik(this, u);
    if (!wybor) return;
    Zapisz_Pdf(wybor->Sciezka, *raport);
}

void Tfrm_Trevana::act_Drukuj_Click() {
    const std::optional<TRaportObliczen> raport = Raport();
    if (!raport) {
        dialogi_.Komunikat(this, Q(Tekst(TNapis::Brak_Obliczen, model_.Widok().Jezyk)));
        return;
    }
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    drukarka.setFullPage(true);
    drukarka.setDocName(Q(raport->Tytul));
    if (!dialogi_.Drukarka(this, drukarka)) return;
    TSkladRaportu(*raport).Maluj(drukarka);
}

void Tfrm_Trevana::act_Rozmiesc_Click() {
    const TDaneRozmieszczenia dane = model_.Dane_Rozmieszczenia();
    // The pattern last accepted for this shape.
    Tdlg_Rozmiesc dialog(dane, this,
                         ustawienia_->Wzor(dane.Typ_Przekroju).value_or(TWpisyRozmieszczenia{}));
    if (dialog.exec() != QDialog::Accepted) return;
    ustawienia_->Zapisz_Wzor(dane.Typ_Przekroju, dialog.Wpisy());
    model_.Rozmiesc_Prety(dialog.Prety());
}

void Tfrm_Trevana::btn_Pelzanie_Click() {
    Tdlg_Pelzanie dialog(TModelPelzania(model_), this);
    const int wynik = dialog.exec();
    if (wynik == QDialog::Accepted) {
        if (const std::optional<std::string> tekst = dialog.Model().Tekst_Pola())
            model_.Przyjmij_Pelzanie(dialog.Model().Dane(), *tekst);
    } else if (wynik == Tdlg_Pelzanie::Usuniete) {
        model_.Usun_Pelzanie();
    }
}

void Tfrm_Trevana::act_O_Programie_Click() {
    const std::uint8_t j = model_.Widok().Jezyk;
    dialogi_.Komunikat(this, Q(Tekst(TTekst::Informacja, j)) + QStringLiteral("\r\n\r\n") +
                                 QStringLiteral("Trevana, ") + Q(Tekst(TNapis::Wersja, j)) +
                                 QStringLiteral(" ") + QString::fromLatin1(Wersja_Programu) +
                                 QStringLiteral("\r\n") + Q(Tekst(TNapis::Licencja, j)) +
                                 QStringLiteral("\r\n") + Q(Tekst(TNapis::Licencja_Czcionek, j)));
}

void Tfrm_Trevana::Zapisz_Miejsce_Raportu() {
    if (frm_Raport_) ustawienia_->Zapisz_Miejsce_Raportu(frm_Raport_->saveGeometry());
}

void Tfrm_Trevana::closeEvent(QCloseEvent *zdarzenie) {
    if (frm_Raport_ && frm_Raport_->isVisible()) Zapisz_Miejsce_Raportu();
    QMainWindow::closeEvent(zdarzenie);
}

} // namespace trevana

// The main window driven through its real widgets (offscreen): clicks, key
// presses, tabs, the bar table, the section picture, the calculation run,
// the language switch and the data file buttons. Message boxes and file
// dialogs are answered by a recorder behind the window's dialog seam.
#include "okno/frm_trevana.hpp"
#include "pliki/plik_io.hpp"
#include "prj_trevana/texcept.hpp"
#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

using namespace trevana;

namespace {

// The length is passed on because a string_view need not end in a zero byte. The text tables are
// UTF-8, so a Latin-1 conversion would break the Polish letters.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
// Looks up one entry of the program's text table. Language 0 is Polish and 1 is English, so Tx(24,
// 1) gives "Rectangle".
QString Tx(int para, std::uint8_t jezyk) {
    return Q(Tekst(para, jezyk));
}

// The expected opening of an error report, line break included. It stays Polish after a switch to
// English, so the tests put it in front of error texts in either language.
const QString Prefiks = QStringLiteral("Podczas działania programu wystąpił błąd: \r\n");

// The seam: records every message box, answers the file dialogs from a queue.
class TDialogiTestowe final : public IDialogi {
public:
    // Message texts in the order shown. A test that provokes messages has to check and clear them
    // itself, because cleanup() fails on whatever is left here.
    QStringList komunikaty;
    // One entry answers one file dialog. The entry must be queued before the click, since the
    // button handler asks for its file while the click is still being processed.
    std::deque<std::optional<TWybranyPlik>> odpowiedzi;
    // The settings the window passed with each request, recorded even for a cancelled dialog, so
    // tests can check title, filters and proposed name afterwards.
    std::vector<TUstawieniaDialogu> dialogi;

    void Komunikat(QWidget *, const QString &tekst) override { komunikaty << tekst; }
    // An empty queue answers nullopt, which the window takes as a cancelled dialog. A test of
    // cancelling therefore just clicks the button without queuing anything.
    std::optional<TWybranyPlik> Plik(QWidget *, const TUstawieniaDialogu &u) override {
        dialogi.push_back(u);
        if (odpowiedzi.empty()) return std::nullopt;
        // Copied out before pop_front(), which destroys the element in the queue.
        auto odpowiedz = odpowiedzi.front();
        odpowiedzi.pop_front();
        return odpowiedz;
    }
};

// A receiver whose event handler fails.
class TZawodny : public QObject {
public:
    // Throws for QEvent::User alone, so the object can live through the events Qt sends it for its
    // own purposes and fails exactly when the test sends that one event.
    bool event(QEvent *e) override {
        if (e->type() == QEvent::User) throw rtl::TBlad("awaria w zdarzeniu");
        return QObject::event(e);
    }
};

// Object names of the six result captions. The order matters: Wyzerowane, Poczatkowe, Podpisy()
// and the array in Porownaj_Z_Panelem() are all matched to it by index.
const char *const Wyniki[] = {"lbl_MNS_Med1_", "lbl_MNS_Med2_", "lbl_MNS_Mede_",
                              "lbl_MNK_Med1_", "lbl_MNK_Med2_", "lbl_MNK_Mede_"};
// The captions after a results reset, with a single space behind "=". The spacing tells this state
// from the start-up captions, and from a calculated zero, which is padded to 8 characters.
const QStringList Wyzerowane = {"MEd1 = 0,00 kNm", "MEd2 = 0,00 kNm", "MEde = 0,00 kNm",
                                "MEd1 = 0,00 kNm", "MEd2 = 0,00 kNm", "MEde = 0,00 kNm"};
// The captions of a window just opened. Five of the six have two spaces behind "=", so comparing
// the whole list shows whether a reset has happened. The first caption is the same in both lists
// and cannot show it alone.
const QStringList Poczatkowe = {"MEd1 = 0,00 kNm",  "MEd2 =  0,00 kNm", "MEde =  0,00 kNm",
                                "MEd1 =  0,00 kNm", "MEd2 =  0,00 kNm", "MEde =  0,00 kNm"};

// The 20 input edits in the order of the data file.
const char *const Pola[] = {"lbe_fck_",   "lbe_wsp_",      "lbe_bd1_",      "lbe_h_",   "lbe_bs_",
                            "lbe_t1_",    "lbe_bd2_",      "lbe_t2_",       "lbe_r_",   "lbe_M01_",
                            "lbe_M02_",   "lbe_Teta1_K1_", "lbe_Teta2_K2_", "lbe_L_",   "lbe_NEd_",
                            "lbe_Md_Mc_", "lbe_pelz_",     "lbe_M0e_",      "lbe_fyd_", "lbe_Es_"};

} // namespace

// Qt Test runs the private slots below, with init() before and cleanup() after each test function
// and each data row. A slot named X_data supplies the rows for X. Since the class has Q_OBJECT and
// lives in a .cpp file, the generated .moc file must be included at the end.
class TestOkno : public QObject {
    Q_OBJECT
public:
    // Keeps references only; the recorder and the error reporter belong to main() and must outlive
    // this object.
    TestOkno(TDialogiTestowe &dialogi, const TExcept &except) : d_(dialogi), except_(except) {}

private:
    TDialogiTestowe &d_;
    const TExcept &except_;
    // Built anew for each test and data row, so a test may rely on start-up values and need not
    // undo its changes.
    std::unique_ptr<Tfrm_Trevana> okno_;
    // The folder for data files of one test. QTemporaryDir deletes it with its contents when the
    // pointer is reset.
    std::unique_ptr<QTemporaryDir> katalog_;

    // Finds a control by object name at any depth below the window, which keeps working when
    // shared panels move to another tab sheet. A missing name or a wrong widget class stops the
    // whole run through qFatal, so callers use the result without a null check.
    template <class W = QWidget> W *K(const QString &nazwa) const {
        auto *w = okno_->findChild<W *>(nazwa);
        if (!w) qFatal("no control %s", qPrintable(nazwa));
        return w;
    }
    QLineEdit *E(const QString &nazwa) const { return K<QLineEdit>(nazwa); }
    QLabel *L(const QString &nazwa) const { return K<QLabel>(nazwa); }
    // The caption of an edit is named after it with "label" appended: "lbe_h_" has "lbe_h_label".
    QLabel *Opis(const QString &edycja) const {
        return K<QLabel>(edycja + QStringLiteral("label"));
    }
    // Both indexes count from 1. Column 1 is X, column 2 is Y and column 3 the bar area, so
    // Komorka(5, 3) is "edt_pret_5_3", the area of bar 5.
    QString Komorka(int i, int j) const { return QStringLiteral("edt_pret_%1_%2").arg(i).arg(j); }
    const TObraz &Obraz() const { return *K<TObraz>(QStringLiteral("img_Przekroj_")); }

    // Without a position QTest clicks the centre of the widget. The handlers run before this
    // returns, so results can be checked on the next line.
    void Klik(const QString &nazwa) { QTest::mouseClick(K(nazwa), Qt::LeftButton); }
    // The tabs are areas within one QTabBar, not widgets of their own, so the click has to be
    // aimed at the middle of the tab's rectangle. Index 0 is the rectangle, 1 the T-section, 2 the
    // I-section and 3 the circle.
    void Klik_Zakladke(int indeks) {
        QTabBar *pasek = K<QTabWidget>(QStringLiteral("pgc_Zakladki_"))->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(indeks).center());
    }
    // One step of the up-down by a click on its upper or lower arrow.
    void Strzalka(bool wGore) {
        // The control is 15 x 21 pixels: x = 7 is its middle column, y = 4 lies in the upper half
        // and y = 16 in the lower half.
        QTest::mouseClick(K(QStringLiteral("upd_licz_pret_")), Qt::LeftButton, {},
                          QPoint(7, wGore ? 4 : 16));
    }
    int Liczba_Pretow() const { return E(QStringLiteral("lbe_licz_pret_"))->text().toInt(); }
    // Steps the count one click at a time, so each step also resets the results and refreshes the
    // picture. n must be within 1 to 50: the arrows stop at those limits and the loop would then
    // not end.
    void Ustaw_Liczbe(int n) {
        while (Liczba_Pretow() < n)
            Strzalka(true);
        while (Liczba_Pretow() > n)
            Strzalka(false);
    }
    // The six texts are read whether or not the labels are visible, so a comparison also covers
    // hidden results.
    QStringList Podpisy() const {
        QStringList p;
        for (const char *n : Wyniki)
            p << L(QString::fromLatin1(n))->text();
        return p;
    }
    void Oblicz() { Klik(QStringLiteral("btn_Obliczenia_")); }
    // Finds the section outline by its look: black pen and no fill. The axes are drawn in grey and
    // a bar has a green fill, so neither is taken for it. A refresh that failed before the outline
    // ends the run here.
    const TPrymityw &Obrys() const {
        for (const TPrymityw &p : Obraz().Rysunek())
            if (p.Pioro == Czarny && p.Pedzel == std::nullopt) return p;
        qFatal("no outline drawn");
    }
    // The worked example of a slender column: rectangle 0,4 x 0,6 with four
    // bars of 3,14 cm² at Y = 0,25 and four at Y = -0,25, fck 30, NEd 2500,
    // M01 20, M02 50, creep 2 with M0Eqp/M0Ed 0,7, k1 = k2 given.
    void Przyklad(const char *k, const char *L) {
        // The option has to be set before the texts are filled in, because a click on it puts
        // "0,1" into both the k1 and k2 edits. It is clicked only when off, since a second click
        // would turn it off again.
        if (!K<QCheckBox>(QStringLiteral("chb_K1_K2_"))->isChecked())
            Klik(QStringLiteral("chb_K1_K2_"));
        // The parameter L hides the label helper of the same name inside this method. Values use a
        // decimal comma, as the window expects them. Fields not listed, such as the section size
        // and the steel data, keep what they hold.
        const std::pair<const char *, const char *> dane[] = {
            {"lbe_fck_", "30"},   {"lbe_M01_", "20"},   {"lbe_M02_", "50"},
            {"lbe_Teta1_K1_", k}, {"lbe_Teta2_K2_", k}, {"lbe_L_", L},
            {"lbe_NEd_", "2500"}, {"lbe_pelz_", "2"},   {"lbe_Md_Mc_", "0,7"}};
        for (const auto &[nazwa, tekst] : dane)
            E(QString::fromLatin1(nazwa))->setText(QString::fromLatin1(tekst));
        Ustaw_Liczbe(8);
        // Four X positions serve both rows of bars: (i - 1) % 4 gives -0,15 for bars 1 and 5, and
        // 0,15 for bars 4 and 8. Bars 1 to 4 get Y = 0,25 and bars 5 to 8 get Y = -0,25.
        const char *X[] = {"-0,15", "-0,05", "0,05", "0,15"};
        for (int i = 1; i <= 8; ++i) {
            E(Komorka(i, 1))->setText(QString::fromLatin1(X[(i - 1) % 4]));
            E(Komorka(i, 2))->setText(i <= 4 ? QStringLiteral("0,25") : QStringLiteral("-0,25"));
            E(Komorka(i, 3))->setText(QStringLiteral("3,14"));
        }
    }
    // The results group as the core computes it for the window's own inputs.
    TPanelWynikow Panel_Rdzenia(TWynikBiegu oczekiwany) const {
        // Swallows messages and the focus request, so the comparison run leaves no trace in the
        // recorder or in the window.
        class TCisza final : public IKomunikaty {
            void Pokaz(const std::string &) override {}
            void Fokus_M0e() override {}
        } cisza;
        // A fresh project takes over just the section type, the bracing choice and the option
        // flags. The numbers come in as the window's current texts, so results left from earlier
        // runs of the window cannot leak into the expected values.
        TProjekt p;
        p.Stan.Typ_Przekroju = okno_->Projekt().Stan.Typ_Przekroju;
        p.Stan.Usztywniony = okno_->Projekt().Stan.Usztywniony;
        p.Flagi = okno_->Projekt().Flagi;
        TRysunek r;
        const TWynikBiegu wynik = Obliczenia(p, okno_->Teksty_Wejscia(), cisza, r);
        // Names the branch the test means to exercise. If the inputs lead to another kind of run,
        // the comparison that follows would be about the wrong case, so the run is stopped.
        if (wynik != oczekiwany) qFatal("unexpected kind of run");
        return p.Panel;
    }
    // Compares both text and visibility, hidden labels included. A failing QCOMPARE returns from
    // this helper alone; the calling test is marked as failed but goes on with its next line.
    void Porownaj_Z_Panelem(const TPanelWynikow &p) const {
        QCOMPARE(L("lbl_nierownosc_")->text(), Q(p.lbl_nierownosc_));
        QCOMPARE(L("lbl_tekst_MNS_")->isVisible(), p.lbl_tekst_MNS_);
        QCOMPARE(L("lbl_tekst_MNK_")->isVisible(), p.lbl_tekst_MNK_);
        const TEtykieta *e[] = {&p.lbl_MNS_Med1_, &p.lbl_MNS_Med2_, &p.lbl_MNS_Mede_,
                                &p.lbl_MNK_Med1_, &p.lbl_MNK_Med2_, &p.lbl_MNK_Mede_};
        for (std::size_t i = 0; i < 6; ++i) {
            QCOMPARE(L(QString::fromLatin1(Wyniki[i]))->text(), Q(e[i]->Caption));
            QCOMPARE(L(QString::fromLatin1(Wyniki[i]))->isVisible(), e[i]->Visible);
        }
    }
    QString Plik(const QString &nazwa) const { return katalog_->filePath(nazwa); }
    // Reads raw bytes without text mode, so line ends and code page bytes can be compared exactly.
    static QByteArray Czytaj(const QString &sciezka) {
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(sciezka));
        return f.readAll();
    }
    static void Zapisz(const QString &sciezka, const QByteArray &bajty) {
        QFile f(sciezka);
        if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size())
            qFatal("cannot write %s", qPrintable(sciezka));
    }
    // typ is the number of the chosen file type, counted from 1: text, XML, all files. The answer
    // is queued first because the click consumes it at once.
    void Zapisz_Przyciskiem(const QString &sciezka, int typ = 1) {
        d_.odpowiedzi.push_back(TWybranyPlik{sciezka, typ});
        Klik(QStringLiteral("btn_Zapisz_"));
    }
    void Wczytaj_Przyciskiem(const QString &sciezka, int typ = 1) {
        d_.odpowiedzi.push_back(TWybranyPlik{sciezka, typ});
        Klik(QStringLiteral("btn_Wczytaj_"));
    }
    // Everything that a load may change (bar rows 1..n).
    QStringList Stan_Okna(int n) const {
        // A flat list of strings, so two states can be compared with one QCOMPARE. The order is
        // arbitrary but fixed. The six result captions are not part of it; tests that care about
        // them append Podpisy(). n may not exceed 50, the number of rows in the table.
        QStringList s;
        for (const char *p : Pola)
            s << E(QString::fromLatin1(p))->text();
        for (const char *p : Pola)
            s << Opis(QString::fromLatin1(p))->text();
        for (const char *p : Pola)
            s << QString::number(E(QString::fromLatin1(p))->isVisible());
        s << E("lbe_licz_pret_")->text() << QString::number(E("lbe_M0e_")->isEnabled());
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= 3; ++j)
                s << E(Komorka(i, j))->text();
        s << QString::number(K<QTabWidget>("pgc_Zakladki_")->currentIndex());
        for (const char *b : {"rdb_Usztywn_", "rdb_Nieusztywn_", "chb_M0e_", "chb_K1_K2_"})
            s << QString::number(K<QAbstractButton>(QString::fromLatin1(b))->isChecked());
        // The visibility of the MEde label stands for the bracing choice having reached the
        // results group, not just the radio button.
        s << QString::number(L("lbl_MNS_Mede_")->isVisible());
        return s;
    }
    // A full input set that differs from the start-up one everywhere.
    void Wypelnij_Inaczej() {
        // Expects a freshly opened window: the two check boxes are toggled, not set, so a second
        // call would switch them back. Afterwards the column is unbraced, M0e can be edited and k1
        // and k2 are given by the user.
        Klik_Zakladke(1);
        Klik(QStringLiteral("rdb_Nieusztywn_"));
        Klik(QStringLiteral("chb_M0e_"));
        Klik(QStringLiteral("chb_K1_K2_"));
        // The clicks above come first, since the k1/k2 option overwrites two of these edits. k
        // counts up before use, so the fields get "1,5", "2,5" up to "20,5"; the third one, bd1,
        // ends as 3,5.
        int k = 0;
        for (const char *p : Pola)
            E(QString::fromLatin1(p))->setText(QStringLiteral("%1,5").arg(++k));
        // Three bars with distinct cells: row 1 gets "0,11", "0,12", "0,13" and row 3 ends with
        // "0,33". A load that swapped rows or columns would show up.
        Ustaw_Liczbe(3);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                E(Komorka(i, j))->setText(QStringLiteral("0,%1%2").arg(i).arg(j));
    }
    // Ends every line with koniec, the last one included, as the program's own text file does. The
    // texts go through Latin-1, so they must be plain characters; Polish letters need the
    // Windows-1250 path of a real save.
    static QByteArray Plik_Linii(const QStringList &linie, const char *koniec = "\r\n") {
        QByteArray b;
        for (const QString &l : linie)
            b += l.toLatin1() + koniec;
        return b;
    }
    static QStringList Linie_Startowe() {
        return {"0",   "1",   "TRUE", "FALSE", "50", "1,4", "0,4", "0,6", "0,2", "0,1",
                "0,4", "0,1", "0,3",  "10",    "30", "0,1", "0,1", "5",   "300", "0,7",
                "1,5", "0",   "435",  "200",   "1",  "0",   "0",   "0"};
    }

private slots:
    // Runs before each test and data row. The recorder is shared by the whole run and must be
    // emptied here; the window is new and needs no reset.
    void init() {
        d_.komunikaty.clear();
        d_.odpowiedzi.clear();
        d_.dialogi.clear();
        // The display name belongs to the application, not to the window, so an earlier language
        // test would otherwise leave the English name behind.
        QGuiApplication::setApplicationDisplayName(Tx(0, 0));
        // The callback takes the errors the window catches itself. It reports through the same
        // recorder that answers the dialogs, so both kinds of message end up in one list, in
        // order.
        okno_ = std::make_unique<Tfrm_Trevana>(
            d_, [this](const std::exception &e) { except_.Pokaz_Blad(e); });
        okno_->show();
        okno_->activateWindow();
        // Key presses and focus checks depend on the window being active, and activation arrives
        // through the event loop.
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        katalog_ = std::make_unique<QTemporaryDir>();
        QVERIFY(katalog_->isValid());
    }
    // The window goes first, while the folder and the recorder still exist.
    void cleanup() {
        okno_.reset();
        katalog_.reset();
        // Makes silence part of every test: a message that was not expected, or was checked but
        // not cleared, fails it. Tests that say nothing about messages therefore still prove that
        // none appeared.
        QVERIFY2(d_.komunikaty.isEmpty(), qPrintable(d_.komunikaty.join(QStringLiteral(" | "))));
    }

    // --- start-up and the window

    void Stan_Po_Starcie() {
        QCOMPARE(okno_->objectName(), QStringLiteral("frm_Trevana"));
        QCOMPARE(okno_->size(), QSize(991, 475));
        // Equal minimum and maximum mean that the window cannot be resized, which is what lets the
        // position tables below use fixed pixels.
        QCOMPARE(okno_->minimumSize(), okno_->maximumSize());
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Wpływ smukłości"));
        auto *zakladki = K<QTabWidget>("pgc_Zakladki_");
        QCOMPARE(zakladki->currentIndex(), 0);
        QCOMPARE(zakladki->currentWidget()->objectName(), QStringLiteral("tsh_Prostokat_"));
        QCOMPARE(okno_->Projekt().Stan.Typ_Przekroju, 0);
        QVERIFY(okno_->Projekt().Stan.Usztywniony);
        for (const char *n : {"lbe_fck_", "lbe_wsp_", "lbe_bd1_", "lbe_h_"})
            QVERIFY2(E(n)->isVisible() && Opis(n)->isVisible(), n);
        for (const char *n : {"lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_", "lbe_r_"})
            QVERIFY2(!E(n)->isVisible() && !Opis(n)->isVisible(), n);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("b [m]"));
        // The radius edit shares its place with the width edit. That works because the circle
        // shows r and hides bd1, while the other sections do the opposite.
        QCOMPARE(E("lbe_r_")->y(), E("lbe_bd1_")->y());
        QCOMPARE(Opis("lbe_r_")->y(), Opis("lbe_bd1_")->y());
        QVERIFY(K<QRadioButton>("rdb_Usztywn_")->isChecked());
        QVERIFY(!K<QRadioButton>("rdb_Nieusztywn_")->isChecked());
        QVERIFY(!K<QCheckBox>("chb_K1_K2_")->isChecked());
        QCOMPARE(Opis("lbe_Teta1_K1_")->text(), QStringLiteral("teta1 [rad]"));
        QCOMPARE(Opis("lbe_Teta2_K2_")->text(), QStringLiteral("teta2 [rad]"));
        // The ticked box means that M0e is not given by the user, so its edit and caption start
        // disabled.
        QVERIFY(K<QCheckBox>("chb_M0e_")->isChecked());
        QVERIFY(!E("lbe_M0e_")->isEnabled());
        QVERIFY(!Opis("lbe_M0e_")->isEnabled());
        QCOMPARE(E("lbe_M0e_")->text(), QStringLiteral("0"));
        QCOMPARE(Podpisy(), Poczatkowe);
        for (const char *n : Wyniki)
            QVERIFY2(L(n)->isVisible(), n);
        for (const char *n : {"lbl_tekst_MNS_", "lbl_tekst_MNK_", "lbl_lambda1_", "lbl_lambda2_",
                              "lbl_lim_symbol_", "lbl_nierownosc_"})
            QVERIFY2(L(n)->isVisible(), n);
        // The start-up sign has a leading space and differs from the "<=" written by a first-order
        // run, so later tests can tell that a run took place.
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral(" >"));
        QCOMPARE(L("lbl_lambda1_")->text(), QStringLiteral("λ"));
        QCOMPARE(L("lbl_lambda2_")->text(), QStringLiteral("λ"));
        QCOMPARE(L("lbl_lim_symbol_")->text(), QStringLiteral("lim"));
        // One bar row: number 1 and three cells "0".
        QCOMPARE(E("lbe_licz_pret_")->text(), QStringLiteral("1"));
        QVERIFY(E("lbe_licz_pret_")->isReadOnly());
        QVERIFY(L("lbl_pret_1")->isVisible());
        QCOMPARE(L("lbl_pret_1")->text(), QStringLiteral("1"));
        for (int j = 1; j <= 3; ++j) {
            QVERIFY(E(Komorka(1, j))->isVisible());
            QCOMPARE(E(Komorka(1, j))->text(), QStringLiteral("0"));
            QCOMPARE(E(Komorka(1, j))->alignment(), Qt::AlignCenter);
        }
        QVERIFY(!L("lbl_pret_2")->isVisible());
        QVERIFY(!E(Komorka(2, 1))->isVisible());
        // The default button answers the Enter key from the edits; Enter_Rysuje relies on it.
        QVERIFY(K<QPushButton>("btn_Pokaz_")->isDefault());
        QCOMPARE(L("img_LogoZorvan_")->toolTip(), QStringLiteral("Zorvan Tervik, kliknij po info"));
        QCOMPARE(L("img_Polski_")->toolTip(), QStringLiteral("wersja polska"));
        QCOMPARE(L("img_English_")->toolTip(), QStringLiteral("english version"));
        for (const char *n : {"img_Polski_", "img_English_", "img_LogoZorvan_"})
            QVERIFY2(!L(n)->pixmap().isNull(), n);
    }

    // The row name is the object name of the control, which the test reads back with
    // currentDataTag(). Rectangles are relative to the parent, so the row has to name the right
    // parent too.
    void Miejsca_Kontrolek_data() {
        QTest::addColumn<QString>("rodzic");
        QTest::addColumn<QRect>("miejsce");
        const auto w = [](const char *nazwa, const char *rodzic, QRect r) {
            QTest::newRow(nazwa) << QString::fromLatin1(rodzic) << r;
        };
        w("pgc_Zakladki_", "frm_Trevana", {5, 5, 400, 463});
        w("pnl_Beton_", "tsh_Prostokat_", {3, 6, 110, 420});
        w("pnl_Stal_", "tsh_Prostokat_", {125, 6, 260, 350});
        w("pnl_Usztywn_", "tsh_Prostokat_", {125, 362, 260, 35});
        w("btn_Wczytaj_", "tsh_Prostokat_", {167, 403, 75, 25});
        w("btn_Zapisz_", "tsh_Prostokat_", {282, 403, 75, 25});
        w("lbe_fck_", "pnl_Beton_", {15, 45, 80, 21});
        w("lbe_wsp_", "pnl_Beton_", {15, 90, 80, 21});
        w("lbe_bd1_", "pnl_Beton_", {15, 145, 80, 21});
        w("lbe_h_", "pnl_Beton_", {15, 192, 80, 21});
        w("lbe_bs_", "pnl_Beton_", {15, 240, 80, 21});
        w("lbe_t1_", "pnl_Beton_", {15, 288, 80, 21});
        w("lbe_bd2_", "pnl_Beton_", {15, 336, 80, 21});
        w("lbe_t2_", "pnl_Beton_", {15, 384, 80, 21});
        // The same rectangle as lbe_bd1_ on purpose; the two edits are not shown together.
        w("lbe_r_", "pnl_Beton_", {15, 145, 80, 21});
        w("lbe_fyd_", "pnl_Stal_", {36, 45, 80, 21});
        w("lbe_Es_", "pnl_Stal_", {143, 45, 80, 21});
        w("lbe_licz_pret_", "pnl_Stal_", {36, 90, 80, 21});
        w("upd_licz_pret_", "pnl_Stal_", {116, 90, 15, 21});
        w("btn_Pokaz_", "pnl_Stal_", {143, 90, 80, 21});
        w("scb_Prety_", "pnl_Stal_", {7, 145, 245, 200});
        w("rdb_Usztywn_", "pnl_Usztywn_", {10, 9, 120, 17});
        w("rdb_Nieusztywn_", "pnl_Usztywn_", {130, 9, 120, 17});
        w("gbx_Dane_", "frm_Trevana", {410, 5, 573, 130});
        w("chb_K1_K2_", "gbx_Dane_", {30, 20, 200, 17});
        w("lbe_M01_", "gbx_Dane_", {5, 60, 80, 21});
        w("lbe_M02_", "gbx_Dane_", {5, 105, 80, 21});
        w("lbe_Teta1_K1_", "gbx_Dane_", {101, 60, 80, 21});
        w("lbe_Teta2_K2_", "gbx_Dane_", {101, 105, 80, 21});
        w("lbe_L_", "gbx_Dane_", {197, 60, 80, 21});
        w("lbe_NEd_", "gbx_Dane_", {197, 105, 80, 21});
        w("lbe_Md_Mc_", "gbx_Dane_", {293, 60, 80, 21});
        w("lbe_pelz_", "gbx_Dane_", {293, 104, 80, 21});
        w("btn_Obliczenia_", "gbx_Dane_", {483, 95, 75, 25});
        w("chb_M0e_", "gbx_Dane_", {400, 20, 160, 17});
        w("lbe_M0e_", "gbx_Dane_", {480, 60, 80, 21});
        w("pnl_Przekroj_", "frm_Trevana", {410, 138, 380, 330});
        w("img_Przekroj_", "pnl_Przekroj_", {1, 1, 378, 328});
        w("gbx_Wyniki_", "frm_Trevana", {805, 150, 180, 250});
        w("pnl_Polski_", "frm_Trevana", {805, 413, 56, 26});
        w("pnl_English_", "frm_Trevana", {805, 442, 56, 26});
        w("pnl_LogoZorvan_", "frm_Trevana", {870, 412, 116, 56});
        w("img_LogoZorvan_", "pnl_LogoZorvan_", {3, 3, 110, 50});
    }
    void Miejsca_Kontrolek() {
        QFETCH(QString, rodzic);
        QFETCH(QRect, miejsce);
        QWidget *w = K(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(w->parentWidget()->objectName(), rodzic);
        QCOMPARE(w->geometry(), miejsce);
    }

    // Start-up positions and texts of labels that do not belong to an edit. Their sizes are not
    // compared. lbl_Beton_ stands at x = 38 here and moves to 39 once the Polish flag is clicked.
    void Miejsca_Etykiet_data() {
        QTest::addColumn<QString>("rodzic");
        QTest::addColumn<QPoint>("miejsce");
        QTest::addColumn<QString>("napis");
        const auto w = [](const char *nazwa, const char *rodzic, QPoint p, const QString &napis) {
            QTest::newRow(nazwa) << QString::fromLatin1(rodzic) << p << napis;
        };
        w("lbl_Beton_", "pnl_Beton_", {38, 8}, "Beton");
        w("lbl_Stal_", "pnl_Stal_", {119, 8}, "Stal");
        w("lbl_num_pret_", "pnl_Stal_", {15, 126}, "nr");
        w("lbl_wspX_", "pnl_Stal_", {53, 126}, "X [m]");
        w("lbl_wspY_", "pnl_Stal_", {113, 126}, "Y [m]");
        w("lbl_pole_", "pnl_Stal_", {163, 126}, "pole [cm2]");
        w("lbl_lambda1_", "gbx_Wyniki_", {50, 20}, "λ");
        w("lbl_nierownosc_", "gbx_Wyniki_", {70, 20}, " >");
        w("lbl_lambda2_", "gbx_Wyniki_", {105, 20}, "λ");
        w("lbl_lim_symbol_", "gbx_Wyniki_", {115, 25}, "lim");
        w("lbl_tekst_MNS_", "gbx_Wyniki_", {18, 50}, "Metoda nominalnej sztywności");
        w("lbl_MNS_Med1_", "gbx_Wyniki_", {30, 75}, "MEd1 = 0,00 kNm");
        w("lbl_MNS_Med2_", "gbx_Wyniki_", {30, 100}, "MEd2 =  0,00 kNm");
        w("lbl_MNS_Mede_", "gbx_Wyniki_", {30, 125}, "MEde =  0,00 kNm");
        w("lbl_tekst_MNK_", "gbx_Wyniki_", {18, 150}, "Metoda nominalnej krzywizny");
        w("lbl_MNK_Med1_", "gbx_Wyniki_", {30, 175}, "MEd1 =  0,00 kNm");
        w("lbl_MNK_Med2_", "gbx_Wyniki_", {30, 200}, "MEd2 =  0,00 kNm");
        w("lbl_MNK_Mede_", "gbx_Wyniki_", {30, 225}, "MEde =  0,00 kNm");
    }
    void Miejsca_Etykiet() {
        QFETCH(QString, rodzic);
        QFETCH(QPoint, miejsce);
        QFETCH(QString, napis);
        QLabel *l = L(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(l->parentWidget()->objectName(), rodzic);
        QCOMPARE(l->pos(), miejsce);
        QCOMPARE(l->text(), napis);
    }

    // Start-up captions and values for the 21 captioned edits, hidden ones included. The captions
    // are decoded as UTF-8 because several of them contain Polish letters.
    void Edycje_Z_Opisami_data() {
        QTest::addColumn<QString>("opis");
        QTest::addColumn<QString>("tekst");
        const std::pair<const char *, std::pair<const char *, const char *>> wiersze[] = {
            {"lbe_fck_", {"fck [MPa]", "50"}},
            {"lbe_wsp_", {"częściowy wsp.", "1,4"}},
            {"lbe_bd1_", {"b [m]", "0,4"}},
            {"lbe_h_", {"h [m]", "0,6"}},
            {"lbe_bs_", {"bs [m]", "0,2"}},
            {"lbe_t1_", {"t1 [m]", "0,1"}},
            {"lbe_bd2_", {"bd2 [m]", "0,4"}},
            {"lbe_t2_", {"t2 [m]", "0,1"}},
            {"lbe_r_", {"r [m]", "0,3"}},
            {"lbe_fyd_", {"fyd [MPa]", "435"}},
            {"lbe_Es_", {"Es [GPa]", "200"}},
            {"lbe_licz_pret_", {"liczba prętów", "1"}},
            {"lbe_M01_", {"M01 [kNm]", "10"}},
            {"lbe_M02_", {"M02 [kNm]", "30"}},
            {"lbe_Teta1_K1_", {"teta1 [rad]", "0,1"}},
            {"lbe_Teta2_K2_", {"teta2 [rad]", "0,1"}},
            {"lbe_L_", {"L [m]", "5"}},
            {"lbe_NEd_", {"NEd [kN]", "300"}},
            {"lbe_Md_Mc_", {"M0Eqp / M0Ed", "0,7"}},
            {"lbe_pelz_", {"wsp. pełzania", "1,5"}},
            {"lbe_M0e_", {"M0e [kNm]", "0"}}};
        for (const auto &[nazwa, w] : wiersze)
            QTest::newRow(nazwa) << QString::fromUtf8(w.first) << QString::fromUtf8(w.second);
    }
    void Edycje_Z_Opisami() {
        QFETCH(QString, opis);
        QFETCH(QString, tekst);
        const QString nazwa = QString::fromLatin1(QTest::currentDataTag());
        QLineEdit *e = E(nazwa);
        QCOMPARE(e->text(), tekst);
        QCOMPARE(e->alignment(), Qt::AlignCenter);
        QCOMPARE(Opis(nazwa)->text(), opis);
        // The caption stands above its edit, left-aligned with it.
        QCOMPARE(Opis(nazwa)->x(), e->x());
        // QRect::bottom() is the last row inside the rectangle, so adding 4 means three free pixel
        // rows between the caption and its edit.
        QCOMPARE(Opis(nazwa)->geometry().bottom() + 4, e->y());
    }

    void Kolejnosc_Tabulatora() {
        // Tab moves through the concrete panel, then the steel panel.
        E("lbe_fck_")->setFocus();
        // The order while the rectangle tab is active. Tab passes over the hidden edits, so lbe_h_
        // is followed by lbe_fyd_ in the steel panel. On another tab the sequence would be longer.
        const char *kolejne[] = {"lbe_wsp_", "lbe_bd1_",       "lbe_h_",    "lbe_fyd_",
                                 "lbe_Es_",  "lbe_licz_pret_", "btn_Pokaz_"};
        for (const char *n : kolejne) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(n));
        }
        // In the data group: the check box, then the edits column by column.
        K("chb_K1_K2_")->setFocus();
        const char *dane[] = {"lbe_M01_",        "lbe_M02_", "lbe_Teta1_K1_", "lbe_Teta2_K2_",
                              "lbe_L_",          "lbe_NEd_", "lbe_Md_Mc_",    "lbe_pelz_",
                              "btn_Obliczenia_", "chb_M0e_"};
        for (const char *n : dane) {
            // The key goes to whichever widget has the focus now, so the loop walks the chain as a
            // user would and stops at the first wrong step.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(n));
        }
    }

    // --- the results reset

    void Klik_Zeruje_Wyniki_data() {
        // The number is a tab on which the edit is visible, since a hidden edit cannot be clicked:
        // bs, t1, bd2 and t2 need the I-section and r needs the circle.
        QTest::addColumn<int>("zakladka");
        const std::pair<const char *, int> wiersze[] = {
            {"lbe_fck_", 0},     {"lbe_wsp_", 0},      {"lbe_bd1_", 0},      {"lbe_h_", 0},
            {"lbe_bs_", 2},      {"lbe_t1_", 2},       {"lbe_bd2_", 2},      {"lbe_t2_", 2},
            {"lbe_r_", 3},       {"lbe_fyd_", 0},      {"lbe_Es_", 0},       {"lbe_M01_", 0},
            {"lbe_M02_", 0},     {"lbe_Teta1_K1_", 0}, {"lbe_Teta2_K2_", 0}, {"lbe_L_", 0},
            {"lbe_NEd_", 0},     {"lbe_Md_Mc_", 0},    {"lbe_pelz_", 0},     {"edt_pret_1_1", 0},
            {"edt_pret_1_2", 0}, {"edt_pret_1_3", 0}};
        for (const auto &[nazwa, zakladka] : wiersze)
            QTest::newRow(nazwa) << zakladka;
    }
    // The reset hangs on the mouse press in an edit, not on a change of text or focus. The test
    // runs a calculation, types, and then clicks, to keep the three causes apart.
    void Klik_Zeruje_Wyniki() {
        QFETCH(int, zakladka);
        const QString nazwa = QString::fromLatin1(QTest::currentDataTag());
        Klik_Zakladke(zakladka);
        Oblicz();
        const QStringList wyniki = Podpisy();
        // The first start-up caption equals the reset one, so a difference here proves that the
        // run wrote a result. Without it the later comparison would pass even if the click did
        // nothing.
        QVERIFY(wyniki[0] != Wyzerowane[0]);
        // Visibility is remembered before the click because the reset writes texts and must leave
        // hidden labels hidden.
        const QList<bool> widoczne = {L("lbl_MNS_Mede_")->isVisible(),
                                      L("lbl_MNK_Med1_")->isVisible()};
        // Reaching the edit with the keyboard and typing keeps the results.
        QLineEdit *e = E(nazwa);
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("7"));
        QCOMPARE(Podpisy(), wyniki);
        // A mouse click resets the six captions and nothing else.
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(Podpisy(), Wyzerowane);
        // The sign of the last run remains after the reset; it does not go back to " >".
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral("<="));
        QCOMPARE((QList<bool>{L("lbl_MNS_Mede_")->isVisible(), L("lbl_MNK_Med1_")->isVisible()}),
                 widoczne);
        QVERIFY(!L("lbl_tekst_MNS_")->isVisible());
    }

    // The other side of Klik_Zeruje_Wyniki: moving by keyboard and typing keep old results, and so
    // do clicks into the two edits that are not tied to the reset.
    void Tabulator_I_Pisanie_Nie_Zeruja() {
        Oblicz();
        const QStringList wyniki = Podpisy();
        E("lbe_fck_")->setFocus();
        QTest::keyClick(E("lbe_fck_"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), E("lbe_wsp_"));
        QTest::keyClicks(E("lbe_wsp_"), QStringLiteral("1,5"));
        QCOMPARE(E("lbe_wsp_")->text(), QStringLiteral("1,5"));
        QCOMPARE(Podpisy(), wyniki);
        // Neither a click into the count field nor into M0e resets.
        Klik(QStringLiteral("chb_M0e_"));
        // The M0e edit takes mouse input only while enabled, which is why the check box is clicked
        // just before.
        QTest::mouseClick(E("lbe_M0e_"), Qt::LeftButton);
        QTest::mouseClick(E("lbe_licz_pret_"), Qt::LeftButton);
        QCOMPARE(Podpisy(), wyniki);
    }

    // --- tabs

    void Zakladki_data() {
        // Expected state of the four tabs: the captions of bd1 and t1, which depend on the
        // section, and the dimension edits that are shown or hidden.
        QTest::addColumn<int>("indeks");
        QTest::addColumn<QString>("napis");
        QTest::addColumn<QString>("opis_bd1");
        QTest::addColumn<QString>("opis_t1");
        QTest::addColumn<QStringList>("widoczne");
        QTest::addColumn<QStringList>("ukryte");
        QTest::newRow("Teownik") << 1 << "Teownik"
                                 << "bd [m]"
                                 << "t [m]"
                                 << QStringList{"lbe_bd1_", "lbe_h_", "lbe_bs_", "lbe_t1_"}
                                 << QStringList{"lbe_bd2_", "lbe_t2_", "lbe_r_"};
        QTest::newRow("Dwuteownik")
            << 2 << "Dwuteownik"
            << "bd1 [m]"
            << "t1 [m]"
            << QStringList{"lbe_bd1_", "lbe_h_", "lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_"}
            << QStringList{"lbe_r_"};
        QTest::newRow("Kolo") << 3 << "Koło"
                              << "bd [m]"
                              << "t [m]" << QStringList{"lbe_r_"}
                              << QStringList{"lbe_bd1_", "lbe_h_",   "lbe_bs_",
                                             "lbe_t1_",  "lbe_bd2_", "lbe_t2_"};
        // The rectangle hides t1, yet its caption is checked as "t [m]". At start-up it reads "t1
        // [m]"; the T-section visited first by the test gives it the short form.
        QTest::newRow("Prostokat")
            << 0 << "Prostokąt"
            << "b [m]"
            << "t [m]" << QStringList{"lbe_bd1_", "lbe_h_"}
            << QStringList{"lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_", "lbe_r_"};
    }
    void Zakladki() {
        QFETCH(int, indeks);
        QFETCH(QString, napis);
        QFETCH(QString, opis_bd1);
        QFETCH(QString, opis_t1);
        QFETCH(QStringList, widoczne);
        QFETCH(QStringList, ukryte);
        // Start from the T-section, so that every row is reached by a change.
        Klik_Zakladke(indeks == 1 ? 2 : 1);
        // Fills in results on the starting tab, so that the reset caused by the tab change can be
        // seen.
        Oblicz();
        QVERIFY(Podpisy() != Wyzerowane);
        Klik_Zakladke(indeks);
        auto *zakladki = K<QTabWidget>("pgc_Zakladki_");
        QCOMPARE(zakladki->currentIndex(), indeks);
        QCOMPARE(zakladki->tabText(indeks), napis);
        QCOMPARE(int{okno_->Projekt().Stan.Typ_Przekroju}, indeks);
        QCOMPARE(Podpisy(), Wyzerowane);
        // The shared panels stand on the active sheet, at the same places.
        for (const char *n :
             {"pnl_Beton_", "pnl_Stal_", "pnl_Usztywn_", "btn_Wczytaj_", "btn_Zapisz_"}) {
            // There is one set of panels and buttons for four sheets. A tab change gives them a
            // new parent, and Qt hides a widget when it is reparented, so both the parent and the
            // visibility are checked.
            QCOMPARE(K(n)->parentWidget(), zakladki->currentWidget());
            QVERIFY2(K(n)->isVisible(), n);
        }
        QCOMPARE(K("pnl_Stal_")->pos(), QPoint(125, 6));
        QCOMPARE(Opis("lbe_bd1_")->text(), opis_bd1);
        QCOMPARE(Opis("lbe_t1_")->text(), opis_t1);
        for (const QString &n : widoczne)
            QVERIFY2(E(n)->isVisible() && Opis(n)->isVisible(), qPrintable(n));
        for (const QString &n : ukryte)
            QVERIFY2(!E(n)->isVisible() && !Opis(n)->isVisible(), qPrintable(n));
        QVERIFY(E("lbe_fck_")->isVisible() && E("lbe_wsp_")->isVisible());
    }

    // The captions have to be rewritten on each change, not just the first one: going from tab 1
    // to 2 and back must restore "bd [m]" and "t [m]". On the rectangle, bd1 becomes "b [m]" while
    // t1 keeps its last caption.
    void Zakladki_Zmieniaja_Opisy() {
        Klik_Zakladke(1);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("bd [m]"));
        QCOMPARE(Opis("lbe_t1_")->text(), QStringLiteral("t [m]"));
        Klik_Zakladke(2);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("bd1 [m]"));
        QCOMPARE(Opis("lbe_t1_")->text(), QStringLiteral("t1 [m]"));
        Klik_Zakladke(1);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("bd [m]"));
        QCOMPARE(Opis("lbe_t1_")->text(), QStringLiteral("t [m]"));
        Klik_Zakladke(0);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("b [m]"));
        QCOMPARE(Opis("lbe_t1_")->text(), QStringLiteral("t [m]"));
        // Hidden edits keep their texts.
        E("lbe_bs_")->setText(QStringLiteral("0,25"));
        // Goes through the circle, which hides bs, and back to a tab that shows it.
        Klik_Zakladke(3);
        Klik_Zakladke(1);
        QCOMPARE(E("lbe_bs_")->text(), QStringLiteral("0,25"));
    }

    // The stored dimensions and the texts in the fields are two separate states. btn_Pokaz_ copies
    // the texts into the project; a tab change draws with what was stored before.
    void Zakladka_Rysuje_Z_Zapamietanych_Wymiarow() {
        // A tab switch draws the stored dimensions; the refresh reads the fields.
        E("lbe_h_")->setText(QStringLiteral("1,2"));
        Klik_Zakladke(1);
        QCOMPARE(okno_->Projekt().Stan.Przekroj.h, 0.6);
        // The T-section has eight corners, and the first one is repeated to close the line, which
        // makes nine points.
        QCOMPARE(Obrys().Punkty.size(), std::size_t{9});
        QCOMPARE(Obrys().Punkty[0], (TPunkt{83, 5}));
        Klik(QStringLiteral("btn_Pokaz_"));
        QCOMPARE(okno_->Projekt().Stan.Przekroj.h, 1.2);
        QVERIFY(Obrys().Punkty[0] != (TPunkt{83, 5}));
    }

    // --- options

    void Opcja_K1_K2() {
        // A click on this option changes the meaning of two edits, so their old numbers are
        // dropped: both go to "0,1" and the results are reset. It happens in both directions.
        Oblicz();
        E("lbe_Teta1_K1_")->setText(QStringLiteral("0,5"));
        E("lbe_Teta2_K2_")->setText(QStringLiteral("0,7"));
        Klik(QStringLiteral("chb_K1_K2_"));
        QVERIFY(okno_->Projekt().Flagi.K1_K2_Uzytkownika);
        QCOMPARE(Opis("lbe_Teta1_K1_")->text(), QStringLiteral("k1 [-]"));
        QCOMPARE(Opis("lbe_Teta2_K2_")->text(), QStringLiteral("k2 [-]"));
        QCOMPARE(E("lbe_Teta1_K1_")->text(), QStringLiteral("0,1"));
        QCOMPARE(E("lbe_Teta2_K2_")->text(), QStringLiteral("0,1"));
        QCOMPARE(Podpisy(), Wyzerowane);
        Oblicz();
        // A value typed as k1 must not survive as teta1 when the option is switched off.
        E("lbe_Teta1_K1_")->setText(QStringLiteral("2"));
        Klik(QStringLiteral("chb_K1_K2_"));
        QVERIFY(!okno_->Projekt().Flagi.K1_K2_Uzytkownika);
        QCOMPARE(Opis("lbe_Teta1_K1_")->text(), QStringLiteral("teta1 [rad]"));
        QCOMPARE(Opis("lbe_Teta2_K2_")->text(), QStringLiteral("teta2 [rad]"));
        QCOMPARE(E("lbe_Teta1_K1_")->text(), QStringLiteral("0,1"));
        QCOMPARE(E("lbe_Teta2_K2_")->text(), QStringLiteral("0,1"));
        QCOMPARE(Podpisy(), Wyzerowane);
    }

    // Unlike the k1/k2 option, this one changes just the flag and the enabled state. The typed M0e
    // and the results stay, so the user can switch it back without losing the 15.
    void Opcja_M0e() {
        Oblicz();
        const QStringList wyniki = Podpisy();
        E("lbe_M0e_")->setText(QStringLiteral("15"));
        Klik(QStringLiteral("chb_M0e_"));
        QVERIFY(!okno_->Projekt().Flagi.Bez_Obciazenia_Poprzecznego);
        QVERIFY(E("lbe_M0e_")->isEnabled());
        QVERIFY(Opis("lbe_M0e_")->isEnabled());
        QCOMPARE(Podpisy(), wyniki);
        Klik(QStringLiteral("chb_M0e_"));
        QVERIFY(okno_->Projekt().Flagi.Bez_Obciazenia_Poprzecznego);
        QVERIFY(!E("lbe_M0e_")->isEnabled());
        QCOMPARE(E("lbe_M0e_")->text(), QStringLiteral("15"));
        QCOMPARE(Podpisy(), wyniki);
    }

    // The bracing choice decides whether MEde is shown for both methods, and a real change resets
    // the results. Clicking the button that is already chosen must not, so the test compares the
    // captions around such a click.
    void Slup_Usztywniony_Lub_Nie() {
        Oblicz();
        Klik(QStringLiteral("rdb_Nieusztywn_"));
        QVERIFY(!okno_->Projekt().Stan.Usztywniony);
        QVERIFY(!L("lbl_MNS_Mede_")->isVisible());
        QVERIFY(!L("lbl_MNK_Mede_")->isVisible());
        QCOMPARE(Podpisy(), Wyzerowane);
        // A click on the choice already made changes nothing.
        E("lbe_Teta1_K1_")->setText(QStringLiteral("0"));
        E("lbe_Teta2_K2_")->setText(QStringLiteral("0"));
        Oblicz();
        // Shows that the run reached the first-order outcome, so the captions saved next hold its
        // results.
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral("<="));
        const QStringList wyniki = Podpisy();
        Klik(QStringLiteral("rdb_Nieusztywn_"));
        QCOMPARE(Podpisy(), wyniki);
        Klik(QStringLiteral("rdb_Usztywn_"));
        QVERIFY(okno_->Projekt().Stan.Usztywniony);
        QVERIFY(L("lbl_MNS_Mede_")->isVisible());
        QVERIFY(L("lbl_MNK_Mede_")->isVisible());
        // The caption reappears in its reset form, not with the value it had while hidden.
        QCOMPARE(L("lbl_MNS_Mede_")->text(), QStringLiteral("MEde = 0,00 kNm"));
        QCOMPARE(Podpisy(), Wyzerowane);
    }

    // The message text is looked up at the moment of the click, so a language change counts at
    // once.
    void Logo() {
        Klik(QStringLiteral("img_LogoZorvan_"));
        QCOMPARE(d_.komunikaty, QStringList{Tx(5, 0)});
        Klik(QStringLiteral("img_English_"));
        Klik(QStringLiteral("img_LogoZorvan_"));
        QCOMPARE(d_.komunikaty, (QStringList{Tx(5, 0), Tx(5, 1)}));
        // Guards the test itself: with equal texts in both languages, the check above could not
        // tell them apart.
        QVERIFY(Tx(5, 0) != Tx(5, 1));
        d_.komunikaty.clear();
    }

    // --- the bar table

    void Liczba_Pretow_Od_1_Do_50() {
        // Walks through the whole range of the bar count. The limits matter as much as the steps:
        // an arrow that cannot change the count must not reset the results either.
        Oblicz();
        // At 1 the lower arrow does nothing, not even the results reset.
        const QStringList wyniki = Podpisy();
        Strzalka(false);
        QCOMPARE(Liczba_Pretow(), 1);
        QCOMPARE(Podpisy(), wyniki);
        for (int n = 2; n <= 50; ++n) {
            Strzalka(true);
            QCOMPARE(Liczba_Pretow(), n);
            QVERIFY(L(QStringLiteral("lbl_pret_%1").arg(n))->isVisible());
            QVERIFY(E(Komorka(n, 3))->isVisible());
            // Row 51 does not exist and K() would end the run, so the check for the next hidden
            // row stops at 49.
            if (n < 50) QVERIFY(!E(Komorka(n + 1, 1))->isVisible());
        }
        QCOMPARE(Podpisy(), Wyzerowane);
        Oblicz();
        const QStringList przy50 = Podpisy();
        // Already at 50: neither the count nor the new results may change.
        Strzalka(true);
        QCOMPARE(Liczba_Pretow(), 50);
        QCOMPARE(Podpisy(), przy50);
        // Row 50 at its place; the scroll box reaches it.
        QCOMPARE(L("lbl_pret_50")->pos(), QPoint(5, 1086));
        QCOMPARE(L("lbl_pret_50")->text(), QStringLiteral("50"));
        // The cells of a row are 50 wide and start 60 apart: 60 * j - 30 gives x = 30, 90 and 150.
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(E(Komorka(50, j))->geometry(), QRect(60 * j - 30, 1083, 50, 21));
        auto *przewijanie = K<QScrollArea>("scb_Prety_");
        przewijanie->ensureWidgetVisible(E(Komorka(50, 3)));
        // Row 50 ends at 1083 + 21 = 1104 inside a box 200 high, so the scroll position has to be
        // about 900 to show it. The next check asks for the very end of the range.
        QVERIFY(przewijanie->verticalScrollBar()->value() > 800);
        QCOMPARE(przewijanie->verticalScrollBar()->value(),
                 przewijanie->verticalScrollBar()->maximum());
        // The cell is 21 high; a visible height of 21 means that no part of it is cut off by the
        // scroll box.
        QVERIFY(E(Komorka(50, 3))->visibleRegion().boundingRect().height() == 21);
    }

    // Lowering the count hides rows but does not clear them, so raising it again brings back what
    // was typed.
    void Liczba_Pretow_Ukrywa_I_Zachowuje() {
        Ustaw_Liczbe(5);
        E(Komorka(4, 1))->setText(QStringLiteral("0,1"));
        E(Komorka(5, 3))->setText(QStringLiteral("2,5"));
        Oblicz();
        Strzalka(false);
        QCOMPARE(Podpisy(), Wyzerowane);
        Strzalka(false);
        QCOMPARE(Liczba_Pretow(), 3);
        for (int i = 4; i <= 5; ++i) {
            QVERIFY(!L(QStringLiteral("lbl_pret_%1").arg(i))->isVisible());
            for (int j = 1; j <= 3; ++j)
                QVERIFY(!E(Komorka(i, j))->isVisible());
        }
        QVERIFY(E(Komorka(3, 3))->isVisible());
        Ustaw_Liczbe(5);
        QCOMPARE(E(Komorka(4, 1))->text(), QStringLiteral("0,1"));
        QCOMPARE(E(Komorka(5, 3))->text(), QStringLiteral("2,5"));
        QVERIFY(E(Komorka(5, 3))->isVisible());
        // The cursor keys in the count field step the count too.
        E("lbe_licz_pret_")->setFocus();
        // The count field is read-only for typing, yet Up and Down work like the arrows: 5 goes to
        // 6, then two steps down give 4.
        QTest::keyClick(E("lbe_licz_pret_"), Qt::Key_Up);
        QCOMPARE(Liczba_Pretow(), 6);
        QTest::keyClick(E("lbe_licz_pret_"), Qt::Key_Down);
        QTest::keyClick(E("lbe_licz_pret_"), Qt::Key_Down);
        QCOMPARE(Liczba_Pretow(), 4);
        QVERIFY(!E(Komorka(5, 1))->isVisible());
    }

    // Separates two effects: a click into a cell resets the results without redrawing, while an
    // arrow step reads the table again and redraws.
    void Strzalka_Odswieza_Klik_W_Komorke_Nie() {
        Ustaw_Liczbe(2);
        E(Komorka(2, 1))->setText(QStringLiteral("0,15"));
        E(Komorka(2, 2))->setText(QStringLiteral("-0,25"));
        E(Komorka(2, 3))->setText(QStringLiteral("4,91"));
        const std::size_t bez_preta = Obraz().Rysunek().size();
        QTest::mouseClick(E(Komorka(2, 3)), Qt::LeftButton);
        QCOMPARE(Podpisy(), Wyzerowane);
        QCOMPARE(Obraz().Rysunek().size(), bez_preta);
        // One step up and one down leave the count at 2 but refresh twice. Bar 2 now has an area
        // and adds one primitive; bar 1, with area 0, adds none.
        Strzalka(true);
        Strzalka(false);
        QCOMPARE(Obraz().Rysunek().size(), bez_preta + 1);
    }

    // --- the section picture

    void Rysunek_Przyklady_data() {
        // Outlines in picture pixels for the start-up dimensions. The scale is 530 pixels per
        // metre and the centre (189, 164), so a width of 0,4 gives 212 pixels, from 83 to 295, and
        // a height of 0,6 gives 318, from 5 to 323.
        QTest::addColumn<int>("zakladka");
        QTest::addColumn<QList<QPoint>>("obrys");
        QTest::newRow("prostokat")
            << 0 << QList<QPoint>{{83, 5}, {295, 5}, {295, 323}, {83, 323}, {83, 5}};
        // The web of 0,2 m is 106 pixels wide, from 136 to 242, and the flange of 0,1 m ends at 5
        // + 53 = 58.
        QTest::newRow("teownik") << 1 << QList<QPoint>{{83, 5},   {295, 5},   {295, 58},
                                                       {242, 58}, {242, 323}, {136, 323},
                                                       {136, 58}, {83, 58},   {83, 5}};
        // The lower flange of 0,1 m starts at 323 - 53 = 270.
        QTest::newRow("dwuteownik")
            << 2 << QList<QPoint>{{83, 5},    {295, 5},   {295, 58}, {242, 58}, {242, 270},
                                  {295, 270}, {295, 323}, {83, 323}, {83, 270}, {136, 270},
                                  {136, 58},  {83, 58},   {83, 5}};
        // An ellipse is given by two opposite corners of its box, here lower left and upper right:
        // 189 - 159 = 30 and 189 + 159 = 348 for r = 0,3.
        QTest::newRow("kolo") << 3 << QList<QPoint>{{30, 323}, {348, 5}};
    }
    // The checks go by index, so they also fix the drawing order: background, x axis with letter,
    // y axis with letter, then the outline on top. A bar would follow at index 6; with area 0 none
    // is drawn.
    void Rysunek_Przyklady() {
        QFETCH(int, zakladka);
        QFETCH(QList<QPoint>, obrys);
        Klik_Zakladke(zakladka);
        Klik(QStringLiteral("btn_Pokaz_"));
        const TRysunek &r = Obraz().Rysunek();
        const TRamka &ramka = okno_->Projekt().Ramka;
        QCOMPARE(ramka.Skala, 530.0);
        QCOMPARE(ramka.Poczatek_X, 189);
        QCOMPARE(ramka.Poczatek_Y, 164);
        QCOMPARE(r.size(), std::size_t{6}); // background, axes with letters, outline; no bar
        QCOMPARE(r[0].Rodzaj, TPrymityw::TRodzaj::Wypelnienie);
        QCOMPARE(r[0].Punkty, (std::vector<TPunkt>{{0, 0}, {378, 328}}));
        QVERIFY(r[0].Pedzel == Bialy);
        // The axes start at the centre and run right and up. Pixel rows grow downwards, so the
        // positive y axis ends at row 5.
        QCOMPARE(r[1].Punkty, (std::vector<TPunkt>{{189, 164}, {373, 164}}));
        QVERIFY(r[1].Pioro == Szary);
        QCOMPARE(r[2].Napis, std::string("x"));
        QCOMPARE(r[2].Punkty, (std::vector<TPunkt>{{368, 164}}));
        QCOMPARE(r[3].Punkty, (std::vector<TPunkt>{{189, 164}, {189, 5}}));
        QCOMPARE(r[4].Napis, std::string("y"));
        QCOMPARE(r[4].Punkty, (std::vector<TPunkt>{{194, 5}}));
        // The table uses QPoint, which Qt Test can store; the drawing uses the program's own point
        // type, so the points are converted before comparing.
        std::vector<TPunkt> oczekiwany;
        for (const QPoint &p : obrys)
            oczekiwany.push_back({p.x(), p.y()});
        QCOMPARE(r[5].Rodzaj,
                 zakladka == 3 ? TPrymityw::TRodzaj::Elipsa : TPrymityw::TRodzaj::Lamana);
        QCOMPARE(r[5].Punkty, oczekiwany);
        QVERIFY(r[5].Pioro == Czarny);
        QVERIFY(!r[5].Pedzel);
    }

    // Checks one bar twice, as a drawing primitive and as painted pixels. The bar sits at X = 0,15
    // and Y = -0,25, so a sign mistake in either direction would move it visibly.
    void Rysunek_Pret_I_Piksele() {
        E(Komorka(1, 1))->setText(QStringLiteral("0,15"));
        E(Komorka(1, 2))->setText(QStringLiteral("-0,25"));
        E(Komorka(1, 3))->setText(QStringLiteral("4,91"));
        Klik(QStringLiteral("btn_Pokaz_"));
        const TRysunek &r = Obraz().Rysunek();
        QCOMPARE(r.size(), std::size_t{7});
        QCOMPARE(r[6].Rodzaj, TPrymityw::TRodzaj::Elipsa);
        // An area of 4,91 cm² is a diameter of about 2,5 cm, or 13,25 pixels. The centre is 189 +
        // 79,5 = 268,5 and 164 + 132,5 = 296,5, so half the diameter to each side rounds to
        // 262..275 and 290..303.
        QCOMPARE(r[6].Punkty, (std::vector<TPunkt>{{262, 303}, {275, 290}}));
        QVERIFY(r[6].Pedzel == Limonkowy);
        // The painted image.
        const QImage obraz = K<TObraz>("img_Przekroj_")->grab().toImage();
        // grab() delivers device pixels, so this size and the pixel positions below hold for a
        // device pixel ratio of 1.
        QCOMPARE(obraz.size(), QSize(378, 328));
        const auto kolor = [&](int x, int y) { return QColor(obraz.pixel(x, y)); };
        const QColor bialy(255, 255, 255), szary(128, 128, 128), czarny(0, 0, 0), lime(0, 255, 0);
        // Corners and edges of the outline. (189, 5) is also the end of the y axis and must be
        // black, because the outline is painted after the axes.
        for (QPoint p : {QPoint(83, 5), QPoint(295, 5), QPoint(295, 323), QPoint(83, 323),
                         QPoint(150, 5), QPoint(83, 100), QPoint(189, 5)})
            QCOMPARE(kolor(p.x(), p.y()), czarny);
        for (QPoint p : {QPoint(189, 164), QPoint(250, 164), QPoint(373, 164), QPoint(189, 100)})
            QCOMPARE(kolor(p.x(), p.y()), szary);
        // (150, 100) lies inside the rectangle and is white because the outline has no fill. (40,
        // 164) and (189, 200) lie left of and below the centre, where no axis runs.
        for (QPoint p :
             {QPoint(0, 0), QPoint(377, 327), QPoint(40, 164), QPoint(150, 100), QPoint(189, 200)})
            QCOMPARE(kolor(p.x(), p.y()), bialy);
        // Centre of the bar in the fill colour; the two checks after it hit its left and upper
        // edge, drawn in black.
        QCOMPARE(kolor(268, 296), lime);
        QCOMPARE(kolor(262, 296), czarny);
        QCOMPARE(kolor(268, 290), czarny);
    }

    void Rysunek_Kolo_Piksele() {
        Klik_Zakladke(3);
        Klik(QStringLiteral("btn_Pokaz_"));
        const QImage obraz = K<TObraz>("img_Przekroj_")->grab().toImage();
        const auto kolor = [&](int x, int y) { return QColor(obraz.pixel(x, y)); };
        // The ellipse box is normalised: the circle spans columns 30..348, rows 5..323.
        QCOMPARE(kolor(30, 164), QColor(0, 0, 0));
        QCOMPARE(kolor(189, 5), QColor(0, 0, 0));
        // Inside the circle, about 110 pixels from the centre against a radius of 159, so white
        // shows that the circle is not filled.
        QCOMPARE(kolor(100, 100), QColor(255, 255, 255));
        QCOMPARE(kolor(250, 164), QColor(128, 128, 128));
    }

    // A refresh that fails must not flood the user: the same failing input is reported once,
    // however many times the window is painted. The test goes through a failing input, a different
    // failing input and a corrected one.
    void Blad_Odswiezenia_Raz_Na_Zmiane() {
        E("lbe_bd1_")->setText(QStringLiteral("0"));
        Klik(QStringLiteral("btn_Pokaz_"));
        const QString blad = Prefiks + QStringLiteral("Floating point division by zero");
        QCOMPARE(d_.komunikaty, QStringList{blad});
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{1}); // only the white background
        // Repaints of the window do not repeat the report.
        for (int i = 0; i < 3; ++i) {
            // repaint() paints at once, and processEvents() then delivers anything the paint has
            // put off, so a delayed second report would be caught as well.
            okno_->repaint();
            QCoreApplication::processEvents();
        }
        QCOMPARE(d_.komunikaty.size(), 1);
        // Another input that fails is reported once, after the paint.
        E("lbe_bd1_")->setText(QStringLiteral("0,0"));
        okno_->repaint();
        // "0,0" is the same number as "0" but a different text, and counts as new input. The paint
        // itself must not open a message box, so the list is still unchanged until the event loop
        // runs.
        QCOMPARE(d_.komunikaty.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(d_.komunikaty, (QStringList{blad, blad}));
        okno_->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(d_.komunikaty.size(), 2);
        // Corrected, the repaint draws it again.
        E("lbe_bd1_")->setText(QStringLiteral("0,4"));
        // Correcting the text is enough; no button has to be pressed for the failed picture to
        // come back with its 6 primitives.
        okno_->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(d_.komunikaty.size(), 2);
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{6});
        d_.komunikaty.clear();
    }

    // The rows are read and drawn one after the other. An unreadable cell stops the refresh at its
    // row, but what was drawn before stays.
    void Blad_Komorki_Rysuje_Wczesniejsze() {
        E(Komorka(1, 3))->setText(QStringLiteral("4,91"));
        Ustaw_Liczbe(3);
        E(Komorka(2, 2))->setText(QString());
        // Drops whatever the steps so far may have reported, so the next check sees the report of
        // the button alone.
        d_.komunikaty.clear();
        Klik(QStringLiteral("btn_Pokaz_"));
        QCOMPARE(d_.komunikaty,
                 QStringList{Prefiks + QStringLiteral("'' is not a valid floating point value")});
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{7}); // the bar of row 1 stays drawn
        QCOMPARE(Obraz().Rysunek().back().Pedzel, std::optional<TKolor>(Limonkowy));
        d_.komunikaty.clear();
        // With one row in use the empty cell is ignored.
        Ustaw_Liczbe(1);
        // On the way from 3 rows to 1 the window is refreshed with row 2 still in use, so the
        // empty cell can be reported once more; that is not what is tested here.
        d_.komunikaty.clear();
        Klik(QStringLiteral("btn_Pokaz_"));
        QVERIFY(d_.komunikaty.isEmpty());
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{7});
    }

    // A height that is not a number is handled differently from a bad bar cell: the last good
    // value, 0,6, stays in use and no message appears, which cleanup() confirms.
    void Litery_W_Wysokosci() {
        E("lbe_h_")->setText(QStringLiteral("abc"));
        Klik(QStringLiteral("btn_Pokaz_"));
        QCOMPARE(okno_->Projekt().Stan.Przekroj.h, 0.6);
        QCOMPARE(Obrys().Punkty[0], (TPunkt{83, 5}));
    }

    // Enter in an edit presses the default button and so reads the fields. Both the main and the
    // keypad Enter key are covered, and both the dimension edits and the bar cells.
    void Enter_Rysuje() {
        QLineEdit *h = E("lbe_h_");
        h->setFocus();
        // Selects the old text so that typing replaces it; otherwise "1,2" would be added to what
        // is already there.
        h->selectAll();
        QTest::keyClicks(h, QStringLiteral("1,2"));
        // Typing alone does not redraw; the outline still has its old corner.
        QCOMPARE(Obrys().Punkty[0], (TPunkt{83, 5}));
        QTest::keyClick(h, Qt::Key_Return);
        QCOMPARE(okno_->Projekt().Stan.Przekroj.h, 1.2);
        QVERIFY(Obrys().Punkty[0] != (TPunkt{83, 5}));
        // From a bar cell too.
        E(Komorka(1, 3))->setText(QStringLiteral("4,91"));
        E(Komorka(1, 3))->setFocus();
        QTest::keyClick(E(Komorka(1, 3)), Qt::Key_Enter);
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{7});
    }

    // --- the calculation run

    void Bieg_Pierwszego_Rzedu() {
        // The start-up data lead to a first-order result. The labels are checked against a second
        // run of the core with the same inputs, so the test does not depend on particular numbers.
        Oblicz();
        const TPanelWynikow p = Panel_Rdzenia(TWynikBiegu::Pierwszy_Rzad);
        Porownaj_Z_Panelem(p);
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral("<="));
        QVERIFY(!L("lbl_tekst_MNS_")->isVisible() && !L("lbl_tekst_MNK_")->isVisible());
        QVERIFY(L("lbl_MNS_Med1_")->isVisible() && L("lbl_MNS_Med2_")->isVisible());
        for (const char *n : {"lbl_MNS_Mede_", "lbl_MNK_Med1_", "lbl_MNK_Med2_", "lbl_MNK_Mede_"})
            QVERIFY2(!L(n)->isVisible(), n);
        QVERIFY(L("lbl_MNS_Med1_")->text().startsWith(QStringLiteral("MEd1 = ")));
        QVERIFY(L("lbl_MNS_Med1_")->text().endsWith(QStringLiteral(" kNm")));
        QVERIFY(d_.komunikaty.isEmpty());
    }

    void Bieg_Usztywniony_Smukly() {
        // With L = 20 the column is slender and both methods give results. The same column with L
        // = 2 then goes back to first order, which must hide labels that the first run had shown.
        Przyklad("0", "20");
        Oblicz();
        Porownaj_Z_Panelem(Panel_Rdzenia(TWynikBiegu::Drugi_Rzad));
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral(" >"));
        for (const char *n : {"lbl_tekst_MNS_", "lbl_tekst_MNK_", "lbl_MNS_Med1_", "lbl_MNS_Med2_",
                              "lbl_MNS_Mede_", "lbl_MNK_Med1_", "lbl_MNK_Med2_", "lbl_MNK_Mede_"})
            QVERIFY2(L(n)->isVisible(), n);
        // "%8.2f": the value right-aligned in 8 characters behind "= ".
        QCOMPARE(L("lbl_MNS_Med1_")->text(), QStringLiteral("MEd1 =    82,50 kNm"));
        // After a first-order run the second-order labels hide again.
        E("lbe_L_")->setText(QStringLiteral("2"));
        Oblicz();
        QVERIFY(!L("lbl_tekst_MNK_")->isVisible() && !L("lbl_MNK_Med1_")->isVisible());
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral("<="));
    }

    // The unbraced case needs non-zero k values here, 3 at both ends, to reach the second order
    // with a length of 2,5. The bracing is switched after filling in and before the run, since
    // switching resets results.
    void Bieg_Nieusztywniony_Smukly() {
        Przyklad("3", "2,5");
        Klik(QStringLiteral("rdb_Nieusztywn_"));
        Oblicz();
        const TPanelWynikow p = Panel_Rdzenia(TWynikBiegu::Drugi_Rzad);
        Porownaj_Z_Panelem(p);
        QVERIFY(!L("lbl_MNS_Mede_")->isVisible() && !L("lbl_MNK_Mede_")->isVisible());
        QVERIFY(L("lbl_MNK_Med2_")->isVisible() && L("lbl_tekst_MNK_")->isVisible());
        // Hidden, they hold the zero results.
        QCOMPARE(L("lbl_MNS_Mede_")->text(), QStringLiteral("MEde =     0,00 kNm"));
        // "0,00" has 4 characters and is padded to 8, so five spaces follow "=". A reset caption
        // has one, which shows that these zeros were written by the run.
        QCOMPARE(L("lbl_MNK_Mede_")->text(), QStringLiteral("MEde =     0,00 kNm"));
    }

    // Three ways a run can stop early: moments that do not fit, a given M0e that is not positive,
    // and an unreadable bar cell. In all three the captions of the last complete run stay.
    void Bieg_Zatrzymany_Nie_Zmienia_Wynikow() {
        Oblicz();
        const QStringList wyniki = Podpisy();
        // M01 = 40 exceeds the start-up M02 of 30, and the run asks for corrected moments. This is
        // a plain message without the error prefix.
        E("lbe_M01_")->setText(QStringLiteral("40"));
        Oblicz();
        QCOMPARE(d_.komunikaty, QStringList{QStringLiteral("Popraw wartości momentów")});
        QCOMPARE(Podpisy(), wyniki);
        // A given M0e must be positive, in the language of the window.
        E("lbe_M01_")->setText(QStringLiteral("10"));
        Klik(QStringLiteral("chb_M0e_"));
        Klik(QStringLiteral("img_English_"));
        Oblicz();
        QCOMPARE(d_.komunikaty.last(), QStringLiteral("M0e value must be positive"));
        // The run also moves the focus to the field to be corrected.
        QCOMPARE(QApplication::focusWidget(), E("lbe_M0e_"));
        QCOMPARE(Podpisy(), wyniki);
        // An error before the methods goes to the error report.
        E(Komorka(1, 1))->setText(QStringLiteral("x"));
        Oblicz();
        QCOMPARE(d_.komunikaty.last(),
                 Prefiks + QStringLiteral("'x' is not a valid floating point value"));
        QCOMPARE(Podpisy(), wyniki);
        d_.komunikaty.clear();
    }

    // Rows name the flag to click and the message expected in that language.
    void Blad_Metody_W_Obu_Jezykach_data() {
        QTest::addColumn<QString>("flaga");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("pl") << "img_Polski_"
                            << "błąd: ro < 0,002, popraw dane";
        QTest::newRow("en") << "img_English_"
                            << "error: ro < 0,002, change data";
    }
    void Blad_Metody_W_Obu_Jezykach() {
        QFETCH(QString, flaga);
        QFETCH(QString, komunikat);
        Przyklad("0", "20");
        Oblicz();
        const QStringList wyniki = Podpisy();
        // Eight bars of 0,1 cm² make 0,8 cm² in a section of 2400 cm², a ratio of about 0,0003 and
        // below the limit of 0,002. The worked example has 25,12 cm², about 0,0105.
        for (int i = 1; i <= 8; ++i)
            E(Komorka(i, 3))->setText(QStringLiteral("0,1"));
        Klik(flaga);
        Oblicz();
        // An error found by a method is shown as it is, without the prefix used for caught
        // exceptions, and it follows the language.
        QCOMPARE(d_.komunikaty, QStringList{komunikat});
        QCOMPARE(Podpisy(), wyniki);
        d_.komunikaty.clear();
    }

    void Wyjatek_Zdarzenia_Trafia_Do_Raportu() {
        // Whatever leaves an event handler is reported, with the Polish
        // prefix in either language.
        Klik(QStringLiteral("img_English_"));
        // sendEvent() handles the event before it returns, passing through the application object,
        // which has to catch the exception. If it let it through, the exception would end the test
        // at this call.
        TZawodny zawodny;
        QEvent zdarzenie(QEvent::User);
        QCoreApplication::sendEvent(&zawodny, &zdarzenie);
        QCOMPARE(d_.komunikaty, QStringList{Prefiks + QStringLiteral("awaria w zdarzeniu")});
        d_.komunikaty.clear();
    }

    // --- the language

    void Jezyk_Angielski_I_Polski() {
        // A run with both methods visible comes first, so the language change has results and
        // shown labels that it could spoil.
        Przyklad("0", "20");
        Oblicz();
        const QStringList wyniki = Podpisy();
        QVERIFY(L("lbl_MNS_Mede_")->isVisible());
        // Captions made of symbols have no entry for translation and must read the same after each
        // switch.
        const QStringList opisy_bez_tlumaczenia = {
            Opis("lbe_fck_")->text(), Opis("lbe_Teta1_K1_")->text(), L("lbl_wspX_")->text(),
            L("lbl_num_pret_")->text()};
        // English comes first, because the window starts in Polish and a first click on the Polish
        // flag would show little. The second pass proves that everything finds its way back.
        for (std::uint8_t j : {std::uint8_t{1}, std::uint8_t{0}}) {
            Klik(j ? QStringLiteral("img_English_") : QStringLiteral("img_Polski_"));
            QCOMPARE(okno_->Jezyk(), j);
            QCOMPARE(QGuiApplication::applicationDisplayName(), Tx(0, j));
            QCOMPARE(okno_->windowTitle(), Tx(1, j));
            QCOMPARE(K<QPushButton>("btn_Obliczenia_")->text(), Tx(2, j));
            QCOMPARE(K<QGroupBox>("gbx_Dane_")->title(), Tx(3, j));
            QCOMPARE(K<QGroupBox>("gbx_Wyniki_")->title(), Tx(4, j));
            QCOMPARE(L("img_LogoZorvan_")->toolTip(), Tx(6, j));
            QCOMPARE(L("lbl_Beton_")->text(), Tx(9, j));
            QCOMPARE(L("lbl_Stal_")->text(), Tx(10, j));
            QCOMPARE(Opis("lbe_wsp_")->text(), Tx(11, j));
            QCOMPARE(Opis("lbe_licz_pret_")->text(), Tx(12, j));
            QCOMPARE(L("lbl_pole_")->text(), Tx(13, j));
            QCOMPARE(K<QPushButton>("btn_Pokaz_")->text(), Tx(14, j));
            QCOMPARE(K<QRadioButton>("rdb_Usztywn_")->text(), Tx(15, j));
            QCOMPARE(K<QRadioButton>("rdb_Nieusztywn_")->text(), Tx(16, j));
            QCOMPARE(K<QPushButton>("btn_Wczytaj_")->text(), Tx(17, j));
            QCOMPARE(K<QPushButton>("btn_Zapisz_")->text(), Tx(18, j));
            QCOMPARE(K<QCheckBox>("chb_K1_K2_")->text(), Tx(19, j));
            QCOMPARE(K<QCheckBox>("chb_M0e_")->text(), Tx(20, j));
            QCOMPARE(Opis("lbe_pelz_")->text(), Tx(21, j));
            QCOMPARE(L("lbl_tekst_MNS_")->text(), Tx(22, j));
            QCOMPARE(L("lbl_tekst_MNK_")->text(), Tx(23, j));
            // The four tab titles are entries 24 to 27 of the text table, in tab order.
            for (int i = 0; i < 4; ++i)
                QCOMPARE(K<QTabWidget>("pgc_Zakladki_")->tabText(i), Tx(24 + i, j));
            // Two centred headings change length with the language and are moved to fit, while the
            // other controls keep their places.
            QCOMPARE(L("lbl_Beton_")->x(), j ? 30 : 39);
            QCOMPARE(L("lbl_Stal_")->x(), j ? 116 : 119);
            // Results, states and untranslated captions stay.
            QCOMPARE(Podpisy(), wyniki);
            QVERIFY(L("lbl_MNS_Mede_")->isVisible() && L("lbl_tekst_MNK_")->isVisible());
            QVERIFY(K<QCheckBox>("chb_K1_K2_")->isChecked());
            QCOMPARE((QStringList{Opis("lbe_fck_")->text(), Opis("lbe_Teta1_K1_")->text(),
                                  L("lbl_wspX_")->text(), L("lbl_num_pret_")->text()}),
                     opisy_bez_tlumaczenia);
            QCOMPARE(L("img_Polski_")->toolTip(), QStringLiteral("wersja polska"));
        }
        // The comparisons above take both sides from the same table. These two fixed words make
        // sure that the table really has English in language 1.
        QCOMPARE(Tx(4, 1), QStringLiteral("Results"));
        QCOMPARE(Tx(24, 1), QStringLiteral("Rectangle"));
    }

    // Clicking the flag of the language already in use still applies the language, and its
    // position for lbl_Beton_ is one pixel to the right of the start-up position. The results keep
    // their start-up form, which shows that no reset is involved.
    void Flaga_Polska_Po_Starcie() {
        QCOMPARE(L("lbl_Beton_")->x(), 38);
        Klik(QStringLiteral("img_Polski_"));
        QCOMPARE(L("lbl_Beton_")->x(), 39);
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Wpływ smukłości"));
        QCOMPARE(Podpisy(), Poczatkowe);
    }

    void Napisy_Mieszcza_Sie() {
        // In both languages, on every tab: each caption fits its control and
        // each control stays inside its parent.
        for (const char *flaga : {"img_Polski_", "img_English_"}) {
            Klik(QString::fromLatin1(flaga));
            for (int t = 0; t < 4; ++t) {
                Klik_Zakladke(t);
                for (QAbstractButton *b : okno_->findChildren<QAbstractButton *>()) {
                    // Buttons without text, such as arrows Qt creates inside other widgets, have
                    // no caption to measure.
                    if (!b->isVisible() || b->text().isEmpty()) continue;
                    // A push button needs its text plus a few pixels for the frame. For check
                    // boxes and radio buttons sizeHint() is used, because it includes the
                    // indicator beside the text.
                    const int potrzeba = qobject_cast<QPushButton *>(b)
                                             ? b->fontMetrics().horizontalAdvance(b->text()) + 6
                                             : b->sizeHint().width();
                    QVERIFY2(potrzeba <= b->width(),
                             qPrintable(b->objectName() + ": " + b->text()));
                }
                // Labels showing a picture are exempt from the text width but must still lie
                // inside their parent.
                for (QLabel *l : okno_->findChildren<QLabel *>()) {
                    if (!l->isVisible()) continue;
                    QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width() ||
                                 !l->pixmap().isNull(),
                             qPrintable(l->objectName()));
                    QVERIFY2(l->parentWidget()->rect().contains(l->geometry()),
                             qPrintable(l->objectName()));
                }
                // Captions do not overlap each other.
                for (QWidget *rodzic : okno_->findChildren<QWidget *>()) {
                    QList<QWidget *> dzieci;
                    // Compares children of the same parent, because geometry() is relative to it.
                    // Hidden ones are left out: the edits for r and bd1 share one place and would
                    // be reported as an overlap.
                    for (QObject *o : rodzic->children())
                        if (auto *w = qobject_cast<QWidget *>(o);
                            w && w->isVisible() &&
                            (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) ||
                             qobject_cast<QLineEdit *>(w)))
                            dzieci << w;
                    // Starting b behind a checks each pair once and does not compare a widget with
                    // itself.
                    for (int a = 0; a < dzieci.size(); ++a)
                        for (int b = a + 1; b < dzieci.size(); ++b)
                            QVERIFY2(!dzieci[a]->geometry().intersects(dzieci[b]->geometry()),
                                     qPrintable(dzieci[a]->objectName() + " / " +
                                                dzieci[b]->objectName()));
                }
            }
        }
    }
    // --- the data file

    void Zapis_Po_Starcie() {
        // A save from an untouched window must match Linie_Startowe() byte for byte, CR LF line
        // ends included. The values of hidden edits are written too.
        const QString sciezka = Plik(QStringLiteral("start.txt"));
        Zapisz_Przyciskiem(sciezka);
        QCOMPARE(Czytaj(sciezka), Plik_Linii(Linie_Startowe()));
        QCOMPARE(d_.dialogi.size(), std::size_t{1});
        const TUstawieniaDialogu &u = d_.dialogi[0];
        QVERIFY(u.Zapis);
        QCOMPARE(u.Tytul, QStringLiteral("Zapisywanie danych"));
        QCOMPARE(u.Nazwa, QStringLiteral("dane_smukłość"));
        QCOMPARE(u.Rozszerzenie, QStringLiteral("txt"));
        QCOMPARE(u.Filtry, (QStringList{"Pliki tekstowe (*.txt)", "Pliki konfiguracyjne (*.xml)",
                                        "Wszystkie pliki (*)"}));
        // Nothing in the window changes, no message confirms it.
        QCOMPARE(Podpisy(), Poczatkowe);
    }

    // No answer is queued, so both dialogs count as cancelled. Inputs, results and folder have to
    // stay as they were.
    void Anulowanie_Niczego_Nie_Zmienia() {
        Oblicz();
        const QStringList stan = Stan_Okna(1) + Podpisy();
        Klik(QStringLiteral("btn_Zapisz_"));
        Klik(QStringLiteral("btn_Wczytaj_"));
        QCOMPARE(d_.dialogi.size(), std::size_t{2});
        QVERIFY(!d_.dialogi[1].Zapis);
        QCOMPARE(d_.dialogi[1].Tytul, QStringLiteral("Wczytywanie danych"));
        QCOMPARE(d_.dialogi[1].Filtry, d_.dialogi[0].Filtry);
        QCOMPARE(d_.dialogi[1].Nazwa, QStringLiteral("dane_smukłość"));
        QCOMPARE(Stan_Okna(1) + Podpisy(), stan);
        QVERIFY(QDir(katalog_->path()).isEmpty());
    }

    // The first character shows which format was written: a text file begins with the section
    // type, 1 after Wypelnij_Inaczej(), and XML begins with "<". The last row saves as XML and
    // loads as "all files", where the content has to decide.
    void Zapis_Zmiana_Wczytanie_data() {
        QTest::addColumn<int>("typ_zapisu");
        QTest::addColumn<int>("typ_odczytu");
        QTest::addColumn<char>("pierwszy_znak");
        QTest::newRow("tekst") << 1 << 1 << '1';
        QTest::newRow("xml") << 2 << 2 << '<';
        QTest::newRow("wszystkie pliki: tekst") << 3 << 3 << '1';
        QTest::newRow("xml rozpoznany po tresci") << 2 << 3 << '<';
    }
    // Saves a filled window, changes all of its inputs, loads the file and expects the saved state
    // back. Five bars are set before loading three, so the load also has to reduce the table.
    void Zapis_Zmiana_Wczytanie() {
        QFETCH(int, typ_zapisu);
        QFETCH(int, typ_odczytu);
        QFETCH(char, pierwszy_znak);
        Wypelnij_Inaczej();
        const QStringList zapisany = Stan_Okna(3);
        // The name has no suffix, so the format can come only from the chosen type or the content.
        const QString sciezka = Plik(QStringLiteral("dane"));
        Zapisz_Przyciskiem(sciezka, typ_zapisu);
        QCOMPARE(Czytaj(sciezka).at(0), pierwszy_znak);
        // Change everything back, more bars, a run with results.
        Klik_Zakladke(3);
        Klik(QStringLiteral("rdb_Usztywn_"));
        Klik(QStringLiteral("chb_M0e_"));
        Klik(QStringLiteral("chb_K1_K2_"));
        for (const char *p : Pola)
            E(QString::fromLatin1(p))->setText(QStringLiteral("7"));
        Ustaw_Liczbe(5);
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 3; ++j)
                E(Komorka(i, j))->setText(QStringLiteral("-1"));
        // Makes sure that the window really differs before the load; otherwise a load that does
        // nothing would pass.
        QVERIFY(Stan_Okna(3) != zapisany);
        Wczytaj_Przyciskiem(sciezka, typ_odczytu);
        QCOMPARE(Stan_Okna(3), zapisany);
        QCOMPARE(Podpisy(), Wyzerowane);
        QCOMPARE(int{okno_->Projekt().Stan.Typ_Przekroju}, 1);
        QVERIFY(!okno_->Projekt().Stan.Usztywniony);
        // Rows beyond the loaded count keep their texts, hidden.
        QCOMPARE(E(Komorka(4, 1))->text(), QStringLiteral("-1"));
        QVERIFY(!E(Komorka(4, 1))->isVisible());
        // The section was refreshed from the loaded texts (bars drawn).
        QCOMPARE(okno_->Projekt().Stan.Przekroj.bd1, 3.5);
        // Six primitives for background, axes, letters and outline, plus the three bars with areas
        // 0,13, 0,23 and 0,33.
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{6 + 3});
    }

    // Loading has to do the same work as a click on a tab: move the shared panels to the sheet of
    // the loaded section, show its edits and draw its shape.
    void Wczytanie_Kola() {
        Klik_Zakladke(3);
        E("lbe_r_")->setText(QStringLiteral("0,25"));
        const QString sciezka = Plik(QStringLiteral("kolo.txt"));
        Zapisz_Przyciskiem(sciezka);
        Klik_Zakladke(1);
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(K<QTabWidget>("pgc_Zakladki_")->currentIndex(), 3);
        QCOMPARE(K("pnl_Beton_")->parentWidget()->objectName(), QStringLiteral("tsh_Kolo_"));
        QVERIFY(E("lbe_r_")->isVisible());
        for (const char *n : {"lbe_bd1_", "lbe_h_", "lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_"})
            QVERIFY2(!E(n)->isVisible(), n);
        QCOMPARE(okno_->Projekt().Stan.Przekroj.r, 0.25);
        QCOMPARE(Obraz().Rysunek()[5].Rodzaj, TPrymityw::TRodzaj::Elipsa);
    }

    void Wczytanie_Przestawia_K1_K2_I_Zachowuje_Linie_16_17() {
        QStringList linie = Linie_Startowe();
        linie[3] = "TRUE";
        linie[15] = "2,5";
        linie[16] = "3,5";
        const QString sciezka = Plik(QStringLiteral("k.txt"));
        Zapisz(sciezka, Plik_Linii(linie));
        Wczytaj_Przyciskiem(sciezka);
        QVERIFY(K<QCheckBox>("chb_K1_K2_")->isChecked());
        QVERIFY(okno_->Projekt().Flagi.K1_K2_Uzytkownika);
        QCOMPARE(Opis("lbe_Teta1_K1_")->text(), QStringLiteral("k1 [-]"));
        QCOMPARE(Opis("lbe_Teta2_K2_")->text(), QStringLiteral("k2 [-]"));
        QCOMPARE(E("lbe_Teta1_K1_")->text(), QStringLiteral("2,5"));
        QCOMPARE(E("lbe_Teta2_K2_")->text(), QStringLiteral("3,5"));
    }

    void Linia_2_Inna_Niz_0_I_1_Zachowuje_Wybor_data() {
        QTest::addColumn<bool>("usztywniony");
        QTest::newRow("usztywniony") << true;
        QTest::newRow("nieusztywniony") << false;
    }
    void Linia_2_Inna_Niz_0_I_1_Zachowuje_Wybor() {
        QFETCH(bool, usztywniony);
        if (!usztywniony) Klik(QStringLiteral("rdb_Nieusztywn_"));
        QStringList linie = Linie_Startowe();
        linie[1] = "7";
        const QString sciezka = Plik(QStringLiteral("7.txt"));
        Zapisz(sciezka, Plik_Linii(linie));
        Wczytaj_Przyciskiem(sciezka);
        QVERIFY(d_.komunikaty.isEmpty());
        QCOMPARE(K<QRadioButton>("rdb_Usztywn_")->isChecked(), usztywniony);
        QCOMPARE(K<QRadioButton>("rdb_Nieusztywn_")->isChecked(), !usztywniony);
        QCOMPARE(okno_->Projekt().Stan.Usztywniony, usztywniony);
        QCOMPARE(L("lbl_MNS_Mede_")->isVisible(), usztywniony);
    }

    // The words are accepted in any mix of upper and lower case. A number works too: 0 is false,
    // and other integers such as 1 and -2 are true.
    void Wartosci_Logiczne_data() {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<bool>("wartosc");
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("tRuE") << "tRuE" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("-2") << "-2" << true;
        QTest::newRow("0") << "0" << false;
    }
    void Wartosci_Logiczne() {
        QFETCH(QString, linia);
        QFETCH(bool, wartosc);
        QStringList linie = Linie_Startowe();
        linie[2] = linia;
        const QString sciezka = Plik(QStringLiteral("b.txt"));
        Zapisz(sciezka, Plik_Linii(linie));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(K<QCheckBox>("chb_M0e_")->isChecked(), wartosc);
        QCOMPARE(okno_->Projekt().Flagi.Bez_Obciazenia_Poprzecznego, wartosc);
        QCOMPARE(E("lbe_M0e_")->isEnabled(), !wartosc);
    }

    // A file with bare LF must load like one with CR LF. The first, fifth and 24th lines are
    // checked, so a shift in counting lines would be noticed.
    void Plik_Z_LF() {
        const QString sciezka = Plik(QStringLiteral("lf.txt"));
        QStringList linie = Linie_Startowe();
        linie[0] = "2";
        linie[4] = "35";
        Zapisz(sciezka, Plik_Linii(linie, "\n"));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(E("lbe_fck_")->text(), QStringLiteral("35"));
        QCOMPARE(E("lbe_Es_")->text(), QStringLiteral("200"));
        QCOMPARE(K<QTabWidget>("pgc_Zakladki_")->currentIndex(), 2);
    }

    void Polskie_Znaki_Tam_I_Z_Powrotem() {
        E("lbe_fck_")->setText(QStringLiteral("ąęłóśżź"));
        E("lbe_M0e_")->setText(QStringLiteral("Ćń"));
        const QString sciezka = Plik(QStringLiteral("pl.txt"));
        Zapisz_Przyciskiem(sciezka);
        const QByteArray bajty = Czytaj(sciezka);
        QCOMPARE(bajty.split('\n').at(4), QByteArray("\xB9\xEA\xB3\xF3\x9C\xBF\x9F\r"));
        E("lbe_fck_")->setText(QStringLiteral("50"));
        E("lbe_M0e_")->setText(QStringLiteral("0"));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(E("lbe_fck_")->text(), QStringLiteral("ąęłóśżź"));
        QCOMPARE(E("lbe_M0e_")->text(), QStringLiteral("Ćń"));
    }

    // A save that fails must leave the earlier file as it was. A writer that emptied the file
    // before converting the text would fail this test.
    void Nieudany_Zapis_Zostawia_Poprzedni_Plik() {
        const QString sciezka = Plik(QStringLiteral("stary.txt"));
        Zapisz_Przyciskiem(sciezka);
        const QByteArray przedtem = Czytaj(sciezka);
        // A text the code page cannot hold: the save is refused whole.
        E("lbe_L_")->setText(QStringLiteral("5 漢"));
        Zapisz_Przyciskiem(sciezka);
        QCOMPARE(
            d_.komunikaty,
            QStringList{Prefiks + QStringLiteral("The character '漢' (U+6F22) in line 18 cannot be "
                                                 "written in the Windows-1250 code page")});
        QCOMPARE(Czytaj(sciezka), przedtem);
        // A folder that does not exist.
        d_.komunikaty.clear();
        E("lbe_L_")->setText(QStringLiteral("5"));
        Zapisz_Przyciskiem(Plik(QStringLiteral("brak/dane.txt")));
        QCOMPARE(d_.komunikaty.size(), 1);
        QVERIFY(d_.komunikaty[0].startsWith(Prefiks));
        // The missing folder is not created and no partial file appears.
        QVERIFY(!QFile::exists(Plik(QStringLiteral("brak/dane.txt"))));
        QCOMPARE(Czytaj(sciezka), przedtem);
        d_.komunikaty.clear();
    }

    // Each row damages one thing in an otherwise good file and names the full message, with the
    // line number counted from 1. linie is rebuilt for each row so that faults do not add up.
    void Odrzucone_Pliki_Niczego_Nie_Zmieniaja_data() {
        QTest::addColumn<QByteArray>("zawartosc");
        QTest::addColumn<QString>("komunikat");
        QStringList linie = Linie_Startowe();
        QTest::newRow("urwany po linii 20")
            << Plik_Linii(linie.mid(0, 20))
            << "'''' is not a valid integer value (line 25, past the end of the file)";
        linie = Linie_Startowe();
        linie[2] = "tak";
        QTest::newRow("zle slowo w linii 3")
            << Plik_Linii(linie) << "'tak' is not a valid boolean value (line 3)";
        linie = Linie_Startowe();
        linie[0] = "7";
        QTest::newRow("typ 7") << Plik_Linii(linie)
                               << "Not a data file: section type 7 in line 1 (expected 0 to 3)";
        linie = Linie_Startowe();
        // The range is checked before the bars are read: the message names the count of 51, not
        // the 50 bars that have no lines in this file.
        linie[24] = "51";
        QTest::newRow("51 pretow")
            << Plik_Linii(linie) << "Not a data file: bar count 51 in line 25 (expected 1 to 50)";
        linie = Linie_Startowe();
        linie[0] = "x";
        QTest::newRow("litera w linii 1") << Plik_Linii(linie) << "Invalid numeric input (line 1)";
    }
    // A refused file must leave no half-loaded window. All lines have to be read and checked
    // before the first control changes, so the test starts from a state that differs from the file
    // nearly everywhere.
    void Odrzucone_Pliki_Niczego_Nie_Zmieniaja() {
        QFETCH(QByteArray, zawartosc);
        QFETCH(QString, komunikat);
        Wypelnij_Inaczej();
        Oblicz();
        // The run with these made-up inputs may report something itself, which is not under test.
        d_.komunikaty.clear();
        const QStringList stan = Stan_Okna(3) + Podpisy();
        const auto rysunek = Obraz().Rysunek().size();
        const QString sciezka = Plik(QStringLiteral("zly.txt"));
        Zapisz(sciezka, zawartosc);
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(d_.komunikaty, QStringList{Prefiks + komunikat});
        QCOMPARE(Stan_Okna(3) + Podpisy(), stan);
        QCOMPARE(Obraz().Rysunek().size(), rysunek);
        d_.komunikaty.clear();
        // A file that is not there.
        Wczytaj_Przyciskiem(Plik(QStringLiteral("nie_ma.txt")));
        QCOMPARE(d_.komunikaty, QStringList{Prefiks + QStringLiteral("No such file or directory")});
        QCOMPARE(Stan_Okna(3) + Podpisy(), stan);
        d_.komunikaty.clear();
    }

    // The language is a setting of the window, not of the data. The file saved in English equals
    // the Polish one, and loading it leaves either language in place.
    void Jezyk_Nie_Jest_Zapisywany() {
        Klik(QStringLiteral("img_English_"));
        const QString sciezka = Plik(QStringLiteral("en.txt"));
        Zapisz_Przyciskiem(sciezka);
        QCOMPARE(Czytaj(sciezka), Plik_Linii(Linie_Startowe()));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(okno_->Jezyk(), std::uint8_t{1});
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Slenderness effect"));
        Klik(QStringLiteral("img_Polski_"));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(okno_->Jezyk(), std::uint8_t{0});
    }

    // A dimension that the present section does not use is still saved and loaded. bs is typed on
    // the T-section, hidden by the rectangle, and comes back without becoming visible.
    void Ukryte_Wymiary_Przetrwaja() {
        Klik_Zakladke(1);
        E("lbe_bs_")->setText(QStringLiteral("0,25"));
        Klik_Zakladke(0);
        const QString sciezka = Plik(QStringLiteral("t.txt"));
        Zapisz_Przyciskiem(sciezka);
        E("lbe_bs_")->setText(QStringLiteral("0,3"));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(E("lbe_bs_")->text(), QStringLiteral("0,25"));
        QVERIFY(!E("lbe_bs_")->isVisible());
    }
    // The only test that opens real file dialogs; elsewhere the recorder answers. It covers what
    // the recorder cannot show: the numbering of file types, the added suffix and the result of
    // cancelling.
    void Dialogi_Qt_Zwracaja_Plik_I_Typ() {
        // The real dialogs behind the seam, answered as a user would.
        TDialogiQt qt;
        TUstawieniaDialogu zapis;
        zapis.Zapis = true;
        zapis.Tytul = QStringLiteral("Zapisywanie danych");
        zapis.Nazwa = QStringLiteral("dane_smukłość");
        zapis.Rozszerzenie = QStringLiteral("txt");
        zapis.Filtry = QStringList{"Pliki tekstowe (*.txt)", "Pliki konfiguracyjne (*.xml)",
                                   "Wszystkie pliki (*)"};
        // Must be called before the dialog opens. strzalek_w_dol is the number of steps down from
        // the first file type: 0 is text, 1 is XML, 2 is all files.
        const auto odpowiedz = [this](int strzalek_w_dol, const QString &nazwa) {
            // The dialog blocks its caller, so the answer is scheduled first and runs inside the
            // dialog's own event loop. The arguments are captured by copy because this function
            // has returned by then.
            QTimer::singleShot(0, [=, this] {
                auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                QVERIFY(d);
                // Save asks before replacing a file; open takes existing files only.
                if (d->acceptMode() == QFileDialog::AcceptSave)
                    QVERIFY(!d->testOption(QFileDialog::DontConfirmOverwrite));
                else
                    QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
                d->setDirectory(katalog_->path());
                // These two child names belong to the file dialog drawn by Qt; a dialog of the
                // operating system has no such widgets, so the test needs the Qt one.
                auto *typy = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                QVERIFY(typy);
                for (int i = 0; i < strzalek_w_dol; ++i)
                    QTest::keyClick(typy, Qt::Key_Down);
                auto *pole = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(pole);
                pole->setText(nazwa);
                QTest::keyClick(pole, Qt::Key_Return);
            });
        };
        // Save, XML type: the suffix of that type is added.
        odpowiedz(1, QStringLiteral("plik"));
        auto wybor = qt.Plik(okno_.get(), zapis);
        QVERIFY(wybor);
        // Types count from 1, so one step down from the first entry gives 2. The suffix follows
        // the chosen type and not the default "txt" in the settings.
        QCOMPARE(wybor->Typ, 2);
        QCOMPARE(QFileInfo(wybor->Sciezka).fileName(), QStringLiteral("plik.xml"));
        // Save, text type: "txt" is added.
        odpowiedz(0, QStringLiteral("dane"));
        wybor = qt.Plik(okno_.get(), zapis);
        QVERIFY(wybor);
        QCOMPARE(wybor->Typ, 1);
        QCOMPARE(QFileInfo(wybor->Sciezka).fileName(), QStringLiteral("dane.txt"));
        // Open, "all files": an existing file of any name.
        Zapisz(Plik(QStringLiteral("cokolwiek.dat")), Plik_Linii(Linie_Startowe()));
        // The open request reuses the filters and the proposed name of the save request, as the
        // window does.
        TUstawieniaDialogu odczyt = zapis;
        odczyt.Zapis = false;
        odczyt.Tytul = QStringLiteral("Wczytywanie danych");
        odpowiedz(2, QStringLiteral("cokolwiek.dat"));
        wybor = qt.Plik(okno_.get(), odczyt);
        QVERIFY(wybor);
        QCOMPARE(wybor->Typ, 3);
        QCOMPARE(wybor->Sciezka, Plik(QStringLiteral("cokolwiek.dat")));
        // Cancelled.
        QTimer::singleShot(0, [] {
            // Rejecting the dialog is what Cancel does; the call below must then return an empty
            // optional.
            if (auto *d = QApplication::activeModalWidget()) static_cast<QDialog *>(d)->reject();
        });
        QVERIFY(!qt.Plik(okno_.get(), odczyt));
    }
};

// The order of the objects matters: the error reporter shows its messages through the recorder,
// the application hands escaped exceptions to the reporter, and the test uses both. Being
// destroyed in reverse order, none of them outlives what it refers to.
int main(int argc, char **argv) {
    TDialogiTestowe dialogi;
    const TExcept except(dialogi);
    // The application object has to exist before the first widget; the windows are created later,
    // in init(), while qExec runs.
    TAplikacja aplikacja(argc, argv, except);
    TestOkno test(dialogi, except);
    // The return value is the number of failed tests, so the process exits with 0 when everything
    // passed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_okno.moc"

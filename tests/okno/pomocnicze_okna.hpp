// Shared by the window's test programs: the dialog seam that records every
// message box and answers the file dialogs, and a base test class that opens
// a fresh window for each test, finds controls by name and clicks them.
#pragma once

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
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

#include <QTest>

namespace testy {

using trevana::Q;
inline QString Tx(trevana::TTekst para, std::uint8_t jezyk) {
    return Q(trevana::Tekst(para, jezyk));
}

inline const QString Prefiks = QStringLiteral("Podczas działania programu wystąpił błąd: \r\n");

// The seam: records every message box, answers the file dialogs from a queue.
class TDialogiTestowe final : public trevana::IDialogi {
public:
    QStringList komunikaty;
    std::deque<std::optional<trevana::TWybranyPlik>> odpowiedzi;
    std::vector<trevana::TUstawieniaDialogu> dialogi;

    void Komunikat(QWidget *, const QString &tekst) override { komunikaty << tekst; }
    std::optional<trevana::TWybranyPlik> Plik(QWidget *,
                                              const trevana::TUstawieniaDialogu &u) override {
        dialogi.push_back(u);
        std::optional<trevana::TWybranyPlik> odpowiedz;
        if (!odpowiedzi.empty()) {
            odpowiedz.swap(odpowiedzi.front());
            odpowiedzi.pop_front();
        }
        return odpowiedz;
    }
};

// A receiver whose event handler fails.
class TZawodny : public QObject {
public:
    bool event(QEvent *e) override {
        if (e->type() == QEvent::User) throw rtl::TBlad("awaria w zdarzeniu");
        return QObject::event(e);
    }
};

inline const char *const Wyniki[] = {"lbl_MNS_Med1_", "lbl_MNS_Med2_", "lbl_MNS_Mede_",
                                     "lbl_MNK_Med1_", "lbl_MNK_Med2_", "lbl_MNK_Mede_"};
inline const QStringList Wyzerowane = {"MEd1 = 0,00 kNm", "MEd2 = 0,00 kNm", "MEde = 0,00 kNm",
                                       "MEd1 = 0,00 kNm", "MEd2 = 0,00 kNm", "MEde = 0,00 kNm"};
inline const QStringList Poczatkowe = {"MEd1 = 0,00 kNm",  "MEd2 =  0,00 kNm", "MEde =  0,00 kNm",
                                       "MEd1 =  0,00 kNm", "MEd2 =  0,00 kNm", "MEde =  0,00 kNm"};

// The 20 input edits in the order of the data file.
inline const char *const Nazwy_Pol[] = {
    "lbe_fck_", "lbe_wsp_",   "lbe_bd1_",  "lbe_h_",   "lbe_bs_",       "lbe_t1_",       "lbe_bd2_",
    "lbe_t2_",  "lbe_r_",     "lbe_M01_",  "lbe_M02_", "lbe_Teta1_K1_", "lbe_Teta2_K2_", "lbe_L_",
    "lbe_NEd_", "lbe_Md_Mc_", "lbe_pelz_", "lbe_M0e_", "lbe_fyd_",      "lbe_Es_"};

using namespace trevana;

class TTestOkna : public QObject {
public:
    TTestOkna(TDialogiTestowe &dialogi, const TExcept &except) : d_(dialogi), except_(except) {}

protected:
    TDialogiTestowe &d_;
    const TExcept &except_;
    std::unique_ptr<Tfrm_Trevana> okno_;
    std::unique_ptr<QTemporaryDir> katalog_;

    template <class W = QWidget> W *K(const QString &nazwa) const {
        auto *w = okno_->findChild<W *>(nazwa);
        if (!w) qFatal("no control %s", qPrintable(nazwa));
        return w;
    }
    QLineEdit *E(const QString &nazwa) const { return K<QLineEdit>(nazwa); }
    QLabel *L(const QString &nazwa) const { return K<QLabel>(nazwa); }
    QLabel *Opis(const QString &edycja) const {
        return K<QLabel>(edycja + QStringLiteral("label"));
    }
    QString Komorka(int i, int j) const { return QStringLiteral("edt_pret_%1_%2").arg(i).arg(j); }
    // Whether a control is shown (a bar row the count has not yet reached
    // is not made at all).
    bool Pokazana(const QString &nazwa) const {
        const auto *w = okno_->findChild<QWidget *>(nazwa);
        return w && w->isVisible();
    }
    const TObraz &Obraz() const { return *K<TObraz>(QStringLiteral("img_Przekroj_")); }

    void Klik(const QString &nazwa) { QTest::mouseClick(K(nazwa), Qt::LeftButton); }
    void Klik_Zakladke(int indeks) {
        QTabBar *pasek = K<QTabWidget>(QStringLiteral("pgc_Zakladki_"))->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(indeks).center());
    }
    // One step of the up-down by a click on its upper or lower arrow.
    void Strzalka(bool wGore) {
        QTest::mouseClick(K(QStringLiteral("upd_licz_pret_")), Qt::LeftButton, {},
                          QPoint(7, wGore ? 4 : 16));
    }
    int Liczba_Pretow() const { return E(QStringLiteral("lbe_licz_pret_"))->text().toInt(); }
    void Ustaw_Liczbe(int n) {
        while (Liczba_Pretow() < n)
            Strzalka(true);
        while (Liczba_Pretow() > n)
            Strzalka(false);
    }
    QStringList Podpisy() const {
        QStringList p;
        for (const char *n : Wyniki)
            p << L(QString::fromLatin1(n))->text();
        return p;
    }
    void Oblicz() { Klik(QStringLiteral("btn_Obliczenia_")); }
    const TPrymityw &Obrys() const {
        for (const TPrymityw &p : Obraz().Rysunek())
            if (p.Pioro == Czarny && p.Pedzel == std::nullopt) return p;
        qFatal("no outline drawn");
    }
    // The worked example of a slender column: rectangle 0,4 x 0,6 with four
    // bars of 3,14 cm² at Y = 0,25 and four at Y = -0,25, fck 30, NEd 2500,
    // M01 20, M02 50, creep 2 with M0Eqp/M0Ed 0,7, k1 = k2 given.
    void Przyklad(const char *k, const char *L) {
        if (!K<QCheckBox>(QStringLiteral("chb_K1_K2_"))->isChecked())
            Klik(QStringLiteral("chb_K1_K2_"));
        const std::pair<const char *, const char *> dane[] = {
            {"lbe_fck_", "30"},   {"lbe_M01_", "20"},   {"lbe_M02_", "50"},
            {"lbe_Teta1_K1_", k}, {"lbe_Teta2_K2_", k}, {"lbe_L_", L},
            {"lbe_NEd_", "2500"}, {"lbe_pelz_", "2"},   {"lbe_Md_Mc_", "0,7"}};
        for (const auto &[nazwa, tekst] : dane)
            E(QString::fromLatin1(nazwa))->setText(QString::fromLatin1(tekst));
        Ustaw_Liczbe(8);
        const char *X[] = {"-0,15", "-0,05", "0,05", "0,15"};
        for (int i = 1; i <= 8; ++i) {
            E(Komorka(i, 1))->setText(QString::fromLatin1(X[(i - 1) % 4]));
            E(Komorka(i, 2))->setText(i <= 4 ? QStringLiteral("0,25") : QStringLiteral("-0,25"));
            E(Komorka(i, 3))->setText(QStringLiteral("3,14"));
        }
    }
    // The results group as a window model of its own computes it for the
    // window's inputs (loaded from the input set the window would save).
    TPanelWynikow Panel_Rdzenia(TWynikBiegu oczekiwany) const {
        class TCisza final : public IKomunikaty {
            void Pokaz(const std::string &) override {}
            void Fokus_M0e() override {}
        } cisza;
        TModelOkna model(cisza, false);
        model.Wczytaj(okno_->Model().Dane_Pliku());
        if (model.btn_Obliczenia_Click() != oczekiwany) qFatal("unexpected kind of run");
        return model.Projekt().Panel;
    }
    // The window shows the results group of its model, every caption, and
    // that group's visible captions are those that a model of its own
    // computes for the window's input set.
    void Porownaj_Z_Panelem(const TPanelWynikow &p) const {
        Porownaj_Etykiety(okno_->Projekt().Panel, true);
        Porownaj_Etykiety(p, false);
    }
    void Porownaj_Etykiety(const TPanelWynikow &p, bool ukryte_tez) const {
        QCOMPARE(L("lbl_nierownosc_")->text(), Q(p.lbl_nierownosc_));
        QCOMPARE(L("lbl_tekst_MNS_")->isVisible(), p.lbl_tekst_MNS_);
        QCOMPARE(L("lbl_tekst_MNK_")->isVisible(), p.lbl_tekst_MNK_);
        const TEtykieta *e[] = {&p.lbl_MNS_Med1_, &p.lbl_MNS_Med2_, &p.lbl_MNS_Mede_,
                                &p.lbl_MNK_Med1_, &p.lbl_MNK_Med2_, &p.lbl_MNK_Mede_};
        for (std::size_t i = 0; i < 6; ++i) {
            QLabel *etykieta = L(QString::fromLatin1(Wyniki[i]));
            QCOMPARE(etykieta->isVisible(), e[i]->Visible);
            if (ukryte_tez || e[i]->Visible) QCOMPARE(etykieta->text(), Q(e[i]->Caption));
        }
    }
    QString Plik(const QString &nazwa) const { return katalog_->filePath(nazwa); }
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
        QStringList s;
        for (const char *p : Nazwy_Pol)
            s << E(QString::fromLatin1(p))->text();
        for (const char *p : Nazwy_Pol)
            s << Opis(QString::fromLatin1(p))->text();
        for (const char *p : Nazwy_Pol)
            s << QString::number(E(QString::fromLatin1(p))->isVisible());
        s << E("lbe_licz_pret_")->text() << QString::number(E("lbe_M0e_")->isEnabled());
        // A row the count has never reached is not made.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= 3; ++j) {
                const auto *e = okno_->findChild<QLineEdit *>(Komorka(i, j));
                s << (e ? e->text() : QStringLiteral("(not made)"));
            }
        s << QString::number(K<QTabWidget>("pgc_Zakladki_")->currentIndex());
        for (const char *b : {"rdb_Usztywn_", "rdb_Nieusztywn_", "chb_M0e_", "chb_K1_K2_"})
            s << QString::number(K<QAbstractButton>(QString::fromLatin1(b))->isChecked());
        s << QString::number(L("lbl_MNS_Mede_")->isVisible());
        return s;
    }
    // A full input set that differs from the start-up one everywhere.
    void Wypelnij_Inaczej() {
        Klik_Zakladke(1);
        Klik(QStringLiteral("rdb_Nieusztywn_"));
        Klik(QStringLiteral("chb_M0e_"));
        Klik(QStringLiteral("chb_K1_K2_"));
        int k = 0;
        for (const char *p : Nazwy_Pol)
            E(QString::fromLatin1(p))->setText(QStringLiteral("%1,5").arg(++k));
        Ustaw_Liczbe(3);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                E(Komorka(i, j))->setText(QStringLiteral("0,%1%2").arg(i).arg(j));
    }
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

    // A fresh window for each test, shown and active, and a folder for files.
    void Przygotuj() {
        d_.komunikaty.clear();
        d_.odpowiedzi.clear();
        d_.dialogi.clear();
        Nowe_Okno();
        katalog_ = std::make_unique<QTemporaryDir>();
        QVERIFY(katalog_->isValid());
    }
    // The window replaced by a new one, shown and active, that keeps its
    // settings in `ustawienia` (none: remembers nothing between windows).
    void Nowe_Okno(TUstawienia *ustawienia = nullptr) {
        okno_.reset();
        QCoreApplication::setApplicationName(Tx(TTekst::Tytul_Aplikacji, 0));
        okno_ = std::make_unique<Tfrm_Trevana>(
            d_, [this](const std::exception &e) { except_.Pokaz_Blad(e); }, ustawienia);
        okno_->show();
        okno_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
    }
    // No message box may be left unchecked by a test.
    void Sprzatnij() {
        okno_.reset();
        katalog_.reset();
        QVERIFY2(d_.komunikaty.isEmpty(), qPrintable(d_.komunikaty.join(QStringLiteral(" | "))));
    }
};

// The program of one test class: the application with its error report.
template <class T> int Uruchom(int argc, char **argv) {
    // Never the user's own settings or folders.
    QStandardPaths::setTestModeEnabled(true);
    TDialogiTestowe dialogi;
    const TExcept except(dialogi);
    TAplikacja aplikacja(argc, argv, except);
    T test(dialogi, except);
    return QTest::qExec(&test, argc, argv);
}

} // namespace testy

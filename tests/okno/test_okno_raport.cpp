// The menu bar, the report window with its PDF and print, the resistance
// window, the status line of the utilisation and the About box.
#include "tests/okno/pomocnicze_okna.hpp"

#include "okno/dlg_rozmiesc.hpp"
#include "okno/frm_nosnosc.hpp"
#include "okno/frm_raport.hpp"
#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/wersja.hpp"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

#include <functional>

using namespace trevana;
using namespace testy;

namespace {

// pdftotext and pdfimages of poppler-utils, for what a PDF holds.
QString Tekst_Pdf(const QString &plik) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plik, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) qFatal("pdftotext failed");
    return QString::fromUtf8(p.readAllStandardOutput());
}
int Obrazy_Pdf(const QString &plik) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), plik});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) qFatal("pdfimages failed");
    // Two heading lines, then one line per image.
    return static_cast<int>(
               QString::fromUtf8(p.readAllStandardOutput()).trimmed().count(QLatin1Char('\n'))) -
           1;
}

// The printer dialog answered: print into a PDF file.
class TDialogiDrukarki final : public IDialogi {
public:
    explicit TDialogiDrukarki(TDialogiTestowe &d, QString plik) : d_(d), plik_(std::move(plik)) {}
    void Komunikat(QWidget *w, const QString &t) override { d_.Komunikat(w, t); }
    std::optional<TWybranyPlik> Plik(QWidget *w, const TUstawieniaDialogu &u) override {
        return d_.Plik(w, u);
    }
    bool Drukarka(QWidget *, QPrinter &drukarka) override {
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(plik_);
        return true;
    }

private:
    TDialogiTestowe &d_;
    QString plik_;
};

} // namespace

class TestOknoRaport : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private:
    QAction *A(const char *nazwa) const {
        auto *a = okno_->findChild<QAction *>(QString::fromLatin1(nazwa));
        if (!a) qFatal("no action %s", nazwa);
        return a;
    }
    Tfrm_Raport *Raport() const { return okno_->findChild<Tfrm_Raport *>("frm_Raport"); }
    static QColor Kolor(const QLabel *etykieta) {
        return etykieta->palette().color(QPalette::WindowText);
    }

private slots:
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    void Menu_W_Obu_Jezykach_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("pl");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QKeySequence>("skrot");
        const std::tuple<const char *, TNapis, QKeySequence> akcje[] = {
            {"act_Wczytaj_", TNapis::act_Wczytaj_, QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"act_Zapisz_", TNapis::act_Zapisz_, QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"act_Pdf_", TNapis::act_Pdf_, QKeySequence(Qt::CTRL | Qt::Key_E)},
            {"act_Drukuj_", TNapis::act_Drukuj_, QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"act_Zakoncz_", TNapis::act_Zakoncz_, QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"act_Oblicz_", TNapis::act_Oblicz_, QKeySequence(Qt::Key_F9)},
            {"act_Raport_", TNapis::act_Raport_, QKeySequence(Qt::Key_F5)},
            {"act_Nosnosc_", TNapis::act_Nosnosc_, QKeySequence()},
            {"act_Rozmiesc_", TNapis::act_Rozmiesc_, QKeySequence()},
            {"act_O_Programie_", TNapis::act_O_Programie_, QKeySequence()},
        };
        for (const auto &[nazwa, napis, skrot] : akcje)
            QTest::newRow(nazwa) << QString::fromLatin1(nazwa) << Q(Tekst(napis, 0))
                                 << Q(Tekst(napis, 1)) << skrot;
    }
    void Menu_W_Obu_Jezykach() {
        QFETCH(QString, nazwa);
        QFETCH(QString, pl);
        QFETCH(QString, en);
        QFETCH(QKeySequence, skrot);
        QAction *a = A(qPrintable(nazwa));
        QCOMPARE(a->text(), pl);
        QCOMPARE(a->shortcut(), skrot);
        QTest::mouseClick(L("img_English_"), Qt::LeftButton);
        QCOMPARE(a->text(), en);
        QCOMPARE(okno_->findChild<QMenu *>("mnu_Plik_")->title(), QStringLiteral("&File"));
        QTest::mouseClick(L("img_Polski_"), Qt::LeftButton);
        QCOMPARE(a->text(), pl);
        QCOMPARE(okno_->findChild<QMenu *>("mnu_Plik_")->title(), QStringLiteral("&Plik"));
    }

    // The menu runs what the buttons run: F9 calculates, Ctrl+S saves.
    void Menu_Uruchamia_Przyciski() {
        QTest::keyClick(okno_.get(), Qt::Key_F9);
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral("<="));
        d_.odpowiedzi.push_back(TWybranyPlik{Plik(QStringLiteral("m.txt")), 1});
        QTest::keyClick(okno_.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Czytaj(Plik(QStringLiteral("m.txt"))), Plik_Linii(Linie_Startowe()));
        QCOMPARE(d_.dialogi.back().Tytul, QStringLiteral("Zapisywanie danych"));
    }

    // F5 opens the report window; it follows the runs, the changes and the
    // language.
    void Okno_Raportu() {
        QVERIFY(!Raport()); // created when first opened
        QTest::keyClick(okno_.get(), Qt::Key_F5);
        Tfrm_Raport *r = Raport();
        QVERIFY(r && r->isVisible());
        QVERIFY(!r->Raport());
        QVERIFY(r->findChild<QLabel *>("lbl_Brak_")->isVisible());

        Przyklad("0", "20");
        Oblicz();
        QVERIFY(r->Raport());
        QVERIFY(r->Liczba_Stron() >= 2);
        QCOMPARE(Q(r->Raport()->Tytul), QStringLiteral("Wpływ smukłości — raport obliczeń"));
        auto *nieaktualny = r->findChild<QLabel *>("lbl_Nieaktualny_");
        QVERIFY(!nieaktualny->isVisible());
        // A change of the input marks it outdated, the next run refreshes it.
        E("lbe_NEd_")->setText(QStringLiteral("2400"));
        QCoreApplication::processEvents();
        okno_->repaint();
        QVERIFY(nieaktualny->isVisible());
        Oblicz();
        QVERIFY(!nieaktualny->isVisible());
        // The language switch rebuilds it in English.
        QTest::mouseClick(L("img_English_"), Qt::LeftButton);
        QCOMPARE(Q(r->Raport()->Tytul), QStringLiteral("Slenderness effect — calculation report"));
        QCOMPARE(r->windowTitle(), QStringLiteral("Calculation report"));
        // A screenshot for the README.
        if (const QByteArray zrzuty = qgetenv("TREVANA_ZRZUTY"); !zrzuty.isEmpty()) {
            r->resize(820, 900);
            QCoreApplication::processEvents();
            r->grab().save(QString::fromLocal8Bit(zrzuty) + QStringLiteral("/raport.png"));
        }
    }

    // Ctrl+E: the PDF holds the design moments as the window shows them and
    // the clauses, its drawings are vector graphics.
    void Pdf_Raportu() {
        Przyklad("0", "20");
        Oblicz();
        const QString pdf = Plik(QStringLiteral("raport.pdf"));
        d_.odpowiedzi.push_back(TWybranyPlik{pdf, 1});
        QTest::keyClick(okno_.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(d_.dialogi.back().Rozszerzenie, QStringLiteral("pdf"));
        QVERIFY(QFileInfo(pdf).size() > 0);
        if (const QByteArray zrzuty = qgetenv("TREVANA_ZRZUTY"); !zrzuty.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(zrzuty) + QStringLiteral("/raport.pdf"));
        // pdftotext gives runs of blanks as one.
        const QString tekst = Tekst_Pdf(pdf).simplified();
        for (const QString &s :
             {L("lbl_MNS_Med1_")->text(), L("lbl_MNS_Mede_")->text(), L("lbl_MNK_Mede_")->text(),
              QStringLiteral("5.8.7.3(1)"), QStringLiteral("5.8.8.3(3)"), QStringLiteral("5.2(7)"),
              QStringLiteral("6.1"), QStringLiteral("Strona 1 z")})
            QVERIFY2(tekst.contains(s.simplified()), qPrintable(s));
        QCOMPARE(Obrazy_Pdf(pdf), 0);
    }

    // The PDF is built from the calculation, not from the captions: a click
    // into a field resets them, and the PDF still holds the moments
    // calculated. After a change of the input it says so on every page, with
    // the input of the calculation.
    void Pdf_Z_Obliczen() {
        Przyklad("0", "20");
        Oblicz();
        QTest::mouseClick(E("lbe_L_"), Qt::LeftButton);
        QCOMPARE(Podpisy(), Wyzerowane);
        const QString pdf = Plik(QStringLiteral("po_kliknieciu.pdf"));
        d_.odpowiedzi.push_back(TWybranyPlik{pdf, 1});
        QTest::keyClick(okno_.get(), Qt::Key_E, Qt::ControlModifier);
        QString tekst = Tekst_Pdf(pdf).simplified();
        for (const char *s : {"MEde = 212,80 kNm", "MEde = 328,56 kNm"})
            QVERIFY2(tekst.contains(QString::fromUtf8(s)), s);
        for (const char *s : {"MEd1 = 0,00 kNm", "MEd2 = 0,00 kNm", "MEde = 0,00 kNm"})
            QVERIFY2(!tekst.contains(QString::fromUtf8(s)), s);
        QVERIFY(!tekst.contains(QStringLiteral("zmieniły się po obliczeniach")));

        QTest::keyClick(E("lbe_L_"), Qt::Key_End);
        QTest::keyClicks(E("lbe_L_"), QStringLiteral("5"));
        QCOMPARE(E("lbe_L_")->text(), QStringLiteral("205"));
        const QString pdf2 = Plik(QStringLiteral("nieaktualny.pdf"));
        d_.odpowiedzi.push_back(TWybranyPlik{pdf2, 1});
        QTest::keyClick(okno_.get(), Qt::Key_E, Qt::ControlModifier);
        tekst = Tekst_Pdf(pdf2);
        const int strony = static_cast<int>(tekst.count(QLatin1Char('\f')));
        QVERIFY(strony >= 2);
        QCOMPARE(static_cast<int>(tekst.simplified().count(
                     QStringLiteral("Dane wejściowe zmieniły się po obliczeniach"))),
                 strony);
        // The input of the calculation: L = 20, not 205.
        QVERIFY(tekst.simplified().contains(QStringLiteral("L 20 m")));
        QVERIFY(!tekst.simplified().contains(QStringLiteral("L 205 m")));
        QVERIFY(tekst.simplified().contains(QStringLiteral("MEde = 328,56 kNm")));
    }

    // Any change of the input marks the results outdated at once, on the
    // status line and in the open report and resistance windows: a bar cell
    // typed into from the keyboard, the bar count, a switch.
    void Zmiana_Od_Razu_Nieaktualna() {
        auto *stan = K<QLabel>(QStringLiteral("lbl_Wykorzystanie_"));
        Przyklad("0", "20");
        Oblicz();
        A("act_Raport_")->trigger();
        A("act_Nosnosc_")->trigger();
        auto *nieaktualny = Raport()->findChild<QLabel *>("lbl_Nieaktualny_");
        auto *opis =
            okno_->findChild<Tfrm_Nosnosc *>("frm_Nosnosc")->findChild<QLabel *>("lbl_Opis_");
        // Current: not grey (red when the new input makes the column buckle).
        const auto aktualne = [&] {
            return Kolor(stan) != Kolor_Nieaktualnych && !nieaktualny->isVisible() &&
                   opis->isEnabled();
        };
        QVERIFY(aktualne());
        QCOMPARE(Kolor(stan), okno_->palette().color(QPalette::WindowText));
        const auto sprawdz = [&](const char *co, const std::function<void()> &zmiana) {
            zmiana();
            QVERIFY2(Kolor(stan) == Kolor_Nieaktualnych, co);
            QVERIFY2(nieaktualny->isVisible(), co);
            QVERIFY2(!opis->isEnabled(), co);
            Oblicz();
            QVERIFY2(aktualne(), co);
            d_.komunikaty.clear(); // a method may refuse the new input
        };
        sprawdz("bar cell", [&] {
            E(Komorka(2, 3))->setFocus();
            QTest::keyClick(E(Komorka(2, 3)), Qt::Key_End);
            QTest::keyClicks(E(Komorka(2, 3)), QStringLiteral("5"));
        });
        sprawdz("bar count", [&] { Strzalka(true); });
        sprawdz("tab", [&] { Klik_Zakladke(1); });
        sprawdz("field", [&] {
            E("lbe_NEd_")->setFocus();
            QTest::keyClicks(E("lbe_NEd_"), QStringLiteral("0"));
        });
    }

    // A number too large for a double stops the run with one message that
    // names its field, whatever windows are open; the report says the same.
    void Liczba_Poza_Zakresem() {
        A("act_Raport_")->trigger();
        E("lbe_L_")->setText(QStringLiteral("1e400"));
        d_.komunikaty.clear();
        Oblicz();
        QCoreApplication::processEvents();
        QCOMPARE(d_.komunikaty,
                 QStringList{Prefiks + QStringLiteral("Floating point overflow (L [m]: '1e400')")});
        QVERIFY(Raport()->Raport());
        QVERIFY(Q(Raport_Tekstowy(*Raport()->Raport()))
                    .contains(QStringLiteral("Floating point overflow (L [m]: '1e400')")));
        // A dimension, read by the section's refresh too.
        E("lbe_L_")->setText(QStringLiteral("5"));
        E("lbe_h_")->setText(QStringLiteral("1e400"));
        okno_->repaint();
        QCoreApplication::processEvents();
        d_.komunikaty.clear();
        Oblicz();
        QCoreApplication::processEvents();
        QCOMPARE(d_.komunikaty,
                 QStringList{Prefiks + QStringLiteral("Floating point overflow (h [m]: '1e400')")});
        d_.komunikaty.clear();
    }

    // An export that cannot be written names the file and the cause in the
    // window's language, and the PDF exported before stays as it was.
    void Pdf_Ktorego_Nie_Mozna_Zapisac() {
        Przyklad("0", "20");
        Oblicz();
        const QString pdf = Plik(QStringLiteral("raport.pdf"));
        d_.odpowiedzi.push_back(TWybranyPlik{pdf, 1});
        QTest::keyClick(okno_.get(), Qt::Key_E, Qt::ControlModifier);
        QFile plik(pdf);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        const QByteArray wczesniej = plik.readAll();
        plik.close();
        QVERIFY(wczesniej.startsWith("%PDF-"));
        QVERIFY(d_.komunikaty.isEmpty());

        // A folder took the name.
        const QString folder = Plik(QStringLiteral("folder.pdf"));
        QVERIFY(QDir().mkpath(folder));
        d_.odpowiedzi.push_back(TWybranyPlik{folder, 1});
        QTest::keyClick(okno_.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(d_.komunikaty,
                 QStringList{Prefiks + QStringLiteral("Nie zapisano raportu PDF „") + folder +
                             QStringLiteral("”: ta nazwa należy do folderu")});
        d_.komunikaty.clear();
        // In English: a folder that is not there.
        QTest::mouseClick(L("img_English_"), Qt::LeftButton);
        const QString brak = Plik(QStringLiteral("brak/raport.pdf"));
        d_.odpowiedzi.push_back(TWybranyPlik{brak, 1});
        QTest::keyClick(okno_.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(d_.komunikaty,
                 QStringList{Prefiks + QStringLiteral("The PDF report \"") + brak +
                             QStringLiteral("\" was not written: there is no folder \"") +
                             Plik(QStringLiteral("brak")) + QStringLiteral("\"")});
        d_.komunikaty.clear();
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll(), wczesniej);
        QCOMPARE(QDir(Plik(QString())).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("raport.pdf")});
    }

    // The keyboard: Ctrl+E exports from any control, an edit's own Ctrl+E
    // (the end of its line) included; Esc closes the report and resistance
    // windows.
    void Klawiatura() {
        Przyklad("0", "20");
        Oblicz();
        for (const char *nazwa : {"lbe_NEd_", "lbe_M0e_", "edt_pret_1_1"}) {
            QLineEdit *e = E(QString::fromLatin1(nazwa));
            e->setEnabled(true);
            e->setFocus();
            QVERIFY(e->hasFocus());
            const QString pdf = Plik(QString::fromLatin1(nazwa) + QStringLiteral(".pdf"));
            d_.odpowiedzi.push_back(TWybranyPlik{pdf, 1});
            QTest::keyClick(e, Qt::Key_E, Qt::ControlModifier);
            QVERIFY2(QFileInfo(pdf).size() > 0, nazwa);
        }
        Klik(QStringLiteral("chb_M0e_")); // back as it was: M0e disabled, no transverse load
        Klik(QStringLiteral("chb_M0e_"));
        A("act_Raport_")->trigger();
        A("act_Nosnosc_")->trigger();
        auto *nosnosc = okno_->findChild<Tfrm_Nosnosc *>("frm_Nosnosc");
        QVERIFY(Raport()->isVisible() && nosnosc->isVisible());
        for (QWidget *okno : {static_cast<QWidget *>(nosnosc), static_cast<QWidget *>(Raport())}) {
            okno->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTest::keyClick(okno, Qt::Key_Escape);
            QVERIFY(!okno->isVisible());
        }
    }

    // The language from the keyboard: Alt+J opens "Język", E picks English;
    // Alt+L opens "Language", P picks Polish. The menu ticks the language
    // the flags chose too.
    void Menu_Jezyka() {
        auto *jezyk = okno_->findChild<QMenu *>("mnu_Jezyk_");
        QCOMPARE(jezyk->title(), QStringLiteral("&Język"));
        QVERIFY(A("act_Polski_")->isChecked());
        const auto wybierz = [&](Qt::Key menu, Qt::Key jezyk_menu) {
            QTest::keyClick(okno_.get(), menu, Qt::AltModifier);
            QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            QTest::keyClick(QApplication::activePopupWidget(), jezyk_menu);
        };
        wybierz(Qt::Key_J, Qt::Key_E);
        QTRY_COMPARE(jezyk->title(), QStringLiteral("&Language"));
        QCOMPARE(okno_->findChild<QMenu *>("mnu_Plik_")->title(), QStringLiteral("&File"));
        QVERIFY(A("act_Angielski_")->isChecked() && !A("act_Polski_")->isChecked());
        wybierz(Qt::Key_L, Qt::Key_P);
        QTRY_COMPARE(jezyk->title(), QStringLiteral("&Język"));
        QCOMPARE(okno_->findChild<QMenu *>("mnu_Plik_")->title(), QStringLiteral("&Plik"));
        QTest::mouseClick(L("img_English_"), Qt::LeftButton);
        QVERIFY(A("act_Angielski_")->isChecked());
    }

    // A column that buckles at the nominal stiffness (NB < NEd) says so in
    // red on the status line, in both languages; a shorter one shows its
    // utilisations again.
    void Linia_Stanu_Wyboczenia() {
        auto *stan = K<QLabel>(QStringLiteral("lbl_Wykorzystanie_"));
        Przyklad("0", "30");
        Oblicz();
        QCOMPARE(d_.komunikaty.size(), 1); // the method's refusal
        d_.komunikaty.clear();
        QCOMPARE(stan->text(),
                 QStringLiteral("Wykorzystanie nośności: MNS wyboczenie (NB < NEd) · MNK —"));
        QCOMPARE(Kolor(stan), Kolor_Przekroczenia);
        QTest::mouseClick(L("img_English_"), Qt::LeftButton);
        QCOMPARE(stan->text(), QStringLiteral("Utilisation: NS buckling (NB < NEd) · NC —"));
        QCOMPARE(Kolor(stan), Kolor_Przekroczenia);
        E("lbe_L_")->setText(QStringLiteral("20"));
        Oblicz();
        QCOMPARE(stan->text(), QStringLiteral("Utilisation: NS 0,34 · NC 0,53"));
        QCOMPARE(Kolor(stan), okno_->palette().color(QPalette::WindowText));
    }

    // The resistance window before any calculation says that it comes with
    // one, in its own words.
    void Nosnosc_Przed_Obliczeniami() {
        A("act_Nosnosc_")->trigger();
        auto *opis =
            okno_->findChild<Tfrm_Nosnosc *>("frm_Nosnosc")->findChild<QLabel *>("lbl_Opis_");
        QCOMPARE(opis->text(), QStringLiteral("Nośność przekroju pokazuje się po obliczeniach: "
                                              "naciśnij „Obliczenia”."));
        QTest::mouseClick(L("img_English_"), Qt::LeftButton);
        QCOMPARE(opis->text(),
                 QStringLiteral("The section resistance comes with a calculation: press "
                                "\"Calculate\"."));
    }

    // A button reached by the keyboard shows its focus, the default button
    // "Pokaż przekrój" too: its picture differs from the one without focus.
    void Fokus_Przyciskow() {
        for (const char *nazwa : {"btn_Pokaz_", "btn_Obliczenia_"}) {
            auto *b = okno_->findChild<QPushButton *>(QString::fromLatin1(nazwa));
            E("lbe_NEd_")->setFocus();
            const QImage bez = b->grab().toImage();
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QVERIFY2(b->hasFocus(), nazwa);
            QVERIFY2(b->grab().toImage() != bez, nazwa);
        }
    }

    // Before a run there is no report: a message instead of a PDF.
    void Pdf_Przed_Obliczeniami() {
        QTest::keyClick(okno_.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(d_.komunikaty, QStringList{Q(Tekst(TNapis::Brak_Obliczen, 0))});
        QVERIFY(d_.dialogi.empty());
        d_.komunikaty.clear();
    }

    // Ctrl+P prints through the system's print dialog, the same pages.
    void Druk() {
        const QString pdf = Plik(QStringLiteral("druk.pdf"));
        TDialogiDrukarki drukarka(d_, pdf);
        Tfrm_Trevana okno(drukarka, [this](const std::exception &e) { except_.Pokaz_Blad(e); });
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTest::mouseClick(okno.findChild<QPushButton *>("btn_Obliczenia_"), Qt::LeftButton);
        QTest::keyClick(&okno, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(Tekst_Pdf(pdf).simplified().contains(QStringLiteral("MEd1 = 13,75 kNm")));
    }

    // The status line: the utilisation of each method, red above 1, grey
    // when outdated.
    void Linia_Stanu() {
        auto *stan = K<QLabel>(QStringLiteral("lbl_Wykorzystanie_"));
        QCOMPARE(stan->text(), QString());
        Przyklad("0", "20");
        Oblicz();
        QCOMPARE(stan->text(), QStringLiteral("Wykorzystanie nośności: MNS 0,34 · MNK 0,53"));
        QCOMPARE(Kolor(stan), okno_->palette().color(QPalette::WindowText));
        QTest::mouseClick(L("img_English_"), Qt::LeftButton);
        QCOMPARE(stan->text(), QStringLiteral("Utilisation: NS 0,34 · NC 0,53"));
        // Fewer bars: the curvature method's moment exceeds the resistance.
        for (int i = 1; i <= 8; ++i)
            E(Komorka(i, 3))->setText(QStringLiteral("1"));
        Oblicz();
        QVERIFY2(stan->text().contains(QStringLiteral("> 1")), qPrintable(stan->text()));
        QCOMPARE(Kolor(stan), Kolor_Przekroczenia);
        E("lbe_NEd_")->setText(QStringLiteral("2400"));
        okno_->repaint();
        QVERIFY(stan->text().endsWith(QStringLiteral("(results outdated)")));
        QCOMPARE(Kolor(stan), Kolor_Nieaktualnych);
        // Its font stays: the line keeps its width.
        QCOMPARE(stan->font(), okno_->font());
        if (const QByteArray zrzuty = qgetenv("TREVANA_ZRZUTY"); !zrzuty.isEmpty()) {
            QTest::mouseClick(L("img_Polski_"), Qt::LeftButton);
            E("lbe_NEd_")->setText(QStringLiteral("2500"));
            for (int i = 1; i <= 8; ++i)
                E(Komorka(i, 3))->setText(QStringLiteral("3,14"));
            Oblicz();
            okno_->grab().save(QString::fromLocal8Bit(zrzuty) + QStringLiteral("/trevana.png"));
        }
    }

    // The resistance window: the diagram with the design points.
    void Okno_Nosnosci() {
        Przyklad("0", "20");
        Oblicz();
        A("act_Nosnosc_")->trigger();
        auto *okno = okno_->findChild<Tfrm_Nosnosc *>("frm_Nosnosc");
        QVERIFY(okno && okno->isVisible());
        QCOMPARE(okno->windowTitle(), QStringLiteral("Nośność przekroju"));
        const TRysunek &r = okno->findChild<TWykres *>("img_Wykres_")->Rysunek();
        int punkty = 0;
        for (const TPrymityw &p : r)
            if (p.Rodzaj == TPrymityw::TRodzaj::Tekst && (p.Napis == "MNS" || p.Napis == "MNK"))
                ++punkty;
        QCOMPARE(punkty, 2);
        QVERIFY(okno->findChild<QLabel *>("lbl_Opis_")
                    ->text()
                    .contains(QStringLiteral("MRd,max = 625,81 kNm")));
        if (const QByteArray zrzuty = qgetenv("TREVANA_ZRZUTY"); !zrzuty.isEmpty())
            okno->grab().save(QString::fromLocal8Bit(zrzuty) + QStringLiteral("/nosnosc.png"));
    }

    // The Qt message box: plain, one OK button, the application's title.
    void Okno_Komunikatu() {
        TDialogiQt qt;
        QTimer::singleShot(0, [] {
            auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(m);
            QCOMPARE(m->icon(), QMessageBox::NoIcon);
            QCOMPARE(m->buttons().size(), 1);
            QCOMPARE(m->standardButtons(), QMessageBox::Ok);
            QCOMPARE(m->windowTitle(), QStringLiteral("Wpływ smukłości"));
            QCOMPARE(m->text(), QStringLiteral("a\nb"));
            m->accept();
        });
        qt.Komunikat(okno_.get(), QStringLiteral("a\r\nb"));
        // No display name: the title of every window stays its own.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    // "Rozmieść pręty…" from the menu: "OK" puts the arranged bars into the
    // table and the count; "Anuluj" leaves both as they were.
    void Rozmiesc_Z_Menu() {
        const auto zakoncz = [](QDialogButtonBox::StandardButton przycisk,
                                std::vector<std::array<std::string, 3>> *prety) {
            QTimer::singleShot(0, [przycisk, prety] {
                auto *dlg = qobject_cast<Tdlg_Rozmiesc *>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                QCOMPARE(dlg->objectName(), QStringLiteral("dlg_Rozmiesc"));
                auto *przyciski = dlg->findChild<QDialogButtonBox *>();
                QVERIFY(przyciski);
                QTest::mouseClick(przyciski->button(przycisk), Qt::LeftButton);
                if (prety) *prety = dlg->Prety();
            });
        };
        std::vector<std::array<std::string, 3>> prety;
        zakoncz(QDialogButtonBox::Ok, &prety);
        A("act_Rozmiesc_")->trigger();
        QVERIFY(!prety.empty());
        QCOMPARE(Liczba_Pretow(), static_cast<int>(prety.size()));
        for (std::size_t i = 0; i < prety.size(); ++i)
            for (std::size_t j = 0; j < 3; ++j)
                QCOMPARE(E(Komorka(static_cast<int>(i) + 1, static_cast<int>(j) + 1))->text(),
                         QString::fromStdString(prety[i][j]));

        E(Komorka(1, 1))->setText(QStringLiteral("0,01"));
        zakoncz(QDialogButtonBox::Cancel, nullptr);
        A("act_Rozmiesc_")->trigger();
        QCOMPARE(Liczba_Pretow(), static_cast<int>(prety.size()));
        QCOMPARE(E(Komorka(1, 1))->text(), QStringLiteral("0,01"));
        QVERIFY(d_.komunikaty.isEmpty());
    }

    void O_Programie() {
        A("act_O_Programie_")->trigger();
        QCOMPARE(d_.komunikaty.size(), 1);
        QVERIFY(d_.komunikaty[0].startsWith(Tx(TTekst::Informacja, 0)));
        QVERIFY(d_.komunikaty[0].contains(QStringLiteral("GNU General Public License")));
        d_.komunikaty.clear();
    }

    // The About box states the program's licence (GPL 3 or later) and the
    // fonts' (LGPL 2.1 or later), and carries the engineering disclaimer,
    // in both languages (--version has the English lines).
    void O_Programie_Licencje_data() {
        QTest::addColumn<int>("jezyk");
        QTest::addColumn<QStringList>("wiersze");
        QTest::newRow("pl") << 0
                            << QStringList{
                                   "Wyniki należy sprawdzić przed użyciem w projekcie",
                                   "Trevana, wersja " + QString::fromLatin1(Wersja_Programu),
                                   "Licencja: GNU General Public License, wersja 3 lub późniejsza.",
                                   "Czcionki okna (z projektu Wine): GNU Lesser General Public "
                                   "License, wersja 2.1 lub późniejsza."};
        QTest::newRow("en") << 1
                            << QStringList{"Check the results before using them in a design",
                                           "Trevana, version " +
                                               QString::fromLatin1(Wersja_Programu),
                                           "Licence: GNU General Public License, version 3 or "
                                           "later.",
                                           "The window's fonts (from the Wine project): GNU Lesser "
                                           "General Public License, version 2.1 or later."};
    }

    void O_Programie_Licencje() {
        QFETCH(int, jezyk);
        QFETCH(QStringList, wiersze);
        if (jezyk == 1) QTest::mouseClick(L("img_English_"), Qt::LeftButton);
        A("act_O_Programie_")->trigger();
        QCOMPARE(d_.komunikaty.size(), 1);
        const QStringList pokazane = d_.komunikaty[0].split(QStringLiteral("\r\n"));
        for (const QString &w : wiersze)
            QVERIFY2(pokazane.contains(w), qPrintable(w));
        // A picture of the box as the program shows it.
        if (const QByteArray zrzuty = qgetenv("TREVANA_ZRZUTY"); !zrzuty.isEmpty()) {
            const QString plik =
                QString::fromLocal8Bit(zrzuty) + QStringLiteral("/o_programie_%1.png").arg(jezyk);
            QTimer::singleShot(0, [plik] {
                QWidget *m = QApplication::activeModalWidget();
                QVERIFY(m);
                m->grab().save(plik);
                m->close();
            });
            TDialogiQt().Komunikat(okno_.get(), d_.komunikaty[0]);
        }
        d_.komunikaty.clear();
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoRaport>(argc, argv);
}

#include "test_okno_raport.moc"

// The second bending axis in the window: the switch, the page choice of the
// data and results groups with the y axis's controls where their x
// counterparts stand, a calculation about both axes (the report and the
// status line), the data file that carries the axis, and a message of the
// run about y naming its axis.
//
// With TREVANA_ZRZUTY=<folder> set, Zrzut also writes <folder>/os_y.png
// (the picture of docs/).
#include "okno/frm_nosnosc.hpp"
#include "tests/okno/pomocnicze_okna.hpp"

#include <QAction>

using namespace trevana;
using namespace testy;

class TestOknoOsY : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private:
    QTabBar *Strony() const { return K<QTabBar>(QStringLiteral("tbr_Osie_")); }
    void Strona(int indeks) {
        QTest::mouseClick(Strony(), Qt::LeftButton, {}, Strony()->tabRect(indeks).center());
    }
    // The braced worked example with L = 10 m about x, and about y 5 / 25 kNm
    // with k1 = k2 = 0.
    void Obie_Osie() {
        Przyklad("0", "10");
        Klik(QStringLiteral("chb_Os_Y_"));
        Klik(QStringLiteral("chb_K1_K2_Y_"));
        const std::pair<const char *, const char *> dane[] = {{"lbe_M01_Y", "5"},
                                                              {"lbe_M02_Y", "25"},
                                                              {"lbe_Teta1_K1_Y", "0"},
                                                              {"lbe_Teta2_K2_Y", "0"}};
        for (const auto &[nazwa, tekst] : dane) {
            QLineEdit *e = E(QString::fromLatin1(nazwa));
            e->selectAll();
            QTest::keyClicks(e, QString::fromLatin1(tekst));
        }
    }

private slots:
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    // Off, the window is as it always was; on, the page choice appears and
    // the y page puts the y axis's fields where the x axis's stand, with the
    // shared fields (L, NEd, φ) kept.
    void Przelacznik_I_Strony() {
        QVERIFY(!Pokazana(QStringLiteral("tbr_Osie_")));
        QVERIFY(!Pokazana(QStringLiteral("lbe_M01_Y")));
        Klik(QStringLiteral("chb_Os_Y_"));
        QVERIFY(Pokazana(QStringLiteral("tbr_Osie_")));
        QCOMPARE(Strony()->currentIndex(), 1);
        for (const char *x : {"lbe_M01_", "lbe_M02_", "lbe_Teta1_K1_", "lbe_Md_Mc_"}) {
            const QString n = QString::fromLatin1(x);
            QVERIFY(!Pokazana(n));
            QVERIFY(Pokazana(n + QStringLiteral("Y")));
            QCOMPARE(E(n + QStringLiteral("Y"))->geometry(), E(n)->geometry());
        }
        for (const char *wspolne : {"lbe_L_", "lbe_NEd_", "lbe_pelz_", "btn_Obliczenia_"})
            QVERIFY(Pokazana(QString::fromLatin1(wspolne)));
        QVERIFY(Pokazana(QStringLiteral("rdb_Usztywn_Y_")));
        QCOMPARE(Opis(QStringLiteral("lbe_M01_Y"))->text(), QStringLiteral("M01,y [kNm]"));
        Klik(QStringLiteral("chb_K1_K2_Y_"));
        QCOMPARE(Opis(QStringLiteral("lbe_Teta1_K1_Y"))->text(), QStringLiteral("k1,y [-]"));
        // The x page: the x fields back, untouched.
        Strona(0);
        QVERIFY(Pokazana(QStringLiteral("lbe_M01_")));
        QVERIFY(!Pokazana(QStringLiteral("lbe_M01_Y")));
        QCOMPARE(Opis(QStringLiteral("lbe_Teta1_K1_"))->text(), QStringLiteral("teta1 [rad]"));
        // Off again: the x page and no page choice.
        Strona(1);
        Klik(QStringLiteral("chb_Os_Y_"));
        QVERIFY(!Pokazana(QStringLiteral("tbr_Osie_")));
        QVERIFY(Pokazana(QStringLiteral("lbe_M01_")));
    }

    // Both axes: the results group's y page shows the run about y, the status
    // line the biaxial utilisations, the report its sections.
    void Obliczenia_Obu_Osi() {
        Obie_Osie();
        Oblicz();
        QVERIFY2(d_.komunikaty.isEmpty(), qPrintable(d_.komunikaty.join('\n')));
        const auto &m = okno_->Model().Migawka();
        QVERIFY(m && m->Os_Y && m->Os_Y->Ukosne);
        const QString linia = K<QLabel>(QStringLiteral("lbl_Wykorzystanie_"))->text();
        QVERIFY2(linia.contains(QStringLiteral("ukośnie")), qPrintable(linia));
        // The y page of the results: the run about y.
        const TPanelWynikow &py = m->Os_Y->Projekt.Panel;
        QCOMPARE(L("lbl_nierownosc_")->text(), Q(py.lbl_nierownosc_));
        QCOMPARE(L("lbl_MNS_Med2_")->text(), Q(py.lbl_MNS_Med2_.Caption));
        QVERIFY(py.lbl_MNS_Med2_.Caption != okno_->Projekt().Panel.lbl_MNS_Med2_.Caption);
        Strona(0);
        QCOMPARE(L("lbl_MNS_Med2_")->text(), Q(okno_->Projekt().Panel.lbl_MNS_Med2_.Caption));
        const auto raport = okno_->Raport();
        QVERIFY(raport);
        QStringList tytuly;
        for (const TSekcjaRaportu &s : raport->Sekcje)
            tytuly << Q(s.Tytul);
        QVERIFY2(tytuly.contains(QStringLiteral("Zginanie ukośne (EN 1992-1-1 5.8.9)")),
                 qPrintable(tytuly.join('|')));
        QVERIFY(tytuly.contains(QStringLiteral("Dane wejściowe — oś y")));
        // A change of a y input makes the results outdated.
        E(QStringLiteral("lbe_M02_Y"))->setText(QStringLiteral("26"));
        QVERIFY(okno_->Model().Nieaktualne());
    }

    // The resistance window gains the page of the contour at NEd, with the
    // design points; without the second axis it has the N–M page alone.
    void Okno_Nosnosci() {
        Obie_Osie();
        Oblicz();
        okno_->findChild<QAction *>(QStringLiteral("act_Nosnosc_"))->trigger();
        auto *nosnosc = okno_->findChild<Tfrm_Nosnosc *>(QStringLiteral("frm_Nosnosc"));
        QVERIFY(nosnosc);
        auto *strony = nosnosc->findChild<QTabWidget *>(QStringLiteral("pgc_Wykresy_"));
        QVERIFY(strony->tabBar()->isVisible());
        QCOMPARE(strony->tabText(1), QStringLiteral("Mx–My przy NEd"));
        strony->setCurrentIndex(1);
        QCoreApplication::processEvents();
        const auto *kontur = nosnosc->findChild<TWykresMMOkna *>(QStringLiteral("img_Kontur_"));
        QVERIFY(!kontur->Rysunek().empty());
        const QString zrzuty = QString::fromLocal8Bit(qgetenv("TREVANA_ZRZUTY"));
        if (!zrzuty.isEmpty()) nosnosc->grab().save(zrzuty + QStringLiteral("/kontur.png"));
        // Off: one page.
        Klik(QStringLiteral("chb_Os_Y_"));
        Oblicz();
        QVERIFY(!strony->tabBar()->isVisible());
        QCOMPARE(strony->currentIndex(), 0);
    }

    // A message of the run about y names its axis and takes the focus to
    // the y axis's field.
    void Komunikat_Osi_Y() {
        Obie_Osie();
        Klik(QStringLiteral("chb_M0e_Y_"));
        E(QStringLiteral("lbe_M0e_Y"))->setText(QStringLiteral("0"));
        Oblicz();
        QCOMPARE(d_.komunikaty.size(), 1);
        QVERIFY2(d_.komunikaty[0].startsWith(QStringLiteral("Oś y: ")),
                 qPrintable(d_.komunikaty[0]));
        QCOMPARE(QApplication::focusWidget(), E(QStringLiteral("lbe_M0e_Y")));
        QCOMPARE(Strony()->currentIndex(), 1);
        d_.komunikaty.clear();
    }

    // The data file carries the axis; a load of a file without it turns it
    // off.
    void Plik_Z_Osia_Y() {
        Obie_Osie();
        const QString sciezka = Plik(QStringLiteral("obie.txt"));
        Zapisz_Przyciskiem(sciezka);
        QVERIFY(Czytaj(sciezka).contains("\r\nOS_Y\r\n1\r\nTRUE\r\nTRUE\r\n5\r\n25\r\n0\r\n0\r\n"));
        Klik(QStringLiteral("chb_Os_Y_"));
        const QString bez = Plik(QStringLiteral("bez.txt"));
        Zapisz_Przyciskiem(bez);
        QVERIFY(!Czytaj(bez).contains("OS_Y"));
        Wczytaj_Przyciskiem(sciezka);
        QVERIFY(K<QCheckBox>(QStringLiteral("chb_Os_Y_"))->isChecked());
        QCOMPARE(E(QStringLiteral("lbe_M02_Y"))->text(), QStringLiteral("25"));
        QVERIFY(K<QCheckBox>(QStringLiteral("chb_K1_K2_Y_"))->isChecked());
        Wczytaj_Przyciskiem(bez);
        QVERIFY(!K<QCheckBox>(QStringLiteral("chb_Os_Y_"))->isChecked());
        QVERIFY(!Pokazana(QStringLiteral("tbr_Osie_")));
    }

    // English captions.
    void Jezyk() {
        Klik(QStringLiteral("img_English_"));
        Klik(QStringLiteral("chb_Os_Y_"));
        QCOMPARE(K<QCheckBox>(QStringLiteral("chb_Os_Y_"))->text(),
                 QStringLiteral("Bending about the y axis"));
        QCOMPARE(Strony()->tabText(1), QStringLiteral("Axis y"));
    }

    void Zrzut() {
        const QByteArray katalog = qgetenv("TREVANA_ZRZUTY");
        if (katalog.isEmpty()) QSKIP("TREVANA_ZRZUTY not set");
        Obie_Osie();
        Oblicz();
        QVERIFY(okno_->grab().save(QString::fromLocal8Bit(katalog) + QStringLiteral("/os_y.png")));
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoOsY>(argc, argv);
}

#include "test_okno_os_y.moc"

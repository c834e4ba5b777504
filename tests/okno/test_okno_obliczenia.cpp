// The calculation run from the window: the results group, the messages of the
// run, and errors leaving an event handler.
#include "tests/okno/pomocnicze_okna.hpp"

using namespace trevana;
using namespace testy;

class TestOknoObliczenia : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private slots:
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    void Bieg_Pierwszego_Rzedu() {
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
        QCOMPARE(L("lbl_MNK_Mede_")->text(), QStringLiteral("MEde =     0,00 kNm"));
    }

    // From 10⁸ kNm up a caption moves left, and shrinks only when it still
    // does not fit: it is never cut.
    void Podpisy_Wynikow_Nie_Sa_Ucinane() {
        for (const char *M02 : {"100000000", "1e12", "1e15"}) {
            E("lbe_M01_")->setText(QStringLiteral("0,1"));
            E("lbe_M02_")->setText(QString::fromLatin1(M02));
            Oblicz();
            QLabel *l = L("lbl_MNS_Med2_");
            QVERIFY(l->text().endsWith(QStringLiteral(" kNm")));
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), M02);
            QVERIFY2(l->parentWidget()->rect().contains(l->geometry()), M02);
        }
        // An ordinary caption keeps its place and the window's font.
        E("lbe_M02_")->setText(QStringLiteral("30"));
        Oblicz();
        QCOMPARE(L("lbl_MNS_Med2_")->pos(), QPoint(30, 100));
        QCOMPARE(L("lbl_MNS_Med2_")->font().pixelSize(), 11);
    }

    void Bieg_Zatrzymany_Nie_Zmienia_Wynikow() {
        Oblicz();
        const QStringList wyniki = Podpisy();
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
        for (int i = 1; i <= 8; ++i)
            E(Komorka(i, 3))->setText(QStringLiteral("0,1"));
        Klik(flaga);
        Oblicz();
        QCOMPARE(d_.komunikaty, QStringList{komunikat});
        QCOMPARE(Podpisy(), wyniki);
        d_.komunikaty.clear();
    }

    void Wyjatek_Zdarzenia_Trafia_Do_Raportu() {
        // Whatever leaves an event handler is reported, with the Polish
        // prefix in either language.
        Klik(QStringLiteral("img_English_"));
        TZawodny zawodny;
        QEvent zdarzenie(QEvent::User);
        QCoreApplication::sendEvent(&zawodny, &zdarzenie);
        QCOMPARE(d_.komunikaty, QStringList{Prefiks + QStringLiteral("awaria w zdarzeniu")});
        d_.komunikaty.clear();
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoObliczenia>(argc, argv);
}

#include "test_okno_obliczenia.moc"

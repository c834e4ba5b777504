// The creep coefficient by EN 1992-1-1 Annex B from the window: the button
// beside the creep field, the dialog it opens (typed into with real keys,
// its buttons clicked), what "OK" writes into the field and keeps with the
// input set, the file that carries it, "remove", a refusal, both languages.
//
// With TREVANA_ZRZUTY=<folder> set, Zrzut also writes <folder>/pelzanie.png
// (the picture of docs/).
#include "okno/dlg_pelzanie.hpp"
#include "tests/okno/pomocnicze_okna.hpp"

#include <QDialogButtonBox>
#include <QTableWidget>

#include <functional>

using namespace trevana;
using namespace testy;

class TestOknoPelzanie : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private:
    // Clicks the button beside the creep field and runs `kroki` in the dialog
    // it opens; a dialog the steps leave open is cancelled. What exec gave.
    int Dialog(const std::function<void(Tdlg_Pelzanie &)> &kroki) {
        int wynik = -1;
        QTimer::singleShot(0, this, [&] {
            auto *dlg = qobject_cast<Tdlg_Pelzanie *>(QApplication::activeModalWidget());
            QVERIFY2(dlg, "the creep dialog did not open");
            kroki(*dlg);
            if (dlg->isVisible()) dlg->reject();
            wynik = dlg->result();
        });
        Klik(QStringLiteral("btn_Pelzanie_"));
        return wynik;
    }

    template <class W = QWidget> static W *D(Tdlg_Pelzanie &dlg, const char *nazwa) {
        auto *w = dlg.findChild<W *>(QString::fromLatin1(nazwa));
        if (!w) qFatal("no control %s in the dialog", nazwa);
        return w;
    }
    // Typing into a field of the dialog: its whole text replaced.
    static void Wpisz(Tdlg_Pelzanie &dlg, const char *nazwa, const QString &tekst) {
        QLineEdit *e = D<QLineEdit>(dlg, nazwa);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        if (tekst.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, tekst);
    }
    static QPushButton *Przycisk(Tdlg_Pelzanie &dlg, const char *nazwa) {
        return D<QPushButton>(dlg, nazwa);
    }
    // The value column of the table's row of `symbol`.
    static QString Wartosc(Tdlg_Pelzanie &dlg, const QString &symbol) {
        auto *t = D<QTableWidget>(dlg, "tbl_Wartosci_");
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, 0)->text() == symbol) return t->item(i, 2)->text();
        return {};
    }
    // The dialog model of the window's inputs with these creep inputs typed.
    TModelPelzania Rdzen(const char *RH, TKlasaCementu klasa) const {
        TModelPelzania m(okno_->Model());
        m.Wpisz(TPolePelzania::RH, RH);
        m.Wybierz_Cement(klasa);
        return m;
    }

private slots:
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    // A small button right of the creep field, which keeps its place; its
    // hint follows the language; the data group's tab order is as it was.
    void Przycisk_Obok_Pola() {
        auto *b = K<QPushButton>(QStringLiteral("btn_Pelzanie_"));
        QCOMPARE(b->parentWidget(), K(QStringLiteral("gbx_Dane_")));
        QCOMPARE(b->geometry(), QRect(376, 104, 21, 21));
        QCOMPARE(E("lbe_pelz_")->pos(), QPoint(293, 104));
        QVERIFY(b->isVisible());
        for (const char *inny : {"lbe_pelz_", "btn_Obliczenia_", "lbe_M0e_", "chb_M0e_"})
            QVERIFY2(!b->geometry().intersects(K(QString::fromLatin1(inny))->geometry()), inny);
        QCOMPARE(b->toolTip(), QStringLiteral("Współczynnik pełzania z Załącznika B EN 1992-1-1…"));
        Klik(QStringLiteral("img_English_"));
        QCOMPARE(b->toolTip(), QStringLiteral("Creep coefficient by EN 1992-1-1 Annex B…"));
        E("lbe_pelz_")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btn_Obliczenia_"));
    }

    // "OK" writes φ rounded to two decimals into the field, resets the
    // results, and keeps the inputs with the input set: a save writes them
    // after the bar lines, a load brings them back into the dialog.
    void OK_Wpisuje_Pole_I_Zachowuje_Dane() {
        Oblicz();
        QVERIFY(Podpisy() != Wyzerowane);
        const TModelPelzania rdzen = Rdzen("80", TKlasaCementu::R);
        const int wynik = Dialog([&](Tdlg_Pelzanie &dlg) {
            QCOMPARE(dlg.windowTitle(),
                     QStringLiteral("Współczynnik pełzania (EN 1992-1-1 Załącznik B)"));
            QCOMPARE(D<QLabel>(dlg, "lbl_Przekroj_")->text(),
                     QStringLiteral("Prostokąt: Ac = 0,24 m², obwód obrysu 2 m, fck = 50 MPa"));
            QCOMPARE(D<QLineEdit>(dlg, "lbe_RH_")->text(), QStringLiteral("50"));
            QCOMPARE(D<QLineEdit>(dlg, "lbe_t0_")->text(), QStringLiteral("28"));
            QCOMPARE(D<QLineEdit>(dlg, "lbe_t_")->placeholderText(), QStringLiteral("∞"));
            QCOMPARE(D<QLineEdit>(dlg, "lbe_u_")->placeholderText(), QStringLiteral("2"));
            QCOMPARE(D<QComboBox>(dlg, "cbx_Cement_")->currentIndex(), 1);
            QVERIFY(!Przycisk(dlg, "btn_Usun_")->isEnabled());
            Wpisz(dlg, "lbe_RH_", QStringLiteral("80"));
            // Class R by the keyboard.
            QTest::keyClick(D<QComboBox>(dlg, "cbx_Cement_"), Qt::Key_Down);
            QCOMPARE(D<QComboBox>(dlg, "cbx_Cement_")->currentIndex(), 2);
            // Every value of the core's model, as it computes them.
            for (const TWierszRaportu &r : rdzen.Widok().Wiersze)
                QVERIFY2(Wartosc(dlg, Q(r.Symbol)).startsWith(Q(r.Wartosc)), r.Symbol.c_str());
            QCOMPARE(Wartosc(dlg, QStringLiteral("α")), QStringLiteral("1 (klasa cementu R)"));
            QCOMPARE(D<QLabel>(dlg, "lbl_Wynik_")->text(), Q(rdzen.Widok().Wynik));
            QVERIFY(D<QLabel>(dlg, "lbl_Komunikat_")->isHidden());
            QVERIFY(D<QLabel>(dlg, "lbl_Uwaga_")->text().contains(QStringLiteral("B.10")));
            QTest::mouseClick(Przycisk(dlg, "btn_OK_"), Qt::LeftButton);
        });
        QCOMPARE(wynik, int(QDialog::Accepted));
        QCOMPARE(E("lbe_pelz_")->text(), Q(*rdzen.Tekst_Pola()));
        QCOMPARE(Podpisy(), Wyzerowane);
        QCOMPARE(okno_->Model().Widok().Pelzanie, rdzen.Dane());

        Zapisz_Przyciskiem(Plik(QStringLiteral("d.txt")));
        QStringList linie = Linie_Startowe();
        linie[20] = Q(*rdzen.Tekst_Pola());
        linie << QStringLiteral("PELZANIE") << QStringLiteral("80") << QStringLiteral("28")
              << QString() << QStringLiteral("R") << QString();
        QCOMPARE(Czytaj(Plik(QStringLiteral("d.txt"))), Plik_Linii(linie));

        // Another window's inputs, then the file: the dialog opens with what
        // it keeps.
        okno_->Otworz_Plik(Plik(QStringLiteral("d.txt")));
        Dialog([&](Tdlg_Pelzanie &dlg) {
            QCOMPARE(D<QLineEdit>(dlg, "lbe_RH_")->text(), QStringLiteral("80"));
            QCOMPARE(D<QComboBox>(dlg, "cbx_Cement_")->currentIndex(), 2);
            QVERIFY(Przycisk(dlg, "btn_Usun_")->isEnabled());
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
    }

    // Inputs outside Annex B: the message, the field marked, "OK" disabled
    // (Enter does nothing); Esc leaves the window as it was.
    void Odmowa_Wylacza_OK() {
        const int wynik = Dialog([&](Tdlg_Pelzanie &dlg) {
            Wpisz(dlg, "lbe_RH_", QStringLiteral("30"));
            QVERIFY(!Przycisk(dlg, "btn_OK_")->isEnabled());
            QLabel *komunikat = D<QLabel>(dlg, "lbl_Komunikat_");
            QVERIFY(komunikat->isVisible());
            QCOMPARE(komunikat->text(), QStringLiteral("Wilgotność względna RH = 30 % leży poza "
                                                       "zakresem Załącznika B (od 40 do 100 %)"));
            QVERIFY(D<QLineEdit>(dlg, "lbe_RH_")->styleSheet().contains(QStringLiteral("#ffe4e1")));
            QVERIFY(D<QLineEdit>(dlg, "lbe_t0_")->styleSheet().isEmpty());
            QVERIFY(!D<QTableWidget>(dlg, "tbl_Wartosci_")->isEnabled());
            QTest::keyClick(D<QLineEdit>(dlg, "lbe_RH_"), Qt::Key_Return);
            QVERIFY(dlg.isVisible());
            // t not after t0 names t.
            Wpisz(dlg, "lbe_RH_", QStringLiteral("60"));
            Wpisz(dlg, "lbe_t_", QStringLiteral("14"));
            QVERIFY(!Przycisk(dlg, "btn_OK_")->isEnabled());
            QVERIFY(D<QLineEdit>(dlg, "lbe_t_")->styleSheet().contains(QStringLiteral("#ffe4e1")));
            QVERIFY(D<QLineEdit>(dlg, "lbe_RH_")->styleSheet().isEmpty());
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        QCOMPARE(wynik, int(QDialog::Rejected));
        QCOMPARE(E("lbe_pelz_")->text(), QStringLiteral("1,5"));
        QVERIFY(!okno_->Model().Widok().Pelzanie);
    }

    // "Remove": the input set holds no creep inputs any more, the field keeps
    // its text, and a save writes the file of today's lines.
    void Usun_Dane_Pelzania() {
        Dialog([&](Tdlg_Pelzanie &dlg) {
            QTest::mouseClick(Przycisk(dlg, "btn_OK_"), Qt::LeftButton);
        });
        QVERIFY(okno_->Model().Widok().Pelzanie);
        const QString pole = E("lbe_pelz_")->text();
        QVERIFY(pole != QStringLiteral("1,5"));
        const int wynik = Dialog([&](Tdlg_Pelzanie &dlg) {
            QTest::mouseClick(Przycisk(dlg, "btn_Usun_"), Qt::LeftButton);
        });
        QCOMPARE(wynik, int(Tdlg_Pelzanie::Usuniete));
        QVERIFY(!okno_->Model().Widok().Pelzanie);
        QCOMPARE(E("lbe_pelz_")->text(), pole);
        Zapisz_Przyciskiem(Plik(QStringLiteral("d.txt")));
        QStringList linie = Linie_Startowe();
        linie[20] = pole;
        QCOMPARE(Czytaj(Plik(QStringLiteral("d.txt"))), Plik_Linii(linie));
    }

    // The dialog speaks the window's language.
    void Po_Angielsku() {
        Klik(QStringLiteral("img_English_"));
        Dialog([&](Tdlg_Pelzanie &dlg) {
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Creep coefficient (EN 1992-1-1 Annex B)"));
            QCOMPARE(D<QLabel>(dlg, "lbl_RH_")->text(), QStringLiteral("relative humidity RH [%]"));
            QCOMPARE(Przycisk(dlg, "btn_Anuluj_")->text(), QStringLiteral("Cancel"));
            QCOMPARE(Przycisk(dlg, "btn_Usun_")->text(), QStringLiteral("Remove the creep inputs"));
            QCOMPARE(D<QComboBox>(dlg, "cbx_Cement_")->itemText(0),
                     QStringLiteral("S: slow hardening (CEM 32,5 N)"));
            QVERIFY(D<QLabel>(dlg, "lbl_Wynik_")->text().contains(QStringLiteral("creep ratio")));
            QTest::mouseClick(Przycisk(dlg, "btn_Anuluj_"), Qt::LeftButton);
        });
    }

    // The picture of docs/: the dialog on a T-section with every input typed.
    void Zrzut() {
        const QByteArray katalog = qgetenv("TREVANA_ZRZUTY");
        if (katalog.isEmpty()) QSKIP("TREVANA_ZRZUTY not set");
        Klik_Zakladke(1);
        E("lbe_fck_")->setText(QStringLiteral("40"));
        Dialog([&](Tdlg_Pelzanie &dlg) {
            Wpisz(dlg, "lbe_RH_", QStringLiteral("70"));
            Wpisz(dlg, "lbe_t0_", QStringLiteral("14"));
            QVERIFY(
                dlg.grab().save(QString::fromLocal8Bit(katalog) + QStringLiteral("/pelzanie.png")));
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoPelzanie>(argc, argv);
}

#include "test_okno_pelzanie.moc"

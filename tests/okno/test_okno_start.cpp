// `trevana FILE`, what the desktop runs for a double click on an input set:
// the file named on the command line is loaded as "Wczytaj dane" loads it and
// calculated at once, the caption names it, and a file that does not load
// gives the load's message after its name and changes nothing.
#include "prj_trevana/argumenty.hpp"
#include "tests/okno/pomocnicze_okna.hpp"
#include "tests/sciezki.hpp"

using namespace trevana;
using namespace testy;

namespace {

const QString Przyklady = QString::fromStdString(Obok_Programu(TREVANA_PRZYKLADY));

// The command line `trevana ARGS...` as the start-up reads it.
TArgumenty Argumenty(const QStringList &argumenty) {
    const auto czytanie = Czytaj_Argumenty(QStringList{QStringLiteral("trevana")} + argumenty);
    if (!std::holds_alternative<TArgumenty>(czytanie)) qFatal("not a command line that opens");
    return std::get<TArgumenty>(czytanie);
}

} // namespace

class TestOknoStart : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private slots:
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    void Plik_Z_Argumentu_Jak_Wczytaj_Dane_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<int>("zakladka");
        QTest::addColumn<QString>("NEd");
        QTest::addColumn<QString>("prety");
        QTest::newRow("przyklad usztywniony, tekst") << "przyklad_usztywniony.txt" << 0 << "2500"
                                                     << "8";
        QTest::newRow("przyklad usztywniony, XML") << "przyklad_usztywniony.xml" << 0 << "2500"
                                                   << "8";
        QTest::newRow("teownik") << "teownik.txt" << 1 << "3000"
                                 << "6";
        QTest::newRow("dwuteownik") << "dwuteownik.txt" << 2 << "1500"
                                    << "8";
        QTest::newRow("kolo") << "kolo.txt" << 3 << "1000"
                              << "8";
    }

    void Plik_Z_Argumentu_Jak_Wczytaj_Dane() {
        QFETCH(QString, plik);
        QFETCH(int, zakladka);
        QFETCH(QString, NEd);
        QFETCH(QString, prety);
        const QString sciezka = Przyklady + QLatin1Char('/') + plik;
        okno_->Otworz_Z_Argumentu(Argumenty({sciezka}).Plik);
        const QStringList komunikaty = d_.komunikaty;
        QCOMPARE(K<QTabWidget>("pgc_Zakladki_")->currentIndex(), zakladka);
        QCOMPARE(E("lbe_NEd_")->text(), NEd);
        QCOMPARE(E("lbe_licz_pret_")->text(), prety);
        QCOMPARE(okno_->windowTitle(), plik + QStringLiteral(" — Wpływ smukłości"));
        // The results are shown, not the captions of a window just loaded.
        QVERIFY(Podpisy() != Wyzerowane);
        QVERIFY(okno_->Model().Migawka().has_value());
        const QStringList z_argumentu = Stan_Okna(Maks_Pretow) + Podpisy();
        // A fresh window that loads the same file with "Wczytaj dane"
        // ("Wszystkie pliki": the format recognised by the content), then
        // runs "Obliczenia".
        Przygotuj();
        Wczytaj_Przyciskiem(sciezka, 3);
        Oblicz();
        QCOMPARE(d_.komunikaty, komunikaty);
        QCOMPARE(Stan_Okna(Maks_Pretow) + Podpisy(), z_argumentu);
        QCOMPARE(okno_->windowTitle(), plik + QStringLiteral(" — Wpływ smukłości"));
        d_.komunikaty.clear();
    }

    void Przyklad_Usztywniony_Wyniki() {
        // The worked example of the README: MEde of both methods.
        const TArgumenty a = Argumenty(
            {QStringLiteral("--lang=en"), Przyklady + QStringLiteral("/przyklad_usztywniony.txt")});
        QCOMPARE(a.Jezyk, std::optional<std::uint8_t>(1));
        okno_->Jezyk_Z_Argumentu(*a.Jezyk);
        okno_->Otworz_Z_Argumentu(a.Plik);
        QCOMPARE(d_.komunikaty, QStringList{});
        QCOMPARE(okno_->windowTitle(),
                 QStringLiteral("przyklad_usztywniony.txt — Slenderness effect"));
        QVERIFY2(L("lbl_MNS_Mede_")->text().endsWith(QStringLiteral(" 212,80 kNm")),
                 qPrintable(L("lbl_MNS_Mede_")->text()));
        QVERIFY2(L("lbl_MNK_Mede_")->text().endsWith(QStringLiteral(" 328,56 kNm")),
                 qPrintable(L("lbl_MNK_Mede_")->text()));
    }

    void Bez_Argumentu_Okno_Startowe() {
        const QStringList stan = Stan_Okna(Maks_Pretow) + Podpisy();
        QCOMPARE(Argumenty({}), TArgumenty{});
        QCOMPARE(d_.komunikaty, QStringList{});
        QCOMPARE(Stan_Okna(Maks_Pretow) + Podpisy(), stan);
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Wpływ smukłości"));
    }

    void Zly_Plik_Komunikat_I_Okno_Bez_Zmian_data() {
        QTest::addColumn<QByteArray>("zawartosc"); // empty: no file
        QTest::addColumn<QString>("komunikat");
        QStringList linie = Linie_Startowe();
        linie[0] = "5";
        QTest::newRow("typ 5") << Plik_Linii(linie)
                               << "Not a data file: section type 5 in line 1 (expected 0 to 3)";
        QTest::newRow("XML innej wersji")
            << QByteArray("<?xml version=\"1.0\"?>\n<trevana-dane wersja=\"2\"/>\n")
            << "Data file version 2 is not supported (expected 1) (line 2)";
        QTest::newRow("brak pliku") << QByteArray() << "No such file or directory";
    }

    void Zly_Plik_Komunikat_I_Okno_Bez_Zmian() {
        QFETCH(QByteArray, zawartosc);
        QFETCH(QString, komunikat);
        Wypelnij_Inaczej();
        Oblicz();
        d_.komunikaty.clear();
        const QStringList stan = Stan_Okna(3) + Podpisy();
        const QString sciezka = Plik(QStringLiteral("zly.txt"));
        if (!zawartosc.isEmpty()) Zapisz(sciezka, zawartosc);
        okno_->Otworz_Z_Argumentu(Argumenty({sciezka}).Plik);
        // The message names the file: nothing else on the screen does.
        QCOMPARE(d_.komunikaty, QStringList{Prefiks + sciezka + QStringLiteral(": ") + komunikat});
        QCOMPARE(Stan_Okna(3) + Podpisy(), stan);
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Wpływ smukłości"));
        d_.komunikaty.clear();
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoStart>(argc, argv);
}

#include "test_okno_start.moc"

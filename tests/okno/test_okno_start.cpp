// `trevana FILE`, what the desktop runs for a double click on an input set:
// the start-up's Otworz_Argument loads the file as "Wczytaj dane" does, and a
// file that does not load gives the load's message and changes nothing.
#include "tests/okno/pomocnicze_okna.hpp"
#include "tests/sciezki.hpp"

using namespace trevana;
using namespace testy;

namespace {

const QString Przyklady = QString::fromStdString(Obok_Programu(TREVANA_PRZYKLADY));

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
        const QByteArray nazwa = QFile::encodeName(sciezka);
        const char *const argv[] = {"trevana", nazwa.constData()};
        Otworz_Argument(*okno_, 2, argv);
        QCOMPARE(d_.komunikaty, QStringList{});
        QCOMPARE(K<QTabWidget>("pgc_Zakladki_")->currentIndex(), zakladka);
        QCOMPARE(E("lbe_NEd_")->text(), NEd);
        QCOMPARE(E("lbe_licz_pret_")->text(), prety);
        const QStringList z_argumentu = Stan_Okna(Maks_Pretow) + Podpisy();
        // A fresh window that loads the same file with "Wczytaj dane"
        // ("Wszystkie pliki": the format recognised by the content).
        Przygotuj();
        Wczytaj_Przyciskiem(sciezka, 3);
        QCOMPARE(d_.komunikaty, QStringList{});
        QCOMPARE(Stan_Okna(Maks_Pretow) + Podpisy(), z_argumentu);
    }

    void Bez_Argumentu_Okno_Startowe() {
        const QStringList stan = Stan_Okna(Maks_Pretow) + Podpisy();
        const char *const argv[] = {"trevana"};
        Otworz_Argument(*okno_, 1, argv);
        QCOMPARE(d_.komunikaty, QStringList{});
        QCOMPARE(Stan_Okna(Maks_Pretow) + Podpisy(), stan);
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
        const QByteArray nazwa = QFile::encodeName(sciezka);
        const char *const argv[] = {"trevana", nazwa.constData()};
        Otworz_Argument(*okno_, 2, argv);
        QCOMPARE(d_.komunikaty, QStringList{Prefiks + komunikat});
        QCOMPARE(Stan_Okna(3) + Podpisy(), stan);
        d_.komunikaty.clear();
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoStart>(argc, argv);
}

#include "test_okno_start.moc"

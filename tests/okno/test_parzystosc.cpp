// The window and trevana-cli agree: every sample input set and a few edge
// files are loaded with "Wczytaj dane" and run with "Obliczenia" in the real
// window, and run by the command-line program; the design state, the results
// group's captions and visibility and the messages of the run must be the
// same, in both languages.
#include "tests/okno/pomocnicze_okna.hpp"
#include "tests/pomocnicze_rdzen.hpp"
#include "tests/sciezki.hpp"

#include <QDirIterator>
#include <QProcess>

#include <nlohmann/json.hpp>

using namespace trevana;
using namespace testy;

namespace {

// Lines of a data file, CR LF.
QByteArray Plik_Z(const QStringList &linie) {
    QByteArray b;
    // Each line gets its ending, the last one too, so a list of 28 strings gives 28 terminated
    // lines.
    for (const QString &l : linie)
        b += l.toUtf8() + "\r\n";
    return b;
}

// Edge files: start-up data with one line changed.
QStringList Start() {
    // Position carries the meaning: the edge cases below replace entries by line number, counted
    // from 1 to 28, so adding or moving an entry shifts them all.
    return {"0",   "1",   "TRUE", "FALSE", "50", "1,4", "0,4", "0,6", "0,2", "0,1",
            "0,4", "0,1", "0,3",  "10",    "30", "0,1", "0,1", "5",   "300", "0,7",
            "1,5", "0",   "435",  "200",   "1",  "0",   "0",   "0"};
}
// `nr` counts from 1 and must lie within the list. The list is taken by value, so calls can be
// nested to change several lines.
QStringList Zmien(QStringList linie, int nr, const QString &tekst) {
    linie[nr - 1] = tekst;
    return linie;
}

// N is the expected number of fields. By default a failed check leaves only this helper, and the
// calling test goes on to the next record.
template <class T, std::size_t N>
void Porownaj_Rekord(const nlohmann::ordered_json &j, const T &rekord, const char *nazwa) {
    const auto pola = testy::Pola(rekord);
    QCOMPARE(j.size(), N);
    std::size_t k = 0;
    // Fields are paired by position, which works because ordered_json keeps the order of the
    // output. The key serves only the failure message.
    for (const auto &[klucz, wartosc] : j.items()) {
        const double z_programu = wartosc.template get<double>();
        // No tolerance here: the two numbers must be equal, and 17 significant digits are enough
        // to show any difference between doubles.
        if (z_programu != pola[k])
            QFAIL(qPrintable(QStringLiteral("%1.%2: %3 in trevana-cli, %4 in the window")
                                 .arg(nazwa, Q(klucz))
                                 .arg(z_programu, 0, 'g', 17)
                                 .arg(pola[k], 0, 'g', 17)));
        ++k;
    }
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, so each pair of input and language has
// its own set-up. Q_OBJECT in a .cpp file needs the .moc include at the end.
class TestParzystosc : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private slots:
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    void Okno_I_Program_Zgodne_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QByteArray>("tresc"); // empty: a sample file as it stands
        QTest::addColumn<int>("jezyk");
        for (int jezyk : {0, 1}) {
            QDirIterator it(QString::fromStdString(Obok_Programu(TREVANA_PRZYKLADY)),
                            {"*.txt", "*.xml"}, QDir::Files);
            QStringList pliki;
            while (it.hasNext())
                pliki << it.next();
            // QDirIterator promises no order; sorting keeps the rows in the same sequence on every
            // machine.
            pliki.sort();
            for (const QString &p : pliki)
                QTest::addRow("%s %s", qPrintable(QFileInfo(p).fileName()), jezyk ? "en" : "pl")
                    << p << QByteArray() << jezyk;
        }
        const std::pair<const char *, QStringList> krawedzie[] = {
            {"unbraced with k1, k2 given",
             Zmien(Zmien(Zmien(Start(), 2, "0"), 4, "TRUE"), 18, "30")},
            {"M0e refused", Zmien(Start(), 3, "FALSE")},
            {"moments in the wrong order", Zmien(Start(), 14, "31")},
            {"zero width", Zmien(Start(), 7, "0")},
            {"a bar cell not a number", Zmien(Start(), 27, "abc")},
            {"NEd zero", Zmien(Start(), 19, "0")},
            {"line 2 other than 0 and 1", Zmien(Start(), 2, "7")},
            {"fallbacks", Zmien(Zmien(Start(), 5, "abc"), 19, "2500,0.5")},
        };
        for (const auto &[nazwa, linie] : krawedzie)
            for (int jezyk : {0, 1})
                QTest::addRow("%s %s", nazwa, jezyk ? "en" : "pl")
                    << QString() << Plik_Z(linie) << jezyk;
    }

    void Okno_I_Program_Zgodne() {
        QFETCH(QString, plik);
        QFETCH(QByteArray, tresc);
        QFETCH(int, jezyk);
        // An empty path marks an edge row. Its bytes are written to disk first, so that the window
        // and the program read the same file.
        if (plik.isEmpty()) {
            plik = Plik(QStringLiteral("krawedz.txt"));
            Zapisz(plik, tresc);
        }

        // The window: language, "Wczytaj dane" (type "all files"), "Obliczenia".
        if (jezyk == 1) QTest::mouseClick(L("img_English_"), Qt::LeftButton);
        Wczytaj_Przyciskiem(plik, 3);
        d_.komunikaty.clear(); // a failing refresh at the load: the run meets it again
        Oblicz();
        // Joined into one string to match the single "message" of the JSON; a run without messages
        // gives an empty string.
        const QString komunikaty = d_.komunikaty.join(QStringLiteral("\n"));
        d_.komunikaty.clear();

        // The program.
        QProcess program;
        program.start(QString::fromStdString(Obok_Programu(TREVANA_CLI)),
                      {QStringLiteral("--json"), QStringLiteral("--lang"),
                       jezyk ? QStringLiteral("en") : QStringLiteral("pl"), plik});
        // False if the program did not start or ran longer than 30 seconds.
        QVERIFY(program.waitForFinished(30000));
        const auto wynik =
            nlohmann::ordered_json::parse(program.readAllStandardOutput().toStdString());
        // One file was given, so one result is expected; this also guards the index below.
        QCOMPARE(wynik.size(), std::size_t{1});
        const nlohmann::ordered_json &j = wynik[0];

        QCOMPARE(Q(j.value("message", std::string())), komunikaty);
        const TStan &s = okno_->Projekt().Stan;
        Porownaj_Rekord<TPrzekroj, 11>(j["Przekroj"], s.Przekroj, "Przekroj");
        Porownaj_Rekord<TMaterial, 8>(j["Material"], s.Material, "Material");
        Porownaj_Rekord<TObciazenie, 9>(j["Obciazenie"], s.Obciazenie, "Obciazenie");
        Porownaj_Rekord<TWyniki, 36>(j["Wyniki"], s.Wyniki, "Wyniki");
        // Unlike the records, this goes through QCOMPARE, which allows doubles a tiny relative
        // difference.
        QCOMPARE(j["Przesuniecie_SC"].get<double>(), s.Przesuniecie_SC);
        for (const auto &[nazwa, podpis] : j["captions"].items()) {
            QLabel *etykieta = L(Q(nazwa));
            QCOMPARE(etykieta->text(), Q(podpis.get<std::string>()));
            // isVisible() is true only while the parents are shown too, so the window itself must
            // be on screen.
            QCOMPARE(etykieta->isVisible(), j["visible"][nazwa].get<bool>());
        }
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestParzystosc>(argc, argv);
}

#include "test_parzystosc.moc"

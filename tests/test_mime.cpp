// The MIME type of the input sets (pakiet/org.example.Trevana.xml), compiled
// by update-mime-database together with the system's definitions
// (freedesktop.org.xml) into one database, as the package's install does in
// /usr/share/mime, and asked of Qt's MIME database the way a file manager
// asks for the type of a file it shows.
#include "tests/sciezki.hpp"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Directory of the sample files. Rows of the content test that carry no bytes of their own are
// looked up here by name.
const QString Przyklady = QString::fromStdString(testy::Obok_Programu(TREVANA_PRZYKLADY));

// The compiled database, made once per test program before Qt's MIME
// database is first asked; the only one Qt sees.
class TBazaMime : public ::testing::Environment {
public:
    // A failing ASSERT returns from SetUp at once, so later steps are skipped and Kod keeps its
    // -1.
    void SetUp() override {
        ASSERT_TRUE(katalog_.isValid());
        const QDir katalog(katalog_.path());
        // mkpath also makes the missing parents. The directories have to exist before the copies
        // below, as QFile::copy creates none.
        ASSERT_TRUE(katalog.mkpath(QStringLiteral("dane/mime/packages")));
        ASSERT_TRUE(katalog.mkpath(QStringLiteral("dom")));
        const QString pakiety = katalog.filePath(QStringLiteral("dane/mime/packages/"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(testy::Obok_Programu(TREVANA_MIME)),
                                pakiety + QStringLiteral("org.example.Trevana.xml")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TREVANA_MIME_SYSTEMU),
                                pakiety + QStringLiteral("freedesktop.org.xml")));
        // XDG_DATA_DIRS is replaced, not extended, so the machine's own definitions cannot decide
        // a result. XDG_DATA_HOME points to an empty directory and so shuts out the user's. Both
        // are set before the tool starts, which inherits them.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(katalog.filePath(QStringLiteral("dane"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(katalog.filePath(QStringLiteral("dom"))));
        QProcess p;
        p.start(QStringLiteral(TREVANA_UPDATE_MIME_DATABASE),
                {katalog.filePath(QStringLiteral("dane/mime"))});
        // Waits up to 60 seconds. False means a timeout or a tool that did not start; the exit
        // code may be read only after this succeeds.
        ASSERT_TRUE(p.waitForFinished(60000));
        // After a crash exitCode() means nothing, so -1 is stored. Kod is 0 only when the tool
        // ended normally with status 0.
        Kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        Bledy = p.readAllStandardError().toStdString();
        Sciezka = katalog_.path();
    }

    // Static because the tests hold no pointer to the environment object and read the outcome
    // through the class.
    static inline int Kod = -1;
    static inline std::string Bledy;
    static inline QString Sciezka;

private:
    // A member rather than a local of SetUp: its destructor deletes the whole tree, which the
    // tests still read after SetUp has returned.
    QTemporaryDir katalog_;
};

// Registered during static initialization, thus before the tests run. GoogleTest takes ownership
// of the object; the variable exists only to have the call made.
[[maybe_unused]] const auto *const Baza = ::testing::AddGlobalTestEnvironment(new TBazaMime);

TEST(TypMime, UpdateMimeDatabaseTakesThePackageFileWithoutAWord) {
    EXPECT_EQ(TBazaMime::Kod, 0);
    // Standard error must be empty as well, so a warning printed beside exit code 0 fails the
    // test.
    EXPECT_EQ(TBazaMime::Bledy, "");
    // The tool writes one XML file per type under its media directory; this one shows that the
    // package's type was really compiled.
    EXPECT_TRUE(QFile::exists(TBazaMime::Sciezka +
                              QStringLiteral("/dane/mime/application/x-trevana-dane.xml")));
}

TEST(TypMime, CommentInPolishAndEnglishIconAndParent) {
    const QMimeType typ =
        QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-trevana-dane"));
    ASSERT_TRUE(typ.isValid());
    // comment() looks up the default locale when it is called, so one typ object gives both
    // languages. The setting is process-wide, and English stays in force after this test.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(typ.comment().toStdString(), "Dane programu Trevana");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(typ.comment().toStdString(), "Trevana input set");
    EXPECT_EQ(typ.iconName().toStdString(), "org.example.Trevana");
    EXPECT_TRUE(typ.inherits(QStringLiteral("text/plain")));
}

struct TPlik {
    const char *opis;
    const char *nazwa;
    QByteArray zawartosc; // empty: the sample file of that name
    const char *typ;
};

// The ending follows the last line too: {"3", "0"} gives "3\r\n0\r\n".
QByteArray Linie(std::initializer_list<const char *> linie, const char *koniec = "\r\n") {
    QByteArray b;
    for (const char *l : linie)
        b += QByteArray(l) + koniec;
    return b;
}

TEST(TypMime, InputSetsByContentOrdinaryFilesKeepTheirType) {
    const char *ours = "application/x-trevana-dane";
    // Stops after the root's start tag. The type is recognised from the opening bytes, so no
    // complete document is needed.
    const QByteArray xml_danych =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<trevana-dane wersja=\"1\">\n";
    const TPlik pliki[] = {
        {"sample, text form", "przyklad_usztywniony.txt", {}, ours},
        {"sample, XML form", "przyklad_usztywniony.xml", {}, ours},
        {"sample, T-section", "teownik.txt", {}, ours},
        {"sample, double-T", "dwuteownik.txt", {}, ours},
        {"sample, circle", "kolo.txt", {}, ours},
        {"sample, unbraced", "przyklad_nieusztywniony.txt", {}, ours},
        {"type 3, FALSE then TRUE", "a.txt", Linie({"3", "0", "FALSE", "TRUE", "50"}), ours},
        {"type 2, FALSE twice", "b.txt", Linie({"2", "1", "FALSE", "FALSE", "50"}), ours},
        {"no extension: the magic alone", "dane", Linie({"1", "1", "TRUE", "FALSE", "50"}), ours},
        {"XML with a byte-order mark", "bom.xml", "\xEF\xBB\xBF" + xml_danych, ours},
        {"XML under another name", "dane.konfiguracja", xml_danych, ours},
        {"ordinary text", "notatki.txt", Linie({"Zakupy", "mleko"}), "text/plain"},
        {"section type 4", "typ4.txt", Linie({"4", "1", "TRUE", "FALSE", "50"}), "text/plain"},
        {"line 2 neither 0 nor 1", "l2.txt", Linie({"0", "7", "TRUE", "FALSE"}), "text/plain"},
        {"line 4 not a flag", "l4.txt", Linie({"0", "1", "TRUE", "TAK"}), "text/plain"},
        {"lower-case flags", "male.txt", Linie({"0", "1", "true", "false"}), "text/plain"},
        {"lines ending in LF", "lf.txt", Linie({"0", "1", "TRUE", "FALSE"}, "\n"), "text/plain"},
        {"numbers only", "liczby.txt", Linie({"0", "1", "2", "3"}), "text/plain"},
        {"other XML", "inne.xml", "<?xml version=\"1.0\"?>\n<notatki/>\n", "application/xml"},
        {"text naming the root element", "opis.txt",
         "Root element: <trevana-dane wersja=\"1\">\r\n", "text/plain"},
        {"the samples' README", "README.md", {}, "text/markdown"},
    };
    const QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QMimeDatabase baza;
    for (const TPlik &p : pliki) {
        QString sciezka = Przyklady + QLatin1Char('/') + QString::fromLatin1(p.nazwa);
        if (!p.zawartosc.isEmpty()) {
            sciezka = katalog.filePath(QString::fromLatin1(p.nazwa));
            // f closes at the end of this block, which flushes the bytes to disk before the
            // database opens the same path.
            QFile f(sciezka);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(p.zawartosc), p.zawartosc.size());
        }
        // The default match mode weighs both name and content. EXPECT lets the remaining rows run
        // after a mismatch, and the description tells which row failed.
        EXPECT_EQ(baza.mimeTypeForFile(sciezka).name().toStdString(), p.typ) << p.opis;
    }
}

} // namespace

/*
 * Turns the command line into either the settings the window starts with or a text and exit status
 * that end the program. Each of the two reading functions builds its own parser over the same
 * option set and passes it through one shared check for help, version and language. The early pass
 * stops there and drops the parse result. The full pass goes on to report parse errors, allow at
 * most one file and fill in the settings. No function here prints or exits; the caller gets the
 * text and the status.
 */
#include "prj_trevana/argumenty.hpp"

#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/wersja.hpp"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace trevana {

// Ends with its own line feed, so the help text and the usage errors append it or continue after
// it without adding one.
const char *const Uzycie_Programu = "usage: trevana [--lang pl|en] [FILE]\n";

namespace {

// The length is passed because a string_view need not end in a null character.
QString Q(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// The options; the texts of --help are Tekst_Pomocy_Programu's.
struct TParser {
    QCommandLineParser p;
    QCommandLineOption pomoc{{QStringLiteral("h"), QStringLiteral("help")}, QString()};
    QCommandLineOption wersja{QStringLiteral("version"), QString()};
    // The value name in the third place is what makes this option take a value; without it, --lang
    // would be a plain flag.
    QCommandLineOption jezyk{QStringLiteral("lang"), QString(), QStringLiteral("pl|en")};

    TParser() {
        // "-help" is --help, and a Qt option such as "-platform" is one
        // unknown option, not the short options p, l, a, ...
        p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        p.addOption(pomoc);
        p.addOption(wersja);
        p.addOption(jezyk);
    }
};

// The match is exact and case-sensitive: "en" gives 1, while "EN" or an empty text gives no code.
std::optional<std::uint8_t> Kod_Jezyka(const QString &tekst) {
    if (tekst == QLatin1String("pl")) return std::uint8_t{0};
    if (tekst == QLatin1String("en")) return std::uint8_t{1};
    return std::nullopt;
}

TKoniec Blad_Uzycia(const QString &tekst) {
    return {QStringLiteral("trevana: ") + tekst + QLatin1Char('\n') +
                QString::fromLatin1(Uzycie_Programu),
            2};
}

// --help, --version or a wrong --lang, where the command line has them.
std::optional<TKoniec> Koniec(const TParser &t) {
    // The order decides which wins: "--version --help" prints the help, and "--help --lang=de"
    // still ends with 0.
    if (t.p.isSet(t.pomoc)) return TKoniec{Tekst_Pomocy_Programu(), 0};
    if (t.p.isSet(t.wersja)) return TKoniec{Tekst_Wersji_Programu(), 0};
    // When --lang is repeated, value() gives the last one, so "--lang=de --lang=en" passes as
    // English. "--lang=" has an empty value and gets the message of its own.
    if (t.p.isSet(t.jezyk) && !Kod_Jezyka(t.p.value(t.jezyk)))
        return Blad_Uzycia(
            t.p.value(t.jezyk).isEmpty()
                ? QStringLiteral("--lang needs a language: pl or en")
                : QStringLiteral("--lang takes pl or en, not '%1'").arg(t.p.value(t.jezyk)));
    return std::nullopt;
}

} // namespace

std::optional<TKoniec> Koniec_Przed_Aplikacja(const QStringList &argumenty) {
    TParser t;
    // An unknown option is no error yet: it may be Qt's.
    t.p.parse(argumenty);
    return Koniec(t);
}

std::variant<TArgumenty, TKoniec> Czytaj_Argumenty(const QStringList &argumenty) {
    TParser t;
    // parse() only reports failure, where process() would print a message and exit by itself.
    const bool poprawne = t.p.parse(argumenty);
    // --help and --version win over what else is wrong; a wrong --lang is
    // told as it is told before the application.
    if (std::optional<TKoniec> k = Koniec(t)) return *k;
    if (!poprawne) return Blad_Uzycia(t.p.errorText());
    const QStringList pliki = t.p.positionalArguments();
    if (pliki.size() > 1)
        return Blad_Uzycia(
            QStringLiteral("one input set at a time: %1 files given").arg(pliki.size()));
    TArgumenty a;
    // Koniec has already turned away a wrong language, so a set option yields 0 or 1 here.
    if (t.p.isSet(t.jezyk)) a.Jezyk = Kod_Jezyka(t.p.value(t.jezyk));
    if (!pliki.isEmpty()) a.Plik = pliki.front();
    return a;
}

QString Tekst_Pomocy_Programu() {
    return QString::fromLatin1(Uzycie_Programu) +
           QStringLiteral(
               "\n"
               "Opens the window of Trevana: the slenderness of a reinforced-concrete column\n"
               "by EN 1992-1-1 5.8, its design moments and its section resistance.\n"
               "With FILE, loads that input set (.txt or .xml, as saved by \"Zapisz dane\") as\n"
               "\"Wczytaj dane\" does, and runs \"Obliczenia\" at once.\n"
               "\n"
               "Options:\n"
               "  --lang pl|en  language of the window for this run (default: the language\n"
               "                last chosen with the flags, Polish at first); also --lang=en\n"
               "  -h, --help    show this help and exit\n"
               "  --version     show the version and the licence and exit\n"
               "\n"
               "Settings (the language, the folder and the recent files, the bar patterns,\n"
               "the report window's place) are kept in\n"
               "$XDG_CONFIG_HOME/trevana/trevana.conf (~/.config/trevana/trevana.conf).\n"
               "\n"
               "Exit status: 0, or 2 for a usage error.\n"
               "The command-line program is trevana-cli (see trevana-cli --help).\n");
}

QString Tekst_Wersji_Programu() {
    // The About box's licence lines and its engineering disclaimer, in English.
    return QStringLiteral("trevana ") + QString::fromLatin1(Wersja_Programu) + QLatin1Char('\n') +
           Q(Tekst(TNapis::Licencja, 1)) +
           QStringLiteral("\n  <https://www.gnu.org/licenses/gpl-3.0.html>\n") +
           Q(Tekst(TNapis::Licencja_Czcionek, 1)) +
           QStringLiteral("\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n"
                          "Check the results before using them in a design.\n");
}

} // namespace trevana

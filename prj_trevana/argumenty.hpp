// The desktop program's command line, read with QCommandLineParser:
//   trevana [--lang pl|en] [FILE]
//   trevana -h|--help
//   trevana --version
// --help and --version print and end the program before the application
// connects to a display, so that they work without one (over ssh, in a
// script).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace trevana {

// What the window starts with.
struct TArgumenty {
    std::optional<std::uint8_t> Jezyk; // --lang: 0 Polish, 1 English; none: as remembered
    QString Plik;                      // the input set to open; empty: none

    bool operator==(const TArgumenty &) const = default;
};

// A command line that ends the program before the window: the text to print
// and the exit status (0: --help or --version, on standard output; 2: a
// usage error, on standard error).
struct TKoniec {
    QString Tekst;
    int Kod = 0;

    bool operator==(const TKoniec &) const = default;
};

// The arguments as QCoreApplication::arguments() gives them (the program's
// name first, Qt's own options such as -platform already taken out).
std::variant<TArgumenty, TKoniec> Czytaj_Argumenty(const QStringList &argumenty);

// The same arguments before the application has taken Qt's own options out:
// the end that --help, --version or a wrong --lang ask for, if any. An option
// it does not know may be Qt's, and waits for Czytaj_Argumenty.
std::optional<TKoniec> Koniec_Przed_Aplikacja(const QStringList &argumenty);

// "usage: trevana [--lang pl|en] [FILE]", one line.
extern const char *const Uzycie_Programu;
// The text of --help: usage, what the program does, the options, where its
// settings are kept.
QString Tekst_Pomocy_Programu();
// The text of --version: the version, the licences (those of the About box)
// and the engineering disclaimer.
QString Tekst_Wersji_Programu();

} // namespace trevana

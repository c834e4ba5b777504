// The PDF reports of trevana-cli --pdf come from a module of their own,
// loaded only for --pdf. Qt Gui and the libraries it brings (fonts, X11,
// OpenGL) are about half of the program's start-up, which a run over one
// file, or a script that runs the program once for each file, would pay
// every time.
#pragma once

#include "rdzen/unt_trevana/raport.hpp"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace trevana {

// What the module gives: plain functions, so that only these types pass
// between the program and the module, both built from these sources (the
// program checks the version).
struct TModulPdf {
    // Wersja_Programu of the module's build; first, as the one member read
    // before the version is known to match.
    const char *Wersja;
    // Starts Qt Gui on the offscreen platform (the report needs fonts, not
    // a display). The application it returns must outlive every Zapisz;
    // argc and argv must outlive the application.
    std::unique_ptr<QObject> (*Uruchom)(int &argc, char **argv);
    // Writes `raport` to the PDF file `sciezka`: the error's text, none when
    // it was written.
    std::optional<std::string> (*Zapisz)(const QString &sciezka, const TRaportObliczen &raport);
};

// The module's file name, and the name of the one function it exports,
// `const TModulPdf *trevana_modul_pdf()`.
inline constexpr const char *Plik_Modulu_Pdf = "trevana-cli-pdf.so";
inline constexpr const char *Funkcja_Modulu_Pdf = "trevana_modul_pdf";

} // namespace trevana

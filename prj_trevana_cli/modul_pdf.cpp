// The module of trevana-cli's PDF reports (see modul_pdf.hpp): the only code
// of the program that needs Qt Gui.
#include "prj_trevana_cli/modul_pdf.hpp"

#include "pliki/sklad_raportu.hpp"
#include "rdzen/wersja.hpp"

#include <QGuiApplication>

#include <exception>

namespace {

std::unique_ptr<QObject> Uruchom(int &argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<std::string> Zapisz(const QString &sciezka, const trevana::TRaportObliczen &raport) {
    try {
        trevana::Zapisz_Pdf(sciezka, raport);
    } catch (const std::exception &e) {
        return e.what();
    }
    return std::nullopt;
}

constexpr trevana::TModulPdf Modul{trevana::Wersja_Programu, Uruchom, Zapisz};

} // namespace

extern "C" __attribute__((visibility("default"))) const trevana::TModulPdf *trevana_modul_pdf() {
    return &Modul;
}

// The module of trevana-cli's PDF reports (see modul_pdf.hpp): the only code
// of the program that needs Qt Gui.
#include "prj_trevana_cli/modul_pdf.hpp"

#include "pliki/sklad_raportu.hpp"
#include "rdzen/wersja.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

// Qt's own warnings (a session without a runtime folder, say) are not for
// the user of a command-line program, who reads what failed in the
// program's messages; critical and fatal ones still go to standard error.
void Komunikat_Qt(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst) {
    if (typ != QtCriticalMsg && typ != QtFatalMsg) return;
    std::fputs((qFormatLogMessage(typ, kontekst, tekst) + QLatin1Char('\n')).toLocal8Bit(), stderr);
}

std::unique_ptr<QObject> Uruchom(int &argc, char **argv) {
    qInstallMessageHandler(Komunikat_Qt);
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

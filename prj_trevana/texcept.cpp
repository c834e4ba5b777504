#include "prj_trevana/texcept.hpp"

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"
#include "rdzen/wersja.hpp"

#include <QFile>
#include <QIcon>
#include <QPixmap>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace trevana {

void TExcept::Pokaz_Blad(const std::exception &e) const {
    dialogi_.Komunikat(QApplication::activeWindow(),
                       QString::fromStdString(Tekst_Raportu_Bledu(e.what())));
}

TAplikacja::TAplikacja(int &argc, char **argv, const TExcept &except)
    : QApplication(argc, argv), except_(except) {}

bool TAplikacja::notify(QObject *odbiorca, QEvent *zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception &e) {
        except_.Pokaz_Blad(e);
    } catch (...) {
        except_.Pokaz_Blad(rtl::TBlad("Unknown exception"));
    }
    return false;
}

int Uruchom_Program(int &argc, char **argv,
                    const std::function<void(Tfrm_Trevana &)> &przed_pokazaniem) {
    // The window's fonts first wait for the system's font configuration to be
    // read (some 24 million instructions of parsing its XML files). That runs
    // on a thread of its own while the application connects to the display;
    // the window is built once it is done, so that the font database finds it
    // read and nothing reads it twice.
    std::jthread konfiguracja_czcionek([] { FcInit(); });
    TDialogiQt dialogi;
    const TExcept except(dialogi);
    TAplikacja aplikacja(argc, argv, except);
    const auto tytul = Tekst(TTekst::Tytul_Aplikacji, 0);
    // The message boxes' title; the window sets it again for its language.
    QCoreApplication::setApplicationName(
        QString::fromUtf8(tytul.data(), static_cast<qsizetype>(tytul.size())));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Wersja_Programu));
    // The desktop entry installed from pakiet/: the desktop matches the
    // window to it (and to its icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Trevana"));
    konfiguracja_czcionek.join();
    Tfrm_Trevana frm_Trevana(dialogi, [&except](const std::exception &e) { except.Pokaz_Blad(e); });
    // The logo, which the window has read already: the pixmap comes from the
    // pixmap cache, and no icon engine is looked for.
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/obrazki/logo.png"))));
    if (przed_pokazaniem) przed_pokazaniem(frm_Trevana);
    frm_Trevana.show();
    Otworz_Argument(frm_Trevana, argc, argv);
    return QApplication::exec();
}

void Otworz_Argument(Tfrm_Trevana &okno, int argc, const char *const *argv) {
    if (argc > 1) okno.Otworz_Plik(QFile::decodeName(argv[1]));
}

} // namespace trevana

#include "prj_trevana/texcept.hpp"

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"
#include "rdzen/wersja.hpp"

#include <QFile>
#include <QIcon>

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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/obrazki/logo.png")));
    Tfrm_Trevana frm_Trevana(dialogi, [&except](const std::exception &e) { except.Pokaz_Blad(e); });
    if (przed_pokazaniem) przed_pokazaniem(frm_Trevana);
    frm_Trevana.show();
    Otworz_Argument(frm_Trevana, argc, argv);
    return QApplication::exec();
}

void Otworz_Argument(Tfrm_Trevana &okno, int argc, const char *const *argv) {
    if (argc > 1) okno.Otworz_Plik(QFile::decodeName(argv[1]));
}

} // namespace trevana

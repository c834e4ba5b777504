#include "prj_trevana/texcept.hpp"

#include "prj_trevana/argumenty.hpp"

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"
#include "rdzen/wersja.hpp"

#include <QIcon>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <optional>
#include <thread>
#include <variant>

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

namespace {

// The text of --help, --version or a usage error, where it belongs.
int Zakoncz(const TKoniec &koniec) {
    const QByteArray tekst = koniec.Tekst.toLocal8Bit();
    std::FILE *strumien = koniec.Kod == 0 ? stdout : stderr;
    std::fwrite(tekst.constData(), 1, static_cast<std::size_t>(tekst.size()), strumien);
    return std::fflush(strumien) == 0 ? koniec.Kod : 1;
}

// The window's icon: the application's square icon, as the desktop shows it
// beside the program's name.
QIcon Ikona_Programu() {
    QIcon ikona;
    for (const int bok : {16, 32, 48, 64, 128})
        ikona.addFile(QStringLiteral(":/ikony/%1x%1/apps/org.example.Trevana.png").arg(bok),
                      QSize(bok, bok));
    return ikona;
}

} // namespace

int Uruchom_Program(int &argc, char **argv,
                    const std::function<void(Tfrm_Trevana &)> &przed_pokazaniem) {
    // --help and --version need no display: they are answered before the
    // application connects to one.
    {
        QStringList argumenty;
        for (int i = 0; i < argc; ++i)
            argumenty << QString::fromLocal8Bit(argv[i]);
        if (const std::optional<TKoniec> koniec = Koniec_Przed_Aplikacja(argumenty))
            return Zakoncz(*koniec);
    }
    // The window's fonts first wait for the system's font configuration to be
    // read (some 24 million instructions of parsing its XML files). That runs
    // on a thread of its own while the application connects to the display;
    // the window is built once it is done, so that the font database finds it
    // read and nothing reads it twice.
    std::jthread konfiguracja_czcionek([] { FcInit(); });
    TDialogiQt dialogi;
    const TExcept except(dialogi);
    TAplikacja aplikacja(argc, argv, except);
    // The application has taken its own options (-platform, -style, ...).
    const std::variant<TArgumenty, TKoniec> czytanie =
        Czytaj_Argumenty(QCoreApplication::arguments());
    if (const auto *koniec = std::get_if<TKoniec>(&czytanie)) return Zakoncz(*koniec);
    const TArgumenty &argumenty = std::get<TArgumenty>(czytanie);
    const auto tytul = Tekst(TTekst::Tytul_Aplikacji, 0);
    // The message boxes' title; the window sets it again for its language.
    QCoreApplication::setApplicationName(
        QString::fromUtf8(tytul.data(), static_cast<qsizetype>(tytul.size())));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Wersja_Programu));
    // The desktop entry installed from pakiet/: the desktop matches the
    // window to it (and to its icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Trevana"));
    // The user's settings, in the ordinary place.
    TUstawienia ustawienia{QString()};
    konfiguracja_czcionek.join();
    Tfrm_Trevana frm_Trevana(
        dialogi, [&except](const std::exception &e) { except.Pokaz_Blad(e); }, &ustawienia);
    if (argumenty.Jezyk) frm_Trevana.Jezyk_Z_Argumentu(*argumenty.Jezyk);
    QApplication::setWindowIcon(Ikona_Programu());
    if (przed_pokazaniem) przed_pokazaniem(frm_Trevana);
    frm_Trevana.show();
    if (!argumenty.Plik.isEmpty()) frm_Trevana.Otworz_Z_Argumentu(argumenty.Plik);
    return QApplication::exec();
}

} // namespace trevana

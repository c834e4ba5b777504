#include "prj_trevana/texcept.hpp"

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"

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
    QGuiApplication::setApplicationDisplayName(
        QString::fromUtf8(tytul.data(), static_cast<qsizetype>(tytul.size())));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/obrazki/logo.png")));
    Tfrm_Trevana frm_Trevana(dialogi, [&except](const std::exception &e) { except.Pokaz_Blad(e); });
    if (przed_pokazaniem) przed_pokazaniem(frm_Trevana);
    frm_Trevana.show();
    return QApplication::exec();
}

} // namespace trevana

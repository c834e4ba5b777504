// The desktop program: the error report first, then the application titled
// "Wpływ smukłości" and its one main window. Nothing is saved on exit.
#include "frm_trevana.hpp"
#include "teksty.hpp"
#include "texcept.hpp"

#include <QIcon>

int main(int argc, char **argv) {
    trevana::TDialogiQt dialogi;
    const trevana::TExcept except(dialogi);
    trevana::TAplikacja aplikacja(argc, argv, except);
    const auto tytul = trevana::Tekst(0, 0);
    QGuiApplication::setApplicationDisplayName(
        QString::fromUtf8(tytul.data(), static_cast<qsizetype>(tytul.size())));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/obrazki/logo.png")));
    trevana::Tfrm_Trevana frm_Trevana(dialogi,
                                      [&except](const std::exception &e) { except.Pokaz_Blad(e); });
    frm_Trevana.show();
    return QApplication::exec();
}

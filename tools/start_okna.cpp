// The program's start-up up to the first painted main window, then exit: for
// whole-process figures of start-up time and peak memory, e.g.
//   xvfb-run -a /usr/bin/time -v trevana-start
// Prints the time from main() to the end of the window's first paint.
#include "frm_trevana.hpp"
#include "teksty.hpp"
#include "texcept.hpp"

#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>

#include <cstdio>

namespace {

// Quits once the main window has been painted the first time.
class TPierwszeMalowanie : public QObject {
public:
    explicit TPierwszeMalowanie(const QElapsedTimer &zegar) : zegar_(zegar) {}
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override {
        if (zdarzenie->type() == QEvent::Paint && !gotowe_) {
            gotowe_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("first paint of the main window: %.1f ms after main()\n",
                            static_cast<double>(zegar_.nsecsElapsed()) / 1e6);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    const QElapsedTimer &zegar_;
    bool gotowe_ = false;
};

} // namespace

int main(int argc, char **argv) {
    QElapsedTimer zegar;
    zegar.start();
    trevana::TDialogiQt dialogi;
    const trevana::TExcept except(dialogi);
    trevana::TAplikacja aplikacja(argc, argv, except);
    const auto tytul = trevana::Tekst(0, 0);
    QGuiApplication::setApplicationDisplayName(
        QString::fromUtf8(tytul.data(), static_cast<qsizetype>(tytul.size())));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/obrazki/logo.png")));
    trevana::Tfrm_Trevana frm_Trevana(dialogi,
                                      [&except](const std::exception &e) { except.Pokaz_Blad(e); });
    TPierwszeMalowanie filtr(zegar);
    frm_Trevana.installEventFilter(&filtr);
    frm_Trevana.show();
    return QApplication::exec();
}

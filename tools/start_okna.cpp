// The program's start-up up to the first painted main window, then exit: for
// whole-process figures of start-up time and peak memory, e.g.
//   xvfb-run -a /usr/bin/time -v trevana-start
// Prints the time from main() to the end of the window's first paint.
#include "prj_trevana/texcept.hpp"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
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
                // The wall clock at the first paint, for the time from exec.
                std::printf(
                    "first paint at %lld ns\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count()));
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
    TPierwszeMalowanie filtr(zegar);
    return trevana::Uruchom_Program(argc, argv, [&filtr, &zegar](trevana::Tfrm_Trevana &okno) {
        std::printf("main window built: %.1f ms after main()\n",
                    static_cast<double>(zegar.nsecsElapsed()) / 1e6);
        okno.installEventFilter(&filtr);
    });
}

// A bare Qt window of the main window's size, up to its first paint, then
// exit: the yardstick for trevana-start (bench/bench_start.sh).
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

// Quits once the window has been painted the first time.
class TPierwszeMalowanie : public QObject {
public:
    explicit TPierwszeMalowanie(const QElapsedTimer &zegar) : zegar_(zegar) {}
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override {
        if (zdarzenie->type() == QEvent::Paint && !gotowe_) {
            gotowe_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("first paint of a bare window: %.1f ms after main()\n",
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
    QApplication aplikacja(argc, argv);
    TPierwszeMalowanie filtr(zegar);
    QWidget okno;
    okno.resize(991, 517);
    okno.installEventFilter(&filtr);
    okno.show();
    return QApplication::exec();
}

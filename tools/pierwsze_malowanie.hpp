// Shared by the start-up tools: an event filter that, at the first paint of
// the window it watches, prints the time since main() and the wall clock,
// then quits the application.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>

class TPierwszeMalowanie : public QObject {
public:
    // `okno` names the window in the printed line.
    TPierwszeMalowanie(const QElapsedTimer &zegar, const char *okno) : zegar_(zegar), okno_(okno) {}
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override {
        if (zdarzenie->type() == QEvent::Paint && !gotowe_) {
            gotowe_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("first paint of %s: %.1f ms after main()\n", okno_,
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
    const char *okno_;
    bool gotowe_ = false;
};

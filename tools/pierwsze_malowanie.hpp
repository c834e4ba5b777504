// Shared by the start-up tools: an event filter on the application that
// prints the time since main() and the wall clock when a window is first
// exposed (the X server has mapped it) and when the watched window's first
// paint ends, then quits the application.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

class TPierwszeMalowanie : public QObject {
public:
    // `okno` names the window in the printed lines.
    TPierwszeMalowanie(const QElapsedTimer &zegar, const char *okno) : zegar_(zegar), okno_(okno) {}
    // Watches `okno` (a top-level widget) from now on.
    void Obserwuj(const QObject &okno) {
        obserwowane_ = &okno;
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override {
        if (zdarzenie->type() == QEvent::Expose && !zmapowane_) {
            const auto *okno = qobject_cast<const QWindow *>(obiekt);
            if (okno != nullptr && okno->isExposed()) {
                zmapowane_ = true;
                Wypisz("mapping", "mapped");
            }
        }
        if (zdarzenie->type() == QEvent::Paint && obiekt == obserwowane_ && !gotowe_) {
            gotowe_ = true;
            QTimer::singleShot(0, [this] {
                Wypisz("first paint", "first paint");
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    // "<what> of <window>: <ms> ms after main()" and "<when> at <ns> ns"
    // (the wall clock, for the time from exec).
    void Wypisz(const char *co, const char *kiedy) const {
        std::printf("%s of %s: %.1f ms after main()\n", co, okno_,
                    static_cast<double>(zegar_.nsecsElapsed()) / 1e6);
        std::printf("%s at %lld ns\n", kiedy,
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count()));
    }

    const QElapsedTimer &zegar_;
    const char *okno_;
    const QObject *obserwowane_ = nullptr;
    bool zmapowane_ = false;
    bool gotowe_ = false;
};

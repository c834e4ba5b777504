// A bare Qt window of the main window's size, up to its first paint, then
// exit: the yardstick for trevana-start (bench/bench_start.sh).
#include "tools/pierwsze_malowanie.hpp"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QElapsedTimer zegar;
    zegar.start();
    QApplication aplikacja(argc, argv);
    TPierwszeMalowanie filtr(zegar, "a bare window");
    QWidget okno;
    okno.resize(991, 517);
    okno.installEventFilter(&filtr);
    okno.show();
    return QApplication::exec();
}

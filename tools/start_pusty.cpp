// A bare Qt window of the main window's size, up to its first paint, then
// exit: the yardstick for trevana-start (bench/bench_start.sh). With
// --label it shows one line of text, so that it also pays for the font
// configuration and a font, as any window with text does.
#include "tools/pierwsze_malowanie.hpp"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv) {
    QElapsedTimer zegar;
    zegar.start();
    const bool z_napisem = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QApplication aplikacja(argc, argv);
    TPierwszeMalowanie filtr(zegar, z_napisem ? "a bare window with a label" : "a bare window");
    QWidget okno;
    okno.resize(991, 517);
    if (z_napisem) {
        auto *napis = new QLabel(QStringLiteral("Trevana"), &okno);
        napis->move(10, 10);
    }
    filtr.Obserwuj(okno);
    okno.show();
    return QApplication::exec();
}

// The program's start-up up to the first painted main window, then exit: for
// whole-process figures of start-up time and peak memory, e.g.
//   xvfb-run -a /usr/bin/time -v trevana-start
// Prints the time from main() to the window's construction, to its mapping
// and to the end of its first paint (bench/bench_start.sh compares it with a
// bare window).
#include "prj_trevana/texcept.hpp"
#include "tools/pierwsze_malowanie.hpp"

#include <QStandardPaths>

int main(int argc, char **argv) {
    QElapsedTimer zegar;
    zegar.start();
    // Never the user's own settings: those of Qt's test mode (none stored).
    QStandardPaths::setTestModeEnabled(true);
    TPierwszeMalowanie filtr(zegar, "the main window");
    QList<QSize> ikona;
    const int wynik =
        trevana::Uruchom_Program(argc, argv, [&filtr, &zegar, &ikona](trevana::Tfrm_Trevana &okno) {
            std::printf("main window built: %.1f ms after main()\n",
                        static_cast<double>(zegar.nsecsElapsed()) / 1e6);
            ikona = okno.windowIcon().availableSizes();
            filtr.Obserwuj(okno);
        });
    // The start-up test (ctest start_programu) also asks for the window's
    // icon: the application's square icon, 16 to 128 pixels, not the logo.
    const QList<QSize> oczekiwane = {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    if (ikona != oczekiwane) {
        std::fprintf(stderr, "the window's icon has the sizes");
        for (const QSize &r : ikona)
            std::fprintf(stderr, " %dx%d", r.width(), r.height());
        std::fprintf(stderr, ", not the application icon's 16x16 to 128x128\n");
        return 1;
    }
    return wynik;
}

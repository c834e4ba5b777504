// The program's start-up up to the first painted main window, then exit: for
// whole-process figures of start-up time and peak memory, e.g.
//   xvfb-run -a /usr/bin/time -v trevana-start
// Prints the time from main() to the window's construction, to its mapping
// and to the end of its first paint (bench/bench_start.sh compares it with a
// bare window).
#include "prj_trevana/texcept.hpp"
#include "tools/pierwsze_malowanie.hpp"

int main(int argc, char **argv) {
    QElapsedTimer zegar;
    zegar.start();
    TPierwszeMalowanie filtr(zegar, "the main window");
    QSize ikona;
    const int wynik =
        trevana::Uruchom_Program(argc, argv, [&filtr, &zegar, &ikona](trevana::Tfrm_Trevana &okno) {
            std::printf("main window built: %.1f ms after main()\n",
                        static_cast<double>(zegar.nsecsElapsed()) / 1e6);
            const QList<QSize> rozmiary = okno.windowIcon().availableSizes();
            if (!rozmiary.isEmpty()) ikona = rozmiary.front();
            filtr.Obserwuj(okno);
        });
    // The start-up test (ctest start_programu) also asks for the window's
    // icon, the logo.
    if (ikona != QSize(110, 50)) {
        std::fprintf(stderr, "the window's icon is %dx%d, not the 110x50 logo\n", ikona.width(),
                     ikona.height());
        return 1;
    }
    return wynik;
}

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
    return trevana::Uruchom_Program(argc, argv, [&filtr, &zegar](trevana::Tfrm_Trevana &okno) {
        std::printf("main window built: %.1f ms after main()\n",
                    static_cast<double>(zegar.nsecsElapsed()) / 1e6);
        filtr.Obserwuj(okno);
    });
}

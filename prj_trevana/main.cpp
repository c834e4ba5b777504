// The desktop program: the error report first, then the application titled
// "Wpływ smukłości" and its one main window.
//   trevana [--lang pl|en] [FILE]    trevana --help    trevana --version
// FILE, the input set that a double click on a data file gives, is loaded
// once the window is shown, as "Wczytaj dane" loads it, and calculated.
#include "prj_trevana/texcept.hpp"

int main(int argc, char **argv) {
    return trevana::Uruchom_Program(argc, argv);
}

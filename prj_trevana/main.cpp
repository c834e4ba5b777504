// The desktop program: the error report first, then the application titled
// "Wpływ smukłości" and its one main window. Nothing is saved on exit.
//   trevana [FILE]
// opens the input set FILE once the window is shown, as "Wczytaj dane" does
// (what the desktop entry runs for a double click on a data file).
#include "prj_trevana/texcept.hpp"

int main(int argc, char **argv) {
    return trevana::Uruchom_Program(argc, argv);
}

// The desktop program: the error report first, then the application titled
// "Wpływ smukłości" and its one main window. Nothing is saved on exit.
#include "prj_trevana/texcept.hpp"

int main(int argc, char **argv) {
    return trevana::Uruchom_Program(argc, argv);
}

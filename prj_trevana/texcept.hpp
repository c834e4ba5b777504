// The application-wide error report and the application object that hands it
// every exception leaving an event handler.
#pragma once

#include "okno/frm_trevana.hpp"

#include <QApplication>

#include <exception>
#include <functional>

namespace trevana {

class TExcept {
public:
    explicit TExcept(IDialogi &dialogi) : dialogi_(dialogi) {}
    // "Podczas działania programu wystąpił błąd: ", CR LF, the message; the
    // same prefix in both languages.
    void Pokaz_Blad(const std::exception &e) const;

private:
    IDialogi &dialogi_;
};

// No exception crosses the event loop: whatever leaves an event handler ends
// that event and is reported.
class TAplikacja : public QApplication {
public:
    TAplikacja(int &argc, char **argv, const TExcept &except);
    bool notify(QObject *odbiorca, QEvent *zdarzenie) override;

private:
    const TExcept &except_;
};

// The program's start-up: the command line (prj_trevana/argumenty.hpp:
// --help and --version are printed before the application exists), the
// error report, the application titled "Wpływ smukłości", the user's
// settings, the main window in the language asked for or remembered; once it
// is shown, the file given on the command line, loaded and calculated; then
// the event loop until the window is closed. `przed_pokazaniem` (for tools)
// sees the window before it is shown.
int Uruchom_Program(int &argc, char **argv,
                    const std::function<void(Tfrm_Trevana &)> &przed_pokazaniem = {});

} // namespace trevana

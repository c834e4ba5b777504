#include "texcept.hpp"

#include "obliczenia.hpp"
#include "rtl.hpp"

namespace trevana {

void TExcept::Pokaz_Blad(const std::exception &e) const {
    dialogi_.Komunikat(QApplication::activeWindow(),
                       QString::fromStdString(Tekst_Raportu_Bledu(e.what())));
}

TAplikacja::TAplikacja(int &argc, char **argv, const TExcept &except)
    : QApplication(argc, argv), except_(except) {}

bool TAplikacja::notify(QObject *odbiorca, QEvent *zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception &e) {
        except_.Pokaz_Blad(e);
    } catch (...) {
        except_.Pokaz_Blad(rtl::TBlad("Unknown exception"));
    }
    return false;
}

} // namespace trevana

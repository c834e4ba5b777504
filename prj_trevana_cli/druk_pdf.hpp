// trevana-cli's PDF reports, through the module of modul_pdf.hpp, loaded
// from the program's own folder (a build) or from where the install puts it
// beside the program (never from a search path).
#pragma once

#include "prj_trevana_cli/modul_pdf.hpp"

#include <memory>
#include <optional>
#include <string>

namespace trevana {

class TDrukPdf {
public:
    // Loads the module and starts Qt Gui; throws std::runtime_error naming
    // what failed. argc and argv must outlive the object.
    TDrukPdf(int &argc, char **argv);

    // Writes `raport` to the PDF file `sciezka`: the error's text, none when
    // it was written.
    std::optional<std::string> Zapisz(const QString &sciezka, const TRaportObliczen &raport) const {
        return modul_->Zapisz(sciezka, raport);
    }

private:
    const TModulPdf *modul_ = nullptr;
    std::unique_ptr<QObject> aplikacja_;
};

} // namespace trevana

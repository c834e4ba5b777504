/*
 * Finds the PDF module on disk, loads it, compares its version with the program's and starts its
 * Qt application. The constructor takes these steps in that order and throws when one fails. Later
 * writes go through the function table kept in modul_.
 */
#include "prj_trevana_cli/druk_pdf.hpp"

#include "rdzen/wersja.hpp"

#include <QFile>
#include <QLibrary>

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace trevana {

namespace {

// The folders the module may be in, in order: the program's own, then the
// one the install puts it in, relative to the program's (as
// TREVANA_KATALOG_MODULU_PDF, from the install's folders, says).
std::vector<std::filesystem::path> Miejsca_Modulu() {
    std::error_code blad;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", blad);
    if (blad) throw std::runtime_error("cannot tell where the program is: " + blad.message());
    const std::filesystem::path katalog = program.parent_path();
    return {katalog, (katalog / TREVANA_KATALOG_MODULU_PDF).lexically_normal()};
}

} // namespace

TDrukPdf::TDrukPdf(int &argc, char **argv) {
    std::string szukane;
    for (const std::filesystem::path &miejsce : Miejsca_Modulu()) {
        const std::filesystem::path plik = miejsce / Plik_Modulu_Pdf;
        std::error_code blad;
        // A missing file and a failed check both lead to the next folder. A file that is found
        // settles the choice: if it does not load or match, the constructor throws without trying
        // the other folder.
        if (!std::filesystem::is_regular_file(plik, blad)) {
            szukane += (szukane.empty() ? "" : " nor in ") + miejsce.string();
            continue;
        }
        // Destroying a QLibrary does not unload it, so modul_ and its functions stay valid after
        // the return.
        QLibrary biblioteka(QFile::decodeName(plik.c_str()));
        const auto funkcja =
            reinterpret_cast<const TModulPdf *(*)()>(biblioteka.resolve(Funkcja_Modulu_Pdf));
        if (funkcja == nullptr) throw std::runtime_error(biblioteka.errorString().toStdString());
        modul_ = funkcja();
        if (std::string_view(modul_->Wersja) != Wersja_Programu)
            throw std::runtime_error(plik.string() + " is of version " + modul_->Wersja +
                                     ", not of the program's " + Wersja_Programu);
        aplikacja_ = modul_->Uruchom(argc, argv);
        return;
    }
    throw std::runtime_error(std::string(Plik_Modulu_Pdf) + " is neither in " + szukane);
}

} // namespace trevana

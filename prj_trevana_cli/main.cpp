// trevana-cli [--lang pl|en] [--json [--curve]] [--no-resistance] [--pdf DIR]
//             [--] FILE...|-
//
// Runs each data file the way the window runs it after loading the file and
// pressing "Obliczenia", and prints a calculation report (or, with --json,
// one JSON array with an object per file). Exit status: 0 when every file
// gave a first- or second-order result, 1 when any did not (or its PDF
// report could not be written, or standard input held a line that is no
// file name), 2 for a usage error. The options are read in opcje.cpp;
// `trevana-cli --help` and the man page (pakiet/trevana-cli.1) describe
// them.
#include "prj_trevana_cli/bieg.hpp"
#include "prj_trevana_cli/druk_pdf.hpp"
#include "prj_trevana_cli/opcje.hpp"
#include "prj_trevana_cli/pisownia.hpp"
#include "prj_trevana_cli/raport.hpp"
#include "rdzen/unt_language/napisy.hpp"

#include <QDate>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

int Blad_Uzycia(const std::string &tekst) {
    std::cerr << "trevana-cli: " << trevana::Bez_Znakow_Sterujacych(tekst) << "\n"
              << trevana::Uzycie << "Try 'trevana-cli --help' for more information.\n";
    return 2;
}

// Writes `tekst` to standard output; 0, or 1 when it could not be written.
int Wypisz(const std::string &tekst) {
    std::cout << tekst << std::flush;
    if (std::cout) return 0;
    std::cerr << "trevana-cli: error writing the output\n";
    return 1;
}

// A progress line "\r123/1000" on standard error while more than 200 files
// run, when standard error is a terminal and standard output is not (a
// report on the same terminal shows the progress itself): at most ten
// updates a second, cleared at the end. Names read from standard input are
// not counted beforehand: the line shows "\r123" alone, from the 201st file.
class TPostep {
public:
    explicit TPostep(std::optional<std::size_t> razem)
        : razem_(razem), widoczny_(razem.value_or(201) > 200 && isatty(2) == 1 && isatty(1) == 0) {}
    TPostep(const TPostep &) = delete;
    TPostep &operator=(const TPostep &) = delete;
    ~TPostep() { Zakoncz(); }

    // `gotowe` files of all have run.
    void Gotowe(std::size_t gotowe) {
        if (!widoczny_ || (!razem_ && gotowe <= 200)) return;
        const auto teraz = std::chrono::steady_clock::now();
        if (szerokosc_ > 0 && teraz - ostatnio_ < std::chrono::milliseconds(100)) return;
        ostatnio_ = teraz;
        const std::string linia =
            std::to_string(gotowe) + (razem_ ? "/" + std::to_string(*razem_) : std::string());
        szerokosc_ = std::max(szerokosc_, linia.size());
        std::cerr << '\r' << linia << std::flush;
    }
    // Clears the line.
    void Zakoncz() {
        if (szerokosc_ > 0) std::cerr << '\r' << std::string(szerokosc_, ' ') << '\r' << std::flush;
        szerokosc_ = 0;
        widoczny_ = false;
    }

private:
    std::optional<std::size_t> razem_;
    bool widoczny_;
    std::size_t szerokosc_ = 0; // of the widest line shown; 0 before the first
    std::chrono::steady_clock::time_point ostatnio_;
};

// A message of the program in the language of the run.
std::string Napis(const trevana::TPara &para, std::uint8_t jezyk) {
    return std::string(trevana::Tekst(para, jezyk));
}

} // namespace

int main(int argc, char **argv) {
    const auto czytanie = trevana::Czytaj_Opcje({argv + 1, argv + argc});
    if (const auto *blad = std::get_if<trevana::TBladUzycia>(&czytanie))
        return Blad_Uzycia(blad->Tekst);
    const trevana::TOpcje &opcje = std::get<trevana::TOpcje>(czytanie);
    if (opcje.Pomoc) return Wypisz(trevana::Tekst_Pomocy());
    if (opcje.Wersja) return Wypisz(trevana::Tekst_Wersji());
    const std::uint8_t jezyk = opcje.Jezyk;
    const bool json = opcje.Json;
    trevana::TPlikiBiegu pliki(opcje, std::cin); // standard input read as it goes
    // Into a file or a pipe the output goes in large blocks (the standard
    // 4 KiB buffer holds about one file's JSON); a terminal keeps its lines.
    // The buffer must outlive the flush at exit (glibc ignores the size
    // when it is to allocate the buffer itself).
    static char bufor_wyjscia[std::size_t{1} << 16];
    if (isatty(1) == 0) std::setvbuf(stdout, bufor_wyjscia, _IOFBF, sizeof bufor_wyjscia);

    // The PDF of the report needs fonts, not a display: the offscreen
    // platform serves them, from the module loaded for --pdf alone.
    const bool pdf = opcje.Katalog_Pdf.has_value();
    int qt_argc = 1;
    char *qt_argv[] = {argv[0], nullptr};
    std::optional<trevana::TDrukPdf> druk;
    QString katalog_pdf, data;
    trevana::TNazwyPdf nazwy_pdf;
    if (pdf) {
        try {
            druk.emplace(qt_argc, qt_argv);
        } catch (const std::exception &e) {
            std::cerr << "trevana-cli: cannot write the PDF reports: "
                      << trevana::Bez_Znakow_Sterujacych(e.what()) << "\n";
            return 1;
        }
        katalog_pdf = QFile::decodeName(opcje.Katalog_Pdf->c_str());
        std::error_code blad;
        std::filesystem::create_directories(*opcje.Katalog_Pdf, blad);
        if (blad) {
            std::cerr << "trevana-cli: "
                      << trevana::Bez_Znakow_Sterujacych(
                             Napis({"nie można utworzyć folderu raportów PDF „",
                                    "cannot create the folder of the PDF reports \""},
                                   jezyk) +
                             *opcje.Katalog_Pdf + Napis({"”: ", "\": "}, jezyk) + blad.message())
                      << "\n";
            return 1;
        }
        data = QDate::currentDate().toString(Qt::ISODate);
    }
    trevana::TUstawieniaBiegu ustawienia;
    ustawienia.Jezyk = jezyk;
    ustawienia.Nosnosc = !opcje.Bez_Nosnosci;
    ustawienia.Krzywa = opcje.Krzywa || pdf; // the report shows the diagram
    ustawienia.Rysunki = pdf;

    // Each file is printed as soon as it has run (the JSON array too), after
    // its PDF report, whose name it gives.
    bool wszystkie = true;
    bool pdf_zapisane = true;
    TPostep postep(pliki.Liczba());
    trevana::TBieg biegi(ustawienia);
    if (json) std::cout << "[";
    std::string obiekt; // the JSON of a file, its buffer reused
    // A file's PDF report, then its report on standard output.
    const auto wypisz = [&](const trevana::TBiegPliku &bieg, const std::string &plik,
                            std::size_t k) {
        std::string sciezka_pdf; // where the report went; empty when it did not
        if (pdf) {
            const std::string nazwa = nazwy_pdf.Nazwa(plik);
            const QString sciezka = QDir(katalog_pdf).filePath(QString::fromStdString(nazwa));
            if (const auto blad =
                    druk->Zapisz(sciezka, trevana::Raport_Biegu(bieg, data.toStdString()))) {
                std::cerr << "trevana-cli: " << trevana::Bez_Znakow_Sterujacych(*blad) << "\n";
                pdf_zapisane = false;
            } else {
                sciezka_pdf = sciezka.toStdString();
            }
        }
        if (json) {
            // One level deeper: inside the array.
            obiekt.assign(k > 0 ? ",\n  " : "\n  ");
            trevana::TPisarzJson pisarz(obiekt, 1);
            trevana::Raport_Json(pisarz, bieg, opcje.Krzywa, sciezka_pdf);
            std::cout << obiekt;
        } else {
            std::string tekst = trevana::Raport_Tekstowy(bieg);
            if (!sciezka_pdf.empty())
                tekst += Napis({"Raport PDF: ", "PDF report: "}, jezyk) +
                         trevana::Pisownia_Nazwy(plik) + " -> " + sciezka_pdf + "\n";
            std::cout << (k > 0 ? "\n" : "") << trevana::Bez_Znakow_Sterujacych(tekst);
        }
    };
    std::size_t k = 0;
    for (std::optional<std::string> plik; (plik = pliki.Nastepny()); ++k) {
        const trevana::TBiegPliku &bieg = biegi.Uruchom(*plik);
        wszystkie = wszystkie && (bieg.Wynik == trevana::TWynikPliku::Pierwszy_Rzad ||
                                  bieg.Wynik == trevana::TWynikPliku::Drugi_Rzad);
        try {
            wypisz(bieg, *plik, k);
        } catch (const std::exception &e) {
            // The report of this file could not be made: its outcome is that
            // error, and the other files of the run are reported as usual.
            wszystkie = false;
            const std::string komunikat = trevana::Tekst_Raportu_Bledu(e.what());
            if (json) {
                obiekt.assign(k > 0 ? ",\n  " : "\n  ");
                trevana::TPisarzJson pisarz(obiekt, 1);
                pisarz.Poczatek_Obiektu();
                pisarz.Pole("file", trevana::Pisownia_Nazwy(*plik));
                pisarz.Pole("outcome", "error");
                pisarz.Pole("message", komunikat);
                pisarz.Koniec_Obiektu();
                std::cout << obiekt;
            } else {
                std::cout << (k > 0 ? "\n" : "") << "== "
                          << trevana::Bez_Znakow_Sterujacych(trevana::Pisownia_Nazwy(*plik) +
                                                             " ==\n" + komunikat)
                          << "\n";
            }
        }
        postep.Gotowe(k + 1);
    }
    postep.Zakoncz();
    if (json) std::cout << (k == 0 ? "]\n" : "\n]\n");
    std::cout.flush();
    if (pliki.Blad())
        std::cerr << "trevana-cli: " << trevana::Bez_Znakow_Sterujacych(*pliki.Blad()) << "\n";
    if (!std::cout) {
        std::cerr << "trevana-cli: error writing the output\n";
        return 1;
    }
    return wszystkie && pdf_zapisane && !pliki.Blad() ? 0 : 1;
}

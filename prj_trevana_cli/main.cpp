// trevana-cli [--lang pl|en] [--json [--curve]] [--no-resistance] [--pdf DIR]
//             [--] FILE...|-
//
// Runs each data file the way the window runs it after loading the file and
// pressing "Obliczenia", and prints a calculation report (or, with --json,
// one JSON array with an object per file). Exit status: 0 when every file
// gave a first- or second-order result, 1 when any did not, 2 for a usage
// error. The options are read in opcje.cpp; `trevana-cli --help` and the man
// page (pakiet/trevana-cli.1) describe them.
#include "prj_trevana_cli/bieg.hpp"
#include "prj_trevana_cli/druk_pdf.hpp"
#include "prj_trevana_cli/opcje.hpp"
#include "prj_trevana_cli/raport.hpp"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

int Blad_Uzycia(const std::string &tekst) {
    std::cerr << "trevana-cli: " << tekst << "\n"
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
// updates a second, cleared at the end.
class TPostep {
public:
    explicit TPostep(std::size_t razem)
        : razem_(razem), widoczny_(razem > 200 && isatty(2) == 1 && isatty(1) == 0) {}
    TPostep(const TPostep &) = delete;
    TPostep &operator=(const TPostep &) = delete;
    ~TPostep() { Zakoncz(); }

    // `gotowe` files of all have run.
    void Gotowe(std::size_t gotowe) {
        if (!widoczny_) return;
        const auto teraz = std::chrono::steady_clock::now();
        if (szerokosc_ > 0 && teraz - ostatnio_ < std::chrono::milliseconds(100)) return;
        ostatnio_ = teraz;
        const std::string linia = std::to_string(gotowe) + "/" + std::to_string(razem_);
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
    std::size_t razem_;
    bool widoczny_;
    std::size_t szerokosc_ = 0; // of the widest line shown; 0 before the first
    std::chrono::steady_clock::time_point ostatnio_;
};

// The text for a terminal: control characters a data file may hold (which
// could clear the screen or set the window's title) shown escaped, "\x1b";
// the C1 controls of UTF-8 too, "\u009b". Line ends stay.
std::string Bez_Znakow_Sterujacych(const std::string &tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    char bufor[8];
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F) {
            std::snprintf(bufor, sizeof bufor, "\\x%02x", static_cast<unsigned>(c));
            wynik += bufor;
        } else if (c == 0xC2 && i + 1 < tekst.size() &&
                   static_cast<unsigned char>(tekst[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(tekst[i + 1]) <= 0x9F) {
            std::snprintf(bufor, sizeof bufor, "\\u%04x",
                          static_cast<unsigned>(static_cast<unsigned char>(tekst[++i])));
            wynik += bufor;
        } else {
            wynik += static_cast<char>(c);
        }
    }
    return wynik;
}

// Where the PDF of a file goes: DIR/<name without its extension>.pdf, or
// DIR/<name>.pdf when another file of the run took that.
QString Plik_Pdf(const QString &katalog, const std::string &plik, std::set<QString> &zajete) {
    const QFileInfo info(QFile::decodeName(plik.c_str()));
    QString nazwa = QDir(katalog).filePath(info.completeBaseName() + QStringLiteral(".pdf"));
    if (!zajete.insert(nazwa).second) {
        nazwa = QDir(katalog).filePath(info.fileName() + QStringLiteral(".pdf"));
        zajete.insert(nazwa);
    }
    return nazwa;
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
    const std::vector<std::string> pliki = trevana::Pliki_Biegu(opcje, std::cin);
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
    std::set<QString> zajete;
    if (pdf) {
        try {
            druk.emplace(qt_argc, qt_argv);
        } catch (const std::exception &e) {
            std::cerr << "trevana-cli: cannot write the PDF reports: "
                      << Bez_Znakow_Sterujacych(e.what()) << "\n";
            return 1;
        }
        katalog_pdf = QFile::decodeName(opcje.Katalog_Pdf->c_str());
        if (!QDir().mkpath(katalog_pdf)) {
            std::cerr << "trevana-cli: cannot create the folder " << *opcje.Katalog_Pdf << "\n";
            return 1;
        }
        data = QDate::currentDate().toString(Qt::ISODate);
    }
    trevana::TUstawieniaBiegu ustawienia;
    ustawienia.Jezyk = jezyk;
    ustawienia.Nosnosc = !opcje.Bez_Nosnosci;
    ustawienia.Krzywa = opcje.Krzywa || pdf; // the report shows the diagram
    ustawienia.Rysunki = pdf;

    // Each file is printed as soon as it has run (the JSON array too).
    bool wszystkie = true;
    bool pdf_zapisane = true;
    TPostep postep(pliki.size());
    trevana::TBieg biegi(ustawienia);
    if (json) std::cout << "[";
    std::string obiekt; // the JSON of a file, its buffer reused
    for (std::size_t k = 0; k < pliki.size(); ++k) {
        const trevana::TBiegPliku &bieg = biegi.Uruchom(pliki[k]);
        wszystkie = wszystkie && (bieg.Wynik == trevana::TWynikPliku::Pierwszy_Rzad ||
                                  bieg.Wynik == trevana::TWynikPliku::Drugi_Rzad);
        if (json) {
            // One level deeper: inside the array.
            obiekt.assign(k > 0 ? ",\n  " : "\n  ");
            trevana::TPisarzJson pisarz(obiekt, 1);
            trevana::Raport_Json(pisarz, bieg, opcje.Krzywa);
            std::cout << obiekt;
        } else {
            if (k > 0) std::cout << "\n";
            std::cout << Bez_Znakow_Sterujacych(trevana::Raport_Tekstowy(bieg));
        }
        if (pdf) {
            const QString sciezka = Plik_Pdf(katalog_pdf, pliki[k], zajete);
            if (const auto blad =
                    druk->Zapisz(sciezka, trevana::Raport_Biegu(bieg, data.toStdString()))) {
                std::cerr << "trevana-cli: " << Bez_Znakow_Sterujacych(*blad) << "\n";
                pdf_zapisane = false;
            }
        }
        postep.Gotowe(k + 1);
    }
    postep.Zakoncz();
    if (json) std::cout << (pliki.empty() ? "]\n" : "\n]\n");
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "trevana-cli: error writing the output\n";
        return 1;
    }
    return wszystkie && pdf_zapisane ? 0 : 1;
}

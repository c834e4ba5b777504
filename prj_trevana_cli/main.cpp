// trevana-cli [--lang pl|en] [--json] FILE...
//
// Runs each data file the way the window runs it after loading the file and
// pressing "Obliczenia", and prints a calculation report (or, with --json,
// one JSON array with an object per file). Exit status: 0 when every file
// gave a first- or second-order result, 1 when any did not, 2 for a usage
// error.
#include "prj_trevana_cli/bieg.hpp"
#include "prj_trevana_cli/raport.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char *Uzycie = "usage: trevana-cli [--lang pl|en] [--json] FILE...\n";

int Blad_Uzycia(const std::string &tekst) {
    std::cerr << "trevana-cli: " << tekst << "\n" << Uzycie;
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    std::uint8_t jezyk = 0;
    bool json = false;
    std::vector<std::string> pliki;
    bool opcje = true;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (opcje && arg == "--") {
            opcje = false;
        } else if (opcje && (arg == "--help" || arg == "-h")) {
            std::cout << Uzycie;
            return 0;
        } else if (opcje && arg == "--json") {
            json = true;
        } else if (opcje && (arg == "--lang" || arg.starts_with("--lang="))) {
            std::string_view wartosc;
            if (arg == "--lang") {
                if (k + 1 >= argc) return Blad_Uzycia("--lang needs a value (pl or en)");
                wartosc = argv[++k];
            } else {
                wartosc = arg.substr(7);
            }
            if (wartosc == "pl")
                jezyk = 0;
            else if (wartosc == "en")
                jezyk = 1;
            else
                return Blad_Uzycia("unknown language '" + std::string(wartosc) + "' (pl or en)");
        } else if (opcje && arg.size() > 1 && arg.starts_with("-")) {
            return Blad_Uzycia("unknown option '" + std::string(arg) + "'");
        } else {
            pliki.emplace_back(arg);
        }
    }
    if (pliki.empty()) return Blad_Uzycia("no data file given");

    // Each file is printed as soon as it has run (the JSON array too).
    bool wszystkie = true;
    if (json) std::cout << "[";
    for (std::size_t k = 0; k < pliki.size(); ++k) {
        const trevana::TBiegPliku bieg = trevana::Uruchom_Plik(pliki[k], jezyk);
        wszystkie = wszystkie && (bieg.Wynik == trevana::TWynikPliku::Pierwszy_Rzad ||
                                  bieg.Wynik == trevana::TWynikPliku::Drugi_Rzad);
        if (json) {
            std::string obiekt = trevana::Raport_Json(bieg).dump(
                2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            // One level deeper: inside the array.
            std::string wciete = "\n  ";
            wciete.reserve(obiekt.size() + obiekt.size() / 8);
            for (std::size_t p = 0; p < obiekt.size();) {
                const std::size_t lf = std::min(obiekt.find('\n', p), obiekt.size());
                wciete.append(obiekt, p, lf - p);
                if (lf < obiekt.size()) wciete += "\n  ";
                p = lf + 1;
            }
            std::cout << (k > 0 ? "," : "") << wciete;
        } else {
            if (k > 0) std::cout << "\n";
            std::cout << trevana::Raport_Tekstowy(bieg);
        }
    }
    if (json) std::cout << "\n]\n";
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "trevana-cli: error writing the output\n";
        return 1;
    }
    return wszystkie ? 0 : 1;
}

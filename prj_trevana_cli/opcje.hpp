// The command line of trevana-cli: its options read into a plain record, the
// texts of --help and --version, and the list of files to run.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trevana {

struct TOpcje {
    std::uint8_t Jezyk = 0;                 // --lang: 0 Polish, 1 English
    bool Json = false;                      // --json
    bool Krzywa = false;                    // --curve: the N-M curve in the JSON object
    bool Bez_Nosnosci = false;              // --no-resistance
    std::optional<std::string> Katalog_Pdf; // --pdf DIR
    bool Pomoc = false;                     // -h, --help
    bool Wersja = false;                    // --version
    // The files in the order given; "-" stands for the names read from
    // standard input at that place.
    std::vector<std::string> Pliki;

    bool operator==(const TOpcje &) const = default;
};

// What is wrong with a command line, e.g. "--curve needs --json".
struct TBladUzycia {
    std::string Tekst;

    bool operator==(const TBladUzycia &) const = default;
};

// Reads the arguments that follow the program's name. Options and files may
// come in any order; "--" makes the rest files; "-h", "--help" and "--version"
// end the reading (what follows them is not looked at).
std::variant<TOpcje, TBladUzycia> Czytaj_Opcje(const std::vector<std::string_view> &argumenty);

// "usage: trevana-cli ...", one line.
extern const char *const Uzycie;
// The text of --help: usage, options, exit status and an example.
std::string Tekst_Pomocy();
// The text of --version.
std::string Tekst_Wersji();

// The files to run: `opcje.Pliki` with "-" replaced by the names read from
// `wejscie`, one a line (a CR before the line's end dropped, empty lines
// skipped).
std::vector<std::string> Pliki_Biegu(const TOpcje &opcje, std::istream &wejscie);

} // namespace trevana

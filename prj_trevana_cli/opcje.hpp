// The command line of trevana-cli: its options read into a plain record, the
// texts of --help and --version, the files to run and the names of their PDF
// reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <set>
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

// The longest file name a line of standard input may hold [bytes]: a path
// the system takes (PATH_MAX with its terminating NUL).
inline constexpr std::size_t Maks_Nazwa_Wejscia = 4095;

// The files to run, one at a time: `opcje.Pliki` with "-" replaced by the
// names read from `wejscie` as they are needed, one a line (a CR before the
// line's end dropped, empty lines skipped). A name is never held longer
// than its line, however long the list. A line that is no file name (longer
// than Maks_Nazwa_Wejscia, or holding a NUL byte) or an error of the stream
// ends the reading of `wejscie` there (the rest of it is not read, a line
// of /dev/zero never ends): Blad() says why, in the language of `opcje`,
// and the files after "-" still follow.
class TPlikiBiegu {
public:
    TPlikiBiegu(const TOpcje &opcje, std::istream &wejscie);

    // The next file; none after the last.
    std::optional<std::string> Nastepny();
    // How many files there are, when that is known before they are read
    // (without "-").
    std::optional<std::size_t> Liczba() const;
    // Why the names of `wejscie` ended early; none while they did not.
    const std::optional<std::string> &Blad() const { return blad_; }

private:
    // The next name of `wejscie`; none at its end or at a line that is no
    // name (blad_ set).
    std::optional<std::string> Z_Wejscia();

    const TOpcje &opcje_;
    std::istream &wejscie_;
    std::size_t k_ = 0;      // the next of opcje_.Pliki
    bool w_wejsciu_ = false; // the names come from `wejscie_`
    std::size_t linia_ = 0;  // lines of `wejscie_` read
    std::optional<std::string> blad_;
};

// The names of the PDF reports of a run: <the file's name without its folder
// and its last extension>.pdf, spelled as Pisownia_Nazwy spells it ("raport"
// for a name with nothing left). A name that an earlier file of the run took
// gets -2, -3, ... ("x.pdf", "x-2.pdf"), so that no report of the run
// replaces another.
class TNazwyPdf {
public:
    // The name (without the folder) of the PDF of `plik`.
    std::string Nazwa(std::string_view plik);

private:
    std::set<std::string> zajete_;
    // Per name, the number the next file of that name tries first.
    std::map<std::string, std::size_t> nastepne_;
};

} // namespace trevana

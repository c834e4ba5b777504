/*
 * Turns the command line into a record or a usage error, then hands out the files to run one by
 * one and names their PDF reports. A "-" stays in the file list as a placeholder, which
 * TPlikiBiegu replaces with lines of standard input when it gets there. TNazwyPdf remembers the
 * names it has given, so one object must serve the whole run.
 */
#include "prj_trevana_cli/opcje.hpp"

#include "prj_trevana_cli/pisownia.hpp"
#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/wersja.hpp"

#include <algorithm>
#include <streambuf>

namespace trevana {

const char *const Uzycie = "usage: trevana-cli [--lang pl|en] [--json [--curve]] [--no-resistance] "
                           "[--pdf DIR] [--] FILE...|-\n";

std::string Tekst_Pomocy() {
    return std::string(Uzycie) +
           "\n"
           "Runs each input set (a data file saved by the program, .txt or .xml) the way\n"
           "the window runs it after \"Wczytaj dane\" and \"Obliczenia\", and prints a\n"
           "calculation report that can be checked by hand.\n"
           "\n"
           "Options:\n"
           "  --lang pl|en     language of the report (default pl); also --lang=en\n"
           "  --json           one JSON array with an object per file instead of the report\n"
           "  --curve          with --json: each file's resistance object also holds the\n"
           "                   N-M curve\n"
           "  --no-resistance  leave the section resistance out (faster batch runs)\n"
           "  --pdf DIR        also write the calculation report of each file as PDF,\n"
           "                   DIR/<name>.pdf, <name> being the file's name without its\n"
           "                   folder and extension; a name that an earlier file of the\n"
           "                   run took gets -2, -3, ... (x.pdf, x-2.pdf), and each\n"
           "                   report says which PDF it went to (--json: \"pdf\");\n"
           "                   also --pdf=DIR\n"
           "  -                read file names from standard input, one a line (at most\n"
           "                   4095 bytes), as the files are run\n"
           "  --               the arguments that follow are file names\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "\n"
           "With more than 200 files, a progress line is shown on standard error when it\n"
           "is a terminal and standard output is not.\n"
           "\n"
           "Exit status:\n"
           "  0  every file gave a first- or second-order result\n"
           "  1  some file did not, a PDF report or the output could not be written,\n"
           "     or standard input held a line that is no file name\n"
           "  2  usage error\n"
           "\n"
           "Example:\n"
           "  find examples -name '*.txt' | trevana-cli --lang en --json - > results.json\n";
}

std::string Tekst_Wersji() {
    return std::string("trevana-cli ") + Wersja_Programu +
           "\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

namespace {

// An option with a value ("--name VALUE" or "--name=VALUE") looked for in
// one argument: whether the argument is that option, and its value if given.
struct TWartosc {
    bool Jest = false;                     // `arg` is the option
    std::optional<std::string_view> Tekst; // its value, if there was one
};

} // namespace

// The first wrong argument decides the result: "--foo --help" is an error, while "--help --foo"
// gives the help.
std::variant<TOpcje, TBladUzycia> Czytaj_Opcje(const std::vector<std::string_view> &argumenty) {
    TOpcje o;
    bool opcje = true;
    bool standardowe = false;
    std::size_t k = 0;
    // "--name VALUE" takes the next argument, "--name=VALUE" its own tail.
    const auto wartosc = [&](std::string_view arg, std::string_view nazwa) {
        TWartosc w;
        if (arg == nazwa) {
            w.Jest = true;
            // Moving k past the value keeps the main loop from reading it as an argument of its
            // own. The next argument is taken whatever it looks like, so "--lang --json" reports
            // the unknown language '--json'. With no argument left, Tekst stays unset and the
            // caller reports it.
            if (k + 1 < argumenty.size()) w.Tekst = argumenty[++k];
        } else if (arg.size() > nazwa.size() && arg.starts_with(nazwa) &&
                   arg[nazwa.size()] == '=') {
            // The '=' must follow the name directly, so "--language" is not taken for "--lang".
            // "--lang=" counts as given with an empty value, which is not the same as no value.
            w.Jest = true;
            w.Tekst = arg.substr(nazwa.size() + 1);
        }
        return w;
    };
    for (; k < argumenty.size(); ++k) {
        const std::string_view arg = argumenty[k];
        // Tested before `opcje`, so "-" means standard input even after "--"; a file of that name
        // has to be given as "./-".
        if (arg == "-") {
            if (standardowe) return TBladUzycia{"'-' given twice (standard input is read once)"};
            standardowe = true;
            o.Pliki.emplace_back(arg);
        } else if (!opcje || !arg.starts_with("-")) {
            o.Pliki.emplace_back(arg);
        } else if (arg == "--") {
            opcje = false;
        } else if (arg == "-h" || arg == "--help") {
            // Returning here skips the checks after the loop, so --help needs no data file.
            o.Pomoc = true;
            return o;
        } else if (arg == "--version") {
            o.Wersja = true;
            return o;
        } else if (arg == "--json") {
            o.Json = true;
        } else if (arg == "--curve") {
            o.Krzywa = true;
        } else if (arg == "--no-resistance") {
            o.Bez_Nosnosci = true;
        } else if (const TWartosc jezyk = wartosc(arg, "--lang"); jezyk.Jest) {
            if (!jezyk.Tekst) return TBladUzycia{"--lang needs a value (pl or en)"};
            if (*jezyk.Tekst == "pl")
                o.Jezyk = 0;
            else if (*jezyk.Tekst == "en")
                o.Jezyk = 1;
            else
                return TBladUzycia{"unknown language '" + std::string(*jezyk.Tekst) +
                                   "' (pl or en)"};
        } else if (const TWartosc pdf = wartosc(arg, "--pdf"); pdf.Jest) {
            if (!pdf.Tekst || pdf.Tekst->empty())
                return TBladUzycia{"--pdf needs a folder for the PDF files"};
            // The reports are written through names in UTF-8, which a folder
            // whose name is not would not survive.
            if (Pisownia_Nazwy(*pdf.Tekst) != *pdf.Tekst)
                return TBladUzycia{"--pdf needs a folder named in UTF-8 ('" +
                                   Pisownia_Nazwy(*pdf.Tekst) + "' is not)"};
            o.Katalog_Pdf = std::string(*pdf.Tekst);
        } else {
            return TBladUzycia{"unknown option '" + std::string(arg) + "'"};
        }
    }
    // Checked once all arguments are read, because --json may come after --curve.
    if (o.Krzywa && !o.Json) return TBladUzycia{"--curve needs --json"};
    if (o.Pliki.empty()) return TBladUzycia{"no data file given"};
    return o;
}

// Both arguments are kept by reference and must outlive this object.
TPlikiBiegu::TPlikiBiegu(const TOpcje &opcje, std::istream &wejscie)
    : opcje_(opcje), wejscie_(wejscie) {}

std::optional<std::size_t> TPlikiBiegu::Liczba() const {
    if (std::find(opcje_.Pliki.begin(), opcje_.Pliki.end(), "-") != opcje_.Pliki.end())
        return std::nullopt;
    return opcje_.Pliki.size();
}

// Walks Pliki with k_ and switches to the stream at "-". With Pliki {a, -, b} and the input lines
// x and y, the calls give a, x, y, b and then none.
std::optional<std::string> TPlikiBiegu::Nastepny() {
    for (;;) {
        if (w_wejsciu_) {
            if (auto nazwa = Z_Wejscia()) return nazwa;
            // Reached at the end of the input and after a bad line alike, so the files after "-"
            // still run.
            w_wejsciu_ = false;
        }
        if (k_ == opcje_.Pliki.size()) return std::nullopt;
        const std::string &plik = opcje_.Pliki[k_++];
        if (plik != "-") return plik;
        w_wejsciu_ = true;
    }
}

std::optional<std::string> TPlikiBiegu::Z_Wejscia() {
    if (blad_) return std::nullopt;
    // Taking single characters lets the length be checked before each one is stored; std::getline
    // would first hold the whole line, however long.
    std::streambuf &bufor = *wejscie_.rdbuf();
    // Stores the message and returns nullopt, so that `return blad(...)` both records the error
    // and ends the names.
    const auto blad = [&](const TPara &tekst) {
        const std::string linia = std::to_string(linia_);
        blad_ = std::string(Tekst({"standardowe wejście, wiersz ", "standard input, line "},
                                  opcje_.Jezyk)) +
                linia + ": " + std::string(Tekst(tekst, opcje_.Jezyk));
        return std::nullopt;
    };
    std::string linia;
    for (bool koniec = false; !koniec;) {
        // One line, up to its LF or the end of the stream: at most the
        // longest name and a CR are held.
        linia.clear();
        bool za_dluga = false;
        for (;;) {
            const int c = bufor.sbumpc();
            if (c == std::char_traits<char>::eof()) {
                koniec = true;
                break;
            }
            if (c == '\n') break;
            // The one byte above the limit leaves room for a CR: 4095 bytes, CR and LF pass. A
            // further byte other than LF sets the flag.
            if (linia.size() == Maks_Nazwa_Wejscia + 1) {
                za_dluga = true;
                break;
            }
            linia += static_cast<char>(c);
        }
        // A last line without an LF is still used; the next call then meets the end with nothing
        // read and stops here.
        if (koniec && linia.empty()) return std::nullopt;
        // Empty lines are counted too, so the number in a message matches the line in the input.
        ++linia_;
        if (linia.ends_with('\r')) linia.pop_back();
        // Both tests are needed. 4096 bytes and an LF end the inner loop normally and fail on
        // size, while 4095 bytes, a CR and another byte shrink to 4095 when the CR is dropped, so
        // the flag alone tells.
        if (za_dluga || linia.size() > Maks_Nazwa_Wejscia)
            return blad({"nazwa pliku dłuższa niż 4095 bajtów; dalszych nazw nie wczytano",
                         "a file name longer than 4095 bytes; the names after it were not read"});
        if (linia.find('\0') != std::string::npos)
            return blad({"bajt NUL, którego nie ma w żadnej nazwie pliku (nazwy podaje się po "
                         "jednej w wierszu); dalszych nazw nie wczytano",
                         "a NUL byte, which no file name holds (the names go one a line); the "
                         "names after it were not read"});
        if (!linia.empty()) return linia;
    }
    // Reached when the input ends in a lone CR, which leaves an empty name.
    return std::nullopt;
}

std::string TNazwyPdf::Nazwa(std::string_view plik) {
    std::string_view nazwa = plik.substr(plik.rfind('/') + 1); // npos + 1 == 0
    // Cuts the last extension alone, "a.b.txt" to "a.b", and leaves a leading dot, so ".dane"
    // stays whole.
    if (const std::size_t kropka = nazwa.rfind('.'); kropka != nazwa.npos && kropka > 0)
        nazwa = nazwa.substr(0, kropka);
    // True for an empty name, as "dane/" gives, and for dots alone, as ".." gives.
    const bool pusta = nazwa.find_first_not_of('.') == nazwa.npos;
    const std::string rdzen = pusta ? std::string("raport") : Pisownia_Nazwy(nazwa);
    std::string kandydat = rdzen + ".pdf";
    // The insert both tests the name and claims it.
    if (zajete_.insert(kandydat).second) return kandydat;
    std::size_t &n = nastepne_[rdzen];
    // A new entry starts at 0 and is raised to 2. Each candidate is still tested, as a file's own
    // name may have taken it: x.txt, x-2.txt and x.xml give x.pdf, x-2.pdf and x-3.pdf.
    for (n = std::max<std::size_t>(n, 2);; ++n) {
        kandydat = rdzen + "-" + std::to_string(n) + ".pdf";
        if (zajete_.insert(kandydat).second) {
            // n refers to the map's entry, so the next file of this name starts after the number
            // used here instead of trying them all again.
            ++n;
            return kandydat;
        }
    }
}

} // namespace trevana

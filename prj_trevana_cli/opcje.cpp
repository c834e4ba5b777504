#include "prj_trevana_cli/opcje.hpp"

#include "rdzen/wersja.hpp"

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
           "  --pdf DIR        also write DIR/<file name>.pdf, the calculation report of\n"
           "                   each file as PDF; also --pdf=DIR\n"
           "  -                read file names from standard input, one a line\n"
           "  --               the arguments that follow are file names\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "\n"
           "With more than 200 files, a progress line is shown on standard error when it\n"
           "is a terminal and standard output is not.\n"
           "\n"
           "Exit status:\n"
           "  0  every file gave a first- or second-order result\n"
           "  1  some file did not, or the output could not be written\n"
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
            if (k + 1 < argumenty.size()) w.Tekst = argumenty[++k];
        } else if (arg.size() > nazwa.size() && arg.starts_with(nazwa) &&
                   arg[nazwa.size()] == '=') {
            w.Jest = true;
            w.Tekst = arg.substr(nazwa.size() + 1);
        }
        return w;
    };
    for (; k < argumenty.size(); ++k) {
        const std::string_view arg = argumenty[k];
        if (arg == "-") {
            if (standardowe) return TBladUzycia{"'-' given twice (standard input is read once)"};
            standardowe = true;
            o.Pliki.emplace_back(arg);
        } else if (!opcje || !arg.starts_with("-")) {
            o.Pliki.emplace_back(arg);
        } else if (arg == "--") {
            opcje = false;
        } else if (arg == "-h" || arg == "--help") {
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
            o.Katalog_Pdf = std::string(*pdf.Tekst);
        } else {
            return TBladUzycia{"unknown option '" + std::string(arg) + "'"};
        }
    }
    if (o.Krzywa && !o.Json) return TBladUzycia{"--curve needs --json"};
    if (o.Pliki.empty()) return TBladUzycia{"no data file given"};
    return o;
}

std::vector<std::string> Pliki_Biegu(const TOpcje &opcje, std::istream &wejscie) {
    std::vector<std::string> pliki;
    for (const std::string &plik : opcje.Pliki) {
        if (plik != "-") {
            pliki.push_back(plik);
            continue;
        }
        for (std::string linia; std::getline(wejscie, linia);) {
            if (linia.ends_with('\r')) linia.pop_back();
            if (!linia.empty()) pliki.push_back(std::move(linia));
        }
    }
    return pliki;
}

} // namespace trevana

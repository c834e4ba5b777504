#include "prj_trevana_cli/pisownia.hpp"

#include <cstdio>

namespace trevana {

namespace {

// Appends "\xHH" (or "\u00HH") for the byte `c`.
void Dopisz_Kod(std::string &wynik, const char *wzor, unsigned char c) {
    char bufor[8];
    std::snprintf(bufor, sizeof bufor, wzor, static_cast<unsigned>(c));
    wynik += bufor;
}

} // namespace

std::string Pisownia_Nazwy(std::string_view nazwa) {
    std::string wynik;
    wynik.reserve(nazwa.size());
    for (std::size_t i = 0;;) {
        // A run of well-formed UTF-8 (most names are one), copied whole.
        std::size_t k = i;
        for (std::size_t n = 1; k < nazwa.size(); k += n) {
            n = (nazwa[k] & 0x80) == 0 ? 1 : Sekwencja_Utf8(nazwa.substr(k));
            if (n == 0) break;
        }
        wynik.append(nazwa.substr(i, k - i));
        if (k == nazwa.size()) return wynik;
        Dopisz_Kod(wynik, "\\x%02x", static_cast<unsigned char>(nazwa[k]));
        i = k + 1;
    }
}

std::string Bez_Znakow_Sterujacych(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size();) {
        // A run of printable ASCII and line feeds (most of a report), copied
        // whole.
        std::size_t k = i;
        while (k < tekst.size() && ((tekst[k] >= 0x20 && tekst[k] < 0x7F) || tekst[k] == '\n'))
            ++k;
        wynik.append(tekst.substr(i, k - i));
        if (k == tekst.size()) break;
        i = k;
        const auto c = static_cast<unsigned char>(tekst[i]);
        const std::size_t n = c < 0x80 ? 0 : Sekwencja_Utf8(tekst.substr(i));
        if (n == 0) { // a C0 control, DEL, or a byte that is not UTF-8
            Dopisz_Kod(wynik, "\\x%02x", c);
            ++i;
        } else if (Znak_C1(tekst.data() + i, n)) {
            Dopisz_Kod(wynik, "\\u%04x", static_cast<unsigned char>(tekst[i + 1]));
            i += 2;
        } else {
            wynik.append(tekst.substr(i, n));
            i += n;
        }
    }
    return wynik;
}

} // namespace trevana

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
    for (std::size_t i = 0; i < nazwa.size();) {
        const std::size_t n = Sekwencja_Utf8(nazwa.substr(i));
        if (n == 0) {
            Dopisz_Kod(wynik, "\\x%02x", static_cast<unsigned char>(nazwa[i++]));
            continue;
        }
        wynik.append(nazwa.substr(i, n));
        i += n;
    }
    return wynik;
}

std::string Bez_Znakow_Sterujacych(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size();) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        const std::size_t n = Sekwencja_Utf8(tekst.substr(i));
        if (n == 0 || (c < 0x20 && c != '\n') || c == 0x7F) {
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

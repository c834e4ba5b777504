// Texts -> numbers (decimal comma) and numbers -> "%8.2f": no crash, no
// undefined behaviour, and results that agree with each other.
#include "rdzen/unt_rtl/rtl.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

void Sprawdz(bool warunek) {
    if (!warunek) std::abort();
}

// "%8.2f" of a finite value reads back within half a hundredth.
void Format(double x) {
    if (!std::isfinite(x)) {
        try {
            rtl::Format_8_2f(x);
        } catch (const rtl::TBlad &) {
            return;
        }
        std::abort(); // a NaN or an infinity must not reach a caption
    }
    const std::string tekst = rtl::Format_8_2f(x);
    Sprawdz(tekst.size() >= 8);
    const auto przecinek = tekst.find(',');
    Sprawdz(przecinek != std::string::npos && przecinek + 3 == tekst.size());
    const auto wartosc = rtl::Sprobuj_Liczbe(tekst);
    Sprawdz(wartosc.has_value());
    // Half a hundredth, plus the spacing of doubles at that size.
    if (std::fabs(x) < 1e12) Sprawdz(std::fabs(*wartosc - x) <= 0.005 + std::fabs(x) * 1e-15);
}

// Runs `f`, which must raise rtl::TBlad, and gives back its message.
template <class F> std::string Komunikat(F f) {
    try {
        f();
    } catch (const rtl::TBlad &e) {
        return e.what();
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t rozmiar) {
    const std::string_view tekst(reinterpret_cast<const char *>(dane), rozmiar);

    // A number, no number, or a number too large for a double (an overflow
    // in every reader, never a fallback).
    std::optional<double> liczba;
    bool nadmiar = false;
    try {
        liczba = rtl::Sprobuj_Liczbe(tekst);
    } catch (const rtl::TBlad &e) {
        Sprawdz(std::string(e.what()) == rtl::kNadmiar);
        nadmiar = true;
    }
    if (nadmiar) {
        Sprawdz(Komunikat([&] { rtl::Liczba(tekst); }) == rtl::kNadmiar);
        Sprawdz(Komunikat([&] { rtl::Liczba_Lub(tekst, 7.0); }) == rtl::kNadmiar);
        Sprawdz(Komunikat([&] { rtl::Logiczna(tekst); }) == rtl::kNadmiar);
    } else if (liczba) {
        Sprawdz(std::isfinite(*liczba));
        Sprawdz(rtl::Liczba(tekst) == *liczba);
        Sprawdz(rtl::Liczba_Lub(tekst, 7.0) == *liczba);
        Format(*liczba);
    } else {
        Sprawdz(rtl::Liczba_Lub(tekst, 7.0) == 7.0);
        // The text quoted whole, or its first 40 characters and "…"; what()
        // is a C string: a NUL in the text ends the message there.
        const std::string oczekiwany =
            "'" + rtl::Cytat(tekst) + "' is not a valid floating point value";
        Sprawdz(Komunikat([&] { rtl::Liczba(tekst); }) ==
                oczekiwany.substr(0, oczekiwany.find('\0')));
        Sprawdz(rtl::Cytat(tekst).size() <= 4 * rtl::Maks_Cytatu + 3);
    }

    const auto calkowita = rtl::Sprobuj_Calkowita(tekst);
    try {
        Sprawdz(rtl::Calkowita(tekst) == calkowita.value());
    } catch (const rtl::TBlad &) {
        Sprawdz(!calkowita);
    }
    try {
        rtl::Logiczna(tekst);
    } catch (const rtl::TBlad &) {
        Sprawdz(!liczba);
    }
    // The integer reader and the number reader agree on blanks: a text
    // that is an integer is a number of the same value.
    if (calkowita) Sprawdz(liczba && *liczba == *calkowita);

    // The first eight bytes as a double: every bit pattern.
    if (rozmiar >= sizeof(double)) {
        double x;
        std::memcpy(&x, dane, sizeof x);
        Format(x);
    }
    return 0;
}

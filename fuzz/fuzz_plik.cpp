// Every byte sequence is either a whole input set or refused with
// rtl::TBlad; an input set that was read is written back and reads the same.
// Any other exception, a crash or a sanitizer report is a finding.
#include "pliki/plik_io.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/plik_danych.hpp"

#include <cstdint>
#include <cstdlib>

namespace {

void Sprawdz(bool warunek) {
    if (!warunek) std::abort();
}

// The lines that describe an input set completely.
std::vector<std::string> Linie(const trevana::TDanePliku &d) {
    return trevana::Linie_Pliku(d);
}

void Jeden_Format(const QByteArray &bajty, trevana::TFormatPliku format) {
    trevana::TDanePliku dane;
    try {
        dane = trevana::Czytaj_Bajty(bajty, format);
    } catch (const rtl::TBlad &) {
        return; // refused whole
    }
    // A loaded input set is complete.
    Sprawdz(dane.Typ_Przekroju >= 0 && dane.Typ_Przekroju <= 3);
    Sprawdz(!dane.Teksty.edt_pret.empty() && dane.Teksty.edt_pret.size() <= 50);
    Sprawdz(dane.Teksty.lbe_licz_pret_ == std::to_string(dane.Teksty.edt_pret.size()));
    // Round trip in both formats: the same input set, or a clear refusal
    // (a character the format cannot hold).
    for (const auto f : {trevana::TFormatPliku::Tekst, trevana::TFormatPliku::Xml}) {
        QByteArray zapis;
        try {
            zapis = trevana::Bajty_Pliku(dane, f);
        } catch (const rtl::TBlad &) {
            continue;
        }
        Sprawdz(trevana::Rozpoznaj_Format(zapis) == f);
        Sprawdz(Linie(trevana::Czytaj_Bajty(zapis)) == Linie(dane));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t rozmiar) {
    const QByteArray bajty(reinterpret_cast<const char *>(dane), static_cast<qsizetype>(rozmiar));
    // The lines of the text format, without the code page.
    try {
        trevana::Czytaj_Linie_Pliku(trevana::Podziel_Linie(
            std::string_view(reinterpret_cast<const char *>(dane), rozmiar)));
    } catch (const rtl::TBlad &) {
    }
    Jeden_Format(bajty, trevana::TFormatPliku::Tekst);
    Jeden_Format(bajty, trevana::TFormatPliku::Xml);
    return 0;
}

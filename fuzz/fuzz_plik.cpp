// Every byte sequence is either a whole input set or refused with
// rtl::TBlad (a short message: quoted texts are cut); an input set that was
// read saves in its own format and reads back the same, and in the other
// format it saves the same or is refused clearly. Any other exception, a
// crash or a sanitizer report is a finding.
#include "pliki/plik_io.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/plik_danych.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Sprawdz(bool warunek) {
    if (!warunek) std::abort();
}

// A message quotes at most a few cut texts, however large the input.
void Sprawdz_Komunikat(const rtl::TBlad &e) {
    Sprawdz(std::strlen(e.what()) < 1000);
}

// The lines that describe an input set completely.
std::vector<std::string> Linie(const trevana::TDanePliku &d) {
    return trevana::Linie_Pliku(d);
}

void Jeden_Format(const QByteArray &bajty, trevana::TFormatPliku format) {
    trevana::TDanePliku dane;
    try {
        dane = trevana::Czytaj_Bajty(bajty, format);
    } catch (const rtl::TBlad &e) {
        Sprawdz_Komunikat(e);
        return; // refused whole
    }
    // A loaded input set is complete.
    Sprawdz(dane.Typ_Przekroju >= 0 && dane.Typ_Przekroju <= 3);
    Sprawdz(!dane.Teksty.edt_pret.empty() && dane.Teksty.edt_pret.size() <= 50);
    Sprawdz(dane.Teksty.lbe_licz_pret_ == std::to_string(dane.Teksty.edt_pret.size()));
    // Whatever loads saves in its own format (one character rule, size
    // limits kept on load) and reads back the same; the other format may
    // refuse it clearly (XML cannot hold control characters).
    for (const auto f :
         {format, format == trevana::TFormatPliku::Tekst ? trevana::TFormatPliku::Xml
                                                         : trevana::TFormatPliku::Tekst}) {
        QByteArray zapis;
        try {
            zapis = trevana::Bajty_Pliku(dane, f);
        } catch (const rtl::TBlad &e) {
            Sprawdz(f != format);
            Sprawdz_Komunikat(e);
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
    } catch (const rtl::TBlad &e) {
        Sprawdz_Komunikat(e);
    }
    Jeden_Format(bajty, trevana::TFormatPliku::Tekst);
    Jeden_Format(bajty, trevana::TFormatPliku::Xml);
    return 0;
}

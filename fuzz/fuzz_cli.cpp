// Every byte sequence goes through trevana-cli's whole path: loaded (or
// refused), run as the window runs it (acquisition, calculation, section
// resistance with its diagram), then reported as text and as JSON, in both
// languages. The run ends in one of its outcomes; nothing may escape as an
// exception, crash or reach a sanitizer. The JSON written must be one object.
#include "prj_trevana_cli/bieg.hpp"
#include "prj_trevana_cli/pisarz_json.hpp"
#include "prj_trevana_cli/raport.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Sprawdz(bool warunek) {
    if (!warunek) std::abort();
}

trevana::TBieg &Bieg(std::uint8_t jezyk) {
    static trevana::TBieg *biegi[2] = {nullptr, nullptr};
    if (!biegi[jezyk]) {
        trevana::TUstawieniaBiegu u;
        u.Jezyk = jezyk;
        u.Krzywa = true;
        biegi[jezyk] = new trevana::TBieg(u); // lives as long as the fuzzer
    }
    return *biegi[jezyk];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t rozmiar) {
    const QByteArray bajty(reinterpret_cast<const char *>(dane), static_cast<qsizetype>(rozmiar));
    for (const std::uint8_t jezyk : {std::uint8_t{0}, std::uint8_t{1}}) {
        const trevana::TBiegPliku &bieg = Bieg(jezyk).Uruchom("fuzz.txt", bajty);
        Sprawdz(bieg.Wynik == trevana::TWynikPliku::Blad_Wczytania || bieg.Migawka != nullptr);
        const std::string tekst = trevana::Raport_Tekstowy(bieg);
        Sprawdz(!tekst.empty());
        std::string json;
        trevana::TPisarzJson pisarz(json);
        trevana::Raport_Json(pisarz, bieg, true);
        Sprawdz(json.size() > 2 && json.front() == '{' && json.back() == '}');
    }
    return 0;
}

// The creep dialog (the button beside the creep field) as plain C++: its
// inputs, and the creep coefficient of EN 1992-1-1 Annex B with every value
// of its derivation, computed again as the user types. The Qt dialog
// (okno/dlg_pelzanie) reads its controls, calls this model and shows what the
// model then holds; "OK" hands the inputs and φ's text to the window model
// (TModelOkna::Przyjmij_Pelzanie).
#pragma once

#include "rdzen/unt_trevana/model_okna.hpp"
#include "rdzen/unt_trevana/pelzanie.hpp"
#include "rdzen/unt_trevana/raport.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// Everything the dialog shows, in its language.
struct TWidokPelzania {
    std::string Tytul;    // the dialog's title
    std::string Przekroj; // the section the values are for: shape, Ac, u of the outline, fck
    std::string Grupa_Danych, Grupa_Wartosci;
    // The captions of the inputs RH, t0, t, the cement class and u (in the
    // order of TPolePelzania), and the hints of t and u.
    std::array<std::string, 5> Opisy;
    std::string Podpowiedz_t, Podpowiedz_u;
    // What an empty t and u stand for, shown in the empty field: "∞" and the
    // perimeter of the outline.
    std::string Puste_t, Puste_u;
    // The cement classes S, N, R with the cements of EN 1992-1-1 3.1.2(6).
    std::array<std::string, 3> Cementy;
    // The headings of the table of values, and its rows (empty while the
    // inputs are refused): the rows of the report's creep section.
    std::array<std::string, 4> Naglowki;
    std::vector<TWierszRaportu> Wiersze;
    std::string Komunikat;                   // the refusal; empty when φ is computed
    std::optional<TPolePelzania> Pole_Bledu; // the input the refusal names
    std::string Wynik;                       // φ and the text it puts into the creep field
    std::string Uwaga;                       // no temperature adjustment (B.10)
    std::string btn_OK_, btn_Anuluj_, btn_Usun_;
    bool OK = false;   // "OK" enabled: the inputs give φ
    bool Usun = false; // "remove" enabled: the input set holds creep inputs
};

class TModelPelzania {
public:
    // The creep inputs the input set holds (none: the start-up inputs), the
    // active shape and the texts of the window's fields, the language.
    TModelPelzania(const std::optional<TDanePelzania> &dane, std::uint8_t typ,
                   const TTekstyWejscia &teksty, std::uint8_t jezyk);
    // The same for the window as its model holds it.
    explicit TModelPelzania(const TModelOkna &okno);

    const TDanePelzania &Dane() const { return dane_; }
    const TWidokPelzania &Widok() const { return widok_; }
    // φ and its derivation for the inputs as they stand; nothing while they
    // are refused.
    const std::optional<TPelzanie> &Wynik() const { return wynik_; }

    // Typing into the field of RH, t0, t or u: the values follow.
    void Wpisz(TPolePelzania pole, std::string tekst);
    // The cement class chosen.
    void Wybierz_Cement(TKlasaCementu klasa);
    // "OK": the text φ puts into the creep field; nothing while the inputs
    // are refused (then "OK" does nothing).
    std::optional<std::string> Tekst_Pola() const;

private:
    void Oblicz();

    TDanePelzania dane_;
    std::uint8_t jezyk_;
    std::optional<TPrzekrojPelzania> przekroj_;
    std::string blad_przekroju_; // when the section's properties fail
    std::optional<TPelzanie> wynik_;
    TWidokPelzania widok_;
};

} // namespace trevana

/*
 * Turns the creep inputs of a dialog into a creep coefficient and into the texts and flags that
 * the dialog shows. The constructor fills the captions, reads the section once and computes. After
 * that Wpisz and Wybierz_Cement each store one input and run Oblicz, which rebuilds the table, the
 * result, the message and the OK flag from scratch. The section, or the error met while reading
 * it, stays fixed for the life of the object, so each computation uses the same one.
 */
#include "rdzen/unt_trevana/model_pelzania.hpp"

#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_language/teksty.hpp"

#include <exception>
#include <utility>

namespace trevana {

namespace {

// The dialog's captions: a Polish and an English text, picked by name.
constexpr TPara Tytul = {"Współczynnik pełzania (EN 1992-1-1 Załącznik B)",
                         "Creep coefficient (EN 1992-1-1 Annex B)"};
constexpr TPara Grupa_Danych = {"Dane", "Inputs"};
constexpr TPara Grupa_Wartosci = {"Obliczenia", "Calculation"};
constexpr TPara Opis_RH = {"wilgotność względna RH [%]", "relative humidity RH [%]"};
constexpr TPara Opis_t0 = {"wiek w chwili obciążenia t0 [dni]", "age at loading t0 [days]"};
constexpr TPara Opis_t = {"wiek betonu t [dni]", "age of the concrete t [days]"};
constexpr TPara Opis_Cementu = {"klasa cementu", "cement class"};
constexpr TPara Opis_u = {"obwód wysychania u [m]", "perimeter exposed to drying u [m]"};
constexpr TPara Podpowiedz_t = {"Puste pole: t = ∞, końcowy współczynnik pełzania φ(∞, t0).",
                                "An empty field: t = ∞, the final creep coefficient φ(∞, t0)."};
// {1} is known only once the section has been read; if that fails, this hint is left empty.
constexpr TPara Podpowiedz_u = {"Puste pole: cały obwód obrysu przekroju, u = {1} m.",
                                "An empty field: the whole perimeter of the section's outline, "
                                "u = {1} m."};
constexpr TPara Cement_S = {"S: wolno twardniejący (CEM 32,5 N)", "S: slow hardening (CEM 32,5 N)"};
constexpr TPara Cement_N = {"N: normalnie twardniejący (CEM 32,5 R, CEM 42,5 N)",
                            "N: normal hardening (CEM 32,5 R, CEM 42,5 N)"};
constexpr TPara Cement_R = {"R: szybko twardniejący (CEM 42,5 R, CEM 52,5 N i R)",
                            "R: rapid hardening (CEM 42,5 R, CEM 52,5 N and R)"};
constexpr TPara Naglowek_Wielkosci = {"Wielkość", "Quantity"};
constexpr TPara Naglowek_Wzoru = {"Wzór", "Formula"};
constexpr TPara Naglowek_Wartosci = {"Wartość", "Value"};
constexpr TPara Naglowek_Klauzuli = {"EN 1992-1-1", "EN 1992-1-1"};
constexpr TPara Przekroj = {"{1}: Ac = {2} m², obwód obrysu {3} m, fck = {4} MPa",
                            "{1}: Ac = {2} m², perimeter of the outline {3} m, fck = {4} MPa"};
constexpr TPara Przekroj_Blad = {"{1}: {2}", "{1}: {2}"};
// {1} is φ as a plain number and {3} the text meant for the creep field; they are formatted by
// different functions, so both are shown. {2} is the caption of that field.
constexpr TPara Napis_Wyniku = {"φ(t,t0) = {1}; do pola „{2}”: {3}",
                                "φ(t,t0) = {1}; into the field “{2}”: {3}"};
constexpr TPara Przycisk_OK = {"OK", "OK"};
constexpr TPara Przycisk_Anuluj = {"Anuluj", "Cancel"};
constexpr TPara Przycisk_Usun = {"Usuń dane pełzania", "Remove the creep inputs"};

// A caption with its values in place of {1}, {2}, ...
std::string Napis_Z(const TPara &wzor, std::uint8_t jezyk,
                    std::initializer_list<std::string_view> wartosci) {
    // The values are views. Strings that a caller builds inside its braces live until its whole
    // expression ends, which is long enough because the result is a string of its own.
    return Wypelnij(Tekst(wzor, jezyk), wartosci);
}

} // namespace

TModelPelzania::TModelPelzania(const std::optional<TDanePelzania> &dane, std::uint8_t typ,
                               const TTekstyWejscia &teksty, std::uint8_t jezyk)
    : dane_(dane.value_or(Dane_Pelzania_Startowe())), jezyk_(jezyk) {
    const std::uint8_t j = jezyk;
    const auto n = [j](const TPara &p) { return std::string(Tekst(p, j)); };
    TWidokPelzania &w = widok_;
    w.Tytul = n(Tytul);
    w.Grupa_Danych = n(Grupa_Danych);
    w.Grupa_Wartosci = n(Grupa_Wartosci);
    w.Opisy = {n(Opis_RH), n(Opis_t0), n(Opis_t), n(Opis_Cementu), n(Opis_u)};
    w.Cementy = {n(Cement_S), n(Cement_N), n(Cement_R)};
    w.Naglowki = {n(Naglowek_Wielkosci), n(Naglowek_Wzoru), n(Naglowek_Wartosci),
                  n(Naglowek_Klauzuli)};
    w.Podpowiedz_t = n(Podpowiedz_t);
    w.Puste_t = "∞";
    w.Uwaga = Zdanie_Bez_Temperatury(j);
    w.btn_OK_ = n(Przycisk_OK);
    w.btn_Anuluj_ = n(Przycisk_Anuluj);
    w.btn_Usun_ = n(Przycisk_Usun);
    // Taken from the argument, because dane_ holds inputs in either case by now. Typing does not
    // change it.
    w.Usun = dane.has_value();

    // The section as the window's fields give it now; the dialog does not
    // change them.
    const std::string ksztalt(Tekst_Zakladki(typ, j));
    // A failure here is kept instead of raised, so the dialog can still open and show the reason.
    // An empty przekroj_ marks this case for Oblicz.
    try {
        przekroj_ = Przekroj_Pelzania(typ, teksty);
    } catch (const std::exception &e) {
        blad_przekroju_ = e.what();
    }
    if (przekroj_) {
        // One text serves the section line, the hint and the empty field, so the three show the
        // same perimeter.
        const std::string u = Tekst_Liczby(przekroj_->u_Obrysu);
        w.Przekroj = Napis_Z(
            Przekroj, j, {ksztalt, Tekst_Liczby(przekroj_->Ac), u, Tekst_Liczby(przekroj_->fck)});
        w.Podpowiedz_u = Napis_Z(Podpowiedz_u, j, {u});
        w.Puste_u = u;
    } else {
        w.Przekroj = Napis_Z(Przekroj_Blad, j, {ksztalt, blad_przekroju_});
    }
    // Has to come last: it reads przekroj_ and blad_przekroju_, which are settled just above.
    Oblicz();
}

// Copies what it needs from the window model and keeps no reference to it, so later changes in the
// window do not reach this object.
TModelPelzania::TModelPelzania(const TModelOkna &okno)
    : TModelPelzania(okno.Widok().Pelzanie, okno.Projekt().Stan.Typ_Przekroju, okno.Widok().Teksty,
                     okno.Widok().Jezyk) {}

// The text is stored as typed and judged only in Oblicz. A value without a text of its own, such
// as Przekroj, returns early and leaves both inputs and view untouched.
void TModelPelzania::Wpisz(TPolePelzania pole, std::string tekst) {
    switch (pole) {
    case TPolePelzania::RH:
        dane_.RH = std::move(tekst);
        break;
    case TPolePelzania::t0:
        dane_.t0 = std::move(tekst);
        break;
    case TPolePelzania::t:
        dane_.t = std::move(tekst);
        break;
    case TPolePelzania::u:
        dane_.u = std::move(tekst);
        break;
    default:
        return;
    }
    Oblicz();
}

void TModelPelzania::Wybierz_Cement(TKlasaCementu klasa) {
    dane_.Cement = klasa;
    Oblicz();
}

std::optional<std::string> TModelPelzania::Tekst_Pola() const {
    if (!wynik_) return std::nullopt;
    return Tekst_Pola_Pelzania(wynik_->fi);
}

void TModelPelzania::Oblicz() {
    TWidokPelzania &w = widok_;
    // Everything from the previous run is dropped first, so a refused input cannot leave old
    // values on show.
    wynik_.reset();
    w.Wiersze.clear();
    w.Komunikat.clear();
    w.Pole_Bledu.reset();
    w.Wynik.clear();
    try {
        // Thrown inside this try on purpose: a section that could not be read then takes the same
        // path as a refused input, and the empty przekroj_ is not dereferenced below.
        if (!przekroj_) throw TBladPelzania(TPolePelzania::Przekroj, blad_przekroju_);
        wynik_ = Oblicz_Pelzanie(dane_, *przekroj_, jezyk_);
    } catch (const TBladPelzania &e) {
        w.Komunikat = e.what();
        // Only this handler knows which input is at fault; after the general one below, Pole_Bledu
        // stays empty while Komunikat is set.
        w.Pole_Bledu = e.Pole();
    } catch (const std::exception &e) {
        // A floating-point fault of a value too large.
        w.Komunikat = e.what();
    }
    w.OK = wynik_.has_value();
    if (!wynik_) return;
    w.Wiersze = Wiersze_Pelzania(*wynik_, jezyk_);
    w.Wynik = Napis_Z(Napis_Wyniku, jezyk_,
                      {Tekst_Liczby(wynik_->fi), Tekst(TTekst::lbe_pelz_, jezyk_),
                       Tekst_Pola_Pelzania(wynik_->fi)});
}

} // namespace trevana

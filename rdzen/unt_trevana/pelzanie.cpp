/*
 * Turns the typed creep inputs and the section's data into φ(t, t0), and φ into the text of the
 * creep field. Przekroj_Pelzania takes fck, the area and the outline's perimeter from the window's
 * texts. Oblicz_Pelzanie checks the typed inputs, then the section, and only then evaluates the
 * formulas, in which later quantities build on earlier ones. The first value refused ends the
 * calculation with a TBladPelzania that carries the message and the input to correct.
 * Pole_Pelzania_Zgodne compares against the text Tekst_Pola_Pelzania writes, so the two share one
 * rounding.
 */
#include "rdzen/unt_trevana/pelzanie.hpp"

#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"

namespace trevana {

namespace {

// The messages of a refusal, each with its values in place of {1}, {2}.
constexpr TPara Nie_Liczba = {"{1}: „{2}” nie jest liczbą", "{1}: '{2}' is not a number"};
constexpr TPara Poza_Zakresem_RH = {
    "Wilgotność względna RH = {1} % leży poza zakresem Załącznika B (od 40 do 100 %)",
    "The relative humidity RH = {1} % is outside the range of Annex B (40 to 100 %)"};
constexpr TPara Niedodatnie_t0 = {"Wiek betonu w chwili obciążenia t0 = {1} dni musi być większy "
                                  "od zera",
                                  "The age at loading t0 = {1} days must be more than zero"};
// {1} is t and {2} is t0 in both languages, matching the order in which Oblicz_Pelzanie passes
// them.
constexpr TPara Za_Male_t = {"Wiek betonu t = {1} dni musi być większy od t0 = {2} dni (puste "
                             "pole: t = ∞)",
                             "The age t = {1} days must be more than t0 = {2} days (an empty "
                             "field: t = ∞)"};
constexpr TPara Niedodatnie_u = {"Obwód u = {1} m musi być większy od zera (puste pole: obwód "
                                 "obrysu przekroju)",
                                 "The perimeter u = {1} m must be more than zero (an empty field: "
                                 "the perimeter of the section's outline)"};
constexpr TPara Niedodatnie_fcm = {"fcm = fck + 8 = {1} MPa nie jest dodatnie: popraw fck",
                                   "fcm = fck + 8 = {1} MPa is not positive: correct fck"};
constexpr TPara Niedodatnie_Ac = {"Pole przekroju Ac = {1} m² nie jest dodatnie: popraw wymiary "
                                  "przekroju",
                                  "The section's area Ac = {1} m² is not positive: correct the "
                                  "section's dimensions"};
constexpr TPara Niedodatni_Obwod = {"Obwód obrysu przekroju u = {1} m nie jest dodatni: popraw "
                                    "wymiary przekroju",
                                    "The perimeter of the section's outline u = {1} m is not "
                                    "positive: correct the section's dimensions"};

// A message with its values.
std::string Tresc(const TPara &wzor, std::uint8_t jezyk, std::string_view a,
                  std::string_view b = {}) {
    return Wypelnij(Tekst(wzor, jezyk), {a, b});
}

// A number in a message: six significant digits, the decimal comma.
std::string Liczba(double x) {
    return rtl::Tekst_Liczby(x);
}

// The value of an input typed as a number, or a refusal naming it.
double Wartosc_Pola(const std::string &tekst, TPolePelzania pole, std::string_view nazwa,
                    std::uint8_t jezyk) {
    // Only a text that is no number is refused here under the input's name; an rtl::TBlad raised
    // by the conversion itself passes through unchanged.
    if (const std::optional<double> w = rtl::Sprobuj_Liczbe(tekst)) return *w;
    throw TBladPelzania(pole, Tresc(Nie_Liczba, jezyk, nazwa, rtl::Cytat(tekst)));
}

// An optional input: empty (blanks alone included) is none.
bool Puste(const std::string &tekst) {
    return tekst.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

char Litera_Cementu(TKlasaCementu klasa) {
    switch (klasa) {
    case TKlasaCementu::S:
        return 'S';
    case TKlasaCementu::R:
        return 'R';
    case TKlasaCementu::N:
        break;
    }
    // N leaves the switch by break and shares this return with a value outside the enumeration.
    return 'N';
}

std::optional<TKlasaCementu> Klasa_Cementu(std::string_view tekst) {
    const std::size_t od = tekst.find_first_not_of(" \t");
    const std::size_t do_ = tekst.find_last_not_of(" \t");
    // The first and last non-blank positions coincide only when there is exactly one such
    // character: " r " gives 1 and 1 and is accepted, "NR" gives 0 and 1 and is not.
    if (od == std::string_view::npos || od != do_) return std::nullopt;
    switch (tekst[od]) {
    case 'S':
    case 's':
        return TKlasaCementu::S;
    case 'N':
    case 'n':
        return TKlasaCementu::N;
    case 'R':
    case 'r':
        return TKlasaCementu::R;
    default:
        return std::nullopt;
    }
}

TDanePelzania Dane_Pelzania_Startowe() {
    // The values follow the member order of TDanePelzania: RH, t0, t, Cement, u. Reordering the
    // members would shift the texts to other inputs without an error.
    return {"50", "28", "", TKlasaCementu::N, ""};
}

TPrzekrojPelzania Przekroj_Pelzania(std::uint8_t typ, const TTekstyWejscia &teksty) {
    // The section properties of the shape alone, without bars.
    TStan s;
    // The shape and its dimensions must be in place before Charakterystyki_Przekroju runs, because
    // Ac is read from its result.
    s.Typ_Przekroju = typ;
    Czytaj_Wszystkie_Wymiary(s.Przekroj, teksty);
    Charakterystyki_Przekroju(s);
    TPrzekrojPelzania p;
    p.fck = Wartosc(teksty, TPole::lbe_fck_);
    p.Ac = s.Przekroj.Ac;
    p.u_Obrysu = Obwod_Przekroju(s);
    return p;
}

TPelzanie Oblicz_Pelzanie(const TDanePelzania &d, const TPrzekrojPelzania &przekroj,
                          std::uint8_t j) {
    // Through the using enum below, bare RH, t0, t and u name the input in a refusal, while p.RH
    // and its like hold the values.
    TPelzanie p;
    using enum TPolePelzania;

    // The inputs, each checked before the next is read.
    p.RH = Wartosc_Pola(d.RH, RH, "RH", j);
    // The limits themselves are accepted. Written as a negation, the test also refuses a NaN,
    // which fails both comparisons; the checks below have the same form.
    if (!(p.RH >= RH_min && p.RH <= RH_maks))
        throw TBladPelzania(RH, Tresc(Poza_Zakresem_RH, j, Liczba(p.RH)));
    p.t0 = Wartosc_Pola(d.t0, t0, "t0", j);
    if (!(p.t0 > 0)) throw TBladPelzania(t0, Tresc(Niedodatnie_t0, j, Liczba(p.t0)));
    if (!Puste(d.t)) {
        p.t = Wartosc_Pola(d.t, t, "t", j);
        // Equal ages are refused as well: t = 28 with t0 = 28 does not pass. An empty field skips
        // the check and leaves p.t without a value.
        if (!(*p.t > p.t0)) throw TBladPelzania(t, Tresc(Za_Male_t, j, Liczba(*p.t), Liczba(p.t0)));
    }
    p.Cement = d.Cement;
    // Only the choice is recorded here. The outline's perimeter is checked after fcm and Ac, and
    // its refusal names the section, since the user typed no u.
    p.u_Obrysu = Puste(d.u);
    if (!p.u_Obrysu) {
        p.u = Wartosc_Pola(d.u, u, "u", j);
        if (!(p.u > 0)) throw TBladPelzania(u, Tresc(Niedodatnie_u, j, Liczba(p.u)));
    }

    // The section.
    p.fck = przekroj.fck;
    p.fcm = wzory::fcm(p.fck);
    // With fck = -8, fcm is 0 and is refused before the formulas use it. The refusal names
    // Przekroj because fck is not among the creep inputs.
    if (!(p.fcm > 0)) throw TBladPelzania(Przekroj, Tresc(Niedodatnie_fcm, j, Liczba(p.fcm)));
    p.Ac = przekroj.Ac;
    if (!(p.Ac > 0)) throw TBladPelzania(Przekroj, Tresc(Niedodatnie_Ac, j, Liczba(p.Ac)));
    if (p.u_Obrysu) {
        p.u = przekroj.u_Obrysu;
        if (!(p.u > 0)) throw TBladPelzania(Przekroj, Tresc(Niedodatni_Obwod, j, Liczba(p.u)));
    }

    // Annex B, B.1.
    p.h0 = wzory::h0(p.Ac, p.u);
    // The three coefficients are kept for the result; fi_RH and beta_H are given fcm itself.
    p.alfa1 = wzory::alfa1(p.fcm);
    p.alfa2 = wzory::alfa2(p.fcm);
    p.alfa3 = wzory::alfa3(p.fcm);
    p.fi_RH = wzory::fi_RH(p.RH, p.h0, p.fcm);
    p.beta_fcm = wzory::beta_fcm(p.fcm);
    p.alfa = wzory::alfa_cementu(p.Cement);
    // The cement class acts only through this adjusted age, which beta_t0 takes in place of the
    // typed t0.
    p.t0_adj = wzory::t0_adj(p.t0, p.alfa);
    p.beta_t0 = wzory::beta_t0(p.t0_adj);
    p.fi0 = wzory::fi0(p.fi_RH, p.beta_fcm, p.beta_t0);
    p.beta_H = wzory::beta_H(p.RH, p.h0, p.fcm);
    // At t = ∞ the development of creep is complete, so the factor is 1 and φ equals fi0.
    p.beta_c = p.t ? wzory::beta_c(*p.t, p.t0, p.beta_H) : 1.0;
    p.fi = wzory::fi(p.fi0, p.beta_c);
    return p;
}

std::string Tekst_Pola_Pelzania(double fi) {
    std::string tekst = rtl::Format_8_2f(fi);
    // The fixed-width format pads on the left, so the leading spaces are removed.
    tekst.erase(0, tekst.find_first_not_of(' '));
    return tekst;
}

bool Pole_Pelzania_Zgodne(const std::string &tekst, double fi) {
    std::optional<double> w;
    try {
        w = rtl::Sprobuj_Liczbe(tekst);
    } catch (const rtl::TBlad &) {
        return false; // a number too large for a double
    }
    // The field is compared with φ as written, not as computed: for fi = 2.6789 the text "2,68"
    // matches and "2,6789" does not. Exact equality works because both sides come from parsing
    // decimal text.
    return w && *w == rtl::Liczba(Tekst_Pola_Pelzania(fi));
}

} // namespace trevana

/*
 * Turns the texts of a bar-arrangement dialog into a layout of bars, a list of findings and the
 * state of the dialog's controls. The constructor settles what depends on the shape alone: the
 * captions and which inputs are offered. Each call of Odswiez then reads the texts through Wzor,
 * checks the parameters, places the bars and checks the layout, stopping at the first stage that
 * reports something. Prety hands the bars out only if the last Odswiez found them acceptable.
 */
#include "rdzen/unt_trevana/model_rozmieszczenia.hpp"

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/ksztalt.hpp"

#include <algorithm>
#include <exception>
#include <string_view>

namespace trevana {

namespace {

constexpr TPara Naglowek_Uwag = {"Uwagi:", "Findings:"};
constexpr TPara Bez_Uwag = {"Uwagi: brak.", "Findings: none."};
constexpr TPara Suma = {"Liczba prętów: {1}, As = {2} cm²", "Number of bars: {1}, As = {2} cm²"};
constexpr TPara Nie_Liczba = {"Pole „{1}”: „{2}” nie jest liczbą.",
                              "Field \"{1}\": \"{2}\" is not a number."};
// {3} repeats the typed text with its points turned into commas.
constexpr TPara Przecinek = {"Pole „{1}”: „{2}” nie jest liczbą; część dziesiętną oddziela "
                             "przecinek: „{3}”.",
                             "Field \"{1}\": \"{2}\" is not a number; the decimal separator is "
                             "a comma: \"{3}\"."};

// "Prostokąt b = 0,4, h = 0,6 m", "Koło r = 0,3 m", ...: the dimensions
// named as the window's tab of the shape names them.
std::string Opis_Przekroju(std::uint8_t typ, const TPrzekroj &P, std::uint8_t jezyk) {
    const TKsztalt *ksztalt = Ksztalt(typ);
    // A code without a shape is shown as its number in brackets, so 9 would give "(9)".
    if (!ksztalt) return "(" + rtl::Tekst_Calkowitej(typ) + ")";
    std::string opis(Tekst_Zakladki(typ, jezyk));
    std::string_view przecinek = " ";
    for (const TWymiarKsztaltu &w : ksztalt->Wymiary()) {
        // The shape's own table says which member of P to read. The first dimension follows a
        // space and the later ones a comma, and the unit is added once at the end: "Prostokąt" + "
        // b = 0,4" + ", h = 0,6" + " m".
        opis += std::string(przecinek) + std::string(w.Symbol) + " = " +
                Tekst_Wspolrzednej(P.*w.Wymiar);
        przecinek = ", ";
    }
    return opis + " m";
}

} // namespace

TModelRozmieszczenia::TModelRozmieszczenia(const TDaneRozmieszczenia &dane) : dane_(dane) {
    const std::uint8_t j = dane_.Jezyk;
    widok_.Przekroj = Opis_Przekroju(dane_.Typ_Przekroju, dane_.Przekroj, j);
    // An unknown shape offers no pattern; every check refuses it.
    const TKsztalt *ksztalt = Ksztalt(dane_.Typ_Przekroju);
    const TUkladyPretow u =
        ksztalt
            ? ksztalt->Uklady()
            : TUkladyPretow{
                  false,      false, false, lica::Polka_Gora, lica::Polka2_Dol, lica::Srodnik_Bok,
                  lica::Obwod};
    widok_.Gora = Tekst(u.Gora, j);
    widok_.Dol = Tekst(u.Dol, j);
    widok_.Bok = Tekst(u.Bok, j);
    widok_.Liczba = Tekst(u.Liczba, j);
    widok_.Wybor_Obwodu = u.Obwod;
    widok_.Warstwy = u.Warstwy;
    // The total is shown both for a shape with a choice of perimeter and for one with bars on a
    // circle; the start angle only for the latter.
    widok_.Liczba_Widoczna = u.Obwod || u.Okrag;
    widok_.Kat_Widoczny = u.Okrag;
    widok_.Uwagi = Tekst(Naglowek_Uwag, j);
}

// Errors are appended to uwagi_, so the caller clears it first and uses the pattern only if it is
// still empty afterwards. A refused field keeps its default in the result.
TWzorPretow TModelRozmieszczenia::Wzor(const TTekstyRozmieszczenia &t) {
    namespace n = napisy_rozmieszczenia;
    const std::uint8_t j = dane_.Jezyk;
    TWzorPretow w;
    // A number field: its value, or an error naming the field and the text;
    // a number written with a decimal point is shown with the comma.
    const auto liczba = [&](const std::string &tekst, const TPara &pole, TKodUwagi kod,
                            double &wartosc) {
        if (const std::optional<double> v = rtl::Sprobuj_Liczbe(tekst)) {
            wartosc = *v;
            return;
        }
        // Tries the text again with commas: if "25.5" is refused but "25,5" reads as a number, the
        // message suggests the latter. "1.2.3" becomes "1,2,3", still no number, and gets the
        // plain message.
        std::string z_przecinkiem = tekst;
        std::replace(z_przecinkiem.begin(), z_przecinkiem.end(), '.', ',');
        const bool kropka =
            z_przecinkiem != tekst && rtl::Sprobuj_Liczbe(z_przecinkiem).has_value();
        const std::string_view nazwa = Tekst(pole, j);
        uwagi_.push_back({TRodzajUwagi::Blad, kod,
                          kropka ? Wypelnij(Tekst(Przecinek, j), {nazwa, tekst, z_przecinkiem})
                                 : Wypelnij(Tekst(Nie_Liczba, j), {nazwa, tekst})});
    };
    liczba(t.phi, n::Srednica, TKodUwagi::Srednica, w.phi);
    liczba(t.c, n::Otulina, TKodUwagi::Otulina, w.c);
    liczba(t.phi_s, n::Strzemie, TKodUwagi::Strzemie, w.phi_s);
    liczba(t.dg, n::Kruszywo, TKodUwagi::Kruszywo, w.dg);
    // Read only where the field is shown, so text left in a hidden field cannot block the layout.
    if (widok_.Kat_Widoczny) liczba(t.kat0, n::Kat_Poczatkowy, TKodUwagi::Kat, w.kat0);
    w.n_gora = t.n_gora;
    w.n_dol = t.n_dol;
    w.n_bok = t.n_bok;
    // The choice counts only if the shape offers it; a tick left set for another shape is ignored.
    w.Na_Obwodzie = widok_.Wybor_Obwodu && t.Na_Obwodzie;
    w.n = t.n;
    return w;
}

void TModelRozmieszczenia::Odswiez(const TTekstyRozmieszczenia &teksty) {
    const std::uint8_t typ = dane_.Typ_Przekroju, j = dane_.Jezyk;
    // Round the perimeter the rectangle takes the total only.
    widok_.Warstwy_Wlaczone = !widok_.Wybor_Obwodu || !teksty.Na_Obwodzie;
    // With a choice offered, exactly one of the two groups is enabled; without one, both stay
    // enabled.
    widok_.Liczba_Wlaczona = !widok_.Wybor_Obwodu || teksty.Na_Obwodzie;

    // Both lists must be empty before Wzor runs, since it only adds to uwagi_ and the next test
    // takes an empty list to mean that the texts were read.
    uklad_.clear();
    uwagi_.clear();
    const TWzorPretow w = Wzor(teksty);
    if (uwagi_.empty()) {
        // A failure of the arithmetic (a value too large) is listed as an
        // error of its own.
        try {
            uwagi_ = Sprawdz_Parametry(typ, dane_.Przekroj, w, j);
            // Any finding about the parameters, not just an error, ends the run here without a
            // layout.
            if (uwagi_.empty()) {
                uklad_ = Rozmiesc_Prety(typ, dane_.Przekroj, w, j);
                uwagi_ =
                    Sprawdz_Rozmieszczenie(typ, dane_.Przekroj, w, uklad_, dane_.NEd, dane_.fyd, j);
            }
        } catch (const std::exception &e) {
            // The last check may fail after the bars were placed; dropping them keeps the sum
            // empty and OK off.
            uklad_.clear();
            uwagi_.push_back({TRodzajUwagi::Blad, TKodUwagi::Wymiar, e.what()});
        }
    }

    widok_.Suma.clear();
    if (!uklad_.empty()) {
        double As = 0;
        for (const TPretRozmieszczenia &p : uklad_)
            As += p.As;
        // Eight bars with an As of 2,01 each add up to 16,08.
        widok_.Suma =
            Wypelnij(Tekst(Suma, j), {rtl::Tekst_Calkowitej(static_cast<long long>(uklad_.size())),
                                      Tekst_Pola(As)});
    }
    widok_.Uwagi = Tekst(uwagi_.empty() ? Bez_Uwag : Naglowek_Uwag, j);
    // Both parts are needed: refused parameters leave no bars, while a finished layout may have
    // findings and still be accepted.
    widok_.OK = !uklad_.empty() && Mozna_Przyjac(uwagi_);
}

std::optional<std::vector<std::array<std::string, 3>>> TModelRozmieszczenia::Prety() const {
    if (!widok_.OK) return std::nullopt;
    return Teksty_Pretow(uklad_);
}

} // namespace trevana

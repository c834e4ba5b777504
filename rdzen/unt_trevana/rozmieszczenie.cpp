#include "rdzen/unt_trevana/rozmieszczenie.hpp"

#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/ksztalt.hpp"
#include "rdzen/unt_trevana/wzory_zbrojenie.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace trevana {

namespace {

using rtl::R;
using wzory::a;
using wzory::As_max;
using wzory::As_min;
using wzory::As_min_Ac;
using wzory::As_min_NEd;
using wzory::s_min;

// Two lengths agree within this, m (0,01 mm).
constexpr double Tolerancja = 1e-5;
// Coordinates closer than this to a mirror image are made its exact mirror, m.
constexpr double Tolerancja_Symetrii = 1e-9;

// ---------------------------------------------------------------------------
// Numbers as text.

// Lengths [mm] and stresses [MPa] in messages, to the hundredth.
std::string Tekst_Setnych(double x) {
    return rtl::Tekst_Do_Miejsca(x, -2);
}

// ---------------------------------------------------------------------------
// Messages: a Polish and an English pattern; {1}..{9} stand for the values.

std::string Komunikat(const TPara &para, std::uint8_t Jezyk,
                      std::initializer_list<std::string> wartosci = {}) {
    const std::vector<std::string_view> widoki(wartosci.begin(), wartosci.end());
    return Wypelnij(Tekst(para, Jezyk), widoki);
}

constexpr TPara Wzor_Typ = {"Nieznany kształt przekroju ({1}).", "Unknown section shape ({1})."};
constexpr TPara Wzor_Srednica = {"Średnica pręta φ = {1} mm musi być dodatnia.",
                                 "The bar diameter φ = {1} mm must be positive."};
constexpr TPara Wzor_Otulina = {"Otulina c = {1} mm nie może być ujemna.",
                                "The cover c = {1} mm must not be negative."};
constexpr TPara Wzor_Strzemie = {
    "Średnica strzemienia φs = {1} mm nie może być ujemna (0 oznacza brak strzemion).",
    "The link diameter φs = {1} mm must not be negative (0 means no links)."};
constexpr TPara Wzor_Kruszywo = {
    "Największy wymiar kruszywa dg = {1} mm musi być liczbą nieujemną.",
    "The largest aggregate size dg = {1} mm must be a number, not negative."};
constexpr TPara Wzor_Wymiar = {"Wymiar {1} = {2} m musi być dodatni.",
                               "The dimension {1} = {2} m must be positive."};
constexpr TPara Wzor_Polka = {
    "Grubość półki t = {1} m musi być mniejsza niż wysokość przekroju h = {2} m.",
    "The flange thickness t = {1} m must be less than the section height h = {2} m."};
constexpr TPara Wzor_Polki = {
    "Suma grubości półek t1 + t2 = {1} m musi być mniejsza niż wysokość przekroju h = {2} m.",
    "The sum of the flange thicknesses t1 + t2 = {1} m must be less than the section height "
    "h = {2} m."};
constexpr TPara Wzor_Liczba_Ujemna = {"Liczba prętów {1} nie może być ujemna; podano {2}.",
                                      "The number of bars {1} must not be negative; {2} given."};
constexpr TPara W_Warstwie_Gornej = {"w warstwie górnej", "in the top layer"};
constexpr TPara W_Warstwie_Dolnej = {"w warstwie dolnej", "in the bottom layer"};
constexpr TPara Na_Boku = {"na każdym boku", "at each side"};
constexpr TPara Na_Obwodzie = {"na obwodzie", "round the perimeter"};
constexpr TPara Na_Okregu = {"na okręgu", "on the circle"};
constexpr TPara Wzor_Warstwa = {
    "Warstwa {1} musi mieć 0 albo co najmniej 2 pręty (z prętami narożnymi); podano 1.",
    "The {1} layer must have 0 or at least 2 bars (the corner bars included); 1 given."};
constexpr TPara Gorna = {"górna", "top"};
constexpr TPara Dolna = {"dolna", "bottom"};
constexpr TPara Wzor_Pret_Boczny = {
    "Pręty boczne leżą między warstwą górną a dolną, więc obie warstwy muszą mieć pręty.",
    "Side bars lie between the top and the bottom layer, so both layers must have bars."};
constexpr TPara Wzor_Obwod = {
    "Rozmieszczenie na obwodzie wymaga co najmniej 4 prętów (po jednym w każdym narożu); "
    "podano {1}.",
    "Bars evenly round the perimeter need at least 4 (one in each corner); {1} given."};
constexpr TPara Wzor_Kat = {"Kąt początkowy musi być liczbą skończoną.",
                            "The start angle must be a finite number."};
constexpr TPara Wzor_Za_Maly = {
    "Wymiar {1} = {2} m jest za mały dla otuliny: musi być większy niż 2·(c + φs + φ/2) = {3} m.",
    "The dimension {1} = {2} m is too small for the cover: it must be greater than "
    "2·(c + φs + φ/2) = {3} m."};
constexpr TPara Wzor_Promien_Za_Maly = {
    "Promień r = {1} m jest za mały dla otuliny: musi być większy niż c + φs + φ/2 = {2} m.",
    "The radius r = {1} m is too small for the cover: it must be greater than "
    "c + φs + φ/2 = {2} m."};
constexpr TPara Wzor_Liczba_Pretow = {"Liczba prętów {1} jest poza zakresem od 1 do {2}.",
                                      "The number of bars {1} is outside the range 1 to {2}."};
constexpr TPara Wzor_Poza_Obrysem = {"Pręt nr {1} (x = {2} m, y = {3} m) leży poza obrysem betonu.",
                                     "Bar {1} (x = {2} m, y = {3} m) lies outside the concrete "
                                     "outline."};
constexpr TPara Wzor_Otulina_Preta = {
    "Pręt nr {1} (x = {2} m, y = {3} m) nie ma wymaganej otuliny: jego środek leży {4} mm od {5}, "
    "a powinien co najmniej c + φs + φ/2 = {6} mm.",
    "Bar {1} (x = {2} m, y = {3} m) lacks the required cover: its centre is {4} mm from {5}, but "
    "must be at least c + φs + φ/2 = {6} mm."};
constexpr TPara Wzor_Rozstaw = {
    "Pręty nr {1} i {2} leżą za blisko siebie: odstęp w świetle {3} mm jest mniejszy niż "
    "max(φ; dg + 5 mm; 20 mm) = {4} mm (EN 1992-1-1 8.2(2)).",
    "Bars {1} and {2} are too close: the clear distance {3} mm is less than "
    "max(φ; dg + 5 mm; 20 mm) = {4} mm (EN 1992-1-1 8.2(2))."};
constexpr TPara Wzor_As_min = {
    "Pole zbrojenia As = {1} cm² jest mniejsze niż As,min = max(0,10·NEd/fyd; 0,002·Ac) = "
    "max({2}; {3}) = {4} cm² (EN 1992-1-1 9.5.2(2)).",
    "The reinforcement area As = {1} cm² is less than As,min = max(0,10·NEd/fyd; 0,002·Ac) = "
    "max({2}; {3}) = {4} cm² (EN 1992-1-1 9.5.2(2))."};
constexpr TPara Wzor_As_max = {
    "Pole zbrojenia As = {1} cm² jest większe niż As,max = 0,04·Ac = {2} cm² "
    "(EN 1992-1-1 9.5.2(3), poza miejscami zakładów).",
    "The reinforcement area As = {1} cm² is greater than As,max = 0,04·Ac = {2} cm² "
    "(EN 1992-1-1 9.5.2(3), outside lap locations)."};
constexpr TPara Wzor_fyd = {
    "Obliczeniowa granica plastyczności stali fyd = {1} MPa musi być dodatnia.",
    "The design yield strength of steel fyd = {1} MPa must be positive."};

// The circle's face, as the message names it ("... mm od {5}"); the
// polygons' faces are named by their shapes (ksztalt_*.cpp).
constexpr TPara Obwod_Kola = {"obwodu przekroju", "the perimeter of the section"};

TUwaga Blad(TKodUwagi kod, std::string tresc) {
    return {TRodzajUwagi::Blad, kod, std::move(tresc)};
}
TUwaga Ostrzezenie(TKodUwagi kod, std::string tresc) {
    return {TRodzajUwagi::Ostrzezenie, kod, std::move(tresc)};
}

// ---------------------------------------------------------------------------
// Quantities.

// ---------------------------------------------------------------------------
// Placement.

// Position k (0-based) of n evenly spaced over [-pol, pol], ends included
// (z_koncami) or left out. Positions k and n - 1 - k are exact opposites; the
// middle one of an odd n is 0.
double Pozycja(int k, int n, double pol, bool z_koncami) {
    if (2 * k == n - 1) return 0.0;
    const int od_konca = std::min(k, n - 1 - k) + (z_koncami ? 0 : 1);
    const int przedzialy = z_koncami ? n - 1 : n + 1;
    const double m = pol - 2 * pol * od_konca / przedzialy;
    return 2 * k < n - 1 ? -m : m;
}

TPretRozmieszczenia Pret(double X, double Y, double phi) {
    return {X, Y, phi, As_preta(phi)};
}

// n bars at height y, evenly from -x_pol to x_pol, left to right.
void Dodaj_Warstwe(std::vector<TPretRozmieszczenia> &prety, int n, double x_pol, double y,
                   double phi) {
    for (int k = 0; k < n; ++k)
        prety.push_back(Pret(Pozycja(k, n, x_pol, true), y, phi));
}

// n bars at x, evenly between y_pol and -y_pol (both left out), top to bottom.
void Dodaj_Bok(std::vector<TPretRozmieszczenia> &prety, int n, double x, double y_pol, double phi) {
    for (int k = 0; k < n; ++k)
        prety.push_back(Pret(x, Pozycja(n - 1 - k, n, y_pol, false), phi));
}

// Top layer, bottom layer, left and right side bars.
std::vector<TPretRozmieszczenia> Uklad_Warstw(int n_gora, double x_gora, int n_dol, double x_dol,
                                              int n_lewy, int n_prawy, double x_bok, double y_pol,
                                              double phi) {
    std::vector<TPretRozmieszczenia> prety;
    Dodaj_Warstwe(prety, n_gora, x_gora, y_pol, phi);
    Dodaj_Warstwe(prety, n_dol, x_dol, -y_pol, phi);
    Dodaj_Bok(prety, n_lewy, -x_bok, y_pol, phi);
    Dodaj_Bok(prety, n_prawy, x_bok, y_pol, phi);
    return prety;
}

// Coordinates within Tolerancja_Symetrii of an axis or of a mirror image of an
// earlier bar become exactly 0 or exactly that mirror image.
void Symetryzuj(std::vector<TPretRozmieszczenia> &prety) {
    for (auto &p : prety) {
        if (std::fabs(p.X) < Tolerancja_Symetrii) p.X = 0.0;
        if (std::fabs(p.Y) < Tolerancja_Symetrii) p.Y = 0.0;
    }
    for (std::size_t i = 0; i < prety.size(); ++i) {
        const auto wzor = prety[i];
        for (std::size_t j = i + 1; j < prety.size(); ++j) {
            auto &p = prety[j];
            if (wzor.Y != 0 && std::fabs(p.X - wzor.X) < Tolerancja_Symetrii &&
                std::fabs(p.Y + wzor.Y) < Tolerancja_Symetrii) {
                p.X = wzor.X;
                p.Y = -wzor.Y;
            }
            if (wzor.X != 0 && std::fabs(p.X + wzor.X) < Tolerancja_Symetrii &&
                std::fabs(p.Y - wzor.Y) < Tolerancja_Symetrii) {
                p.X = -wzor.X;
                p.Y = wzor.Y;
            }
        }
    }
}

void Wyrzuc_Pierwszy(const std::vector<TUwaga> &uwagi) {
    if (!uwagi.empty()) throw rtl::TBlad(uwagi.front().Tresc);
}

// ---------------------------------------------------------------------------
// Parameters.

// The errors of the shape id, of φ, c, φs and of the section's dimensions.
void Sprawdz_Przekroj(std::uint8_t typ, const TPrzekroj &P, const TWzorPretow &w,
                      std::uint8_t Jezyk, std::vector<TUwaga> &uwagi) {
    const TKsztalt *ksztalt = Ksztalt(typ);
    if (!ksztalt) {
        uwagi.push_back(Blad(TKodUwagi::Typ_Przekroju,
                             Komunikat(Wzor_Typ, Jezyk, {rtl::Tekst_Calkowitej(typ)})));
        return;
    }
    if (!(w.phi > 0))
        uwagi.push_back(
            Blad(TKodUwagi::Srednica, Komunikat(Wzor_Srednica, Jezyk, {Tekst_Setnych(w.phi)})));
    if (!(w.c >= 0))
        uwagi.push_back(
            Blad(TKodUwagi::Otulina, Komunikat(Wzor_Otulina, Jezyk, {Tekst_Setnych(w.c)})));
    if (!(w.phi_s >= 0))
        uwagi.push_back(
            Blad(TKodUwagi::Strzemie, Komunikat(Wzor_Strzemie, Jezyk, {Tekst_Setnych(w.phi_s)})));
    if (!(w.dg >= 0) || !std::isfinite(w.dg))
        uwagi.push_back(
            Blad(TKodUwagi::Kruszywo, Komunikat(Wzor_Kruszywo, Jezyk, {Tekst_Setnych(w.dg)})));

    bool dodatnie = true;
    for (const TWymiarKsztaltu &wymiar : ksztalt->Wymiary()) {
        const double wartosc = P.*wymiar.Wymiar;
        if (!(wartosc > 0) || !std::isfinite(wartosc)) {
            uwagi.push_back(Blad(TKodUwagi::Wymiar, Komunikat(Wzor_Wymiar, Jezyk,
                                                              {std::string(wymiar.Symbol),
                                                               Tekst_Wspolrzednej(wartosc)})));
            dodatnie = false;
        }
    }
    const std::optional<TPolki> polki = ksztalt->Polki(P);
    if (dodatnie && polki && !(polki->t < polki->h))
        uwagi.push_back(
            Blad(TKodUwagi::Wymiar,
                 Komunikat(polki->Dwie ? Wzor_Polki : Wzor_Polka, Jezyk,
                           {Tekst_Wspolrzednej(polki->t), Tekst_Wspolrzednej(polki->h)})));
}

// The dimensions across which bars are placed, against twice the distance a.
void Sprawdz_Miejsce(const TKsztalt &ksztalt, const TPrzekroj &P, const TWzorPretow &w,
                     std::uint8_t Jezyk, std::vector<TUwaga> &uwagi) {
    const double a_ = a(w.c, w.phi_s, w.phi);
    const TObrys obrys = ksztalt.Obrys(P);
    if (obrys.Kolo()) {
        if (!(obrys.r > a_))
            uwagi.push_back(Blad(TKodUwagi::Przekroj_Za_Maly,
                                 Komunikat(Wzor_Promien_Za_Maly, Jezyk,
                                           {Tekst_Wspolrzednej(obrys.r), Tekst_Wspolrzednej(a_)})));
        return;
    }
    for (const TWymiarKsztaltu &wymiar : ksztalt.Wymiary()) {
        const double wartosc = P.*wymiar.Wymiar;
        if (wymiar.Miedzy_Licami && !(wartosc > 2 * a_))
            uwagi.push_back(Blad(TKodUwagi::Przekroj_Za_Maly,
                                 Komunikat(Wzor_Za_Maly, Jezyk,
                                           {std::string(wymiar.Symbol), Tekst_Wspolrzednej(wartosc),
                                            Tekst_Wspolrzednej(2 * a_)})));
    }
}

TUwaga Blad_Liczby_Pretow(long long n, std::uint8_t Jezyk) {
    return Blad(TKodUwagi::Liczba_Pretow,
                Komunikat(Wzor_Liczba_Pretow, Jezyk,
                          {rtl::Tekst_Calkowitej(n), rtl::Tekst_Calkowitej(Maks_Pretow)}));
}

// ---------------------------------------------------------------------------
// The outline for the cover check.

struct TKrawedz {
    double x1, y1, x2, y2;
    TPara nazwa;
};

// The faces of a polygon outline, clockwise from the top left corner.
std::vector<TKrawedz> Krawedzie(const TObrys &obrys) {
    std::vector<TKrawedz> krawedzie;
    const std::vector<TNarozeObrysu> &n = obrys.Naroza;
    for (std::size_t i = 0; i < n.size(); ++i) {
        const TNarozeObrysu &nastepny = n[(i + 1) % n.size()];
        krawedzie.push_back({n[i].x, n[i].y, nastepny.x, nastepny.y, n[i].Lico});
    }
    return krawedzie;
}

// Distance [m] from (x, y) to the segment.
double Odleglosc(const TKrawedz &k, double x, double y) {
    const double dx = k.x2 - k.x1, dy = k.y2 - k.y1;
    const double d2 = dx * dx + dy * dy;
    double t = d2 > 0 ? ((x - k.x1) * dx + (y - k.y1) * dy) / d2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (k.x1 + t * dx), y - (k.y1 + t * dy));
}

void Sprawdz_Otuline(const TKsztalt &ksztalt, const TPrzekroj &P, const TWzorPretow &w,
                     const std::vector<TPretRozmieszczenia> &prety, std::uint8_t Jezyk,
                     std::vector<TUwaga> &uwagi) {
    const TObrys zarys = ksztalt.Obrys(P);
    const auto obrys = Krawedzie(zarys);
    for (std::size_t i = 0; i < prety.size(); ++i) {
        const auto &p = prety[i];
        const double wymagana = a(w.c, w.phi_s, p.phi);
        const bool wewnatrz = Wewnatrz(zarys, p.X, p.Y);
        double odleglosc = 0;
        const TPara *nazwa = &Obwod_Kola;
        if (zarys.Kolo()) {
            odleglosc = zarys.r - std::hypot(p.X, p.Y);
        } else {
            odleglosc = Odleglosc(obrys.front(), p.X, p.Y);
            nazwa = &obrys.front().nazwa;
            for (const auto &k : obrys) {
                const double d = Odleglosc(k, p.X, p.Y);
                if (d < odleglosc) {
                    odleglosc = d;
                    nazwa = &k.nazwa;
                }
            }
        }
        const std::string nr = rtl::Tekst_Calkowitej(static_cast<long long>(i) + 1);
        if (!wewnatrz)
            uwagi.push_back(Blad(TKodUwagi::Otulina_Preta, Komunikat(Wzor_Poza_Obrysem, Jezyk,
                                                                     {nr, Tekst_Wspolrzednej(p.X),
                                                                      Tekst_Wspolrzednej(p.Y)})));
        else if (odleglosc < wymagana - Tolerancja)
            uwagi.push_back(
                Blad(TKodUwagi::Otulina_Preta,
                     Komunikat(Wzor_Otulina_Preta, Jezyk,
                               {nr, Tekst_Wspolrzednej(p.X), Tekst_Wspolrzednej(p.Y),
                                Tekst_Setnych(odleglosc * 1000), std::string(Tekst(*nazwa, Jezyk)),
                                Tekst_Setnych(wymagana * 1000)})));
    }
}

void Sprawdz_Rozstaw(const std::vector<TPretRozmieszczenia> &prety, double dg, std::uint8_t Jezyk,
                     std::vector<TUwaga> &uwagi) {
    for (std::size_t j = 1; j < prety.size(); ++j) {
        std::size_t najgorszy = j;
        double niedobor = 0, w_swietle = 0, wymagany = 0;
        for (std::size_t i = 0; i < j; ++i) {
            const auto &p = prety[i], &q = prety[j];
            // clear distance [mm] between the bars' surfaces
            const double s = std::hypot(q.X - p.X, q.Y - p.Y) * 1000 - (p.phi + q.phi) / 2;
            const double s_wym = s_min(std::max(p.phi, q.phi), dg);
            if (s_wym - s > niedobor) {
                niedobor = s_wym - s;
                najgorszy = i;
                w_swietle = s;
                wymagany = s_wym;
            }
        }
        if (najgorszy != j && niedobor > Tolerancja * 1000)
            uwagi.push_back(
                Blad(TKodUwagi::Rozstaw,
                     Komunikat(Wzor_Rozstaw, Jezyk,
                               {rtl::Tekst_Calkowitej(static_cast<long long>(najgorszy) + 1),
                                rtl::Tekst_Calkowitej(static_cast<long long>(j) + 1),
                                Tekst_Setnych(w_swietle), Tekst_Setnych(wymagany)})));
    }
}

void Sprawdz_Stopien_Zbrojenia(const TKsztalt &ksztalt, const TPrzekroj &P,
                               const std::vector<TPretRozmieszczenia> &prety, double NEd,
                               double fyd, std::uint8_t Jezyk, std::vector<TUwaga> &uwagi) {
    if (!(fyd > 0) || !std::isfinite(fyd)) {
        uwagi.push_back(Blad(TKodUwagi::fyd, Komunikat(Wzor_fyd, Jezyk, {Tekst_Setnych(fyd)})));
        return;
    }
    // As [cm²]: the bars' areas together
    R As = 0.0;
    for (const auto &p : prety)
        As = As + p.As;
    const double Ac_ = ksztalt.Ac(P);
    const double min_N = As_min_NEd(NEd, fyd), min_A = As_min_Ac(Ac_);
    const double As_min_ = As_min(NEd, fyd, Ac_);
    const double As_max_ = As_max(Ac_);
    if (As.v() < As_min_)
        uwagi.push_back(
            Ostrzezenie(TKodUwagi::As_min, Komunikat(Wzor_As_min, Jezyk,
                                                     {Tekst_Pola(As.v()), Tekst_Pola(min_N),
                                                      Tekst_Pola(min_A), Tekst_Pola(As_min_)})));
    if (As.v() > As_max_)
        uwagi.push_back(
            Ostrzezenie(TKodUwagi::As_max,
                        Komunikat(Wzor_As_max, Jezyk, {Tekst_Pola(As.v()), Tekst_Pola(As_max_)})));
}

} // namespace

// ---------------------------------------------------------------------------

TPodzialObwodu Podziel_Obwod(int n, double Lx, double Ly) {
    if (n < 4) return {};
    // pairs of bars between the corner bars
    const int pary = (n - 4) / 2;
    int kx = 0;
    double najlepszy = 0;
    for (int k = 0; k <= pary; ++k) {
        // the largest spacing round the perimeter [m], k pairs on top and bottom
        const double s = std::max(Lx / (k + 1), Ly / (pary - k + 1));
        if (k == 0 || s <= najlepszy * (1 + 1e-12)) {
            kx = k;
            najlepszy = k == 0 ? s : std::min(s, najlepszy);
        }
    }
    const int ky = pary - kx;
    return {kx + 2, kx + 2, ky, ky + (n - 4) % 2};
}

std::vector<TUwaga> Sprawdz_Parametry(std::uint8_t typ, const TPrzekroj &P, const TWzorPretow &w,
                                      std::uint8_t Jezyk) {
    std::vector<TUwaga> uwagi;
    Sprawdz_Przekroj(typ, P, w, Jezyk, uwagi);
    const TKsztalt *ksztalt = Ksztalt(typ);
    if (!ksztalt) return uwagi;
    const bool przekroj_dobry = uwagi.empty();

    const TUkladyPretow uklady = ksztalt->Uklady();
    const bool po_obwodzie = uklady.Okrag || (uklady.Obwod && w.Na_Obwodzie);
    struct TLiczba {
        int n;
        const TPara *nazwa;
    };
    std::vector<TLiczba> liczby;
    if (po_obwodzie)
        liczby = {{w.n, uklady.Okrag ? &Na_Okregu : &Na_Obwodzie}};
    else
        liczby = {
            {w.n_gora, &W_Warstwie_Gornej}, {w.n_dol, &W_Warstwie_Dolnej}, {w.n_bok, &Na_Boku}};
    bool nieujemne = true;
    for (const auto &[n, nazwa] : liczby)
        if (n < 0) {
            uwagi.push_back(
                Blad(TKodUwagi::Liczba_Ujemna,
                     Komunikat(Wzor_Liczba_Ujemna, Jezyk,
                               {std::string(Tekst(*nazwa, Jezyk)), rtl::Tekst_Calkowitej(n)})));
            nieujemne = false;
        }
    if (nieujemne) {
        long long razem = 0;
        if (po_obwodzie) {
            razem = w.n;
            if (uklady.Obwod && w.n < 4) {
                uwagi.push_back(Blad(TKodUwagi::Obwod,
                                     Komunikat(Wzor_Obwod, Jezyk, {rtl::Tekst_Calkowitej(w.n)})));
                razem = 4; // the count is reported by the perimeter rule
            }
        } else {
            razem = static_cast<long long>(w.n_gora) + w.n_dol + 2LL * w.n_bok;
            if (w.n_gora == 1)
                uwagi.push_back(
                    Blad(TKodUwagi::Warstwa,
                         Komunikat(Wzor_Warstwa, Jezyk, {std::string(Tekst(Gorna, Jezyk))})));
            if (w.n_dol == 1)
                uwagi.push_back(
                    Blad(TKodUwagi::Warstwa,
                         Komunikat(Wzor_Warstwa, Jezyk, {std::string(Tekst(Dolna, Jezyk))})));
            if (w.n_bok > 0 && (w.n_gora == 0 || w.n_dol == 0))
                uwagi.push_back(Blad(TKodUwagi::Pret_Boczny, Komunikat(Wzor_Pret_Boczny, Jezyk)));
        }
        if (razem < 1 || razem > Maks_Pretow) uwagi.push_back(Blad_Liczby_Pretow(razem, Jezyk));
    }
    if (uklady.Okrag && !std::isfinite(w.kat0))
        uwagi.push_back(Blad(TKodUwagi::Kat, Komunikat(Wzor_Kat, Jezyk)));
    if (przekroj_dobry) Sprawdz_Miejsce(*ksztalt, P, w, Jezyk, uwagi);
    return uwagi;
}

std::vector<TPretRozmieszczenia> Rozmiesc_Prostokat(const TPrzekroj &P, const TWzorPretow &w,
                                                    std::uint8_t Jezyk) {
    Wyrzuc_Pierwszy(Sprawdz_Parametry(Prostokat, P, w, Jezyk));
    const double a_ = a(w.c, w.phi_s, w.phi);
    const double x_pol = P.bd1 / 2 - a_, y_pol = P.h / 2 - a_;
    if (w.Na_Obwodzie) {
        const auto podzial = Podziel_Obwod(w.n, 2 * x_pol, 2 * y_pol);
        return Uklad_Warstw(podzial.n_gora, x_pol, podzial.n_dol, x_pol, podzial.n_bok_lewy,
                            podzial.n_bok_prawy, x_pol, y_pol, w.phi);
    }
    return Uklad_Warstw(w.n_gora, x_pol, w.n_dol, x_pol, w.n_bok, w.n_bok, x_pol, y_pol, w.phi);
}

std::vector<TPretRozmieszczenia> Rozmiesc_Teownik(const TPrzekroj &P, const TWzorPretow &w,
                                                  std::uint8_t Jezyk) {
    Wyrzuc_Pierwszy(Sprawdz_Parametry(Teownik, P, w, Jezyk));
    const double a_ = a(w.c, w.phi_s, w.phi);
    const double x_polki = P.bd1 / 2 - a_, x_srodnika = P.bs / 2 - a_, y_pol = P.h / 2 - a_;
    return Uklad_Warstw(w.n_gora, x_polki, w.n_dol, x_srodnika, w.n_bok, w.n_bok, x_srodnika, y_pol,
                        w.phi);
}

std::vector<TPretRozmieszczenia> Rozmiesc_Dwuteownik(const TPrzekroj &P, const TWzorPretow &w,
                                                     std::uint8_t Jezyk) {
    Wyrzuc_Pierwszy(Sprawdz_Parametry(Dwuteownik, P, w, Jezyk));
    const double a_ = a(w.c, w.phi_s, w.phi);
    const double x_polki1 = P.bd1 / 2 - a_, x_polki2 = P.bd2 / 2 - a_;
    const double x_srodnika = P.bs / 2 - a_, y_pol = P.h / 2 - a_;
    return Uklad_Warstw(w.n_gora, x_polki1, w.n_dol, x_polki2, w.n_bok, w.n_bok, x_srodnika, y_pol,
                        w.phi);
}

std::vector<TPretRozmieszczenia> Rozmiesc_Kolo(const TPrzekroj &P, const TWzorPretow &w,
                                               std::uint8_t Jezyk) {
    Wyrzuc_Pierwszy(Sprawdz_Parametry(Kolo, P, w, Jezyk));
    // radius of the bars' centres [m]
    const double r_s = P.r - a(w.c, w.phi_s, w.phi);
    std::vector<TPretRozmieszczenia> prety;
    for (int i = 0; i < w.n; ++i) {
        const double kat = std::fmod(w.kat0 + 360.0 * i / w.n, 360.0) * rtl::Pi / 180;
        prety.push_back(Pret(r_s * std::cos(kat), r_s * std::sin(kat), w.phi));
    }
    Symetryzuj(prety);
    return prety;
}

std::vector<TPretRozmieszczenia> Rozmiesc_Prety(std::uint8_t typ, const TPrzekroj &P,
                                                const TWzorPretow &w, std::uint8_t Jezyk) {
    switch (typ) {
    case Prostokat:
        return Rozmiesc_Prostokat(P, w, Jezyk);
    case Teownik:
        return Rozmiesc_Teownik(P, w, Jezyk);
    case Dwuteownik:
        return Rozmiesc_Dwuteownik(P, w, Jezyk);
    case Kolo:
        return Rozmiesc_Kolo(P, w, Jezyk);
    default:
        throw rtl::TBlad(Komunikat(Wzor_Typ, Jezyk, {rtl::Tekst_Calkowitej(typ)}));
    }
}

std::vector<TUwaga> Sprawdz_Rozmieszczenie(std::uint8_t typ, const TPrzekroj &P,
                                           const TWzorPretow &w,
                                           const std::vector<TPretRozmieszczenia> &prety,
                                           double NEd, double fyd, std::uint8_t Jezyk) {
    std::vector<TUwaga> uwagi;
    Sprawdz_Przekroj(typ, P, w, Jezyk, uwagi);
    if (!uwagi.empty()) return uwagi;
    const auto n = static_cast<long long>(prety.size());
    if (n < 1 || n > Maks_Pretow) uwagi.push_back(Blad_Liczby_Pretow(n, Jezyk));
    const TKsztalt &ksztalt = *Ksztalt(typ); // known: checked above
    Sprawdz_Otuline(ksztalt, P, w, prety, Jezyk, uwagi);
    Sprawdz_Rozstaw(prety, w.dg, Jezyk, uwagi);
    Sprawdz_Stopien_Zbrojenia(ksztalt, P, prety, NEd, fyd, Jezyk, uwagi);
    return uwagi;
}

bool Mozna_Przyjac(const std::vector<TUwaga> &uwagi) {
    return std::none_of(uwagi.begin(), uwagi.end(),
                        [](const TUwaga &u) { return u.Rodzaj == TRodzajUwagi::Blad; });
}

std::string Tekst_Wspolrzednej(double x) {
    return rtl::Tekst_Do_Miejsca(x, -4);
}

std::string Tekst_Pola(double As) {
    return rtl::Tekst_Cyfr(As, 4);
}

std::vector<std::array<std::string, 3>>
Teksty_Pretow(const std::vector<TPretRozmieszczenia> &prety) {
    std::vector<std::array<std::string, 3>> teksty;
    teksty.reserve(prety.size());
    for (const auto &p : prety)
        teksty.push_back({Tekst_Wspolrzednej(p.X), Tekst_Wspolrzednej(p.Y), Tekst_Pola(p.As)});
    return teksty;
}

} // namespace trevana

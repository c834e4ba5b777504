/*
 * Calculates the column for bending about y and joins the result with the one about x. Oblicz_Os_Y
 * lays the y texts over a copy of the window's texts and runs the common Oblicz on them. Once a
 * project has been calculated, Momenty_Osi reduces its run to the largest moments with and without
 * ei. Wyniki_Dwu_Osi does this for both projects, pairs the moments per outcome and hands each
 * complete pair to Kryteria_5_8_9. The position of a field in Pola_Osi_Y ties the steps together:
 * the same index selects its text in TDaneOsiY::Teksty.
 */
#include "rdzen/unt_trevana/os_y.hpp"

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/wzory.hpp"
#include "rdzen/unt_trevana/wzory_ukosne.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trevana {

std::optional<std::size_t> Indeks_Osi_Y(TPole pole) {
    for (std::size_t k = 0; k < Pola_Osi_Y.size(); ++k)
        if (Pola_Osi_Y[k] == pole) return k;
    return std::nullopt;
}

std::array<std::string, Pola_Osi_Y.size()> TDaneOsiY::Teksty_Startowe() {
    std::array<std::string, Pola_Osi_Y.size()> teksty;
    for (std::size_t k = 0; k < Pola_Osi_Y.size(); ++k)
        teksty[k] = std::string(Opis(Pola_Osi_Y[k]).Tekst);
    return teksty;
}

const std::string &TDaneOsiY::operator[](TPole pole) const {
    const auto k = Indeks_Osi_Y(pole);
    // A field the axes share has no text here, so asking for one raises an error instead of
    // yielding some other field's text.
    if (!k) throw rtl::TBlad("not a field of the y axis");
    return Teksty[*k];
}

std::string &TDaneOsiY::operator[](TPole pole) {
    // std::as_const selects the const overload, which does the lookup and the check; without it
    // this operator would call itself without end. Casting const away is valid because *this is
    // not const here.
    return const_cast<std::string &>(std::as_const(*this)[pole]);
}

TTekstyWejscia Teksty_Osi_Y(const TTekstyWejscia &teksty, const TDaneOsiY &dane) {
    TTekstyWejscia t = teksty;
    // Only the fields in Pola_Osi_Y are replaced; the others, such as fck and the dimensions, keep
    // the text of the x axis.
    for (std::size_t k = 0; k < Pola_Osi_Y.size(); ++k)
        t[Pola_Osi_Y[k]] = dane.Teksty[k];
    return t;
}

TWynikBiegu Oblicz_Os_Y(TProjekt &projekt, const TTekstyWejscia &teksty, const TDaneOsiY &dane,
                        IKomunikaty &komunikaty, const std::vector<TPret> *prety) {
    // Oblicz gets no TDaneOsiY, so these three settings must be in projekt before the call. A
    // value other than 0 counts as braced, so a 2 read from a file does too.
    projekt.Stan.Usztywniony = dane.Usztywniony != 0;
    projekt.Flagi.K1_K2_Uzytkownika = dane.K1_K2_Uzytkownika;
    projekt.Flagi.Bez_Obciazenia_Poprzecznego = dane.Bez_Obciazenia_Poprzecznego;
    return Oblicz(projekt, Teksty_Osi_Y(teksty, dane), komunikaty, prety, TOs::Y);
}

namespace {

// The largest of the moments in absolute value.
double Najwiekszy(std::initializer_list<double> momenty) {
    // Starting from 0 keeps the result non-negative: -120 and 80 give 120.
    double M = 0;
    for (double m : momenty)
        M = std::max(M, std::fabs(m));
    return M;
}

double Najwiekszy(const TMomentyPierwszegoRzedu &m) {
    return m.MEde ? Najwiekszy({m.MEd1, m.MEd2, *m.MEde}) : Najwiekszy({m.MEd1, m.MEd2});
}

// The moments a method shows: MEde only for a braced column.
double Najwiekszy(double MEd1, double MEd2, double MEde, bool usztywniony) {
    return usztywniony ? Najwiekszy({MEd1, MEd2, MEde}) : Najwiekszy({MEd1, MEd2});
}

} // namespace

std::optional<TMomentyOsi> Momenty_Osi(const TProjekt &projekt, TWynikBiegu wynik) {
    const TPrzebieg &p = projekt.Przebieg;
    if (!p.Smuklosc || wynik == TWynikBiegu::Zatrzymany) return std::nullopt;
    TMomentyOsi m;
    const TStan &s = projekt.Stan;
    // The comparison is strict: an axis with λ equal to λlim is not slender.
    m.Smukla = s.Wyniki.lambda > s.Wyniki.lambda_lim;
    // The moments again with ei = 0: no other quantity depends on it.
    TStan bez = s;
    bez.Wyniki.ei = 0;
    // Both moments are computed before the assignment, so I_Rzad holds the pair or nothing. An
    // error here does not stop the methods below.
    try {
        if (p.Pierwszy_Rzad)
            m.I_Rzad = TMomentOsi{Najwiekszy(*p.Pierwszy_Rzad),
                                  Najwiekszy(Momenty_Pierwszego_Rzedu(bez, projekt.Flagi))};
    } catch (const rtl::TBlad &) {
        m.I_Rzad.reset();
    }
    const TWynikiMetod &z = projekt.Metody;
    const bool u = s.Usztywniony;
    // The moment with ei comes from the stored results, the one without from a fresh call. A
    // method that was not completed, or whose repeat fails, gives none and leaves the other method
    // unaffected.
    const auto metoda = [&](TStanMetody stan, double MEd1, double MEd2, double MEde,
                            TMomentyMetody (*bez_ei)(const TStan &, double)) {
        std::optional<TMomentOsi> moment;
        if (stan != TStanMetody::Policzona) return moment;
        try {
            // The unchanged state s will do here, since the zero goes in as an argument and not
            // through Wyniki.ei.
            const TMomentyMetody b = bez_ei(s, 0);
            moment =
                TMomentOsi{Najwiekszy(MEd1, MEd2, MEde, u), Najwiekszy(b.MEd1, b.MEd2, b.MEde, u)};
        } catch (const rtl::TBlad &) {
            moment.reset();
        }
        return moment;
    };
    m.MNS = metoda(p.MNS, z.MNS_MEd1, z.MNS_MEd2, z.MNS_MEde, Momenty_MNS);
    m.MNK = metoda(p.MNK, z.MNK_MEd1, z.MNK_MEd2, z.MNK_MEde, Momenty_MNK);
    return m;
}

const char *Nazwa_Klucza(TKluczWyniku klucz) {
    switch (klucz) {
    case TKluczWyniku::Pierwszy_Rzad:
        return "first_order";
    case TKluczWyniku::MNS:
        return "nominal_stiffness";
    default:
        return "nominal_curvature";
    }
}

namespace {

std::optional<TMomentOsi> Moment_Klucza(const TMomentyOsi &m, TKluczWyniku klucz) {
    // With x slender and y not, the MNS outcome pairs x's MNS moment with y's first-order one.
    if (klucz == TKluczWyniku::Pierwszy_Rzad || !m.Smukla) return m.I_Rzad;
    return klucz == TKluczWyniku::MNS ? m.MNS : m.MNK;
}

template <typename F> std::optional<double> Jesli_Policzalne(F &&f) {
    try {
        return f();
    } catch (const rtl::TBlad &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<TKryteria589> Kryteria_5_8_9(double lambda_x, double lambda_y, double i_x, double i_y,
                                           double NEd, double MEdx, double MEdy) {
    TKryteria589 k;
    k.lambda_x = lambda_x;
    k.lambda_y = lambda_y;
    k.stosunek_lambda =
        Jesli_Policzalne([&] { return wzory::stosunek_lambda(k.lambda_x, k.lambda_y); });
    // Both eccentricities are needed for (5.38b), so an error in one of these four steps drops the
    // whole result, while a failed ratio only leaves its own field empty.
    try {
        k.heq = wzory::h_eq(i_x);
        k.beq = wzory::h_eq(i_y);
        k.ey_heq = wzory::e_wzgledny(MEdx, NEd, k.heq);
        k.ex_beq = wzory::e_wzgledny(MEdy, NEd, k.beq);
    } catch (const rtl::TBlad &) {
        return std::nullopt;
    }
    if (k.ey_heq != 0 || k.ex_beq != 0)
        k.stosunek_mimosrodow =
            Jesli_Policzalne([&] { return wzory::stosunek_mimosrodow(k.ey_heq, k.ex_beq); });
    // A ratio that could not be computed counts as not satisfied, so Osobno stays false.
    const bool a = k.stosunek_lambda && *k.stosunek_lambda <= wzory::stosunek_lambda_max;
    // A zero moment about one axis, or about both, satisfies (5.38b).
    const bool b =
        k.ey_heq == 0 || k.ex_beq == 0 ||
        (k.stosunek_mimosrodow && *k.stosunek_mimosrodow <= wzory::stosunek_mimosrodow_max);
    k.Osobno = a && b;
    return k;
}

std::vector<TWynikDwuOsi> Wyniki_Dwu_Osi(const TProjekt &x, TWynikBiegu wynik_x, const TProjekt &y,
                                         TWynikBiegu wynik_y) {
    const std::optional<TMomentyOsi> mx = Momenty_Osi(x, wynik_x);
    const std::optional<TMomentyOsi> my = Momenty_Osi(y, wynik_y);
    if (!mx || !my) return {};
    std::vector<TWynikDwuOsi> wyniki;
    const auto dodaj = [&](TKluczWyniku klucz) {
        TWynikDwuOsi w;
        w.Klucz = klucz;
        w.MEdx = Moment_Klucza(*mx, klucz);
        w.MEdy = Moment_Klucza(*my, klucz);
        // An outcome lacking a moment is still listed, but without criteria. NEd is read from x
        // because the axes share it.
        if (w.MEdx && w.MEdy)
            w.Kryteria =
                Kryteria_5_8_9(x.Stan.Wyniki.lambda, y.Stan.Wyniki.lambda, x.Stan.Wyniki.i,
                               y.Stan.Wyniki.i, x.Stan.Obciazenie.NEd, w.MEdx->z_ei, w.MEdy->z_ei);
        wyniki.push_back(w);
    };
    // One slender axis is enough to replace the single first-order outcome with one per method.
    if (!mx->Smukla && !my->Smukla) {
        dodaj(TKluczWyniku::Pierwszy_Rzad);
    } else {
        dodaj(TKluczWyniku::MNS);
        dodaj(TKluczWyniku::MNK);
    }
    return wyniki;
}

} // namespace trevana

/*
 * Builds the section's resistance at NEd once, derives the criterion from it and checks every
 * outcome against both. A standard exception on the way does not reach the caller but becomes the
 * text of Blad.
 */
#include "rdzen/unt_trevana/zginanie_ukosne.hpp"

#include <algorithm>
#include <exception>

namespace trevana {

TZginanieUkosne Zginanie_Ukosne(const TStan &stan, const std::vector<TWynikDwuOsi> &wyniki,
                                bool kontur) {
    TZginanieUkosne z;
    z.NEd = stan.Obciazenie.NEd;
    try {
        const TNosnoscUkosna przekroj(Przekroj_Nosnosci(stan));
        const TNosnoscPrzyNEd przy_NEd(przekroj, z.NEd);
        const TKryterium539 k = Kryterium_539(przy_NEd);
        z.Kryterium = k;
        for (const TWynikDwuOsi &w : wyniki) {
            TUkosneWyniku u;
            u.Klucz = w.Klucz;
            // An outcome lacking either moment still gets its entry, with no pairs and no η.
            if (w.MEdx && w.MEdy) {
                u.Pary = std::array<TParaUkosna, 2>{
                    TParaUkosna{'x', Sprawdz_Ukosnie(przy_NEd, k, w.MEdx->z_ei, w.MEdy->bez_ei)},
                    TParaUkosna{'y', Sprawdz_Ukosnie(przy_NEd, k, w.MEdx->bez_ei, w.MEdy->z_ei)}};
                const auto &p = *u.Pary;
                // One undefined η leaves the outcome without any, so the other pair cannot pass
                // for the governing one.
                if (p[0].Sprawdzenie.eta && p[1].Sprawdzenie.eta)
                    u.eta = std::max(*p[0].Sprawdzenie.eta, *p[1].Sprawdzenie.eta);
            }
            z.Wyniki.push_back(u);
        }
        if (kontur) {
            z.Kontur = przy_NEd.Kontur(72);
            z.Petle = przy_NEd.Petle();
        }
    } catch (const std::exception &e) {
        // Outcomes may already be stored when the failure comes, so partial results are emptied.
        z.Kryterium.reset();
        z.Wyniki.clear();
        z.Kontur.clear();
        z.Petle.clear();
        z.Blad = e.what();
    }
    return z;
}

std::optional<double> Eta_Klucza(const TZginanieUkosne &z, TKluczWyniku klucz) {
    for (const TUkosneWyniku &u : z.Wyniki)
        if (u.Klucz == klucz) return u.eta;
    // An absent key and an undefined η look alike to the caller.
    return std::nullopt;
}

} // namespace trevana

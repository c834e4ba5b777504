#include "prj_trevana_cli/bieg.hpp"

#include "pliki/plik_io.hpp"
#include "rdzen/unt_rtl/rtl.hpp"

#include <QByteArray>

#include <optional>

namespace trevana {

TBieg::TBieg(const TUstawieniaBiegu &u) : otwarte_(rejestr_, u.Rysunki), model_(otwarte_) {
    // The window as it opens, in the chosen language. The drawings are kept
    // only for a report that shows them.
    otwarte_.Ustaw_Nosnosc(u.Nosnosc, u.Krzywa);
    if (u.Jezyk == 1) otwarte_.img_English_Click();
    komunikaty_otwarcia_ = rejestr_.Teksty;
    bieg_.Jezyk = u.Jezyk;
}

const TBiegPliku &TBieg::Uruchom(const std::string &plik) {
    return Uruchom_Z(plik, [&] {
        // The name as given, byte for byte.
        return Wczytaj_Plik(QByteArray(plik.data(), static_cast<qsizetype>(plik.size())));
    });
}

const TBiegPliku &TBieg::Uruchom(const std::string &plik, const QByteArray &bajty) {
    return Uruchom_Z(plik, [&] { return Czytaj_Bajty(bajty); });
}

template <typename F> const TBiegPliku &TBieg::Uruchom_Z(const std::string &plik, F &&wczytaj) {
    bieg_.Plik = plik;
    bieg_.Wynik = TWynikPliku::Blad_Wczytania;
    bieg_.Komunikaty.clear();
    bieg_.Komunikat.reset();
    bieg_.Migawka = nullptr;
    std::optional<TDanePliku> dane;
    try {
        dane.emplace(wczytaj());
    } catch (const std::exception &e) {
        bieg_.Komunikaty.push_back(Tekst_Raportu_Bledu(e.what()));
        bieg_.Komunikat = bieg_.Komunikaty.back();
        return bieg_;
    }

    // The window as it opened; then "Wczytaj dane" and "Obliczenia", the
    // calls the window makes.
    model_ = otwarte_;
    rejestr_.Teksty = komunikaty_otwarcia_;
    try {
        model_.Wczytaj(*dane);
    } catch (const std::exception &) {
        // A failing refresh at the load fails the same way at the start of
        // "Obliczenia", which is where the run reports it.
    }
    try {
        bieg_.Wynik = Wynik_Pliku(model_.btn_Obliczenia_Click());
    } catch (const std::exception &e) {
        bieg_.Wynik = TWynikPliku::Blad;
        rejestr_.Pokaz(Tekst_Raportu_Bledu(e.what()));
    }
    bieg_.Komunikaty.swap(rejestr_.Teksty);
    for (const auto &tekst : bieg_.Komunikaty)
        bieg_.Komunikat = bieg_.Komunikat ? *bieg_.Komunikat + "\n" + tekst : tekst;
    bieg_.Migawka = model_.Migawka() ? &*model_.Migawka() : nullptr;
    return bieg_;
}

} // namespace trevana

#include "prj_trevana_cli/bieg.hpp"

#include "pliki/plik_io.hpp"
#include "rdzen/unt_rtl/rtl.hpp"

#include <QFile>
#include <vector>

namespace trevana {

namespace {

// The message boxes of one run, recorded.
class TZapisKomunikatow final : public IKomunikaty {
public:
    std::vector<std::string> Teksty;
    void Pokaz(const std::string &tekst) override { Teksty.push_back(tekst); }
    void Fokus_M0e() override {}
};

// The load of the window (the button "Wczytaj dane" with the first file
// type), in its order, on a window that has just started.
void Zastosuj_Dane(TProjekt &p, TTekstyWejscia &teksty, const TDanePliku &dane) {
    p.Stan.Typ_Przekroju = static_cast<std::uint8_t>(dane.Typ_Przekroju);
    // Line 2: 1 checks "braced", 0 "unbraced", anything else leaves the
    // choice. A radio button that becomes checked runs its click handler.
    if (dane.Usztywniony == 0 || dane.Usztywniony == 1) {
        const bool usztywniony = dane.Usztywniony == 1;
        if (usztywniony != p.Stan.Usztywniony) {
            Zmiana_Danych(p.Panel);
            p.Stan.Usztywniony = usztywniony;
            Pokaz_MEde(p.Panel, usztywniony);
        }
    }
    // Lines 3 and 4: the check boxes; only the k1/k2 box resets the results
    // when its state changes (its "0,1" texts are replaced right after).
    p.Flagi.Bez_Obciazenia_Poprzecznego = dane.Bez_Obciazenia_Poprzecznego;
    if (dane.K1_K2_Uzytkownika != p.Flagi.K1_K2_Uzytkownika) {
        Zmiana_Danych(p.Panel);
        p.Flagi.K1_K2_Uzytkownika = dane.K1_K2_Uzytkownika;
    }
    // Lines 5..25 and bar rows 1..n.
    teksty = dane.Teksty;
    // The tab of line 1 with its change handler, then the section refresh.
    // An error here is reported by the window at load; pressing "Obliczenia"
    // then meets the same error in its own refresh, which is what counts.
    Zmiana_Danych(p.Panel);
    p.Stan.Typ_Przekroju = static_cast<std::uint8_t>(dane.Typ_Przekroju);
    TRysunek rysunek;
    try {
        Odswiez_Przekroj(p, teksty, rysunek);
    } catch (const rtl::TBlad &) {
        // reported by the run below
    }
}

} // namespace

const char *Nazwa_Wyniku(TWynikPliku wynik) {
    switch (wynik) {
    case TWynikPliku::Pierwszy_Rzad:
        return "first_order";
    case TWynikPliku::Drugi_Rzad:
        return "second_order";
    case TWynikPliku::Zatrzymany:
        return "stopped";
    case TWynikPliku::Blad_Metody:
        return "method_error";
    case TWynikPliku::Blad:
        return "error";
    case TWynikPliku::Blad_Wczytania:
        break;
    }
    return "load_error";
}

TBiegPliku Uruchom_Plik(const std::string &plik, std::uint8_t jezyk) {
    TBiegPliku bieg;
    bieg.Plik = plik;
    TDanePliku dane;
    try {
        dane = Wczytaj_Plik(QFile::decodeName(plik.c_str()));
    } catch (const rtl::TBlad &e) {
        bieg.Wynik = TWynikPliku::Blad_Wczytania;
        bieg.Komunikat = Tekst_Raportu_Bledu(e.what());
        return bieg;
    }

    // The window as it opens, in the chosen language.
    TProjekt &p = bieg.Projekt;
    Dane_Poczatkowe(p, bieg.Teksty);
    p.Flagi.Jezyk = jezyk;
    Zastosuj_Dane(p, bieg.Teksty, dane);

    // "Obliczenia".
    TZapisKomunikatow komunikaty;
    TRysunek rysunek;
    try {
        switch (Obliczenia(p, bieg.Teksty, komunikaty, rysunek)) {
        case TWynikBiegu::Pierwszy_Rzad:
            bieg.Wynik = TWynikPliku::Pierwszy_Rzad;
            break;
        case TWynikBiegu::Drugi_Rzad:
            bieg.Wynik = TWynikPliku::Drugi_Rzad;
            break;
        case TWynikBiegu::Zatrzymany:
            bieg.Wynik = TWynikPliku::Zatrzymany;
            break;
        case TWynikBiegu::Blad_Metody:
            bieg.Wynik = TWynikPliku::Blad_Metody;
            break;
        }
    } catch (const rtl::TBlad &e) {
        bieg.Wynik = TWynikPliku::Blad;
        komunikaty.Pokaz(Tekst_Raportu_Bledu(e.what()));
    }
    for (const auto &tekst : komunikaty.Teksty)
        bieg.Komunikat = bieg.Komunikat ? *bieg.Komunikat + "\n" + tekst : tekst;
    return bieg;
}

} // namespace trevana

#include "prj_trevana_cli/bieg.hpp"

#include "pliki/plik_io.hpp"
#include "rdzen/unt_rtl/rtl.hpp"

#include <QByteArray>

#include <optional>

namespace trevana {

TBiegPliku Uruchom_Plik(const std::string &plik, const TUstawieniaBiegu &u) {
    TBiegPliku bieg;
    bieg.Plik = plik;
    bieg.Jezyk = u.Jezyk;
    std::optional<TDanePliku> dane;
    try {
        // The name as given, byte for byte.
        dane.emplace(Wczytaj_Plik(QByteArray(plik.data(), static_cast<qsizetype>(plik.size()))));
    } catch (const std::exception &e) {
        bieg.Wynik = TWynikPliku::Blad_Wczytania;
        bieg.Komunikaty.push_back(Tekst_Raportu_Bledu(e.what()));
        bieg.Komunikat = bieg.Komunikaty.back();
        return bieg;
    }

    // The window as it opens, in the chosen language; then "Wczytaj dane"
    // and "Obliczenia", the calls the window makes. The drawings are kept
    // only for a report that shows them.
    bieg.Rejestr = std::make_unique<TZapisKomunikatow>();
    bieg.Model = std::make_unique<TModelOkna>(*bieg.Rejestr, u.Rysunki);
    TModelOkna &model = *bieg.Model;
    model.Ustaw_Nosnosc(u.Nosnosc, u.Krzywa);
    if (u.Jezyk == 1) model.img_English_Click();
    try {
        model.Wczytaj(*dane);
    } catch (const std::exception &) {
        // A failing refresh at the load fails the same way at the start of
        // "Obliczenia", which is where the run reports it.
    }
    try {
        bieg.Wynik = Wynik_Pliku(model.btn_Obliczenia_Click());
    } catch (const std::exception &e) {
        bieg.Wynik = TWynikPliku::Blad;
        bieg.Rejestr->Pokaz(Tekst_Raportu_Bledu(e.what()));
    }
    bieg.Komunikaty = bieg.Rejestr->Teksty;
    for (const auto &tekst : bieg.Komunikaty)
        bieg.Komunikat = bieg.Komunikat ? *bieg.Komunikat + "\n" + tekst : tekst;
    return bieg;
}

} // namespace trevana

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
    } catch (const std::exception &e) {
        bieg.Wynik = TWynikPliku::Blad_Wczytania;
        bieg.Komunikat = Tekst_Raportu_Bledu(e.what());
        return bieg;
    }

    // The window as it opens, in the chosen language; then "Wczytaj dane"
    // and "Obliczenia", the calls the window makes. Nothing is drawn.
    TZapisKomunikatow komunikaty;
    TModelOkna model(komunikaty, false);
    if (jezyk == 1) model.img_English_Click();
    try {
        model.Wczytaj(dane);
    } catch (const std::exception &) {
        // A failing refresh at the load fails the same way at the start of
        // "Obliczenia", which is where the run reports it.
    }
    try {
        switch (model.btn_Obliczenia_Click()) {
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
    } catch (const std::exception &e) {
        bieg.Wynik = TWynikPliku::Blad;
        komunikaty.Pokaz(Tekst_Raportu_Bledu(e.what()));
    }
    bieg.Projekt = model.Projekt();
    bieg.Teksty = model.Dane_Pliku().Teksty;
    for (const auto &tekst : komunikaty.Teksty)
        bieg.Komunikat = bieg.Komunikat ? *bieg.Komunikat + "\n" + tekst : tekst;
    return bieg;
}

} // namespace trevana

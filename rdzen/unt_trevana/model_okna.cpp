/*
 * Holds what the calculation window shows (widok_), the project computed from it (projekt_) and a
 * snapshot of the last run (migawka_). Handlers change texts and options and count the change in
 * zmiany_. btn_Obliczenia_Click notes that count, checks and refreshes the section, computes the x
 * axis, then the resistance and, if ticked, the y axis, and stores the outcome in the snapshot.
 * The status line is built from the snapshot, and differing counts mark it outdated.
 * Odswiez_Przekroj redraws when a key made of its inputs differs from the key of the drawing held.
 */
#include "rdzen/unt_trevana/model_okna.hpp"

#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/ksztalt.hpp"
#include "rdzen/unt_trevana/wzory.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace trevana {

namespace {

std::string S(std::string_view tekst) {
    return std::string(tekst);
}

constexpr std::string_view Teta1 = "teta1 [rad]", Teta2 = "teta2 [rad]";
constexpr std::string_view K1 = "k1 [-]", K2 = "k2 [-]";
constexpr std::string_view Tekst_K = "0,1"; // what the k1/k2 option puts into both edits

// Forwards the messages of a run to the window and keeps them.
class TZapisBiegu final : public IKomunikaty {
public:
    // Both arguments are held by reference and must outlive this object. btn_Obliczenia_Click
    // therefore moves the vector into the snapshot after the run has returned.
    TZapisBiegu(IKomunikaty &cel, std::vector<std::string> &zapis) : cel_(cel), zapis_(zapis) {}
    void Pokaz(const std::string &tekst) override {
        // Kept before it is shown, so the record has the text even if showing it throws.
        zapis_.push_back(tekst);
        cel_.Pokaz(tekst);
    }
    void Fokus_M0e() override { cel_.Fokus_M0e(); }
    void Fokus_M0e_Y() override { cel_.Fokus_M0e_Y(); }

private:
    IKomunikaty &cel_;
    std::vector<std::string> &zapis_;
};

// The second axis's texts of its own.
constexpr TPara Napis_Os_Y{"Zginanie względem osi y", "Bending about the y axis"};
constexpr TPara Tytul_Osi_Y{"Oś y", "Axis y"};
constexpr TPara Tytul_Osi_X{"Oś x", "Axis x"};
constexpr TPara Usztywniony_Y{"usztywniony", "braced"};
constexpr TPara Nieusztywniony_Y{"nieusztywniony", "unbraced"};
constexpr TPara Przedrostek_Osi_Y{"Oś y: ", "Axis y: "};
constexpr TPara Ukosnie{"ukośnie", "biaxial"};
// The captions of the y axis's fields, in Pola_Osi_Y order (θ or k by the
// option).
constexpr std::string_view Opisy_Osi_Y[] = {"M01,y [kNm]",   "M02,y [kNm]",      "teta1,y [rad]",
                                            "teta2,y [rad]", "M0Eqp,y / M0Ed,y", "M0e,y [kNm]"};
constexpr std::string_view K1_Y = "k1,y [-]", K2_Y = "k2,y [-]";

// The messages of the run about y: kept as they are, shown in the window
// with the axis named; the focus goes to the y axis's M0e.
class TZapisOsiY final : public IKomunikaty {
public:
    TZapisOsiY(IKomunikaty &cel, std::vector<std::string> &zapis, std::uint8_t jezyk)
        : cel_(cel), zapis_(zapis), jezyk_(jezyk) {}
    void Pokaz(const std::string &tekst) override {
        // The record gets the plain text; the axis prefix is added for the window alone, in the
        // language given at construction.
        zapis_.push_back(tekst);
        cel_.Pokaz(std::string(Tekst(Przedrostek_Osi_Y, jezyk_)) + tekst);
    }
    void Fokus_M0e() override { cel_.Fokus_M0e_Y(); }

private:
    IKomunikaty &cel_;
    std::vector<std::string> &zapis_;
    std::uint8_t jezyk_;
};

// A utilisation as the status line shows it: "0,87", "> 1" added when the
// section does not hold.
std::string Tekst_Eta(const std::optional<TWykorzystanie> &w, std::uint8_t jezyk,
                      bool &przekroczona) {
    if (!w || !w->eta) {
        // No check at all gives a dash and leaves the flag alone; a check without an eta counts as
        // exceeded. The flag is raised here but not cleared, so of two methods on one line either
        // one can set it.
        przekroczona = przekroczona || (w && !w->eta);
        return w ? std::string(Tekst(TNapis::Nie_Przenosi, jezyk)) : std::string("—");
    }
    std::string t = rtl::Tekst_Miejsc(*w->eta, 2);
    // Compares the value itself, not its text, so 1.004 is marked as exceeded although two places
    // show 1,00.
    if (*w->eta > 1) {
        przekroczona = true;
        t += " > 1";
    }
    return t;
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
    // Leaves the switch for the return at the end, which also covers a value outside the enum.
    // Without a default label a compiler can warn when an enumerator is added.
    case TWynikPliku::Blad_Wczytania:
        break;
    }
    return "load_error";
}

// Blad and Blad_Wczytania do not come out of this mapping: a run that throws has no TWynikBiegu,
// and btn_Obliczenia_Click stores Blad for it directly.
TWynikPliku Wynik_Pliku(TWynikBiegu wynik) {
    switch (wynik) {
    case TWynikBiegu::Pierwszy_Rzad:
        return TWynikPliku::Pierwszy_Rzad;
    case TWynikBiegu::Drugi_Rzad:
        return TWynikPliku::Drugi_Rzad;
    case TWynikBiegu::Zatrzymany:
        return TWynikPliku::Zatrzymany;
    case TWynikBiegu::Blad_Metody:
        break;
    }
    return TWynikPliku::Blad_Metody;
}

TModelOkna::TModelOkna(IKomunikaty &komunikaty, bool rysuj, int szerokosc, int wysokosc)
    : komunikaty_(&komunikaty), rysuj_(rysuj), szerokosc_(szerokosc), wysokosc_(wysokosc) {
    // The design captions are the Polish ones; the panel titles stand where
    // the layout puts them until a language is chosen.
    widok_.Jezyk = 0;
    projekt_.Flagi.Jezyk = 0;
    Ustaw_Jezyk(0);
    // Must follow Ustaw_Jezyk(0), which has just set this position to 39.
    widok_.lbl_Beton_Left = 38;
    widok_.lbl_Stal_Left = 119;

    // The fields with their captions; the shapes other than the rectangle
    // are hidden; M0e is given only with transverse load.
    for (const TOpisPola &p : Pola)
        widok_.Pola[static_cast<std::size_t>(p.Pole)].Opis =
            p.Opis_Tekstu ? S(Tekst(*p.Opis_Tekstu, 0)) : S(p.Opis);
    for (const TPoleWymiaru &w : Wszystkie_Wymiary)
        widok_.Pola[static_cast<std::size_t>(w.Pole)].Visible =
            std::ranges::any_of(Ksztalt_Prostokata().Wymiary(),
                                [&w](const TWymiarKsztaltu &p) { return p.Pole == w.Pole; });
    widok_.Pola[static_cast<std::size_t>(TPole::lbe_M0e_)].Enabled = false;

    // The second axis: off, braced, no transverse load, rotations.
    for (std::size_t k = 0; k < Pola_Osi_Y.size(); ++k)
        widok_.Os_Y.Pola[k].Opis = S(Opisy_Osi_Y[k]);
    widok_.Os_Y.Pola[*Indeks_Osi_Y(TPole::lbe_M0e_)].Enabled = false;
    widok_.Os_Y.rdb_Usztywn_.Checked = true;
    widok_.Os_Y.chb_M0e_.Checked = true;

    widok_.pgc_Zakladki_ = Prostokat;
    widok_.rdb_Usztywn_.Checked = true;
    widok_.chb_M0e_.Checked = true;
    projekt_.Flagi.Bez_Obciazenia_Poprzecznego = true;
    projekt_.Flagi.K1_K2_Uzytkownika = false;

    Dane_Poczatkowe(projekt_, widok_.Teksty);
    widok_.Ramka = Ramka_Poczatkowa(projekt_.Stan.Przekroj);

    // The 50 bar rows, every cell "0", shown up to the count by the refresh.
    const std::string zero(Tekst_Komorki);
    // The table keeps this full size whatever the count is, so the code below can index rows up to
    // Maks_Pretow.
    widok_.Teksty.edt_pret.assign(Maks_Pretow, {zero, zero, zero});
    if (rysuj_) {
        Odswiez_Przekroj();
    } else {
        // Nothing is shown: the start-up texts, which always draw, give the
        // dimensions alone.
        Aktualizuj_Wiersze();
        Czytaj_Wymiary(projekt_.Stan, widok_.Teksty);
    }
}

void TModelOkna::Wpisz(TPole pole, std::string tekst) {
    // Entering the same text again is no change, so the results of the last run stay current.
    if (widok_.Teksty[pole] == tekst) return;
    widok_.Teksty[pole] = std::move(tekst);
    ++zmiany_;
}

void TModelOkna::Wpisz_Komorke(int wiersz, int kolumna, std::string tekst) {
    // Rows and columns count from 1: row 3, column 2 is edt_pret[2][1]. Positions outside the
    // table are ignored without an error.
    if (wiersz < 1 || wiersz > Maks_Pretow || kolumna < 1 || kolumna > 3) return;
    std::string &komorka =
        widok_.Teksty
            .edt_pret[static_cast<std::size_t>(wiersz - 1)][static_cast<std::size_t>(kolumna - 1)];
    if (komorka == tekst) return;
    komorka = std::move(tekst);
    ++zmiany_;
}

void TModelOkna::Zmiana_Danych_Click() {
    Zmiana_Danych(projekt_.Panel);
}

void TModelOkna::pgc_Zakladki_Change(int indeks) {
    Przelacz_Zakladke(indeks);
    // The new shape from the dimensions held, without reading the fields.
    Rysuj();
}

void TModelOkna::Przelacz_Zakladke(int indeks) {
    ++zmiany_;
    Zmiana_Danych_Click();
    widok_.pgc_Zakladki_ = indeks;
    projekt_.Stan.Typ_Przekroju = static_cast<std::uint8_t>(indeks);
    // The shape's dimension fields shown, captioned by its symbols; the
    // others hidden. An unknown index shows the circle's.
    const TKsztalt &ksztalt = indeks >= 0 && indeks <= 255
                                  ? Ksztalt_Lub(static_cast<std::uint8_t>(indeks), Ksztalt_Kola())
                                  : Ksztalt_Kola();
    auto pole = [this](TPole p) -> TWidokPola & {
        return widok_.Pola[static_cast<std::size_t>(p)];
    };
    // Shapes share fields, so all are hidden before those of the new shape are shown. The field of
    // bd1, for example, is captioned b for the rectangle, bd for the T and bd1 for the double-T.
    for (const TPoleWymiaru &w : Wszystkie_Wymiary)
        pole(w.Pole).Visible = false;
    for (const TWymiarKsztaltu &w : ksztalt.Wymiary()) {
        pole(w.Pole).Visible = true;
        pole(w.Pole).Opis =
            std::string(w.Symbol) + " [" + std::string(trevana::Opis(w.Pole).Jednostka) + "]";
    }
}

void TModelOkna::rdb_Usztywn_Click() {
    ++zmiany_;
    Zmiana_Danych_Click();
    widok_.rdb_Usztywn_.Checked = true;
    widok_.rdb_Nieusztywn_.Checked = false;
    projekt_.Stan.Usztywniony = true;
    // MEde is shown for a braced column, in step with Sprawdz_Nosnosc_Po_Biegu, which leaves MEde
    // out when the column is unbraced.
    Pokaz_MEde(projekt_.Panel, true);
}

void TModelOkna::rdb_Nieusztywn_Click() {
    ++zmiany_;
    Zmiana_Danych_Click();
    widok_.rdb_Usztywn_.Checked = false;
    widok_.rdb_Nieusztywn_.Checked = true;
    projekt_.Stan.Usztywniony = false;
    Pokaz_MEde(projekt_.Panel, false);
}

void TModelOkna::chb_K1_K2_Click(bool zaznaczony) {
    ++zmiany_;
    Zmiana_Danych_Click();
    widok_.chb_K1_K2_.Checked = zaznaczony;
    projekt_.Flagi.K1_K2_Uzytkownika = zaznaczony;
    widok_.Pola[static_cast<std::size_t>(TPole::lbe_Teta1_K1_)].Opis = S(zaznaczony ? K1 : Teta1);
    widok_.Pola[static_cast<std::size_t>(TPole::lbe_Teta2_K2_)].Opis = S(zaznaczony ? K2 : Teta2);
    // The two fields change their meaning between rotations and k1/k2, so the old numbers are
    // replaced. Because of this Wczytaj runs this handler before it copies the texts of the file.
    widok_.Teksty[TPole::lbe_Teta1_K1_] = S(Tekst_K);
    widok_.Teksty[TPole::lbe_Teta2_K2_] = S(Tekst_K);
}

void TModelOkna::chb_M0e_Click(bool zaznaczony) {
    ++zmiany_;
    widok_.chb_M0e_.Checked = zaznaczony;
    projekt_.Flagi.Bez_Obciazenia_Poprzecznego = zaznaczony;
    // A tick means that there is no transverse load, hence the field is enabled by the opposite
    // value.
    widok_.Pola[static_cast<std::size_t>(TPole::lbe_M0e_)].Enabled = !zaznaczony;
}

const TWidokPola &TWidokOsiY::operator[](TPole pole) const {
    const auto k = Indeks_Osi_Y(pole);
    // Asking for a field that the y axis does not have is an error of the calling code, not of the
    // user's input.
    if (!k) throw rtl::TBlad("not a field of the y axis");
    return Pola[*k];
}

const TPanelWynikow *TModelOkna::Panel_Osi_Y() const {
    // Points into the snapshot, so the pointer must not be kept across a run, which replaces the y
    // axis's part. Null before the first run and after a run without the y axis.
    return migawka_ && migawka_->Os_Y ? &migawka_->Os_Y->Projekt.Panel : nullptr;
}

void TModelOkna::chb_Os_Y_Click(bool zaznaczony) {
    // A call that changes nothing is not counted, which lets Wczytaj call this for each file
    // without a test of its own.
    if (widok_.Os_Y.chb_Os_Y_.Checked == zaznaczony) return;
    ++zmiany_;
    widok_.Os_Y.chb_Os_Y_.Checked = zaznaczony;
}

void TModelOkna::Wpisz_Y(TPole pole, std::string tekst) {
    std::string &t = widok_.Os_Y.Dane[pole];
    if (t == tekst) return;
    t = std::move(tekst);
    ++zmiany_;
}

void TModelOkna::rdb_Usztywn_Y_Click() {
    ++zmiany_;
    widok_.Os_Y.rdb_Usztywn_.Checked = true;
    widok_.Os_Y.rdb_Nieusztywn_.Checked = false;
    // The y handlers write into Os_Y.Dane and leave projekt_ alone; Uruchom_Os_Y copies this data
    // into a project made new for each run.
    widok_.Os_Y.Dane.Usztywniony = 1;
}

void TModelOkna::rdb_Nieusztywn_Y_Click() {
    ++zmiany_;
    widok_.Os_Y.rdb_Usztywn_.Checked = false;
    widok_.Os_Y.rdb_Nieusztywn_.Checked = true;
    widok_.Os_Y.Dane.Usztywniony = 0;
}

void TModelOkna::chb_K1_K2_Y_Click(bool zaznaczony) {
    ++zmiany_;
    TWidokOsiY &y = widok_.Os_Y;
    y.chb_K1_K2_.Checked = zaznaczony;
    y.Dane.K1_K2_Uzytkownika = zaznaczony;
    // The optionals may be dereferenced unchecked because both fields belong to the y axis.
    const std::size_t k1 = *Indeks_Osi_Y(TPole::lbe_Teta1_K1_);
    const std::size_t k2 = *Indeks_Osi_Y(TPole::lbe_Teta2_K2_);
    y.Pola[k1].Opis = S(zaznaczony ? K1_Y : Opisy_Osi_Y[k1]);
    y.Pola[k2].Opis = S(zaznaczony ? K2_Y : Opisy_Osi_Y[k2]);
    y.Dane.Teksty[k1] = S(Tekst_K);
    y.Dane.Teksty[k2] = S(Tekst_K);
}

void TModelOkna::chb_M0e_Y_Click(bool zaznaczony) {
    ++zmiany_;
    TWidokOsiY &y = widok_.Os_Y;
    y.chb_M0e_.Checked = zaznaczony;
    y.Dane.Bez_Obciazenia_Poprzecznego = zaznaczony;
    y.Pola[*Indeks_Osi_Y(TPole::lbe_M0e_)].Enabled = !zaznaczony;
}

bool TModelOkna::upd_licz_pret_Krok(int kierunek) {
    const int pozycja =
        std::clamp(rtl::Calkowita_Lub(widok_.Teksty.lbe_licz_pret_, 1), 1, Maks_Pretow);
    const int nowa = std::clamp(pozycja + kierunek, 1, Maks_Pretow);
    // At either end the clamp gives the old position: a step up from 50 stays at 50, and nothing
    // is counted or redrawn.
    if (nowa == pozycja) return false;
    // The count field shows the new position; its change refreshes the
    // section; then the up-down's click marks the results outdated.
    widok_.Teksty.lbe_licz_pret_ = rtl::Tekst_Calkowitej(nowa);
    ++zmiany_;
    try {
        Odswiez_Przekroj();
    } catch (const std::exception &) {
        // The count has already changed, so the results are marked outdated even when the refresh
        // fails, and the error then goes on to the caller.
        Zmiana_Danych_Click();
        throw;
    }
    Zmiana_Danych_Click();
    return true;
}

void TModelOkna::btn_Pokaz_Click() {
    Odswiez_Przekroj();
}

std::optional<std::string> TModelOkna::FormPaint() {
    const auto poprzedni = blad_odswiezenia_;
    try {
        Odswiez_Przekroj();
    } catch (const std::exception &e) {
        // The refresh stores its failure together with the input. An equal record means that an
        // earlier refresh failed the same way, so the window gets the message once and not at each
        // repaint.
        if (blad_odswiezenia_ != poprzedni) return std::string(e.what());
    }
    return std::nullopt;
}

// Runs the action and turns an overflow error into a plain rtl::TBlad whose text names the field
// or bar cell; other exceptions pass unchanged. The return type is deduced, so this definition has
// to stand above its callers.
template <typename F> auto TModelOkna::Z_Nazwa_Pola(F &&dzialanie) const {
    try {
        return dzialanie();
    } catch (const TBladPrzepelnienia &blad) {
        throw rtl::TBlad(Nazwa_Pola(blad));
    }
}

TWynikBiegu TModelOkna::btn_Obliczenia_Click() {
    // Noted before the run starts, so a run that throws also counts as made from the present
    // input.
    zmiany_obliczen_ = zmiany_;
    // The messages of the run, in the buffer of the last run's.
    std::vector<std::string> komunikaty;
    // Takes over the old vector so that its memory is used again. The old snapshot has no messages
    // from here until Zapisz_Migawke fills it anew.
    if (migawka_) komunikaty.swap(migawka_->Komunikaty);
    komunikaty.clear();
    TZapisBiegu zapis(*komunikaty_, komunikaty);
    TWynikBiegu wynik;
    try {
        wynik = Uruchom(zapis);
    } catch (const std::exception &e) {
        // The application-wide report shows it; the report of the run too.
        komunikaty.push_back(Tekst_Raportu_Bledu(e.what()));
        // The failed run replaces the snapshot, without a resistance, so the results of an earlier
        // run are not shown as if they belonged to this input.
        Zapisz_Migawke(TWynikPliku::Blad, std::move(komunikaty), std::nullopt);
        throw;
    }
    // Needs the state that the run has just filled, so it cannot come earlier.
    std::optional<TWynikNosnosci> nosnosc = Sprawdz_Nosnosc_Po_Biegu(wynik);
    std::optional<TMigawkaOsiY> os_y;
    // Comes after the x axis because it takes over the centroid offset and the bars read by that
    // run, and pairs its own outcome with the x axis's.
    if (widok_.Os_Y.chb_Os_Y_.Checked) os_y = Uruchom_Os_Y(wynik);
    Zapisz_Migawke(Wynik_Pliku(wynik), std::move(komunikaty), std::move(nosnosc), std::move(os_y));
    return wynik;
}

TMigawkaOsiY TModelOkna::Uruchom_Os_Y(TWynikBiegu wynik) {
    TMigawkaOsiY m;
    m.Dane = widok_.Os_Y.Dane;
    // A state of its own (no value of the x axis's run left in it); the x
    // axis's run has refreshed the section: its shape and centroid offset,
    // and the bars as the drawing read them.
    m.Projekt.Stan.Typ_Przekroju = projekt_.Stan.Typ_Przekroju;
    m.Projekt.Stan.Przesuniecie_SC = projekt_.Stan.Przesuniecie_SC;
    m.Projekt.Flagi.Jezyk = widok_.Jezyk;
    TZapisOsiY zapis(*komunikaty_, m.Komunikaty, widok_.Jezyk);
    // Uruchom clears Przebieg and checks the dimensions before anything is computed, so a stop by
    // dimensions leaves Smuklosc empty. Other early stops may do the same, hence the dimensions
    // are checked once more. The message has already been shown for the x axis and is not
    // repeated.
    if (wynik == TWynikBiegu::Zatrzymany && !projekt_.Przebieg.Smuklosc &&
        Blad_Wymiarow(projekt_.Stan.Typ_Przekroju, widok_.Teksty, widok_.Jezyk)) {
        // The dimensions stopped the x axis: they stop the y axis too.
        m.Wynik = TWynikPliku::Zatrzymany;
        return m;
    }
    // Standard exceptions end here: a failure about y becomes the outcome Blad with its message,
    // and the finished results of the x axis are still stored.
    try {
        const TWynikBiegu wy = Oblicz_Os_Y(m.Projekt, widok_.Teksty, m.Dane, zapis, &prety_);
        m.Wynik = Wynik_Pliku(wy);
        m.Dwie_Osie = Wyniki_Dwu_Osi(projekt_, wynik, m.Projekt, wy);
        // The biaxial check needs the resistance option and at least one outcome that both axes
        // share.
        if (sprawdzaj_nosnosc_ && !m.Dwie_Osie.empty())
            m.Ukosne = Zginanie_Ukosne(projekt_.Stan, m.Dwie_Osie, z_krzywa_);
    } catch (const TBladPrzepelnienia &e) {
        m.Wynik = TWynikPliku::Blad;
        // A field of the y axis is named by its own caption and text, which widok_.Teksty does not
        // hold. Errors in the shared input, such as a bar cell, go through Nazwa_Pola.
        std::string tekst = e.Pole && Indeks_Osi_Y(*e.Pole)
                                ? std::string(e.what()) + " (" + widok_.Os_Y[*e.Pole].Opis + ": '" +
                                      rtl::Cytat(m.Dane[*e.Pole]) + "')"
                                : Nazwa_Pola(e);
        m.Komunikaty.push_back(tekst);
        komunikaty_->Pokaz(std::string(Tekst(Przedrostek_Osi_Y, widok_.Jezyk)) + tekst);
    } catch (const std::exception &e) {
        m.Wynik = TWynikPliku::Blad;
        m.Komunikaty.emplace_back(e.what());
        komunikaty_->Pokaz(std::string(Tekst(Przedrostek_Osi_Y, widok_.Jezyk)) + e.what());
    }
    return m;
}

TWynikBiegu TModelOkna::Uruchom(IKomunikaty &komunikaty) {
    // Starts from an empty record, since Uruchom_Os_Y and Wyboczenie read it and would otherwise
    // see steps of the previous run.
    projekt_.Przebieg = TPrzebieg();
    return Z_Nazwa_Pola([&] {
        // The dimensions of the active shape, before anything is computed.
        if (const auto blad =
                Blad_Wymiarow(projekt_.Stan.Typ_Przekroju, widok_.Teksty, widok_.Jezyk)) {
            // A bad dimension ends the run with a message and not with an exception, and the
            // drawing held is left as it was.
            komunikaty.Pokaz(*blad);
            return TWynikBiegu::Zatrzymany;
        }
        Odswiez_Przekroj();
        // The refresh has read the bars of the texts as they are now.
        return Oblicz(projekt_, widok_.Teksty, komunikaty, &prety_);
    });
}

void TModelOkna::Zapisz_Migawke(TWynikPliku wynik, std::vector<std::string> komunikaty,
                                std::optional<TWynikNosnosci> nosnosc,
                                std::optional<TMigawkaOsiY> os_y) {
    // Created at the first run; later runs assign into the same object.
    if (!migawka_) migawka_.emplace();
    TMigawka &m = *migawka_;
    m.Wynik = wynik;
    m.Komunikaty = std::move(komunikaty);
    m.Projekt = projekt_;
    // The fields, the count and the bar rows in use, as the run read them.
    const TTekstyWejscia &t = widok_.Teksty;
    m.Teksty.Pola = t.Pola;
    m.Teksty.lbe_licz_pret_ = t.lbe_licz_pret_;
    // With a count of 4 the snapshot gets 4 of the 50 rows. The copy takes its length from the
    // resized target and so cannot run past the source.
    const auto wiersze = static_cast<std::size_t>(std::clamp(widok_.Wiersze, 0, Maks_Pretow));
    m.Teksty.edt_pret.resize(std::min(wiersze, t.edt_pret.size()));
    std::copy_n(t.edt_pret.begin(), m.Teksty.edt_pret.size(), m.Teksty.edt_pret.begin());
    m.Przekroj = widok_.Rysunek;
    m.Nosnosc = std::move(nosnosc);
    m.Pelzanie = widok_.Pelzanie;
    m.Os_Y = std::move(os_y);
}

const std::optional<TWynikNosnosci> &TModelOkna::Nosnosc() const {
    // Gives the returned reference something to refer to while there is no snapshot.
    static const std::optional<TWynikNosnosci> brak;
    return migawka_ ? migawka_->Nosnosc : brak;
}

// Builds the error text, then the place and the quoted input in brackets. An error without Pole
// must carry a row and a column counted from 1, with the column from 1 to 3: row 3, column 2 reads
// "bar 3, Y" in English.
std::string TModelOkna::Nazwa_Pola(const TBladPrzepelnienia &blad) const {
    const std::uint8_t j = widok_.Jezyk;
    std::string miejsce, tekst;
    if (blad.Pole) {
        miejsce = widok_[*blad.Pole].Opis;
        tekst = widok_.Teksty[*blad.Pole];
    } else {
        static constexpr std::array<TPara, 3> Kolumny = {
            {{"X", "X"}, {"Y", "Y"}, {"pole", "area"}}};
        miejsce = std::string(j == 0 ? "pręt " : "bar ") + std::to_string(blad.Wiersz) + ", " +
                  std::string(Tekst(Kolumny[static_cast<std::size_t>(blad.Kolumna - 1)], j));
        const auto w = static_cast<std::size_t>(blad.Wiersz - 1);
        // Row 0 would wrap to a huge index here, fail the comparison and leave the quoted text
        // empty.
        if (w < widok_.Teksty.edt_pret.size())
            tekst = widok_.Teksty.edt_pret[w][static_cast<std::size_t>(blad.Kolumna - 1)];
    }
    return std::string(blad.what()) + " (" + miejsce + ": '" + rtl::Cytat(tekst) + "')";
}

TLiniaStanu TModelOkna::Linia_Stanu() const {
    TLiniaStanu l;
    const std::optional<TWynikNosnosci> &nosnosc = Nosnosc();
    // Without a checked resistance the line is empty and is not reported as outdated.
    if (!nosnosc) return l;
    const std::uint8_t j = widok_.Jezyk;
    l.Nieaktualna = Nieaktualne();
    l.Tekst = std::string(Tekst(TNapis::Wykorzystanie, j)) + ": ";
    const TWynikNosnosci &w = *nosnosc;
    // The snapshot exists here, because the resistance just tested is a part of it.
    const std::optional<TMigawkaOsiY> &y = migawka_->Os_Y;
    if (y && y->Ukosne && w.Nosnosc) {
        // Both axes: the governing η of the biaxial check per outcome.
        const TZginanieUkosne &u = *y->Ukosne;
        // Looks up one outcome of the biaxial check. One that is missing or has no Pary gives
        // nullopt, which Tekst_Eta shows as a dash. The moment is set to 0 because the line prints
        // just the eta.
        const auto eta = [&](TKluczWyniku klucz) -> std::optional<TWykorzystanie> {
            for (const TUkosneWyniku &r : u.Wyniki)
                if (r.Klucz == klucz && r.Pary) return TWykorzystanie{0, r.eta};
            return std::nullopt;
        };
        // Without a criterion there is no eta to print, so the reason takes its place.
        if (!u.Kryterium) {
            l.Tekst += u.Blad;
        } else if (u.Wyniki.size() == 1) {
            // A lone outcome is read as the first-order one; otherwise the MNS and MNK outcomes
            // are looked up and printed side by side.
            l.Tekst += Tekst_Eta(eta(TKluczWyniku::Pierwszy_Rzad), j, l.Przekroczona) + " (" +
                       std::string(Tekst(TNapis::I_Rzad, j)) + ", " +
                       std::string(Tekst(Ukosnie, j)) + ")";
        } else {
            l.Tekst += std::string(Tekst(TNapis::Skrot_MNS, j)) + " " +
                       Tekst_Eta(eta(TKluczWyniku::MNS), j, l.Przekroczona) + " · " +
                       std::string(Tekst(TNapis::Skrot_MNK, j)) + " " +
                       Tekst_Eta(eta(TKluczWyniku::MNK), j, l.Przekroczona) + " (" +
                       std::string(Tekst(Ukosnie, j)) + ")";
        }
    } else if (!w.Nosnosc) {
        // The resistance calculation failed, and its message stands where the utilisation would.
        l.Tekst += w.Blad;
    } else if (w.I_Rzad) {
        l.Tekst += Tekst_Eta(w.I_Rzad, j, l.Przekroczona) + " (" +
                   std::string(Tekst(TNapis::I_Rzad, j)) + ")";
    } else if (w.MNS || w.MNK || Wyboczenie()) {
        // A column that buckles at the nominal stiffness has no MEd of that
        // method: it says so, in red.
        std::string mns;
        if (!w.MNS && Wyboczenie()) {
            mns = std::string(Tekst(TNapis::Wyboczenie, j));
            l.Przekroczona = true;
        } else {
            mns = Tekst_Eta(w.MNS, j, l.Przekroczona);
        }
        l.Tekst += std::string(Tekst(TNapis::Skrot_MNS, j)) + " " + mns + " · " +
                   std::string(Tekst(TNapis::Skrot_MNK, j)) + " " +
                   Tekst_Eta(w.MNK, j, l.Przekroczona);
    } else {
        l.Tekst += "—";
    }
    // Added last, so it follows whichever of the cases above wrote the text.
    if (l.Nieaktualna) l.Tekst += " (" + std::string(Tekst(TNapis::Nieaktualne, j)) + ")";
    return l;
}

void TModelOkna::Ustaw_Nosnosc(bool sprawdzaj, bool z_krzywa) {
    // Takes effect at the next run: the snapshot is not recomputed, and the change is not counted,
    // so the present results do not become outdated.
    sprawdzaj_nosnosc_ = sprawdzaj;
    z_krzywa_ = z_krzywa;
}

bool TModelOkna::Wyboczenie() const {
    if (!migawka_) return false;
    const TPrzebieg &p = migawka_->Projekt.Przebieg;
    const TStan &s = migawka_->Projekt.Stan;
    // All three conditions must hold, so a failure of the method for another reason is not called
    // buckling. With NB = 900 and NEd = 1000 the load exceeds the buckling load and the last one
    // is met. The values come from the snapshot, not from input edited since.
    return p.MNS == TStanMetody::Blad && p.Kroki_MNS >= 8 && s.Wyniki.NB <= s.Obciazenie.NEd;
}

bool TModelOkna::Nieaktualne() const {
    // The counter just grows, so changing a text and then typing the old one back still leaves the
    // results outdated.
    return zmiany_obliczen_ != zmiany_;
}

namespace {

// The largest of the moments in absolute value, and its utilisation.
TWykorzystanie Wykorzystanie_Momentow(std::initializer_list<double> momenty, const TNosnosc &n) {
    TWykorzystanie w;
    // The sign of a moment does not matter: -120 and 80 give an MEd of 120.
    for (double M : momenty)
        w.MEd = std::max(w.MEd, std::fabs(M));
    w.eta = Wykorzystanie(w.MEd, n);
    return w;
}

} // namespace

std::optional<TWynikNosnosci> TModelOkna::Sprawdz_Nosnosc_Po_Biegu(TWynikBiegu wynik) const {
    // A stopped run has no moments to compare, so there is nothing to check and the status line
    // stays empty.
    if (!sprawdzaj_nosnosc_ || wynik == TWynikBiegu::Zatrzymany) return std::nullopt;
    TWynikNosnosci w;
    const TStan &s = projekt_.Stan;
    try {
        if (z_krzywa_) {
            TSprawdzenieNosnosci sprawdzenie = trevana::Sprawdz_Nosnosc(s, s.Obciazenie.NEd);
            w.Nosnosc = sprawdzenie.Nosnosc;
            w.Krzywa = std::move(sprawdzenie.Krzywa);
        } else {
            w.Nosnosc = Nosnosc_Przekroju(s, s.Obciazenie.NEd);
        }
    } catch (const std::exception &e) {
        // A failed check does not fail the run. The message is kept, Nosnosc stays empty, and
        // Linia_Stanu prints the message.
        w.Blad = e.what();
        return w;
    }
    const TNosnosc &n = *w.Nosnosc;
    const TWynikiMetod &m = projekt_.Metody;
    switch (wynik) {
    case TWynikBiegu::Pierwszy_Rzad: {
        // The end moments, and the span moment when M0e is given.
        const TMomentyPierwszegoRzedu &p = *projekt_.Przebieg.Pierwszy_Rzad;
        w.I_Rzad = p.MEde ? Wykorzystanie_Momentow({p.MEd1, p.MEd2, *p.MEde}, n)
                          : Wykorzystanie_Momentow({p.MEd1, p.MEd2}, n);
        break;
    }
    case TWynikBiegu::Drugi_Rzad:
        // The moments the window shows: MEde only for a braced column.
        w.MNS = s.Usztywniony ? Wykorzystanie_Momentow({m.MNS_MEd1, m.MNS_MEd2, m.MNS_MEde}, n)
                              : Wykorzystanie_Momentow({m.MNS_MEd1, m.MNS_MEd2}, n);
        w.MNK = s.Usztywniony ? Wykorzystanie_Momentow({m.MNK_MEd1, m.MNK_MEd2, m.MNK_MEde}, n)
                              : Wykorzystanie_Momentow({m.MNK_MEd1, m.MNK_MEd2}, n);
        break;
    // After a method error the resistance is returned without utilisations, and Linia_Stanu then
    // shows buckling or a dash.
    default:
        break;
    }
    return w;
}

void TModelOkna::img_Polski_Click() {
    Ustaw_Jezyk(0);
}

void TModelOkna::img_English_Click() {
    Ustaw_Jezyk(1);
}

void TModelOkna::img_LogoZorvan_Click() {
    komunikaty_->Pokaz(S(Tekst(TTekst::Informacja, widok_.Jezyk)));
}

void TModelOkna::Ustaw_Jezyk(std::uint8_t j) {
    // The language is held twice: widok_ uses it for the captions and messages made here, and the
    // flags carry it into the calculation. Both must change together. zmiany_ is left alone, so a
    // change of language does not make the results outdated.
    widok_.Jezyk = j;
    projekt_.Flagi.Jezyk = j;
    TWidok &w = widok_;
    const auto t = [j](TTekst para) { return S(Tekst(para, j)); };
    w.Tytul_Aplikacji = t(TTekst::Tytul_Aplikacji);
    w.Caption = t(TTekst::Tytul_Okna);
    w.btn_Obliczenia_ = t(TTekst::btn_Obliczenia_);
    w.gbx_Dane_ = t(TTekst::gbx_Dane_);
    w.gbx_Wyniki_ = t(TTekst::gbx_Wyniki_);
    w.img_LogoZorvan_Hint = t(TTekst::Podpowiedz_Logo);
    w.lbl_Beton_ = t(TTekst::lbl_Beton_);
    w.lbl_Stal_ = t(TTekst::lbl_Stal_);
    // Fields without Opis_Tekstu are skipped and keep the caption that a handler last gave them.
    for (const TOpisPola &p : Pola)
        if (p.Opis_Tekstu) w.Pola[static_cast<std::size_t>(p.Pole)].Opis = t(*p.Opis_Tekstu);
    w.lbe_licz_pret_.Opis = t(TTekst::lbe_licz_pret_);
    w.lbl_pole_ = t(TTekst::lbl_pole_);
    w.btn_Pokaz_ = t(TTekst::btn_Pokaz_);
    w.rdb_Usztywn_.Caption = t(TTekst::rdb_Usztywn_);
    w.rdb_Nieusztywn_.Caption = t(TTekst::rdb_Nieusztywn_);
    w.btn_Wczytaj_ = t(TTekst::btn_Wczytaj_);
    w.btn_Zapisz_ = t(TTekst::btn_Zapisz_);
    w.chb_K1_K2_.Caption = t(TTekst::chb_K1_K2_);
    w.chb_M0e_.Caption = t(TTekst::chb_M0e_);
    w.btn_Pelzanie_Hint = S(Tekst(TNapis::Przycisk_Pelzania, j));
    w.lbl_tekst_MNS_ = t(TTekst::lbl_tekst_MNS_);
    w.lbl_tekst_MNK_ = t(TTekst::lbl_tekst_MNK_);
    for (int typ = 0; typ < 4; ++typ)
        w.Zakladki[static_cast<std::size_t>(typ)] = S(Tekst_Zakladki(typ, j));
    const auto n = [j](TNapis napis) { return S(Tekst(napis, j)); };
    // The captions are matched by position, so a new entry has to be put at its proper place in
    // this list.
    w.Menu = {n(TNapis::mnu_Plik_),       n(TNapis::act_Wczytaj_),  n(TNapis::act_Zapisz_),
              n(TNapis::act_Pdf_),        n(TNapis::act_Drukuj_),   n(TNapis::act_Zakoncz_),
              n(TNapis::mnu_Obliczenia_), n(TNapis::act_Oblicz_),   n(TNapis::act_Raport_),
              n(TNapis::act_Nosnosc_),    n(TNapis::act_Rozmiesc_), n(TNapis::mnu_Pomoc_),
              n(TNapis::act_O_Programie_)};
    w.Os_Y.chb_Os_Y_.Caption = S(Tekst(Napis_Os_Y, j));
    w.Os_Y.Tytul = S(Tekst(Tytul_Osi_Y, j));
    w.Os_Y.Tytul_X = S(Tekst(Tytul_Osi_X, j));
    w.Os_Y.rdb_Usztywn_.Caption = S(Tekst(Usztywniony_Y, j));
    w.Os_Y.rdb_Nieusztywn_.Caption = S(Tekst(Nieusztywniony_Y, j));
    // Copied from the x axis's captions, so these two lines must stay below the ones that
    // translate those.
    w.Os_Y.chb_K1_K2_.Caption = w.chb_K1_K2_.Caption;
    w.Os_Y.chb_M0e_.Caption = w.chb_M0e_.Caption;
    // The bold panel titles differ in width between the languages.
    w.lbl_Beton_Left = j == 0 ? 39 : 30;
    w.lbl_Stal_Left = j == 0 ? 119 : 116;
}

void TModelOkna::Wczytaj(const TDanePliku &d) {
    ++zmiany_;
    {
        projekt_.Stan.Typ_Przekroju = static_cast<std::uint8_t>(d.Typ_Przekroju);
        // A radio button or a check box that changes state runs its click
        // handler; k1/k2 is set before the texts of lines 16 and 17.
        if (d.Usztywniony == 0 && !widok_.rdb_Nieusztywn_.Checked)
            rdb_Nieusztywn_Click();
        else if (d.Usztywniony == 1 && !widok_.rdb_Usztywn_.Checked)
            rdb_Usztywn_Click();
        // Set directly as well, because the handler runs just when the check box differs from the
        // file.
        projekt_.Flagi.Bez_Obciazenia_Poprzecznego = d.Bez_Obciazenia_Poprzecznego;
        if (widok_.chb_M0e_.Checked != d.Bez_Obciazenia_Poprzecznego)
            chb_M0e_Click(d.Bez_Obciazenia_Poprzecznego);
        projekt_.Flagi.K1_K2_Uzytkownika = d.K1_K2_Uzytkownika;
        if (widok_.chb_K1_K2_.Checked != d.K1_K2_Uzytkownika) chb_K1_K2_Click(d.K1_K2_Uzytkownika);
        widok_.Teksty.Pola = d.Teksty.Pola;
        // The up-down takes the count; the rows follow it. The section is
        // refreshed once, when every text is in.
        const int n = std::clamp(static_cast<int>(d.Teksty.edt_pret.size()), 1, Maks_Pretow);
        widok_.Teksty.lbe_licz_pret_ = rtl::Tekst_Calkowitej(n);
        Aktualizuj_Wiersze();
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
            widok_.Teksty.edt_pret[i] = d.Teksty.edt_pret[i];
        widok_.Pelzanie = d.Pelzanie;
        // The second axis as the x axis: its options by their handlers.
        chb_Os_Y_Click(d.Os_Y.has_value());
        if (d.Os_Y) {
            const TDaneOsiY &y = *d.Os_Y;
            TWidokOsiY &w = widok_.Os_Y;
            // A value other than 0 or 1 leaves both buttons as they are, here as for the x axis
            // above.
            if (y.Usztywniony == 0 && !w.rdb_Nieusztywn_.Checked)
                rdb_Nieusztywn_Y_Click();
            else if (y.Usztywniony == 1 && !w.rdb_Usztywn_.Checked)
                rdb_Usztywn_Y_Click();
            if (w.chb_M0e_.Checked != y.Bez_Obciazenia_Poprzecznego)
                chb_M0e_Y_Click(y.Bez_Obciazenia_Poprzecznego);
            if (w.chb_K1_K2_.Checked != y.K1_K2_Uzytkownika) chb_K1_K2_Y_Click(y.K1_K2_Uzytkownika);
            // Has to follow the options: chb_K1_K2_Y_Click writes its own text into two of these
            // fields and would overwrite the file's values.
            w.Dane.Teksty = y.Teksty;
        }
    }
    // A file cut short in the bar rows loads, and says where it ends.
    if (const auto ostrzezenie = Ostrzezenie_Wczytania(d)) komunikaty_->Pokaz(*ostrzezenie);
    // The tab of line 1, then the refresh, which draws from the loaded
    // dimensions.
    Przelacz_Zakladke(d.Typ_Przekroju);
    // If this throws, the texts and options of the file are already in place, so the user can
    // correct the field at fault.
    Odswiez_Przekroj();
}

TDanePliku TModelOkna::Dane_Pliku() const {
    TDanePliku d;
    d.Typ_Przekroju = projekt_.Stan.Typ_Przekroju;
    d.Usztywniony = projekt_.Stan.Usztywniony ? 1 : 0;
    d.Bez_Obciazenia_Poprzecznego = projekt_.Flagi.Bez_Obciazenia_Poprzecznego;
    d.K1_K2_Uzytkownika = projekt_.Flagi.K1_K2_Uzytkownika;
    d.Teksty.Pola = widok_.Teksty.Pola;
    d.Teksty.lbe_licz_pret_ = widok_.Teksty.lbe_licz_pret_;
    // The clamp keeps the range copied below within the table. The count text itself is saved as
    // typed, so it can differ from the number of rows written.
    const int n = std::clamp(rtl::Calkowita_Lub(widok_.Teksty.lbe_licz_pret_, 0), 0, Maks_Pretow);
    d.Teksty.edt_pret.assign(widok_.Teksty.edt_pret.begin(), widok_.Teksty.edt_pret.begin() + n);
    d.Pelzanie = widok_.Pelzanie;
    // With the check box off the file gets no y axis, even if its fields have been filled in.
    if (widok_.Os_Y.chb_Os_Y_.Checked) d.Os_Y = widok_.Os_Y.Dane;
    return d;
}

TDaneRozmieszczenia TModelOkna::Dane_Rozmieszczenia() const {
    return Z_Nazwa_Pola([this] {
        TDaneRozmieszczenia d;
        d.Typ_Przekroju = projekt_.Stan.Typ_Przekroju;
        // Reads into a structure of its own, so projekt_ keeps its dimensions even if a field
        // cannot be read.
        Czytaj_Wszystkie_Wymiary(d.Przekroj, widok_.Teksty);
        d.NEd = Wartosc(widok_.Teksty, TPole::lbe_NEd_);
        d.fyd = Wartosc(widok_.Teksty, TPole::lbe_fyd_);
        d.Jezyk = widok_.Jezyk;
        return d;
    });
}

void TModelOkna::Rozmiesc_Prety(const std::vector<std::array<std::string, 3>> &prety) {
    // An empty list still sets the count to 1, and the test in the loop then leaves the text of
    // the first row as it was.
    const int n = std::clamp(static_cast<int>(prety.size()), 1, Maks_Pretow);
    ++zmiany_;
    widok_.Teksty.lbe_licz_pret_ = rtl::Tekst_Calkowitej(n);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) && i < prety.size(); ++i)
        widok_.Teksty.edt_pret[i] = prety[i];
    // Comes before the refresh, which may throw, so the results are marked outdated in either
    // case.
    Zmiana_Danych_Click();
    Odswiez_Przekroj();
}

TPrzekrojPelzania TModelOkna::Przekroj_Pelzania() const {
    return trevana::Przekroj_Pelzania(projekt_.Stan.Typ_Przekroju, widok_.Teksty);
}

void TModelOkna::Przyjmij_Pelzanie(const TDanePelzania &dane, std::string tekst_fi) {
    if (widok_.Pelzanie != dane) {
        widok_.Pelzanie = dane;
        ++zmiany_;
    }
    // Wpisz may count a second change for the same action. That does no harm, because the counter
    // is compared for equality and its size means nothing.
    Wpisz(TPole::lbe_pelz_, std::move(tekst_fi));
    Zmiana_Danych_Click();
}

void TModelOkna::Usun_Pelzanie() {
    // Drops the creep data but leaves the text of the creep field as it is; without data there is
    // no change to count.
    if (!widok_.Pelzanie) return;
    widok_.Pelzanie.reset();
    ++zmiany_;
}

void TModelOkna::Zmien_Rozmiar_Obrazu(int szerokosc, int wysokosc) {
    // Nothing is drawn here. The size is part of the refresh key, so the next Odswiez_Przekroj
    // finds a difference and draws anew.
    szerokosc_ = szerokosc;
    wysokosc_ = wysokosc;
}

void TModelOkna::Aktualizuj_Wiersze() {
    // A smaller count hides rows without clearing them, so their texts are back when the count
    // grows again.
    widok_.Wiersze =
        std::clamp(rtl::Calkowita_Lub(widok_.Teksty.lbe_licz_pret_, 4), 0, Maks_Pretow);
}

void TModelOkna::Odswiez_Przekroj() {
    // The rows in use, the dimensions of the active shape with the centroid
    // offset, the drawing. A failure is kept with the input it came from, so
    // that repaints report it once.
    try {
        // The field name is added inside the outer try, so the failure recorded below holds the
        // same text that the caller receives.
        Z_Nazwa_Pola([this] {
            Aktualizuj_Wiersze();
            try {
                // Read on each refresh, even if the drawing is kept, since the calculation takes
                // the dimensions from projekt_.Stan. On failure the drawing and its key are
                // dropped, so an outdated section is not left on show.
                Czytaj_Wymiary(projekt_.Stan, widok_.Teksty);
            } catch (const std::exception &) {
                widok_.Rysunek.clear();
                narysowany_.reset();
                throw;
            }
            // The same input draws the same: the drawing held is kept.
            if (!narysowany_ || !Ten_Sam_Klucz(*narysowany_)) {
                // The new key goes into the old one's buffer.
                std::string klucz = narysowany_ ? std::move(*narysowany_) : std::string();
                // The key is stored after the drawing has succeeded. If this throws, narysowany_
                // stays empty and the next refresh tries again.
                Rysuj();
                klucz.clear();
                Dopisz_Klucz(klucz);
                narysowany_ = std::move(klucz);
            }
        });
    } catch (const std::exception &e) {
        // The control character separates the input from the message; FormPaint compares the whole
        // string with the one before.
        blad_odswiezenia_ = Klucz_Odswiezenia() + '\x1e' + e.what();
        throw;
    }
    // After a success the same failure counts as new and is reported again.
    blad_odswiezenia_.reset();
}

void TModelOkna::Rysuj() {
    // pgc_Zakladki_Change draws through here without reading the fields, so the old key no longer
    // describes the picture. Clearing it makes the next refresh draw again.
    narysowany_.reset();
    // The new drawing takes the place of the one held.
    TRysunek rysunek = rysuj_ ? std::move(widok_.Rysunek) : TRysunek();
    // Background, two axes with their letters, the outline and the bars.
    if (rysuj_) rysunek.reserve(6 + static_cast<std::size_t>(widok_.Wiersze));
    try {
        // Without drawing the target is null, but the bars still go into prety_, which the
        // calculation uses afterwards.
        Rysuj_Przekroj(projekt_.Stan, widok_.Teksty, widok_.Ramka, rysuj_ ? &rysunek : nullptr,
                       szerokosc_, wysokosc_, &prety_);
    } catch (const std::exception &) {
        // Hands the buffer back even after a failure; it was moved out above, and the view would
        // otherwise lose it.
        widok_.Rysunek = std::move(rysunek);
        throw;
    }
    widok_.Rysunek = std::move(rysunek);
}

namespace {

// The pieces of the refresh key, in order, each given to `dodaj`: the
// shape, the dimension texts, the bar count, the cells of the rows in use
// and the image size, apart by unit separators.
template <typename F>
void Czesci_Klucza(std::uint8_t typ, const TTekstyWejscia &t, int wiersze, int szerokosc,
                   int wysokosc, F &&dodaj) {
    const char znak_typu = static_cast<char>('0' + typ);
    dodaj(std::string_view(&znak_typu, 1));
    using enum TPole;
    // The dimension texts of all shapes take part, so a change in a hidden field causes a redraw
    // that was not needed but not a wrong picture.
    for (TPole p : {lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_, lbe_r_}) {
        dodaj("\x1f");
        dodaj(t[p]);
    }
    dodaj("\x1f");
    dodaj(t.lbe_licz_pret_);
    // The number of rows must not exceed the table; Aktualizuj_Wiersze sees to that with its
    // clamp.
    for (int i = 0; i < wiersze; ++i)
        for (const std::string &s : t.edt_pret[static_cast<std::size_t>(i)]) {
            dodaj("\x1f");
            dodaj(s);
        }
    // A 32-bit int takes at most 11 characters with its sign, so 16 are enough, and to_chars
    // writes no terminator.
    char w[16], h[16];
    const char *koniec_w = std::to_chars(w, w + sizeof w, szerokosc).ptr;
    const char *koniec_h = std::to_chars(h, h + sizeof h, wysokosc).ptr;
    dodaj("\x1f");
    dodaj(std::string_view(w, static_cast<std::size_t>(koniec_w - w)));
    dodaj("x");
    dodaj(std::string_view(h, static_cast<std::size_t>(koniec_h - h)));
}

} // namespace

void TModelOkna::Dopisz_Klucz(std::string &klucz) const {
    Czesci_Klucza(projekt_.Stan.Typ_Przekroju, widok_.Teksty, widok_.Wiersze, szerokosc_, wysokosc_,
                  [&](std::string_view czesc) { klucz += czesc; });
}

// Builds the key as a string of its own, for the failure record in Odswiez_Przekroj.
std::string TModelOkna::Klucz_Odswiezenia() const {
    std::string klucz;
    Dopisz_Klucz(klucz);
    return klucz;
}

bool TModelOkna::Ten_Sam_Klucz(const std::string &klucz) const {
    // Compared piece by piece, without building the key anew.
    std::size_t i = 0;
    bool zgodny = true;
    Czesci_Klucza(projekt_.Stan.Typ_Przekroju, widok_.Teksty, widok_.Wiersze, szerokosc_, wysokosc_,
                  [&](std::string_view czesc) {
                      // After the first difference the remaining pieces are skipped. This also
                      // keeps i within the key, because a piece that matched lies wholly inside
                      // it; compare would throw for a start past the end.
                      if (!zgodny) return;
                      zgodny = klucz.compare(i, czesc.size(), czesc) == 0;
                      i += czesc.size();
                  });
    // The length must agree as well: a key ending in 800x6000 matches all the pieces of 800x600
    // and is still a different one.
    return zgodny && i == klucz.size();
}

} // namespace trevana

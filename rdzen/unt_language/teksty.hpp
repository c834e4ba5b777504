// The bilingual text table of the window: 28 pairs, picked by name through
// Tekst(TTekst, jezyk) like every other table of texts (tekst.hpp), and
// kept as the window's unit holds it too: the text of pair k in language j
// (0 Polish, 1 English) at index 2k + j of Teksty. UTF-8. Pair 8 is the
// window's format of an error of the methods, "%s" standing for the error's
// text (rtl::Wstaw), as the window's unit has it; the texts of every other
// table mark their values by {1} to {9}.
#pragma once

#include "rdzen/unt_language/tekst.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trevana {

// The pairs of the table, in table order (the value is the pair's number).
enum class TTekst : std::uint8_t {
    Tytul_Aplikacji, // application title
    Tytul_Okna,      // caption of the main window
    btn_Obliczenia_, // "Obliczenia"
    gbx_Dane_,       // "Dane"
    gbx_Wyniki_,     // "Wyniki obliczeń"
    Informacja,      // information text behind the logo (five lines, CR LF)
    Podpowiedz_Logo, // hint of img_LogoZorvan_
    M0e_Dodatnia,    // message of the input check on M0e
    Blad_Metody,     // "błąd: %s, popraw dane": an error of a second-order method
    lbl_Beton_,      // "Beton"
    lbl_Stal_,       // "Stal"
    lbe_wsp_,        // "częściowy wsp."
    lbe_licz_pret_,  // "liczba prętów"
    lbl_pole_,       // "pole [cm2]"
    btn_Pokaz_,      // "Pokaż przekrój"
    rdb_Usztywn_,    // "słup usztywniony"
    rdb_Nieusztywn_, // "słup nieusztywniony"
    btn_Wczytaj_,    // "Wczytaj dane"
    btn_Zapisz_,     // "Zapisz dane"
    chb_K1_K2_,      // "k1, k2 podawane przez użytkownika"
    chb_M0e_,        // "bez obciążenia poprzecznego"
    lbe_pelz_,       // "wsp. pełzania"
    lbl_tekst_MNS_,  // "Metoda nominalnej sztywności"
    lbl_tekst_MNK_,  // "Metoda nominalnej krzywizny"
    tsh_Prostokat_,  // tab of the rectangle
    tsh_Teownik_,    // tab of the T-section
    tsh_DwuTeownik_, // tab of the double-T section
    tsh_Kolo_,       // tab of the circle
    Koniec_,         // the number of pairs
};

// clang-format off
inline constexpr TTabela<TTekst> Tabela_Tekstow = {{
    // 0 Tytul_Aplikacji
    {"Wpływ smukłości", "Slenderness effect"},
    // 1 Tytul_Okna
    {"Wpływ smukłości", "Slenderness effect"},
    // 2 btn_Obliczenia_
    {"Obliczenia", "Calculate"},
    // 3 gbx_Dane_
    {"Dane", "Data"},
    // 4 gbx_Wyniki_
    {"Wyniki obliczeń", "Results"},
    // 5 Informacja
    {"Wpływ smukłości - słupy żelbetowe wg PN-EN 1992-1-1, p. 5.8\r\n"
     "Metoda nominalnej sztywności i metoda nominalnej krzywizny\r\n"
     "Program rozwija zespół projektu Trevana\r\n"
     "Wyniki należy sprawdzić przed użyciem w projekcie\r\n"
     "Uwagi i zgłoszenia błędów: trevana@example.org",
     "Slenderness effect - reinforced concrete columns to EN 1992-1-1, 5.8\r\n"
     "Nominal stiffness method and nominal curvature method\r\n"
     "Developed by the Trevana project team\r\n"
     "Check the results before using them in a design\r\n"
     "Remarks and error reports: trevana@example.org"},
    // 6 Podpowiedz_Logo
    {"Zorvan Tervik, kliknij po info", "Zorvan Tervik, click for info"},
    // 7 M0e_Dodatnia
    {"wartość M0e musi być dodatnia", "M0e value must be positive"},
    // 8 Blad_Metody
    {"błąd: %s, popraw dane", "error: %s, change data"},
    // 9 lbl_Beton_
    {"Beton", "Concrete"},
    // 10 lbl_Stal_
    {"Stal", "Steel"},
    // 11 lbe_wsp_
    {"częściowy wsp.", "partial coefficient"},
    // 12 lbe_licz_pret_
    {"liczba prętów", "number of bars"},
    // 13 lbl_pole_
    {"pole [cm2]", "section [cm2]"},
    // 14 btn_Pokaz_
    {"Pokaż przekrój", "Draw section"},
    // 15 rdb_Usztywn_
    {"słup usztywniony", "braced member"},
    // 16 rdb_Nieusztywn_
    {"słup nieusztywniony", "unbraced member"},
    // 17 btn_Wczytaj_
    {"Wczytaj dane", "Load data"},
    // 18 btn_Zapisz_
    {"Zapisz dane", "Save data"},
    // 19 chb_K1_K2_
    {"k1, k2 podawane przez użytkownika", "k1, k2 defined by user"},
    // 20 chb_M0e_
    {"bez obciążenia poprzecznego", "without transverse loading"},
    // 21 lbe_pelz_
    {"wsp. pełzania", "creep ratio"},
    // 22 lbl_tekst_MNS_
    {"Metoda nominalnej sztywności", "Nominal stiffness"},
    // 23 lbl_tekst_MNK_
    {"Metoda nominalnej krzywizny", "Nominal curvature"},
    // 24 tsh_Prostokat_
    {"Prostokąt", "Rectangle"},
    // 25 tsh_Teownik_
    {"Teownik", "T-Section"},
    // 26 tsh_DwuTeownik_
    {"Dwuteownik", "2T-section"},
    // 27 tsh_Kolo_
    {"Koło", "Circle"},
}};
// clang-format on
static_assert(Pelna(Tabela_Tekstow));
constexpr const TTabela<TTekst> &Tabela(TTekst) {
    return Tabela_Tekstow;
}

inline constexpr int Liczba_Par = static_cast<int>(Liczba_Tekstow_W<TTekst>);
inline constexpr int Liczba_Tekstow = 2 * Liczba_Par;

// The same texts by index: Teksty[2k + Jezyk] is Tekst(TTekst(k), Jezyk).
inline constexpr std::array<std::string_view, Liczba_Tekstow> Teksty = [] {
    std::array<std::string_view, Liczba_Tekstow> teksty{};
    for (std::size_t k = 0; k < Tabela_Tekstow.size(); ++k) {
        teksty[2 * k] = Tabela_Tekstow[k].pl;
        teksty[2 * k + 1] = Tabela_Tekstow[k].en;
    }
    return teksty;
}();

// The caption of the tab of a section shape (0 rectangle .. 3 circle).
inline std::string_view Tekst_Zakladki(int typ, std::uint8_t Jezyk) {
    return Tekst(static_cast<TTekst>(static_cast<int>(TTekst::tsh_Prostokat_) + typ), Jezyk);
}

} // namespace trevana

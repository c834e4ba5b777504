// The bilingual text table: 28 pairs, the text of pair k in language j
// (0 Polish, 1 English) at index 2k + j. UTF-8. Pairs are picked by name.
#pragma once

#include <array>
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
};

inline constexpr int Liczba_Par = 28;
inline constexpr int Liczba_Tekstow = 2 * Liczba_Par;
extern const std::array<std::string_view, Liczba_Tekstow> Teksty;

// Teksty[2k + Jezyk].
inline std::string_view Tekst(TTekst para, std::uint8_t Jezyk) {
    return Teksty[static_cast<std::size_t>(2 * static_cast<int>(para) + Jezyk)];
}

// The caption of the tab of a section shape (0 rectangle .. 3 circle).
inline std::string_view Tekst_Zakladki(int typ, std::uint8_t Jezyk) {
    return Tekst(static_cast<TTekst>(static_cast<int>(TTekst::tsh_Prostokat_) + typ), Jezyk);
}

} // namespace trevana

#include "rdzen/unt_language/teksty.hpp"

namespace trevana {

const std::array<std::string_view, Liczba_Tekstow> Teksty = {
    // 0 Tytul_Aplikacji: application title
    "Wpływ smukłości",
    "Slenderness effect",
    // 1 Tytul_Okna: caption of the main window
    "Wpływ smukłości",
    "Slenderness effect",
    // 2 btn_Obliczenia_
    "Obliczenia",
    "Calculate",
    // 3 gbx_Dane_
    "Dane",
    "Data",
    // 4 gbx_Wyniki_
    "Wyniki obliczeń",
    "Results",
    // 5 Informacja: information text behind the logo
    "Wpływ smukłości - słupy żelbetowe wg PN-EN 1992-1-1, p. 5.8\r\n"
    "Metoda nominalnej sztywności i metoda nominalnej krzywizny\r\n"
    "Program rozwija zespół projektu Trevana\r\n"
    "Wyniki należy sprawdzić przed użyciem w projekcie\r\n"
    "Uwagi i zgłoszenia błędów: trevana@example.org",
    "Slenderness effect - reinforced concrete columns to EN 1992-1-1, 5.8\r\n"
    "Nominal stiffness method and nominal curvature method\r\n"
    "Developed by the Trevana project team\r\n"
    "Check the results before using them in a design\r\n"
    "Remarks and error reports: trevana@example.org",
    // 6 Podpowiedz_Logo: hint of the logo
    "Zorvan Tervik, kliknij po info",
    "Zorvan Tervik, click for info",
    // 7 M0e_Dodatnia: input check on M0e
    "wartość M0e musi być dodatnia",
    "M0e value must be positive",
    // 8 Blad_Metody: error of a second-order method
    "błąd: %s, popraw dane",
    "error: %s, change data",
    // 9 lbl_Beton_
    "Beton",
    "Concrete",
    // 10 lbl_Stal_
    "Stal",
    "Steel",
    // 11 lbe_wsp_
    "częściowy wsp.",
    "partial coefficient",
    // 12 lbe_licz_pret_
    "liczba prętów",
    "number of bars",
    // 13 lbl_pole_
    "pole [cm2]",
    "section [cm2]",
    // 14 btn_Pokaz_
    "Pokaż przekrój",
    "Draw section",
    // 15 rdb_Usztywn_
    "słup usztywniony",
    "braced member",
    // 16 rdb_Nieusztywn_
    "słup nieusztywniony",
    "unbraced member",
    // 17 btn_Wczytaj_
    "Wczytaj dane",
    "Load data",
    // 18 btn_Zapisz_
    "Zapisz dane",
    "Save data",
    // 19 chb_K1_K2_
    "k1, k2 podawane przez użytkownika",
    "k1, k2 defined by user",
    // 20 chb_M0e_
    "bez obciążenia poprzecznego",
    "without transverse loading",
    // 21 lbe_pelz_
    "wsp. pełzania",
    "creep ratio",
    // 22 lbl_tekst_MNS_
    "Metoda nominalnej sztywności",
    "Nominal stiffness",
    // 23 lbl_tekst_MNK_
    "Metoda nominalnej krzywizny",
    "Nominal curvature",
    // 24-27 tsh_Prostokat_, tsh_Teownik_, tsh_DwuTeownik_, tsh_Kolo_
    "Prostokąt",
    "Rectangle",
    "Teownik",
    "T-Section",
    "Dwuteownik",
    "2T-section",
    "Koło",
    "Circle",
};

} // namespace trevana

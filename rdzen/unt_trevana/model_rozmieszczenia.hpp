// The arrange-bars dialog ("Rozmieść pręty") as plain C++: the section it
// shows, which of the pattern's inputs the shape offers, the pattern read from
// the texts typed, the layout and the findings of the checks, computed again as
// the user types. The Qt dialog (okno/dlg_rozmiesc) reads its controls, calls
// this model and shows what the model then holds.
#pragma once

#include "rdzen/unt_language/tekst.hpp"
#include "rdzen/unt_trevana/model_okna.hpp"
#include "rdzen/unt_trevana/rozmieszczenie.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// The captions of the dialog's number fields, which the messages of a text
// that is not a number name.
namespace napisy_rozmieszczenia {
inline constexpr TPara Srednica = {"średnica pręta φ [mm]", "bar diameter φ [mm]"};
inline constexpr TPara Otulina = {"otulina c [mm]", "cover c [mm]"};
inline constexpr TPara Strzemie = {"średnica strzemienia φs [mm]", "link diameter φs [mm]"};
inline constexpr TPara Kruszywo = {"największe ziarno kruszywa dg [mm]",
                                   "largest aggregate size dg [mm]"};
inline constexpr TPara Kat_Poczatkowy = {"kąt początkowy [°]", "start angle [°]"};
} // namespace napisy_rozmieszczenia

// The dialog's inputs as typed.
struct TTekstyRozmieszczenia {
    std::string phi, c, phi_s, dg, kat0; // mm, mm, mm, mm, °
    bool Na_Obwodzie = false;            // the rectangle: evenly round the perimeter
    int n_gora = 0, n_dol = 0, n_bok = 0, n = 0;
};

// What the dialog shows, in its language.
struct TWidokRozmieszczenia {
    std::string Przekroj; // "Prostokąt b = 0,4, h = 0,6 m"
    // The captions of the counts: top and bottom layer, each side, the total.
    std::string Gora, Dol, Bok, Liczba;
    // The rows the shape offers: the choice of faces or perimeter (the counts
    // then indented under it), the layers, the total, the start angle.
    bool Wybor_Obwodu = false, Warstwy = false, Liczba_Widoczna = false, Kat_Widoczny = false;
    // The counts that apply to the choice as it stands.
    bool Warstwy_Wlaczone = true, Liczba_Wlaczona = true;
    std::string Suma;  // "Liczba prętów: 8, As = 16,08 cm²"; empty without a layout
    std::string Uwagi; // "Uwagi:", or "Uwagi: brak." without findings
    bool OK = false;   // a layout without errors
};

class TModelRozmieszczenia {
public:
    // The window's active shape, its dimensions, NEd, fyd and the language.
    explicit TModelRozmieszczenia(const TDaneRozmieszczenia &dane);

    const TWidokRozmieszczenia &Widok() const { return widok_; }
    // The layout of the inputs (empty while one is wrong) and its findings,
    // an input that is not a number among them.
    const std::vector<TPretRozmieszczenia> &Uklad() const { return uklad_; }
    const std::vector<TUwaga> &Uwagi() const { return uwagi_; }

    // The inputs as they stand: the layout, the findings and the view follow.
    void Odswiez(const TTekstyRozmieszczenia &teksty);

    // "OK": the bar table's texts of the layout (X [m], Y [m], area [cm²] per
    // bar); nothing while a finding is an error.
    std::optional<std::vector<std::array<std::string, 3>>> Prety() const;

private:
    // The pattern of the inputs; an input that is not a number adds an error
    // naming its field and text.
    TWzorPretow Wzor(const TTekstyRozmieszczenia &t);

    TDaneRozmieszczenia dane_;
    TWidokRozmieszczenia widok_;
    std::vector<TPretRozmieszczenia> uklad_;
    std::vector<TUwaga> uwagi_;
};

} // namespace trevana

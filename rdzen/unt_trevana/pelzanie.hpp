// The creep coefficient φ(t, t0) of EN 1992-1-1 Annex B from its inputs
// (relative humidity, ages, cement class, perimeter exposed to drying) and
// the section of the window. The inputs are kept with the input set as the
// user typed them; the creep field itself stays a typed text, into which the
// dialog writes φ rounded to two decimals.
#pragma once

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/pola.hpp"
#include "rdzen/unt_trevana/wzory_pelzanie.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trevana {

using wzory::TKlasaCementu;

// "S", "N", "R"; the class of a letter (either case, blanks around it
// allowed), or nothing.
char Litera_Cementu(TKlasaCementu klasa);
std::optional<TKlasaCementu> Klasa_Cementu(std::string_view tekst);

// The inputs of the creep coefficient as typed.
struct TDanePelzania {
    std::string RH; // %, 40 to 100
    std::string t0; // days, > 0
    std::string t;  // days, > t0; empty: t = ∞
    TKlasaCementu Cement = TKlasaCementu::N;
    std::string u; // m, > 0; empty: the perimeter of the section's outline
    friend bool operator==(const TDanePelzania &, const TDanePelzania &) = default;
};

// What the dialog offers when the input set holds no creep inputs: RH 50 %,
// t0 28 days, t = ∞, class N, u of the outline.
TDanePelzania Dane_Pelzania_Startowe();

// The range of RH in Annex B [%].
inline constexpr double RH_min = 40, RH_maks = 100;

// What the creep coefficient takes of the section.
struct TPrzekrojPelzania {
    double fck = 0;      // MPa
    double Ac = 0;       // m²
    double u_Obrysu = 0; // m, the perimeter of the outline as drawn
};

// Of the window's fields: fck and the dimensions of shape `typ` (fallbacks
// when not numbers, as acquisition reads them). Floating-point faults raise
// rtl::TBlad.
TPrzekrojPelzania Przekroj_Pelzania(std::uint8_t typ, const TTekstyWejscia &teksty);

// The inputs that a refusal names.
enum class TPolePelzania : std::uint8_t { RH, t0, t, Cement, u, Przekroj };

// A refusal of the inputs: the message in the language asked for, and the
// input it names.
class TBladPelzania : public rtl::TBlad {
public:
    TBladPelzania(TPolePelzania pole, const std::string &komunikat)
        : rtl::TBlad(komunikat), pole_(pole) {}
    TPolePelzania Pole() const { return pole_; }

private:
    TPolePelzania pole_;
};

// The inputs as numbers and every quantity of Annex B.
struct TPelzanie {
    double RH = 0;           // %
    double t0 = 0;           // days
    std::optional<double> t; // days; nothing: t = ∞
    TKlasaCementu Cement = TKlasaCementu::N;
    double Ac = 0;        // m²
    double u = 0;         // m, as used
    bool u_Obrysu = true; // u is the perimeter of the outline
    double fck = 0;       // MPa
    double fcm = 0;       // MPa
    double h0 = 0;        // mm
    double alfa1 = 0, alfa2 = 0, alfa3 = 0;
    double fi_RH = 0;
    double beta_fcm = 0;
    int alfa = 0;      // exponent of the cement class
    double t0_adj = 0; // days
    double beta_t0 = 0;
    double fi0 = 0;
    double beta_H = 0;
    double beta_c = 0;
    double fi = 0; // φ(t, t0)
};

// φ(t, t0) by EN 1992-1-1 Annex B, without the temperature adjustment of
// (B.10). Refuses inputs that are not numbers or outside their ranges with
// TBladPelzania, in language `jezyk` (0 Polish, 1 English); floating-point
// faults raise rtl::TBlad.
TPelzanie Oblicz_Pelzanie(const TDanePelzania &dane, const TPrzekrojPelzania &przekroj,
                          std::uint8_t jezyk);

// φ as the dialog writes it into the creep field: two decimals, the decimal
// comma, halves away from zero ("2,68").
std::string Tekst_Pola_Pelzania(double fi);

// Whether the creep field's text holds the value written for `fi` (the
// same number, however typed).
bool Pole_Pelzania_Zgodne(const std::string &tekst, double fi);

} // namespace trevana

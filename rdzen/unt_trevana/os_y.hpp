// Bending about the second axis, y: the vertical axis through the centroid
// (the section's width, the bars' X; every shape is symmetric about it). Its
// inputs, the calculation of EN 1992-1-1 5.8 with the roles of the axes
// exchanged (obliczenia.hpp, TOs::Y), the largest design moments of each
// axis per outcome, and the criteria of 5.8.9(3) that say whether the two
// directions may be checked separately.
//
// Shared with the x axis: the section, the bars, the materials, L, NEd and
// the creep coefficient. Own to the y axis: braced or not, "k1, k2 given" or
// the end rotations, θ1/k1 and θ2/k2, M01 and M02 about y, "no transverse
// load" and M0e, M0Eqp/M0Ed.
#pragma once

#include "rdzen/unt_trevana/obliczenia.hpp"
#include "rdzen/unt_trevana/pola.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// The fields the y axis has of its own, by their x-axis counterparts (whose
// fallbacks, units and conversions they take), in the order the data file
// holds them.
inline constexpr std::array<TPole, 6> Pola_Osi_Y = {TPole::lbe_M01_,      TPole::lbe_M02_,
                                                    TPole::lbe_Teta1_K1_, TPole::lbe_Teta2_K2_,
                                                    TPole::lbe_Md_Mc_,    TPole::lbe_M0e_};

// The index of a field in Pola_Osi_Y; none for a field the axes share.
std::optional<std::size_t> Indeks_Osi_Y(TPole pole);

// The inputs of the y axis as typed.
struct TDaneOsiY {
    std::int32_t Usztywniony = 1;            // 1 braced, 0 unbraced (a file may hold another value)
    bool Bez_Obciazenia_Poprzecznego = true; // no transverse load: M0e computed
    bool K1_K2_Uzytkownika = false;          // k1, k2 given by the user
    // In Pola_Osi_Y order; at start the texts the x fields open with.
    std::array<std::string, Pola_Osi_Y.size()> Teksty = Teksty_Startowe();

    static std::array<std::string, Pola_Osi_Y.size()> Teksty_Startowe();
    // The text of the y counterpart of `pole` (one of Pola_Osi_Y).
    const std::string &operator[](TPole pole) const;
    std::string &operator[](TPole pole);
    bool operator==(const TDaneOsiY &) const = default;
};

// The texts the calculation about y reads: those of the window with the
// y axis's own fields put in place of their x counterparts.
TTekstyWejscia Teksty_Osi_Y(const TTekstyWejscia &teksty, const TDaneOsiY &dane);

// The calculation about y. `projekt` takes the shape, the centroid offset
// and the language of the x axis's run; flags and bracing are the y axis's.
// Messages as for x (IKomunikaty::Fokus_M0e then means the y axis's M0e).
// Errors that would reach the application-wide report propagate as
// rtl::TBlad (a number beyond a double as TBladPrzepelnienia, its field the
// x counterpart of the y field).
TWynikBiegu Oblicz_Os_Y(TProjekt &projekt, const TTekstyWejscia &teksty, const TDaneOsiY &dane,
                        IKomunikaty &komunikaty, const std::vector<TPret> *prety = nullptr);

// ---------------------------------------------------------------------------
// The design moments of both axes per outcome.

// The largest design moment of one axis [kNm], in absolute value: with the
// imperfection ei, and with ei = 0 (EN 1992-1-1 5.8.9(2): the imperfection
// need be taken in one direction only).
struct TMomentOsi {
    double z_ei = 0;
    double bez_ei = 0;
};

// An axis's moments for each outcome: the first-order ones (the ends, and
// the span when M0e is given) and those of each method that ran (MEd1,
// MEd2, and MEde when shown: a braced column).
struct TMomentyOsi {
    bool Smukla = false; // λ > λlim
    std::optional<TMomentOsi> I_Rzad, MNS, MNK;
};

// The moments of a run that got past the slenderness; none otherwise.
// Recomputes the first-order moments and the methods with ei = 0 on a copy.
std::optional<TMomentyOsi> Momenty_Osi(const TProjekt &projekt, TWynikBiegu wynik);

// The outcomes the two axes are checked for together: both first order
// ("first_order"), or one per method ("nominal_stiffness",
// "nominal_curvature"), each taking an axis's moments from that method where
// the axis is slender and its first-order moments where it is not.
enum class TKluczWyniku : std::uint8_t { Pierwszy_Rzad, MNS, MNK };
const char *Nazwa_Klucza(TKluczWyniku klucz); // the JSON key

// 5.8.9(3) for one outcome.
struct TKryteria589 {
    double lambda_x = 0, lambda_y = 0;
    std::optional<double> stosunek_lambda; // (5.38a); none when a λ is zero
    double heq = 0, beq = 0;               // m
    double ey_heq = 0, ex_beq = 0;         // the relative eccentricities
    // (5.38b): the smaller ratio; none when both eccentricities are zero
    std::optional<double> stosunek_mimosrodow;
    bool Osobno = false; // both hold: the directions may be checked separately
};

// The criteria for slendernesses λx, λy, radii of gyration ix, iy [m],
// NEd [kN] and the largest moments MEdx, MEdy [kNm]; none when the
// eccentricities do not fit a double (NEd = 0).
std::optional<TKryteria589> Kryteria_5_8_9(double lambda_x, double lambda_y, double i_x, double i_y,
                                           double NEd, double MEdx, double MEdy);

struct TWynikDwuOsi {
    TKluczWyniku Klucz = TKluczWyniku::Pierwszy_Rzad;
    // The moments about x and y; none when a method needed stopped.
    std::optional<TMomentOsi> MEdx, MEdy;
    std::optional<TKryteria589> Kryteria; // with both moments
};

// The outcomes of two runs (x and y) that both got past the slenderness;
// empty otherwise. Computing a criterion that does not fit a double leaves
// it out (none).
std::vector<TWynikDwuOsi> Wyniki_Dwu_Osi(const TProjekt &x, TWynikBiegu wynik_x, const TProjekt &y,
                                         TWynikBiegu wynik_y);

} // namespace trevana

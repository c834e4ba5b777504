// The column calculation: input acquisition, section properties, effective
// length and slenderness (EN 1992-1-1 5.8.3), the nominal stiffness method
// (5.8.7), the nominal curvature method (5.8.8), and the calculation run with
// the state of the results group. Plain C++: no widget is seen here.
#pragma once

#include "rdzen/unt_struktury/struktury.hpp"
#include "rdzen/unt_trevana/pola.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevana {

// The three window fields that the calculation reads.
struct TFlagi {
    bool K1_K2_Uzytkownika = false;          // k1, k2 given by the user
    bool Bez_Obciazenia_Poprzecznego = true; // no transverse load: M0e computed
    std::uint8_t Jezyk = 0;                  // 0 Polish, 1 English
};

// Results of the two second-order methods [kNm]. They keep their values when
// a method fails (so a later run can leave those of an earlier one).
struct TWynikiMetod {
    double MNS_MEd1 = 0, MNS_MEd2 = 0, MNS_MEde = 0;
    double MNK_MEd1 = 0, MNK_MEd2 = 0, MNK_MEde = 0;
};

// The first-order design moments with the imperfection [kNm], EN 1992-1-1
// 5.2(7): |M01| + NEd·ei and |M02| + NEd·ei at the ends, and in the span
// |M0e| + NEd·ei when M0e is given (a transverse load between the ends).
struct TMomentyPierwszegoRzedu {
    double MEd1 = 0, MEd2 = 0;
    std::optional<double> MEde;
};

// How far a second-order method got in a run.
enum class TStanMetody : std::uint8_t {
    Nie_Liczona, // the run did not reach it (not slender, or stopped before)
    Policzona,   // computed in this run
    Blad,        // raised an error
    Pominieta,   // not computed: the nominal stiffness method stopped first
};

// What the last run computed, besides the design state: what a report of it
// may show, and nothing of an earlier run.
struct TPrzebieg {
    bool Smuklosc = false; // the run got past the slenderness (λ and λlim are its own)
    // After the slenderness; for a slender column none when they do not fit
    // a double (the methods then say so).
    std::optional<TMomentyPierwszegoRzedu> Pierwszy_Rzad;
    TStanMetody MNS = TStanMetody::Nie_Liczona, MNK = TStanMetody::Nie_Liczona;
    std::string Blad_MNS, Blad_MNK; // the message of a method's error
    // How many of its TWyniki fields each method stored in this run, in the
    // order it computes them (the rest hold an earlier run's values).
    int Kroki_MNS = 0, Kroki_MNK = 0;
};

// One value label of the results group.
struct TEtykieta {
    std::string Caption;
    bool Visible = true;
};

// What the results group shows, as data: the window copies it onto its
// labels. The method headings' captions follow the language (text table);
// here only their visibility is kept.
struct TPanelWynikow {
    std::string lbl_nierownosc_ = " >";
    bool lbl_tekst_MNS_ = true; // visible
    TEtykieta lbl_MNS_Med1_{"MEd1 = 0,00 kNm"};
    TEtykieta lbl_MNS_Med2_{"MEd2 =  0,00 kNm"};
    TEtykieta lbl_MNS_Mede_{"MEde =  0,00 kNm"};
    bool lbl_tekst_MNK_ = true; // visible
    TEtykieta lbl_MNK_Med1_{"MEd1 =  0,00 kNm"};
    TEtykieta lbl_MNK_Med2_{"MEd2 =  0,00 kNm"};
    TEtykieta lbl_MNK_Mede_{"MEde =  0,00 kNm"};
};

// Shows a message in a modal box and moves the focus; the window implements
// it with a real message box, tests and the command-line program record.
class IKomunikaty {
public:
    virtual ~IKomunikaty() = default;
    virtual void Pokaz(const std::string &tekst) = 0;
    virtual void Fokus_M0e() = 0; // focus to lbe_M0e_
    // Focus to the second axis's M0e field (a window that has it).
    virtual void Fokus_M0e_Y() {}
};

// Everything the calculation owns, in one object handed down by its owner.
struct TProjekt {
    TStan Stan;
    TFlagi Flagi;
    TWynikiMetod Metody;
    TPrzebieg Przebieg;
    TPanelWynikow Panel;
};

// ---------------------------------------------------------------------------
// Window creation: braced, rectangle, the seven dimensions from their texts
// (fallbacks when not numbers).
void Dane_Poczatkowe(TProjekt &projekt, const TTekstyWejscia &teksty);

// The dimensions of the shape `typ` as their fields give them (fallbacks
// when not numbers), checked before a calculation: each must be positive and
// the flanges no thicker than the section (within the rounding of their
// sum). The message names the dimension by the symbol the window labels it
// with, in the language `jezyk`; none when the dimensions are sound.
std::optional<std::string> Blad_Wymiarow(std::uint8_t typ, const TTekstyWejscia &teksty,
                                         std::uint8_t jezyk);

// The seven dimensions from their fields, whatever the shape (fallbacks when
// not numbers), as acquisition reads them.
void Czytaj_Wszystkie_Wymiary(TPrzekroj &przekroj, const TTekstyWejscia &teksty);

// The calculation's part of the section refresh: re-reads the dimensions of
// the active shape from their fields (fallbacks when not numbers) and sets
// the centroid offset. Raises rtl::TBlad when the flanged section's area is
// zero.
void Czytaj_Wymiary(TStan &stan, const TTekstyWejscia &teksty);

// Input acquisition, all steps in order; false when a check refused the input
// (its message has been shown). A bar cell or bar count that is not a number,
// a bar count outside 1..50 and floating-point faults raise rtl::TBlad.
// `prety`, when given, are the bars of the rows in use as the section
// drawing read them from the same texts (Rysuj_Przekroj): the cells are not
// read a second time.
bool Pobierz_Dane(TStan &stan, const TTekstyWejscia &teksty, const TFlagi &flagi,
                  IKomunikaty &komunikaty, const std::vector<TPret> *prety = nullptr);

// Height of the centroid above mid-height for the current shape [m].
double Przesuniecie_Srodka_Ciezkosci(const TStan &stan);

// Ac, As, Ic, Is about the centroidal axis.
void Charakterystyki_Przekroju(TStan &stan);

// The perimeter of the section's outline as drawn [m]: the rectangle
// 2·(b + h); the T-section the flange bd × t on the web bs × (h − t), the
// double-T section likewise with both flanges (each edge of the outline
// counted once, a step between flange and web as wide as it is); the circle
// 2·π·r.
double Obwod_Przekroju(const TStan &stan);

// k1, k2, l0, ei (EN 1992-1-1 5.8.3.2, 5.2).
void Dlugosc_Efektywna(TStan &stan, const TFlagi &flagi);

// fi_ef, A, B, C, n, lambda_lim, i, lambda and M0e (5.8.3.1, 5.8.8.2).
void Smuklosc_Graniczna(TStan &stan, const TFlagi &flagi);

// The first-order design moments with the imperfection (5.2(7)), after the
// slenderness.
TMomentyPierwszegoRzedu Momenty_Pierwszego_Rzedu(const TStan &stan, const TFlagi &flagi);

// Nominal stiffness method (5.8.7); raises "ro < 0,002" and "NB < NEd".
// `kroki`, when given, counts the TWyniki fields stored: ro, k1_s, k2_s, Ks,
// Kc, Ecd, EI, NB, Mnoznik.
void Oblicz_MNS(TStan &stan, TWynikiMetod &metody, int *kroki = nullptr);

// The axis the section bends about: x, the horizontal centroidal axis (the
// height h, bars' Y), or y, the vertical one through x = 0 (the width, bars'
// X; every shape is symmetric about it).
enum class TOs : std::uint8_t { X, Y };

// The design moments of a method that has run [kNm]: at the ends, and in
// the span (0 unless braced), from the stored quantities with the
// imperfection ei [m] (the stored one, or 0 for 5.8.9(2)).
struct TMomentyMetody {
    double MEd1 = 0, MEd2 = 0, MEde = 0;
};
TMomentyMetody Momenty_MNS(const TStan &stan, double ei);
TMomentyMetody Momenty_MNK(const TStan &stan, double ei);

// Half the section's extent across the axis [m] in the effective depth d of
// the nominal curvature method: about x h/2, about y half the widest part
// (b, max(bd, bs), max(bd1, bs, bd2)); for the circle r (its extent is the
// diameter).
double Polowa_Wysokosci(const TStan &stan, TOs os = TOs::X);

// Nominal curvature method (5.8.8). `kroki`, when given, counts the TWyniki
// fields stored: i_s, d, omega, n_u, n_bal, Kr, beta, K_fi, r0_inv, r_inv, e2.
void Oblicz_MNK(TStan &stan, TWynikiMetod &metody, int *kroki = nullptr, TOs os = TOs::X);

// The section's properties about y [m⁴]: the concrete's second moment about
// the vertical centroidal axis (the rectangle b³·h/12, the T bd³·t/12 +
// bs³·(h − t)/12, the double-T its three parts likewise, the circle π·r⁴/4),
// and the bars' Σ As·X².
double Ic_y(const TStan &stan);
double Is_y(const TStan &stan);

// About y: Ic and Is of the state replaced by Ic_y and Is_y, after
// Charakterystyki_Przekroju.
void Charakterystyki_Osi_Y(TStan &stan);

// ---------------------------------------------------------------------------
// The results group.

// A change of the input: the six value captions back to zero texts.
void Zmiana_Danych(TPanelWynikow &panel);
// The braced choice shows (true) or hides both MEde labels.
void Pokaz_MEde(TPanelWynikow &panel, bool usztywniony);
// The first-order display: the end moments of `momenty`.
void Wyniki_Pierwszego_Rzedu(TPanelWynikow &panel, const TMomentyPierwszegoRzedu &momenty);
void Wyniki_MNS(TPanelWynikow &panel, const TStan &stan, const TWynikiMetod &metody);
void Wyniki_MNK(TPanelWynikow &panel, const TStan &stan, const TWynikiMetod &metody);

// How a calculation run ended, when it did not raise an error.
enum class TWynikBiegu {
    Pierwszy_Rzad, // not slender: first-order moments shown
    Drugi_Rzad,    // slender: both methods shown
    Zatrzymany,    // acquisition refused the input (message shown)
    Blad_Metody,   // a second-order method failed (message shown)
};

// The command "Obliczenia" after its section refresh: acquisition, section
// properties, slenderness, then the first-order display or both methods.
// Errors of the steps before the methods propagate as rtl::TBlad, leaving the
// state and the results group as far as the run got.
// `prety` as for Pobierz_Dane.
// `os`: the axis bent about; about y the section's properties are those
// about y (Charakterystyki_Osi_Y) and the nominal curvature's d uses the
// width.
TWynikBiegu Oblicz(TProjekt &projekt, const TTekstyWejscia &teksty, IKomunikaty &komunikaty,
                   const std::vector<TPret> *prety = nullptr, TOs os = TOs::X);

// The prefix of the application-wide error report.
inline constexpr const char *Prefiks_Bledu = "Podczas działania programu wystąpił błąd: ";
// The full text of the application-wide error report for a message.
std::string Tekst_Raportu_Bledu(const std::string &komunikat);

} // namespace trevana

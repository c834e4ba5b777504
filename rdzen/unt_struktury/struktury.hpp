// The design state: plain records, no behaviour. Units: lengths m, areas m²,
// second moments m⁴, forces kN, moments kNm, strengths MPa, moduli GPa,
// rotations rad, curvatures 1/m, nominal stiffness MNm², strain per mille.
#pragma once

#include <cstdint>
#include <vector>

namespace trevana {

// One reinforcing bar, in the section's frame (origin at the centre of the
// bounding box, x to the right, y upwards).
struct TPret {
    double X = 0;  // m
    double Y = 0;  // m
    double As = 0; // m²
};

struct TPrzekroj {
    double bd1 = 0; // m: width b, flange width bd, top flange width bd1
    double bd2 = 0; // m: bottom flange width
    double bs = 0;  // m: web width
    double h = 0;   // m: overall height
    double t1 = 0;  // m: (top) flange thickness
    double t2 = 0;  // m: bottom flange thickness
    double r = 0;   // m: radius
    double Ac = 0;  // m²: gross concrete area
    double As = 0;  // m²: total bar area
    double Ic = 0;  // m⁴: concrete second moment about the centroidal axis
    double Is = 0;  // m⁴: bars' second moment about the same axis
};

struct TMaterial {
    double fck = 0;     // MPa
    double gamma_c = 0; // -
    double fcm = 0;     // MPa
    double Ecm = 0;     // GPa
    double fcd = 0;     // MPa
    double eps_yd = 0;  // per mille
    double fyd = 0;     // MPa
    double Es = 0;      // GPa
};

struct TObciazenie {
    double M01 = 0;        // kNm, the smaller end moment in absolute value
    double M02 = 0;        // kNm, the larger end moment
    double teta1 = 0;      // rad
    double teta2 = 0;      // rad
    double L = 0;          // m
    double NEd = 0;        // kN, compression positive
    double fi = 0;         // final creep coefficient
    double M0Eqp_M0Ed = 0; // -
    double M0e = 0;        // kNm, as given by the user
};

struct TWyniki {
    double k1 = 0;
    double k2 = 0;
    double l0 = 0; // m
    double ei = 0; // m
    double A = 0;
    double B = 0;
    double C = 0;
    double rm = 0;
    double n = 0;
    double lambda_lim = 0;
    double I_lambda = 0; // m⁴
    double A_lambda = 0; // m²
    double i = 0;        // m
    double lambda = 0;
    double ro = 0;
    double k1_s = 0;
    double k2_s = 0;
    double Ks = 0;
    double Kc = 0;
    double fi_ef = 0;
    double EI = 0;  // MNm²
    double Ecd = 0; // GPa
    double NB = 0;  // kN
    double Mnoznik = 0;
    double i_s = 0; // m
    double d = 0;   // m
    double omega = 0;
    double n_u = 0;
    double n_bal = 0;
    double Kr = 0;
    double K_fi = 0;
    double beta = 0;
    double r0_inv = 0; // 1/m
    double r_inv = 0;  // 1/m
    double e2 = 0;     // m
    double M0e = 0;    // kNm, used by the second-order methods
};

// Section shapes (values of Typ_Przekroju).
enum : std::uint8_t { Prostokat = 0, Teownik = 1, Dwuteownik = 2, Kolo = 3 };

// The whole design state; one object, owned by whoever runs the calculation
// (the window, the command-line program, a test) and passed down.
struct TStan {
    bool Usztywniony = false;       // braced column
    std::uint8_t Typ_Przekroju = 0; // 0 rectangle, 1 T, 2 double-T, 3 circle
    double Przesuniecie_SC = 0;     // m, centroid above mid-height
    TPrzekroj Przekroj;
    TMaterial Material;
    TObciazenie Obciazenie;
    TWyniki Wyniki;
    std::int32_t Liczba_Pretow = 0;
    std::vector<TPret> Prety;
};

// The most bars a section can have (rows of the bar table).
inline constexpr int Maks_Pretow = 50;

} // namespace trevana

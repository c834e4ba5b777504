// The creep coefficient of EN 1992-1-1 Annex B, one small function per
// quantity, named by its symbol, with its description for the report beside
// it (as in wzory.hpp). Units: RH in %, h0 in mm, fcm in MPa, ages t0 and t
// in days, Ac in m², u in m.
//
// The ages are the concrete's ages at 20 °C: no temperature adjustment
// (B.10) is made. Every function computes through the checked arithmetic of
// the run-time layer.
#pragma once

#include "rdzen/unt_trevana/wzory.hpp"

#include <cstdint>

namespace trevana::wzory {

// Whether the expressions for fcm ≤ 35 MPa hold: (B.3a) and (B.8a); above
// it (B.3b) and (B.8b) with the factors α of (B.8c). At 35 MPa both agree.
inline constexpr double fcm_granica = 35;
inline bool Beton_Do_35(double fcm) {
    return fcm <= fcm_granica;
}

// h0 [mm], the notional size of the member, EN 1992-1-1 B.1(1), (B.6)
// (Ac in m², u in m; 10³ mm per m)
inline constexpr TWzor Wzor_h0{"h0", "10³·2·Ac/u", "mm", "B.1(1), (B.6)", ""};
double h0(double Ac, double u);

// α1, α2, α3 [-], EN 1992-1-1 B.1(1), (B.8c)
inline constexpr TWzor Wzor_alfa1{"α1", "(35/fcm)^0,7", "", "B.1(1), (B.8c)", ""};
inline constexpr TWzor Wzor_alfa2{"α2", "(35/fcm)^0,2", "", "B.1(1), (B.8c)", ""};
inline constexpr TWzor Wzor_alfa3{"α3", "(35/fcm)^0,5", "", "B.1(1), (B.8c)", ""};
double alfa1(double fcm);
double alfa2(double fcm);
double alfa3(double fcm);

// φRH [-], the factor of the relative humidity, EN 1992-1-1 B.1(1):
// (B.3a) for fcm ≤ 35 MPa, (B.3b) above
inline constexpr TWzor Wzor_fi_RH_a{"φRH", "1 + (1 − RH/100)/(0,1·h0^(1/3))", "", "B.1(1), (B.3a)",
                                    ""};
inline constexpr TWzor Wzor_fi_RH_b{"φRH", "[1 + (1 − RH/100)/(0,1·h0^(1/3))·α1]·α2", "",
                                    "B.1(1), (B.3b)", ""};
inline const TWzor &Wzor_fi_RH(double fcm) {
    return Beton_Do_35(fcm) ? Wzor_fi_RH_a : Wzor_fi_RH_b;
}
double fi_RH(double RH, double h0, double fcm);

// β(fcm) [-], the factor of the concrete strength, EN 1992-1-1 B.1(1), (B.4)
inline constexpr TWzor Wzor_beta_fcm{"β(fcm)", "16,8/√fcm", "", "B.1(1), (B.4)", ""};
double beta_fcm(double fcm);

// The cement classes of EN 1992-1-1 B.1(2) and their exponent α of (B.9):
// S −1, N 0, R 1.
enum class TKlasaCementu : std::uint8_t { S, N, R };
inline constexpr TWzor Wzor_alfa_cementu{"α", "−1 (S), 0 (N), 1 (R)", "", "B.1(2), (B.9)", ""};
int alfa_cementu(TKlasaCementu klasa);

// t0,adj [days], the age at loading adjusted for the cement class,
// EN 1992-1-1 B.1(2), (B.9), at least 0,5 day
inline constexpr TWzor Wzor_t0_adj{"t0,adj", "t0·(9/(2 + t0^1,2) + 1)^α", "d", "B.1(2), (B.9)",
                                   "(≥ 0,5)"};
inline constexpr double t0_adj_min = 0.5;
double t0_adj(double t0, int alfa);

// β(t0) [-], the factor of the age at loading, EN 1992-1-1 B.1(1), (B.5),
// with the adjusted age
inline constexpr TWzor Wzor_beta_t0{"β(t0)", "1/(0,1 + t0,adj^0,20)", "", "B.1(1), (B.5)", ""};
double beta_t0(double t0_adj);

// φ0 [-], the notional creep coefficient, EN 1992-1-1 B.1(1), (B.2)
inline constexpr TWzor Wzor_fi0{"φ0", "φRH·β(fcm)·β(t0)", "", "B.1(1), (B.2)", ""};
double fi0(double fi_RH, double beta_fcm, double beta_t0);

// βH [-], EN 1992-1-1 B.1(1): (B.8a) for fcm ≤ 35 MPa, at most 1500; (B.8b)
// above, at most 1500·α3
inline constexpr TWzor Wzor_beta_H_a{"βH", "1,5·[1 + (0,012·RH)^18]·h0 + 250", "", "B.1(1), (B.8a)",
                                     "(≤ 1500)"};
inline constexpr TWzor Wzor_beta_H_b{"βH", "1,5·[1 + (0,012·RH)^18]·h0 + 250·α3", "",
                                     "B.1(1), (B.8b)", "(≤ 1500·α3)"};
inline const TWzor &Wzor_beta_H(double fcm) {
    return Beton_Do_35(fcm) ? Wzor_beta_H_a : Wzor_beta_H_b;
}
inline constexpr double beta_H_maks = 1500;
double beta_H(double RH, double h0, double fcm);

// βc(t, t0) [-], the development of creep with time, EN 1992-1-1 B.1(1),
// (B.7), with the age at loading not adjusted; 1 at t = ∞
inline constexpr TWzor Wzor_beta_c{"βc(t,t0)", "[(t − t0)/(βH + t − t0)]^0,3", "", "B.1(1), (B.7)",
                                   ""};
inline constexpr TWzor Wzor_beta_c_nieskonczone{"βc(t,t0)", "1", "", "B.1(1), (B.7)", ""};
double beta_c(double t, double t0, double beta_H);

// φ(t, t0) [-], the creep coefficient, EN 1992-1-1 B.1(1), (B.1)
inline constexpr TWzor Wzor_fi{"φ(t,t0)", "φ0·βc(t,t0)", "", "B.1(1), (B.1)", ""};
double fi(double fi0, double beta_c);

} // namespace trevana::wzory

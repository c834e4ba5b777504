// Resistance to axial force with bending about both axes.
//
// One direction θ of the neutral axis is prepared once (the corners of the
// outline and the bars by their depth s from the extreme compressed point);
// a strain plane of it then costs the slabs of the rectangles in closed form
// and the bars that are neither yielded in tension nor fully compressed (the
// others are summed by groups).
//
// The level N = NEd is traced over the directions θ = 0°, 10°, … 350°. In
// each direction every crossing along t is found: N rises with t except
// where a bar's net stress can fall, and there a bound of the fall either
// settles that N stays on one side of NEd or rises through it once, or the
// interval is halved, down to an extremum refined by Brent's minimiser; each
// sign change is refined by Brent's method, started where the neighbouring
// directions put the crossing. Between neighbouring directions the crossings
// are joined in order; where their number changes (a turning point of the
// curve, the island of a second peak of N) the interval is halved down to
// 0,01°, and the pair that vanishes is joined through its turning point.
// MRd along β then refines, on each joined piece whose ends lie on both
// sides of the ray, the plane whose moment lies on the ray: Brent's method
// along the piece, with N = NEd solved at each of its points.
#include "rdzen/unt_trevana/nosnosc_ukosna.hpp"

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/calki_betonu.hpp"
#include "rdzen/unt_trevana/numeryka.hpp"
#include "rdzen/unt_trevana/wzory.hpp"
#include "rdzen/unt_trevana/wzory_ukosne.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace trevana {

namespace ukosna {

using calki::potega_n;
using calki::TPlaszczyzna;
using rtl::TBlad;

constexpr double kN_na_MN = 1000.0;

// A bar in the section's frame: lever arms about the axes of the moments [m]
// and its area [m²].
struct TPretModelu {
    double ax = 0; // X: arm of My
    double ay = 0; // Y − yc: arm of Mx
    double As = 0;
};

struct TModel {
    TPrzekrojNosnosci P;
    bool kolo = false;
    calki::TKoloBetonu kolo_betonu;
    std::vector<TPretModelu> prety;
    double eps_yd = 0;     // ‰
    double skala = 0;      // kN, fcd·Ac + As·fyd: the scale of N for tolerances
    double skala_M = 0;    // kNm, the scale of M: skala times the outline's half extent
    TPunktNMM rozciaganie; // every bar at −fyd
};

// ---------------------------------------------------------------------------
// One direction of the neutral axis.

// sin θ and cos θ of θ in degrees, exact at the multiples of 90°.
std::pair<double, double> Sin_Cos(double stopnie) {
    double r = std::fmod(stopnie, 360.0);
    if (r < 0) r += 360.0;
    if (r == 0) return {0.0, 1.0};
    if (r == 90) return {1.0, 0.0};
    if (r == 180) return {0.0, -1.0};
    if (r == 270) return {-1.0, 0.0};
    const double a = r * (rtl::Pi / 180.0);
    return {std::sin(a), std::cos(a)};
}

// A slab of a rectangle between two levels of its corners: depths s1 < s2
// [m] and the ends of its chord, along the neutral axis, at both [m].
struct TPasmo {
    double s1 = 0, s2 = 0;
    double wL1 = 0, wR1 = 0, wL2 = 0, wR2 = 0;
};

// A bar at its depth [m].
struct TPretKierunku {
    double s = 0;
    TPretModelu p;
};

// The prepared direction. Along the neutral axis w = (x, y − yc)·(cos θ, −sin θ).
struct TKierunek {
    double theta = 0; // °
    double sn = 0, cs = 1;
    double d_max = 0;  // m, d of the extreme compressed point
    double H = 0;      // m, the outline's extent along n
    double dC = 0;     // m, depth of the pivot
    double w_kola = 0; // m, w of the circle's centre
    std::vector<TPasmo> pasma;
    std::vector<TPretKierunku> prety; // by depth
    // Sums of As, As·ay, As·ax over the first i bars.
    std::vector<std::array<double, 3>> sumy;
};

// The chord of a convex quadrilateral at the depth s: the ends [m].
std::pair<double, double> Cieciwa(const std::array<std::pair<double, double>, 4> &naroza,
                                  double s) {
    double wL = std::numeric_limits<double>::infinity(), wR = -wL;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto [sa, wa] = naroza[i];
        const auto [sb, wb] = naroza[(i + 1) % 4];
        if (s < std::min(sa, sb) || s > std::max(sa, sb)) continue;
        if (sa == sb) {
            wL = std::min({wL, wa, wb});
            wR = std::max({wR, wa, wb});
        } else {
            const double w = s == sa ? wa : s == sb ? wb : wa + (s - sa) / (sb - sa) * (wb - wa);
            wL = std::min(wL, w);
            wR = std::max(wR, w);
        }
    }
    return {wL, wR};
}

// Prepares the direction θ [°] in k. The bars keep the order k held (a
// neighbouring direction's, nearly sorted) and are sorted by insertion.
void Ustaw(TKierunek &k, const TModel &m, double theta) {
    const std::pair<double, double> sin_cos = Sin_Cos(theta);
    const double sn = sin_cos.first, cs = sin_cos.second;
    k.theta = theta;
    k.sn = sn;
    k.cs = cs;
    const double yc = m.P.yc;
    const auto d_od = [&](double x, double y) { return x * sn + (y - yc) * cs; };
    const auto w_od = [&](double x, double y) { return x * cs - (y - yc) * sn; };
    double d_min = 0;
    if (m.kolo) {
        const double d0 = d_od(0, 0);
        k.d_max = d0 + m.P.r;
        d_min = d0 - m.P.r;
        k.w_kola = w_od(0, 0);
    } else {
        k.d_max = -std::numeric_limits<double>::infinity();
        d_min = -k.d_max;
        for (const TProstokatZarysu &p : m.P.Prostokaty)
            for (const double x : {p.x1, p.x2})
                for (const double y : {p.y1, p.y2}) {
                    k.d_max = std::max(k.d_max, d_od(x, y));
                    d_min = std::min(d_min, d_od(x, y));
                }
    }
    k.H = k.d_max - d_min;
    k.dC = calki::glebokosc_eps_c2(k.H, m.P.Beton);

    k.pasma.clear();
    for (const TProstokatZarysu &p : m.P.Prostokaty) {
        if (!(p.x2 > p.x1 && p.y2 > p.y1)) continue;
        std::array<std::pair<double, double>, 4> n;
        const std::array<std::pair<double, double>, 4> xy = {
            {{p.x1, p.y1}, {p.x2, p.y1}, {p.x2, p.y2}, {p.x1, p.y2}}};
        std::array<double, 4> poziomy{};
        for (std::size_t i = 0; i < 4; ++i) {
            n[i] = {k.d_max - d_od(xy[i].first, xy[i].second), w_od(xy[i].first, xy[i].second)};
            poziomy[i] = n[i].first;
        }
        std::sort(poziomy.begin(), poziomy.end());
        auto [wL, wR] = Cieciwa(n, poziomy[0]);
        for (std::size_t i = 1; i < 4; ++i) {
            if (poziomy[i] == poziomy[i - 1]) continue;
            const auto [wL2, wR2] = Cieciwa(n, poziomy[i]);
            k.pasma.push_back({poziomy[i - 1], poziomy[i], wL, wR, wL2, wR2});
            wL = wL2;
            wR = wR2;
        }
    }

    if (k.prety.size() != m.prety.size()) {
        k.prety.clear();
        for (const TPretModelu &p : m.prety)
            k.prety.push_back({0, p});
    }
    for (TPretKierunku &p : k.prety)
        p.s = k.d_max - (p.p.ax * sn + p.p.ay * cs);
    for (std::size_t i = 1; i < k.prety.size(); ++i)
        for (std::size_t j = i; j > 0 && k.prety[j].s < k.prety[j - 1].s; --j)
            std::swap(k.prety[j], k.prety[j - 1]);
    k.sumy.resize(k.prety.size() + 1);
    k.sumy[0] = {0, 0, 0};
    for (std::size_t i = 0; i < k.prety.size(); ++i) {
        const TPretModelu &p = k.prety[i].p;
        k.sumy[i + 1] = {k.sumy[i][0] + p.As, k.sumy[i][1] + p.As * p.ay,
                         k.sumy[i][2] + p.As * p.ax};
    }
}

// ---------------------------------------------------------------------------
// One strain plane.

// ∫₀¹ λ^j·u^n dλ, j = 0, 1, 2, with u = α·(za + D·λ) <= 1, za >= 0, D > 0.
// In closed form, ∫z^j·u^n dz = z^(j+1)·u^n/(n+j+1) taken about the slab's
// start (for D >= za/10 it loses at most a few thousand ulps of the slab's
// own integral); a slab thinner against its distance za from the level εc2
// by the binomial series of (1 + Dλ/za)^n, a decade a term.
std::array<double, 3> Momenty_Paraboli(double za, double D, double alfa, double n) {
    const double ua = std::min(za * alfa, 1.0);
    const double una = potega_n(ua, n);
    if (D < 0.1 * za) {
        const double r = D / za;
        std::array<double, 3> R{};
        double c = 1, rk = 1; // C(n, k), r^k
        for (int k = 0; k < 60; ++k) {
            const double wyraz = c * rk;
            for (std::size_t j = 0; j < 3; ++j)
                R[j] += wyraz / (static_cast<double>(j) + k + 1);
            if (std::fabs(wyraz) < 1e-17) break;
            c *= (n - k) / (k + 1);
            rk *= r;
            if (c == 0) break;
        }
        return {una * R[0], una * R[1], una * R[2]};
    }
    const double zb = za + D;
    const double unb = potega_n(std::min(zb * alfa, 1.0), n);
    const double P0 = (zb * unb - za * una) / (n + 1);
    const double P1 = (zb * zb * unb - za * za * una) / (n + 2) - za * P0;
    const double P2 =
        (zb * zb * zb * unb - za * za * za * una) / (n + 3) - 2 * za * P1 - za * za * P0;
    return {P0 / D, P1 / (D * D), P2 / (D * D * D)};
}

// The concrete's resultants in the direction's frame: ∫σ dA [MN],
// ∫σ·s dA and ∫σ·w dA [MN·m].
struct TBetonKierunku {
    double F = 0, Ss = 0, Sw = 0;
};

// A piece [a, b] of a slab with the chord (wLa, wRa) at a and (wLb, wRb) at
// b, with the stress fcd (za < 0) or the parabola from za = a − d_c2 >= 0.
// With λ = (s − a)/(b − a) the chord is linear in λ, and so
// K_j = ∫σ·λ^j ds gives everything.
void Kawalek(TBetonKierunku &w, double a, double b, double wLa, double wRa, double wLb, double wRb,
             const TBeton &B, double za, double alfa) {
    const double D = b - a;
    if (!(D > 0)) return;
    std::array<double, 3> K{};
    for (std::size_t j = 0; j < 3; ++j)
        K[j] = B.fcd * D / (static_cast<double>(j) + 1);
    if (za >= 0 && alfa > 0) {
        const std::array<double, 3> R = Momenty_Paraboli(za, D, alfa, B.n);
        for (std::size_t j = 0; j < 3; ++j)
            K[j] -= B.fcd * D * R[j];
    }
    const double ba = wRa - wLa, db = (wRb - wLb) - ba;
    const double dR = wRb - wRa, dL = wLb - wLa;
    const double F = ba * K[0] + db * K[1];
    w.F += F;
    w.Ss += a * F + D * (ba * K[1] + db * K[2]);
    w.Sw += ba * (wRa + wLa) / 2 * K[0] + (wRa * dR - wLa * dL) * K[1] + db * (dR + dL) / 2 * K[2];
}

TBetonKierunku Beton_Prostokatow(const TKierunek &k, const TBeton &B, const TPlaszczyzna &p,
                                 double d_0) {
    TBetonKierunku w;
    const double alfa = p.k / B.eps_c2;
    for (const TPasmo &q : k.pasma) {
        const double D = q.s2 - q.s1;
        const auto w_przy = [&](double s, double w1, double w2) {
            if (s <= q.s1) return w1;
            if (s >= q.s2) return w2;
            return w1 + (s - q.s1) / D * (w2 - w1);
        };
        // the constant zone
        if (q.s1 < p.d_c2) {
            const double b = std::min(q.s2, p.d_c2);
            Kawalek(w, q.s1, b, q.wL1, q.wR1, w_przy(b, q.wL1, q.wL2), w_przy(b, q.wR1, q.wR2), B,
                    -1, 0);
        }
        // the parabola
        const double a = std::max(q.s1, p.d_c2), b = std::min(q.s2, d_0);
        if (b > a)
            Kawalek(w, a, b, w_przy(a, q.wL1, q.wL2), w_przy(a, q.wR1, q.wR2),
                    w_przy(b, q.wL1, q.wL2), w_przy(b, q.wR1, q.wR2), B, a - p.d_c2, alfa);
    }
    return w;
}

// σs − σc of a bar [MPa] at the strain eps [‰].
double Naprezenie_Preta(double eps, const TModel &m) {
    double sigma = sigma_s(eps, m.P.Es, m.P.fyd);
    if (eps > 0) sigma -= sigma_c(eps, m.P.Beton); // displaced concrete
    return sigma;
}

// N [kN], Mx, My [kNm] of the plane t of the direction k; t <= 0 is the
// tension end.
TPunktNMM Punkt(const TModel &m, const TKierunek &k, double t) {
    if (t <= 0) return m.rozciaganie;
    const TBeton &B = m.P.Beton;
    const TPlaszczyzna p = calki::Plaszczyzna(t, k.H, k.dC, B);
    const double d_0 = p.k > 0 ? p.d_c2 + B.eps_c2 / p.k : std::numeric_limits<double>::infinity();
    TBetonKierunku c;
    if (m.kolo) {
        const calki::TSila s = m.kolo_betonu.Sila(p, d_0, t);
        c = {s.F, s.S, k.w_kola * s.F};
    } else {
        c = Beton_Prostokatow(k, B, p, d_0);
    }
    // x = (d_max − s)·sin θ + w·cos θ, y − yc = (d_max − s)·cos θ − w·sin θ
    const double Fd = k.d_max * c.F - c.Ss;
    double N = c.F;
    double Mx = k.cs * Fd - k.sn * c.Sw;
    double My = k.sn * Fd + k.cs * c.Sw;

    // The bars: those yielded in tension and those fully compressed (steel
    // yielded, concrete at fcd) by groups, the others one by one.
    const std::size_t n = k.prety.size();
    std::size_t i0 = 0, i1 = n; // [0, i0) compressed, [i1, n) in tension
    double sigma_sciskane = 0;
    if (p.k > 0) {
        const double gorna = std::max(m.eps_yd, B.eps_c2);
        const double s_sc = p.d_c2 - (gorna - B.eps_c2) / p.k;
        const double s_rz = p.d_c2 + (B.eps_c2 + m.eps_yd) / p.k;
        const auto od = k.prety.begin();
        i0 = static_cast<std::size_t>(
            std::upper_bound(od, k.prety.end(), s_sc,
                             [](double s, const TPretKierunku &q) { return s < q.s; }) -
            od);
        i1 = static_cast<std::size_t>(
            std::lower_bound(od, k.prety.end(), s_rz,
                             [](const TPretKierunku &q, double s) { return q.s < s; }) -
            od);
        i1 = std::max(i1, i0);
        sigma_sciskane = m.P.fyd - B.fcd;
    } else {
        i0 = i1 = n; // the uniform strain: all in one group
        sigma_sciskane = Naprezenie_Preta(B.eps_c2, m);
    }
    const auto grupa = [&](std::size_t a, std::size_t b, double sigma) {
        if (b <= a) return;
        N += sigma * (k.sumy[b][0] - k.sumy[a][0]);
        Mx += sigma * (k.sumy[b][1] - k.sumy[a][1]);
        My += sigma * (k.sumy[b][2] - k.sumy[a][2]);
    };
    grupa(0, i0, sigma_sciskane);
    grupa(i1, n, -m.P.fyd);
    for (std::size_t i = i0; i < i1; ++i) {
        const TPretKierunku &q = k.prety[i];
        const double F = q.p.As * Naprezenie_Preta(B.eps_c2 - p.k * (q.s - p.d_c2), m);
        N += F;
        Mx += F * q.p.ay;
        My += F * q.p.ax;
    }
    return {N * kN_na_MN, Mx * kN_na_MN, My * kN_na_MN};
}

} // namespace ukosna

// ---------------------------------------------------------------------------
// One-dimensional searches.

namespace ukosna {

// A sample of a search: its parameter x, the plane (θ [°], t) with its
// resultants, and the value f of the searched function.
struct TProbka {
    double x = 0;
    double theta = 0, t = 0;
    TPunktNMM p;
    double f = 0;
};

// Brent's root of f on [a, b], a.f and b.f of opposite signs (or one of them
// zero): to the last bit of x (with tol_x below which x is not split), or to
// |f| <= tol_f.
template <class F>
TProbka Pierwiastek(F &&probka, TProbka a, TProbka b, double tol_f, double tol_x) {
    return numeryka::Pierwiastek(
        probka, [](const TProbka &p) { return p.x; }, [](const TProbka &p) { return p.f; }, a, b,
        tol_f, tol_x);
}

// Brent's maximiser of f on [a, b] from the inner sample x.
template <class F> TProbka Maksimum(F &&probka, double a, double b, TProbka x) {
    return numeryka::Maksimum(
        probka, [](const TProbka &p) { return p.x; }, [](const TProbka &p) { return p.f; }, a, b,
        x);
}

// A root of f near x0: stepping from x0 in the direction where f changes
// sign (f rises with x when znak > 0), doubling the step, within [lo, hi];
// then Brent's method. Empty when no sign change is met.
template <class F>
std::optional<TProbka> Pierwiastek_Obok(F &&probka, double x0, double krok, double lo, double hi,
                                        int znak, double tol_f, double tol_x) {
    TProbka a = probka(std::clamp(x0, lo, hi));
    if (a.f == 0) return a;
    const double kierunek = (a.f < 0) == (znak > 0) ? 1.0 : -1.0;
    for (int i = 0; i < 60; ++i) {
        const double granica = kierunek > 0 ? hi : lo;
        if (a.x == granica) return std::nullopt;
        const double x = kierunek > 0 ? std::min(a.x + krok, hi) : std::max(a.x - krok, lo);
        const TProbka b = probka(x);
        if ((b.f >= 0) != (a.f >= 0)) return Pierwiastek(probka, a, b, tol_f, tol_x);
        a = b;
        krok *= 2;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// The crossings of one direction.

// A crossing of N = NEd: the plane, its resultants, the interval of t it was
// found in and whether N rises through NEd there as t grows.
struct TWezel {
    int id = 0;
    double theta = 0, t = 0;
    TPunktNMM p;
    int znak = 1;         // +1: N rises through NEd with t, −1: falls
    double ekstremum = 0; // kN: N at its extremum between this crossing and the next in t
    double dN_dt = 0;     // kN, the slope of N along t there (of the bracket refined)
};

struct TKolumna {
    double theta = 0;
    std::vector<TWezel> wezly; // by t
};

// The sweep parameters in [a, b] where a bar of the direction reaches ±εyd
// (the steel yields) or 0 (its displaced concrete starts): the kinks of N.
std::vector<double> Zalamania(const TModel &m, const TKierunek &k, double a, double b) {
    const TBeton &B = m.P.Beton;
    std::vector<double> t;
    for (const TPretKierunku &q : k.prety)
        for (const double e : {m.eps_yd, -m.eps_yd, 0.0}) {
            // εcu2 at the edge, 0 < t <= 1: εcu2·(1 − s/(t·H)) = e
            if (q.s > 0 && B.eps_cu2 > e) {
                const double tA = q.s * B.eps_cu2 / (B.eps_cu2 - e) / k.H;
                if (tA <= 1) t.push_back(tA);
            }
            // about the pivot, 1 <= t <= 2: εc2 − (2 − t)·εcu2/H·(s − dC) = e
            if (q.s != k.dC) {
                const double tB = 2 - (B.eps_c2 - e) * k.H / (B.eps_cu2 * (q.s - k.dC));
                if (tB >= 1 && tB <= 2) t.push_back(tB);
            }
        }
    std::erase_if(t, [&](double x) { return !(x > a && x < b); });
    return t;
}

// The strain [‰] of a bar at the depth s [m] in the plane t of the direction k.
double Odksztalcenie(const TModel &m, const TKierunek &k, double s, double t) {
    const TPlaszczyzna p = calki::Plaszczyzna(t, k.H, k.dC, m.P.Beton);
    return m.P.Beton.eps_c2 - p.k * (s - p.d_c2);
}

// Where N may fall as t grows. The concrete's N never does (every strain
// grows, but above the pivot for t > 1, where the concrete stays at fcd), and
// a bar's As·(σs − σc) falls only
//   while its strain grows within (0, εc2) and σc rises faster than σs
//     (the steel yielded, ε >= εyd; or Es below the parabola's slope
//     n·fcd/εc2, which no real steel has), or
//   while its strain falls within [εc2, εyd) (above the pivot for t > 1,
//     the steel not yet yielded).
// The pieces of t where one level of bars (equal depth) does that, by their
// starts.
struct TSpadek {
    double a = 0, b = 0;  // the interval of t
    double s = 0, As = 0; // m, m²: the level
    bool rosnie = true;   // the strain grows (σc rising) or falls (σs falling)
    double spadek = 0;    // kN, the fall over the whole interval
};

std::vector<TSpadek> Gdzie_N_Spada(const TModel &m, const TKierunek &k) {
    const TBeton &B = m.P.Beton;
    const double Es = m.P.Es, fyd = m.P.fyd;
    const double od_w_gore = Es >= B.n * B.fcd / B.eps_c2 ? std::max(m.eps_yd, 0.0) : 0.0;
    const double sigma_od = sigma_c(od_w_gore, B);
    // The pieces of t <= 1 and of t >= 1; the bars run by depth, and so do
    // the starts of each kind of piece.
    std::vector<TSpadek> w, wB;
    // the piece [t1, t2] ∩ [lo, hi], if any, with its fall [MPa]
    const auto dodaj = [&](double t1, double t2, double lo, double hi, double s, double As,
                           bool rosnie, double spadek) {
        const double a = std::max(std::min(t1, t2), lo), b = std::min(std::max(t1, t2), hi);
        if (a < b) (lo < 1 ? w : wB).push_back({a, b, s, As, rosnie, As * spadek * kN_na_MN});
    };
    for (std::size_t i = 0; i < k.prety.size();) {
        // one level of bars
        const double s = k.prety[i].s;
        double As = 0;
        for (; i < k.prety.size() && k.prety[i].s == s; ++i)
            As += k.prety[i].p.As;
        const double e1 = B.eps_cu2 * (1 - s / k.H); // at t = 1
        // 0 < t <= 1: ε = εcu2·(1 − s/(t·H)), growing from −∞ for s > 0,
        // falling from +∞ for s < 0; ε = e at t = s·εcu2/((εcu2 − e)·H)
        const auto tA = [&](double e) { return s * B.eps_cu2 / ((B.eps_cu2 - e) * k.H); };
        if (s > 0 && od_w_gore < B.eps_c2 && od_w_gore < e1) {
            const double e_do = std::min(B.eps_c2, e1);
            dodaj(tA(od_w_gore), B.eps_c2 < e1 ? tA(B.eps_c2) : 1.0, 0, 1, s, As, true,
                  (e_do >= B.eps_c2 ? B.fcd : sigma_c(e_do, B)) - sigma_od);
        }
        if (s < 0 && m.eps_yd > B.eps_c2 && m.eps_yd > e1)
            dodaj(tA(m.eps_yd), 1.0, 0, 1, s, As, false, fyd - sigma_s(e1, Es, fyd));
        // 1 <= t <= 2: ε linear from e1 to εc2
        if (e1 != B.eps_c2) {
            const auto tB = [&](double e) { return 1 + (e - e1) / (B.eps_c2 - e1); };
            if (e1 < B.eps_c2 && od_w_gore < B.eps_c2)
                dodaj(tB(od_w_gore), 2.0, 1, 2, s, As, true,
                      B.fcd - (e1 > od_w_gore ? sigma_c(e1, B) : sigma_od));
            if (e1 > B.eps_c2 && m.eps_yd > B.eps_c2)
                dodaj(tB(m.eps_yd), 2.0, 1, 2, s, As, false,
                      sigma_s(std::min(m.eps_yd, e1), Es, fyd) - sigma_s(B.eps_c2, Es, fyd));
        }
    }
    // by their starts: nearly in order already
    w.insert(w.end(), wB.begin(), wB.end());
    for (std::size_t i = 1; i < w.size(); ++i)
        for (std::size_t j = i; j > 0 && w[j].a < w[j - 1].a; --j)
            std::swap(w[j], w[j - 1]);
    return w;
}

// A bound [kN] of how much N can fall on [a, b]: what σc gains on the bars
// whose strain grows there, what σs loses on those whose strain falls.
double Spadek(const TModel &m, const TKierunek &k, const std::vector<TSpadek> &spadki, double a,
              double b) {
    double w = 0;
    for (const TSpadek &q : spadki) {
        const double lo = std::max(a, q.a), hi = std::min(b, q.b);
        if (!(lo < hi)) continue;
        if (lo == q.a && hi == q.b) {
            w += q.spadek;
            continue;
        }
        const double ea = Odksztalcenie(m, k, q.s, lo), eb = Odksztalcenie(m, k, q.s, hi);
        w += q.As * kN_na_MN *
             (q.rosnie ? sigma_c(eb, m.P.Beton) - sigma_c(ea, m.P.Beton)
                       : sigma_s(ea, m.P.Es, m.P.fyd) - sigma_s(eb, m.P.Es, m.P.fyd));
    }
    return w * (1 + 1e-9) + 1e-12 * m.skala;
}

// The crossings of the direction θ (k prepared for it) with N = NEd, every
// one: N is sampled only where it may fall (see Gdzie_N_Spada); an interval
// where the bound of its fall keeps N on one side of NEd, or lets it rise
// through NEd only once, needs no more; any other is halved, and where it
// stays undecided its extremum is refined. Elsewhere N rises with t, and a
// sign change between samples is one crossing. `prognozy`: where the
// crossings are expected (from the neighbouring directions), each with the
// step of its search; `jednolite`: the uniform strain (t = 2), the same for
// every direction.
struct TPrognoza {
    double t = 0;
    double dN_dt = 0; // kN, the slope expected there
};

std::vector<TWezel> Wezly(const TModel &m, const TKierunek &k, double NEd, const TProbka &jednolite,
                          const std::vector<TPrognoza> &prognozy, double dokladnosc,
                          int &nastepny_id) {
    const auto probka = [&](double t) {
        TProbka q;
        q.x = q.t = t;
        q.theta = k.theta;
        q.p = Punkt(m, k, t);
        q.f = q.p.N - NEd;
        return q;
    };
    TProbka rozciaganie;
    rozciaganie.theta = k.theta;
    rozciaganie.p = m.rozciaganie;
    rozciaganie.f = m.rozciaganie.N - NEd;
    TProbka koniec = jednolite;
    koniec.theta = k.theta;
    koniec.f = koniec.p.N - NEd;
    std::vector<TProbka> p = {rozciaganie, koniec};

    // The intervals where N may fall, joined where they overlap.
    std::vector<TSpadek> spadki = Gdzie_N_Spada(m, k);
    std::vector<std::pair<double, double>> przedzialy;
    for (const TSpadek &s : spadki) {
        if (!przedzialy.empty() && s.a <= przedzialy.back().second)
            przedzialy.back().second = std::max(przedzialy.back().second, s.b);
        else
            przedzialy.emplace_back(s.a, s.b);
    }
    std::vector<std::pair<TProbka, TProbka>> nierozstrzygniete;
    const auto przeszukaj = [&](auto &&samo, const TProbka &qa, const TProbka &qb,
                                int glebokosc) -> void {
        const double d = Spadek(m, k, spadki, qa.t, qb.t);
        if (qa.f - d >= 0 || qb.f + d < 0) return;                 // on one side of NEd
        if (qa.f < 0 && qb.f >= 0 && qb.f - qa.f >= 2 * d) return; // rises through it once
        if (glebokosc >= 12) {
            if ((qa.f >= 0) == (qb.f >= 0)) nierozstrzygniete.emplace_back(qa, qb);
            return;
        }
        const TProbka qm = probka((qa.t + qb.t) / 2);
        p.push_back(qm);
        samo(samo, qa, qm, glebokosc + 1);
        samo(samo, qm, qb, glebokosc + 1);
    };
    for (const auto &[a, b] : przedzialy) {
        const TProbka qa = a <= 0 ? rozciaganie : probka(a);
        const TProbka qb = b >= 2 ? koniec : probka(b);
        p.push_back(qa);
        p.push_back(qb);
        przeszukaj(przeszukaj, qa, qb, 0);
    }
    // Undecided intervals, joined where they touch on the same side of NEd:
    // the extremum towards NEd, from the best sample inside, with the bars'
    // kinks.
    for (std::size_t i = 0; i < nierozstrzygniete.size();) {
        const TProbka qa = nierozstrzygniete[i].first;
        const bool maks = qa.f < 0;
        const auto lepsza = [&](const TProbka &x, const TProbka &y) {
            return maks ? x.f > y.f : x.f < y.f;
        };
        TProbka qb = nierozstrzygniete[i].second, start = qa;
        for (++i; i < nierozstrzygniete.size() && nierozstrzygniete[i].first.t == qb.t &&
                  (nierozstrzygniete[i].first.f < 0) == maks;
             ++i) {
            if (lepsza(qb, start)) start = qb;
            qb = nierozstrzygniete[i].second;
        }
        if (start.t == qa.t) start = probka((qa.t + qb.t) / 2);
        const auto f = [&](double t) {
            TProbka q = probka(t);
            if (!maks) q.f = -q.f;
            return q;
        };
        if (!maks) start.f = -start.f;
        TProbka e = Maksimum(f, qa.t, qb.t, start);
        for (const double t : Zalamania(m, k, qa.t, qb.t)) {
            const TProbka q = f(t);
            if (q.f > e.f) e = q;
        }
        if (!maks) e.f = -e.f;
        p.push_back(e);
    }
    std::sort(p.begin(), p.end(), [](const TProbka &a, const TProbka &b) { return a.t < b.t; });
    p.erase(std::unique(p.begin(), p.end(),
                        [](const TProbka &a, const TProbka &b) { return a.t == b.t; }),
            p.end());

    // The sign changes, refined; N >= NEd counts as above. Between far
    // samples the search starts where the crossing is expected and steps
    // past it by Newton's step with the expected slope, a fifth too far, so
    // that the two bracket it closely (or steps on, doubling).
    std::vector<TWezel> w;
    const double tol_f = dokladnosc * m.skala;
    for (std::size_t j = 0; j + 1 < p.size(); ++j) {
        if ((p[j].f >= 0) == (p[j + 1].f >= 0)) continue;
        TProbka a = p[j], b = p[j + 1];
        for (const TPrognoza &z : prognozy) {
            if (!(z.t > a.t && z.t < b.t) || !(z.dN_dt != 0)) continue;
            TProbka q = probka(z.t);
            double krok = -1.2 * q.f / z.dN_dt;
            for (int i = 0; i < 20; ++i) {
                const bool po_stronie_a = (q.f >= 0) == (a.f >= 0);
                (po_stronie_a ? a : b) = q;
                // towards the other side, at least a millionth of the bracket
                const double minimum = 1e-6 * (p[j + 1].t - p[j].t);
                krok =
                    (po_stronie_a == (a.t < b.t) ? 1.0 : -1.0) * std::max(std::fabs(krok), minimum);
                const double t = q.t + krok;
                if (!(t > a.t && t < b.t)) break;
                q = probka(t);
                if ((q.f >= 0) != po_stronie_a) {
                    ((q.f >= 0) == (a.f >= 0) ? a : b) = q;
                    break;
                }
                krok *= 2;
            }
            break;
        }
        const double nachylenie = (b.f - a.f) / (b.t - a.t);
        const TProbka r = Pierwiastek(probka, a, b, tol_f, 0.0);
        if (!(std::fabs(r.f) <= 1e-9 * m.skala)) continue; // a jump of N, not a crossing
        TWezel z;
        z.id = nastepny_id++;
        z.theta = k.theta;
        z.t = r.t;
        z.p = r.p;
        z.znak = p[j].f < 0 ? 1 : -1;
        z.dN_dt = nachylenie;
        // the extremum up to the next sign change
        z.ekstremum = p[j + 1].p.N;
        for (std::size_t i = j + 1; i < p.size() && (p[i].f >= 0) == (p[j + 1].f >= 0); ++i)
            z.ekstremum =
                z.znak > 0 ? std::max(z.ekstremum, p[i].p.N) : std::min(z.ekstremum, p[i].p.N);
        w.push_back(z);
    }
    return w;
}

// ---------------------------------------------------------------------------
// The traced level N = NEd.

// A piece of a traced curve between the crossings a and b:
//   along θ: a and b in neighbouring directions θa < θb, the crossing
//     followed along t in between;
//   a turn: the curve turns between the directions θa and θb (beyond which
//     a pair of crossings vanishes); a is a crossing of θa, b the turning
//     point (found in the middle of the pair's t), and the piece is followed
//     along t, its θ solved between θa and θb.
struct TPolaczenie {
    bool zawrot = false;
    double theta_a = 0, theta_b = 0;
    TWezel a, b;
    int znak_a = 0; // a turn: the sign of N − NEd at θa between the pair's crossings
};

struct TSlad {
    std::vector<TPolaczenie> polaczenia;
};

// Follows a piece to the plane where h = Mx·sin β − My·cos β vanishes (its
// ends on both sides). Gives the plane and the orientation of the surface
// there: the sign of det[∂S/∂θ, ∂S/∂t, (0, cos β, sin β)], S = (N, Mx, My).
std::optional<std::pair<TProbka, int>> Na_Promieniu(const TModel &m, TKierunek &k,
                                                    const TPolaczenie &L, double NEd, double sb,
                                                    double cb) {
    const auto h = [&](const TPunktNMM &p) { return p.Mx * sb - p.My * cb; };
    const double tol_N = 1e-14 * m.skala, tol_h = 1e-14 * m.skala_M;
    const double ha = h(L.a.p), hb = h(L.b.p);
    if (!L.zawrot) {
        // along θ; at each θ the crossing of t near the straight line between the ends
        double t_ost = L.a.t, theta_ost = L.theta_a;
        double t_ost2 = L.b.t, theta_ost2 = L.theta_b;
        bool porazka = false;
        const auto probka_theta = [&](double theta) {
            Ustaw(k, m, theta);
            const auto probka_t = [&](double t) {
                TProbka q;
                q.x = q.t = t;
                q.theta = theta;
                q.p = Punkt(m, k, t);
                q.f = q.p.N - NEd;
                return q;
            };
            // the secant through the two latest points of the piece
            double t0 = t_ost;
            if (theta_ost2 != theta_ost)
                t0 = t_ost + (theta - theta_ost) / (theta_ost2 - theta_ost) * (t_ost2 - t_ost);
            t0 = std::clamp(t0, 0.0, 2.0);
            const double krok = std::max(1e-3 * std::fabs(L.b.t - L.a.t), 1e-9);
            const std::optional<TProbka> r =
                Pierwiastek_Obok(probka_t, t0, krok, 0.0, 2.0, L.a.znak, tol_N, 0.0);
            TProbka q;
            q.x = theta;
            if (!r || !(std::fabs(r->f) <= 1e-9 * m.skala)) {
                porazka = true;
                q.f = 0;
                return q;
            }
            q.theta = theta;
            q.t = r->t;
            q.p = r->p;
            q.f = h(q.p);
            t_ost2 = t_ost;
            theta_ost2 = theta_ost;
            t_ost = q.t;
            theta_ost = theta;
            return q;
        };
        // θ of the ends as the piece runs (the last piece ends at 360°)
        TProbka a{L.theta_a, L.theta_a, L.a.t, L.a.p, ha};
        TProbka b{L.theta_b, L.theta_b, L.b.t, L.b.p, hb};
        TProbka r = Pierwiastek(probka_theta, a, b, tol_h, 1e-12);
        // an end of the piece: its crossing refined to the last digits
        if (r.x == a.x || r.x == b.x) r = probka_theta(r.x);
        if (porazka) return std::nullopt;
        const int znak = -L.a.znak * ((hb >= 0) == (ha >= 0) ? 0 : (hb >= 0 ? 1 : -1));
        return std::pair{r, znak};
    }
    // a turn: along t, θ solved between θa and θb
    bool porazka = false;
    const auto probka_t = [&](double t) {
        const auto probka_theta = [&](double theta) {
            Ustaw(k, m, theta);
            TProbka q;
            q.x = q.theta = theta;
            q.t = t;
            q.p = Punkt(m, k, t);
            q.f = q.p.N - NEd;
            return q;
        };
        const TProbka qa = probka_theta(L.theta_a), qb = probka_theta(L.theta_b);
        TProbka q;
        q.x = t;
        if ((qa.f >= 0) == (qb.f >= 0)) {
            porazka = true;
            q.f = 0;
            return q;
        }
        const TProbka r = Pierwiastek(probka_theta, qa, qb, tol_N, 1e-12);
        q.theta = r.theta;
        q.t = t;
        q.p = r.p;
        q.f = h(q.p);
        return q;
    };
    TProbka a{L.a.t, L.a.theta, L.a.t, L.a.p, ha};
    TProbka b{L.b.t, L.b.theta, L.b.t, L.b.p, hb};
    TProbka r = Pierwiastek(probka_t, a, b, tol_h, 0.0);
    if (r.x == a.x || r.x == b.x) r = probka_t(r.x);
    if (porazka) return std::nullopt;
    // ∂N/∂θ has the sign −znak_a towards θb; dh/dt along the piece from a to b
    const double kierunek_theta = L.theta_b > L.theta_a ? 1.0 : -1.0;
    const double dh = (hb >= 0 ? 1.0 : -1.0) * (L.b.t > L.a.t ? 1.0 : -1.0);
    const int znak = static_cast<int>(-L.znak_a * kierunek_theta * dh);
    return std::pair{r, znak};
}

} // namespace ukosna

// ---------------------------------------------------------------------------

namespace {

using namespace ukosna;

// The directions traced: every 10°; an interval where the crossings change
// (a turning point of the curve) is halved down to 0,01°. Their crossings are
// refined to N within 1e-11 of fcd·Ac + As·fyd: a plane of MRd is refined
// again to the last digits.
constexpr int Kolumn = 36;
constexpr double Najkrotszy_Przedzial = 0.01; // °
constexpr double Dokladnosc_Sladu = 1e-11;

std::shared_ptr<const TModel> Przygotuj(const TPrzekrojNosnosci &P) {
    auto m = std::make_shared<TModel>();
    m->P = P;
    m->kolo = P.Prostokaty.empty();
    if (m->kolo) m->kolo_betonu = calki::TKoloBetonu(P.r, P.Beton);
    double As = 0, Sx = 0, Sy = 0;
    for (const TPret &p : P.Prety) {
        rtl::sprawdz(p.X);
        m->prety.push_back({p.X, p.Y - P.yc, p.As});
        As += p.As;
        Sx += p.As * p.X;
        Sy += p.As * (p.Y - P.yc);
    }
    m->eps_yd = wzory::eps_yd(P.fyd, P.Es);
    double Ac = 0, R = P.r;
    for (const TProstokatZarysu &p : P.Prostokaty) {
        Ac += (p.x2 - p.x1) * (p.y2 - p.y1);
        for (const double x : {p.x1, p.x2})
            for (const double y : {p.y1, p.y2})
                R = std::max(R, std::hypot(x, y - P.yc));
    }
    if (m->kolo) Ac = rtl::Pi * P.r * P.r;
    m->skala = rtl::sprawdz((P.Beton.fcd * Ac + As * P.fyd) * kN_na_MN);
    m->skala_M = rtl::sprawdz(m->skala * R);
    m->rozciaganie = {rtl::sprawdz(-As * P.fyd * kN_na_MN), rtl::sprawdz(-Sy * P.fyd * kN_na_MN),
                      rtl::sprawdz(-Sx * P.fyd * kN_na_MN)};
    return m;
}

// The uniform strain εc2 (t = 2), the same in every direction.
TProbka Jednolite(const TModel &m) {
    TKierunek k;
    Ustaw(k, m, 0);
    TProbka q;
    q.x = q.t = 2;
    q.p = Punkt(m, k, 2);
    return q;
}

TPunktNMM Sprawdzony(const TPunktNMM &p) {
    return {rtl::sprawdz(p.N), rtl::sprawdz(p.Mx), rtl::sprawdz(p.My)};
}

// Whether two directions have crossings of the same kind in the same order.
bool Zgodne(const TKolumna &a, const TKolumna &b) {
    return std::equal(a.wezly.begin(), a.wezly.end(), b.wezly.begin(), b.wezly.end(),
                      [](const TWezel &x, const TWezel &y) { return x.znak == y.znak; });
}

// Builds the traced level of NEd.
class TSledzenie {
public:
    TSledzenie(const TModel &m, double NEd) : m_(m), NEd_(NEd), jednolite_(Jednolite(m)) {}

    TSlad Sledz() {
        std::vector<TKolumna> kolumny;
        for (int i = 0; i < Kolumn; ++i) {
            const std::size_t n = kolumny.size();
            kolumny.push_back(Kolumna(360.0 * i / Kolumn, n > 0 ? &kolumny[n - 1] : nullptr,
                                      n > 1 ? &kolumny[n - 2] : nullptr));
        }
        for (int i = 0; i < Kolumn; ++i) {
            TKolumna b = kolumny[static_cast<std::size_t>((i + 1) % Kolumn)];
            if (i + 1 == Kolumn) b.theta = 360; // the first again, its crossings the same
            Lacz(kolumny[static_cast<std::size_t>(i)], b);
        }
        return std::move(slad_);
    }

private:
    const TModel &m_;
    double NEd_;
    TKierunek k_;
    int id_ = 0;
    TSlad slad_;

    TProbka jednolite_;

    // The direction theta; the crossings of a neighbouring direction `a`
    // (and of the one beyond it, `b`) tell where its crossings are: each
    // carried on along the line through its places in b and a, when both
    // have the same crossings, with its slope of N.
    TKolumna Kolumna(double theta, const TKolumna *a, const TKolumna *b) {
        Ustaw(k_, m_, theta);
        std::vector<TPrognoza> prognozy;
        if (a) {
            const bool dwie = b && Zgodne(*a, *b) && a->theta != b->theta;
            for (std::size_t i = 0; i < a->wezly.size(); ++i) {
                const TWezel &z = a->wezly[i];
                double t = z.t;
                if (dwie) t += (theta - a->theta) / (a->theta - b->theta) * (z.t - b->wezly[i].t);
                prognozy.push_back({t, z.dN_dt});
            }
        }
        return {theta, Wezly(m_, k_, NEd_, jednolite_, prognozy, Dokladnosc_Sladu, id_)};
    }

    void Lacz(const TKolumna &A, const TKolumna &B) {
        if (Zgodne(A, B)) {
            for (std::size_t i = 0; i < A.wezly.size(); ++i)
                slad_.polaczenia.push_back({false, A.theta, B.theta, A.wezly[i], B.wezly[i], 0});
            return;
        }
        if (B.theta - A.theta > Najkrotszy_Przedzial) {
            const TKolumna C = Kolumna((A.theta + B.theta) / 2, &A, nullptr);
            Lacz(A, C);
            Lacz(C, B);
            return;
        }
        // So close to the turning points, the crossings that go on are those
        // of the other direction's kinds nearest in t; the others vanish in
        // pairs and turn.
        const bool wiecej_w_A = A.wezly.size() >= B.wezly.size();
        const TKolumna &D = wiecej_w_A ? A : B, &E = wiecej_w_A ? B : A;
        const std::vector<bool> dalej = Ciagle(D.wezly, E.wezly);
        std::vector<TWezel> reszta;
        std::size_t e = 0;
        for (std::size_t i = 0; i < D.wezly.size(); ++i) {
            if (!dalej[i]) {
                reszta.push_back(D.wezly[i]);
                continue;
            }
            const TWezel &a = wiecej_w_A ? D.wezly[i] : E.wezly[e];
            const TWezel &b = wiecej_w_A ? E.wezly[e] : D.wezly[i];
            slad_.polaczenia.push_back({false, A.theta, B.theta, a, b, 0});
            ++e;
        }
        for (std::size_t i = 0; i + 1 < reszta.size(); i += 2)
            Zawrot(reszta[i], reszta[i + 1], D.theta, E.theta);
    }

    // Which crossings of d go on into e (fewer): those of e's kinds in e's
    // order with the least sum of the distances in t.
    static std::vector<bool> Ciagle(const std::vector<TWezel> &d, const std::vector<TWezel> &e) {
        const std::size_t n = d.size(), k = e.size();
        // koszt[i][j]: the best for d[i..] matched to e[j..]
        const double brak = std::numeric_limits<double>::infinity();
        std::vector<std::vector<double>> koszt(n + 1, std::vector<double>(k + 1, brak));
        for (std::size_t i = n + 1; i-- > 0;)
            for (std::size_t j = k + 1; j-- > 0;) {
                if (j == k) {
                    koszt[i][j] = 0;
                    continue;
                }
                if (i == n) continue;
                double najlepszy = koszt[i + 1][j]; // d[i] vanishes
                if (d[i].znak == e[j].znak)
                    najlepszy =
                        std::min(najlepszy, std::fabs(d[i].t - e[j].t) + koszt[i + 1][j + 1]);
                koszt[i][j] = najlepszy;
            }
        std::vector<bool> dalej(n, false);
        for (std::size_t i = 0, j = 0; i < n && j < k; ++i)
            if (d[i].znak == e[j].znak &&
                koszt[i][j] == std::fabs(d[i].t - e[j].t) + koszt[i + 1][j + 1]) {
                dalej[i] = true;
                ++j;
            }
        return dalej;
    }

    // The pair a, b of the direction theta vanishes towards ku: two pieces
    // through its turning point, found in the middle of the pair's t.
    void Zawrot(const TWezel &a, const TWezel &b, double theta, double ku) {
        const int znak_a = a.znak > 0 ? 1 : -1; // N above NEd between them when N rises at a
        const double t = (a.t + b.t) / 2;
        const auto probka = [&](double th) {
            Ustaw(k_, m_, th);
            TProbka q;
            q.x = q.theta = th;
            q.t = t;
            q.p = Punkt(m_, k_, t);
            q.f = q.p.N - NEd_;
            return q;
        };
        const TProbka qa = probka(theta), qb = probka(ku);
        TWezel srodek = a;
        srodek.id = id_++;
        if ((qa.f >= 0) != (qb.f >= 0)) {
            const TProbka r = Pierwiastek(probka, qa, qb, 1e-14 * m_.skala, 1e-12);
            srodek.theta = r.theta;
            srodek.t = t;
            srodek.p = r.p;
        } else {
            // the turn is not between the directions: the pair is joined directly
            srodek = b;
        }
        slad_.polaczenia.push_back({true, theta, ku, a, srodek, znak_a});
        if (srodek.id != b.id) slad_.polaczenia.push_back({true, theta, ku, b, srodek, znak_a});
    }
};

} // namespace

// ---------------------------------------------------------------------------

TNosnoscUkosna::TNosnoscUkosna(const TPrzekrojNosnosci &przekroj) : m_(Przygotuj(przekroj)) {}

const TPrzekrojNosnosci &TNosnoscUkosna::Przekroj() const {
    return m_->P;
}

TPunktNMM TNosnoscUkosna::Sily_Wewnetrzne(double theta, double t) const {
    if (!(rtl::sprawdz(t) >= 0 && t <= 2)) throw TBlad("Sweep parameter must lie between 0 and 2");
    TKierunek k;
    Ustaw(k, *m_, rtl::sprawdz(theta));
    return Sprawdzony(Punkt(*m_, k, t));
}

std::optional<TNosnoscUkosna::TOsObojetna> TNosnoscUkosna::Os_Obojetna(double theta,
                                                                       double t) const {
    if (!(rtl::sprawdz(t) >= 0 && t <= 2)) throw TBlad("Sweep parameter must lie between 0 and 2");
    if (t <= 0 || t >= 2) return std::nullopt;
    TKierunek k;
    Ustaw(k, *m_, rtl::sprawdz(theta));
    const TPlaszczyzna p = calki::Plaszczyzna(t, k.H, k.dC, m_->P.Beton);
    const double d = k.d_max - (p.d_c2 + m_->P.Beton.eps_c2 / p.k); // d of ε = 0
    return TOsObojetna{rtl::sprawdz(d * k.sn), rtl::sprawdz(m_->P.yc + d * k.cs), k.sn, k.cs};
}

std::vector<TPunktNMM> TNosnoscUkosna::Przeciecia(double theta, double NEd) const {
    TKierunek k;
    Ustaw(k, *m_, rtl::sprawdz(theta));
    int id = 0;
    std::vector<TPunktNMM> w;
    for (const TWezel &z : Wezly(*m_, k, rtl::sprawdz(NEd), Jednolite(*m_), {}, 1e-14, id))
        w.push_back(Sprawdzony(z.p));
    return w;
}

TNosnoscPrzyNEd::TNosnoscPrzyNEd(const TNosnoscUkosna &przekroj, double NEd)
    : m_(przekroj.m_), NEd_(rtl::sprawdz(NEd)) {
    slad_ = std::make_shared<const TSlad>(TSledzenie(*m_, NEd_).Sledz());
}

const TPrzekrojNosnosci &TNosnoscPrzyNEd::Przekroj() const {
    return m_->P;
}

std::optional<TMRdUkosny> TNosnoscPrzyNEd::MRd(double beta) const {
    const std::pair<double, double> sin_cos = Sin_Cos(rtl::sprawdz(beta));
    const double sb = sin_cos.first, cb = sin_cos.second;
    const auto h = [&](const TPunktNMM &p) { return p.Mx * sb - p.My * cb; };
    const auto rzut = [&](const TPunktNMM &p) { return p.Mx * cb + p.My * sb; };
    TKierunek k;
    int obieg = 0;
    std::optional<TMRdUkosny> wynik;
    for (const TPolaczenie &L : slad_->polaczenia) {
        const double ha = h(L.a.p), hb = h(L.b.p);
        if ((ha >= 0) == (hb >= 0)) continue;
        // the side of the origin where the chord meets the line of the ray
        const double ra = rzut(L.a.p), rb = rzut(L.b.p);
        const double ri = ra + ha / (ha - hb) * (rb - ra);
        if (std::max({ra, rb, ri}) <= 0) continue;
        const auto r = Na_Promieniu(*m_, k, L, NEd_, sb, cb);
        if (!r) continue;
        const double M = rzut(r->first.p);
        if (!(M > 0)) continue;
        obieg += r->second;
        if (!wynik || M > wynik->MRd) {
            double theta = std::fmod(r->first.theta, 360.0);
            if (theta < 0) theta += 360;
            wynik = TMRdUkosny{rtl::sprawdz(M), beta, theta, r->first.t, Sprawdzony(r->first.p)};
        }
    }
    if (obieg == 0) return std::nullopt;
    return wynik;
}

std::vector<TPunktMM> TNosnoscPrzyNEd::Kontur(int liczba) const {
    liczba = std::clamp(liczba, 8, 3600);
    std::vector<TPunktMM> w;
    for (int i = 0; i < liczba; ++i) {
        const double beta = 360.0 * i / liczba;
        const std::optional<TMRdUkosny> r = MRd(beta);
        if (!r) {
            if (i == 0) return {};
            continue;
        }
        const auto [sb, cb] = Sin_Cos(beta);
        w.push_back({r->MRd * cb, r->MRd * sb});
    }
    return w;
}

std::vector<std::vector<TPunktMM>> TNosnoscPrzyNEd::Petle() const {
    // Each crossing ends two pieces; the loops are walked piece by piece.
    const std::vector<TPolaczenie> &L = slad_->polaczenia;
    std::vector<bool> przebyte(L.size(), false);
    std::vector<std::vector<TPunktMM>> petle;
    for (std::size_t start = 0; start < L.size(); ++start) {
        if (przebyte[start]) continue;
        std::vector<TPunktMM> petla;
        std::size_t i = start;
        int wezel = L[i].a.id;
        petla.push_back({L[i].a.p.Mx, L[i].a.p.My});
        while (!przebyte[i]) {
            przebyte[i] = true;
            const TWezel &dalej = L[i].a.id == wezel ? L[i].b : L[i].a;
            petla.push_back({dalej.p.Mx, dalej.p.My});
            wezel = dalej.id;
            std::size_t j = L.size();
            for (std::size_t q = 0; q < L.size(); ++q)
                if (!przebyte[q] && (L[q].a.id == wezel || L[q].b.id == wezel)) {
                    j = q;
                    break;
                }
            if (j == L.size()) break;
            i = j;
        }
        for (TPunktMM &p : petla)
            p = {rtl::sprawdz(p.Mx), rtl::sprawdz(p.My)};
        petle.push_back(std::move(petla));
    }
    return petle;
}

TKryterium539 Kryterium_539(const TNosnoscPrzyNEd &nosnosc) {
    const TPrzekrojNosnosci &P = nosnosc.Przekroj();
    double As = 0;
    for (const TPret &p : P.Prety)
        As += p.As;
    TKryterium539 k;
    k.NRd = wzory::NRd(P.Ac, P.Beton.fcd, As, P.fyd);
    const TKsztalt *ksztalt = Ksztalt(P.Typ);
    switch (ksztalt ? ksztalt->Tablica_a() : TTablica_a::Brak) {
    case TTablica_a::Prostokat:
        k.a = wzory::a_prostokata(nosnosc.NEd(), k.NRd);
        break;
    case TTablica_a::Kolo:
        k.a = wzory::a_kola;
        break;
    case TTablica_a::Brak:
        k.a = wzory::a_teownika;
        break;
    }
    const auto slabszy = [&](double b1, double b2) -> std::optional<double> {
        const std::optional<TMRdUkosny> m1 = nosnosc.MRd(b1), m2 = nosnosc.MRd(b2);
        if (!m1 || !m2) return std::nullopt;
        return std::min(m1->MRd, m2->MRd);
    };
    k.MRdx = slabszy(0, 180);
    k.MRdy = slabszy(90, 270);
    return k;
}

TSprawdzenieUkosne Sprawdz_Ukosnie(const TNosnoscPrzyNEd &nosnosc, const TKryterium539 &kryterium,
                                   double MEdx, double MEdy) {
    TSprawdzenieUkosne w;
    w.MEdx = rtl::sprawdz(MEdx);
    w.MEdy = rtl::sprawdz(MEdy);
    w.MEd = wzory::MEd_ukosny(MEdx, MEdy);
    bool przenosi = true;
    for (const double sx : {1.0, -1.0})
        for (const double sy : {1.0, -1.0}) {
            if ((sx < 0 && MEdx == 0) || (sy < 0 && MEdy == 0)) continue; // the same quadrant
            const double beta = wzory::beta_MEd(sx * std::fabs(MEdx), sy * std::fabs(MEdy));
            const std::optional<TMRdUkosny> r = nosnosc.MRd(beta);
            if (!r) {
                przenosi = false;
                continue;
            }
            const double eta = wzory::eta_ukosne(w.MEd, r->MRd);
            if (!w.eta || eta > *w.eta) {
                w.eta = eta;
                w.beta = beta;
                w.MRd = r;
            }
        }
    if (!przenosi) {
        w.eta.reset();
        w.MRd.reset();
        w.beta = 0;
    }
    if (kryterium.MRdx && kryterium.MRdy)
        w.Wartosc_539 = wzory::wyraz_539(MEdx, *kryterium.MRdx, MEdy, *kryterium.MRdy, kryterium.a);
    return w;
}

} // namespace trevana

#include "rdzen/unt_trevana/calki_betonu.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace trevana::calki {

double glebokosc_eps_c2(double x, const TBeton &b) {
    return x * (1.0 - b.eps_c2 / b.eps_cu2);
}

TPlaszczyzna Plaszczyzna(double t, double H, double dC, const TBeton &b) {
    if (t <= 1) {
        const double x = std::max(t, 1e-15) * H; // neutral axis depth, εcu2 at the edge
        return {glebokosc_eps_c2(x, b), b.eps_cu2 / x};
    }
    return {dC, (2.0 - t) * b.eps_cu2 / H}; // about the pivot εc2
}

namespace {

struct TCalkiKola {
    double I0 = 0, I1 = 0;
};

// The Gauss-Legendre rule of 24 points on [−1, 1], as 12 pairs ±x with
// their common weight.
struct TWezel {
    double x = 0, w = 0;
};
constexpr int Punkty_Gaussa = 24;
using TWezly = std::array<TWezel, Punkty_Gaussa / 2>;

TWezly Policz_Wezly() {
    constexpr int n = Punkty_Gaussa;
    TWezly wezly{};
    for (int i = 0; i < n / 2; ++i) {
        // Newton's method on Pn from the usual first guess
        double x = std::cos(rtl::Pi * (i + 0.75) / (n + 0.5));
        double dp = 1;
        for (int it = 0; it < 100; ++it) {
            double p0 = 1, p1 = x;
            for (int j = 2; j <= n; ++j) {
                const double p2 = ((2 * j - 1) * x * p1 - (j - 1) * p0) / j;
                p0 = p1;
                p1 = p2;
            }
            dp = n * (x * p1 - p0) / (x * x - 1);
            const double dx = p1 / dp;
            x -= dx;
            if (std::fabs(dx) < 1e-16) break;
        }
        wezly[static_cast<std::size_t>(i)] = {x, 2 / ((1 - x * x) * dp * dp)};
    }
    return wezly;
}

const TWezly &Wezly_Gaussa() {
    static const TWezly wezly = Policz_Wezly();
    return wezly;
}

// Circular segment of radius r from the compressed edge to the depth D:
// area [m²] and its first moment about the centre, towards the edge [m³].
struct TOdcinek {
    double A = 0, Q = 0;
};

TOdcinek Odcinek_Kola(double r, double D) {
    const double c = r - D;                           // chord's distance from the centre
    const double w2 = std::max(D * (2 * r - D), 0.0); // half-chord squared
    const double w = std::sqrt(w2);
    return {r * r * std::acos(std::clamp(c / r, -1.0, 1.0)) - c * w, 2.0 / 3.0 * w2 * w};
}

// ∫u^n dA and ∫u^n·η dA over the circle between θ_lo and θ_hi (η = r·sin θ,
// dA = 2r²·cos²θ dθ, u = (r − η − d_c2)·k/εc2), by Gauss-Legendre in θ.
// u^n is weakly singular at the level εc2 (θ_hi) when n is not an integer;
// θ = θ_hi − Δ·ψ(v), ψ(v) = v²·(3 − 2v), v in [0, 1], smooths it out
// (u^n·dθ ~ v^(2n+1) dv). Since ψ(1 − v) = 1 − ψ(v), the nodes v and 1 − v
// lie symmetric about the middle θ_m: one sine and one cosine serve both.
TCalkiKola Parabola_Kola(double r, const TBeton &b, const TPlaszczyzna &p, double th_lo,
                         double th_hi) {
    const double delta = th_hi - th_lo, th_m = (th_hi + th_lo) / 2;
    const double sm = std::sin(th_m), cm = std::cos(th_m);
    const double kz = p.k / b.eps_c2;
    const double rr2 = 2 * r * r;
    TCalkiKola c;
    auto wezel = [&](double sn, double waga) {
        const double eta = r * sn;
        const double u = std::clamp(((r - eta) - p.d_c2) * kz, 0.0, 1.0);
        const double g = waga * potega_n(u, b.n) * rr2 * (1 - sn) * (1 + sn); // cos²θ
        c.I0 += g;
        c.I1 += g * eta;
    };
    for (const TWezel &wz : Wezly_Gaussa()) {
        const double v = (1 + wz.x) / 2;
        const double psi = v * v * (3 - 2 * v);
        const double d = delta * (0.5 - psi); // θ − θ_m for v, θ_m − θ for 1 − v
        const double sd = std::sin(d), cd = std::cos(d);
        const double waga = wz.w / 2 * delta * 6 * v * (1 - v);
        wezel(sm * cd + cm * sd, waga);
        wezel(sm * cd - cm * sd, waga);
    }
    return c;
}

} // namespace

TKoloBetonu::TKoloBetonu(double r, const TBeton &b)
    : r_(r), dC_(glebokosc_eps_c2(2 * r, b)), b_(b) {
    const double H = 2 * r;
    const TCalkiKola c =
        Parabola_Kola(r, b, {dC_, b.eps_cu2 / H}, -rtl::Pi / 2,
                      std::asin(std::clamp((r - std::clamp(dC_, 0.0, H)) / r, -1.0, 1.0)));
    I0_obrotu_ = c.I0;
    I1_obrotu_ = c.I1;
}

TSila TKoloBetonu::Sila(const TPlaszczyzna &p, double d_0, double t) const {
    const double r = r_, H = 2 * r;
    const TBeton &b = b_;
    const double Dc = std::clamp(p.d_c2, 0.0, H);
    const TOdcinek stala = Odcinek_Kola(r, Dc);
    double F = stala.A, Q = stala.Q; // in units of fcd
    const double hi = t > 1 ? H : std::min(H, d_0);
    if (hi > Dc) {
        const TOdcinek dolny = Odcinek_Kola(r, hi);
        TCalkiKola c;
        if (t > 1) {
            const double skala = potega_n(2 - t, b.n);
            c = {skala * I0_obrotu_, skala * I1_obrotu_};
        } else {
            c = Parabola_Kola(r, b, p, std::asin(std::clamp((r - hi) / r, -1.0, 1.0)),
                              std::asin(std::clamp((r - Dc) / r, -1.0, 1.0)));
        }
        F += dolny.A - stala.A - c.I0;
        Q += dolny.Q - stala.Q - c.I1;
    }
    // ∫σ·d dA with d = r − η
    return {b.fcd * F, b.fcd * (r * F - Q)};
}

} // namespace trevana::calki

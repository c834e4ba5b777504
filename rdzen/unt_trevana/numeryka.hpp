// One-dimensional searches of the resistance: Brent's root finder and
// Brent's maximiser (R. P. Brent, Algorithms for Minimization without
// Derivatives, 1973, the zero and localmin procedures), over samples of any
// kind: `probka(x)` makes the sample at the parameter x, `x(s)` gives a
// sample's parameter and `f(s)` the value of the searched function at it.
// The N–M sweep (nosnosc) and the biaxial searches (nosnosc_ukosna) call
// the same two.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace trevana::numeryka {

// Brent's root of f on [a, b], f(a) and f(b) of opposite signs (or one of
// them zero): to the last bit of x (with tol_x below which x is not split),
// or to |f| <= tol_f.
template <class S, class P, class X, class F>
S Pierwiastek(P &&probka, X &&x, F &&f, S a, S b, double tol_f, double tol_x) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    if (f(b) == 0) return b;
    if (f(a) == 0) return a;
    S c = a;
    double d = x(b) - x(a), e = d;
    for (int iteracja = 0; iteracja < 200; ++iteracja) {
        if ((f(b) > 0 && f(c) > 0) || (f(b) < 0 && f(c) < 0)) {
            c = a;
            d = e = x(b) - x(a);
        }
        if (std::fabs(f(c)) < std::fabs(f(b))) {
            a = b;
            b = c;
            c = a;
        }
        const double tol = 2 * eps * std::fabs(x(b)) + tol_x / 2;
        const double xm = (x(c) - x(b)) / 2;
        if (std::fabs(xm) <= tol || std::fabs(f(b)) <= tol_f) break;
        if (std::fabs(e) >= tol && std::fabs(f(a)) > std::fabs(f(b))) {
            const double s = f(b) / f(a);
            double p, q;
            if (x(a) == x(c)) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                const double qq = f(a) / f(c), r = f(b) / f(c);
                p = s * (2 * xm * qq * (qq - r) - (x(b) - x(a)) * (r - 1));
                q = (qq - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p < std::min(3 * xm * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        b = probka(std::fabs(d) > tol ? x(b) + d : x(b) + (xm > 0 ? tol : -tol));
    }
    return b;
}

// Brent's maximiser of f on [a, b] from the inner sample s: golden-section
// steps and parabolas through the three best samples, to a relative 1e-10 of
// the parameter (and 1e-13 absolute).
template <class S, class P, class X, class F>
S Maksimum(P &&probka, X &&x, F &&f, double a, double b, S s) {
    constexpr double zloty = 0.3819660112501051; // (3 − √5) / 2
    constexpr double tol_wzgl = 1e-10, tol_bezwzgl = 1e-13;
    S w = s, v = s;
    double d = 0, e = 0;
    for (int iteracja = 0; iteracja < 200; ++iteracja) {
        const double xm = (a + b) / 2;
        const double tol1 = tol_wzgl * std::fabs(x(s)) + tol_bezwzgl, tol2 = 2 * tol1;
        if (std::fabs(x(s) - xm) <= tol2 - (b - a) / 2) break;
        bool zloty_krok = true;
        if (std::fabs(e) > tol1) {
            // parabola through s, w, v (in −f)
            const double r = (x(s) - x(w)) * (-f(s) + f(v));
            double q = (x(s) - x(v)) * (-f(s) + f(w));
            double p = (x(s) - x(v)) * q - (x(s) - x(w)) * r;
            q = 2 * (q - r);
            if (q > 0) p = -p;
            q = std::fabs(q);
            const double e_pop = e;
            e = d;
            if (std::fabs(p) < std::fabs(q * e_pop / 2) && p > q * (a - x(s)) &&
                p < q * (b - x(s))) {
                d = p / q;
                const double u = x(s) + d;
                if (u - a < tol2 || b - u < tol2) d = xm >= x(s) ? tol1 : -tol1;
                zloty_krok = false;
            }
        }
        if (zloty_krok) {
            e = x(s) >= xm ? a - x(s) : b - x(s);
            d = zloty * e;
        }
        const S u = probka(std::fabs(d) >= tol1 ? x(s) + d : x(s) + (d > 0 ? tol1 : -tol1));
        if (f(u) >= f(s)) {
            if (x(u) >= x(s))
                a = x(s);
            else
                b = x(s);
            v = w;
            w = s;
            s = u;
        } else {
            if (x(u) < x(s))
                a = x(u);
            else
                b = x(u);
            if (f(u) >= f(w) || x(w) == x(s)) {
                v = w;
                w = u;
            } else if (f(u) >= f(v) || x(v) == x(s) || x(v) == x(w)) {
                v = u;
            }
        }
    }
    return s;
}

} // namespace trevana::numeryka

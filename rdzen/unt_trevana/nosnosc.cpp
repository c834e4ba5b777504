// Resistance of the section to axial force with bending, EN 1992-1-1 6.1.
//
// One strain plane is evaluated in closed form for the rectangular parts of
// the rectangle, T and double-T, and with a closed-form constant part plus
// Gauss-Legendre quadrature in θ for the parabola of the circle. The sweep of
// each face is sampled on a grid that is dense at its ends and then refined
// where the curve turns; the samples serve both the drawn curve and the
// search for N = NEd, whose sign changes are refined by Brent's method. The
// largest N is found by Brent's maximiser around the best sample. The
// materials' diagrams are in nosnosc_materialy.cpp, the integrals of the
// concrete in calki_betonu.cpp, the two searches in numeryka.hpp.
#include "rdzen/unt_trevana/nosnosc.hpp"

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/calki_betonu.hpp"
#include "rdzen/unt_trevana/numeryka.hpp"
#include "rdzen/unt_trevana/wzory.hpp"
#include "rdzen/unt_trevana/wzory_materialy.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <tuple>
#include <utility>

namespace trevana {

// ---------------------------------------------------------------------------
// The model of one section, checked and prepared once per calculation.

namespace {

using calki::potega_n;
using calki::TPlaszczyzna;
using calki::TSila;
using rtl::TBlad;

constexpr double kN_na_MN = 1000.0;

// A rectangular part of the outline: depths from the compressed edge [m] and width [m].
struct TCzesc {
    double d1 = 0, d2 = 0, b = 0;
};

// A layer of bars at one level: depth from the compressed edge [m], area [m²],
// lever arm about the centroid Y − yc [m].
struct TWarstwa {
    double d = 0, As = 0, ramie = 0;
};

// One face of the sweep.
struct TStronaModelu {
    double s = 1;               // +1 top compressed, −1 bottom compressed
    double ramie_krawedzi = 0;  // m, (compressed edge) − yc
    std::vector<TCzesc> czesci; // empty for the circle
    std::vector<TWarstwa> warstwy;
};

struct TModel {
    bool kolo = false;
    double r = 0; // m, circle
    double H = 0; // m, depth of the outline
    TBeton beton;
    double Es = 0, fyd = 0; // GPa, MPa
    double dC = 0;          // m, depth of the pivot εc2 from the compressed edge
    double skala = 0;       // kN, fcd·Ac + As·fyd: the scale of N for tolerances
    TPunktNM rozciaganie;   // every bar at −fyd
    std::array<TStronaModelu, 2> strony;
    calki::TKoloBetonu kolo_betonu; // the circle's concrete
};

// Neutral axis depth x [m] with εcu2 at the compressed edge and εyd in
// tension at the depth d, EN 1992-1-1 Fig. 6.1: d·εcu2 / (εcu2 + εyd)
double x_zrownowazone(double d, const TBeton &b, double eps_yd_) {
    return d * b.eps_cu2 / (b.eps_cu2 + eps_yd_);
}

TModel Model(const TPrzekrojNosnosci &P) {
    TModel m;
    m.kolo = P.Prostokaty.empty();
    m.r = P.r;
    if (m.kolo) {
        m.H = 2 * P.r;
    } else {
        double y1 = P.Prostokaty.front().y1, y2 = P.Prostokaty.front().y2;
        for (const TProstokatZarysu &c : P.Prostokaty) {
            y1 = std::min(y1, c.y1);
            y2 = std::max(y2, c.y2);
        }
        m.H = y2 - y1;
    }
    m.beton = P.Beton;
    m.Es = P.Es;
    m.fyd = P.fyd;
    m.dC = calki::glebokosc_eps_c2(m.H, m.beton);

    // Bars of one level merged into a layer.
    std::vector<std::pair<double, double>> prety; // Y, As
    for (const TPret &p : P.Prety)
        prety.emplace_back(p.Y, p.As);
    std::sort(prety.begin(), prety.end());
    std::vector<std::pair<double, double>> warstwy;
    for (const auto &p : prety) {
        if (!warstwy.empty() && warstwy.back().first == p.first)
            warstwy.back().second += p.second;
        else
            warstwy.push_back(p);
    }

    const double yc = P.yc;
    double As = 0, S_As = 0;
    for (const auto &[Y, A] : warstwy) {
        As += A;
        S_As += A * (Y - yc);
    }
    m.rozciaganie = {rtl::sprawdz(-As * m.fyd * kN_na_MN), rtl::sprawdz(-S_As * m.fyd * kN_na_MN)};
    m.skala = rtl::sprawdz((m.beton.fcd * P.Ac + As * m.fyd) * kN_na_MN);

    for (int k = 0; k < 2; ++k) {
        TStronaModelu &f = m.strony[static_cast<std::size_t>(k)];
        f.s = k == 0 ? 1.0 : -1.0;
        const double y_e = f.s * m.H / 2; // the compressed edge
        f.ramie_krawedzi = y_e - yc;
        for (const TProstokatZarysu &c : P.Prostokaty) {
            const double b = c.x2 - c.x1;
            if (c.y2 <= c.y1 || b <= 0) continue;
            const double d1 = f.s * (y_e - c.y2), d2 = f.s * (y_e - c.y1);
            f.czesci.push_back({std::min(d1, d2), std::max(d1, d2), b});
        }
        for (const auto &[Y, A] : warstwy)
            f.warstwy.push_back({f.s * (y_e - Y), A, Y - yc});
    }
    if (m.kolo) m.kolo_betonu = calki::TKoloBetonu(m.r, m.beton);
    return m;
}

TModel Model(const TStan &stan) {
    return Model(Przekroj_Nosnosci(stan));
}

// ---------------------------------------------------------------------------
// One strain plane.

// A rectangular part [d1, d2] of width b: the constant zone d < d_c2 and the
// parabola zone d_c2 < d < d_0 in closed form. With z = d − d_c2 and
// u = z·k/εc2: σ = fcd·(1 − u^n), ∫u^n dz = z·u^n/(n+1), ∫u^n·z dz = z²·u^n/(n+2).
void Beton_Czesci(TSila &w, const TCzesc &c, const TBeton &b, const TPlaszczyzna &p, double d_0) {
    const double fb = b.fcd * c.b;
    if (c.d1 < p.d_c2) {
        const double d2 = std::min(c.d2, p.d_c2);
        w.F += fb * (d2 - c.d1);
        w.S += fb * (d2 * d2 - c.d1 * c.d1) / 2;
    }
    const double lo = std::max(c.d1, p.d_c2), hi = std::min(c.d2, d_0);
    if (hi <= lo) return;
    const double z1 = lo - p.d_c2, z2 = hi - p.d_c2;
    const double un1 = potega_n(std::min(z1 * p.k / b.eps_c2, 1.0), b.n);
    const double un2 = potega_n(std::min(z2 * p.k / b.eps_c2, 1.0), b.n);
    const double F = fb * ((z2 - z1) - (z2 * un2 - z1 * un1) / (b.n + 1));
    const double Sz = fb * ((z2 * z2 - z1 * z1) / 2 - (z2 * z2 * un2 - z1 * z1 * un1) / (b.n + 2));
    w.F += F;
    w.S += p.d_c2 * F + Sz;
}

// N [kN] and M [kNm] of the plane t of the face f; t <= 0 is the tension end.
TPunktNM Punkt(const TModel &m, const TStronaModelu &f, double t) {
    if (t <= 0) return m.rozciaganie;
    const TPlaszczyzna p = calki::Plaszczyzna(t, m.H, m.dC, m.beton);
    const TBeton &b = m.beton;
    const double d_0 = p.k > 0 ? p.d_c2 + b.eps_c2 / p.k : std::numeric_limits<double>::infinity();
    TSila c;
    if (m.kolo) {
        c = m.kolo_betonu.Sila(p, d_0, t);
    } else {
        for (const TCzesc &cz : f.czesci)
            Beton_Czesci(c, cz, b, p, d_0);
    }
    double N = c.F;
    double M = c.F * f.ramie_krawedzi - f.s * c.S;
    for (const TWarstwa &w : f.warstwy) {
        const double eps = b.eps_c2 - p.k * (w.d - p.d_c2);
        double sigma = sigma_s(eps, m.Es, m.fyd);
        if (eps > 0) sigma -= sigma_c(eps, b); // displaced concrete
        const double F = w.As * sigma;
        N += F;
        M += F * w.ramie;
    }
    return {N * kN_na_MN, M * kN_na_MN};
}

// ---------------------------------------------------------------------------
// The sweep.

struct TProbka {
    double t = 0;
    TPunktNM p;
};

TProbka Probka(const TModel &m, const TStronaModelu &f, double t) {
    return {t, Punkt(m, f, t)};
}

// The starting grid of a face: x = q²·H in the εcu2 range (dense at the
// tension end), cosine spacing of the far-edge strain in the pivot range
// (dense at both of its ends).
std::vector<TProbka> Siatka(const TModel &m, const TStronaModelu &f, int liczba) {
    const int nA = std::max(3, (liczba * 3) / 5);
    const int nB = liczba - nA + 1;
    std::vector<TProbka> probki;
    probki.reserve(static_cast<std::size_t>(liczba));
    for (int i = 0; i < nA; ++i) {
        const double q = static_cast<double>(i) / (nA - 1);
        probki.push_back(Probka(m, f, i == nA - 1 ? 1.0 : q * q));
    }
    for (int j = 1; j < nB; ++j) {
        const double s = j == nB - 1 ? 1.0 : (1 - std::cos(rtl::Pi * j / (nB - 1))) / 2;
        probki.push_back(Probka(m, f, 1.0 + s));
    }
    return probki;
}

// Turning angle [rad] of the polyline at the inner vertex i, in the scaled
// coordinates N/sN, M/sM.
double Kat(const std::vector<TProbka> &p, std::size_t i, double sN, double sM) {
    if (i == 0 || i + 1 >= p.size()) return 0;
    const double ax = (p[i].p.N - p[i - 1].p.N) / sN, ay = (p[i].p.M - p[i - 1].p.M) / sM;
    const double bx = (p[i + 1].p.N - p[i].p.N) / sN, by = (p[i + 1].p.M - p[i].p.M) / sM;
    return std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
}

// Adds midpoints (in t) to the intervals where the curve turns most, weighed
// by their length (with a share of the squared length, so that no chord stays
// long), until the face has `liczba` samples.
void Zagesc(const TModel &m, const TStronaModelu &f, std::vector<TProbka> &p, std::size_t liczba,
            double sN, double sM) {
    std::vector<double> katy(p.size()), miary(p.size());
    auto miara = [&](std::size_t i) {
        const double dt = p[i + 1].t - p[i].t;
        if (dt <= 1e-12) return -1.0; // too short to split
        const double dN = (p[i + 1].p.N - p[i].p.N) / sN, dM = (p[i + 1].p.M - p[i].p.M) / sM;
        const double L = std::sqrt(dN * dN + dM * dM);
        return L * (katy[i] + katy[i + 1]) + 0.1 * L * L + 1e-12 * dt;
    };
    for (std::size_t i = 0; i < p.size(); ++i)
        katy[i] = Kat(p, i, sN, sM);
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        miary[i] = miara(i);
    while (p.size() < liczba) {
        const auto najlepsza = std::max_element(miary.begin(), miary.end() - 1);
        if (*najlepsza < 0) break; // nothing left to split
        const auto i = static_cast<std::size_t>(najlepsza - miary.begin());
        const auto poz = static_cast<std::ptrdiff_t>(i + 1);
        p.insert(p.begin() + poz, Probka(m, f, (p[i].t + p[i + 1].t) / 2));
        katy.insert(katy.begin() + poz, 0.0);
        miary.insert(miary.begin() + poz, 0.0);
        for (std::size_t j = i; j <= i + 2 && j < p.size(); ++j)
            katy[j] = Kat(p, j, sN, sM);
        for (std::size_t j = i > 0 ? i - 1 : 0; j <= i + 2 && j + 1 < p.size(); ++j)
            miary[j] = miara(j);
    }
}

// Brent's root of N(t) − cel on [a, b] with a sign change: t to the last
// bit, or N to 1e-14 of fcd·Ac + As·fyd (M then to about the same relative
// precision).
TProbka Pierwiastek(const TModel &m, const TStronaModelu &f, TProbka a, TProbka b, double cel) {
    return numeryka::Pierwiastek(
        [&](double t) { return Probka(m, f, t); }, [](const TProbka &p) { return p.t; },
        [cel](const TProbka &p) { return p.p.N - cel; }, a, b, 1e-14 * m.skala, 0.0);
}

// Brent's maximiser of znak·N(t) on [a, b] from the inner sample x: the
// largest N for znak = +1, the smallest for znak = −1.
TProbka Ekstremum(const TModel &m, const TStronaModelu &f, double a, double b, TProbka x,
                  double znak) {
    return numeryka::Maksimum([&](double t) { return Probka(m, f, t); },
                              [](const TProbka &p) { return p.t; },
                              [znak](const TProbka &p) { return znak * p.p.N; }, a, b, x);
}

TProbka Maksimum(const TModel &m, const TStronaModelu &f, double a, double b, TProbka x) {
    return Ekstremum(m, f, a, b, x, +1);
}

// The sweep parameters in [a, b] where a bar layer of the face reaches one of
// the strains `poziomy` [‰].
std::vector<double> Plaszczyzny_Odksztalcen(const TModel &m, const TStronaModelu &f, double a,
                                            double b, std::initializer_list<double> poziomy) {
    const TBeton &B = m.beton;
    std::vector<double> t;
    for (const TWarstwa &w : f.warstwy)
        for (const double e : poziomy) {
            // εcu2 at the edge, 0 < t <= 1: εcu2·(1 − d/(t·H)) = e
            if (w.d > 0 && B.eps_cu2 > e) {
                const double tA = w.d * B.eps_cu2 / (B.eps_cu2 - e) / m.H;
                if (tA <= 1) t.push_back(tA);
            }
            // about the pivot, 1 <= t <= 2: εc2 − (2 − t)·εcu2/H·(d − dC) = e
            if (w.d != m.dC) {
                const double tB = 2 - (B.eps_c2 - e) * m.H / (B.eps_cu2 * (w.d - m.dC));
                if (tB >= 1 && tB <= 2) t.push_back(tB);
            }
        }
    std::erase_if(t, [&](double x) { return !(x >= a && x <= b && x > 0); });
    return t;
}

// The kinks of N in [a, b], where its largest value may sit: a bar layer of
// the face reaching ±εyd (the steel yields) or 0 (its displaced concrete
// starts).
std::vector<double> Zalamania(const TModel &m, const TStronaModelu &f, double a, double b) {
    const double eyd = wzory::eps_yd(m.fyd, m.Es);
    return Plaszczyzny_Odksztalcen(m, f, a, b, {eyd, -eyd, 0.0});
}

// The kinks where N can turn between two samples: with εyd < εc2, a bar
// yielding in compression keeps its force while the concrete it displaces
// still gains stress up to εc2, so that N can peak at εyd and dip before εc2.
// With εyd >= εc2 (the usual steels) a yielded bar's displaced concrete is at
// fcd already, and none.
std::vector<double> Zalamania_Zwrotne(const TModel &m, const TStronaModelu &f, double a, double b) {
    const double eyd = wzory::eps_yd(m.fyd, m.Es);
    if (eyd >= m.beton.eps_c2) return {};
    return Plaszczyzny_Odksztalcen(m, f, a, b, {eyd, m.beton.eps_c2});
}

// The largest N of a face: the best sample, refined between its neighbours by
// Brent's minimiser and compared with the kinks there. At the
// pure-compression end, a sample just before it tells whether N still rises
// into the end (the usual case) or peaks before it.
TProbka Najwieksza_Sila(const TModel &m, const TStronaModelu &f, const std::vector<TProbka> &p) {
    std::size_t j = 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (p[i].p.N > p[j].p.N) j = i;
    const double a = j > 0 ? p[j - 1].t : p[j].t;
    const double b = j + 1 < p.size() ? p[j + 1].t : p[j].t;
    TProbka najlepsza = p[j];
    auto porownaj = [&](const TProbka &q) {
        if (q.p.N > najlepsza.p.N) najlepsza = q;
    };
    if (j + 1 == p.size()) {
        const TProbka przed = Probka(m, f, p[j].t - 1e-7 * (p[j].t - a));
        if (przed.p.N <= p[j].p.N) return p[j];
        porownaj(Maksimum(m, f, a, b, przed));
    } else {
        porownaj(Maksimum(m, f, a, b, j == 0 ? Probka(m, f, (a + b) / 2) : p[j]));
    }
    for (const double t : Zalamania(m, f, a, b))
        porownaj(Probka(m, f, t));
    return najlepsza;
}

// Every plane of the face with N = cel: samples equal to it, and each sign
// change between neighbours refined to full precision. A jump of N (the
// tension end with a bar on the compressed edge) is not a crossing.
std::vector<TPunktNM> Przeciecia(const TModel &m, const TStronaModelu &f,
                                 const std::vector<TProbka> &p, double cel) {
    std::vector<TPunktNM> wynik;
    const double tolerancja = 1e-9 * m.skala;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double fi = p[i].p.N - cel;
        if (fi == 0) wynik.push_back(p[i].p);
        if (i + 1 == p.size()) break;
        const double fj = p[i + 1].p.N - cel;
        if ((fi < 0 && fj > 0) || (fi > 0 && fj < 0)) {
            const TProbka r = Pierwiastek(m, f, p[i], p[i + 1], cel);
            if (std::fabs(r.p.N - cel) <= tolerancja) wynik.push_back(r.p);
        }
    }
    return wynik;
}

// The samples with `q` in its place (in the order of t).
void Wstaw(std::vector<TProbka> &p, const TProbka &q) {
    const auto poz = std::lower_bound(p.begin(), p.end(), q.t,
                                      [](const TProbka &a, double t) { return a.t < t; });
    if (poz == p.end() || poz->t != q.t) p.insert(poz, q);
}

// The samples of a face with every local extremum of N along the sweep in its
// place: the face's largest N, the kinks that are peaks or dips between two
// samples (a bar layer reaching ±εyd or 0: yielding bars can give N a peak of
// its own, smaller than the face's largest and narrower than the samples'
// spacing) and each extremum of the sampled N refined by Brent's minimiser. Between two neighbours
// N is then monotonic, so that every plane with N = NEd is a sign change between them.
std::vector<TProbka> Z_Ekstremami(const TModel &m, const TStronaModelu &f, std::vector<TProbka> p,
                                  const TProbka &maks) {
    Wstaw(p, maks);
    // Each such kink: N just before and just after it tells whether it is a peak or
    // a dip itself, or whether N turns between it and a neighbouring sample
    // (a smooth dip after a kink that peaks). Such a kink takes its place among
    // the samples with the extremum beside it; any other kink is left out (N
    // is monotonic through it).
    std::vector<double> zalamania = Zalamania_Zwrotne(m, f, p.front().t, p.back().t);
    std::sort(zalamania.begin(), zalamania.end());
    constexpr double dt = 1e-7;
    for (const double t : zalamania) {
        const auto po = std::lower_bound(p.begin(), p.end(), t,
                                         [](const TProbka &a, double x) { return a.t < x; });
        if (po == p.begin() || po == p.end() || po->t == t) continue;
        const TProbka a = *std::prev(po), b = *po;
        if (t - dt <= a.t || t + dt >= b.t) continue;
        const TProbka k = Probka(m, f, t);
        const TProbka przed = Probka(m, f, t - dt), za = Probka(m, f, t + dt);
        const double wejscie = k.p.N - przed.p.N, wyjscie = za.p.N - k.p.N;
        const bool szczyt = wejscie * wyjscie < 0;
        const bool zwrot_przed = wejscie * (k.p.N - a.p.N) < 0;
        const bool zwrot_za = wyjscie * (b.p.N - k.p.N) < 0;
        if (!szczyt && !zwrot_przed && !zwrot_za) continue;
        std::vector<TProbka> nowe{k};
        if (zwrot_przed) nowe.push_back(Ekstremum(m, f, a.t, t, przed, wejscie < 0 ? +1 : -1));
        if (zwrot_za) nowe.push_back(Ekstremum(m, f, t, b.t, za, wyjscie < 0 ? -1 : +1));
        for (const TProbka &q : nowe)
            Wstaw(p, q);
    }
    std::vector<TProbka> ekstrema;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const double N = p[i].p.N, przed = p[i - 1].p.N, po = p[i + 1].p.N;
        if (p[i].t == maks.t) continue; // refined already
        if ((N > przed && N >= po) || (N < przed && N <= po))
            ekstrema.push_back(Ekstremum(m, f, p[i - 1].t, p[i + 1].t, p[i], N > przed ? +1 : -1));
    }
    for (const TProbka &q : ekstrema)
        Wstaw(p, q);
    return p;
}

TPunktNM Sprawdzony(TPunktNM p) {
    return {rtl::sprawdz(p.N), rtl::sprawdz(p.M)};
}

std::optional<TPunktNM> Sprawdzony(const std::optional<TPunktNM> &p) {
    if (!p) return std::nullopt;
    return Sprawdzony(*p);
}

// Whether the bottom face is the top face mirrored about the centroid's
// axis: the same outline parts and the same layers at the same depths from
// the compressed edge, with lever arms of the opposite sign (a symmetric
// outline with bars in mirrored pairs, and yc = 0). Exact comparison: a
// section that is symmetric only to rounding is swept face by face.
bool Lustrzane(const TStronaModelu &gora, const TStronaModelu &dol) {
    if (dol.ramie_krawedzi != -gora.ramie_krawedzi) return false;
    const auto po_glebokosci = [](std::vector<TCzesc> c) {
        std::sort(c.begin(), c.end(), [](const TCzesc &a, const TCzesc &b) {
            return std::tie(a.d1, a.d2, a.b) < std::tie(b.d1, b.d2, b.b);
        });
        return c;
    };
    const std::vector<TCzesc> a = po_glebokosci(gora.czesci), b = po_glebokosci(dol.czesci);
    if (!std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TCzesc &x, const TCzesc &y) {
            return x.d1 == y.d1 && x.d2 == y.d2 && x.b == y.b;
        }))
        return false;
    // The layers run from the bottom up on both faces.
    return std::equal(gora.warstwy.begin(), gora.warstwy.end(), dol.warstwy.rbegin(),
                      dol.warstwy.rend(), [](const TWarstwa &x, const TWarstwa &y) {
                          return x.d == y.d && x.As == y.As && x.ramie == -y.ramie;
                      });
}

// The samples of the mirrored face: the same planes, M of the opposite sign.
std::vector<TProbka> Odbite(std::vector<TProbka> probki) {
    for (TProbka &p : probki)
        p.p.M = -p.p.M;
    return probki;
}

// The samples of both faces: the starting grid refined to `punkty_na_strone`
// samples a face, in the coordinates scaled by the extent of the diagram.
// A mirrored bottom face takes the top face's samples.
std::array<std::vector<TProbka>, 2> Probki(const TModel &m, int punkty_na_strone) {
    const auto liczba = static_cast<std::size_t>(std::clamp(punkty_na_strone, 40, 10000));
    const int poczatkowe = std::max(24, static_cast<int>(liczba * 2 / 3));
    const bool lustro = Lustrzane(m.strony[0], m.strony[1]);
    std::array<std::vector<TProbka>, 2> probki;
    probki[0] = Siatka(m, m.strony[0], poczatkowe);
    probki[1] = lustro ? Odbite(probki[0]) : Siatka(m, m.strony[1], poczatkowe);
    double Nmin = 0, Nmax = 0, Mabs = 0;
    for (const auto &strona : probki)
        for (const TProbka &p : strona) {
            Nmin = std::min(Nmin, p.p.N);
            Nmax = std::max(Nmax, p.p.N);
            Mabs = std::max(Mabs, std::fabs(p.p.M));
        }
    const double sN = Nmax - Nmin > 0 ? Nmax - Nmin : 1.0;
    const double sM = Mabs > 0 ? Mabs : 1.0;
    Zagesc(m, m.strony[0], probki[0], liczba, sN, sM);
    if (lustro)
        probki[1] = Odbite(probki[0]);
    else
        Zagesc(m, m.strony[1], probki[1], liczba, sN, sM);
    return probki;
}

TNosnosc Nosnosc_Z_Probek(const TModel &m, const std::array<std::vector<TProbka>, 2> &probki,
                          double NEd) {
    TNosnosc n;
    TPunktyCharakterystyczne &P = n.Punkty;
    n.NEd = NEd;
    P.Sciskanie_Osiowe = Sprawdzony(probki[0].back().p);
    P.Rozciaganie_Osiowe = m.rozciaganie;
    n.NRd_min = m.rozciaganie.N;

    std::array<std::vector<TProbka>, 2> z_ekstremami;
    for (std::size_t k = 0; k < 2; ++k) {
        const TProbka maks = Najwieksza_Sila(m, m.strony[k], probki[k]);
        z_ekstremami[k] = Z_Ekstremami(m, m.strony[k], probki[k], maks);
        if (k == 0 || maks.p.N > P.Punkt_NRd_max.N) P.Punkt_NRd_max = maks.p;
    }
    P.Punkt_NRd_max = Sprawdzony(P.Punkt_NRd_max);
    n.NRd_max = P.Punkt_NRd_max.N;

    if (NEd >= n.NRd_min && NEd <= n.NRd_max) {
        for (std::size_t k = 0; k < 2; ++k)
            for (const TPunktNM &p : Przeciecia(m, m.strony[k], z_ekstremami[k], NEd)) {
                n.MRd_max = n.MRd_max ? std::max(*n.MRd_max, p.M) : p.M;
                n.MRd_min = n.MRd_min ? std::min(*n.MRd_min, p.M) : p.M;
            }
        if (n.MRd_max) n.MRd_max = rtl::sprawdz(*n.MRd_max);
        if (n.MRd_min) n.MRd_min = rtl::sprawdz(*n.MRd_min);
    }

    const double eps_yd_ = wzory::eps_yd(m.fyd, m.Es);
    for (std::size_t k = 0; k < 2; ++k) {
        const TStronaModelu &f = m.strony[k];
        // balanced: the bar farthest from the compressed edge at εyd in tension
        std::optional<TPunktNM> zrownowazony;
        if (!f.warstwy.empty()) {
            double d = f.warstwy.front().d;
            for (const TWarstwa &w : f.warstwy)
                d = std::max(d, w.d);
            const double x = x_zrownowazone(d, m.beton, eps_yd_);
            if (d > 0 && x <= m.H) zrownowazony = Punkt(m, f, x / m.H);
        }
        // pure bending
        std::optional<TPunktNM> zginanie;
        for (const TPunktNM &p : Przeciecia(m, f, z_ekstremami[k], 0.0))
            if (!zginanie || (k == 0 ? p.M > zginanie->M : p.M < zginanie->M)) zginanie = p;
        (k == 0 ? P.Zrownowazony_Gora : P.Zrownowazony_Dol) = Sprawdzony(zrownowazony);
        (k == 0 ? P.Czyste_Zginanie_Gora : P.Czyste_Zginanie_Dol) = Sprawdzony(zginanie);
    }
    return n;
}

std::vector<TPunktNM> Krzywa(const std::array<std::vector<TProbka>, 2> &probki) {
    std::vector<TPunktNM> krzywa;
    krzywa.reserve(probki[0].size() + probki[1].size());
    for (const TProbka &p : probki[0])
        krzywa.push_back(Sprawdzony(p.p));
    for (std::size_t i = probki[1].size() - 1; i-- > 0;)
        krzywa.push_back(Sprawdzony(probki[1][i].p));
    return krzywa;
}

} // namespace

// ---------------------------------------------------------------------------

TPrzekrojNosnosci Przekroj_Nosnosci(const TStan &stan) {
    const TPrzekroj &P = stan.Przekroj;
    const TMaterial &Mat = stan.Material;
    const TKsztalt *ksztalt = Ksztalt(stan.Typ_Przekroju);
    if (!ksztalt) throw TBlad("Unknown section shape");
    if (stan.Liczba_Pretow < 0 || static_cast<std::size_t>(stan.Liczba_Pretow) > stan.Prety.size())
        throw TBlad("Bar count does not match the bar table");
    const auto liczba = static_cast<std::size_t>(stan.Liczba_Pretow);

    // Every dimension of the record, the offset, the materials and the bars
    // read must be numbers.
    for (double x : {P.bd1, P.bd2, P.bs, P.h, P.t1, P.t2, P.r, stan.Przesuniecie_SC, Mat.fck,
                     Mat.fcd, Mat.fyd, Mat.Es})
        rtl::sprawdz(x);
    for (std::size_t i = 0; i < liczba; ++i) {
        rtl::sprawdz(stan.Prety[i].Y);
        rtl::sprawdz(stan.Prety[i].As);
    }

    TPrzekrojNosnosci w;
    w.Typ = stan.Typ_Przekroju;
    TCzesciNosnosci czesci = ksztalt->Czesci_Nosnosci(P);
    w.Prostokaty = std::move(czesci.Prostokaty);
    w.r = czesci.r;
    w.Ac = czesci.Ac;
    if (!(rtl::sprawdz(w.Ac) > 0)) throw TBlad("Concrete area must be positive");
    w.yc = stan.Przesuniecie_SC;

    if (Mat.fck <= 0) throw TBlad("fck must be positive");
    if (Mat.fck > 90) throw TBlad("fck above 90 MPa is outside EN 1992-1-1 Table 3.1");
    if (Mat.fcd <= 0) throw TBlad("fcd must be positive");
    if (Mat.fyd <= 0) throw TBlad("fyd must be positive");
    if (Mat.Es <= 0) throw TBlad("Es must be positive");
    w.Beton = Beton(Mat.fcd, Mat.fck);
    w.Es = Mat.Es;
    w.fyd = Mat.fyd;

    // Bars of zero area left out.
    for (std::size_t i = 0; i < liczba; ++i) {
        const TPret &p = stan.Prety[i];
        if (p.As < 0) throw TBlad("Bar area must not be negative");
        if (p.As > 0) w.Prety.push_back(p);
    }
    return w;
}

TPunktNM Sily_Wewnetrzne(const TStan &stan, TStrona strona, double t) {
    if (!(rtl::sprawdz(t) >= 0 && t <= 2)) throw TBlad("Sweep parameter must lie between 0 and 2");
    const TModel m = Model(stan);
    return Sprawdzony(Punkt(m, m.strony[strona == TStrona::Gora ? 0 : 1], t));
}

std::vector<TPunktNM> Krzywa_NM(const TStan &stan, int punkty_na_strone) {
    const TModel m = Model(stan);
    return Krzywa(Probki(m, punkty_na_strone));
}

TNosnosc Nosnosc_Przekroju(const TStan &stan, double NEd) {
    rtl::sprawdz(NEd);
    const TModel m = Model(stan);
    return Nosnosc_Z_Probek(m, Probki(m, 48), NEd);
}

TSprawdzenieNosnosci Sprawdz_Nosnosc(const TStan &stan, double NEd, int punkty_na_strone) {
    rtl::sprawdz(NEd);
    const TModel m = Model(stan);
    const auto probki = Probki(m, punkty_na_strone);
    return {Nosnosc_Z_Probek(m, probki, NEd), Krzywa(probki)};
}

std::optional<double> Wykorzystanie(double MEd, const TNosnosc &n) {
    rtl::sprawdz(MEd);
    if (!n.MRd_max || !n.MRd_min) return std::nullopt;
    if (!(*n.MRd_min < 0 && 0 < *n.MRd_max)) return std::nullopt;
    return rtl::sprawdz(std::fabs(MEd) / std::min(*n.MRd_max, -*n.MRd_min));
}

bool Niesymetryczne_Wzgledem_Osi_Y(const TStan &stan) {
    if (stan.Liczba_Pretow < 0 || static_cast<std::size_t>(stan.Liczba_Pretow) > stan.Prety.size())
        throw TBlad("Bar count does not match the bar table");
    const TPrzekroj &P = stan.Przekroj;
    const TKsztalt *ksztalt = Ksztalt(stan.Typ_Przekroju);
    if (!ksztalt) throw TBlad("Unknown section shape");
    const double szerokosc = ksztalt->Szerokosc(P);
    double As = 0, S = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(stan.Liczba_Pretow); ++i) {
        As += stan.Prety[i].As;
        S += stan.Prety[i].As * stan.Prety[i].X;
    }
    return std::fabs(S) > 1e-9 * As * std::fabs(szerokosc);
}

} // namespace trevana

// Resistance at any angle of the neutral axis (EN 1992-1-1 6.1, 5.8.9): the
// planes of θ = 0° and 180° against the check about x, θ = 90° against the
// rectangle turned by 90°, a fibre model written here, symmetric layouts,
// the second peak of N along t, sections that do not carry NEd, the check of
// a design pair in its four quadrants with (5.39) beside it (the published
// example), the contour and its drawing.
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/nosnosc.hpp"
#include "rdzen/unt_trevana/nosnosc_ukosna.hpp"
#include "rdzen/unt_trevana/wykres_ukosny.hpp"
#include "rdzen/unt_trevana/wzory_ukosne.hpp"
#include "tests/pomocnicze_nosnosci.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;
using testy::Nazwa_Wiersza;

using testy::Pret;
using testy::Stan;
using testy::TDane;

TNosnoscUkosna Ukosna(const TDane &d) {
    return TNosnoscUkosna(Przekroj_Nosnosci(Stan(d)));
}

// Rectangle 0,4 x 0,6, fck 30, bars unsymmetric about both axes.
TDane Prostokat_Niesymetryczny() {
    return {.typ = Prostokat,
            .bd1 = 0.4,
            .h = 0.6,
            .prety = {{-0.15, 0.25, 3 * Pret(20)},
                      {0.15, 0.25, Pret(20)},
                      {0.1, -0.25, 2 * Pret(25)},
                      {-0.12, 0.0, Pret(16)}}};
}

// The same rectangle with the bars mirrored about the vertical axis in pairs.
TDane Prostokat_Symetryczny_Wzgledem_Y() {
    return {.typ = Prostokat,
            .bd1 = 0.4,
            .h = 0.6,
            .prety = {{-0.15, 0.25, 3 * Pret(20)},
                      {0.15, 0.25, 3 * Pret(20)},
                      {-0.1, -0.25, Pret(25)},
                      {0.1, -0.25, Pret(25)},
                      {-0.15, 0.05, Pret(12)},
                      {0.15, 0.05, Pret(12)}}};
}

// The T of the window's initial texts, fck 50, γc 1,4, with 4⌀25 under the
// flange and 2⌀12 at the bottom (N peaks before the uniform strain).
TDane Teownik_Przy_Polce() {
    return {.typ = Teownik,
            .bd1 = 0.4,
            .bs = 0.2,
            .h = 0.6,
            .t1 = 0.1,
            .fck = 50,
            .gamma_c = 1.4,
            .prety = {{-0.15, 0.25, Pret(25)},
                      {-0.05, 0.25, Pret(25)},
                      {0.05, 0.25, Pret(25)},
                      {0.15, 0.25, Pret(25)},
                      {-0.05, -0.25, Pret(12)},
                      {0.05, -0.25, Pret(12)}}};
}

// Double-T with unequal flanges, fck 70, bars at four levels.
TDane Dwuteownik_Niesymetryczny(bool symetryczny_wzgledem_y = false) {
    const double x = symetryczny_wzgledem_y ? 0.0 : 0.04;
    return {.typ = Dwuteownik,
            .bd1 = 0.5,
            .bd2 = 0.3,
            .bs = 0.15,
            .h = 0.8,
            .t1 = 0.12,
            .t2 = 0.2,
            .fck = 70,
            .prety = {{x, 0.35, 6e-4}, {0, 0.0, 2e-4}, {-x, -0.33, 8e-4}, {0, 0.1, 1e-4}}};
}

// Circle r 0,3, fck 30, 8⌀20 on a circle of radius 0,24, turned by `obrot` [rad].
TDane Kolo_Z_Pretami(double fck = 30, double obrot = 0) {
    TDane d{.typ = Kolo, .r = 0.3, .fck = fck, .prety = {}};
    for (int i = 0; i < 8; ++i) {
        const double fi = 2 * rtl::Pi * i / 8 + obrot;
        d.prety.push_back({0.24 * std::cos(fi), 0.24 * std::sin(fi), Pret(20)});
    }
    return d;
}

// A circle with one heavy bar off the axes.
TDane Kolo_Niesymetryczne() {
    TDane d = Kolo_Z_Pretami(45, 0.3);
    d.prety[2].As = 5 * Pret(20);
    return d;
}

// |a − b| <= tol·max(|b|, skala).
void Blisko(double a, double b, double tol, double skala = 1.0) {
    EXPECT_LE(std::fabs(a - b), tol * std::max(std::fabs(b), skala)) << a << " vs " << b;
}

// The largest and the smallest M of the crossings.
std::pair<double, double> Zakres_Mx(const std::vector<TPunktNMM> &p) {
    double lo = p.front().Mx, hi = lo;
    for (const TPunktNMM &q : p) {
        lo = std::min(lo, q.Mx);
        hi = std::max(hi, q.Mx);
    }
    return {hi, lo};
}

// ---------------------------------------------------------------------------
// θ = 0° and 180° are the top and the bottom face of the check about x.

struct TWierszPrzekroju {
    const char *nazwa;
    std::function<TDane()> dane;
    std::vector<double> NEd; // kN
};

class OsX : public ::testing::TestWithParam<TWierszPrzekroju> {};

TEST_P(OsX, PlanesAreThoseOfTheCheckAboutX) {
    const TStan s = Stan(GetParam().dane());
    const TNosnoscUkosna u(Przekroj_Nosnosci(s));
    const double skala = Sily_Wewnetrzne(s, TStrona::Gora, 2).N;
    for (const double t : {0.0, 1e-3, 0.05, 0.3, 0.77, 1.0, 1.4, 1.999, 2.0}) {
        SCOPED_TRACE(t);
        const TPunktNM g = Sily_Wewnetrzne(s, TStrona::Gora, t);
        const TPunktNM d = Sily_Wewnetrzne(s, TStrona::Dol, t);
        const TPunktNMM a = u.Sily_Wewnetrzne(0, t), b = u.Sily_Wewnetrzne(180, t);
        Blisko(a.N, g.N, 1e-12, skala);
        Blisko(a.Mx, g.M, 1e-12, skala);
        Blisko(b.N, d.N, 1e-12, skala);
        Blisko(b.Mx, d.M, 1e-12, skala);
        // a turn of the direction by 360° changes nothing
        const TPunktNMM c = u.Sily_Wewnetrzne(-360, t);
        EXPECT_EQ(c.N, a.N);
        EXPECT_EQ(c.Mx, a.Mx);
    }
}

TEST_P(OsX, CrossingsAreMRdOfTheCheckAboutX) {
    const TStan s = Stan(GetParam().dane());
    const TNosnoscUkosna u(Przekroj_Nosnosci(s));
    for (const double NEd : GetParam().NEd) {
        SCOPED_TRACE(NEd);
        const TNosnosc n = Nosnosc_Przekroju(s, NEd);
        std::vector<TPunktNMM> p = u.Przeciecia(0, NEd);
        const std::vector<TPunktNMM> dol = u.Przeciecia(180, NEd);
        p.insert(p.end(), dol.begin(), dol.end());
        ASSERT_TRUE(n.MRd_max && n.MRd_min);
        ASSERT_FALSE(p.empty());
        for (const TPunktNMM &q : p)
            Blisko(q.N, NEd, 1e-12, n.NRd_max);
        const auto [hi, lo] = Zakres_Mx(p);
        Blisko(hi, *n.MRd_max, 1e-10, 1.0);
        Blisko(lo, *n.MRd_min, 1e-10, 1.0);
    }
}

const TWierszPrzekroju Wiersze_Osi_X[] = {
    {"rectangle, bars unsymmetric", Prostokat_Niesymetryczny, {-1000, -200, 0, 900, 2500, 4200}},
    {"T", Teownik_Przy_Polce, {-900, 0, 1000, 3000, 5500}},
    {"double-T, fck 70", [] { return Dwuteownik_Niesymetryczny(); }, {-700, 0, 2500, 6000, 9000}},
    {"circle", [] { return Kolo_Z_Pretami(); }, {-500, 0, 1000, 3000, 5000}},
    {"circle, unsymmetric, fck 45", Kolo_Niesymetryczne, {-900, 0, 2500, 6000}},
};
INSTANTIATE_TEST_SUITE_P(NosnoscUkosna, OsX, ::testing::ValuesIn(Wiersze_Osi_X),
                         Nazwa_Wiersza<OsX::ParamType>);

// Bars mirrored about the vertical axis: the moment of θ = 0° and 180° lies
// on the x axis, and MRd along β = 0° and 180° is MRd_max and −MRd_min; the
// section carries NEd where the check about x has a utilisation.
class SymetriaWzgledemY : public ::testing::TestWithParam<TWierszPrzekroju> {};

TEST_P(SymetriaWzgledemY, MRdAlongXIsTheCheckAboutX) {
    const TStan s = Stan(GetParam().dane());
    const TNosnoscUkosna u(Przekroj_Nosnosci(s));
    for (const double NEd : GetParam().NEd) {
        SCOPED_TRACE(NEd);
        const TNosnosc n = Nosnosc_Przekroju(s, NEd);
        const TNosnoscPrzyNEd p(u, NEd);
        const std::optional<TMRdUkosny> m0 = p.MRd(0), m180 = p.MRd(180);
        const bool przenosi = Wykorzystanie(0, n).has_value();
        EXPECT_EQ(p.Przenosi(), przenosi);
        EXPECT_EQ(m180.has_value(), przenosi);
        if (!przenosi) continue;
        ASSERT_TRUE(n.MRd_max && n.MRd_min && m0 && m180);
        Blisko(m0->MRd, *n.MRd_max, 1e-10);
        Blisko(m180->MRd, -*n.MRd_min, 1e-10);
        EXPECT_NEAR(m0->Punkt.My, 0, 1e-9 * m0->MRd);
        Blisko(m0->Punkt.N, NEd, 1e-12, n.NRd_max);
    }
}

const TWierszPrzekroju Wiersze_Symetrii_Y[] = {
    {"rectangle", Prostokat_Symetryczny_Wzgledem_Y, {-1300, -1000, -200, 0, 900, 2500, 4200, 5600}},
    {"T", Teownik_Przy_Polce, {-950, -900, -700, 0, 1000, 3000, 5500, 5790, 5820}},
    {"double-T, fck 70",
     [] { return Dwuteownik_Niesymetryczny(true); },
     {-700, -600, 0, 2500, 6000, 9000}},
    {"circle", [] { return Kolo_Z_Pretami(); }, {-1500, -500, 0, 1000, 3000, 5000}},
};
INSTANTIATE_TEST_SUITE_P(NosnoscUkosna, SymetriaWzgledemY, ::testing::ValuesIn(Wiersze_Symetrii_Y),
                         Nazwa_Wiersza<SymetriaWzgledemY::ParamType>);

// ---------------------------------------------------------------------------
// θ = 90° on the rectangle b x h is the top face of the rectangle h x b with
// the bars turned by 90° (X, Y) -> (−Y, X): the right side becomes the top,
// My the moment about x (yc = 0 on both).
TEST(NosnoscUkosna, Theta90IsTheRectangleTurnedBy90Degrees) {
    const TDane d = Prostokat_Niesymetryczny();
    TDane obrocony = d;
    std::swap(obrocony.bd1, obrocony.h);
    for (TPret &p : obrocony.prety)
        p = {-p.Y, p.X, p.As};
    const TStan s = Stan(obrocony);
    const TNosnoscUkosna u = Ukosna(d);
    const double skala = Sily_Wewnetrzne(s, TStrona::Gora, 2).N;
    for (const double t : {0.02, 0.25, 0.6, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(t);
        const TPunktNMM a = u.Sily_Wewnetrzne(90, t), b = u.Sily_Wewnetrzne(270, t);
        const TPunktNM g = Sily_Wewnetrzne(s, TStrona::Gora, t),
                       dl = Sily_Wewnetrzne(s, TStrona::Dol, t);
        Blisko(a.N, g.N, 1e-12, skala);
        Blisko(a.My, g.M, 1e-12, skala);
        Blisko(b.N, dl.N, 1e-12, skala);
        Blisko(b.My, dl.M, 1e-12, skala);
    }
    for (const double NEd : {-500.0, 0.0, 1500.0, 3500.0}) {
        SCOPED_TRACE(NEd);
        const TNosnosc n = Nosnosc_Przekroju(s, NEd);
        std::vector<TPunktNMM> p = u.Przeciecia(90, NEd);
        for (const TPunktNMM &q : u.Przeciecia(270, NEd))
            p.push_back(q);
        double hi = p.front().My, lo = hi;
        for (const TPunktNMM &q : p) {
            hi = std::max(hi, q.My);
            lo = std::min(lo, q.My);
        }
        ASSERT_TRUE(n.MRd_max && n.MRd_min);
        Blisko(hi, *n.MRd_max, 1e-10);
        Blisko(lo, *n.MRd_min, 1e-10);
    }
}

// ---------------------------------------------------------------------------
// Layouts symmetric about both axes: MRd(β) = MRd(−β) = MRd(180° − β).

class SymetriaPodwojna : public ::testing::TestWithParam<TWierszPrzekroju> {};

TEST_P(SymetriaPodwojna, MRdIsMirroredAboutBothAxes) {
    const TNosnoscUkosna u = Ukosna(GetParam().dane());
    for (const double NEd : GetParam().NEd) {
        SCOPED_TRACE(NEd);
        const TNosnoscPrzyNEd p(u, NEd);
        for (const double beta : {10.0, 30.0, 45.0, 63.0, 80.0}) {
            SCOPED_TRACE(beta);
            const std::optional<TMRdUkosny> a = p.MRd(beta), b = p.MRd(360 - beta),
                                            c = p.MRd(180 - beta), e = p.MRd(180 + beta);
            ASSERT_TRUE(a && b && c && e);
            Blisko(b->MRd, a->MRd, 1e-9);
            Blisko(c->MRd, a->MRd, 1e-9);
            Blisko(e->MRd, a->MRd, 1e-9);
            // the plane's moment lies on the ray
            Blisko(a->Punkt.Mx, a->MRd * std::cos(beta * rtl::Pi / 180), 1e-10, a->MRd);
            Blisko(a->Punkt.My, a->MRd * std::sin(beta * rtl::Pi / 180), 1e-10, a->MRd);
        }
    }
}

const TWierszPrzekroju Wiersze_Symetrii_Podwojnej[] = {
    {"rectangle",
     [] {
         return TDane{.typ = Prostokat,
                      .bd1 = 0.3,
                      .h = 0.5,
                      .prety = {{-0.1, 0.2, Pret(25)},
                                {0.1, 0.2, Pret(25)},
                                {-0.1, -0.2, Pret(25)},
                                {0.1, -0.2, Pret(25)},
                                {-0.1, 0, Pret(16)},
                                {0.1, 0, Pret(16)}}};
     },
     {-800, 0, 1500, 3000}},
    {"circle, fck 70", [] { return Kolo_Z_Pretami(70); }, {0, 3000, 8000}},
    {"double-T, equal flanges",
     [] {
         return TDane{.typ = Dwuteownik,
                      .bd1 = 0.5,
                      .bd2 = 0.5,
                      .bs = 0.2,
                      .h = 0.8,
                      .t1 = 0.15,
                      .t2 = 0.15,
                      .fck = 60,
                      .prety = {{-0.2, 0.34, 5e-4},
                                {0.2, 0.34, 5e-4},
                                {-0.2, -0.34, 5e-4},
                                {0.2, -0.34, 5e-4},
                                {0, 0, 2e-4}}};
     },
     {-800, 0, 2000, 6000}},
};
INSTANTIATE_TEST_SUITE_P(NosnoscUkosna, SymetriaPodwojna,
                         ::testing::ValuesIn(Wiersze_Symetrii_Podwojnej),
                         Nazwa_Wiersza<SymetriaPodwojna::ParamType>);

// ---------------------------------------------------------------------------
// A fibre model written for the test: the outline cut into small cells, each
// at the stress of its centroid's strain (square cells of the rectangles,
// cells of rings and sectors of the circle), the bars as in the model. Its
// error shrinks as the square of the cell; two meshes, the second twice as
// fine, show it.

struct TWlokna {
    double N = 0, Mx = 0, My = 0; // kN, kNm
};

// The strain [‰] at (x, y) of the plane (θ [°], t), from the definition: the
// extreme point of the outline along n = (sin θ, cos θ), the extent H along
// n, the planes of EN 1992-1-1 Fig. 6.1 along n.
struct TPlaszczyznaWlokien {
    double sn = 0, cs = 1, yc = 0, d_max = 0, H = 0, t = 0;
    TBeton b;
    double d(double x, double y) const { return x * sn + (y - yc) * cs; }
    double eps(double x, double y) const {
        const double s = d_max - d(x, y);
        if (t <= 1) return b.eps_cu2 * (1 - s / (t * H));
        const double dC = H * (1 - b.eps_c2 / b.eps_cu2);
        return b.eps_c2 - (2 - t) * b.eps_cu2 / H * (s - dC);
    }
};

TWlokna Wlokna(const TPrzekrojNosnosci &P, double theta, double t, double komorka) {
    TPlaszczyznaWlokien pl;
    pl.sn = std::sin(theta * rtl::Pi / 180);
    pl.cs = std::cos(theta * rtl::Pi / 180);
    pl.yc = P.yc;
    pl.t = t;
    pl.b = P.Beton;
    double d_min = 0;
    if (P.Prostokaty.empty()) {
        pl.d_max = pl.d(0, 0) + P.r;
        d_min = pl.d(0, 0) - P.r;
    } else {
        pl.d_max = -1e300;
        d_min = 1e300;
        for (const TProstokatZarysu &p : P.Prostokaty)
            for (const double x : {p.x1, p.x2})
                for (const double y : {p.y1, p.y2}) {
                    pl.d_max = std::max(pl.d_max, pl.d(x, y));
                    d_min = std::min(d_min, pl.d(x, y));
                }
    }
    pl.H = pl.d_max - d_min;
    TWlokna w;
    const auto dodaj = [&](double x, double y, double A, double sigma) {
        w.N += sigma * A;
        w.Mx += sigma * A * (y - P.yc);
        w.My += sigma * A * x;
    };
    if (P.Prostokaty.empty()) {
        // rings of width `komorka`, sectors of about that length at the rim
        const int nr = static_cast<int>(std::lround(P.r / komorka));
        const int nf = 4 * static_cast<int>(std::lround(rtl::Pi * nr / 2));
        for (int i = 0; i < nr; ++i) {
            const double r1 = P.r * i / nr, r2 = P.r * (i + 1) / nr, df = 2 * rtl::Pi / nf;
            const double A = (r2 * r2 - r1 * r1) / 2 * df;
            const double rc = 2.0 / 3 * (r2 * r2 * r2 - r1 * r1 * r1) / (r2 * r2 - r1 * r1) *
                              std::sin(df / 2) / (df / 2);
            for (int j = 0; j < nf; ++j) {
                const double x = rc * std::cos((j + 0.5) * df), y = rc * std::sin((j + 0.5) * df);
                dodaj(x, y, A, sigma_c(pl.eps(x, y), P.Beton));
            }
        }
    }
    for (const TProstokatZarysu &p : P.Prostokaty) {
        const int nx = static_cast<int>(std::lround((p.x2 - p.x1) / komorka));
        const int ny = static_cast<int>(std::lround((p.y2 - p.y1) / komorka));
        const double dx = (p.x2 - p.x1) / nx, dy = (p.y2 - p.y1) / ny;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                const double x = p.x1 + (i + 0.5) * dx, y = p.y1 + (j + 0.5) * dy;
                dodaj(x, y, dx * dy, sigma_c(pl.eps(x, y), P.Beton));
            }
    }
    for (const TPret &p : P.Prety) {
        const double e = pl.eps(p.X, p.Y);
        dodaj(p.X, p.Y, p.As, sigma_s(e, P.Es, P.fyd) - (e > 0 ? sigma_c(e, P.Beton) : 0.0));
    }
    return {w.N * 1000, w.Mx * 1000, w.My * 1000};
}

class Wlokna_ : public ::testing::TestWithParam<TWierszPrzekroju> {};

TEST_P(Wlokna_, AgreesWithInclinedPlanesAndConvergesAsTheSquareOfTheCell) {
    const TPrzekrojNosnosci P = Przekroj_Nosnosci(Stan(GetParam().dane()));
    const TNosnoscUkosna u(P);
    // the scales of N and M: fcd·Ac + As·fyd and that times the half depth
    double As = 0;
    for (const TPret &p : P.Prety)
        As += p.As;
    const double sN = (P.Beton.fcd * P.Ac + P.fyd * As) * 1000;
    const double sM = sN * (P.Prostokaty.empty() ? P.r : 0.4);
    std::vector<double> ilorazy; // coarse error / fine error of each plane
    for (const double theta : {0.0, 23.0, 67.0, 145.0, 210.0, 300.0})
        for (const double t : {0.12, 0.4, 0.9, 1.3, 1.8}) {
            SCOPED_TRACE(testing::Message() << "θ " << theta << ", t " << t);
            const TPunktNMM e = u.Sily_Wewnetrzne(theta, t);
            const auto blad = [&](const TWlokna &w) {
                return std::max({std::fabs(w.N - e.N) / sN, std::fabs(w.Mx - e.Mx) / sM,
                                 std::fabs(w.My - e.My) / sM});
            };
            const double grubo = blad(Wlokna(P, theta, t, 0.005));
            const double drobno = blad(Wlokna(P, theta, t, 0.0025));
            EXPECT_LT(drobno, 3e-5);
            if (grubo > 1e-7) ilorazy.push_back(grubo / drobno);
        }
    // The error falls by about 4 when the cell halves (the median of the
    // planes: a plane whose neutral axis meets the grid's lines where the
    // stress kinks converges less evenly).
    ASSERT_GE(ilorazy.size(), 20u);
    std::sort(ilorazy.begin(), ilorazy.end());
    const double mediana = ilorazy[ilorazy.size() / 2];
    EXPECT_GT(mediana, 3.8);
    EXPECT_LT(mediana, 4.2);
}

const TWierszPrzekroju Wiersze_Wlokien[] = {
    {"rectangle", Prostokat_Niesymetryczny, {}},
    {"T", Teownik_Przy_Polce, {}},
    {"double-T, fck 70", [] { return Dwuteownik_Niesymetryczny(); }, {}},
    {"circle, unsymmetric, fck 45", Kolo_Niesymetryczne, {}},
};
INSTANTIATE_TEST_SUITE_P(NosnoscUkosna, Wlokna_, ::testing::ValuesIn(Wiersze_Wlokien),
                         Nazwa_Wiersza<Wlokna_::ParamType>);

// ---------------------------------------------------------------------------
// A second peak of N along t: the rectangle 0,4 x 0,6 with 200 cm² near the
// top at fyd 190 (εyd 0,95 ‰ < εc2): at NEd 3764 kN the top face crosses
// NEd three times. MRd along β = 0° is the largest crossing; the plane of
// β = 0,01° and 0,02° lies on the main branch beside the island of the two
// others (values of a scan of 3000 directions by 1500 planes each, refined
// by bisection, to their interpolation's precision).

TDane Drugi_Szczyt() {
    return {.typ = Prostokat,
            .bd1 = 0.4,
            .h = 0.6,
            .fyd = 190,
            .prety = {{0, 0.25, 200e-4}, {0, -0.25, 10e-4}}};
}

TEST(NosnoscUkosna, SecondPeakOfNAlongTheFace) {
    const TNosnoscUkosna u = Ukosna(Drugi_Szczyt());
    const std::vector<TPunktNMM> p = u.Przeciecia(0, 3764);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].Mx, 1045.5350, 5e-5);
    EXPECT_NEAR(p[1].Mx, 1045.5068, 5e-5);
    EXPECT_NEAR(p[2].Mx, 1045.2132, 5e-5);
    const TNosnoscPrzyNEd n(u, 3764);
    ASSERT_TRUE(n.Przenosi());
    EXPECT_NEAR(n.MRd(0)->MRd, 1045.5350, 5e-5);
    // the check about x finds every crossing too
    const TNosnosc x = Nosnosc_Przekroju(Stan(Drugi_Szczyt()), 3764);
    ASSERT_TRUE(x.MRd_max);
    Blisko(n.MRd(0)->MRd, *x.MRd_max, 1e-10);
    EXPECT_NEAR(n.MRd(0.01)->MRd, 1045.5286, 2e-4);
    EXPECT_NEAR(n.MRd(0.02)->MRd, 1045.5218, 2e-4);
    EXPECT_NEAR(n.MRd(0.1)->MRd, 1045.4563, 2e-4);
    // the island is a loop of its own
    EXPECT_EQ(n.Petle().size(), 2u);
}

// The same on a circle: r 0,35, 300 cm² at 0,30 above the centre, fyd 190.
// MRd along β = 0° against an independent scan of the top face's planes.
TEST(NosnoscUkosna, SecondPeakOnTheCircle) {
    const TDane d{
        .typ = Kolo, .r = 0.35, .fyd = 190, .prety = {{0, 0.30, 300e-4}, {0, -0.30, 10e-4}}};
    const double NEd = 5340.8;
    const TNosnoscUkosna u = Ukosna(d);
    ASSERT_EQ(u.Przeciecia(0, NEd).size(), 3u);
    // the scan: 20 000 planes of the top face of the check about x, each sign
    // change refined by bisection
    const TStan s = Stan(d);
    double M_maks = -1e300;
    constexpr int n = 20000;
    double t0 = 0, f0 = Sily_Wewnetrzne(s, TStrona::Gora, 0).N - NEd;
    for (int i = 1; i <= n; ++i) {
        const double t1 = 2.0 * i / n, f1 = Sily_Wewnetrzne(s, TStrona::Gora, t1).N - NEd;
        if ((f0 < 0) != (f1 < 0)) {
            double a = t0, b = t1;
            for (int k = 0; k < 60; ++k) {
                const double c = (a + b) / 2;
                ((Sily_Wewnetrzne(s, TStrona::Gora, c).N - NEd < 0) == (f0 < 0) ? a : b) = c;
            }
            M_maks = std::max(M_maks, Sily_Wewnetrzne(s, TStrona::Gora, (a + b) / 2).M);
        }
        t0 = t1;
        f0 = f1;
    }
    const TNosnoscPrzyNEd p(u, NEd);
    ASSERT_TRUE(p.MRd(0));
    Blisko(p.MRd(0)->MRd, M_maks, 1e-10);
    Blisko(p.MRd(0)->MRd, *Nosnosc_Przekroju(s, NEd).MRd_max, 1e-10);
}

// ---------------------------------------------------------------------------
// Sections that do not carry NEd: above the largest N, below pure tension, and
// the T between its uniform strain and its largest N (the crossings there
// form a loop beside the axis point: the check about x has MRd_min > 0).

struct TWierszNieprzenoszenia {
    const char *nazwa;
    std::function<TDane()> dane;
    double NEd;
    bool petle; // the traced curves exist
};

class Nieprzenoszenie : public ::testing::TestWithParam<TWierszNieprzenoszenia> {};

TEST_P(Nieprzenoszenie, NoMRdAndNoContour) {
    const TNosnoscPrzyNEd p(Ukosna(GetParam().dane()), GetParam().NEd);
    EXPECT_FALSE(p.Przenosi());
    for (const double beta : {0.0, 45.0, 90.0, 180.0, 300.0})
        EXPECT_FALSE(p.MRd(beta).has_value()) << beta;
    EXPECT_TRUE(p.Kontur().empty());
    EXPECT_EQ(p.Petle().empty(), !GetParam().petle);
    const TKryterium539 k = Kryterium_539(p);
    EXPECT_FALSE(k.MRdx || k.MRdy);
    const TSprawdzenieUkosne c = Sprawdz_Ukosnie(p, k, 10, 5);
    EXPECT_FALSE(c.eta || c.MRd || c.Wartosc_539);
}

const TWierszNieprzenoszenia Wiersze_Nieprzenoszenia[] = {
    {"above the largest N", Prostokat_Symetryczny_Wzgledem_Y, 7000, false},
    {"below pure tension", [] { return Kolo_Z_Pretami(); }, -1200, false},
    {"T beside its largest N", Teownik_Przy_Polce, 5820, true},
    {"T near pure tension", Teownik_Przy_Polce, -900, true},
};
INSTANTIATE_TEST_SUITE_P(NosnoscUkosna, Nieprzenoszenie,
                         ::testing::ValuesIn(Wiersze_Nieprzenoszenia),
                         Nazwa_Wiersza<Nieprzenoszenie::ParamType>);

// ---------------------------------------------------------------------------
// A design pair in its four quadrants, and (5.39) beside it.

TEST(NosnoscUkosna, PairIsCheckedInItsWorstQuadrant) {
    const TNosnoscPrzyNEd p(Ukosna(Teownik_Przy_Polce()), 1000);
    const TKryterium539 k = Kryterium_539(p);
    ASSERT_TRUE(k.MRdx && k.MRdy);
    EXPECT_EQ(*k.MRdx, std::min(p.MRd(0)->MRd, p.MRd(180)->MRd));
    EXPECT_EQ(*k.MRdy, std::min(p.MRd(90)->MRd, p.MRd(270)->MRd));
    EXPECT_EQ(k.a, wzory::a_teownika);
    EXPECT_NEAR(k.NRd, 1000 * (0.14 * 50 / 1.4 + 435 * (4 * Pret(25) + 2 * Pret(12))), 1e-9);

    // (MEdx, MEdy) = (150, −40): the quadrants' directions and the worst
    const double MEdx = 150, MEdy = -40, MEd = std::hypot(MEdx, MEdy);
    double eta = 0, beta = 0, eta_min = 1e300;
    for (const double b : {wzory::beta_MEd(150, 40), wzory::beta_MEd(-150, 40),
                           wzory::beta_MEd(-150, -40), wzory::beta_MEd(150, -40)}) {
        const double e = MEd / p.MRd(b)->MRd;
        eta_min = std::min(eta_min, e);
        if (e > eta) {
            eta = e;
            beta = b;
        }
    }
    // the T is not symmetric about x: the quadrants differ
    EXPECT_GT(eta, 1.05 * eta_min);
    const TSprawdzenieUkosne c = Sprawdz_Ukosnie(p, k, MEdx, MEdy);
    ASSERT_TRUE(c.eta && c.MRd && c.Wartosc_539);
    EXPECT_EQ(c.MEdx, MEdx);
    EXPECT_EQ(c.MEdy, MEdy);
    EXPECT_DOUBLE_EQ(c.MEd, MEd);
    EXPECT_DOUBLE_EQ(*c.eta, eta);
    EXPECT_DOUBLE_EQ(c.beta, beta);
    EXPECT_DOUBLE_EQ(c.MRd->MRd, MEd / eta);
    EXPECT_DOUBLE_EQ(*c.Wartosc_539, 150 / *k.MRdx + 40 / *k.MRdy);

    // a moment about one axis: two quadrants; none: η = 0
    const TSprawdzenieUkosne x = Sprawdz_Ukosnie(p, k, -100, 0);
    EXPECT_DOUBLE_EQ(*x.eta, 100 / *k.MRdx);
    const TSprawdzenieUkosne zero = Sprawdz_Ukosnie(p, k, 0, 0);
    EXPECT_EQ(*zero.eta, 0);
    EXPECT_EQ(zero.beta, 0);
    EXPECT_EQ(*zero.Wartosc_539, 0);
}

// The exponent a of (5.39) by the shape.
TEST(NosnoscUkosna, ExponentOf539ByTheShape) {
    const double NEd = 2000;
    const TNosnoscPrzyNEd prostokat(Ukosna(Prostokat_Niesymetryczny()), NEd);
    const TKryterium539 k = Kryterium_539(prostokat);
    EXPECT_EQ(k.a, wzory::a_prostokata(NEd, k.NRd));
    EXPECT_GT(k.a, 1.0);
    EXPECT_EQ(Kryterium_539(TNosnoscPrzyNEd(Ukosna(Kolo_Z_Pretami()), NEd)).a, 2.0);
    EXPECT_EQ(Kryterium_539(TNosnoscPrzyNEd(Ukosna(Teownik_Przy_Polce()), NEd)).a, 1.0);
    EXPECT_EQ(Kryterium_539(TNosnoscPrzyNEd(Ukosna(Dwuteownik_Niesymetryczny()), NEd)).a, 1.0);
}

// The Concrete Centre, Worked Examples to Eurocode 2, Vol. 1, Example 5.3:
// 300 x 300, C30/37, 4H25 (4 x 491 mm²), NEd 1620 kN, MEdz 38,5 kNm, MEdy
// 32,4 kNm, fcd = 0,85·30/1,5 = 17 MPa, fyd = 500/1,15. Published: NRd =
// 2383,9 kN, a = 1,48, MRd about either axis 76,1 kNm (chart, d2/h = 0,15),
// and (38,5/76,1)^1,48 + (32,4/76,1)^1,48 = 0,65 <= 1.
TDane Przyklad_5_3(double fcd) {
    const double c = 0.15 - 0.045, A = 491e-6;
    return {.typ = Prostokat,
            .bd1 = 0.3,
            .h = 0.3,
            .fck = 30,
            .gamma_c = 30 / fcd,
            .fyd = 500 / 1.15,
            .prety = {{-c, c, A}, {c, c, A}, {-c, -c, A}, {c, -c, A}}};
}

TEST(NosnoscUkosna, PublishedExample53) {
    EXPECT_NEAR(wzory::NRd(0.09, 17, 4 * 491e-6, 500 / 1.15), 2383.9, 0.05);
    EXPECT_NEAR(wzory::a_prostokata(1620, 2383.9), 1.48, 0.005);
    EXPECT_NEAR(wzory::wyraz_539(38.5, 76.1, 32.4, 76.1, 1.48), 0.65, 0.005);

    // With the publication's fcd this model (parabola-rectangle, displaced
    // concrete) gives the chart's MRd: the rectangular block of the charts
    // and the parabola-rectangle differ little at this axial force.
    const TNosnoscPrzyNEd p17(Ukosna(Przyklad_5_3(17)), 1620);
    const TKryterium539 k17 = Kryterium_539(p17);
    EXPECT_NEAR(k17.NRd, 2383.9, 0.05);
    EXPECT_NEAR(k17.a, 1.48, 0.005);
    ASSERT_TRUE(k17.MRdx && k17.MRdy);
    EXPECT_NEAR(*k17.MRdx, 76.1, 0.1);
    EXPECT_DOUBLE_EQ(*k17.MRdx, *k17.MRdy);
    const TSprawdzenieUkosne c17 = Sprawdz_Ukosnie(p17, k17, 38.5, 32.4);
    EXPECT_NEAR(*c17.Wartosc_539, 0.65, 0.01);
    // The exact check along the pair's direction: the point lies at about
    // three quarters of the way to the surface; (5.39) puts its sum at 0,65.
    EXPECT_NEAR(*c17.eta, 0.74, 0.01);

    // With αcc = 1 (fcd 20) the section is stronger: NRd and MRd rise.
    const TNosnoscPrzyNEd p20(Ukosna(Przyklad_5_3(20)), 1620);
    const TKryterium539 k20 = Kryterium_539(p20);
    EXPECT_NEAR(k20.NRd, 2653.9, 0.05);
    EXPECT_GT(*k20.MRdx, *k17.MRdx + 20);
}

// ---------------------------------------------------------------------------
// The formulas of (5.39).

struct TWierszA {
    double n, a; // NEd/NRd, a
};

class WykladnikA : public ::testing::TestWithParam<TWierszA> {};

TEST_P(WykladnikA, TableOfEN1992_5_8_9) {
    EXPECT_NEAR(wzory::a_prostokata(GetParam().n * 2000, 2000), GetParam().a, 1e-14);
}

constexpr TWierszA Wiersze_A[] = {
    {-0.3, 1.0}, {0.0, 1.0},   {0.05, 1.0}, {0.1, 1.0}, {0.4, 1.25},
    {0.7, 1.5},  {0.85, 1.75}, {1.0, 2.0},  {1.3, 2.0},
};
INSTANTIATE_TEST_SUITE_P(NosnoscUkosna, WykladnikA, ::testing::ValuesIn(Wiersze_A));

TEST(NosnoscUkosna, FormulasOfTheBiaxialCheck) {
    EXPECT_DOUBLE_EQ(wzory::MEd_ukosny(30, -40), 50);
    EXPECT_DOUBLE_EQ(wzory::eta_ukosne(50, 200), 0.25);
    EXPECT_DOUBLE_EQ(wzory::wyraz_539(-30, 60, 40, 80, 2), 0.5);
    for (const auto &[x, y, b] : std::vector<std::array<double, 3>>{{1, 0, 0},
                                                                    {0, 2, 90},
                                                                    {-3, 0, 180},
                                                                    {0, -1, 270},
                                                                    {1, 1, 45},
                                                                    {1, -1, 315},
                                                                    {0, 0, 0},
                                                                    {-0.0, -0.0, 0},
                                                                    {1, -1e-300, 0}})
        EXPECT_EQ(wzory::beta_MEd(x, y), b) << x << " " << y;
    EXPECT_EQ(Komunikat_Bledu([] { wzory::eta_ukosne(50, 0); }), rtl::kDzieleniePrzezZero);
}

// ---------------------------------------------------------------------------
// The contour: MRd(β) along 72 directions; the traced curves close.

TEST(NosnoscUkosna, ContourIsMRdAlongEqualSteps) {
    const TNosnoscPrzyNEd p(Ukosna(Dwuteownik_Niesymetryczny()), 2500);
    const std::vector<TPunktMM> k = p.Kontur();
    ASSERT_EQ(k.size(), 72u);
    for (const int i : {0, 7, 18, 40, 71}) {
        const double beta = 5.0 * i;
        const double MRd = p.MRd(beta)->MRd;
        EXPECT_NEAR(k[static_cast<std::size_t>(i)].Mx, MRd * std::cos(beta * rtl::Pi / 180),
                    1e-9 * MRd);
        EXPECT_NEAR(k[static_cast<std::size_t>(i)].My, MRd * std::sin(beta * rtl::Pi / 180),
                    1e-9 * MRd);
    }
    EXPECT_EQ(p.Kontur(3).size(), 8u);
    for (const std::vector<TPunktMM> &petla : p.Petle()) {
        ASSERT_GE(petla.size(), 3u);
        EXPECT_EQ(petla.front().Mx, petla.back().Mx);
        EXPECT_EQ(petla.front().My, petla.back().My);
    }
}

// ---------------------------------------------------------------------------
// Invalid input.

TEST(NosnoscUkosna, InvalidInput) {
    const TNosnoscUkosna u = Ukosna(Prostokat_Niesymetryczny());
    EXPECT_EQ(Komunikat_Bledu([&] { u.Sily_Wewnetrzne(0, 2.5); }),
              "Sweep parameter must lie between 0 and 2");
    EXPECT_EQ(Komunikat_Bledu([&] { u.Sily_Wewnetrzne(0, -1e-9); }),
              "Sweep parameter must lie between 0 and 2");
    EXPECT_EQ(Komunikat_Bledu([&] { u.Sily_Wewnetrzne(NAN, 1); }), rtl::kNiedozwolonaOperacja);
    EXPECT_EQ(Komunikat_Bledu([&] { TNosnoscPrzyNEd(u, INFINITY); }), rtl::kNadmiar);
    EXPECT_EQ(Komunikat_Bledu([&] { TNosnoscPrzyNEd(u, 0).MRd(NAN); }), rtl::kNiedozwolonaOperacja);
    // a bar's X, which the check about x does not read
    TStan s = Stan(Prostokat_Niesymetryczny());
    s.Prety[1].X = NAN;
    EXPECT_NO_THROW(Nosnosc_Przekroju(s, 0));
    EXPECT_EQ(Komunikat_Bledu([&] { TNosnoscUkosna{Przekroj_Nosnosci(s)}; }),
              rtl::kNiedozwolonaOperacja);
    // the checks of the section are those of the check about x
    s = Stan(Prostokat_Niesymetryczny());
    s.Prety[0].As = -1e-4;
    EXPECT_EQ(Komunikat_Bledu([&] { Przekroj_Nosnosci(s); }), "Bar area must not be negative");
}

// ---------------------------------------------------------------------------
// The drawing of the contour.

// The primitives of one kind.
std::vector<const TPrymityw *> Rodzaju(const TRysunek &r, TPrymityw::TRodzaj rodzaj) {
    std::vector<const TPrymityw *> w;
    for (const TPrymityw &p : r)
        if (p.Rodzaj == rodzaj) w.push_back(&p);
    return w;
}

TEST(NosnoscUkosna, DrawingOfTheContour) {
    const TNosnoscPrzyNEd p(Ukosna(Kolo_Z_Pretami()), 2000);
    TWykresMM w;
    w.NEd = 2000;
    w.Kontur = p.Kontur();
    const std::optional<TMRdUkosny> m = p.MRd(30);
    w.Punkty = {{300, 173.2, "MNS", Kolor_MNS, TPunktMM{m->Punkt.Mx, m->Punkt.My}},
                {-150, 20, "MNK", Kolor_MNK, std::nullopt}};
    const TRysunek r = Rysuj_Wykres_MM(w, 1, 560, 420);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front().Rodzaj, TPrymityw::TRodzaj::Wypelnienie);
    EXPECT_EQ(r.front().Pedzel, Bialy);

    // the axes through zero, the contour closed
    int x0 = -1, y0 = -1;
    const TPrymityw *kontur = nullptr;
    for (const TPrymityw *q : Rodzaju(r, TPrymityw::TRodzaj::Lamana)) {
        if (q->Pioro == Czarny && q->Punkty[0].y == q->Punkty[1].y) y0 = q->Punkty[0].y;
        if (q->Pioro == Czarny && q->Punkty[0].x == q->Punkty[1].x) x0 = q->Punkty[0].x;
        if (q->Grubosc == 2) kontur = q;
    }
    ASSERT_TRUE(kontur);
    ASSERT_EQ(kontur->Punkty.size(), 73u);
    EXPECT_EQ(kontur->Punkty.front(), kontur->Punkty.back());
    // one scale for both axes: the circle's MRd along 0° and 90° alike
    const TPunkt p0 = kontur->Punkty[0], p90 = kontur->Punkty[18];
    EXPECT_EQ(p0.y, y0);
    EXPECT_EQ(p90.x, x0);
    EXPECT_NEAR(p0.x - x0, y0 - p90.y, 1);
    EXPECT_GT(p0.x - x0, 150);

    // the design points: a disc each, the ray to the contour and its ring
    const std::vector<const TPrymityw *> elipsy = Rodzaju(r, TPrymityw::TRodzaj::Elipsa);
    ASSERT_EQ(elipsy.size(), 3u);
    EXPECT_FALSE(elipsy[0]->Pedzel.has_value()); // the ring where the ray meets the contour
    EXPECT_EQ(elipsy[1]->Pedzel, Kolor_MNS);
    EXPECT_EQ(elipsy[2]->Pedzel, Kolor_MNK);
    const double skala = (p0.x - x0) / w.Kontur[0].Mx; // px/kNm
    EXPECT_NEAR((elipsy[1]->Punkty[0].x + elipsy[1]->Punkty[1].x) / 2.0, x0 + 300 * skala, 1);
    EXPECT_NEAR((elipsy[1]->Punkty[0].y + elipsy[1]->Punkty[1].y) / 2.0, y0 - 173.2 * skala, 1);
    std::vector<std::string> napisy;
    for (const TPrymityw *q : Rodzaju(r, TPrymityw::TRodzaj::Tekst))
        napisy.push_back(q->Napis);
    for (const char *n : {"Mx [kNm]", "My [kNm]", "NEd = 2000 kN", "MNS", "MNK"})
        EXPECT_NE(std::find(napisy.begin(), napisy.end(), n), napisy.end()) << n;
}

// Where the section does not carry NEd: the traced curves, thin, and the note.
TEST(NosnoscUkosna, DrawingWhereTheSectionDoesNotCarryNEd) {
    const TNosnoscPrzyNEd p(Ukosna(Teownik_Przy_Polce()), 5820);
    TWykresMM w;
    w.NEd = 5820;
    w.Petle = p.Petle();
    ASSERT_FALSE(w.Petle.empty());
    for (const int jezyk : {0, 1}) {
        const TRysunek r = Rysuj_Wykres_MM(w, static_cast<std::uint8_t>(jezyk), 400, 300);
        std::size_t cienkie = 0;
        for (const TPrymityw *q : Rodzaju(r, TPrymityw::TRodzaj::Lamana))
            if (q->Pioro == Kolor_Krzywej) {
                EXPECT_EQ(q->Grubosc, 1);
                ++cienkie;
            }
        EXPECT_EQ(cienkie, w.Petle.size());
        const std::string uwaga =
            jezyk == 0 ? "przekrój nie przenosi NEd" : "the section does not carry NEd";
        EXPECT_TRUE(
            std::any_of(r.begin(), r.end(), [&](const TPrymityw &q) { return q.Napis == uwaga; }));
    }
}

// ---------------------------------------------------------------------------
// The integration in closed form: a rectangle cut into three (a double-T with
// flanges as wide as the web) has other slabs at an inclined direction, some
// of them very thin near θ = 0° and 90°, and the same resultants to the last
// digits; so has the T with the flange as wide as the web.
TEST(NosnoscUkosna, RectangleCutIntoPartsHasTheSameResultants) {
    const std::vector<TPret> prety = {{-0.12, 0.25, 9e-4}, {0.1, -0.22, 12e-4}, {0.02, 0.05, 3e-4}};
    for (const double fck : {30.0, 70.0}) {
        SCOPED_TRACE(fck);
        const TDane p{.typ = Prostokat, .bd1 = 0.35, .h = 0.7, .fck = fck, .prety = prety};
        TDane dt = p;
        dt.typ = Dwuteownik;
        dt.bd2 = dt.bs = dt.bd1;
        dt.t1 = 0.13;
        dt.t2 = 0.21;
        TDane t = p;
        t.typ = Teownik;
        t.bs = t.bd1;
        t.t1 = 0.08;
        const TNosnoscUkosna up = Ukosna(p), udt = Ukosna(dt), ut = Ukosna(t);
        const double skala = up.Sily_Wewnetrzne(0, 2).N;
        for (const double theta :
             {1e-9, 1e-6, 0.001, 0.3, 17.0, 45.0, 89.999, 90.0 + 1e-7, 133.0, 200.0, 271.0})
            for (const double tt : {0.003, 0.08, 0.35, 0.8, 1.0, 1.2, 1.7, 1.99}) {
                SCOPED_TRACE(testing::Message() << "θ " << theta << ", t " << tt);
                const TPunktNMM a = up.Sily_Wewnetrzne(theta, tt);
                for (const TPunktNMM &b :
                     {udt.Sily_Wewnetrzne(theta, tt), ut.Sily_Wewnetrzne(theta, tt)}) {
                    Blisko(b.N, a.N, 1e-12, skala);
                    Blisko(b.Mx, a.Mx, 1e-12, skala * 0.35);
                    Blisko(b.My, a.My, 1e-12, skala * 0.35);
                }
            }
    }
}

// The neutral axis: at θ = 0° the level y = h/2 − t·h; at 90° on the
// rectangle x = b/2 − t·b; at 45° the strain vanishes on it.
TEST(NosnoscUkosna, NeutralAxis) {
    const TDane d = Prostokat_Niesymetryczny(); // 0,4 x 0,6
    const TNosnoscUkosna u = Ukosna(d);
    const auto o0 = u.Os_Obojetna(0, 0.25), o90 = u.Os_Obojetna(90, 0.25);
    ASSERT_TRUE(o0 && o90);
    EXPECT_NEAR(o0->x, 0, 1e-15);
    EXPECT_NEAR(o0->y, 0.3 - 0.25 * 0.6, 1e-15);
    EXPECT_EQ(o0->ny, 1);
    EXPECT_NEAR(o90->x, 0.2 - 0.25 * 0.4, 1e-15);
    EXPECT_NEAR(o90->y, 0, 1e-15);
    EXPECT_EQ(o90->nx, 1);
    // a bar put on the axis of an inclined plane takes no stress: moving it
    // along the axis changes nothing, and N equals that of the bar removed
    for (const double t : {0.2, 0.7, 1.4}) {
        const auto o = u.Os_Obojetna(45, t);
        ASSERT_TRUE(o);
        TDane z = d;
        z.prety.push_back({o->x - 0.05 * o->ny, o->y + 0.05 * o->nx, 5e-4});
        const TPunktNMM a = u.Sily_Wewnetrzne(45, t), b = Ukosna(z).Sily_Wewnetrzne(45, t);
        EXPECT_NEAR(a.N, b.N, 1e-9);
        EXPECT_NEAR(a.Mx, b.Mx, 1e-9);
        EXPECT_NEAR(a.My, b.My, 1e-9);
    }
    EXPECT_FALSE(u.Os_Obojetna(30, 0));
    EXPECT_FALSE(u.Os_Obojetna(30, 2));
}

} // namespace

/*
 * Turns a biaxial bending check into a drawing in two steps: Wykres_MM gathers contour, curves and
 * design points in kNm, and Rysuj_Wykres_MM lays them out as pixel primitives. The layout is done
 * by a one-use painter whose steps append to one list, from the background to the design points.
 * Zakres has to run before the other drawing steps, because the conversions between moments and
 * pixels read the centre, scale and plot rectangle it sets.
 */
#include "rdzen/unt_trevana/wykres_ukosny.hpp"

#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_trevana/wykres.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trevana {

namespace {

// Keeps a reference to the diagram, not a copy, so the diagram must outlive the painter.
class TRysownikMM {
public:
    TRysownikMM(const TWykresMM &w, std::uint8_t jezyk, int W, int H)
        : w_(w), jezyk_(jezyk), W_(W), H_(H) {}

    TRysunek Rysuj() {
        Dodaj({TPrymityw::TRodzaj::Wypelnienie, {{0, 0}, {W_, H_}}, Bialy, Bialy, {}});
        Zakres();
        Siatka();
        Osie();
        Krzywe();
        Punkty();
        // A member is not moved implicitly on return, so the move avoids copying the list; it also
        // makes Rysuj a call for one use per object.
        return std::move(r_);
    }

private:
    const TWykresMM &w_;
    std::uint8_t jezyk_;
    int W_, H_;
    TRysunek r_;
    // The centre of the extent [kNm], the scale [px/kNm] and the plot area [px].
    double Mx0_ = 0, My0_ = 0, skala_ = 1;
    int lewy_ = 0, prawy_ = 0, gorny_ = 0, dolny_ = 0;

    const char *J(const char *pl, const char *en) const { return jezyk_ == 0 ? pl : en; }
    void Dodaj(TPrymityw p) { r_.push_back(std::move(p)); }

    // The offset from the centre is rounded, not cut off. With the plot from 62 to 384 the middle
    // is 223; at 2 px/kNm and Mx0_ = 10, Mx = 35 lands at 223 + 50 = 273.
    int X(double Mx) const {
        return (lewy_ + prawy_) / 2 + static_cast<int>(std::lround((Mx - Mx0_) * skala_));
    }
    // The offset is subtracted because rows grow downwards while My grows upwards.
    int Y(double My) const {
        return (gorny_ + dolny_) / 2 - static_cast<int>(std::lround((My - My0_) * skala_));
    }

    // The extent of everything drawn and the origin, a margin of 8 % all
    // round, one scale for both axes (the larger range fills its side).
    void Zakres() {
        // Starting from zero keeps the origin in the extent: points with Mx from 20 to 80 give the
        // range 0 to 80.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        const auto obejmij = [&](double x, double y) {
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = std::max(y2, y);
        };
        for (const TPunktMM &p : w_.Kontur)
            obejmij(p.Mx, p.My);
        for (const auto &petla : w_.Petle)
            for (const TPunktMM &p : petla)
                obejmij(p.Mx, p.My);
        for (const TPunktWykresuMM &p : w_.Punkty)
            obejmij(p.MEdx, p.MEdy);
        // The floor prevents division by zero when everything lies on one axis; the other axis
        // then sets the scale.
        const double dx = std::max(x2 - x1, 1e-9), dy = std::max(y2 - y1, 1e-9);
        lewy_ = 62;
        prawy_ = W_ - 16;
        gorny_ = 24;
        dolny_ = H_ - 34;
        // 1.16 is the range plus 8 % on both sides. For a 400 x 400 image with dx = 100 and dy =
        // 50 the candidates are 322/116 = 2.78 and 342/58 = 5.90, and the smaller serves both
        // axes. The scale is positive only for images wider than 78 px and higher than 58 px.
        skala_ = std::min((prawy_ - lewy_) / (1.16 * dx), (dolny_ - gorny_) / (1.16 * dy));
        Mx0_ = (x1 + x2) / 2;
        My0_ = (y1 + y2) / 2;
    }

    // Inverses of X and Y up to their rounding; they must use the same integer centre, or the grid
    // would shift against the curves.
    double Mx_Przy(int x) const { return Mx0_ + (x - (lewy_ + prawy_) / 2) / skala_; }
    double My_Przy(int y) const { return My0_ + ((gorny_ + dolny_) / 2 - y) / skala_; }

    void Siatka() {
        const double Mx1 = Mx_Przy(lewy_), Mx2 = Mx_Przy(prawy_);
        const double My1 = My_Przy(dolny_), My2 = My_Przy(gorny_);
        // The visible range is taken from the plot edges, since the axis that does not fix the
        // scale shows more than its data. The longer one sets the step for both directions.
        const double k = Krok_Siatki(std::max(Mx2 - Mx1, My2 - My1), 7);
        // Starts at the first multiple of the step inside the plot: from Mx1 = -58 with k = 20,
        // ceil(-2.9) = -2 gives -40.
        for (double M = std::ceil(Mx1 / k) * k; M <= Mx2; M += k)
            Pionowa_Linia_Siatki(r_, X(M), gorny_, dolny_, M);
        for (double M = std::ceil(My1 / k) * k; M <= My2; M += k)
            Pozioma_Linia_Siatki(r_, Y(M), lewy_, prawy_, M);
    }

    void Osie() {
        // The clamp needs lewy_ <= prawy_ and gorny_ <= dolny_, so the image must not be smaller
        // than the margins.
        const int x0 = std::clamp(X(0), lewy_, prawy_), y0 = std::clamp(Y(0), gorny_, dolny_);
        Dodaj({TPrymityw::TRodzaj::Lamana, {{lewy_, y0}, {prawy_, y0}}, Czarny, {}, {}});
        Dodaj({TPrymityw::TRodzaj::Lamana, {{x0, gorny_}, {x0, dolny_}}, Czarny, {}, {}});
        Dodaj({TPrymityw::TRodzaj::Tekst,
               {{prawy_, y0 - 3}},
               Czarny,
               {},
               "Mx [kNm]",
               {TWyrownanie::Prawo, TWyrownanie::Dol}});
        Dodaj({TPrymityw::TRodzaj::Tekst,
               {{x0 + 5, gorny_ - 4}},
               Czarny,
               {},
               "My [kNm]",
               {TWyrownanie::Lewo, TWyrownanie::Dol}});
        Dodaj({TPrymityw::TRodzaj::Tekst,
               {{prawy_, gorny_ - 4}},
               Szary,
               {},
               "NEd = " + Tekst_Podzialki(std::round(w_.NEd * 10) / 10) + " kN",
               {TWyrownanie::Prawo, TWyrownanie::Dol}});
    }

    TPrymityw Lamana(const std::vector<TPunktMM> &punkty, bool zamknieta, int grubosc) const {
        TPrymityw p{TPrymityw::TRodzaj::Lamana, {}, Kolor_Krzywej, {}, {}};
        p.Grubosc = grubosc;
        for (const TPunktMM &q : punkty)
            p.Punkty.push_back({X(q.Mx), Y(q.My)});
        // Closing repeats the first vertex, so three points give four; the test for empty is
        // needed because front() of an empty vector is undefined.
        if (zamknieta && !p.Punkty.empty()) p.Punkty.push_back(p.Punkty.front());
        return p;
    }

    // A contour replaces the traced curves altogether, though Zakres still counts them in the
    // extent. Without one they are drawn open, as traced, with the message in the corner.
    void Krzywe() {
        if (!w_.Kontur.empty()) {
            Dodaj(Lamana(w_.Kontur, true, 2));
            return;
        }
        for (const auto &petla : w_.Petle)
            Dodaj(Lamana(petla, false, 1));
        Dodaj({TPrymityw::TRodzaj::Tekst,
               {{lewy_ + 4, gorny_ + 4}},
               Kolor_MNS,
               {},
               J("przekrój nie przenosi NEd", "the section does not carry NEd"),
               {TWyrownanie::Lewo, TWyrownanie::Gora}});
    }

    // The design points, marked by a disc and labelled, each with its ray to
    // the contour and the end of the ray marked by a ring; the labels of
    // points that fall together are set one under the other.
    void Punkty() {
        // Grows by 14 px with each point, coinciding or not, so the third label stands 28 px below
        // its usual place.
        int przesuniecie = 0;
        for (const TPunktWykresuMM &p : w_.Punkty) {
            if (p.Na_Konturze) {
                const int xk = X(p.Na_Konturze->Mx), yk = Y(p.Na_Konturze->My);
                Dodaj({TPrymityw::TRodzaj::Lamana, {{X(0), Y(0)}, {xk, yk}}, p.Kolor, {}, {}});
                Dodaj({TPrymityw::TRodzaj::Elipsa,
                       {{xk - 3, yk - 3}, {xk + 3, yk + 3}},
                       p.Kolor,
                       {},
                       {}});
            }
            const int x = X(p.MEdx), y = Y(p.MEdy);
            Dodaj({TPrymityw::TRodzaj::Elipsa,
                   {{x - 4, y - 4}, {x + 4, y + 4}},
                   p.Kolor,
                   p.Kolor,
                   {}});
            Dodaj({TPrymityw::TRodzaj::Tekst,
                   {{x + 7, y + 3 + przesuniecie}},
                   p.Kolor,
                   {},
                   p.Nazwa,
                   {TWyrownanie::Lewo, TWyrownanie::Gora}});
            przesuniecie += 14;
        }
    }
};

} // namespace

TRysunek Rysuj_Wykres_MM(const TWykresMM &w, std::uint8_t Jezyk, int szerokosc, int wysokosc) {
    return TRysownikMM(w, Jezyk, szerokosc, wysokosc).Rysuj();
}

TWykresMM Wykres_MM(const TZginanieUkosne &u, std::uint8_t Jezyk) {
    TWykresMM w;
    w.NEd = u.NEd;
    w.Kontur = u.Kontur;
    w.Petle = u.Petle;
    // A result without pairs adds no points.
    for (const TUkosneWyniku &r : u.Wyniki) {
        if (!r.Pary) continue;
        for (const TParaUkosna &p : *r.Pary) {
            const TSprawdzenieUkosne &c = p.Sprawdzenie;
            TPunktWykresuMM pt;
            // In the governing quadrant, on its ray.
            const double b = c.beta * rtl::Pi / 180;
            // beta is in degrees. MEd = 100 at beta = 30 gives (86.6, 50); MRd below uses the same
            // angle, so both points lie on one ray through the origin.
            pt.MEdx = c.MEd * std::cos(b);
            pt.MEdy = c.MEd * std::sin(b);
            pt.Nazwa = std::string(r.Klucz == TKluczWyniku::MNK   ? Tekst(TNapis::Skrot_MNK, Jezyk)
                                   : r.Klucz == TKluczWyniku::MNS ? Tekst(TNapis::Skrot_MNS, Jezyk)
                                                                  : "I") +
                       "/" + p.Imperfekcja;
            // Must branch on the same keys as the label above, or a point's colour and name would
            // disagree; any key other than MNK and MNS falls to "I".
            pt.Kolor = r.Klucz == TKluczWyniku::MNK   ? Kolor_MNK
                       : r.Klucz == TKluczWyniku::MNS ? Kolor_MNS
                                                      : Kolor_I_Rzedu;
            // Without MRd the optional stays empty, and Punkty then draws only the disc and the
            // label.
            if (c.MRd)
                pt.Na_Konturze = TPunktMM{c.MRd->MRd * std::cos(b), c.MRd->MRd * std::sin(b)};
            w.Punkty.push_back(pt);
        }
    }
    return w;
}

} // namespace trevana

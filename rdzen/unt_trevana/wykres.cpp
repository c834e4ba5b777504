/*
 * Turns a capacity result into an ordered list of drawing primitives, later ones painted over
 * earlier ones. The extent of the curve and the design points is found first, because the
 * model-to-pixel mapping used by the grid, axes, curve and points divides by it. The grid step,
 * tick text and grid line helpers stand outside the drawing class and hold no state, so another
 * diagram can use them with its own primitive list.
 */
#include "rdzen/unt_trevana/wykres.hpp"

#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_rtl/liczby_raportu.hpp"
#include "rdzen/unt_rtl/rtl.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace trevana {

double Krok_Siatki(double zakres, int podzialki) {
    // The negated test also catches NaN, so the logarithm below never sees zero, a negative number
    // or NaN.
    if (!(zakres > 0)) return 1;
    const double surowy = zakres / podzialki;
    const double potega = std::pow(10.0, std::floor(std::log10(surowy)));
    // The first candidate not below the raw step wins, so the range takes at most podzialki steps.
    // For 580 in 7 parts the raw step is 82.9 and the power 10; 10, 20 and 50 are too small, so
    // the step is 100.
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potega >= surowy) return m * potega;
    // Reached only if rounding in log10 or pow leaves the power slightly too low.
    return 10 * potega;
}

std::string Tekst_Podzialki(double x) {
    // Repeated addition of a step can miss zero by a tiny remainder, and ceil can give a negative
    // zero; both become a plain 0 here.
    return rtl::Tekst_Wielkosci(std::fabs(x) < 1e-9 ? 0.0 : x, 6);
}

void Pionowa_Linia_Siatki(TRysunek &r, int x, int gorny, int dolny, double wartosc) {
    r.push_back({TPrymityw::TRodzaj::Lamana, {{x, gorny}, {x, dolny}}, Kolor_Siatki, {}, {}});
    r.push_back({TPrymityw::TRodzaj::Tekst,
                 {{x, dolny + 4}},
                 Szary,
                 {},
                 Tekst_Podzialki(wartosc),
                 {TWyrownanie::Srodek, TWyrownanie::Gora}});
}

void Pozioma_Linia_Siatki(TRysunek &r, int y, int lewy, int prawy, double wartosc) {
    r.push_back({TPrymityw::TRodzaj::Lamana, {{lewy, y}, {prawy, y}}, Kolor_Siatki, {}, {}});
    r.push_back({TPrymityw::TRodzaj::Tekst,
                 {{lewy - 5, y}},
                 Szary,
                 {},
                 Tekst_Podzialki(wartosc),
                 {TWyrownanie::Prawo, TWyrownanie::Posrodku}});
}

namespace {

class TRysownikWykresu {
public:
    TRysownikWykresu(const TWynikNosnosci &w, std::uint8_t jezyk, int W, int H, bool nieaktualne)
        : w_(w), jezyk_(jezyk), W_(W), H_(H), nieaktualne_(nieaktualne) {}

    TRysunek Rysuj() {
        Dodaj({TPrymityw::TRodzaj::Wypelnienie, {{0, 0}, {W_, H_}}, Bialy, Bialy, {}});
        // Without a curve or a capacity the image is just the white background. The later steps
        // dereference Nosnosc unchecked and rely on this exit. Moving r_ out empties it, so one
        // object serves one drawing.
        if (w_.Krzywa.empty() || !w_.Nosnosc) return std::move(r_);
        Zakres();
        Siatka();
        Osie();
        Linia_NEd();
        Krzywa();
        Punkty();
        return std::move(r_);
    }

private:
    const TWynikNosnosci &w_;
    std::uint8_t jezyk_;
    int W_, H_;
    bool nieaktualne_;
    TRysunek r_;
    // The extent in model units and the plot area in pixels.
    double Mmin_ = 0, Mmax_ = 0, Nmin_ = 0, Nmax_ = 0;
    int lewy_ = 0, prawy_ = 0, gorny_ = 0, dolny_ = 0;

    const char *J(const char *pl, const char *en) const { return jezyk_ == 0 ? pl : en; }
    void Dodaj(TPrymityw p) { r_.push_back(std::move(p)); }

    // Valid only after Zakres; before it the extent is empty and this divides zero by zero.
    int X(double M) const {
        return lewy_ +
               static_cast<int>(std::lround((M - Mmin_) / (Mmax_ - Mmin_) * (prawy_ - lewy_)));
    }
    // Subtracted from the bottom edge because rows grow downwards: Nmin_ lands on dolny_, Nmax_ on
    // gorny_.
    int Y(double N) const {
        return dolny_ -
               static_cast<int>(std::lround((N - Nmin_) / (Nmax_ - Nmin_) * (dolny_ - gorny_)));
    }

    void Zakres() {
        // Starting from zero keeps the origin inside the extent, so both axes fall within the
        // plot.
        Mmin_ = Mmax_ = 0;
        Nmin_ = Nmax_ = 0;
        for (const TPunktNM &p : w_.Krzywa) {
            Mmin_ = std::min(Mmin_, p.M);
            Mmax_ = std::max(Mmax_, p.M);
            Nmin_ = std::min(Nmin_, p.N);
            Nmax_ = std::max(Nmax_, p.N);
        }
        const double NEd = w_.Nosnosc->NEd;
        Nmin_ = std::min(Nmin_, NEd);
        Nmax_ = std::max(Nmax_, NEd);
        // Utilisations that are absent leave the scale unchanged.
        for (const auto *u : {&w_.I_Rzad, &w_.MNS, &w_.MNK})
            if (*u) Mmax_ = std::max(Mmax_, (*u)->MEd);
        // A margin of a tenth all round; never an empty range.
        const double dM = std::max(Mmax_ - Mmin_, 1e-9), dN = std::max(Nmax_ - Nmin_, 1e-9);
        // Both sides use the range measured before widening, so the margins are equal: 0 to 100
        // becomes -8 to 108.
        Mmin_ -= 0.08 * dM;
        Mmax_ += 0.08 * dM;
        Nmin_ -= 0.08 * dN;
        Nmax_ += 0.08 * dN;
        // Fixed borders leave room for the tick values and axis names outside the plot. The image
        // must be wider than 78 px and higher than 58 px for the plot to have any area.
        lewy_ = 62;
        prawy_ = W_ - 16;
        gorny_ = 24;
        dolny_ = H_ - 34;
    }

    void Siatka() {
        const double kM = Krok_Siatki(Mmax_ - Mmin_, 6), kN = Krok_Siatki(Nmax_ - Nmin_, 7);
        // Starting at the first multiple of the step inside the extent puts ticks on round values:
        // from -8 with a step of 20 they are 0, 20, 40 and so on.
        for (double M = std::ceil(Mmin_ / kM) * kM; M <= Mmax_; M += kM)
            Pionowa_Linia_Siatki(r_, X(M), gorny_, dolny_, M);
        for (double N = std::ceil(Nmin_ / kN) * kN; N <= Nmax_; N += kN)
            Pozioma_Linia_Siatki(r_, Y(N), lewy_, prawy_, N);
    }

    void Osie() {
        const int x0 = X(0), y0 = Y(0);
        Dodaj({TPrymityw::TRodzaj::Lamana, {{lewy_, y0}, {prawy_, y0}}, Czarny, {}, {}});
        Dodaj({TPrymityw::TRodzaj::Lamana, {{x0, gorny_}, {x0, dolny_}}, Czarny, {}, {}});
        // The axes' names outside the plot, clear of the points' labels:
        // M under the scale of moments, N above the plot.
        Dodaj({TPrymityw::TRodzaj::Tekst,
               {{prawy_, dolny_ + 18}},
               Czarny,
               {},
               "M [kNm]",
               {TWyrownanie::Prawo, TWyrownanie::Gora}});
        Dodaj({TPrymityw::TRodzaj::Tekst,
               {{x0 + 5, gorny_ - 4}},
               Czarny,
               {},
               "N [kN]",
               {TWyrownanie::Lewo, TWyrownanie::Dol}});
    }

    void Linia_NEd() {
        const int y = Y(w_.Nosnosc->NEd);
        Dodaj({TPrymityw::TRodzaj::Lamana, {{lewy_, y}, {prawy_, y}}, Szary, {}, {}});
        Dodaj({TPrymityw::TRodzaj::Tekst,
               {{lewy_ + 4, y - 2}},
               Szary,
               {},
               "NEd",
               {TWyrownanie::Lewo, TWyrownanie::Dol}});
    }

    void Krzywa() {
        TPrymityw p{TPrymityw::TRodzaj::Lamana, {}, Kolor_Krzywej, {}, {}};
        // Set separately because the initialiser above stops before the width, which would stay at
        // 1 px.
        p.Grubosc = 2;
        // Points are joined in the order of the result, and the line is not closed here.
        for (const TPunktNM &pk : w_.Krzywa)
            p.Punkty.push_back({X(pk.M), Y(pk.N)});
        Dodaj(std::move(p));
    }

    // The design points (|MEd|, NEd), marked by a disc and labelled; the
    // labels of points that fall together are set one under the other.
    void Punkty() {
        const double NEd = w_.Nosnosc->NEd;
        int przesuniecie = 0;
        const auto punkt = [&](const std::optional<TWykorzystanie> &u, const std::string &nazwa,
                               TKolor kolor) {
            // An absent point returns before the offset grows, so it leaves no gap among the
            // labels.
            if (!u) return;
            if (nieaktualne_) kolor = Kolor_Nieaktualny;
            const int x = X(u->MEd), y = Y(NEd);
            Dodaj({TPrymityw::TRodzaj::Elipsa, {{x - 4, y - 4}, {x + 4, y + 4}}, kolor, kolor, {}});
            Dodaj({TPrymityw::TRodzaj::Tekst,
                   {{x + 7, y + 3 + przesuniecie}},
                   kolor,
                   {},
                   nazwa,
                   {TWyrownanie::Lewo, TWyrownanie::Gora}});
            // Grows after each drawn point, whether or not the points coincide: all share the row
            // of NEd, and their labels start 3, 17 and 31 px below it.
            przesuniecie += 14;
        };
        punkt(w_.I_Rzad, J("I rząd", "1st order"), Kolor_I_Rzedu);
        punkt(w_.MNS, std::string(Tekst(TNapis::Skrot_MNS, jezyk_)), Kolor_MNS);
        punkt(w_.MNK, std::string(Tekst(TNapis::Skrot_MNK, jezyk_)), Kolor_MNK);
    }
};

} // namespace

TRysunek Rysuj_Wykres(const TWynikNosnosci &wynik, std::uint8_t Jezyk, int szerokosc, int wysokosc,
                      bool nieaktualne) {
    return TRysownikWykresu(wynik, Jezyk, szerokosc, wysokosc, nieaktualne).Rysuj();
}

} // namespace trevana

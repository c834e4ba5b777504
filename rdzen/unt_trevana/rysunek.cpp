#include "rdzen/unt_trevana/rysunek.hpp"

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/ksztalt.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace trevana {

using rtl::R;

namespace {

struct TPunktModelu {
    double x, y; // m
};

// Draws into `rysunek` (in the place of what it held) for an image of W × H
// pixels and sets the frame; each routine appends its primitives as it goes, so that a failure
// leaves what was drawn before it. Without a drawing, every position is still computed (and fails
// where a drawing would), but no primitive is made.
class TRysownik {
public:
    TRysownik(const TStan &stan, const TTekstyWejscia &teksty, TRamka &ramka, TRysunek *rysunek,
              int W, int H, std::vector<TPret> *prety)
        : s_(stan), ramka_(ramka), teksty_(teksty), rysunek_(rysunek), prety_(prety), W_(W), H_(H) {
    }

    void Ksztalt() {
        const TKsztalt *ksztalt = trevana::Ksztalt(s_.Typ_Przekroju);
        if (!ksztalt) return;
        const TObrys obrys = ksztalt->Obrys(s_.Przekroj);
        // The polygon closed at its first corner.
        std::vector<TPunktModelu> punkty;
        for (const TNarozeObrysu &n : obrys.Naroza)
            punkty.push_back({n.x, n.y});
        if (!punkty.empty()) punkty.push_back(punkty.front());
        Obrys(obrys, punkty);
    }

private:
    // The shape routine: extent, white background, axes, outline, bars.
    void Obrys(const TObrys &obrys, const std::vector<TPunktModelu> &punkty) {
        ramka_.Xmin = obrys.Xmin;
        ramka_.Xmax = obrys.Xmax;
        ramka_.Ymin = obrys.Ymin;
        ramka_.Ymax = obrys.Ymax;
        if (rysunek_) Dodaj(TPrymityw::TRodzaj::Wypelnienie, Bialy, Bialy, {{0, 0}, {W_, H_}});
        Rysuj_Osie();
        if (obrys.Kolo()) {
            const double r = obrys.r;
            const TPunkt od = Piksel({-r, -r});
            const TPunkt do_ = Piksel({r, r});
            if (rysunek_) Dodaj(TPrymityw::TRodzaj::Elipsa, Czarny, std::nullopt, {od, do_});
        } else {
            // The outline is drawn whole or not at all.
            std::array<TPunkt, 16> lamana{};
            std::size_t n = 0;
            for (const TPunktModelu &p : punkty) {
                const TPunkt piksel = Piksel(p);
                if (n < lamana.size()) lamana[n++] = piksel;
            }
            if (rysunek_) Dodaj(TPrymityw::TRodzaj::Lamana, Czarny, std::nullopt, lamana.data(), n);
        }
        Rysuj_Prety();
    }

    // Scale, origin and the two axes from the origin to the right and top edges.
    void Rysuj_Osie() {
        const R dx = R(ramka_.Xmax) - ramka_.Xmin;
        const R dy = R(ramka_.Ymax) - ramka_.Ymin;
        ramka_.Skala_X = (R(W_ - 10) / dx).v();
        ramka_.Skala_Y = (R(H_ - 10) / dy).v();
        ramka_.Skala = rtl::mniejsza(ramka_.Skala_X, ramka_.Skala_Y).v();
        const R skala = ramka_.Skala;
        ramka_.Poczatek_X = rtl::Zaokraglij((-R(ramka_.Xmin) * skala + (W_ - skala * dx) / 2).v());
        ramka_.Poczatek_Y = rtl::Zaokraglij((-R(ramka_.Ymin) * skala + (H_ - skala * dy) / 2).v());

        const int x0 = ramka_.Poczatek_X;
        const int y0 = Wiersz_Osi();
        if (rysunek_) {
            Dodaj(TPrymityw::TRodzaj::Lamana, Szary, std::nullopt, {{x0, y0}, {W_ - 5, y0}});
            Dodaj(TPrymityw::TRodzaj::Tekst, Szary, std::nullopt, {{W_ - 10, y0}}, "x");
            Dodaj(TPrymityw::TRodzaj::Lamana, Szary, std::nullopt, {{x0, y0}, {x0, 5}});
        }
        const int x_y = Na_Int(std::int64_t{x0} + 5);
        if (rysunek_) Dodaj(TPrymityw::TRodzaj::Tekst, Szary, std::nullopt, {{x_y, 5}}, "y");
    }

    // Each bar as a disc of its true area; rows with no positive area are
    // skipped, but every cell of the rows in use must be a number.
    void Rysuj_Prety() {
        const std::int32_t liczba =
            std::min<std::int32_t>(rtl::Calkowita(teksty_.lbe_licz_pret_), Maks_Pretow);
        if (prety_) {
            prety_->clear();
            prety_->reserve(static_cast<std::size_t>(std::max(liczba, 0)));
        }
        for (int i = 1; i <= liczba; ++i) {
            TPret pret;
            Czytaj_Pret(teksty_, i, pret);
            if (prety_) prety_->push_back(pret);
            if (R(pret.As) <= 0) continue;
            const R rho = rtl::pierwiastek(R(pret.As) / rtl::Pi);
            const TPunkt od = Piksel({(R(pret.X) - rho).v(), (R(pret.Y) - rho).v()});
            const TPunkt do_ = Piksel({(R(pret.X) + rho).v(), (R(pret.Y) + rho).v()});
            if (rysunek_) Dodaj(TPrymityw::TRodzaj::Elipsa, Czarny, Limonkowy, {od, do_});
        }
    }

    int Wiersz_Osi() const { return Na_Int(std::int64_t{H_} - ramka_.Poczatek_Y); }

    // Model point [m] to pixel: halves to the even neighbour.
    TPunkt Piksel(TPunktModelu p) const {
        const R skala = ramka_.Skala;
        const std::int64_t kolumna =
            std::int64_t{rtl::Zaokraglij((R(p.x) * skala).v())} + ramka_.Poczatek_X;
        const std::int64_t wiersz =
            std::int64_t{rtl::Zaokraglij((R(H_) - R(p.y) * skala).v())} - ramka_.Poczatek_Y;
        return {Na_Int(kolumna), Na_Int(wiersz)};
    }

    static int Na_Int(std::int64_t v) {
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw rtl::TBlad(rtl::kNiedozwolonaOperacja);
        return static_cast<int>(v);
    }

public:
    // Drops what the drawing held beyond the primitives drawn now.
    void Utnij() {
        if (rysunek_) rysunek_->resize(n_);
    }

private:
    // The next primitive, in the place of the one the drawing held there
    // before when there is one (so that its point list keeps its storage).
    void Dodaj(TPrymityw::TRodzaj rodzaj, TKolor pioro, std::optional<TKolor> pedzel,
               const TPunkt *punkty, std::size_t liczba, std::string_view napis = {}) {
        if (n_ == rysunek_->size()) rysunek_->emplace_back();
        TPrymityw &p = (*rysunek_)[n_++];
        std::vector<TPunkt> miejsce = std::move(p.Punkty);
        p = TPrymityw{};
        p.Rodzaj = rodzaj;
        p.Pioro = pioro;
        p.Pedzel = pedzel;
        p.Napis = napis;
        miejsce.assign(punkty, punkty + liczba);
        p.Punkty = std::move(miejsce);
    }
    void Dodaj(TPrymityw::TRodzaj rodzaj, TKolor pioro, std::optional<TKolor> pedzel,
               std::initializer_list<TPunkt> punkty, std::string_view napis = {}) {
        Dodaj(rodzaj, pioro, pedzel, punkty.begin(), punkty.size(), napis);
    }

    const TStan &s_;
    TRamka &ramka_;
    const TTekstyWejscia &teksty_;
    TRysunek *rysunek_;
    std::size_t n_ = 0; // the primitives drawn
    std::vector<TPret> *prety_;
    int W_, H_;
};

} // namespace

TRamka Ramka_Poczatkowa(const TPrzekroj &P) {
    TRamka r;
    r.Xmin = -P.bd1 / 2;
    r.Xmax = P.bd1 / 2;
    r.Ymin = -P.h / 2;
    r.Ymax = P.h / 2;
    return r;
}

void Rysuj_Przekroj(const TStan &stan, const TTekstyWejscia &teksty, TRamka &ramka,
                    TRysunek *rysunek, int szerokosc, int wysokosc, std::vector<TPret> *prety) {
    TRysownik rysownik(stan, teksty, ramka, rysunek, szerokosc, wysokosc, prety);
    try {
        rysownik.Ksztalt();
    } catch (...) {
        rysownik.Utnij();
        throw;
    }
    rysownik.Utnij();
}

} // namespace trevana

// The section drawing as a list of primitives: frame, axes, outlines, bars,
// and the errors of a refresh.
#include "rdzen/unt_trevana/obliczenia.hpp"
#include "rdzen/unt_trevana/rysunek.hpp"
#include "tests/pomocnicze_rdzen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevana {
// How GoogleTest prints a pixel.
inline void PrintTo(const TPunkt &p, std::ostream *os) {
    *os << '(' << p.x << ", " << p.y << ')';
}
} // namespace trevana

namespace {

using namespace trevana;
using testy::Komunikat_Bledu;
using R = TPrymityw::TRodzaj;

// The window's design state, texts and drawing frame.
struct TOkno {
    TProjekt projekt;
    TTekstyWejscia teksty;
    TRysunek rysunek;
    TRamka ramka;

    // The initial data must be filled in first, because the starting frame is built from the
    // section dimensions held in the state.
    TOkno() {
        Dane_Poczatkowe(projekt, teksty);
        ramka = Ramka_Poczatkowa(projekt.Stan.Przekroj);
    }
    // The section refresh: the active shape's dimensions with the centroid
    // offset, then the drawing.
    void Odswiez() {
        // The list is emptied before the texts are read, so an error in the dimensions leaves an
        // empty drawing rather than the previous one.
        rysunek.clear();
        Czytaj_Wymiary(projekt.Stan, teksty);
        Rysuj_Przekroj(projekt.Stan, teksty, ramka, &rysunek);
    }
    // The drawing alone, from the dimensions held (the tab switch).
    void Rysuj() {
        // Czytaj_Wymiary is left out on purpose: the dimension texts may differ from the state
        // here, and the state is what gets drawn.
        rysunek.clear();
        Rysuj_Przekroj(projekt.Stan, teksty, ramka, &rysunek);
    }
    // This changes the state alone. The drawing follows only after Odswiez or Rysuj, and only
    // Odswiez brings in the dimensions of the new shape.
    void Typ(std::uint8_t typ) { projekt.Stan.Typ_Przekroju = typ; }
};

// The primitives drawn before the outline: white background, grey axes with
// their letters, for the default frame of a 378 x 328 image.
void Sprawdz_Tlo_I_Osie(const TRysunek &r, TPunkt poczatek) {
    // A failed ASSERT returns from this helper only, not from the test that called it. Tests
    // therefore assert the list size themselves before they index the outline or a bar.
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[0].Rodzaj, R::Wypelnienie);
    EXPECT_EQ(r[0].Punkty, (std::vector<TPunkt>{{0, 0}, {378, 328}}));
    EXPECT_EQ(r[0].Pedzel, std::optional<TKolor>(Bialy));

    EXPECT_EQ(r[1].Rodzaj, R::Lamana);
    EXPECT_EQ(r[1].Pioro, Szary);
    // The x axis runs from the origin to 5 px short of the right edge: 378 - 5 = 373. Its letter
    // starts another 5 px back, at 368.
    EXPECT_EQ(r[1].Punkty, (std::vector<TPunkt>{poczatek, {373, poczatek.y}}));
    EXPECT_EQ(r[2].Rodzaj, R::Tekst);
    EXPECT_EQ(r[2].Napis, "x");
    EXPECT_EQ(r[2].Punkty.at(0), (TPunkt{368, poczatek.y}));

    EXPECT_EQ(r[3].Rodzaj, R::Lamana);
    EXPECT_EQ(r[3].Pioro, Szary);
    // Pixel y grows downwards, so the y axis goes from the origin up to y = 5, the same 5 px
    // margin at the top edge.
    EXPECT_EQ(r[3].Punkty, (std::vector<TPunkt>{poczatek, {poczatek.x, 5}}));
    EXPECT_EQ(r[4].Rodzaj, R::Tekst);
    EXPECT_EQ(r[4].Napis, "y");
    EXPECT_EQ(r[4].Punkty.at(0), (TPunkt{poczatek.x + 5, 5}));
}

// The points are compared in order, so the starting corner, the direction and the repeated first
// point that closes the outline all matter.
void Sprawdz_Obrys(const TPrymityw &p, const std::vector<TPunkt> &punkty) {
    EXPECT_EQ(p.Rodzaj, R::Lamana);
    EXPECT_EQ(p.Pioro, Czarny);
    EXPECT_EQ(p.Punkty, punkty);
}

TEST(Rysunek, DefaultRectangle) {
    TOkno o;
    o.Odswiez();
    const TRamka &f = o.ramka;
    // The scales are the image less 5 px on each side, divided by the section's extent: 368 / 0,4
    // = 920 and 318 / 0,6 = 530. The smaller one is used for both directions, so the section fits
    // without distortion.
    EXPECT_DOUBLE_EQ(f.Skala_X, 920.0);
    EXPECT_DOUBLE_EQ(f.Skala_Y, 530.0);
    EXPECT_DOUBLE_EQ(f.Skala, 530.0);
    EXPECT_EQ(f.Poczatek_X, 189);
    EXPECT_EQ(f.Poczatek_Y, 164);
    EXPECT_DOUBLE_EQ(f.Xmin, -0.2);
    EXPECT_DOUBLE_EQ(f.Xmax, 0.2);
    EXPECT_DOUBLE_EQ(f.Ymin, -0.3);
    EXPECT_DOUBLE_EQ(f.Ymax, 0.3);

    // the single bar row holds area 0: no bar
    ASSERT_EQ(o.rysunek.size(), 6u);
    Sprawdz_Tlo_I_Osie(o.rysunek, {189, 164});
    // Half the width is 0,2 · 530 = 106 px, giving x = 189 ± 106. Half the height is 0,3 · 530 =
    // 159 px, giving y = 164 ± 159, which just reaches both margins.
    Sprawdz_Obrys(o.rysunek[5], {{83, 5}, {295, 5}, {295, 323}, {83, 323}, {83, 5}});
    EXPECT_EQ(o.projekt.Stan.Przesuniecie_SC, 0.0);
}

TEST(Rysunek, TSection) {
    TOkno o;
    o.Typ(Teownik);
    o.Odswiez();
    ASSERT_EQ(o.rysunek.size(), 6u);
    Sprawdz_Tlo_I_Osie(o.rysunek, {189, 164});
    // At 530 px/m the flange thickness 0,1 is 53 px, so its underside lies at 5 + 53 = 58. Half
    // the web width 0,2 is also 53 px, which puts the web at 189 ± 53.
    Sprawdz_Obrys(o.rysunek[5], {{83, 5},
                                 {295, 5},
                                 {295, 58},
                                 {242, 58},
                                 {242, 323},
                                 {136, 323},
                                 {136, 58},
                                 {83, 58},
                                 {83, 5}});
    // the refresh sets the centroid offset; the axes stay at the model origin
    EXPECT_NEAR(o.projekt.Stan.Przesuniecie_SC, 0.005 / 0.14, 1e-15);
}

TEST(Rysunek, DoubleT) {
    TOkno o;
    o.Typ(Dwuteownik);
    o.Odswiez();
    ASSERT_EQ(o.rysunek.size(), 6u);
    Sprawdz_Tlo_I_Osie(o.rysunek, {189, 164});
    // The top flange and web match the T section. The bottom flange adds an edge 53 px above the
    // lower margin: 323 - 53 = 270.
    Sprawdz_Obrys(o.rysunek[5], {{83, 5},
                                 {295, 5},
                                 {295, 58},
                                 {242, 58},
                                 {242, 270},
                                 {295, 270},
                                 {295, 323},
                                 {83, 323},
                                 {83, 270},
                                 {136, 270},
                                 {136, 58},
                                 {83, 58},
                                 {83, 5}});
}

TEST(Rysunek, DoubleTWithWiderBottomFlangeTakesTheScaleFromIt) {
    TOkno o;
    o.Typ(Dwuteownik);
    o.teksty[TPole::lbe_bd2_] = "0,8";
    o.Odswiez();
    const TRamka &f = o.ramka;
    // The frame was first built from the default dimensions in the constructor, so these limits
    // show that drawing recomputes it. The wider flange sets them: ±0,8 / 2.
    EXPECT_DOUBLE_EQ(f.Xmin, -0.4);
    EXPECT_DOUBLE_EQ(f.Xmax, 0.4);
    // Now the width governs: 368 / 0,8 = 460 is below the 530 given by the height.
    EXPECT_DOUBLE_EQ(f.Skala_X, 460.0);
    EXPECT_DOUBLE_EQ(f.Skala, 460.0);
    EXPECT_EQ(f.Poczatek_X, 189);
    EXPECT_EQ(f.Poczatek_Y, 164);
    ASSERT_EQ(o.rysunek.size(), 6u);
    Sprawdz_Tlo_I_Osie(o.rysunek, {189, 164});
    // The height no longer fills the image: 0,3 · 460 = 138 px puts the edges at 164 ± 138, that
    // is 26 and 302. The bottom flange, 184 px to each side, reaches the margins at 5 and 373.
    Sprawdz_Obrys(o.rysunek[5], {{97, 26},
                                 {281, 26},
                                 {281, 72},
                                 {235, 72},
                                 {235, 256},
                                 {373, 256},
                                 {373, 302},
                                 {5, 302},
                                 {5, 256},
                                 {143, 256},
                                 {143, 72},
                                 {97, 72},
                                 {97, 26}});
}

TEST(Rysunek, Circle) {
    TOkno o;
    o.Typ(Kolo);
    o.Odswiez();
    const TRamka &f = o.ramka;
    // Both extents are the diameter 0,6, so the scales are 368 / 0,6 = 613,33 and 318 / 0,6 = 530.
    EXPECT_NEAR(f.Skala_X, 613.33, 5e-3);
    EXPECT_DOUBLE_EQ(f.Skala_Y, 530.0);
    EXPECT_DOUBLE_EQ(f.Skala, 530.0);
    EXPECT_EQ(f.Poczatek_X, 189);
    EXPECT_EQ(f.Poczatek_Y, 164);
    ASSERT_EQ(o.rysunek.size(), 6u);
    Sprawdz_Tlo_I_Osie(o.rysunek, {189, 164});
    const TPrymityw &e = o.rysunek[5];
    EXPECT_EQ(e.Rodzaj, R::Elipsa);
    EXPECT_EQ(e.Pioro, Czarny);
    // An empty brush means the circle is only outlined; the bars, also ellipses, do carry a fill
    // colour.
    EXPECT_FALSE(e.Pedzel.has_value());
    // the corners in the order given: (-r, -r) then (r, r)
    EXPECT_EQ(e.Punkty, (std::vector<TPunkt>{{30, 323}, {348, 5}}));
}

TEST(Rysunek, BarDiscOfItsTrueArea) {
    TOkno o;
    o.teksty.edt_pret = {{"0,15", "-0,25", "4,91"}};
    o.Odswiez();
    ASSERT_EQ(o.rysunek.size(), 7u);
    const TPrymityw &p = o.rysunek[6];
    EXPECT_EQ(p.Rodzaj, R::Elipsa);
    EXPECT_EQ(p.Pioro, Czarny);
    EXPECT_EQ(p.Pedzel, std::optional<TKolor>(Limonkowy));
    // An area of 4,91 cm² gives a radius of sqrt(4,91 / pi) = 1,25 cm, or 6,63 px at 530 px/m. The
    // centre is 79,5 px right of the origin and 132,5 px below it, so x runs from 261,9 to 275,1
    // and y from 303,1 to 289,9 before rounding.
    EXPECT_EQ(p.Punkty, (std::vector<TPunkt>{{262, 303}, {275, 290}}));
}

TEST(Rysunek, BarsWithoutPositiveAreaAreNotDrawn) {
    TOkno o;
    o.teksty.lbe_licz_pret_ = "4";
    o.teksty.edt_pret = {
        {"0", "0", "0"}, {"0,15", "-0,25", "4,91"}, {"0,1", "0,1", "-3"}, {"-0,1", "0,2", "3,14"}};
    o.Odswiez();
    // Of the four rows, the one with area 0 and the one with area -3 add nothing, so two discs
    // follow the six primitives of background, axes and outline.
    ASSERT_EQ(o.rysunek.size(), 8u);
    EXPECT_EQ(o.rysunek[6].Punkty, (std::vector<TPunkt>{{262, 303}, {275, 290}}));
    EXPECT_EQ(o.rysunek[7].Punkty, (std::vector<TPunkt>{{131, 63}, {141, 53}}));
}

// The bars the drawing reads (with or without a drawing kept) are those
// acquisition reads from the same cells, so that a run reads each cell once:
// acquisition given them ends in the same state as acquisition reading.
TEST(Rysunek, KeepsTheBarsAsAcquisitionReadsThem) {
    TOkno o;
    o.teksty.lbe_licz_pret_ = "4";
    // Five rows are given but the count is 4, so the last one must not turn up in any result. The
    // fourth row also has spaces and an exponent in a cell, to show that both readers accept the
    // same notation.
    o.teksty.edt_pret = {{"0", "0", "0"},
                         {"0,15", "-0,25", "4,91"},
                         {"0,1", "0,1", "-3"},
                         {"-0,1", " 2e-1\t", "3,14"},
                         {"9", "9", "9"}};
    Czytaj_Wymiary(o.projekt.Stan, o.teksty);
    std::vector<TPret> z_rysunkiem, bez_rysunku;
    Rysuj_Przekroj(o.projekt.Stan, o.teksty, o.ramka, &o.rysunek, Szerokosc_Obrazu, Wysokosc_Obrazu,
                   &z_rysunkiem);
    // A null drawing still has to read and return the bars, which is how a caller gets them
    // without any primitives.
    Rysuj_Przekroj(o.projekt.Stan, o.teksty, o.ramka, nullptr, Szerokosc_Obrazu, Wysokosc_Obrazu,
                   &bez_rysunku);

    testy::TRejestrator rej;
    // Both states start as copies of one state, so the only difference between the two
    // acquisitions is where the bars come from.
    TStan czytany = o.projekt.Stan, podany = o.projekt.Stan;
    ASSERT_TRUE(Pobierz_Dane(czytany, o.teksty, TFlagi{}, rej));
    ASSERT_TRUE(Pobierz_Dane(podany, o.teksty, TFlagi{}, rej, &z_rysunkiem));
    ASSERT_EQ(z_rysunkiem.size(), 4u);
    ASSERT_EQ(bez_rysunku.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        for (const std::vector<TPret> *prety : {&z_rysunkiem, &bez_rysunku, &podany.Prety}) {
            // The comparison is exact: a bar reused from the drawing must not differ from a
            // freshly read one even in the last bit.
            EXPECT_EQ((*prety)[i].X, czytany.Prety[i].X) << i;
            EXPECT_EQ((*prety)[i].Y, czytany.Prety[i].Y) << i;
            EXPECT_EQ((*prety)[i].As, czytany.Prety[i].As) << i;
        }
    }
    EXPECT_EQ(czytany.Prety[3].Y, 0.2);
    // Cell areas are in cm² and stored in m², hence the division by 10000.
    EXPECT_EQ(czytany.Prety[1].As, 4.91 / 10000);

    // A failing drawing keeps nothing a run could take for the bars.
    o.teksty.edt_pret[2][1] = "x";
    EXPECT_EQ(Komunikat_Bledu([&] {
                  Rysuj_Przekroj(o.projekt.Stan, o.teksty, o.ramka, nullptr, Szerokosc_Obrazu,
                                 Wysokosc_Obrazu, &bez_rysunku);
              }),
              "'x' is not a valid floating point value");
    EXPECT_NE(bez_rysunku.size(), 4u);
}

// bd1 = 101/256 and h = 318/256 make the scale 256 px/m and put the corners
// of the outline at ±50,5 px: halves go to the even neighbour.
TEST(Rysunek, PixelsRoundHalvesToEven) {
    TOkno o;
    o.teksty[TPole::lbe_bd1_] = "0,39453125";
    o.teksty[TPole::lbe_h_] = "1,2421875";
    o.Odswiez();
    EXPECT_DOUBLE_EQ(o.ramka.Skala, 256.0);
    EXPECT_EQ(o.ramka.Poczatek_X, 189);
    EXPECT_EQ(o.ramka.Poczatek_Y, 164);
    ASSERT_EQ(o.rysunek.size(), 6u);
    // The offset from the origin is rounded, not the final coordinate: 50,5 becomes 50, giving 189
    // - 50 = 139 and 189 + 50 = 239. Rounding the sums 138,5 and 239,5 to even would give 138 and
    // 240.
    Sprawdz_Obrys(o.rysunek[5], {{139, 5}, {239, 5}, {239, 323}, {139, 323}, {139, 5}});
}

TEST(Rysunek, ZeroWidthLeavesOnlyTheWhiteBackground) {
    TOkno o;
    o.teksty[TPole::lbe_bd1_] = "0";
    EXPECT_EQ(Komunikat_Bledu([&] { o.Odswiez(); }), "Floating point division by zero");
    // The background is added before the scale is computed, so it is all that remains when the
    // division by the zero width fails.
    ASSERT_EQ(o.rysunek.size(), 1u);
    EXPECT_EQ(o.rysunek[0].Rodzaj, R::Wypelnienie);
    EXPECT_EQ(o.rysunek[0].Pedzel, std::optional<TKolor>(Bialy));
    // Zero is a valid number, so it is stored as read; the error comes from the drawing and not
    // from reading the text.
    EXPECT_EQ(o.projekt.Stan.Przekroj.bd1, 0.0);
}

TEST(Rysunek, ZeroRadius) {
    TOkno o;
    o.Typ(Kolo);
    o.teksty[TPole::lbe_r_] = "0";
    EXPECT_EQ(Komunikat_Bledu([&] { o.Odswiez(); }), "Floating point division by zero");
    EXPECT_EQ(o.rysunek.size(), 1u);
}

TEST(Rysunek, ZeroAreaTSectionFailsBeforeDrawing) {
    TOkno o;
    o.Typ(Teownik);
    // The flange area -0,25 · 0,25 cancels the web area 0,25 · 0,25 exactly, as these values have
    // exact binary forms. The static moment is not zero, so the centroid offset is a nonzero
    // number over zero.
    o.teksty[TPole::lbe_bd1_] = "-0,25";
    o.teksty[TPole::lbe_bs_] = "0,25";
    o.teksty[TPole::lbe_h_] = "0,5";
    o.teksty[TPole::lbe_t1_] = "0,25";
    EXPECT_EQ(Komunikat_Bledu([&] { o.Odswiez(); }), "Floating point division by zero");
    EXPECT_TRUE(o.rysunek.empty());
}

TEST(Rysunek, EmptyCellInRowTwoFailsAfterBarOne) {
    TOkno o;
    o.teksty.lbe_licz_pret_ = "3";
    o.teksty.edt_pret = {{"-0,1", "0,2", "3,14"}, {"0,1", "", "3,14"}, {"0", "0", "1"}};
    EXPECT_EQ(Komunikat_Bledu([&] { o.Odswiez(); }), "'' is not a valid floating point value");
    // Each bar is drawn before the next row is read, so the first disc is already in the list when
    // the second row fails.
    ASSERT_EQ(o.rysunek.size(), 7u);
    EXPECT_EQ(o.rysunek[5].Rodzaj, R::Lamana); // the outline stays drawn
    EXPECT_EQ(o.rysunek[6].Rodzaj, R::Elipsa);
    EXPECT_EQ(o.rysunek[6].Punkty, (std::vector<TPunkt>{{131, 63}, {141, 53}}));

    // with a count of 1 the same empty cell is not read
    o.teksty.lbe_licz_pret_ = "1";
    o.Odswiez();
    EXPECT_EQ(o.rysunek.size(), 7u);
}

TEST(Rysunek, BadCellInARowWhoseAreaIsNotDrawnStillFails) {
    TOkno o;
    o.teksty.edt_pret = {{"abc", "0", "0"}};
    EXPECT_EQ(Komunikat_Bledu([&] { o.Odswiez(); }), "'abc' is not a valid floating point value");
    // The coordinates are read even though the area is 0. The error comes after background, axes
    // and outline, hence six primitives.
    EXPECT_EQ(o.rysunek.size(), 6u);
}

TEST(Rysunek, LettersInTheHeightTakeTheDefault) {
    TOkno o;
    // The height held is set away from the default, so the test can tell falling back to 0,6 from
    // keeping the old value. Dimension texts fall back in this way, whereas a bad bar cell raises
    // an error.
    o.projekt.Stan.Przekroj.h = 1.5;
    o.teksty[TPole::lbe_h_] = "abc";
    o.Odswiez();
    EXPECT_EQ(o.projekt.Stan.Przekroj.h, 0.6);
    ASSERT_EQ(o.rysunek.size(), 6u);
    Sprawdz_Obrys(o.rysunek[5], {{83, 5}, {295, 5}, {295, 323}, {83, 323}, {83, 5}});
}

TEST(Rysunek, RefreshReadsOnlyTheActiveShapesFields) {
    TOkno o;
    // The values held differ from both the defaults and the texts, so any unwanted read of bs or r
    // would show.
    o.projekt.Stan.Przekroj.bs = 0.75;
    o.projekt.Stan.Przekroj.r = 0.75;
    o.teksty[TPole::lbe_bs_] = "0,3";
    o.teksty[TPole::lbe_r_] = "0,4";
    o.teksty[TPole::lbe_bd1_] = "0,5";
    o.Odswiez();
    EXPECT_EQ(o.projekt.Stan.Przekroj.bd1, 0.5);
    EXPECT_EQ(o.projekt.Stan.Przekroj.bs, 0.75);
    EXPECT_EQ(o.projekt.Stan.Przekroj.r, 0.75);

    o.Typ(Kolo);
    o.Odswiez();
    EXPECT_EQ(o.projekt.Stan.Przekroj.r, 0.4);
    EXPECT_EQ(o.projekt.Stan.Przekroj.bs, 0.75);
}

TEST(Rysunek, TabSwitchDrawsFromTheStoredDimensions) {
    TOkno o;
    o.teksty[TPole::lbe_t1_] = "0,3"; // not read by the shape routine
    o.Typ(Teownik);
    o.Rysuj();
    // The stored 0,1 gives the flange edge at 58; a thickness of 0,3 read from the text would have
    // put it at 5 + 159 = 164.
    EXPECT_EQ(o.projekt.Stan.Przekroj.t1, 0.1);
    ASSERT_EQ(o.rysunek.size(), 6u);
    Sprawdz_Obrys(o.rysunek[5], {{83, 5},
                                 {295, 5},
                                 {295, 58},
                                 {242, 58},
                                 {242, 323},
                                 {136, 323},
                                 {136, 58},
                                 {83, 58},
                                 {83, 5}});
}

} // namespace

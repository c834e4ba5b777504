// The arrange-bars dialog's model: the rows each shape offers, the inputs
// read (a number with a decimal point, a text that is not a number), the
// layout's count and area, and when "OK" hands bars over.
#include "rdzen/unt_trevana/model_rozmieszczenia.hpp"
#include "tests/pomocnicze_rozmieszczenia.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace trevana;

using testy::Dane_Rozmieszczenia;

TTekstyRozmieszczenia Wpisy() {
    TTekstyRozmieszczenia t;
    t.phi = "16";
    t.c = "30";
    t.phi_s = "0";
    t.dg = "16";
    t.kat0 = "0";
    t.n_gora = 3;
    t.n_dol = 3;
    t.n = 8;
    return t;
}

TEST(ModelRozmieszczenia, RowsOfEachShape) {
    struct TWiersze {
        std::uint8_t typ;
        const char *przekroj;
        bool obwod, warstwy, liczba, kat;
        const char *gora;
    };
    const TWiersze wiersze[] = {
        {Prostokat, "Prostokąt b = 0,4, h = 0,6 m", true, true, true, false,
         "pręty przy górnej krawędzi"},
        {Teownik, "Teownik bd = 0,4, bs = 0,2, h = 0,6, t = 0,1 m", false, true, false, false,
         "pręty pod górną krawędzią półki"},
        {Dwuteownik, "Dwuteownik bd1 = 0,4, bd2 = 0,4, bs = 0,2, h = 0,6, t1 = 0,1, t2 = 0,1 m",
         false, true, false, false, "pręty pod górną krawędzią półki"},
        {Kolo, "Koło r = 0,3 m", false, false, true, true, "pręty pod górną krawędzią półki"},
    };
    for (const TWiersze &w : wiersze) {
        const TModelRozmieszczenia m(Dane_Rozmieszczenia(w.typ));
        const TWidokRozmieszczenia &v = m.Widok();
        EXPECT_EQ(v.Przekroj, w.przekroj);
        EXPECT_EQ(v.Wybor_Obwodu, w.obwod) << w.przekroj;
        EXPECT_EQ(v.Warstwy, w.warstwy) << w.przekroj;
        EXPECT_EQ(v.Liczba_Widoczna, w.liczba) << w.przekroj;
        EXPECT_EQ(v.Kat_Widoczny, w.kat) << w.przekroj;
        EXPECT_EQ(v.Gora, w.gora);
    }
    EXPECT_EQ(TModelRozmieszczenia(Dane_Rozmieszczenia(Kolo, 1)).Widok().Liczba,
              "bars on the circle");
}

// The rectangle's choice: along the faces the layer counts apply, round the
// perimeter the total; the layout follows the choice.
TEST(ModelRozmieszczenia, TheRectanglesChoiceOfFacesOrPerimeter) {
    TModelRozmieszczenia m(Dane_Rozmieszczenia(Prostokat));
    TTekstyRozmieszczenia t = Wpisy();
    m.Odswiez(t);
    EXPECT_TRUE(m.Widok().Warstwy_Wlaczone);
    EXPECT_FALSE(m.Widok().Liczba_Wlaczona);
    EXPECT_EQ(m.Uklad().size(), 6u);
    // 6 bars of 16 mm: 6·π·0,8² = 12,064 cm²
    EXPECT_EQ(m.Widok().Suma, "Liczba prętów: 6, As = 12,06 cm²");
    t.Na_Obwodzie = true;
    m.Odswiez(t);
    EXPECT_FALSE(m.Widok().Warstwy_Wlaczone);
    EXPECT_TRUE(m.Widok().Liczba_Wlaczona);
    EXPECT_EQ(m.Uklad().size(), 8u);
    ASSERT_TRUE(m.Prety().has_value());
    EXPECT_EQ(m.Prety()->size(), 8u);
    // The T has no such choice: its layers apply whatever the flag says.
    TModelRozmieszczenia teownik(Dane_Rozmieszczenia(Teownik));
    teownik.Odswiez(t);
    EXPECT_TRUE(teownik.Widok().Warstwy_Wlaczone);
    EXPECT_EQ(teownik.Uklad().size(), 6u);
}

// Texts that are not numbers: named with their field, a decimal point
// shown with the comma; the circle's start angle is read only for the circle.
TEST(ModelRozmieszczenia, InputsThatAreNotNumbers) {
    TTekstyRozmieszczenia t = Wpisy();
    t.c = "2.5";
    t.kat0 = "x";
    TModelRozmieszczenia m(Dane_Rozmieszczenia(Prostokat, 1));
    m.Odswiez(t);
    ASSERT_EQ(m.Uwagi().size(), 1u);
    EXPECT_EQ(m.Uwagi()[0].Tresc, "Field \"cover c [mm]\": \"2.5\" is not a number; the decimal "
                                  "separator is a comma: \"2,5\".");
    EXPECT_TRUE(m.Uklad().empty());
    EXPECT_TRUE(m.Widok().Suma.empty());
    EXPECT_FALSE(m.Widok().OK);
    EXPECT_FALSE(m.Prety().has_value());

    t.c = "30";
    TModelRozmieszczenia kolo(Dane_Rozmieszczenia(Kolo));
    kolo.Odswiez(t);
    ASSERT_EQ(kolo.Uwagi().size(), 1u);
    EXPECT_EQ(kolo.Uwagi()[0].Tresc, "Pole „kąt początkowy [°]”: „x” nie jest liczbą.");
    EXPECT_EQ(kolo.Widok().Uwagi, "Uwagi:");
    t.kat0 = "0";
    kolo.Odswiez(t);
    EXPECT_EQ(kolo.Uklad().size(), 8u);
    EXPECT_TRUE(kolo.Widok().OK);
}

} // namespace

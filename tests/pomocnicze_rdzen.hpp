// Helpers shared by the core test programs: a recorder of messages, the
// message of an expected error, the names of table rows, and records filled with a sentinel value
// to prove which fields a step wrote.
#pragma once

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_struktury/struktury.hpp"
#include "rdzen/unt_trevana/obliczenia.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

namespace testy {

// A section's dimensions [m], in the order of the record's fields.
inline trevana::TPrzekroj Wymiary(double bd1, double bd2, double bs, double h, double t1, double t2,
                                  double r) {
    trevana::TPrzekroj P;
    P.bd1 = bd1;
    P.bd2 = bd2;
    P.bs = bs;
    P.h = h;
    P.t1 = t1;
    P.t2 = t2;
    P.r = r;
    return P;
}

// Records what the calculation shows, in order.
class TRejestrator : public trevana::IKomunikaty {
public:
    void Pokaz(const std::string &tekst) override { Zdarzenia.push_back("Pokaz: " + tekst); }
    void Fokus_M0e() override { Zdarzenia.push_back("Fokus: lbe_M0e_"); }
    std::vector<std::string> Zdarzenia;
};

// Runs `dzialanie`, which must raise rtl::TBlad, and gives back its message.
template <class F> std::string Komunikat_Bledu(F &&dzialanie) {
    try {
        dzialanie();
    } catch (const rtl::TBlad &blad) {
        return blad.what();
    }
    ADD_FAILURE() << "no rtl::TBlad was raised";
    return {};
}

// A readable name of a table row: its `nazwa` with '_' for all but letters
// and digits, and its index.
template <class T> std::string Nazwa_Wiersza(const ::testing::TestParamInfo<T> &info) {
    std::string nazwa = info.param.nazwa;
    for (char &z : nazwa)
        if (!std::isalnum(static_cast<unsigned char>(z))) z = '_';
    return nazwa + "_" + std::to_string(info.index);
}

// The records of the design state are plain runs of doubles.
template <class T> constexpr std::size_t Liczba_Pol = sizeof(T) / sizeof(double);
static_assert(sizeof(trevana::TPrzekroj) == 11 * sizeof(double));
static_assert(sizeof(trevana::TMaterial) == 8 * sizeof(double));
static_assert(sizeof(trevana::TObciazenie) == 9 * sizeof(double));
static_assert(sizeof(trevana::TWyniki) == 36 * sizeof(double));

template <class T> std::array<double, Liczba_Pol<T>> Pola(const T &rekord) {
    return std::bit_cast<std::array<double, Liczba_Pol<T>>>(rekord);
}

template <class T> T Wypelniony(double wartosc) {
    std::array<double, Liczba_Pol<T>> pola{};
    pola.fill(wartosc);
    return std::bit_cast<T>(pola);
}

inline constexpr double Wartownik = -777.25;

// A design state in which every number is the sentinel, with two bars.
inline trevana::TStan Stan_Wartownik() {
    trevana::TStan s;
    s.Usztywniony = true;
    s.Typ_Przekroju = trevana::Prostokat;
    s.Przesuniecie_SC = Wartownik;
    s.Przekroj = Wypelniony<trevana::TPrzekroj>(Wartownik);
    s.Material = Wypelniony<trevana::TMaterial>(Wartownik);
    s.Obciazenie = Wypelniony<trevana::TObciazenie>(Wartownik);
    s.Wyniki = Wypelniony<trevana::TWyniki>(Wartownik);
    s.Liczba_Pretow = 2;
    s.Prety = {{-1.0, -2.0, -3.0}, {-4.0, -5.0, -6.0}};
    return s;
}

// Field-by-field comparison of the results group.
inline void Sprawdz_Etykiete(const trevana::TEtykieta &a, const trevana::TEtykieta &b,
                             const char *nazwa) {
    EXPECT_EQ(a.Caption, b.Caption) << nazwa;
    EXPECT_EQ(a.Visible, b.Visible) << nazwa;
}

inline void Sprawdz_Panel(const trevana::TPanelWynikow &a, const trevana::TPanelWynikow &b) {
    EXPECT_EQ(a.lbl_nierownosc_, b.lbl_nierownosc_);
    EXPECT_EQ(a.lbl_tekst_MNS_, b.lbl_tekst_MNS_);
    EXPECT_EQ(a.lbl_tekst_MNK_, b.lbl_tekst_MNK_);
    Sprawdz_Etykiete(a.lbl_MNS_Med1_, b.lbl_MNS_Med1_, "lbl_MNS_Med1_");
    Sprawdz_Etykiete(a.lbl_MNS_Med2_, b.lbl_MNS_Med2_, "lbl_MNS_Med2_");
    Sprawdz_Etykiete(a.lbl_MNS_Mede_, b.lbl_MNS_Mede_, "lbl_MNS_Mede_");
    Sprawdz_Etykiete(a.lbl_MNK_Med1_, b.lbl_MNK_Med1_, "lbl_MNK_Med1_");
    Sprawdz_Etykiete(a.lbl_MNK_Med2_, b.lbl_MNK_Med2_, "lbl_MNK_Med2_");
    Sprawdz_Etykiete(a.lbl_MNK_Mede_, b.lbl_MNK_Mede_, "lbl_MNK_Mede_");
}

// The eight bars of the worked examples: 3,14 cm² at Y = ±0,25 m.
inline std::vector<std::array<std::string, 3>> Osiem_Pretow() {
    std::vector<std::array<std::string, 3>> prety;
    for (const char *y : {"0,25", "-0,25"})
        for (const char *x : {"-0,15", "-0,05", "0,05", "0,15"})
            prety.push_back({x, y, "3,14"});
    return prety;
}

} // namespace testy

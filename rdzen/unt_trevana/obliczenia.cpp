#include "rdzen/unt_trevana/obliczenia.hpp"

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"

#include <cmath>
#include <exception>

namespace trevana {

using rtl::Liczba;
using rtl::Liczba_Lub;
using rtl::modul;
using rtl::pierwiastek;
using rtl::potega;
using rtl::R;
using rtl::wieksza;

namespace {

// Cell (wiersz, kolumna) of the bar table, both from 1; rows that the caller
// did not give read as empty.
const std::string &Komorka(const TTekstyWejscia &teksty, int wiersz, int kolumna) {
    static const std::string pusta;
    const auto i = static_cast<std::size_t>(wiersz - 1);
    if (i >= teksty.edt_pret.size()) return pusta;
    return teksty.edt_pret[i][static_cast<std::size_t>(kolumna - 1)];
}

// The seven dimensions: each field's text and its fallback, the text the
// field opens with.
struct TWymiar {
    double TPrzekroj::*Pole;
    std::string TTekstyWejscia::*Tekst;
    double Domyslna;
};
constexpr TWymiar Wymiary[] = {
    {&TPrzekroj::bd1, &TTekstyWejscia::lbe_bd1_, 0.4},
    {&TPrzekroj::bd2, &TTekstyWejscia::lbe_bd2_, 0.4},
    {&TPrzekroj::bs, &TTekstyWejscia::lbe_bs_, 0.2},
    {&TPrzekroj::h, &TTekstyWejscia::lbe_h_, 0.6},
    {&TPrzekroj::t1, &TTekstyWejscia::lbe_t1_, 0.1},
    {&TPrzekroj::t2, &TTekstyWejscia::lbe_t2_, 0.1},
    {&TPrzekroj::r, &TTekstyWejscia::lbe_r_, 0.3},
};

void Czytaj_Geometrie(TPrzekroj &P, const TTekstyWejscia &t) {
    for (const TWymiar &w : Wymiary)
        P.*w.Pole = Liczba_Lub(t.*w.Tekst, w.Domyslna);
}

// Relative flexibility of one end restraint, EN 1992-1-1 5.8.3.2 (3):
// k = θ / M · EI / l with EI = Ecm · Ic [kNm²]; at least 0.1.
double Podatnosc(double teta, double M, const TStan &s) {
    const R k = R(teta) / modul(M) * s.Material.Ecm * s.Przekroj.Ic / s.Obciazenie.L * 1000000.0;
    return k <= 0.1 ? 0.1 : k.v();
}

// First-order moment plus the imperfection moment NEd · ei [kNm].
R Moment_Z_Imperfekcja(double M, const TStan &s) {
    return modul(M) + R(s.Obciazenie.NEd) * s.Wyniki.ei;
}

std::string Podpis(const char *wzor, double wartosc) {
    return rtl::Wstaw(wzor, wartosc);
}

} // namespace

void Czytaj_Wymiar(TPrzekroj &P, const TTekstyWejscia &teksty, double TPrzekroj::*pole) {
    for (const TWymiar &w : Wymiary)
        if (w.Pole == pole) P.*pole = Liczba_Lub(teksty.*w.Tekst, w.Domyslna);
}

std::string Tekst_Raportu_Bledu(const std::string &komunikat) {
    return std::string(Prefiks_Bledu) + "\r\n" + komunikat;
}

void Dane_Poczatkowe(TProjekt &projekt, const TTekstyWejscia &teksty) {
    TStan &s = projekt.Stan;
    s.Usztywniony = true;
    s.Typ_Przekroju = Prostokat;
    Czytaj_Geometrie(s.Przekroj, teksty);
    TRamka &r = projekt.Ramka;
    r.Xmin = -s.Przekroj.bd1 / 2;
    r.Xmax = s.Przekroj.bd1 / 2;
    r.Ymin = -s.Przekroj.h / 2;
    r.Ymax = s.Przekroj.h / 2;
    r.Poczatek_X = 0;
    r.Poczatek_Y = 0;
    r.Skala = 1.0;
    r.Skala_X = 1.0;
    r.Skala_Y = 1.0;
}

bool Pobierz_Dane(TStan &s, const TTekstyWejscia &t, const TFlagi &flagi, IKomunikaty &komunikaty) {
    TPrzekroj &P = s.Przekroj;
    TMaterial &M = s.Material;
    TObciazenie &O = s.Obciazenie;

    // Steps 1-7: geometry, all seven fields whatever the shape.
    Czytaj_Geometrie(P, t);

    // Steps 8-13: materials and the derived values (EN 1992-1-1 Table 3.1).
    M.fck = Liczba_Lub(t.lbe_fck_, 50);
    M.gamma_c = Liczba_Lub(t.lbe_wsp_, 1.4);
    M.fcd = (R(M.fck) / M.gamma_c).v();
    M.fcm = (R(M.fck) + 8).v();
    M.Ecm = (22 * potega(0.1 * R(M.fcm), 0.3)).v();
    M.fyd = Liczba_Lub(t.lbe_fyd_, 435);
    M.Es = Liczba_Lub(t.lbe_Es_, 200);
    M.eps_yd = (R(M.fyd) / M.Es).v(); // MPa / GPa = per mille

    // Steps 14-16: end moments, |M02| >= |M01|.
    O.M01 = Liczba_Lub(t.lbe_M01_, 10);
    O.M02 = Liczba_Lub(t.lbe_M02_, 30);
    if (std::fabs(O.M02) < std::fabs(O.M01)) {
        komunikaty.Pokaz("Popraw wartości momentów");
        return false;
    }

    // Steps 17-18: end rotations, or k1 and k2 as the user gives them.
    if (flagi.K1_K2_Uzytkownika) {
        s.Wyniki.k1 = Liczba_Lub(t.lbe_Teta1_K1_, 0.1);
        s.Wyniki.k2 = Liczba_Lub(t.lbe_Teta2_K2_, 0.1);
    } else {
        O.teta1 = Liczba_Lub(t.lbe_Teta1_K1_, 0.1);
        O.teta2 = Liczba_Lub(t.lbe_Teta2_K2_, 0.1);
    }

    // Steps 19-23: member and loading.
    O.L = Liczba_Lub(t.lbe_L_, 5);
    O.NEd = Liczba_Lub(t.lbe_NEd_, 300);
    O.fi = Liczba_Lub(t.lbe_pelz_, 1.5);
    O.M0Eqp_M0Ed = Liczba_Lub(t.lbe_Md_Mc_, 0.7);
    O.M0e = Liczba_Lub(t.lbe_M0e_, 0);

    // Step 24: the bar count; the bar table has rows 1 to 50 only.
    const std::int32_t liczba = rtl::Calkowita(t.lbe_licz_pret_);
    if (liczba < 1 || liczba > Maks_Pretow)
        throw rtl::TBlad("Liczba prętów " + rtl::Tekst_Calkowitej(liczba) +
                         " jest spoza zakresu od 1 do 50");
    s.Liczba_Pretow = liczba;
    s.Prety.resize(static_cast<std::size_t>(liczba));

    // Step 25: the bars; areas from cm² to m², nothing checked.
    for (int i = 1; i <= liczba; ++i) {
        TPret &pret = s.Prety[static_cast<std::size_t>(i - 1)];
        pret.X = Liczba(Komorka(t, i, 1));
        pret.Y = Liczba(Komorka(t, i, 2));
        pret.As = (R(Liczba(Komorka(t, i, 3))) / 10000).v();
    }

    // Step 26: a given M0e must be positive.
    if (!flagi.Bez_Obciazenia_Poprzecznego && O.M0e < 0.00001) {
        komunikaty.Pokaz(std::string(Tekst(7, flagi.Jezyk)));
        komunikaty.Fokus_M0e();
        return false;
    }
    return true;
}

double Przesuniecie_Srodka_Ciezkosci(const TStan &s) {
    const TPrzekroj &P = s.Przekroj;
    // A full-height web bs × h plus the overhangs of the flanges; the
    // denominator is the concrete area.
    switch (s.Typ_Przekroju) {
    case Teownik: {
        const R licznik = (R(P.bd1) - P.bs) * P.t1 * (R(P.h) - P.t1) / 2;
        const R Ac = R(P.bs) * P.h + (R(P.bd1) - P.bs) * P.t1;
        return (licznik / Ac).v();
    }
    case Dwuteownik: {
        const R licznik = (R(P.bd1) - P.bs) * P.t1 * (R(P.h) - P.t1) / 2 -
                          (R(P.bd2) - P.bs) * P.t2 * (R(P.h) - P.t2) / 2;
        const R Ac = R(P.bs) * P.h + (R(P.bd1) - P.bs) * P.t1 + (R(P.bd2) - P.bs) * P.t2;
        return (licznik / Ac).v();
    }
    default: // rectangle, circle
        return 0;
    }
}

void Charakterystyki_Przekroju(TStan &s) {
    TPrzekroj &P = s.Przekroj;
    const R SC = s.Przesuniecie_SC;
    const auto liczba = static_cast<std::size_t>(s.Liczba_Pretow);

    R As = 0;
    for (std::size_t k = 0; k < liczba; ++k)
        As = As + s.Prety[k].As;
    P.As = As.v();

    R Is = 0;
    for (std::size_t k = 0; k < liczba; ++k) {
        const R y = R(s.Prety[k].Y) - SC;
        Is = Is + y * y * s.Prety[k].As;
    }
    P.Is = Is.v();

    auto szescian = [](R x) { return x * x * x; };
    const R bd1 = P.bd1, bd2 = P.bd2, bs = P.bs, h = P.h, t1 = P.t1, t2 = P.t2, r = P.r;
    switch (s.Typ_Przekroju) {
    case Prostokat:
        P.Ac = (bd1 * h).v();
        P.Ic = (szescian(h) * bd1 / 12).v();
        break;
    case Teownik: {
        P.Ac = (bd1 * t1 + (h - t1) * bs).v();
        const R ds = SC - (h - t1) / 2; // flange centroid
        const R dw = SC + t1 / 2;       // web centroid
        P.Ic = (szescian(t1) * bd1 / 12 + ds * ds * (bd1 * t1) + szescian(h - t1) * bs / 12 +
                dw * dw * ((h - t1) * bs))
                   .v();
        break;
    }
    case Dwuteownik: {
        P.Ac = (bd1 * t1 + (h - t1 - t2) * bs + bd2 * t2).v();
        const R d1 = SC - (h - t1) / 2;  // top flange centroid
        const R dw = SC - (t2 - t1) / 2; // web centroid
        const R d2 = SC - (t2 - h) / 2;  // bottom flange centroid
        P.Ic = (szescian(t1) * bd1 / 12 + d1 * d1 * (bd1 * t1) + szescian(h - t1 - t2) * bs / 12 +
                dw * dw * (bs * (h - t1 - t2)) + szescian(t2) * bd2 / 12 + d2 * d2 * (bd2 * t2))
                   .v();
        break;
    }
    case Kolo:
        P.Ac = (r * r * rtl::Pi).v();
        P.Ic = (r * r * r * r * rtl::Pi / 4).v();
        break;
    default:
        break;
    }
}

void Dlugosc_Efektywna(TStan &s, const TFlagi &flagi) {
    TWyniki &W = s.Wyniki;
    const TObciazenie &O = s.Obciazenie;

    // Relative flexibilities of the end restraints, unless the user gives them.
    if (!flagi.K1_K2_Uzytkownika) {
        W.k1 = Podatnosc(O.teta1, O.M01, s);
        W.k2 = Podatnosc(O.teta2, O.M02, s);
    }
    const R k1 = W.k1, k2 = W.k2;

    // Effective length, EN 1992-1-1 5.8.3.2 (3) braced, (4) unbraced.
    if (s.Usztywniony) {
        W.l0 = (0.5 * R(O.L) * pierwiastek((1 + k1 / (0.45 + k1)) * (1 + k2 / (0.45 + k2)))).v();
    } else {
        const R wyraz1 = pierwiastek(1 + 10 * k1 * k2 / (k1 + k2));
        const R wyraz2 = (1 + k1 / (1 + k1)) * (1 + k2 / (1 + k2));
        W.l0 = (R(O.L) * wieksza(wyraz1, wyraz2)).v();
    }

    // Geometric imperfection, EN 1992-1-1 5.2 (7): ei = l0 / 400.
    W.ei = (R(W.l0) / 400).v();
}

void Smuklosc_Graniczna(TStan &s, const TFlagi &flagi) {
    TWyniki &W = s.Wyniki;
    const TObciazenie &O = s.Obciazenie;
    const TMaterial &M = s.Material;
    const TPrzekroj &P = s.Przekroj;

    // Limit slenderness, EN 1992-1-1 5.8.3.1 (5.13N).
    W.fi_ef = (R(O.fi) * O.M0Eqp_M0Ed).v();
    W.A = (1 / (0.2 * R(W.fi_ef) + 1)).v();
    W.B = pierwiastek(2 * R(P.As) * M.fyd / (R(P.Ac) * M.fcd) + 1).v();
    W.rm = (R(O.M01) / O.M02).v();
    W.C = (1.7 - R(W.rm)).v();
    W.n = (R(O.NEd) / (R(P.Ac) * M.fcd * 1000)).v();
    W.lambda_lim = (20 * R(W.A) * W.B * W.C / pierwiastek(W.n)).v();

    // Slenderness, EN 1992-1-1 5.8.3.2 (1): λ = l0 / i.
    W.I_lambda = P.Ic;
    W.A_lambda = P.Ac;
    W.i = pierwiastek(R(W.I_lambda) / W.A_lambda).v();
    W.lambda = (R(W.l0) / W.i).v();

    // Equivalent first-order moment, EN 1992-1-1 5.8.8.2 (2).
    if (flagi.Bez_Obciazenia_Poprzecznego)
        W.M0e = wieksza(modul(0.6 * R(O.M02) + 0.4 * R(O.M01)), modul(0.4 * R(O.M02))).v();
    else
        W.M0e = O.M0e;
}

void Oblicz_MNS(TStan &s, TWynikiMetod &metody) {
    TWyniki &W = s.Wyniki;
    const TPrzekroj &P = s.Przekroj;
    const TMaterial &M = s.Material;
    const TObciazenie &O = s.Obciazenie;

    // Nominal stiffness, EN 1992-1-1 5.8.7.2.
    W.ro = (R(P.As) / P.Ac).v();
    W.k1_s = pierwiastek(R(M.fck) / 20).v();
    const R k2_s = R(W.n) * W.lambda / 170;
    W.k2_s = k2_s >= 0.20 ? 0.20 : k2_s.v();
    if (W.ro < 0.002) throw rtl::TBlad("ro < 0,002");
    W.Ks = 1;
    W.Kc = (R(W.k1_s) * W.k2_s / (1 + R(W.fi_ef))).v();
    W.Ecd = (R(M.Ecm) / 1.2).v();                                              // γcE = 1.2
    W.EI = (R(W.Ecd) * 1000 * W.Kc * P.Ic + R(M.Es) * 1000 * W.Ks * P.Is).v(); // MNm²

    // Buckling load and moment magnification, EN 1992-1-1 5.8.7.3 (β = 1).
    W.NB = (R(W.EI) * 1000 * (R(rtl::Pi) * rtl::Pi) / (R(W.l0) * W.l0)).v(); // kN
    W.Mnoznik = (1 + 1 / (R(W.NB) / O.NEd - 1)).v();
    if (W.NB < O.NEd) throw rtl::TBlad("NB < NEd");

    const R MEd1 = Moment_Z_Imperfekcja(O.M01, s);
    const R MEd2 = Moment_Z_Imperfekcja(O.M02, s);
    const R MEde = Moment_Z_Imperfekcja(W.M0e, s);
    if (s.Usztywniony) {
        const R Mede = MEde * W.Mnoznik;
        metody.MNS_MEd1 = MEd1.v();
        metody.MNS_MEd2 = MEd2.v();
        metody.MNS_MEde = Mede.v();
    } else {
        const R Med1 = MEd1 * W.Mnoznik;
        const R Med2 = MEd2 * W.Mnoznik;
        metody.MNS_MEd1 = Med1.v();
        metody.MNS_MEd2 = Med2.v();
        metody.MNS_MEde = 0;
    }
}

void Oblicz_MNK(TStan &s, TWynikiMetod &metody) {
    TWyniki &W = s.Wyniki;
    const TPrzekroj &P = s.Przekroj;
    const TMaterial &M = s.Material;
    const TObciazenie &O = s.Obciazenie;

    // Nominal curvature, EN 1992-1-1 5.8.8.3.
    W.i_s = pierwiastek(R(P.Is) / P.As).v();
    // d = h/2 + is; for the circle the section height is the diameter 2·r.
    const double polowa_wysokosci = s.Typ_Przekroju == Kolo ? P.r : (R(P.h) / 2).v();
    W.d = (R(polowa_wysokosci) + W.i_s).v();
    W.omega = (R(P.As) * M.fyd / (R(P.Ac) * M.fcd)).v();
    W.n_u = (1 + R(W.omega)).v();
    W.n_bal = 0.4;
    const R Kr = (R(W.n_u) - W.n) / (R(W.n_u) - W.n_bal);
    W.Kr = Kr >= 1 ? 1 : Kr.v();
    W.beta = (0.35 + R(M.fck) / 200 - R(W.lambda) / 150).v();
    const R K_fi = 1 + R(W.beta) * W.fi_ef;
    W.K_fi = K_fi <= 1 ? 1 : K_fi.v();
    W.r0_inv = (R(M.eps_yd) / 1000 / (0.45 * R(W.d))).v();
    W.r_inv = (R(W.Kr) * W.K_fi * W.r0_inv).v();
    W.e2 = (R(W.r_inv) * W.l0 * W.l0 / 10).v(); // c = 10

    // Design moments, EN 1992-1-1 5.8.8.2: M0Ed + M2 with M2 = NEd · e2.
    const R M2 = R(O.NEd) * W.e2;
    const R MEd1 = Moment_Z_Imperfekcja(O.M01, s);
    const R MEd2 = Moment_Z_Imperfekcja(O.M02, s);
    const R MEde = Moment_Z_Imperfekcja(W.M0e, s);
    if (s.Usztywniony) {
        const R Mede = MEde + M2;
        metody.MNK_MEd1 = MEd1.v();
        metody.MNK_MEd2 = MEd2.v();
        metody.MNK_MEde = Mede.v();
    } else {
        const R Med1 = MEd1 + M2;
        const R Med2 = MEd2 + M2;
        metody.MNK_MEd1 = Med1.v();
        metody.MNK_MEd2 = Med2.v();
        metody.MNK_MEde = 0;
    }
}

void Zmiana_Danych(TPanelWynikow &panel) {
    panel.lbl_MNS_Med1_.Caption = "MEd1 = 0,00 kNm";
    panel.lbl_MNK_Med1_.Caption = "MEd1 = 0,00 kNm";
    panel.lbl_MNS_Med2_.Caption = "MEd2 = 0,00 kNm";
    panel.lbl_MNK_Med2_.Caption = "MEd2 = 0,00 kNm";
    panel.lbl_MNS_Mede_.Caption = "MEde = 0,00 kNm";
    panel.lbl_MNK_Mede_.Caption = "MEde = 0,00 kNm";
}

void Pokaz_MEde(TPanelWynikow &panel, bool usztywniony) {
    panel.lbl_MNS_Mede_.Visible = usztywniony;
    panel.lbl_MNK_Mede_.Visible = usztywniony;
}

void Wyniki_Pierwszego_Rzedu(TPanelWynikow &panel, const TStan &s) {
    const R MEd1 = Moment_Z_Imperfekcja(s.Obciazenie.M01, s);
    const R MEd2 = Moment_Z_Imperfekcja(s.Obciazenie.M02, s);
    panel.lbl_nierownosc_ = "<=";
    panel.lbl_tekst_MNS_ = false;
    panel.lbl_tekst_MNK_ = false;
    panel.lbl_MNS_Med1_.Visible = true;
    panel.lbl_MNS_Med2_.Visible = true;
    panel.lbl_MNS_Mede_.Visible = false;
    panel.lbl_MNK_Med1_.Visible = false;
    panel.lbl_MNK_Med2_.Visible = false;
    panel.lbl_MNK_Mede_.Visible = false;
    panel.lbl_MNS_Med1_.Caption = Podpis("MEd1 = %8.2f kNm", MEd1.v());
    panel.lbl_MNS_Med2_.Caption = Podpis("MEd2 = %8.2f kNm", MEd2.v());
}

namespace {

void Wyniki_Metody(TPanelWynikow &panel, bool &naglowek, TEtykieta &Med1, TEtykieta &Med2,
                   TEtykieta &Mede, bool usztywniony, double MEd1, double MEd2, double MEde) {
    panel.lbl_nierownosc_ = " >";
    naglowek = true;
    Med1.Visible = true;
    Med2.Visible = true;
    Mede.Visible = usztywniony;
    Med1.Caption = Podpis("MEd1 = %8.2f kNm", MEd1);
    Med2.Caption = Podpis("MEd2 = %8.2f kNm", MEd2);
    Mede.Caption = Podpis("MEde = %8.2f kNm", MEde);
}

} // namespace

void Wyniki_MNS(TPanelWynikow &panel, const TStan &s, const TWynikiMetod &m) {
    Wyniki_Metody(panel, panel.lbl_tekst_MNS_, panel.lbl_MNS_Med1_, panel.lbl_MNS_Med2_,
                  panel.lbl_MNS_Mede_, s.Usztywniony, m.MNS_MEd1, m.MNS_MEd2, m.MNS_MEde);
}

void Wyniki_MNK(TPanelWynikow &panel, const TStan &s, const TWynikiMetod &m) {
    Wyniki_Metody(panel, panel.lbl_tekst_MNK_, panel.lbl_MNK_Med1_, panel.lbl_MNK_Med2_,
                  panel.lbl_MNK_Mede_, s.Usztywniony, m.MNK_MEd1, m.MNK_MEd2, m.MNK_MEde);
}

TWynikBiegu Obliczenia(TProjekt &projekt, const TTekstyWejscia &teksty, IKomunikaty &komunikaty,
                       TRysunek &rysunek) {
    TStan &s = projekt.Stan;
    rysunek.clear();
    Odswiez_Przekroj(projekt, teksty, rysunek);
    if (!Pobierz_Dane(s, teksty, projekt.Flagi, komunikaty)) return TWynikBiegu::Zatrzymany;
    Charakterystyki_Przekroju(s);
    Dlugosc_Efektywna(s, projekt.Flagi);
    Smuklosc_Graniczna(s, projekt.Flagi);

    if (s.Wyniki.lambda > s.Wyniki.lambda_lim) {
        // The guarded block: both methods, then both displays. The panel
        // changes only when the whole block succeeds.
        try {
            Oblicz_MNS(s, projekt.Metody);
            Oblicz_MNK(s, projekt.Metody);
            TPanelWynikow panel = projekt.Panel;
            Wyniki_MNS(panel, s, projekt.Metody);
            Wyniki_MNK(panel, s, projekt.Metody);
            projekt.Panel = panel;
            return TWynikBiegu::Drugi_Rzad;
        } catch (const std::exception &e) {
            komunikaty.Pokaz(rtl::Wstaw(Tekst(8, projekt.Flagi.Jezyk), e.what()));
            return TWynikBiegu::Blad_Metody;
        }
    }
    TPanelWynikow panel = projekt.Panel;
    Wyniki_Pierwszego_Rzedu(panel, s);
    projekt.Panel = panel;
    return TWynikBiegu::Pierwszy_Rzad;
}

} // namespace trevana

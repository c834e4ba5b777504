/*
 * Runs the column calculation on one shared state: texts from the input fields become numbers,
 * then section properties, effective length and slenderness, and finally either first-order
 * moments or both second-order methods. Oblicz drives the steps, and each one reads what the
 * previous ones stored in TStan, so their order matters. Shape-dependent geometry is asked of a
 * TKsztalt object and the code formulas live in wzory, so the functions here mainly choose, order
 * and store. The results group is filled last, as plain data, from the moments the run produced.
 */
#include "rdzen/unt_trevana/obliczenia.hpp"

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/ksztalt.hpp"
#include "rdzen/unt_trevana/wzory.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

namespace trevana {

using rtl::R;

namespace {

std::string Podpis(const char *wzor, double wartosc) {
    return rtl::Wstaw(wzor, wartosc);
}

} // namespace

// Works on texts alone and returns the first problem found, in the order the shape lists its
// dimensions. The design state is not touched, so it can be asked before a run.
std::optional<std::string> Blad_Wymiarow(std::uint8_t typ, const TTekstyWejscia &teksty,
                                         std::uint8_t jezyk) {
    // An unknown shape is checked as the circle.
    const TKsztalt &ksztalt = Ksztalt_Lub(typ, Ksztalt_Kola());
    // A scratch section: all seven fields are read into it, but only those the shape lists are
    // tested below.
    TPrzekroj P;
    Czytaj_Wszystkie_Wymiary(P, teksty);
    for (const TWymiarKsztaltu &w : ksztalt.Wymiary()) {
        // Written as "positive, go on" rather than "not positive, refuse", so a NaN would also end
        // in the message.
        if (P.*w.Wymiar > 0) continue;
        const std::string podany = "'" + rtl::Cytat(teksty[w.Pole]) + "'";
        const std::string symbol(w.Symbol);
        return jezyk == 0
                   ? "Wymiar przekroju " + symbol + " musi być dodatni (podano " + podany + ")."
                   : "The section dimension " + symbol + " must be positive (given " + podany +
                         ").";
    }
    // The flanges within the height, to the rounding of their sum.
    const auto m = [](double x) { return rtl::Tekst_Liczby(x) + " m"; };
    // Empty for a shape that reports no flanges, and then both checks below are skipped. With two
    // flanges t stands for t1 + t2: 0.30 m and 0.25 m in a section 0.50 m high give 0.55 > 0.50
    // and are refused.
    const std::optional<TPolki> polki = ksztalt.Polki(P);
    if (polki && !polki->Dwie && rtl::Przekracza(polki->t, polki->h))
        return (jezyk == 0 ? "Półka jest grubsza niż przekrój: t = "
                           : "The flange is thicker than the section: t = ") +
               m(polki->t) + " > h = " + m(polki->h) + ".";
    if (polki && polki->Dwie && rtl::Przekracza(polki->t, polki->h))
        return (jezyk == 0 ? "Półki są grubsze niż przekrój: t1 + t2 = "
                           : "The flanges are thicker than the section: t1 + t2 = ") +
               m(polki->t) + " > h = " + m(polki->h) + ".";
    return std::nullopt;
}

std::string Tekst_Raportu_Bledu(const std::string &komunikat) {
    return std::string(Prefiks_Bledu) + "\r\n" + komunikat;
}

// Sets only the bracing, the shape and the dimensions. The centroid offset, materials and loads
// are left to Czytaj_Wymiary and Pobierz_Dane.
void Dane_Poczatkowe(TProjekt &projekt, const TTekstyWejscia &teksty) {
    TStan &s = projekt.Stan;
    s.Usztywniony = true;
    s.Typ_Przekroju = Prostokat;
    Czytaj_Wszystkie_Wymiary(s.Przekroj, teksty);
}

// Each table row pairs a member pointer of TPrzekroj with its input field, so a dimension added to
// the table is read here without further change.
void Czytaj_Wszystkie_Wymiary(TPrzekroj &przekroj, const TTekstyWejscia &teksty) {
    for (const TPoleWymiaru &w : Wszystkie_Wymiary)
        przekroj.*w.Wymiar = Wartosc(teksty, w.Pole);
}

// Dimensions the active shape does not use keep their values. An unknown shape reads nothing and
// gets the offset 0.
void Czytaj_Wymiary(TStan &s, const TTekstyWejscia &teksty) {
    if (const TKsztalt *ksztalt = Ksztalt(s.Typ_Przekroju))
        for (const TWymiarKsztaltu &w : ksztalt->Wymiary())
            s.Przekroj.*w.Wymiar = Wartosc(teksty, w.Pole);
    // Must follow the loop, since the offset is worked out from the dimensions just read.
    s.Przesuniecie_SC = Przesuniecie_Srodka_Ciezkosci(s);
}

// Values go straight into the state as they are read, so a refusal or an error part-way leaves the
// earlier fields new and the later ones as they were. The centroid offset is not refreshed here;
// it has to come from Czytaj_Wymiary for the same dimensions.
bool Pobierz_Dane(TStan &s, const TTekstyWejscia &t, const TFlagi &flagi, IKomunikaty &komunikaty,
                  const std::vector<TPret> *prety) {
    TMaterial &M = s.Material;
    TObciazenie &O = s.Obciazenie;

    // Steps 1-7: geometry, all seven fields whatever the shape.
    Czytaj_Wszystkie_Wymiary(s.Przekroj, t);

    // Steps 8-13: materials and the derived values.
    M.fck = Wartosc(t, TPole::lbe_fck_);
    M.gamma_c = Wartosc(t, TPole::lbe_wsp_);
    // The derived values form a chain: fcd needs fck and gamma_c, Ecm needs fcm, and eps_yd needs
    // fyd and Es. Each must come after its inputs.
    M.fcd = wzory::fcd(M.fck, M.gamma_c);
    M.fcm = wzory::fcm(M.fck);
    M.Ecm = wzory::Ecm(M.fcm);
    M.fyd = Wartosc(t, TPole::lbe_fyd_);
    M.Es = Wartosc(t, TPole::lbe_Es_);
    M.eps_yd = wzory::eps_yd(M.fyd, M.Es);

    // Steps 14-16: end moments, |M02| >= |M01|.
    O.M01 = Wartosc(t, TPole::lbe_M01_);
    O.M02 = Wartosc(t, TPole::lbe_M02_);
    // Magnitudes are compared and the signs are kept: M01 = -50 with M02 = 50 passes, M01 = 50
    // with M02 = 40 is refused.
    if (std::fabs(O.M02) < std::fabs(O.M01)) {
        komunikaty.Pokaz("Popraw wartości momentów");
        return false;
    }

    // Steps 17-18: end rotations, or k1 and k2 as the user gives them.
    if (flagi.K1_K2_Uzytkownika) {
        s.Wyniki.k1 = Wartosc(t, TPole::lbe_Teta1_K1_);
        s.Wyniki.k2 = Wartosc(t, TPole::lbe_Teta2_K2_);
    } else {
        O.teta1 = Wartosc(t, TPole::lbe_Teta1_K1_);
        O.teta2 = Wartosc(t, TPole::lbe_Teta2_K2_);
    }

    // Steps 19-23: member and loading.
    O.L = Wartosc(t, TPole::lbe_L_);
    O.NEd = Wartosc(t, TPole::lbe_NEd_);
    O.fi = Wartosc(t, TPole::lbe_pelz_);
    O.M0Eqp_M0Ed = Wartosc(t, TPole::lbe_Md_Mc_);
    O.M0e = Wartosc(t, TPole::lbe_M0e_);

    // Step 24: the bar count; the bar table has rows 1 to 50 only.
    const std::int32_t liczba = rtl::Calkowita(t.lbe_licz_pret_);
    // Checked before the resize, so a negative count never reaches the cast to an unsigned size,
    // where it would become enormous.
    if (liczba < 1 || liczba > Maks_Pretow)
        throw rtl::TBlad("Cannot calculate: " + Komunikat_Liczby_Pretow(liczba));
    s.Liczba_Pretow = liczba;
    s.Prety.resize(static_cast<std::size_t>(liczba));

    // Step 25: the bars; areas from cm² to m², nothing checked. Read by
    // the section drawing already, when it gives them.
    if (prety && prety->size() == static_cast<std::size_t>(liczba)) {
        std::copy(prety->begin(), prety->end(), s.Prety.begin());
    } else {
        // Table rows are numbered from 1, the vector from 0.
        for (int i = 1; i <= liczba; ++i)
            Czytaj_Pret(t, i, s.Prety[static_cast<std::size_t>(i - 1)]);
    }

    // Step 26: a given M0e must be positive.
    if (!flagi.Bez_Obciazenia_Poprzecznego && O.M0e < 0.00001) {
        komunikaty.Pokaz(std::string(Tekst(TTekst::M0e_Dodatnia, flagi.Jezyk)));
        komunikaty.Fokus_M0e();
        return false;
    }
    return true;
}

double Przesuniecie_Srodka_Ciezkosci(const TStan &s) {
    const TKsztalt *ksztalt = Ksztalt(s.Typ_Przekroju);
    return ksztalt ? ksztalt->Przesuniecie_SC(s.Przekroj) : 0;
}

// Needs the dimensions, the bars and the centroid offset already in the state, and Liczba_Pretow
// no larger than the bar vector, which Pobierz_Dane ensures by its resize.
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
        // Moves the bar's height to the centroidal axis. A bar at Y = 0.20 m with an offset of
        // 0.05 m has an arm of 0.15 m, so 0.001 m² adds 0.0225 · 0.001 = 2.25e-5 m⁴.
        const R y = R(s.Prety[k].Y) - SC;
        Is = Is + y * y * s.Prety[k].As;
    }
    P.Is = Is.v();

    // For an unknown shape Ac and Ic stay as they were; only the bar sums above are new.
    if (const TKsztalt *ksztalt = Ksztalt(s.Typ_Przekroju)) {
        P.Ac = ksztalt->Ac(P);
        P.Ic = ksztalt->Ic(P, s.Przesuniecie_SC);
    }
}

double Obwod_Przekroju(const TStan &s) {
    const TKsztalt *ksztalt = Ksztalt(s.Typ_Przekroju);
    return ksztalt ? ksztalt->Obwod(s.Przekroj) : 0;
}

// Reads Ic from the state, so the section properties must already be those of the axis bent about.
void Dlugosc_Efektywna(TStan &s, const TFlagi &flagi) {
    TWyniki &W = s.Wyniki;
    const TObciazenie &O = s.Obciazenie;
    if (!flagi.K1_K2_Uzytkownika) {
        W.k1 = wzory::k(O.teta1, O.M01, s.Material.Ecm, s.Przekroj.Ic, O.L);
        W.k2 = wzory::k(O.teta2, O.M02, s.Material.Ecm, s.Przekroj.Ic, O.L);
    }
    W.l0 = s.Usztywniony ? wzory::l0_usztywniony(O.L, W.k1, W.k2)
                         : wzory::l0_nieusztywniony(O.L, W.k1, W.k2);
    W.ei = wzory::ei(W.l0);
}

// Needs l0 from Dlugosc_Efektywna and the areas from Charakterystyki_Przekroju. The values stored
// here (fi_ef, n, lambda, M0e) are in turn inputs of both second-order methods.
void Smuklosc_Graniczna(TStan &s, const TFlagi &flagi) {
    TWyniki &W = s.Wyniki;
    const TObciazenie &O = s.Obciazenie;
    const TMaterial &M = s.Material;
    const TPrzekroj &P = s.Przekroj;

    W.fi_ef = wzory::fi_ef(O.fi, O.M0Eqp_M0Ed);
    W.A = wzory::A(W.fi_ef);
    W.B = wzory::B(P.As, M.fyd, P.Ac, M.fcd);
    W.rm = wzory::rm(O.M01, O.M02);
    W.C = wzory::C(W.rm);
    W.n = wzory::n(O.NEd, P.Ac, M.fcd);
    W.lambda_lim = wzory::lambda_lim(W.A, W.B, W.C, W.n);

    // Keeps the pair that the radius of gyration is based on; after Charakterystyki_Osi_Y this is
    // the second moment about y.
    W.I_lambda = P.Ic;
    W.A_lambda = P.Ac;
    W.i = wzory::i(W.I_lambda, W.A_lambda);
    W.lambda = wzory::lambda(W.l0, W.i);

    // From here on the moment functions read W.M0e and need not know whether it was given or
    // computed.
    W.M0e = flagi.Bez_Obciazenia_Poprzecznego ? wzory::M0e(O.M01, O.M02) : O.M0e;
}

namespace {

// Stores each value of a method in its field and counts the fields stored.
class TKroki {
public:
    explicit TKroki(int *licznik) : licznik_(licznik) {
        if (licznik_) *licznik_ = 0;
    }
    // The value is worked out before this call starts, so a formula that raises an error leaves
    // both its field and the count unchanged. The count therefore marks exactly how far the
    // sequence got.
    void operator()(double &pole, double wartosc) {
        pole = wartosc;
        if (licznik_) ++*licznik_;
    }

private:
    int *licznik_;
};

} // namespace

// The moments in `metody` are written only after both checks have passed, so a failure leaves them
// as they were while the fields already counted hold new values.
void Oblicz_MNS(TStan &s, TWynikiMetod &metody, int *kroki) {
    TWyniki &W = s.Wyniki;
    const TPrzekroj &P = s.Przekroj;
    const TMaterial &M = s.Material;
    const TObciazenie &O = s.Obciazenie;
    TKroki krok(kroki);

    krok(W.ro, wzory::ro(P.As, P.Ac));
    krok(W.k1_s, wzory::k1_s(M.fck));
    krok(W.k2_s, wzory::k2_s(W.n, W.lambda));
    // Stops with three fields stored (ro, k1_s, k2_s), so the counter reads 3.
    if (W.ro < wzory::ro_min) throw rtl::TBlad("ro < 0,002");
    krok(W.Ks, wzory::Ks);
    krok(W.Kc, wzory::Kc(W.k1_s, W.k2_s, W.fi_ef));
    krok(W.Ecd, wzory::Ecd(M.Ecm));
    krok(W.EI, wzory::EI(W.Kc, W.Ecd, P.Ic, W.Ks, M.Es, P.Is));
    krok(W.NB, wzory::NB(W.EI, W.l0));
    krok(W.Mnoznik, wzory::Mnoznik(W.NB, O.NEd));
    // By now all nine fields are stored, so a report can still show NB and the stiffness behind
    // it.
    if (W.NB < O.NEd) throw rtl::TBlad("NB < NEd");

    const TMomentyMetody m = Momenty_MNS(s, W.ei);
    metody.MNS_MEd1 = m.MEd1;
    metody.MNS_MEd2 = m.MEd2;
    metody.MNS_MEde = m.MEde;
}

// Changes nothing in the state: it reuses the stored Mnoznik, so the moments can be had for
// another ei without running the method again. The span moment is magnified only for a braced
// column and is returned as 0 otherwise.
TMomentyMetody Momenty_MNS(const TStan &s, double ei) {
    const TWyniki &W = s.Wyniki;
    const TObciazenie &O = s.Obciazenie;
    const double M0Ed1 = wzory::M0Ed(O.M01, O.NEd, ei);
    const double M0Ed2 = wzory::M0Ed(O.M02, O.NEd, ei);
    const double M0Ede = wzory::M0Ed(W.M0e, O.NEd, ei);
    if (s.Usztywniony) {
        // Braced: the end moments are not magnified.
        const double MEde = wzory::MEd_MNS(M0Ede, W.Mnoznik);
        return {M0Ed1, M0Ed2, MEde};
    }
    const double MEd1 = wzory::MEd_MNS(M0Ed1, W.Mnoznik);
    const double MEd2 = wzory::MEd_MNS(M0Ed2, W.Mnoznik);
    return {MEd1, MEd2, 0};
}

// For a rectangle b = 0.30 m, h = 0.50 m this gives 0.25 m about x and 0.15 m about y.
double Polowa_Wysokosci(const TStan &s, TOs os) {
    const TPrzekroj &P = s.Przekroj;
    // An unknown shape as the rectangle.
    const TKsztalt &ksztalt = Ksztalt_Lub(s.Typ_Przekroju, Ksztalt_Prostokata());
    return os == TOs::X ? ksztalt.Polowa_Wysokosci(P) : ksztalt.Polowa_Szerokosci(P);
}

double Ic_y(const TStan &s) {
    const TKsztalt *ksztalt = Ksztalt(s.Typ_Przekroju);
    return ksztalt ? ksztalt->Ic_y(s.Przekroj) : 0;
}

// X is used without a shift, unlike Y in Charakterystyki_Przekroju, because the y axis runs
// through x = 0.
double Is_y(const TStan &s) {
    R Is = 0;
    // The count is raised to at least 0 before the cast and then held to the bars present: a count
    // of 8 with 6 bars stored sums 6, and a count of -1 sums none.
    const auto liczba =
        std::min(static_cast<std::size_t>(std::max(s.Liczba_Pretow, 0)), s.Prety.size());
    for (std::size_t k = 0; k < liczba; ++k) {
        const R x = s.Prety[k].X;
        Is = Is + x * x * s.Prety[k].As;
    }
    return Is.v();
}

// Overwrites the values about x, so it belongs before Dlugosc_Efektywna, which is the first to
// read Ic. As and Ac do not depend on the axis and stay.
void Charakterystyki_Osi_Y(TStan &s) {
    s.Przekroj.Ic = Ic_y(s);
    s.Przekroj.Is = Is_y(s);
}

// `os` affects only the extent used in d. Is, lambda and l0 come from the state, so they must
// already belong to the same axis.
void Oblicz_MNK(TStan &s, TWynikiMetod &metody, int *kroki, TOs os) {
    TWyniki &W = s.Wyniki;
    const TPrzekroj &P = s.Przekroj;
    const TMaterial &M = s.Material;
    TKroki krok(kroki);

    krok(W.i_s, wzory::i_s(P.Is, P.As));
    krok(W.d, wzory::d(Polowa_Wysokosci(s, os), W.i_s));
    krok(W.omega, wzory::omega(P.As, M.fyd, P.Ac, M.fcd));
    krok(W.n_u, wzory::n_u(W.omega));
    krok(W.n_bal, wzory::n_bal);
    krok(W.Kr, wzory::Kr(W.n_u, W.n, W.n_bal));
    krok(W.beta, wzory::beta(M.fck, W.lambda));
    krok(W.K_fi, wzory::K_fi(W.beta, W.fi_ef));
    krok(W.r0_inv, wzory::r0_inv(M.eps_yd, W.d));
    krok(W.r_inv, wzory::r_inv(W.Kr, W.K_fi, W.r0_inv));
    krok(W.e2, wzory::e2(W.r_inv, W.l0));

    const TMomentyMetody m = Momenty_MNK(s, W.ei);
    metody.MNK_MEd1 = m.MEd1;
    metody.MNK_MEd2 = m.MEd2;
    metody.MNK_MEde = m.MEde;
}

// M2 is the same for each moment and rests on the stored e2, so Oblicz_MNK must have run first. A
// braced column gets it in the span only, an unbraced one at both ends.
TMomentyMetody Momenty_MNK(const TStan &s, double ei) {
    const TWyniki &W = s.Wyniki;
    const TObciazenie &O = s.Obciazenie;
    const double M2 = wzory::M2(O.NEd, W.e2);
    const double M0Ed1 = wzory::M0Ed(O.M01, O.NEd, ei);
    const double M0Ed2 = wzory::M0Ed(O.M02, O.NEd, ei);
    const double M0Ede = wzory::M0Ed(W.M0e, O.NEd, ei);
    if (s.Usztywniony) {
        // Braced: no second-order part at the ends.
        const double MEde = wzory::MEd_MNK(M0Ede, M2);
        return {M0Ed1, M0Ed2, MEde};
    }
    const double MEd1 = wzory::MEd_MNK(M0Ed1, M2);
    const double MEd2 = wzory::MEd_MNK(M0Ed2, M2);
    return {MEd1, MEd2, 0};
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

// MEde stays empty, not 0, without a transverse load, so a reader can tell "not given" from a zero
// moment. With M01 = -40 kNm, NEd = 500 kN and ei = 0.01 m, MEd1 is 40 + 5 = 45 kNm.
TMomentyPierwszegoRzedu Momenty_Pierwszego_Rzedu(const TStan &s, const TFlagi &flagi) {
    const TObciazenie &O = s.Obciazenie;
    const TWyniki &W = s.Wyniki;
    TMomentyPierwszegoRzedu m;
    m.MEd1 = wzory::M0Ed(O.M01, O.NEd, W.ei);
    m.MEd2 = wzory::M0Ed(O.M02, O.NEd, W.ei);
    if (!flagi.Bez_Obciazenia_Poprzecznego) m.MEde = wzory::M0Ed(W.M0e, O.NEd, W.ei);
    return m;
}

// Borrows the two end-moment labels of the stiffness method and hides its heading, since the
// values belong to neither method. A span moment in `momenty` is not shown.
void Wyniki_Pierwszego_Rzedu(TPanelWynikow &panel, const TMomentyPierwszegoRzedu &momenty) {
    const double MEd1 = momenty.MEd1, MEd2 = momenty.MEd2;
    panel.lbl_nierownosc_ = "<=";
    panel.lbl_tekst_MNS_ = false;
    panel.lbl_tekst_MNK_ = false;
    panel.lbl_MNS_Med1_.Visible = true;
    panel.lbl_MNS_Med2_.Visible = true;
    panel.lbl_MNS_Mede_.Visible = false;
    panel.lbl_MNK_Med1_.Visible = false;
    panel.lbl_MNK_Med2_.Visible = false;
    panel.lbl_MNK_Mede_.Visible = false;
    panel.lbl_MNS_Med1_.Caption = Podpis("MEd1 = %8.2f kNm", MEd1);
    panel.lbl_MNS_Med2_.Caption = Podpis("MEd2 = %8.2f kNm", MEd2);
}

namespace {

// Shared by both methods; the caller passes the heading flag and labels to fill.
void Wyniki_Metody(TPanelWynikow &panel, bool &naglowek, TEtykieta &Med1, TEtykieta &Med2,
                   TEtykieta &Mede, bool usztywniony, double MEd1, double MEd2, double MEde) {
    panel.lbl_nierownosc_ = " >";
    naglowek = true;
    Med1.Visible = true;
    Med2.Visible = true;
    Mede.Visible = usztywniony;
    Med1.Caption = Podpis("MEd1 = %8.2f kNm", MEd1);
    Med2.Caption = Podpis("MEd2 = %8.2f kNm", MEd2);
    // Set even while the label is hidden, so Pokaz_MEde can reveal it later with the value of this
    // run.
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

TWynikBiegu Oblicz(TProjekt &projekt, const TTekstyWejscia &teksty, IKomunikaty &komunikaty,
                   const std::vector<TPret> *prety, TOs os) {
    TStan &s = projekt.Stan;
    TPrzebieg &p = projekt.Przebieg;
    // Cleared before acquisition, so a run that stops early does not carry the record of the one
    // before.
    p = TPrzebieg();
    if (!Pobierz_Dane(s, teksty, projekt.Flagi, komunikaty, prety)) return TWynikBiegu::Zatrzymany;
    Charakterystyki_Przekroju(s);
    // Has to stand between the properties about x and the effective length, so that k1, k2 and the
    // slenderness use the second moment about y.
    if (os == TOs::Y) Charakterystyki_Osi_Y(s);
    Dlugosc_Efektywna(s, projekt.Flagi);
    Smuklosc_Graniczna(s, projekt.Flagi);
    p.Smuklosc = true;

    // A slenderness equal to the limit counts as not slender, matching the "<=" that the
    // first-order display shows.
    if (s.Wyniki.lambda > s.Wyniki.lambda_lim) {
        // Beside the methods' results (which hold the same end moments when
        // they succeed).
        try {
            p.Pierwszy_Rzad = Momenty_Pierwszego_Rzedu(s, projekt.Flagi);
        } catch (const rtl::TBlad &) {
            // An error here does not end the run; the record is left empty and the methods below
            // still get their turn.
            p.Pierwszy_Rzad.reset();
        }
        // The guarded block: both methods, then both displays. The panel
        // changes only when the whole block succeeds.
        const auto blad = [&](const std::exception &e, TStanMetody &stan, std::string &tekst) {
            stan = TStanMetody::Blad;
            tekst = e.what();
            komunikaty.Pokaz(rtl::Wstaw(Tekst(TTekst::Blad_Metody, projekt.Flagi.Jezyk), e.what()));
            return TWynikBiegu::Blad_Metody;
        };
        try {
            Oblicz_MNS(s, projekt.Metody, &p.Kroki_MNS);
        } catch (const std::exception &e) {
            // The curvature method is not tried after this failure, and the record says so instead
            // of leaving it as not reached.
            p.MNK = TStanMetody::Pominieta;
            return blad(e, p.MNS, p.Blad_MNS);
        }
        p.MNS = TStanMetody::Policzona;
        try {
            Oblicz_MNK(s, projekt.Metody, &p.Kroki_MNK, os);
        } catch (const std::exception &e) {
            // The stiffness method stays marked as computed and its moments remain in
            // projekt.Metody, but the panel still shows what it did before.
            return blad(e, p.MNK, p.Blad_MNK);
        }
        p.MNK = TStanMetody::Policzona;
        // Filled as a copy and assigned at the end, so an error while a caption is formatted
        // cannot leave the group half changed.
        TPanelWynikow panel = projekt.Panel;
        Wyniki_MNS(panel, s, projekt.Metody);
        Wyniki_MNK(panel, s, projekt.Metody);
        projekt.Panel = panel;
        return TWynikBiegu::Drugi_Rzad;
    }
    // Not guarded as in the slender branch: these moments are the whole result here, so an error
    // goes on to the caller.
    p.Pierwszy_Rzad = Momenty_Pierwszego_Rzedu(s, projekt.Flagi);
    TPanelWynikow panel = projekt.Panel;
    Wyniki_Pierwszego_Rzedu(panel, *p.Pierwszy_Rzad);
    projekt.Panel = panel;
    return TWynikBiegu::Pierwszy_Rzad;
}

} // namespace trevana

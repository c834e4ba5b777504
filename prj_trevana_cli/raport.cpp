/*
 * Turns one file's finished run into a text report or a JSON object. The JSON side is a set of
 * helpers that all append to one TPisarzJson, so the order of calls is the order of the members,
 * and a key must be followed at once by its value. Flat records are written from tables that pair
 * a key with a member pointer; results, resistance, creep and the second axis have helpers of
 * their own. Raport_Json drives them and looks at the outcome first, because a run that failed to
 * load ends before its snapshot is read. The text report and the JSON notes both start from
 * Dane_Raportu.
 */
#include "prj_trevana_cli/raport.hpp"

#include "prj_trevana_cli/pisownia.hpp"

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/wzory.hpp"

#include <cstdio>
#include <sstream>

namespace trevana {

namespace {

// ---------------------------------------------------------------------------
// The design records, field by field, in their order.

template <typename T> struct TPoleRekordu {
    // The JSON key. Only the pointer is kept, so it must point at text that outlives the table, as
    // a literal does.
    const char *Nazwa;
    // Fits double members only; a field of another type cannot be listed here and has to be
    // written by hand, as Przesuniecie_SC is outside its tables.
    double T::*Pole;
};

// Row order is output order. The key is a literal separate from the member, so renaming a field in
// the record leaves the JSON as it was.
const TPoleRekordu<TPrzekroj> Pola_Przekroju[] = {
    {"bd1", &TPrzekroj::bd1}, {"bd2", &TPrzekroj::bd2}, {"bs", &TPrzekroj::bs},
    {"h", &TPrzekroj::h},     {"t1", &TPrzekroj::t1},   {"t2", &TPrzekroj::t2},
    {"r", &TPrzekroj::r},     {"Ac", &TPrzekroj::Ac},   {"As", &TPrzekroj::As},
    {"Ic", &TPrzekroj::Ic},   {"Is", &TPrzekroj::Is},
};
const TPoleRekordu<TMaterial> Pola_Materialu[] = {
    {"fck", &TMaterial::fck}, {"gamma_c", &TMaterial::gamma_c}, {"fcm", &TMaterial::fcm},
    {"Ecm", &TMaterial::Ecm}, {"fcd", &TMaterial::fcd},         {"eps_yd", &TMaterial::eps_yd},
    {"fyd", &TMaterial::fyd}, {"Es", &TMaterial::Es},
};
const TPoleRekordu<TObciazenie> Pola_Obciazenia[] = {
    {"M01", &TObciazenie::M01},     {"M02", &TObciazenie::M02},
    {"teta1", &TObciazenie::teta1}, {"teta2", &TObciazenie::teta2},
    {"L", &TObciazenie::L},         {"NEd", &TObciazenie::NEd},
    {"fi", &TObciazenie::fi},       {"M0Eqp_M0Ed", &TObciazenie::M0Eqp_M0Ed},
    {"M0e", &TObciazenie::M0e},
};
const TPoleRekordu<TWyniki> Pola_Wynikow[] = {
    {"k1", &TWyniki::k1},
    {"k2", &TWyniki::k2},
    {"l0", &TWyniki::l0},
    {"ei", &TWyniki::ei},
    {"A", &TWyniki::A},
    {"B", &TWyniki::B},
    {"C", &TWyniki::C},
    {"rm", &TWyniki::rm},
    {"n", &TWyniki::n},
    {"lambda_lim", &TWyniki::lambda_lim},
    {"I_lambda", &TWyniki::I_lambda},
    {"A_lambda", &TWyniki::A_lambda},
    {"i", &TWyniki::i},
    {"lambda", &TWyniki::lambda},
    {"ro", &TWyniki::ro},
    {"k1_s", &TWyniki::k1_s},
    {"k2_s", &TWyniki::k2_s},
    {"Ks", &TWyniki::Ks},
    {"Kc", &TWyniki::Kc},
    {"fi_ef", &TWyniki::fi_ef},
    {"EI", &TWyniki::EI},
    {"Ecd", &TWyniki::Ecd},
    {"NB", &TWyniki::NB},
    {"Mnoznik", &TWyniki::Mnoznik},
    {"i_s", &TWyniki::i_s},
    {"d", &TWyniki::d},
    {"omega", &TWyniki::omega},
    {"n_u", &TWyniki::n_u},
    {"n_bal", &TWyniki::n_bal},
    {"Kr", &TWyniki::Kr},
    {"K_fi", &TWyniki::K_fi},
    {"beta", &TWyniki::beta},
    {"r0_inv", &TWyniki::r0_inv},
    {"r_inv", &TWyniki::r_inv},
    {"e2", &TWyniki::e2},
    {"M0e", &TWyniki::M0e},
};
// Stops the build when a row is lost or added without this count being changed. It does not notice
// a key paired with the wrong member.
static_assert(std::size(Pola_Wynikow) == 36);

// N is deduced from the array itself, so a new row is written with no other change, and T ties the
// table to its record: Pola_Materialu with a TPrzekroj does not compile.
template <typename T, std::size_t N>
void Rekord(TPisarzJson &j, const char *nazwa, const T &rekord, const TPoleRekordu<T> (&pola)[N]) {
    j.Klucz(nazwa);
    j.Poczatek_Obiektu();
    for (const auto &p : pola)
        j.Pole(p.Nazwa, rekord.*p.Pole);
    j.Koniec_Obiektu();
}

// The value labels of the results group, by name.
struct TEtykietaNazwana {
    const char *Nazwa;
    const TEtykieta TPanelWynikow::*Pole;
};
// These rows feed both "captions" and "visible", so a label added here appears in the two objects
// at the same place.
const TEtykietaNazwana Etykiety_MNS[] = {
    {"lbl_MNS_Med1_", &TPanelWynikow::lbl_MNS_Med1_},
    {"lbl_MNS_Med2_", &TPanelWynikow::lbl_MNS_Med2_},
    {"lbl_MNS_Mede_", &TPanelWynikow::lbl_MNS_Mede_},
};
const TEtykietaNazwana Etykiety_MNK[] = {
    {"lbl_MNK_Med1_", &TPanelWynikow::lbl_MNK_Med1_},
    {"lbl_MNK_Med2_", &TPanelWynikow::lbl_MNK_Med2_},
    {"lbl_MNK_Mede_", &TPanelWynikow::lbl_MNK_Mede_},
};

} // namespace

// The name goes through Pisownia_Nazwy first, so a byte 0xFF in it reaches the report as the four
// characters \xff.
TRaportObliczen Raport_Biegu(const TBiegPliku &bieg, const std::string &data) {
    return Zbuduj_Raport(Dane_Raportu(bieg.Migawka, bieg.Wynik, bieg.Komunikaty, false,
                                      Pisownia_Nazwy(bieg.Plik), data, bieg.Jezyk));
}

// Passes an empty date. The inner call takes a TRaportObliczen and so picks another overload; it
// is not recursion.
std::string Raport_Tekstowy(const TBiegPliku &bieg) {
    return Raport_Tekstowy(Raport_Biegu(bieg, ""));
}

namespace {

// Keeps the key when there is no value, so a reader can tell "not available" from a member that
// does not exist. A NaN or infinity that is present also comes out as null, by the writer's own
// rule.
void Liczba_Lub_Null(TPisarzJson &j, const char *nazwa, const std::optional<double> &x) {
    j.Klucz(nazwa);
    if (x)
        j.Liczba(*x);
    else
        j.Null();
}

// Writes a value, so the caller must have written the key. The object holds either "error" alone
// or the numbers, and the early return has to close the object itself.
void Nosnosc_Json(TPisarzJson &j, const TWynikNosnosci &w, bool krzywa) {
    j.Poczatek_Obiektu();
    if (!w.Nosnosc) {
        j.Pole("error", w.Blad);
        j.Koniec_Obiektu();
        return;
    }
    const TNosnosc &n = *w.Nosnosc;
    j.Pole("NRd_max", n.NRd_max);
    j.Pole("NRd_min", n.NRd_min);
    j.Pole("NEd", n.NEd);
    Liczba_Lub_Null(j, "MRd_max", n.MRd_max);
    Liczba_Lub_Null(j, "MRd_min", n.MRd_min);
    j.Klucz("utilisation");
    j.Poczatek_Obiektu();
    // Null has two sources here: the method has no utilisation record at all, or it has one whose
    // eta is empty.
    const auto eta = [&](const char *nazwa, const std::optional<TWykorzystanie> &x) {
        Liczba_Lub_Null(j, nazwa, x ? x->eta : std::nullopt);
    };
    // The keys depend on the run: with a first-order utilisation "first_order" stands alone,
    // otherwise both second-order methods are listed, each possibly null.
    if (w.I_Rzad) {
        eta("first_order", w.I_Rzad);
    } else {
        eta("nominal_stiffness", w.MNS);
        eta("nominal_curvature", w.MNK);
    }
    j.Koniec_Obiektu();
    if (krzywa) {
        j.Klucz("curve");
        j.Poczatek_Tablicy();
        // Each point is a bare pair in the order N, M, so a reader depends on the position and not
        // on a key.
        for (const TPunktNM &p : w.Krzywa) {
            j.Poczatek_Tablicy();
            j.Liczba(p.N);
            j.Liczba(p.M);
            j.Koniec_Tablicy();
        }
        j.Koniec_Tablicy();
    }
    j.Koniec_Obiektu();
}

// An input of the creep coefficient: a number as a number, an empty text as
// null (t = ∞, u of the outline), anything else as the text it is.
void Wejscie_Pelzania(TPisarzJson &j, const char *nazwa, const std::string &tekst) {
    j.Klucz(nazwa);
    std::optional<double> x;
    try {
        x = rtl::Sprobuj_Liczbe(tekst);
    } catch (const rtl::TBlad &) {
        // A number too large for a double stays the text it is.
    }
    // The number is tried first, then blankness. For "" or " \t" find_first_not_of finds nothing
    // and gives npos, hence null; a text such as "abc" is written back as entered.
    if (x)
        j.Liczba(*x);
    else if (tekst.find_first_not_of(" \t") == std::string::npos)
        j.Null();
    else
        j.Tekst(tekst);
}

// The creep coefficient by Annex B: the inputs, then the quantities, or the
// refusal of the inputs.
void Pelzanie_Json(TPisarzJson &j, const TDanePelzania &dane, const TMigawka &m,
                   std::uint8_t jezyk) {
    // The inputs are written before the calculation is tried, so a refusal still shows what was
    // refused.
    j.Poczatek_Obiektu();
    Wejscie_Pelzania(j, "RH", dane.RH);
    Wejscie_Pelzania(j, "t0", dane.t0);
    Wejscie_Pelzania(j, "t", dane.t);
    // The writer has no overload for a single character, so the letter is made into a
    // one-character string.
    j.Pole("cement", std::string(1, Litera_Cementu(dane.Cement)));
    Wejscie_Pelzania(j, "u", dane.u);
    std::optional<TPelzanie> p;
    try {
        // Only the calculation is inside the try, with no number written yet. If it throws, p
        // stays empty, so the object gets "error" or the quantities but not both.
        p = Oblicz_Pelzanie(dane, Przekroj_Pelzania(m.Projekt.Stan.Typ_Przekroju, m.Teksty), jezyk);
    } catch (const std::exception &e) {
        j.Pole("error", std::string(e.what()));
    }
    if (p) {
        j.Pole("h0", p->h0);
        j.Pole("fcm", p->fcm);
        j.Pole("phi_RH", p->fi_RH);
        j.Pole("beta_fcm", p->beta_fcm);
        j.Pole("t0_adj", p->t0_adj);
        j.Pole("beta_t0", p->beta_t0);
        j.Pole("phi0", p->fi0);
        j.Pole("beta_H", p->beta_H);
        j.Pole("beta_c", p->beta_c);
        j.Pole("phi", p->fi);
    }
    j.Koniec_Obiektu();
}

// "results": the moments of the outcome.
void Wyniki_Json(TPisarzJson &j, TWynikPliku wynik, const TProjekt &projekt) {
    // The object is written for every outcome that gets here; one that is neither second nor first
    // order leaves it as {}.
    j.Klucz("results");
    j.Poczatek_Obiektu();
    const TWynikiMetod &metody = projekt.Metody;
    if (wynik == TWynikPliku::Drugi_Rzad) {
        j.Pole("MNS_MEd1", metody.MNS_MEd1);
        j.Pole("MNS_MEd2", metody.MNS_MEd2);
        j.Pole("MNS_MEde", metody.MNS_MEde);
        j.Pole("MNK_MEd1", metody.MNK_MEd1);
        j.Pole("MNK_MEd2", metody.MNK_MEd2);
        j.Pole("MNK_MEde", metody.MNK_MEde);
    } else if (wynik == TWynikPliku::Pierwszy_Rzad) {
        // Dereferenced on the strength of the outcome alone: whoever sets Pierwszy_Rzad as the
        // outcome must also have filled this member.
        const TMomentyPierwszegoRzedu &p = *projekt.Przebieg.Pierwszy_Rzad;
        j.Pole("MEd1", p.MEd1);
        j.Pole("MEd2", p.MEd2);
        // The span moment, when M0e is given.
        if (p.MEde) j.Pole("MEde", *p.MEde);
    }
    j.Koniec_Obiektu();
}

// The second axis: "axis_y" (its run), "criteria_5_8_9" and "biaxial".
void Os_Y_Json(TPisarzJson &j, const TMigawkaOsiY &y, bool krzywa) {
    // Adds up to three members to the object the caller has open, so unlike Nosnosc_Json it must
    // be called without a key before it.
    j.Klucz("axis_y");
    j.Poczatek_Obiektu();
    j.Pole("outcome", Nazwa_Wyniku(y.Wynik));
    // The test for empty has to come first, since back() needs at least one message. Only the last
    // message is written, and only for these three outcomes.
    if (!y.Komunikaty.empty() &&
        (y.Wynik == TWynikPliku::Zatrzymany || y.Wynik == TWynikPliku::Blad ||
         y.Wynik == TWynikPliku::Blad_Metody))
        j.Pole("message", y.Komunikaty.back());
    Rekord(j, "Wyniki", y.Projekt.Stan.Wyniki, Pola_Wynikow);
    Wyniki_Json(j, y.Wynik, y.Projekt);
    j.Koniec_Obiektu();

    j.Klucz("criteria_5_8_9");
    j.Poczatek_Obiektu();
    for (const TWynikDwuOsi &w : y.Dwie_Osie) {
        j.Klucz(Nazwa_Klucza(w.Klucz));
        if (!w.Kryteria) {
            j.Null();
            continue;
        }
        const TKryteria589 &k = *w.Kryteria;
        j.Poczatek_Obiektu();
        // Both moments are dereferenced untested: criteria being present implies that MEdx and
        // MEdy are too.
        j.Pole("MEdx", w.MEdx->z_ei);
        j.Pole("MEdy", w.MEdy->z_ei);
        Liczba_Lub_Null(j, "lambda_ratio", k.stosunek_lambda);
        Liczba_Lub_Null(j, "ecc_ratio", k.stosunek_mimosrodow);
        j.Pole("separate", k.Osobno);
        j.Koniec_Obiektu();
    }
    j.Koniec_Obiektu();

    // Without a biaxial check the key is left out entirely, while a failed check gives an object
    // holding only "error".
    if (!y.Ukosne) return;
    const TZginanieUkosne &u = *y.Ukosne;
    j.Klucz("biaxial");
    j.Poczatek_Obiektu();
    if (!u.Kryterium) {
        j.Pole("error", u.Blad);
        j.Koniec_Obiektu();
        return;
    }
    const TKryterium539 &k = *u.Kryterium;
    for (const TUkosneWyniku &w : u.Wyniki) {
        j.Klucz(Nazwa_Klucza(w.Klucz));
        if (!w.Pary) {
            j.Null();
            continue;
        }
        j.Poczatek_Obiektu();
        j.Klucz("pairs");
        j.Poczatek_Tablicy();
        for (const TParaUkosna &p : *w.Pary) {
            const TSprawdzenieUkosne &c = p.Sprawdzenie;
            j.Poczatek_Obiektu();
            j.Pole("imperfection", std::string(1, p.Imperfekcja));
            j.Pole("MEdx", c.MEdx);
            j.Pole("MEdy", c.MEdy);
            Liczba_Lub_Null(j, "eta", c.eta);
            j.Klucz("beta");
            // beta is a plain number with no empty state, so the presence of MRd decides for it:
            // without MRd both are null.
            if (c.MRd)
                j.Liczba(c.beta);
            else
                j.Null();
            Liczba_Lub_Null(j, "MRd", c.MRd ? std::optional<double>(c.MRd->MRd) : std::nullopt);
            Liczba_Lub_Null(j, "value_539", c.Wartosc_539);
            // These four come from the one criterion k shared by all pairs, so they repeat
            // unchanged in each pair.
            j.Pole("a", k.a);
            j.Pole("NRd", k.NRd);
            Liczba_Lub_Null(j, "MRdx", k.MRdx);
            Liczba_Lub_Null(j, "MRdy", k.MRdy);
            j.Koniec_Obiektu();
        }
        j.Koniec_Tablicy();
        Liczba_Lub_Null(j, "eta", w.eta);
        j.Koniec_Obiektu();
    }
    // "contour" sits beside the result keys in the same object. The flag that adds the resistance
    // curve adds this too, but here the points are objects with named members.
    if (krzywa) {
        j.Klucz("contour");
        j.Poczatek_Tablicy();
        for (const TPunktMM &p : u.Kontur) {
            j.Poczatek_Obiektu();
            j.Pole("Mx", p.Mx);
            j.Pole("My", p.My);
            j.Koniec_Obiektu();
        }
        j.Koniec_Tablicy();
    }
    j.Koniec_Obiektu();
}

} // namespace

// Writes exactly one value, so it can serve as a whole document or as an element of an array the
// caller has opened.
void Raport_Json(TPisarzJson &j, const TBiegPliku &bieg, bool krzywa, std::string_view pdf) {
    const std::string plik = Pisownia_Nazwy(bieg.Plik);
    j.Poczatek_Obiektu();
    j.Pole("file", plik);
    if (!pdf.empty()) j.Pole("pdf", pdf);
    j.Pole("outcome", Nazwa_Wyniku(bieg.Wynik));
    if (bieg.Komunikat) j.Pole("message", *bieg.Komunikat);
    // Must stay ahead of the dereference of Migawka below. Such a file gives only "file",
    // "outcome" and, where present, "pdf" and "message".
    if (bieg.Wynik == TWynikPliku::Blad_Wczytania) {
        j.Koniec_Obiektu();
        return;
    }

    const TMigawka &m = *bieg.Migawka;
    const TStan &s = m.Projekt.Stan;
    Rekord(j, "Przekroj", s.Przekroj, Pola_Przekroju);
    Rekord(j, "Material", s.Material, Pola_Materialu);
    Rekord(j, "Obciazenie", s.Obciazenie, Pola_Obciazenia);
    Rekord(j, "Wyniki", s.Wyniki, Pola_Wynikow);
    j.Pole("Przesuniecie_SC", s.Przesuniecie_SC);

    Wyniki_Json(j, bieg.Wynik, m.Projekt);

    // The captions, then whether each is shown, in the same order.
    const TPanelWynikow &panel = m.Projekt.Panel;
    const std::uint8_t jezyk = bieg.Jezyk;
    // Tekst is a view and owns nothing; the label captions it points at belong to the snapshot,
    // which outlives this list.
    struct TPodpis {
        const char *Nazwa;
        std::string_view Tekst;
        bool Widoczny;
    };
    std::vector<TPodpis> podpisy;
    // One inequality, two headings and two groups of three labels: 1 + 2 + 6 = 9, so the list is
    // allocated once. Update it when a label is added.
    podpisy.reserve(9);
    podpisy.push_back({"lbl_nierownosc_", panel.lbl_nierownosc_, true});
    // The panel member gives only the heading's visibility; its wording is looked up by language.
    podpisy.push_back(
        {"lbl_tekst_MNS_", Tekst(TTekst::lbl_tekst_MNS_, jezyk), panel.lbl_tekst_MNS_});
    for (const auto &e : Etykiety_MNS)
        podpisy.push_back({e.Nazwa, (panel.*e.Pole).Caption, (panel.*e.Pole).Visible});
    podpisy.push_back(
        {"lbl_tekst_MNK_", Tekst(TTekst::lbl_tekst_MNK_, jezyk), panel.lbl_tekst_MNK_});
    for (const auto &e : Etykiety_MNK)
        podpisy.push_back({e.Nazwa, (panel.*e.Pole).Caption, (panel.*e.Pole).Visible});
    j.Klucz("captions");
    j.Poczatek_Obiektu();
    for (const TPodpis &p : podpisy)
        j.Pole(p.Nazwa, p.Tekst);
    j.Koniec_Obiektu();
    j.Klucz("visible");
    j.Poczatek_Obiektu();
    // A bool matches the template Pole exactly, ahead of the double overload, so this writes true
    // or false and not 1 or 0.
    for (const TPodpis &p : podpisy)
        j.Pole(p.Nazwa, p.Widoczny);
    j.Koniec_Obiektu();
    if (m.Nosnosc) {
        j.Klucz("resistance");
        Nosnosc_Json(j, *m.Nosnosc, krzywa);
    }
    if (const std::optional<TDanePelzania> &pelzanie = m.Pelzanie) {
        j.Klucz("creep");
        Pelzanie_Json(j, *pelzanie, m, bieg.Jezyk);
    }
    if (m.Os_Y) Os_Y_Json(j, *m.Os_Y, krzywa);

    j.Klucz("notes");
    j.Poczatek_Tablicy();
    // The array is written even when there are no notes, as [].
    for (const TNotaRaportu &u : Uwagi_Raportu(
             Dane_Raportu(&m, bieg.Wynik, bieg.Komunikaty, false, plik, "", bieg.Jezyk))) {
        j.Poczatek_Obiektu();
        j.Pole("code", u.Kod);
        j.Pole("clause", u.Klauzula);
        j.Pole("text", u.Tekst);
        if (u.Lambda_Lim_EN) j.Pole("lambda_lim_en", *u.Lambda_Lim_EN);
        // The outer test asks whether a decision exists, the inner one what it is: a stored false
        // gives "first_order", an empty one no member.
        if (u.Drugi_Rzad_EN)
            j.Pole("decision_en", *u.Drugi_Rzad_EN ? "second_order" : "first_order");
        j.Koniec_Obiektu();
    }
    j.Koniec_Tablicy();
    j.Koniec_Obiektu();
}

// The writer holds a reference to wynik and appends to it, so the string must be declared first.
// No PDF name is passed, so "pdf" is left out.
std::string Raport_Json(const TBiegPliku &bieg, bool krzywa) {
    std::string wynik;
    TPisarzJson j(wynik);
    Raport_Json(j, bieg, krzywa);
    return wynik;
}

} // namespace trevana

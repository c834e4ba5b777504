#include "prj_trevana_cli/raport.hpp"

#include "rdzen/unt_language/teksty.hpp"
#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/wzory.hpp"

#include <cstdio>
#include <sstream>

namespace trevana {

namespace {

using nlohmann::ordered_json;

// ---------------------------------------------------------------------------
// The design records, field by field, in their order.

template <typename T> struct TPole {
    const char *Nazwa;
    double T::*Pole;
};

const TPole<TPrzekroj> Pola_Przekroju[] = {
    {"bd1", &TPrzekroj::bd1}, {"bd2", &TPrzekroj::bd2}, {"bs", &TPrzekroj::bs},
    {"h", &TPrzekroj::h},     {"t1", &TPrzekroj::t1},   {"t2", &TPrzekroj::t2},
    {"r", &TPrzekroj::r},     {"Ac", &TPrzekroj::Ac},   {"As", &TPrzekroj::As},
    {"Ic", &TPrzekroj::Ic},   {"Is", &TPrzekroj::Is},
};
const TPole<TMaterial> Pola_Materialu[] = {
    {"fck", &TMaterial::fck}, {"gamma_c", &TMaterial::gamma_c}, {"fcm", &TMaterial::fcm},
    {"Ecm", &TMaterial::Ecm}, {"fcd", &TMaterial::fcd},         {"eps_yd", &TMaterial::eps_yd},
    {"fyd", &TMaterial::fyd}, {"Es", &TMaterial::Es},
};
const TPole<TObciazenie> Pola_Obciazenia[] = {
    {"M01", &TObciazenie::M01},     {"M02", &TObciazenie::M02},
    {"teta1", &TObciazenie::teta1}, {"teta2", &TObciazenie::teta2},
    {"L", &TObciazenie::L},         {"NEd", &TObciazenie::NEd},
    {"fi", &TObciazenie::fi},       {"M0Eqp_M0Ed", &TObciazenie::M0Eqp_M0Ed},
    {"M0e", &TObciazenie::M0e},
};
const TPole<TWyniki> Pola_Wynikow[] = {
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
static_assert(std::size(Pola_Wynikow) == 36);

template <typename T, std::size_t N>
ordered_json Rekord(const T &rekord, const TPole<T> (&pola)[N]) {
    ordered_json j = ordered_json::object();
    for (const auto &p : pola)
        j[p.Nazwa] = rekord.*p.Pole;
    return j;
}

// First-order moment plus the imperfection moment, as the first-order
// display computes it [kNm].
double Moment_Pierwszego_Rzedu(double M, const TStan &s) {
    return wzory::M0Ed(M, s.Obciazenie.NEd, s.Wyniki.ei);
}

// The value labels of the results group, by name.
struct TEtykietaNazwana {
    const char *Nazwa;
    const TEtykieta TPanelWynikow::*Pole;
};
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

// ---------------------------------------------------------------------------
// The text report.

// A number for the reader, with the decimal comma: six significant digits,
// or `cyfry`.
std::string L(double x, int cyfry = 6) {
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.*g", cyfry, x);
    std::string tekst = bufor;
    for (char &c : tekst)
        if (c == '.') c = ',';
    return tekst;
}

class TRaport {
public:
    explicit TRaport(const TBiegPliku &bieg)
        : b_(bieg), s_(bieg.Projekt.Stan), jezyk_(bieg.Projekt.Flagi.Jezyk) {}

    std::string Tekst() {
        o_ << "== " << b_.Plik << " ==\n";
        switch (b_.Wynik) {
        case TWynikPliku::Blad_Wczytania:
            o_ << J("Nie wczytano pliku:", "The file was not loaded:") << "\n";
            Komunikat();
            return o_.str();
        case TWynikPliku::Zatrzymany:
            o_ << J("Obliczenia przerwane przy sprawdzaniu danych:",
                    "The calculation stopped at the input check:")
               << "\n";
            Komunikat();
            return o_.str();
        case TWynikPliku::Blad:
            o_ << J("Obliczenia przerwane błędem:", "The calculation stopped with an error:")
               << "\n";
            Komunikat();
            return o_.str();
        default:
            break;
        }
        Przekroj();
        Materialy();
        Slup();
        Dlugosc();
        Smuklosc();
        if (b_.Wynik == TWynikPliku::Pierwszy_Rzad) {
            Pierwszy_Rzad();
        } else if (b_.Wynik == TWynikPliku::Blad_Metody) {
            o_ << "\n"
               << J("Błąd metod drugiego rzędu:", "Error in the second-order methods:") << "\n";
            Komunikat();
        } else {
            MNS();
            MNK();
        }
        return o_.str();
    }

private:
    const TBiegPliku &b_;
    const TStan &s_;
    std::uint8_t jezyk_;
    std::ostringstream o_;

    const char *J(const char *pl, const char *en) const { return jezyk_ == 0 ? pl : en; }

    // The message box's text, its lines indented.
    void Komunikat() {
        if (!b_.Komunikat) return;
        o_ << "  ";
        for (const char c : *b_.Komunikat) {
            if (c == '\r') continue;
            o_ << c;
            if (c == '\n') o_ << "  ";
        }
        o_ << "\n";
    }

    // "  symbol = value unit", with an optional formula before the value.
    void W(const std::string &symbol, double wartosc, const std::string &jednostka = "",
           const std::string &wzor = "") {
        o_ << "  " << symbol << " = ";
        if (!wzor.empty()) o_ << wzor << " = ";
        o_ << L(wartosc);
        if (!jednostka.empty()) o_ << " " << jednostka;
        o_ << "\n";
    }

    // "  symbol = formula = value unit bound" from the formula's description.
    void W(const wzory::TWzor &wzor, double wartosc) {
        o_ << "  " << wzor.Symbol << " = ";
        if (!wzor.Wzor.empty()) o_ << wzor.Wzor << " = ";
        o_ << L(wartosc);
        if (!wzor.Jednostka.empty()) o_ << " " << wzor.Jednostka;
        if (!wzor.Granica.empty()) o_ << " " << wzor.Granica;
        o_ << "\n";
    }

    // "  symbol = value unit (description)".
    void Opis(const std::string &symbol, double wartosc, const std::string &jednostka,
              const std::string &opis) {
        o_ << "  " << symbol << " = " << L(wartosc);
        if (!jednostka.empty()) o_ << " " << jednostka;
        o_ << " (" << opis << ")\n";
    }

    // A design moment [kNm] with nine significant digits, so that the
    // rounding of its caption can be followed.
    void Moment(const std::string &symbol, double wartosc, const std::string &wzor) {
        o_ << "  " << symbol << " = " << wzor << " = " << L(wartosc, 9) << " kNm\n";
    }

    void Naglowek(const std::string &tekst) { o_ << "\n" << tekst << "\n"; }

    void Przekroj() {
        const TPrzekroj &P = s_.Przekroj;
        Naglowek(std::string(J("Przekrój: ", "Section: ")) +
                 std::string(Tekst_Zakladki(s_.Typ_Przekroju, jezyk_)));
        switch (s_.Typ_Przekroju) {
        case Prostokat:
            W("b", P.bd1, "m");
            W("h", P.h, "m");
            break;
        case Teownik:
            W("bd", P.bd1, "m");
            W("t", P.t1, "m");
            W("bs", P.bs, "m");
            W("h", P.h, "m");
            break;
        case Dwuteownik:
            W("bd1", P.bd1, "m");
            W("t1", P.t1, "m");
            W("bs", P.bs, "m");
            W("bd2", P.bd2, "m");
            W("t2", P.t2, "m");
            W("h", P.h, "m");
            break;
        default:
            W("r", P.r, "m");
            Opis("h", P.h, "m",
                 J("pole ukryte, wchodzi do d metody krzywizny",
                   "hidden field, enters d of the curvature method"));
            break;
        }
        W(J("yc (środek ciężkości nad połową wysokości)", "yc (centroid above mid-height)"),
          s_.Przesuniecie_SC, "m");
        W("Ac", P.Ac, "m²");
        W("As", P.As, "m²", "ΣAs,i");
        W("Ic", P.Ic, "m⁴");
        W("Is", P.Is, "m⁴", "ΣAs,i·(Yi − yc)²");
        o_ << "  " << J("Pręty", "Bars") << " (" << s_.Liczba_Pretow << "):\n";
        for (std::size_t k = 0; k < s_.Prety.size(); ++k) {
            const TPret &p = s_.Prety[k];
            o_ << "    " << (k + 1) << ": X = " << L(p.X) << " m, Y = " << L(p.Y)
               << " m, As = " << L(p.As * 10000.0) << " cm²\n";
        }
    }

    void Materialy() {
        const TMaterial &M = s_.Material;
        Naglowek(J("Materiały:", "Materials:"));
        W("fck", M.fck, "MPa");
        W("γc", M.gamma_c);
        W(wzory::Wzor_fcd, M.fcd);
        W(wzory::Wzor_fcm, M.fcm);
        W(wzory::Wzor_Ecm, M.Ecm);
        W("fyd", M.fyd, "MPa");
        W("Es", M.Es, "GPa");
        W(wzory::Wzor_eps_yd, M.eps_yd);
    }

    void Slup() {
        const TObciazenie &O = s_.Obciazenie;
        Naglowek(s_.Usztywniony ? J("Słup usztywniony:", "Braced member:")
                                : J("Słup nieusztywniony:", "Unbraced member:"));
        W("L", O.L, "m");
        W("NEd", O.NEd, "kN");
        W("M01", O.M01, "kNm");
        W("M02", O.M02, "kNm");
        if (!b_.Projekt.Flagi.K1_K2_Uzytkownika) {
            W("θ1", O.teta1, "rad");
            W("θ2", O.teta2, "rad");
        }
        Opis("φ", O.fi, "", J("współczynnik pełzania", "creep coefficient"));
        W("M0Eqp/M0Ed", O.M0Eqp_M0Ed);
        if (b_.Projekt.Flagi.Bez_Obciazenia_Poprzecznego)
            o_ << "  " << J("bez obciążenia poprzecznego", "without transverse loading") << "\n";
        else
            Opis("M0e", O.M0e, "kNm", J("podany", "given"));
    }

    void Dlugosc() {
        const TWyniki &w = s_.Wyniki;
        Naglowek(J("Długość efektywna (EN 1992-1-1 5.8.3.2):",
                   "Effective length (EN 1992-1-1 5.8.3.2):"));
        if (b_.Projekt.Flagi.K1_K2_Uzytkownika) {
            Opis("k1", w.k1, "", J("podane", "given"));
            Opis("k2", w.k2, "", J("podane", "given"));
        } else {
            W(wzory::Wzor_k1, w.k1);
            W(wzory::Wzor_k2, w.k2);
        }
        if (s_.Usztywniony)
            W(wzory::Wzor_l0_usztywniony, w.l0);
        else
            W(wzory::Wzor_l0_nieusztywniony, w.l0);
        W(wzory::Wzor_ei, w.ei);
    }

    void Smuklosc() {
        const TWyniki &w = s_.Wyniki;
        Naglowek(J("Smukłość graniczna (EN 1992-1-1 5.8.3.1):",
                   "Limit slenderness (EN 1992-1-1 5.8.3.1):"));
        W(wzory::Wzor_fi_ef, w.fi_ef);
        W(wzory::Wzor_A, w.A);
        W(wzory::Wzor_B, w.B);
        W(wzory::Wzor_rm, w.rm);
        W(wzory::Wzor_C, w.C);
        W(wzory::Wzor_n, w.n);
        W(wzory::Wzor_lambda_lim, w.lambda_lim);
        W(wzory::Wzor_i, w.i);
        W(wzory::Wzor_lambda, w.lambda);
        if (b_.Projekt.Flagi.Bez_Obciazenia_Poprzecznego)
            W(wzory::Wzor_M0e, w.M0e);
        else
            Opis("M0e", w.M0e, "kNm", J("podany", "given"));
        const bool smukly = w.lambda > w.lambda_lim;
        o_ << "  λ = " << L(w.lambda) << (smukly ? " > " : " ≤ ") << "λlim = " << L(w.lambda_lim)
           << ": "
           << (smukly ? J("trzeba uwzględnić efekty drugiego rzędu",
                          "second-order effects must be considered")
                      : J("efekty drugiego rzędu można pominąć",
                          "second-order effects may be ignored"))
           << "\n";
    }

    void Podpisy(const TEtykietaNazwana (&etykiety)[3]) {
        for (const auto &e : etykiety) {
            const TEtykieta &et = b_.Projekt.Panel.*e.Pole;
            if (et.Visible) o_ << "  " << et.Caption << "\n";
        }
    }

    void Pierwszy_Rzad() {
        Naglowek(J("Momenty pierwszego rzędu z imperfekcją:",
                   "First-order moments with the imperfection:"));
        Moment("MEd1", Moment_Pierwszego_Rzedu(s_.Obciazenie.M01, s_), "|M01| + NEd·ei");
        Moment("MEd2", Moment_Pierwszego_Rzedu(s_.Obciazenie.M02, s_), "|M02| + NEd·ei");
        Podpisy(Etykiety_MNS);
    }

    void MNS() {
        const TWyniki &w = s_.Wyniki;
        Naglowek(std::string(trevana::Tekst(TTekst::lbl_tekst_MNS_, jezyk_)) +
                 " (EN 1992-1-1 5.8.7):");
        W(wzory::Wzor_ro, w.ro);
        W(wzory::Wzor_k1_s, w.k1_s);
        W(wzory::Wzor_k2_s, w.k2_s);
        W(wzory::Wzor_Ks, w.Ks);
        W(wzory::Wzor_Kc, w.Kc);
        W(wzory::Wzor_Ecd, w.Ecd);
        W(wzory::Wzor_EI, w.EI);
        W(wzory::Wzor_NB, w.NB);
        W(wzory::Wzor_Mnoznik, w.Mnoznik);
        if (s_.Usztywniony) {
            Moment("MEd1", b_.Projekt.Metody.MNS_MEd1, "|M01| + NEd·ei");
            Moment("MEd2", b_.Projekt.Metody.MNS_MEd2, "|M02| + NEd·ei");
            Moment("MEde", b_.Projekt.Metody.MNS_MEde,
                   J("(|M0e| + NEd·ei)·mnożnik", "(|M0e| + NEd·ei)·factor"));
        } else {
            Moment("MEd1", b_.Projekt.Metody.MNS_MEd1,
                   J("(|M01| + NEd·ei)·mnożnik", "(|M01| + NEd·ei)·factor"));
            Moment("MEd2", b_.Projekt.Metody.MNS_MEd2,
                   J("(|M02| + NEd·ei)·mnożnik", "(|M02| + NEd·ei)·factor"));
        }
        Podpisy(Etykiety_MNS);
    }

    void MNK() {
        const TWyniki &w = s_.Wyniki;
        Naglowek(std::string(trevana::Tekst(TTekst::lbl_tekst_MNK_, jezyk_)) +
                 " (EN 1992-1-1 5.8.8):");
        W(wzory::Wzor_i_s, w.i_s);
        W(s_.Typ_Przekroju == Kolo ? wzory::Wzor_d_kola : wzory::Wzor_d, w.d);
        W(wzory::Wzor_omega, w.omega);
        W(wzory::Wzor_n_u, w.n_u);
        W(wzory::Wzor_n_bal, w.n_bal);
        W(wzory::Wzor_Kr, w.Kr);
        W(wzory::Wzor_beta, w.beta);
        W(wzory::Wzor_K_fi, w.K_fi);
        W(wzory::Wzor_r0_inv, w.r0_inv);
        W(wzory::Wzor_r_inv, w.r_inv);
        W(wzory::Wzor_e2, w.e2);
        if (s_.Usztywniony) {
            Moment("MEd1", b_.Projekt.Metody.MNK_MEd1, "|M01| + NEd·ei");
            Moment("MEd2", b_.Projekt.Metody.MNK_MEd2, "|M02| + NEd·ei");
            Moment("MEde", b_.Projekt.Metody.MNK_MEde, "|M0e| + NEd·ei + NEd·e2");
        } else {
            Moment("MEd1", b_.Projekt.Metody.MNK_MEd1, "|M01| + NEd·ei + NEd·e2");
            Moment("MEd2", b_.Projekt.Metody.MNK_MEd2, "|M02| + NEd·ei + NEd·e2");
        }
        Podpisy(Etykiety_MNK);
    }
};

} // namespace

std::string Raport_Tekstowy(const TBiegPliku &bieg) {
    return TRaport(bieg).Tekst();
}

ordered_json Raport_Json(const TBiegPliku &bieg) {
    ordered_json j = ordered_json::object();
    j["file"] = bieg.Plik;
    j["outcome"] = Nazwa_Wyniku(bieg.Wynik);
    if (bieg.Komunikat) j["message"] = *bieg.Komunikat;
    if (bieg.Wynik == TWynikPliku::Blad_Wczytania) return j;

    const TStan &s = bieg.Projekt.Stan;
    j["Przekroj"] = Rekord(s.Przekroj, Pola_Przekroju);
    j["Material"] = Rekord(s.Material, Pola_Materialu);
    j["Obciazenie"] = Rekord(s.Obciazenie, Pola_Obciazenia);
    j["Wyniki"] = Rekord(s.Wyniki, Pola_Wynikow);
    j["Przesuniecie_SC"] = s.Przesuniecie_SC;

    ordered_json wyniki = ordered_json::object();
    const TWynikiMetod &m = bieg.Projekt.Metody;
    if (bieg.Wynik == TWynikPliku::Drugi_Rzad) {
        wyniki["MNS_MEd1"] = m.MNS_MEd1;
        wyniki["MNS_MEd2"] = m.MNS_MEd2;
        wyniki["MNS_MEde"] = m.MNS_MEde;
        wyniki["MNK_MEd1"] = m.MNK_MEd1;
        wyniki["MNK_MEd2"] = m.MNK_MEd2;
        wyniki["MNK_MEde"] = m.MNK_MEde;
    } else if (bieg.Wynik == TWynikPliku::Pierwszy_Rzad) {
        wyniki["MEd1"] = Moment_Pierwszego_Rzedu(s.Obciazenie.M01, s);
        wyniki["MEd2"] = Moment_Pierwszego_Rzedu(s.Obciazenie.M02, s);
    }
    j["results"] = wyniki;

    const TPanelWynikow &panel = bieg.Projekt.Panel;
    const std::uint8_t jezyk = bieg.Projekt.Flagi.Jezyk;
    ordered_json podpisy = ordered_json::object();
    ordered_json widoczne = ordered_json::object();
    podpisy["lbl_nierownosc_"] = panel.lbl_nierownosc_;
    widoczne["lbl_nierownosc_"] = true;
    podpisy["lbl_tekst_MNS_"] = std::string(Tekst(TTekst::lbl_tekst_MNS_, jezyk));
    widoczne["lbl_tekst_MNS_"] = panel.lbl_tekst_MNS_;
    for (const auto &e : Etykiety_MNS) {
        podpisy[e.Nazwa] = (panel.*e.Pole).Caption;
        widoczne[e.Nazwa] = (panel.*e.Pole).Visible;
    }
    podpisy["lbl_tekst_MNK_"] = std::string(Tekst(TTekst::lbl_tekst_MNK_, jezyk));
    widoczne["lbl_tekst_MNK_"] = panel.lbl_tekst_MNK_;
    for (const auto &e : Etykiety_MNK) {
        podpisy[e.Nazwa] = (panel.*e.Pole).Caption;
        widoczne[e.Nazwa] = (panel.*e.Pole).Visible;
    }
    j["captions"] = podpisy;
    j["visible"] = widoczne;
    return j;
}

} // namespace trevana

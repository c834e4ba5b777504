#include "rdzen/unt_rtl/rtl.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace rtl {

namespace {

bool jest_cyfra(char c) {
    return c >= '0' && c <= '9';
}

// A blank around a number: a space or a tab.
bool jest_odstepem(char c) {
    return c == ' ' || c == '\t';
}

std::string_view bez_odstepow(std::string_view t) {
    while (!t.empty() && jest_odstepem(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && jest_odstepem(t.back()))
        t.remove_suffix(1);
    return t;
}

// A text that matches the grammar, rewritten for from_chars (decimal point,
// no leading plus), with the decimal order of its first non-zero digit:
// the value is 0.d... * 10^rzad, so that a value from_chars cannot hold is
// told apart: too large when rzad > 0, too small otherwise.
struct TNorma {
    // The rewritten text: in `krotki` while it fits (nearly always), in
    // `dlugi` beyond.
    char krotki[48];
    std::size_t dlugosc = 0;
    std::string dlugi;
    std::int64_t rzad = 0;

    TNorma &operator+=(char c) {
        if (dlugosc < sizeof krotki) {
            krotki[dlugosc] = c;
        } else {
            if (dlugi.empty()) dlugi.assign(krotki, sizeof krotki);
            dlugi += c;
        }
        ++dlugosc;
        return *this;
    }
    std::string_view tekst() const {
        return dlugosc <= sizeof krotki ? std::string_view(krotki, dlugosc)
                                        : std::string_view(dlugi);
    }
};

// The order saturates far beyond the range of a double, so that no
// exponent, however long, can overflow it.
constexpr std::int64_t Maks_Rzedu = 1'000'000'000;

std::int64_t nasycona(std::int64_t x) {
    return x > Maks_Rzedu ? Maks_Rzedu : x < -Maks_Rzedu ? -Maks_Rzedu : x;
}

// The normal form of a number with the decimal comma, or nothing when the
// text breaks the grammar.
std::optional<TNorma> norma_liczby(std::string_view t) {
    t = bez_odstepow(t);
    TNorma n;
    TNorma &wynik = n;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') wynik += '-';
        ++i;
    }
    int cyfry = 0;
    bool przecinek = false;
    bool znaczaca = false;       // a non-zero digit was seen
    std::int64_t przed = 0;      // digits from the first non-zero one to the comma
    std::int64_t zera_potem = 0; // zeros after the comma before the first non-zero digit
    for (; i < t.size(); ++i) {
        if (jest_cyfra(t[i])) {
            wynik += t[i];
            ++cyfry;
            if (t[i] != '0') znaczaca = true;
            if (!przecinek && znaczaca) przed = nasycona(przed + 1);
            if (przecinek && !znaczaca) zera_potem = nasycona(zera_potem + 1);
        } else if (t[i] == ',' && !przecinek) {
            wynik += '.';
            przecinek = true;
        } else {
            break;
        }
    }
    if (cyfry == 0) return std::nullopt;
    std::int64_t wykladnik = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        wynik += 'e';
        ++i;
        bool ujemny = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ujemny = t[i] == '-';
            wynik += t[i++];
        }
        int cyfry_wykladnika = 0;
        for (; i < t.size() && jest_cyfra(t[i]); ++i, ++cyfry_wykladnika) {
            wynik += t[i];
            wykladnik = nasycona(wykladnik * 10 + (t[i] - '0'));
        }
        if (cyfry_wykladnika == 0) return std::nullopt;
        if (ujemny) wykladnik = -wykladnik;
    }
    if (i != t.size()) return std::nullopt;
    n.rzad = wykladnik + (przed > 0 ? przed : -zera_potem);
    return n;
}

[[noreturn]] void blad(const char *komunikat) {
    throw TBlad(komunikat);
}

R wynik(double x) {
    if (std::isnan(x)) blad(kNiedozwolonaOperacja);
    if (std::isinf(x)) blad(kNadmiar);
    return R(x);
}

} // namespace

namespace {

// The plain form that nearly every field holds (a sign, at most 15
// digits, a comma, no exponent) by Clinger's fast path: the
// digits and the power of ten are both exact doubles and one division
// rounds correctly, so the value is the one from_chars gives. Nothing when
// the text is not of that form (it may still be a number).
std::optional<double> liczba_prosta(std::string_view t) {
    static constexpr double potegi[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char *p = t.data();
    const char *k = p + t.size();
    while (p < k && jest_odstepem(*p))
        ++p;
    while (k > p && jest_odstepem(k[-1]))
        --k;
    bool ujemna = false;
    if (p < k && (*p == '+' || *p == '-')) ujemna = *p++ == '-';
    const auto cyfra = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
    std::uint64_t cyfry = 0;
    const char *poczatek = p;
    for (; p < k && cyfra(*p); ++p)
        cyfry = cyfry * 10 + static_cast<std::uint64_t>(*p - '0');
    const auto przed = p - poczatek;
    std::ptrdiff_t po = 0;
    if (p < k && *p == ',') {
        poczatek = ++p;
        for (; p < k && cyfra(*p); ++p)
            cyfry = cyfry * 10 + static_cast<std::uint64_t>(*p - '0');
        po = p - poczatek;
    }
    // Up to 15 digits in all (so at most 15 significant ones): anything
    // else is left to the general reader.
    if (p != k || przed + po == 0 || przed + po > 15) return std::nullopt;
    const double x = static_cast<double>(cyfry) / potegi[po];
    return ujemna ? -x : x;
}

} // namespace

std::optional<double> Sprobuj_Liczbe(std::string_view tekst) {
    if (const auto prosta = liczba_prosta(tekst)) return prosta;
    const auto norma = norma_liczby(tekst);
    if (!norma) return std::nullopt;
    double wartosc = 0;
    const std::string_view tekst_normy = norma->tekst();
    const char *pocz = tekst_normy.data();
    const char *kon = pocz + tekst_normy.size();
    const auto [koniec, ec] = std::from_chars(pocz, kon, wartosc);
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double: the fault of the number, not "no number".
        if (norma->rzad > 0) blad(kNadmiar);
        // Too small to represent: zero, as the hardware would give.
        return tekst_normy[0] == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || koniec != kon) return std::nullopt;
    return sprawdz(wartosc);
}

double Liczba_Lub(std::string_view tekst, double domyslna) {
    return Sprobuj_Liczbe(tekst).value_or(domyslna);
}

double Liczba(std::string_view tekst) {
    if (const auto w = Sprobuj_Liczbe(tekst)) return *w;
    throw TBlad("'" + Cytat(tekst) + "' is not a valid floating point value");
}

std::optional<std::int32_t> Sprobuj_Calkowita(std::string_view tekst) {
    while (!tekst.empty() && jest_odstepem(tekst.front()))
        tekst.remove_prefix(1);
    std::size_t i = 0;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) ujemna = tekst[i++] == '-';
    if (i == tekst.size()) return std::nullopt;
    std::int64_t wartosc = 0;
    for (; i < tekst.size(); ++i) {
        if (!jest_cyfra(tekst[i])) return std::nullopt;
        wartosc = wartosc * 10 + (tekst[i] - '0');
        if (wartosc > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (ujemna) wartosc = -wartosc;
    if (wartosc > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(wartosc);
}

std::int32_t Calkowita(std::string_view tekst) {
    if (const auto w = Sprobuj_Calkowita(tekst)) return *w;
    throw TBlad("''" + Cytat(tekst) + "'' is not a valid integer value");
}

std::int32_t Calkowita_Lub(std::string_view tekst, std::int32_t domyslna) {
    return Sprobuj_Calkowita(tekst).value_or(domyslna);
}

bool Logiczna(std::string_view tekst) {
    if (const auto w = Sprobuj_Liczbe(tekst)) return *w != 0;
    auto rowne = [&](std::string_view wzor) {
        if (tekst.size() != wzor.size()) return false;
        for (std::size_t i = 0; i < wzor.size(); ++i) {
            char c = tekst[i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != wzor[i]) return false;
        }
        return true;
    };
    if (rowne("TRUE")) return true;
    if (rowne("FALSE")) return false;
    throw TBlad("'" + Cytat(tekst) + "' is not a valid boolean value");
}

const char *Tekst_Logiczny(bool wartosc) {
    return wartosc ? "TRUE" : "FALSE";
}

namespace {

// `tekst` right-aligned in at least 8 characters, as "%8.2f" pads.
std::string Do_Osmiu(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(std::max<std::size_t>(tekst.size(), 8));
    if (tekst.size() < 8) wynik.append(8 - tekst.size(), ' ');
    wynik.append(tekst);
    return wynik;
}

// "%8.2f" of a value below 10^9 whose hundredths are not near a half (most
// of a design's captions), or nothing. |x|·100 as the multiplication gives
// it is within 10^-5 of the exact product, and the 18-digit expansion
// within 10^-6 of it: a fraction more than 10^-4 away from one half rounds
// the same way in all three.
std::optional<std::string> Format_8_2f_Krotko(double wartosc) {
    const double a = std::fabs(wartosc);
    if (!(a < 1e9)) return std::nullopt;
    const double y = a * 100.0;
    const auto calosc = static_cast<std::int64_t>(y);
    const double ulamek = y - static_cast<double>(calosc);
    if (std::fabs(ulamek - 0.5) <= 1e-4) return std::nullopt;
    const std::int64_t setki = calosc + (ulamek > 0.5 ? 1 : 0);
    char tekst[24];
    char *k = tekst;
    if (wartosc < 0 && setki != 0) *k++ = '-';
    k = std::to_chars(k, tekst + sizeof tekst, setki / 100).ptr;
    *k++ = ',';
    *k++ = static_cast<char>('0' + setki % 100 / 10);
    *k++ = static_cast<char>('0' + setki % 10);
    return Do_Osmiu(std::string_view(tekst, static_cast<std::size_t>(k - tekst)));
}

} // namespace

std::string Format_8_2f(double wartosc) {
    sprawdz(wartosc);
    if (auto krotko = Format_8_2f_Krotko(wartosc)) return std::move(*krotko);
    // The value's decimal expansion to 18 significant digits:
    // d.ddddddddddddddddde±XX
    char bufor[64];
    const auto wynik_zamiany = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(wartosc),
                                             std::chars_format::scientific, 17);
    const std::string_view s(bufor, static_cast<std::size_t>(wynik_zamiany.ptr - bufor));
    const auto e = s.find('e');
    char cyfry[20];
    int liczba_cyfr = 0;
    for (std::size_t i = 0; i < e; ++i)
        if (jest_cyfra(s[i])) cyfry[liczba_cyfr++] = s[i];
    int wykladnik = 0;
    const char *w = s.data() + e + 1;
    if (*w == '+') ++w;
    std::from_chars(w, s.data() + s.size(), wykladnik);

    // The digits of value * 100 (cyfry[0] stands for 10^wykladnik), least
    // significant first, rounded half away from zero on the next digit. A
    // double is below 10^309: at most 312 digits.
    const int zachowane = wykladnik + 1 + 2;
    char setki[320]; // reversed
    int n = 0;
    for (int i = zachowane - 1; i >= 0; --i)
        setki[n++] = i < liczba_cyfr ? cyfry[i] : '0';
    const bool w_gore = zachowane >= 0 && zachowane < liczba_cyfr && cyfry[zachowane] >= '5';
    if (w_gore) {
        int i = 0;
        while (i < n && setki[i] == '9')
            setki[i++] = '0';
        if (i == n)
            setki[n++] = '1';
        else
            ++setki[i];
    }
    while (n > 3 && setki[n - 1] == '0')
        --n;
    while (n < 3)
        setki[n++] = '0';
    const bool zero = std::all_of(setki, setki + n, [](char c) { return c == '0'; });

    char tekst[330];
    int k = 0;
    if (wartosc < 0 && !zero) tekst[k++] = '-';
    for (int i = n; i-- > 2;)
        tekst[k++] = setki[i];
    tekst[k++] = ',';
    tekst[k++] = setki[1];
    tekst[k++] = setki[0];
    return Do_Osmiu(std::string_view(tekst, static_cast<std::size_t>(k)));
}

namespace {

// `wzor` with every `znacznik` replaced by `tekst`.
std::string Zastap(std::string_view wzor, std::string_view znacznik, std::string_view tekst) {
    std::string wynik;
    wynik.reserve(wzor.size() + tekst.size());
    for (std::size_t i = 0;;) {
        const std::size_t k = wzor.find(znacznik, i);
        wynik.append(wzor.substr(i, k == std::string_view::npos ? std::string_view::npos : k - i));
        if (k == std::string_view::npos) return wynik;
        wynik.append(tekst);
        i = k + znacznik.size();
    }
}

} // namespace

std::string Wstaw(std::string_view wzor, std::string_view tekst) {
    return Zastap(wzor, "%s", tekst);
}

std::string Wstaw(std::string_view wzor, double liczba) {
    constexpr std::string_view znacznik = "%8.2f";
    if (wzor.find(znacznik) == std::string_view::npos) return std::string(wzor);
    return Zastap(wzor, znacznik, Format_8_2f(liczba));
}

std::string Cytat(std::string_view tekst) {
    // Counts the characters by their first bytes (a UTF-8 continuation byte
    // is 10xxxxxx), so that no character is cut in two; a character has at
    // most 4 bytes, so that bytes that are not UTF-8 are cut too.
    std::size_t znaki = 0;
    std::size_t bajty_znaku = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const bool ciag_dalszy = (static_cast<unsigned char>(tekst[i]) & 0xC0u) == 0x80u;
        if (ciag_dalszy && znaki > 0 && bajty_znaku < 4) {
            ++bajty_znaku;
            continue;
        }
        if (znaki == Maks_Cytatu) return std::string(tekst.substr(0, i)) + "\u2026";
        ++znaki;
        bajty_znaku = 1;
    }
    return std::string(tekst);
}

namespace {

// printf's text of x with the decimal comma; "-0" and "-0,00" lose their sign.
std::string Z_Przecinkiem(const char *wzor, int precyzja, double x) {
    if (!std::isfinite(x)) return "\u2014";
    char bufor[400];
    std::snprintf(bufor, sizeof bufor, wzor, precyzja, x);
    std::string tekst = bufor;
    bool zero = true;
    for (char &c : tekst) {
        if (c == '.') c = ',';
        if (c >= '1' && c <= '9') zero = false;
    }
    if (zero && !tekst.empty() && tekst.front() == '-') tekst.erase(0, 1);
    return tekst;
}

} // namespace

namespace {

// |x| as the digits of its shortest decimal text and the power of ten of the
// first digit: |x| = d1,d2d3... · 10^w.
struct TDziesietna {
    std::string cyfry;
    int w = 0;
};

TDziesietna Dziesietna(double x) {
    char bufor[64];
    const auto wynik =
        std::to_chars(bufor, bufor + sizeof bufor, std::fabs(x), std::chars_format::scientific);
    const std::string_view s(bufor, static_cast<std::size_t>(wynik.ptr - bufor));
    const std::size_t e = s.find('e');
    TDziesietna d;
    for (const char z : s.substr(0, e))
        if (z != '.') d.cyfry.push_back(z);
    std::string_view wykladnik = s.substr(e + 1);
    const bool ujemny = wykladnik.front() == '-';
    if (wykladnik.front() == '+' || wykladnik.front() == '-') wykladnik.remove_prefix(1);
    std::from_chars(wykladnik.data(), wykladnik.data() + wykladnik.size(), d.w);
    if (ujemny) d.w = -d.w;
    return d;
}

// x rounded, halves away from zero, to the digit of 10^p (fixed place, when
// cyfry_znaczace is 0) or to cyfry_znaczace significant digits; written with
// the decimal comma and without trailing zeros.
std::string Tekst_Zaokraglony(double x, int p, int cyfry_znaczace) {
    if (!std::isfinite(x)) {
        char bufor[16];
        const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, x);
        return std::string(bufor, wynik.ptr);
    }
    TDziesietna d = Dziesietna(x);
    const int zachowane = cyfry_znaczace > 0 ? cyfry_znaczace : d.w - p + 1;
    if (zachowane < 0) return "0";
    if (zachowane < static_cast<int>(d.cyfry.size())) {
        const bool w_gore = d.cyfry[static_cast<std::size_t>(zachowane)] >= '5';
        d.cyfry.resize(static_cast<std::size_t>(zachowane));
        if (w_gore) {
            std::size_t i = d.cyfry.size();
            while (i > 0 && d.cyfry[i - 1] == '9')
                d.cyfry[--i] = '0';
            if (i == 0) {
                d.cyfry.insert(d.cyfry.begin(), '1');
                ++d.w;
            } else {
                ++d.cyfry[i - 1];
            }
        }
    }
    while (!d.cyfry.empty() && d.cyfry.back() == '0')
        d.cyfry.pop_back();
    if (d.cyfry.empty()) return "0";

    std::string calkowite, ulamek;
    if (d.w >= 0) {
        const auto n = static_cast<std::size_t>(d.w) + 1;
        calkowite = d.cyfry.substr(0, std::min(n, d.cyfry.size()));
        calkowite.resize(n, '0');
        if (d.cyfry.size() > n) ulamek = d.cyfry.substr(n);
    } else {
        calkowite = "0";
        ulamek = std::string(static_cast<std::size_t>(-d.w - 1), '0') + d.cyfry;
    }
    std::string tekst = x < 0 ? "-" : "";
    tekst += calkowite;
    if (!ulamek.empty()) tekst += "," + ulamek;
    return tekst;
}

} // namespace

std::string Tekst_Liczby(double x, int cyfry) {
    return Z_Przecinkiem("%.*g", cyfry, x);
}

std::string Tekst_Miejsc(double x, int miejsca) {
    return Z_Przecinkiem("%.*f", miejsca, x);
}

std::string Tekst_Do_Miejsca(double x, int miejsce) {
    return Tekst_Zaokraglony(x, miejsce, 0);
}

std::string Tekst_Cyfr(double x, int cyfry) {
    return Tekst_Zaokraglony(x, 0, cyfry);
}

std::string Tekst_Calkowitej(std::int64_t wartosc) {
    return std::to_string(wartosc);
}

std::int32_t Zaokraglij(double wartosc) {
    sprawdz(wartosc);
    const double z = std::nearbyint(wartosc); // default mode: halves to even
    if (z < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        z > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        blad(kNiedozwolonaOperacja);
    return static_cast<std::int32_t>(z);
}

R operator+(R a, R b) {
    return wynik(a.v_ + b.v_);
}
R operator-(R a, R b) {
    return wynik(a.v_ - b.v_);
}
R operator*(R a, R b) {
    return wynik(a.v_ * b.v_);
}
R operator/(R a, R b) {
    if (b.v_ == 0) blad(a.v_ == 0 ? kNiedozwolonaOperacja : kDzieleniePrzezZero);
    return wynik(a.v_ / b.v_);
}

R pierwiastek(R x) {
    if (x.v() < 0) blad(kNiedozwolonaOperacja);
    return wynik(std::sqrt(x.v()));
}

R potega(R x, R y) {
    if (y.v() == 0) return R(1.0);
    if (x.v() == 0) {
        if (y.v() > 0) return R(0.0);
        blad(kDzieleniePrzezZero);
    }
    if (x.v() < 0) blad(kNiedozwolonaOperacja);
    return wynik(std::pow(x.v(), y.v()));
}

R modul(R x) {
    return R(std::fabs(x.v()));
}
R wieksza(R a, R b) {
    return b > a ? b : a;
}
R mniejsza(R a, R b) {
    return b < a ? b : a;
}

bool Przekracza(double a, double b) {
    const double skala = std::max(std::fabs(a), std::fabs(b));
    return a - b > 4 * std::numeric_limits<double>::epsilon() * skala;
}

double sprawdz(double x) {
    return wynik(x).v();
}

} // namespace rtl

#include "rdzen/unt_rtl/rtl.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rtl {

namespace {

bool jest_cyfra(char c) {
    return c >= '0' && c <= '9';
}

std::string_view bez_odstepow(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// The text of a number with the decimal comma, rewritten for from_chars
// (decimal point, no leading plus), or nothing when it breaks the grammar.
std::optional<std::string> norma_liczby(std::string_view t) {
    t = bez_odstepow(t);
    std::string wynik;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') wynik += '-';
        ++i;
    }
    int cyfry = 0;
    bool przecinek = false;
    for (; i < t.size(); ++i) {
        if (jest_cyfra(t[i])) {
            wynik += t[i];
            ++cyfry;
        } else if (t[i] == ',' && !przecinek) {
            wynik += '.';
            przecinek = true;
        } else {
            break;
        }
    }
    if (cyfry == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        wynik += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) wynik += t[i++];
        int cyfry_wykladnika = 0;
        for (; i < t.size() && jest_cyfra(t[i]); ++i, ++cyfry_wykladnika)
            wynik += t[i];
        if (cyfry_wykladnika == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    return wynik;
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

std::optional<double> Sprobuj_Liczbe(std::string_view tekst) {
    const auto norma = norma_liczby(tekst);
    if (!norma) return std::nullopt;
    double wartosc = 0;
    const char *pocz = norma->data();
    const char *kon = pocz + norma->size();
    const auto [koniec, ec] = std::from_chars(pocz, kon, wartosc);
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent: zero, as the hardware would give. Too
        // large: not a number.
        const auto e = norma->find('e');
        if (e != std::string::npos && norma->find('-', e) != std::string::npos)
            return (*norma)[0] == '-' ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || koniec != kon || !std::isfinite(wartosc)) return std::nullopt;
    return wartosc;
}

double Liczba_Lub(std::string_view tekst, double domyslna) {
    return Sprobuj_Liczbe(tekst).value_or(domyslna);
}

double Liczba(std::string_view tekst) {
    if (const auto w = Sprobuj_Liczbe(tekst)) return *w;
    throw TBlad("'" + std::string(tekst) + "' is not a valid floating point value");
}

std::optional<std::int32_t> Sprobuj_Calkowita(std::string_view tekst) {
    while (!tekst.empty() && tekst.front() == ' ')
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
    throw TBlad("''" + std::string(tekst) + "'' is not a valid integer value");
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
    throw TBlad("'" + std::string(tekst) + "' is not a valid boolean value");
}

const char *Tekst_Logiczny(bool wartosc) {
    return wartosc ? "TRUE" : "FALSE";
}

std::string Format_8_2f(double wartosc) {
    sprawdz(wartosc);
    // The value's decimal expansion to 18 significant digits:
    // d.ddddddddddddddddde+XX
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.17e", std::fabs(wartosc));
    const std::string_view s(bufor);
    const auto e = s.find('e');
    std::string cyfry;
    for (std::size_t i = 0; i < e; ++i)
        if (jest_cyfra(s[i])) cyfry.push_back(s[i]);
    const int wykladnik = std::stoi(std::string(s.substr(e + 1)));

    // The digits of value * 100 (cyfry[0] stands for 10^wykladnik), least
    // significant first, rounded half away from zero on the next digit.
    const int zachowane = wykladnik + 1 + 2;
    std::string setki; // reversed
    for (int i = zachowane - 1; i >= 0; --i)
        setki.push_back(i < static_cast<int>(cyfry.size()) ? cyfry[static_cast<std::size_t>(i)]
                                                           : '0');
    const bool w_gore = zachowane >= 0 && zachowane < static_cast<int>(cyfry.size()) &&
                        cyfry[static_cast<std::size_t>(zachowane)] >= '5';
    if (w_gore) {
        std::size_t i = 0;
        while (i < setki.size() && setki[i] == '9')
            setki[i++] = '0';
        if (i == setki.size())
            setki.push_back('1');
        else
            ++setki[i];
    }
    while (setki.size() > 3 && setki.back() == '0')
        setki.pop_back();
    while (setki.size() < 3)
        setki.push_back('0');
    const bool zero = setki.find_first_not_of('0') == std::string::npos;

    std::string tekst;
    if (wartosc < 0 && !zero) tekst.push_back('-');
    for (std::size_t i = setki.size(); i-- > 2;)
        tekst.push_back(setki[i]);
    tekst.push_back(',');
    tekst.push_back(setki[1]);
    tekst.push_back(setki[0]);
    if (tekst.size() < 8) return std::string(8 - tekst.size(), ' ') + tekst;
    return tekst;
}

std::string Wstaw(std::string_view wzor, std::string_view tekst) {
    std::string wynik;
    for (std::size_t i = 0; i < wzor.size(); ++i) {
        if (wzor.substr(i, 2) == "%s") {
            wynik += tekst;
            ++i;
        } else {
            wynik += wzor[i];
        }
    }
    return wynik;
}

std::string Wstaw(std::string_view wzor, double liczba) {
    std::string wynik;
    constexpr std::string_view znacznik = "%8.2f";
    for (std::size_t i = 0; i < wzor.size(); ++i) {
        if (wzor.substr(i, znacznik.size()) == znacznik) {
            wynik += Format_8_2f(liczba);
            i += znacznik.size() - 1;
        } else {
            wynik += wzor[i];
        }
    }
    return wynik;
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

double sprawdz(double x) {
    return wynik(x).v();
}

} // namespace rtl

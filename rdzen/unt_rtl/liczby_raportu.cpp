/*
 * Turns values into report text along one path: a value that is not finite becomes a dash, one too
 * large for fixed notation (for some writers also one too small) goes to Potega, and the rest are
 * rounded by the helpers of rtl.hpp and given the report's minus by Po_Polsku.
 * Wartosc_Tekstu_Raportu goes the other way, from text to double. Tekst_Danej_Sily and Tekst_Wobec
 * use it to see whether a rounded text still holds for its value, and write more digits when it
 * does not.
 */
#include "rdzen/unt_rtl/liczby_raportu.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace rtl {

namespace {

constexpr std::string_view Minus = "\u2212", Kreska = "\u2014";
constexpr int Najwiecej_Cyfr = 17; // enough for any double to read back

// A value written in fixed notation from here on, below in powers of ten.
constexpr double Najmniejsza_Stala = 1e-4, Najwieksza_Stala = 1e15;

// The digits of "%.*f" or "%.*e" output with the decimal comma and the
// report's minus; a text that rounds to zero loses its minus.
std::string Po_Polsku(std::string tekst) {
    bool zero = true;
    for (char &c : tekst) {
        if (c == '.') c = ',';
        if (c >= '1' && c <= '9') zero = false;
    }
    if (!tekst.empty() && tekst.front() == '-') {
        tekst.erase(0, 1);
        if (!zero) tekst.insert(0, Minus);
    }
    return tekst;
}

// Trailing zeros of the decimals, and a comma left without any, removed.
void Bez_Zer(std::string &tekst) {
    // Without a comma the zeros belong to the integer, as in "100". With one, the loop below stops
    // at the comma at the latest.
    if (tekst.find(',') == std::string::npos) return;
    while (tekst.back() == '0')
        tekst.pop_back();
    if (tekst.back() == ',') tekst.pop_back();
}

const char *Wykladnik_Gorny(char c) {
    static constexpr const char *Cyfry[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    return c == '-' ? "⁻" : Cyfry[c - '0'];
}

// Needs a finite x, since the text is split at its 'e'. With 4 digits 0.000675 prints as
// "6.750e-04" and becomes "6,75 × 10⁻⁴".
std::string Potega(double x, int cyfry) {
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.*e", cyfry - 1, x);
    const std::string_view s = bufor;
    const std::size_t e = s.find('e');
    std::string mantysa = Po_Polsku(std::string(s.substr(0, e)));
    Bez_Zer(mantysa);
    int wykladnik = 0;
    // from_chars reads a minus but refuses a leading plus, so the plus is stepped over.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), wykladnik);
    if (wykladnik == 0) return mantysa;
    std::string tekst = mantysa + " × 10";
    for (const char c : std::to_string(wykladnik))
        tekst += Wykladnik_Gorny(c);
    return tekst;
}

// Zero is kept out because it has no power of ten to show.
bool Poza_Stalym(double x) {
    const double a = std::fabs(x);
    return a != 0 && (a < Najmniejsza_Stala || a >= Najwieksza_Stala);
}

// -1, 0 or 1: where a lies against b.
int Strona(double a, double b) {
    return (a > b) - (a < b);
}

} // namespace

std::string Tekst_Sily(double x) {
    if (!std::isfinite(x)) return std::string(Kreska);
    if (std::fabs(x) >= Najwieksza_Stala) return Potega(x, 4);
    // The window's rounding of its "%8.2f" labels, so that both agree.
    std::string tekst = Format_8_2f(x);
    // Format_8_2f pads to eight characters with blanks, which would stand in front of the minus
    // and hide it from Po_Polsku.
    tekst.erase(0, tekst.find_first_not_of(' '));
    return Po_Polsku(tekst);
}

std::string Tekst_Wykorzystania(double x) {
    if (!std::isfinite(x)) return std::string(Kreska);
    if (std::fabs(x) >= Najwieksza_Stala) return Potega(x, 4);
    return Po_Polsku(Tekst_Miejsc(x, 3));
}

std::string Tekst_Wielkosci(double x, int cyfry) {
    if (!std::isfinite(x)) return std::string(Kreska);
    if (x == 0) return "0";
    if (Poza_Stalym(x)) return Potega(x, cyfry);
    // Rounded as the window rounds a number it writes (halves away from zero,
    // on the shortest decimal text of the value), the integer part whole.
    int calkowite = 0;
    // Counts the integer digits so that rounding never reaches them: 12345.6 has five, so the
    // default of four is raised and the text is "12346", not "12350".
    for (double a = std::fabs(x); a >= 1 && calkowite < Najwiecej_Cyfr; a /= 10)
        ++calkowite;
    return Po_Polsku(Tekst_Cyfr(x, std::max(cyfry, calkowite)));
}

std::string Tekst_Potegi(double x, int cyfry) {
    if (!std::isfinite(x)) return std::string(Kreska);
    if (x == 0) return "0";
    return Potega(x, cyfry);
}

std::string Tekst_Danej(double x) {
    if (!std::isfinite(x) || !Poza_Stalym(x))
        return Tekst_Wielkosci(x, Najwiecej_Cyfr); // the shortest text: at most 17 digits
    // Tries one digit more each time until the text reads back as x: 0.000015 fails with one digit
    // and passes with two. The 17th needs no test.
    int cyfry = 1;
    for (char bufor[64]; cyfry < Najwiecej_Cyfr; ++cyfry) {
        std::snprintf(bufor, sizeof bufor, "%.*e", cyfry - 1, x);
        if (std::strtod(bufor, nullptr) == x) break;
    }
    return Potega(x, cyfry);
}

std::string Tekst_Danej_Sily(double x) {
    std::string tekst = Tekst_Sily(x);
    // 12.5 stays "12,50", which reads back equal; 12.346 would read back as 12.35, so it is
    // written in full.
    if (!std::isfinite(x) || Wartosc_Tekstu_Raportu(tekst) == x) return tekst;
    return Tekst_Danej(x);
}

// Expects a text written by the functions above and rebuilds it for strtod: "−6,75 × 10⁻⁴" becomes
// "-6.75e-4".
double Wartosc_Tekstu_Raportu(const std::string &tekst) {
    std::string s;
    int wykladnik = 0;
    bool potega = false;
    std::string_view t = tekst;
    if (t == Kreska) return std::nan("");
    if (t.starts_with(Minus)) {
        s = "-";
        t.remove_prefix(Minus.size());
    }
    static constexpr std::string_view Razy = " × 10";
    const std::size_t razy = t.find(Razy);
    if (razy != std::string_view::npos) {
        potega = true;
        std::string_view w = t.substr(razy + Razy.size());
        t = t.substr(0, razy);
        int znak = 1;
        if (w.starts_with("⁻")) {
            znak = -1;
            w.remove_prefix(std::string_view("⁻").size());
        }
        while (!w.empty()) {
            int cyfra = 0;
            for (int c = 0; c < 10; ++c)
                if (w.starts_with(Wykladnik_Gorny(static_cast<char>('0' + c)))) cyfra = c;
            wykladnik = wykladnik * 10 + cyfra;
            // The superscripts differ in length in UTF-8 (¹, ² and ³ take two bytes, the others
            // three), so the matched digit's own length is removed.
            w.remove_prefix(
                std::string_view(Wykladnik_Gorny(static_cast<char>('0' + cyfra))).size());
        }
        wykladnik *= znak;
    }
    for (const char c : t)
        s += c == ',' ? '.' : c;
    if (potega) s += "e" + std::to_string(wykladnik);
    return std::strtod(s.c_str(), nullptr);
}

// For 0.99996 against 1 the text "1,000" reads as equal to the bound; four digits give "1", still
// equal, and five give "0,99996", which lies below it as the value does.
std::string Tekst_Wobec(double x, double granica, std::string tekst) {
    if (!std::isfinite(x)) return tekst;
    for (int cyfry = 4; Strona(Wartosc_Tekstu_Raportu(tekst), granica) != Strona(x, granica) &&
                        cyfry <= Najwiecej_Cyfr;
         ++cyfry)
        tekst = Tekst_Wielkosci(x, cyfry);
    return tekst;
}

std::pair<std::string, std::string> Teksty_Pary(double a, double b, std::string (*zapis)(double)) {
    const auto wielkosc = [](double x) { return Tekst_Wielkosci(x); };
    std::pair<std::string, std::string> p =
        zapis ? std::pair{zapis(a), zapis(b)} : std::pair{wielkosc(a), wielkosc(b)};
    // Starts at five digits because Tekst_Wielkosci defaults to four. Both texts are rewritten
    // together, so that they keep the same precision; equal values skip the loop.
    for (int cyfry = 5; a != b && p.first == p.second && cyfry <= Najwiecej_Cyfr; ++cyfry)
        p = {Tekst_Wielkosci(a, cyfry), Tekst_Wielkosci(b, cyfry)};
    return p;
}

} // namespace rtl

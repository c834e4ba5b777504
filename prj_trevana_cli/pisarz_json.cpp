#include "prj_trevana_cli/pisarz_json.hpp"

#include "prj_trevana_cli/pisownia.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>

namespace trevana {

namespace {

// Writes the shortest digits of |x| (x finite, not zero) into `cyfry` and
// returns their count; `wykladnik` is the power of ten of the first digit.
int Cyfry(double x, char (&cyfry)[32], int &wykladnik) {
    char tekst[40];
    const auto [koniec, blad] =
        std::to_chars(tekst, tekst + sizeof tekst, std::fabs(x), std::chars_format::scientific);
    (void)blad; // 40 characters always hold a double
    // d[.ddd]e±XX
    int n = 0;
    const char *p = tekst;
    for (; p < koniec && *p != 'e'; ++p)
        if (*p != '.') cyfry[n++] = *p;
    int w = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), koniec, w);
    wykladnik = w;
    return n;
}

// A short decimal (0.4, 1.4, 0.002512: most of a design's inputs and many
// of its results), a in [1e-4, 1e7) and not whole: when some m / 10^k with
// k <= 8 reads back to a, writes m with its k decimals into `wy` and returns
// the end; otherwise returns nullptr and writes nothing. With m below 10^15
// the doubles near a * 10^k are less than 1/8 apart, so at most one whole
// number reads back to a, the nearest one to the product is it, and the
// division, exact in its operands and rounded once, reads it back as strtod
// would. The smallest such k gives the fewest digits: the same text as the
// shortest digits laid out in fixed notation.
char *Krotki_Ulamek(double a, char *wy) {
    static constexpr double Potegi[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    // m, the nearest whole number to a * 10^k (below 10^15, as a < 10^7),
    // when m / 10^k reads back to a: a number that reads back lies within
    // 1/8 of the product, so adding one half and truncating cannot miss it.
    const auto licznik = [a](double potega) -> std::optional<std::int64_t> {
        const auto m = static_cast<std::int64_t>(a * potega + 0.5);
        if (static_cast<double>(m) / potega != a) return std::nullopt;
        return m;
    };
    // When some m / 10^k reads back, so does m * 10^(8-k) / 10^8 (the same
    // number, rounded once): a number none reads back to fails at k = 8
    // alone.
    if (!licznik(1e8)) return nullptr;
    for (int k = 1; k <= 8; ++k) {
        const auto m = licznik(Potegi[k - 1]);
        if (!m) continue;
        char cyfry[16];
        const char *koniec = std::to_chars(cyfry, cyfry + sizeof cyfry, *m).ptr;
        const int n = static_cast<int>(koniec - cyfry);
        if (n > k) { // dig.its
            std::memcpy(wy, cyfry, static_cast<std::size_t>(n - k));
            wy += n - k;
            *wy++ = '.';
        } else { // 0.[000]digits
            *wy++ = '0';
            *wy++ = '.';
            std::memset(wy, '0', static_cast<std::size_t>(k - n));
            wy += k - n;
        }
        const int po_kropce = n > k ? k : n;
        std::memcpy(wy, koniec - po_kropce, static_cast<std::size_t>(po_kropce));
        return wy + po_kropce;
    }
    return nullptr;
}

// Writes the text of x into `wy` (at least 32 characters) and returns its
// end.
char *Tekst_Liczby(double x, char *wy) {
    if (!std::isfinite(x)) {
        std::memcpy(wy, "null", 4);
        return wy + 4;
    }
    if (std::signbit(x)) *wy++ = '-';
    const double a = std::fabs(x);
    // A whole number below 10^15 (the most of a design's zeros and round
    // values): its digits and ".0", as the general form writes it.
    if (a < 1e15 && a == std::floor(a)) {
        const auto [koniec, blad] = std::to_chars(wy, wy + 16, static_cast<std::int64_t>(a));
        (void)blad; // 16 digits hold any whole number below 10^15
        std::memcpy(koniec, ".0", 2);
        return koniec + 2;
    }
    if (a >= 1e-4 && a < 1e15) {
        // Not whole: "dig.its" or "0.[000]digits", the shortest digits in
        // fixed notation (at most 22 characters).
        if (a < 1e7) {
            char *koniec = Krotki_Ulamek(a, wy);
            if (koniec != nullptr) return koniec;
        }
        return std::to_chars(wy, wy + 24, a, std::chars_format::fixed).ptr;
    }
    // Below 10^-4 or from 10^15 up: d[.igits]e±XX
    char cyfry[32];
    int wykladnik = 0;
    const int k = Cyfry(a, cyfry, wykladnik);
    *wy++ = cyfry[0];
    if (k > 1) {
        *wy++ = '.';
        std::memcpy(wy, cyfry + 1, static_cast<std::size_t>(k - 1));
        wy += k - 1;
    }
    *wy++ = 'e';
    *wy++ = wykladnik < 0 ? '-' : '+';
    const int e = std::abs(wykladnik);
    if (e < 10) *wy++ = '0';
    wy = std::to_chars(wy, wy + 3, e).ptr;
    return wy;
}

void Dopisz_Liczbe(std::string &wy, double x) {
    char tekst[48];
    wy.append(tekst, static_cast<std::size_t>(Tekst_Liczby(x, tekst) - tekst));
}

// The bytes of an ill-formed sequence that one U+FFFD stands for: the lead
// byte and those of its continuation bytes that could still have followed
// it (the longest valid prefix, as the Unicode standard recommends).
std::size_t Zla_Sekwencja(std::string_view t) {
    const auto b0 = static_cast<unsigned char>(t[0]);
    std::size_t dlugosc = 0;
    unsigned char od = 0x80, do_ = 0xBF; // the second byte's range
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        dlugosc = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        dlugosc = 3;
        if (b0 == 0xE0) od = 0xA0;
        if (b0 == 0xED) do_ = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        dlugosc = 4;
        if (b0 == 0xF0) od = 0x90;
        if (b0 == 0xF4) do_ = 0x8F;
    } else {
        return 1;
    }
    std::size_t i = 1;
    for (; i < dlugosc && i < t.size(); ++i) {
        const auto b = static_cast<unsigned char>(t[i]);
        const bool dobry = i == 1 ? (b >= od && b <= do_) : (b & 0xC0) == 0x80;
        if (!dobry) break;
    }
    return i;
}

// The characters of a plain name: ASCII letters, digits and underscores.
constexpr std::array<bool, 256> Znaki_Zwykle = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return t;
}();

// Printable ASCII that a JSON text holds as it is: not '"', '\\' or DEL.
constexpr std::array<bool, 256> Ascii_Bez_Ucieczki = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x7F; ++c)
        t[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return t;
}();

void Dopisz_Tekst(std::string &wy, std::string_view t) {
    static constexpr char hex[] = "0123456789abcdef";
    wy += '"';
    const char *p = t.data();
    const char *const koniec = p + t.size();
    while (p != koniec) {
        // A run that needs no escape (printable ASCII and well-formed UTF-8),
        // copied whole.
        const char *k = p;
        for (;;) {
            while (k != koniec && Ascii_Bez_Ucieczki[static_cast<unsigned char>(*k)])
                ++k;
            if (k == koniec || (*k & 0x80) == 0) break;
            const std::size_t n =
                Sekwencja_Utf8(std::string_view(k, static_cast<std::size_t>(koniec - k)));
            if (n == 0 || Znak_C1(k, n)) break;
            k += n;
        }
        if (k != p) {
            wy.append(p, static_cast<std::size_t>(k - p));
            p = k;
            continue;
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c == 0xC2 &&
            Znak_C1(p, Sekwencja_Utf8(std::string_view(p, static_cast<std::size_t>(koniec - p))))) {
            // A C1 control, escaped as the C0 ones are.
            wy += "\\u00";
            wy += hex[static_cast<unsigned char>(p[1]) >> 4];
            wy += hex[static_cast<unsigned char>(p[1]) & 0xF];
            p += 2;
            continue;
        }
        if (c >= 0x80) { // not UTF-8: U+FFFD
            wy += "\xEF\xBF\xBD";
            p += Zla_Sekwencja(std::string_view(p, static_cast<std::size_t>(koniec - p)));
            continue;
        }
        ++p;
        switch (c) {
        case '"':
            wy += "\\\"";
            break;
        case '\\':
            wy += "\\\\";
            break;
        case '\b':
            wy += "\\b";
            break;
        case '\f':
            wy += "\\f";
            break;
        case '\n':
            wy += "\\n";
            break;
        case '\r':
            wy += "\\r";
            break;
        case '\t':
            wy += "\\t";
            break;
        default:
            if (c < 0x20) {
                wy += "\\u00";
                wy += hex[c >> 4];
                wy += hex[c & 0xF];
            } else {
                wy += static_cast<char>(c);
            }
        }
    }
    wy += '"';
}

// A line end and the spaces of the deeper indents, copied from here.
constexpr std::string_view Linia = "\n                                                  "
                                   "                                              ";

} // namespace

std::string Liczba_Json(double x) {
    std::string wynik;
    Dopisz_Liczbe(wynik, x);
    return wynik;
}

TPisarzJson::TPisarzJson(std::string &wyjscie, int wciecie) : wy_(wyjscie), wciecie_(wciecie) {}

void TPisarzJson::Nowa_Linia() {
    const std::size_t wciecie = Wciecie();
    if (wciecie < Linia.size()) {
        wy_.append(Linia.substr(0, wciecie + 1));
    } else {
        wy_ += '\n';
        wy_.append(wciecie, ' ');
    }
}

void TPisarzJson::Przed_Wartoscia() {
    if (po_kluczu_) {
        po_kluczu_ = false;
        return;
    }
    if (pelne_.empty()) return; // the outermost value
    Nowy_Element();
}
void TPisarzJson::Nowy_Element() {
    if (pelne_.back()) wy_ += ',';
    pelne_.back() = true;
    Nowa_Linia();
}

char *TPisarzJson::Zwykly_Klucz(std::string_view nazwa, char *p) {
    // The line and the most indent there is room for, copied whole (the
    // indent's surplus is written over).
    constexpr std::size_t Linia_Klucza = 1 + 64;
    static_assert(Linia.size() >= Linia_Klucza && 2 + 64 + 64 + 4 <= Miejsce_Klucza);
    const std::size_t wciecie = Wciecie();
    if (nazwa.size() > 64 || wciecie > 64) return nullptr;
    // The comma when the element is not the first.
    *p = ',';
    p += pelne_.back() ? 1 : 0;
    std::memcpy(p, Linia.data(), Linia_Klucza);
    p += 1 + wciecie;
    *p++ = '"';
    // A name of letters, digits and underscores, as every name here is,
    // copied as it is checked.
    bool zwykly = true;
    for (const char c : nazwa) {
        *p++ = c;
        zwykly &= Znaki_Zwykle[static_cast<unsigned char>(c)];
    }
    if (!zwykly) return nullptr;
    pelne_.back() = true;
    std::memcpy(p, "\": ", 3);
    return p + 3;
}

void TPisarzJson::Klucz(std::string_view nazwa) {
    po_kluczu_ = true;
    char kawalek[Miejsce_Klucza];
    if (const char *koniec = Zwykly_Klucz(nazwa, kawalek)) {
        wy_.append(kawalek, static_cast<std::size_t>(koniec - kawalek));
        return;
    }
    Nowy_Element();
    Dopisz_Tekst(wy_, nazwa);
    wy_ += ": ";
}

void TPisarzJson::Pole(std::string_view nazwa, double x) {
    char kawalek[Miejsce_Klucza + 48];
    if (char *koniec = Zwykly_Klucz(nazwa, kawalek)) {
        koniec = Tekst_Liczby(x, koniec);
        wy_.append(kawalek, static_cast<std::size_t>(koniec - kawalek));
        return;
    }
    Klucz(nazwa);
    Liczba(x);
}

void TPisarzJson::Poczatek(char znak) {
    Przed_Wartoscia();
    wy_ += znak;
    pelne_.push_back(false);
}

void TPisarzJson::Koniec(char znak) {
    const bool pelny = pelne_.back();
    pelne_.pop_back();
    if (pelny) Nowa_Linia();
    wy_ += znak;
}

void TPisarzJson::Poczatek_Obiektu() {
    Poczatek('{');
}
void TPisarzJson::Koniec_Obiektu() {
    Koniec('}');
}
void TPisarzJson::Poczatek_Tablicy() {
    Poczatek('[');
}
void TPisarzJson::Koniec_Tablicy() {
    Koniec(']');
}

void TPisarzJson::Liczba(double x) {
    Przed_Wartoscia();
    Dopisz_Liczbe(wy_, x);
}

void TPisarzJson::Tekst(std::string_view tekst) {
    Przed_Wartoscia();
    Dopisz_Tekst(wy_, tekst);
}

void TPisarzJson::Logiczna(bool b) {
    Przed_Wartoscia();
    wy_ += b ? "true" : "false";
}

void TPisarzJson::Null() {
    Przed_Wartoscia();
    wy_ += "null";
}

} // namespace trevana

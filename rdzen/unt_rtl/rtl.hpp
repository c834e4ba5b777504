// Our own run-time layer: number <-> text with a decimal comma, the "%8.2f"
// pattern, floating-point arithmetic that raises errors instead of producing
// infinities or NaNs, and the one error type of the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rtl {

// The one error type: carries the message text shown to the user.
class TBlad : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Messages of floating-point faults.
inline constexpr const char *kDzieleniePrzezZero = "Floating point division by zero";
inline constexpr const char *kNiedozwolonaOperacja = "Invalid floating point operation";
inline constexpr const char *kNadmiar = "Floating point overflow";

// ---------------------------------------------------------------------------
// Texts -> numbers. A number is written with the decimal comma: blanks around
// it, an optional sign, digits with at most one decimal comma, an optional
// exponent (E or e, an optional sign and digits). Blanks are spaces and tabs
// (a value pasted from a spreadsheet carries a tab); any other character,
// a no-break space among them, is outside the grammar.
//
// A text that matches the grammar is a number even when no double holds
// it: too large raises "Floating point overflow" (kNadmiar) in every form
// below, like any other floating-point fault, instead of taking a fallback;
// too small reads as zero or the nearest subnormal.

// The value of the text, or nothing when the text is not a number.
std::optional<double> Sprobuj_Liczbe(std::string_view tekst);
// Lenient form: the fallback when the text is not a number.
double Liczba_Lub(std::string_view tekst, double domyslna);
// Strict form: raises "'%s' is not a valid floating point value".
double Liczba(std::string_view tekst);

// Decimal integer (32-bit, optional sign, leading blanks allowed: spaces
// and tabs; nothing may follow the digits).
std::optional<std::int32_t> Sprobuj_Calkowita(std::string_view tekst);
// Raises "''%s'' is not a valid integer value".
std::int32_t Calkowita(std::string_view tekst);
// Lenient form.
std::int32_t Calkowita_Lub(std::string_view tekst, std::int32_t domyslna);

// "TRUE"/"FALSE" in any letter case; a number is true when it is not zero.
// Raises "'%s' is not a valid boolean value" (or the overflow of a number).
bool Logiczna(std::string_view tekst);
// "TRUE" or "FALSE".
const char *Tekst_Logiczny(bool wartosc);

// ---------------------------------------------------------------------------
// Numbers -> texts.

// "%8.2f" with the decimal comma: two decimals, at least 8 characters,
// right-aligned; halves rounded away from zero on the value's
// 18-significant-digit decimal expansion.
std::string Format_8_2f(double wartosc);
// printf-like "%s" substitution with a single argument, used for the
// message patterns of the text table and the result captions. Each "%s" is
// replaced by `tekst`; "%8.2f" by Format_8_2f(liczba).
std::string Wstaw(std::string_view wzor, std::string_view tekst);
std::string Wstaw(std::string_view wzor, double liczba);

// A text from a file or a field quoted in a message: whole when it has at
// most Maks_Cytatu characters (UTF-8 code points), else its first
// Maks_Cytatu characters and "…", so that a huge text cannot make a huge
// message. Every message of this layer that quotes a text uses it.
inline constexpr std::size_t Maks_Cytatu = 40;
std::string Cytat(std::string_view tekst);

// Decimal integer as text.
std::string Tekst_Calkowitej(std::int64_t wartosc);

// The numbers of the program as texts, every one with the decimal comma.
//
// For the reports and messages: `cyfry` significant digits ("%.*g"), or
// exactly `miejsca` decimals ("%.*f"); a negative zero is written as zero, a
// value that is not finite as "—".
std::string Tekst_Liczby(double x, int cyfry = 6);
std::string Tekst_Miejsc(double x, int miejsca);
// As the window writes a number into a field: rounded, halves away from
// zero on the shortest decimal text of the value, to the digit of 10^miejsce
// (Tekst_Do_Miejsca: -4 is 0,0001) or to `cyfry` significant digits
// (Tekst_Cyfr), with no trailing zeros and no minus before a zero: 0.252 ->
// "0,252", 2.0106 to four digits -> "2,011". A value that is not finite is
// written as C++ writes it ("inf", "nan").
std::string Tekst_Do_Miejsca(double x, int miejsce);
std::string Tekst_Cyfr(double x, int cyfry);

// Rounding to the nearest integer, halves to the even neighbour (pixels).
// Raises "Invalid floating point operation" when the value does not fit.
std::int32_t Zaokraglij(double wartosc);

// ---------------------------------------------------------------------------
// Checked floating-point arithmetic. Every operation on an `R` raises TBlad
// with the platform's message at the first faulting operation, so that no
// NaN or infinity can reach a stored value:
//   x / 0 (x not 0)             "Floating point division by zero"
//   0 / 0, sqrt(<0), pow(<0, y) "Invalid floating point operation"
//   a finite result too large   "Floating point overflow"
class R {
public:
    constexpr R(double x) : v_(x) {} // NOLINT: implicit by design, so formulas read plainly
    constexpr double v() const { return v_; }

    friend R operator+(R a, R b);
    friend R operator-(R a, R b);
    friend R operator*(R a, R b);
    friend R operator/(R a, R b);
    friend R operator-(R a) { return R(-a.v_); }
    friend bool operator<(R a, R b) { return a.v_ < b.v_; }
    friend bool operator>(R a, R b) { return a.v_ > b.v_; }
    friend bool operator<=(R a, R b) { return a.v_ <= b.v_; }
    friend bool operator>=(R a, R b) { return a.v_ >= b.v_; }
    friend bool operator==(R a, R b) { return a.v_ == b.v_; }

private:
    double v_;
};

R pierwiastek(R x);   // square root
R potega(R x, R y);   // real power x^y, x >= 0 (0^y = 0 for y > 0)
R modul(R x);         // absolute value
R wieksza(R a, R b);  // max; a when both are equal
R mniejsza(R a, R b); // min; a when both are equal
// Checks a plain double computed elsewhere: NaN -> invalid operation,
// infinity -> overflow.
double sprawdz(double x);

// Whether `a` exceeds `b` by more than the rounding of a sum of a few terms
// (4 ulps of the larger): dimensions that add up to another in decimal, such
// as 0,2942 + 0,5762 = 0,8704, are not taken to exceed it.
bool Przekracza(double a, double b);

// Pi to full double precision.
inline constexpr double Pi = 3.14159265358979323846;

} // namespace rtl

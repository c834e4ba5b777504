// The numbers of a calculation report, by one precision rule:
//   - a force [kN] or a moment [kNm] to two decimals (Tekst_Sily), rounded as
//     the window's result labels round them;
//   - a utilisation to three decimals (Tekst_Wykorzystania);
//   - any other computed quantity to four significant digits (Tekst_Wielkosci),
//     the integer part always whole, without trailing zeros;
//   - a second moment [m⁴] as a power of ten (Tekst_Potegi): "6,75 × 10⁻⁴";
//   - an input value as it was read (Tekst_Danej): the fewest digits that
//     read back as the value.
// Never in e-notation: a value below 10⁻⁴ or from 10¹⁵ on is written as
// "1,964 × 10⁻⁵". A negative value carries the minus sign of the formulas,
// "−" (U+2212); a negative zero is zero; a value that is not finite is "—".
#pragma once

#include <string>
#include <utility>

namespace rtl {

std::string Tekst_Sily(double x);
std::string Tekst_Wykorzystania(double x);
std::string Tekst_Wielkosci(double x, int cyfry = 4);
std::string Tekst_Potegi(double x, int cyfry = 4);
std::string Tekst_Danej(double x);
// A force or moment read from the input: two decimals, or as it was read
// when it has more.
std::string Tekst_Danej_Sily(double x);

// The value of a text these functions wrote (for the tests and for
// Tekst_Wobec); none for "—".
double Wartosc_Tekstu_Raportu(const std::string &tekst);

// A value beside a bound it is compared with ("η = 1,0004 > 1"): `tekst`
// (the value as its rule writes it), or, where that would put the value on
// the bound or on its other side, the value with as many more significant
// digits as it takes.
std::string Tekst_Wobec(double x, double granica, std::string tekst);
// Two values compared with each other ("λ = 34,144 > λlim = 34,136"): each
// as `zapis` writes it, or, where those texts would be equal while the values
// differ, both with as many significant digits as it takes to tell them apart.
std::pair<std::string, std::string> Teksty_Pary(double a, double b,
                                                std::string (*zapis)(double) = nullptr);

} // namespace rtl

// The N–M interaction diagram as data, like the section drawing: primitives
// in pixel coordinates of an image (column to the right, row downwards), so
// that the window and the PDF of the report paint the same thing. M runs to
// the right, N upwards (compression positive).
#pragma once

#include "rdzen/unt_trevana/nosnosc.hpp"
#include "rdzen/unt_trevana/rysunek.hpp"

#include <cstdint>
#include <string>

namespace trevana {

// The diagram of `wynik` (its curve must be there) for an image of
// szerokosc x wysokosc pixels: white background, grid with labelled ticks,
// the axes through zero with their names, the line N = NEd, the curve, and
// the design points (MEd, NEd) of the utilisations, each marked and
// labelled. Jezyk 0 Polish, 1 English (the labels of the points). With
// `nieaktualne` (the input changed since the calculation) the design points
// are grey.
TRysunek Rysuj_Wykres(const TWynikNosnosci &wynik, std::uint8_t Jezyk, int szerokosc, int wysokosc,
                      bool nieaktualne = false);

// A step of a diagram's grid: 1, 2 or 5 times a power of ten, so that
// `zakres` takes about `podzialki` steps.
double Krok_Siatki(double zakres, int podzialki);
// A tick's value as printed: the decimal comma, no trailing zeros.
std::string Tekst_Podzialki(double x);
// A grid line of a diagram with its tick's value: vertical at column x from
// row gorny to dolny, the value under it; horizontal at row y from column
// lewy to prawy, the value left of it.
void Pionowa_Linia_Siatki(TRysunek &r, int x, int gorny, int dolny, double wartosc);
void Pozioma_Linia_Siatki(TRysunek &r, int y, int lewy, int prawy, double wartosc);

// Colours of the diagram.
inline constexpr TKolor Kolor_Krzywej{0, 70, 170};
inline constexpr TKolor Kolor_Siatki{225, 225, 225};
inline constexpr TKolor Kolor_MNS{200, 30, 30};
inline constexpr TKolor Kolor_MNK{0, 130, 60};
inline constexpr TKolor Kolor_I_Rzedu{90, 60, 160};
inline constexpr TKolor Kolor_Nieaktualny{160, 160, 160};

} // namespace trevana

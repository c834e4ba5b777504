// The bilingual text table: 28 pairs, the text of pair k in language j
// (0 Polish, 1 English) at index 2k + j. UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trevana {

inline constexpr int Liczba_Tekstow = 56;
extern const std::array<std::string_view, Liczba_Tekstow> Teksty;

// Teksty[2k + Jezyk].
inline std::string_view Tekst(int para, std::uint8_t Jezyk) {
    return Teksty[static_cast<std::size_t>(2 * para + Jezyk)];
}

} // namespace trevana

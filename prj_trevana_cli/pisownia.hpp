// How the program spells the texts that come from outside (file names,
// arguments, what a data file holds) in what it prints: a name that is not
// UTF-8 keeps its bytes traceable, and no control character reaches a
// terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevana {

// The length of the UTF-8 sequence at the start of `t` (not empty), 0 when
// it is not one (a stray, overlong or surrogate sequence, or one cut short).
inline std::size_t Sekwencja_Utf8(std::string_view t) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const auto ciag = [&](std::size_t i) { return i < t.size() && (b(i) & 0xC0) == 0x80; };
    const unsigned char b0 = b(0);
    if (b0 < 0x80) return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) return ciag(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!ciag(1) || !ciag(2)) return 0;
        if (b0 == 0xE0 && b(1) < 0xA0) return 0;  // overlong
        if (b0 == 0xED && b(1) >= 0xA0) return 0; // a surrogate
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (!ciag(1) || !ciag(2) || !ciag(3)) return 0;
        if (b0 == 0xF0 && b(1) < 0x90) return 0;  // overlong
        if (b0 == 0xF4 && b(1) >= 0x90) return 0; // above U+10FFFF
        return 4;
    }
    return 0;
}

// Whether the UTF-8 sequence of `n` bytes at `p` is a C1 control character
// (U+0080 to U+009F), which a terminal may take for a command.
inline bool Znak_C1(const char *p, std::size_t n) {
    return n == 2 && static_cast<unsigned char>(p[0]) == 0xC2 &&
           static_cast<unsigned char>(p[1]) <= 0x9F;
}

// A file name as text: each byte that is not part of a well-formed UTF-8
// sequence written "\xHH" (lower-case hex digits), the rest as it is. The
// JSON member "file", the report's data file and the PDF's name spell a
// name so.
std::string Pisownia_Nazwy(std::string_view nazwa);

// A text for a terminal: the C0 controls other than the line feed, and DEL,
// written "\x1b"; the C1 controls "\u009b"; bytes that are not UTF-8
// "\xHH". Line ends stay.
std::string Bez_Znakow_Sterujacych(std::string_view tekst);

} // namespace trevana

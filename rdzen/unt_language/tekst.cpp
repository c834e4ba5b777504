/*
 * Copies the pattern from left to right and swaps each marker for its value; braces that form no
 * marker, such as {0} or {12}, stay as text.
 */
#include "rdzen/unt_language/tekst.hpp"

namespace trevana {

std::string Wypelnij(std::string_view wzor, std::span<const std::string_view> wartosci) {
    std::string wynik;
    wynik.reserve(wzor.size() + 16 * wartosci.size());
    for (std::size_t i = 0; i < wzor.size(); ++i) {
        if (wzor[i] == '{' && i + 2 < wzor.size() && wzor[i + 2] == '}' && wzor[i + 1] >= '1' &&
            wzor[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(wzor[i + 1] - '1');
            if (k < wartosci.size()) wynik += wartosci[k];
            // With the loop's own step this passes all three characters.
            i += 2;
        } else {
            wynik += wzor[i];
        }
    }
    return wynik;
}

} // namespace trevana

// The one way the program writes a text in two languages. Every caption,
// message and sentence that follows the language is a pair, Polish and
// English (UTF-8), in a table tied to an enum that names it: one enumerator
// per pair, in the table's order, and a closing enumerator Koniec_ that
// names none. A table with a pair too many does not compile, one with a pair
// too few leaves an empty pair, which Pelna refuses at compile time:
//
//   enum class TNapisDialogu : std::uint8_t { Tytul, Przycisk_OK, Koniec_ };
//   constexpr TTabela<TNapisDialogu> Napisy_Dialogu = {{
//       {"Rozmieść pręty", "Arrange bars"},
//       {"OK", "OK"},
//   }};
//   static_assert(Pelna(Napisy_Dialogu));
//   constexpr const TTabela<TNapisDialogu> &Tabela(TNapisDialogu) { return Napisy_Dialogu; }
//
// Tekst(TNapisDialogu::Tytul, jezyk) then picks the text (0 Polish, any
// other value English); a text with values marks their places with {1} to
// {9}: Tekst(e, jezyk, {"12", "0,4"}).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace trevana {

// One text in both languages.
struct TPara {
    std::string_view pl;
    std::string_view en;
};

// The number of texts an enum names: the value of its closing enumerator.
template <typename E>
inline constexpr std::size_t Liczba_Tekstow_W = static_cast<std::size_t>(E::Koniec_);

// The table of the texts of an enum, in the order of its enumerators.
template <typename E> using TTabela = std::array<TPara, Liczba_Tekstow_W<E>>;

// Whether every pair of the table has both its texts.
template <std::size_t N> constexpr bool Pelna(const std::array<TPara, N> &tabela) {
    for (const TPara &para : tabela)
        if (para.pl.empty() || para.en.empty()) return false;
    return true;
}

// The text of a pair in language `jezyk` (0 Polish, else English).
constexpr std::string_view Tekst(const TPara &para, std::uint8_t jezyk) {
    return jezyk == 0 ? para.pl : para.en;
}

// The text `e` names, from the table that Tabela(e), declared beside its
// enum, gives.
template <typename E> constexpr std::string_view Tekst(E e, std::uint8_t jezyk) {
    return Tekst(Tabela(e)[static_cast<std::size_t>(e)], jezyk);
}

// `wzor` with the values in place of the markers {1} to {9}, in one pass: a
// value is written as it is, never searched for markers; a marker without a
// value is left out.
std::string Wypelnij(std::string_view wzor, std::span<const std::string_view> wartosci);
inline std::string Wypelnij(std::string_view wzor,
                            std::initializer_list<std::string_view> wartosci) {
    return Wypelnij(wzor, std::span<const std::string_view>(wartosci.begin(), wartosci.size()));
}

// The text `e` names, with its values.
template <typename E>
std::string Tekst(E e, std::uint8_t jezyk, std::initializer_list<std::string_view> wartosci) {
    return Wypelnij(Tekst(e, jezyk), wartosci);
}

} // namespace trevana

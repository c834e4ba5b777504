// What the modules of the data files share inside this layer (not for their
// callers, who include plik_io.hpp): the number and character forms of the
// messages, the code page's test of a character, the byte-order marks, and
// each format's writer and reader for the dispatch in plik_io.cpp.
#pragma once

#include "pliki/plik_io.hpp"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trevana::plik_io {

// "12": a count or a line number, for messages.
std::string Nr(qint64 wartosc);
// "0x81": a byte of a file, for messages.
std::string Bajt(char c);
// "U+0436": a character's code point, for messages.
std::string Kod_Znaku(char32_t kod);
// A character named by its code point and, where it can be shown, itself.
std::string Opis_Kodu(char32_t kod);
// Whether the Windows-1250 code page has the character.
bool Znak_Cp1250(char32_t kod);

// The offset of the first byte of `tekst` that does not belong to UTF-8
// text (through iconv); none when the whole text is UTF-8.
std::optional<std::size_t> Pierwszy_Blad_Utf8(std::string_view tekst);

// Byte-order marks, for the messages about files in another encoding.
inline constexpr const char *Bom_Utf8 = "\xEF\xBB\xBF";
bool Bom_Utf16(QByteArrayView v);

// The text format in the Windows-1250 code page (kodowanie.cpp).
QByteArray Bajty_Tekstu(const TDanePliku &dane);
TDanePliku Czytaj_Tekst(const QByteArray &bajty);

// The XML form in UTF-8 (plik_xml.cpp).
QByteArray Bajty_Xml(const TDanePliku &dane);
TDanePliku Czytaj_Xml(const QByteArray &bajty);

} // namespace trevana::plik_io

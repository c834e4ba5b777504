// Data files on disk: the text format in the Windows-1250 code page, and an
// XML form of the same input set. A save replaces the old file only when the
// new one is complete; a load returns a whole input set or raises an error.
// Uses Qt Core only (no widgets, no display).
#pragma once

#include "rdzen/unt_trevana/plik_danych.hpp"

#include <QByteArray>
#include <QString>
#include <optional>

namespace trevana {

enum class TFormatPliku { Tekst, Xml };

// The largest file a load accepts [bytes]; a data file has a few hundred.
inline constexpr qint64 Maks_Rozmiar_Pliku = 1024 * 1024;
// The largest XML data file [bytes]: a 50-bar input set takes about 3 KiB.
// The limit bounds the work of the XML reader on a crafted file.
inline constexpr qint64 Maks_Rozmiar_Xml = 64 * 1024;

// The bytes of a saved file. Raises rtl::TBlad when the input set cannot be
// written in that format, before anything is written. One character rule
// holds for both formats: a text holds Windows-1250 characters without line
// breaks (XML: nor the control characters XML cannot hold). Also refused: a
// bar count outside 1..50, and a file over the size limit of its format
// (which a load would refuse).
QByteArray Bajty_Pliku(const TDanePliku &dane, TFormatPliku format);

// The format of a file's content: XML when its first character other than a
// byte-order mark (UTF-8 or UTF-16) and white space is '<', else the text
// format.
TFormatPliku Rozpoznaj_Format(const QByteArray &bajty);

// Reads an input set from the bytes of a file, checked whole: the input set,
// or rtl::TBlad naming the cause and the line that fails. Without a format,
// it is recognised by the content. Whatever it returns, Bajty_Pliku writes
// in the same format, and that reads back as the same input set.
TDanePliku Czytaj_Bajty(const QByteArray &bajty, std::optional<TFormatPliku> format = std::nullopt);

// Writes the input set to `sciezka`. Raises rtl::TBlad with the I/O error's
// message on failure; a file it was replacing is then left intact. A device
// is written in place; a named pipe, a socket or a folder is refused without
// being opened.
void Zapisz_Plik(const QString &sciezka, const TDanePliku &dane, TFormatPliku format);

// Reads an input set from a regular file (links followed); anything else is
// refused without blocking. Without a format, it is recognised by the
// content. Raises rtl::TBlad (I/O error, or the first line that fails,
// named).
TDanePliku Wczytaj_Plik(const QString &sciezka, std::optional<TFormatPliku> format = std::nullopt);
// The same for a name given as the bytes the system takes, byte for byte
// (a name that is not valid UTF-8 included).
TDanePliku Wczytaj_Plik(const QByteArray &nazwa, std::optional<TFormatPliku> format = std::nullopt);

} // namespace trevana

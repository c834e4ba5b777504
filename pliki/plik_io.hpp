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

// The bytes of a saved file. Raises rtl::TBlad when the input set cannot be
// written in that format (a character outside Windows-1250, a character that
// XML cannot hold, a bar count outside 1..50), before anything is written.
QByteArray Bajty_Pliku(const TDanePliku &dane, TFormatPliku format);

// The format of a file's content: XML when its first character other than a
// byte-order mark and white space is '<', else the text format.
TFormatPliku Rozpoznaj_Format(const QByteArray &bajty);

// Reads an input set from the bytes of a file, checked whole: the input set,
// or rtl::TBlad naming the line that fails. Without a format, it is
// recognised by the content.
TDanePliku Czytaj_Bajty(const QByteArray &bajty, std::optional<TFormatPliku> format = std::nullopt);

// Writes the input set to `sciezka`. Raises rtl::TBlad with the I/O error's
// message on failure; a file it was replacing is then left intact.
void Zapisz_Plik(const QString &sciezka, const TDanePliku &dane, TFormatPliku format);

// Reads an input set. Without a format, it is recognised by the content.
// Raises rtl::TBlad (I/O error, or the first line that fails, named).
TDanePliku Wczytaj_Plik(const QString &sciezka, std::optional<TFormatPliku> format = std::nullopt);

} // namespace trevana

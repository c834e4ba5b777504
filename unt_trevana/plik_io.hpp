// Data files on disk: the text format in the Windows-1250 code page, and an
// XML form of the same input set. A save replaces the old file only when the
// new one is complete; a load returns a whole input set or raises an error.
// Uses Qt Core only (no widgets, no display).
#pragma once

#include "plik_danych.hpp"

#include <QString>
#include <optional>

namespace trevana {

enum class TFormatPliku { Tekst, Xml };

// Writes the input set to `sciezka`. Raises rtl::TBlad with the I/O error's
// message on failure; a file it was replacing is then left intact.
void Zapisz_Plik(const QString &sciezka, const TDanePliku &dane, TFormatPliku format);

// Reads an input set. Without a format, it is recognised by the content.
// Raises rtl::TBlad (I/O error, or the first line that fails, named).
TDanePliku Wczytaj_Plik(const QString &sciezka, std::optional<TFormatPliku> format = std::nullopt);

} // namespace trevana

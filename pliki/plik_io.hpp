// Data files on disk: the text format in the Windows-1250 code page, and an
// XML form of the same input set. A save replaces the old file only when the
// new one is complete; a load returns a whole input set or raises an error.
// Uses Qt Core only (no widgets, no display).
#pragma once

#include "rdzen/unt_rtl/rtl.hpp"
#include "rdzen/unt_trevana/plik_danych.hpp"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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

// Why a file could not be written.
enum class TPrzyczynaZapisu : std::uint8_t {
    Inna,                    // another error of the system (its message says which)
    Brak_Miejsca,            // the disk (or the user's quota) is full
    System_Tylko_Do_Odczytu, // the file system is mounted read-only
    Folder_Bez_Zapisu,       // the folder may not be written to (its permissions)
    Plik_Tylko_Do_Odczytu,   // the file to be replaced may not be written to
    Brak_Folderu,            // the folder does not exist
    Folder,                  // the name is a folder's
    Nie_Plik,                // the name is a named pipe's or a socket's
    Niepelny,                // the file on the disk is not as long as what was written
};

// A failed write: the cause, and the system's own words for it (for Nie_Plik
// what the name is, "a named pipe (FIFO)"). what() is the message a data
// file's save gives: the system's words, or what the name is.
class TBladZapisu : public rtl::TBlad {
public:
    TBladZapisu(const std::string &komunikat, TPrzyczynaZapisu przyczyna, std::string systemowy)
        : rtl::TBlad(komunikat), Przyczyna(przyczyna), Systemowy(std::move(systemowy)) {}
    TPrzyczynaZapisu Przyczyna;
    std::string Systemowy;
};

// Writes `bajty` to `sciezka`, whole or not at all. A regular file or a new
// name: the bytes go to a temporary file in the same folder, which is
// synced to the disk, checked for its length and only then renamed over the
// old file; on any failure the old file is left as it was and no temporary
// file stays behind (a process killed on the way leaves none either, where
// the file system has unnamed temporary files). A device is written in
// place; a named pipe, a socket or a folder is refused without being opened.
// Raises TBladZapisu. The data file's save and the PDF report both write
// through it.
void Zapisz_Bajty(const QString &sciezka, const QByteArray &bajty);

// Writes the input set to `sciezka` (Zapisz_Bajty). Raises rtl::TBlad when
// the input set cannot be written in that format, before the file is
// touched, or TBladZapisu.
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

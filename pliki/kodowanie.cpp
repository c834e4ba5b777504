// The text form of a data file: its lines in the Windows-1250 code page
// (through glibc's iconv), CR LF line ends; and the forms of bytes and
// characters the messages of every format use.
#include "pliki/plik_io_wspolne.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <string>
#include <vector>

namespace trevana {

using rtl::TBlad;
using namespace plik_io;

namespace {

// ---------------------------------------------------------------------------
// The Windows-1250 code page, through glibc's iconv.

constexpr const char *Cp1250 = "WINDOWS-1250";

class TKonwerter {
public:
    TKonwerter(const char *do_kodu, const char *z_kodu) : cd_(iconv_open(do_kodu, z_kodu)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw TBlad(std::string("Character conversion ") + z_kodu + " -> " + do_kodu +
                        " is not available: " + std::strerror(errno));
    }
    ~TKonwerter() { iconv_close(cd_); }
    TKonwerter(const TKonwerter &) = delete;
    TKonwerter &operator=(const TKonwerter &) = delete;

    // Converts the whole text into `wynik`; on failure returns the offset of
    // the sequence that could not be converted (an incomplete one at the end
    // included).
    std::optional<std::size_t> Konwertuj(std::string_view tekst, std::string &wynik) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        wynik.assign(tekst.size() * 4 + 4, '\0');
        char *we = const_cast<char *>(tekst.data());
        std::size_t we_zostalo = tekst.size();
        char *wy = wynik.data();
        std::size_t wy_zostalo = wynik.size();
        if (iconv(cd_, &we, &we_zostalo, &wy, &wy_zostalo) == static_cast<std::size_t>(-1))
            return static_cast<std::size_t>(we - tekst.data());
        wynik.resize(wynik.size() - wy_zostalo);
        return std::nullopt;
    }

private:
    iconv_t cd_;
};

// The UTF-8 sequence at the start of `tekst`, for messages.
std::string Opis_Znaku(std::string_view tekst) {
    const auto b0 = static_cast<unsigned char>(tekst[0]);
    const std::size_t dlugosc = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
    if (dlugosc > tekst.size()) return "";
    char32_t kod = dlugosc == 1 ? b0 : b0 & (0x7Fu >> dlugosc);
    for (std::size_t i = 1; i < dlugosc; ++i)
        kod = (kod << 6) | (static_cast<unsigned char>(tekst[i]) & 0x3Fu);
    return Opis_Kodu(kod);
}

// The Windows-1250 code page as two tables, made once through iconv: the
// character of each byte (251 of the 256 bytes have one), and the byte of
// each character (all of them below U+2200). A file is converted byte by
// byte through them, without a call into iconv for each line.
class TStronaKodowa {
public:
    static const TStronaKodowa &Cp1250_() {
        static const TStronaKodowa strona;
        return strona;
    }

    // The character of a byte; nullopt when the code page has none.
    std::optional<char32_t> Znak(unsigned char bajt) const {
        if (!jest_[bajt]) return std::nullopt;
        return znaki_[bajt];
    }
    // The byte of a character; nullopt when the code page has none.
    std::optional<unsigned char> Bajt_Znaku(char32_t kod) const {
        if (kod >= bajty_.size() || bajty_[kod] < 0) return std::nullopt;
        return static_cast<unsigned char>(bajty_[kod]);
    }

private:
    TStronaKodowa() {
        bajty_.fill(-1);
        TKonwerter konwerter("UTF-8", Cp1250);
        std::string utf8;
        for (int b = 0; b < 256; ++b) {
            const char bajt = static_cast<char>(b);
            if (konwerter.Konwertuj(std::string_view(&bajt, 1), utf8)) continue;
            const auto ucs4 =
                QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
            if (ucs4.size() != 1 || ucs4[0] >= bajty_.size()) continue;
            jest_[static_cast<std::size_t>(b)] = true;
            znaki_[static_cast<std::size_t>(b)] = ucs4[0];
            bajty_[ucs4[0]] = static_cast<std::int16_t>(b);
        }
    }

    std::array<bool, 256> jest_{};
    std::array<char32_t, 256> znaki_{};
    std::array<std::int16_t, 0x2200> bajty_{};
};

// Appends a character as UTF-8.
void Dopisz_Utf8(char32_t kod, std::string &wynik) {
    if (kod < 0x80) {
        wynik += static_cast<char>(kod);
    } else if (kod < 0x800) {
        wynik += static_cast<char>(0xC0 | (kod >> 6));
        wynik += static_cast<char>(0x80 | (kod & 0x3F));
    } else {
        // The code page has nothing above U+FFFF.
        wynik += static_cast<char>(0xE0 | (kod >> 12));
        wynik += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        wynik += static_cast<char>(0x80 | (kod & 0x3F));
    }
}

// A byte that stands for the same character in Windows-1250 and UTF-8:
// ASCII other than NUL (which goes through the code page's table).
bool Ascii(char c) {
    return (c & 0x80) == 0 && c != 0;
}

// A Windows-1250 text as UTF-8; on failure the offset of the byte the code
// page has no character for.
std::optional<std::size_t> Z_Cp1250(std::string_view tekst, std::string &wynik) {
    const TStronaKodowa &strona = TStronaKodowa::Cp1250_();
    wynik.clear();
    wynik.reserve(tekst.size() * 2);
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (Ascii(tekst[i])) {
            wynik += tekst[i]; // the same in both
            continue;
        }
        const auto znak = strona.Znak(static_cast<unsigned char>(tekst[i]));
        if (!znak) return i;
        Dopisz_Utf8(*znak, wynik);
    }
    return std::nullopt;
}

// A valid UTF-8 text in Windows-1250, appended to `wynik`; on failure the
// offset of the character the code page has none for.
std::optional<std::size_t> Do_Cp1250(std::string_view tekst, std::string &wynik) {
    const TStronaKodowa &strona = TStronaKodowa::Cp1250_();
    for (std::size_t i = 0; i < tekst.size();) {
        // A run of ASCII, the same in both, copied whole.
        std::size_t k = i;
        while (k < tekst.size() && (tekst[k] & 0x80) == 0)
            ++k;
        if (k > i) {
            wynik.append(tekst.substr(i, k - i));
            i = k;
            continue;
        }
        const auto b0 = static_cast<unsigned char>(tekst[i]);
        const std::size_t dlugosc = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
        char32_t kod = dlugosc == 1 ? b0 : b0 & (0x7Fu >> dlugosc);
        for (std::size_t j = 1; j < dlugosc; ++j)
            kod = (kod << 6) | (static_cast<unsigned char>(tekst[i + j]) & 0x3Fu);
        const auto bajt = strona.Bajt_Znaku(kod);
        if (!bajt) return i;
        wynik += static_cast<char>(*bajt);
        i += dlugosc;
    }
    return std::nullopt;
}

// Whether a text is valid UTF-8.
bool Poprawny_Utf8(std::string_view tekst) {
    if (std::all_of(tekst.begin(), tekst.end(), [](char c) { return (c & 0x80) == 0; }))
        return true;
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString wynik =
        dekoder(QByteArrayView(tekst.data(), static_cast<qsizetype>(tekst.size())));
    return !dekoder.hasError();
}

} // namespace

namespace plik_io {

std::optional<std::size_t> Pierwszy_Blad_Utf8(std::string_view tekst) {
    std::string wynik;
    return TKonwerter("UTF-8", "UTF-8").Konwertuj(tekst, wynik);
}

std::string Nr(qint64 wartosc) {
    return rtl::Tekst_Calkowitej(wartosc);
}

// "0x81": a byte of a file, for messages.
std::string Bajt(char c) {
    char tekst[8];
    std::snprintf(tekst, sizeof tekst, "0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(c)));
    return tekst;
}

// "U+0436": a character's code point, for messages.
std::string Kod_Znaku(char32_t kod) {
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "U+%04X", static_cast<unsigned>(kod));
    return tekst;
}

// A character for messages: "'ж' (U+0436)", or "U+FEFF" alone for one that
// cannot be seen (a control or format character, white space).
std::string Opis_Kodu(char32_t kod) {
    if (!QChar::isPrint(kod) || QChar::isSpace(kod)) return Kod_Znaku(kod);
    return "'" + QString::fromUcs4(&kod, 1).toStdString() + "' (" + Kod_Znaku(kod) + ")";
}

bool Znak_Cp1250(char32_t kod) {
    return TStronaKodowa::Cp1250_().Bajt_Znaku(kod).has_value();
}
bool Bom_Utf16(QByteArrayView v) {
    return v.startsWith("\xFF\xFE") || v.startsWith("\xFE\xFF");
}

QByteArray Bajty_Tekstu(const TDanePliku &dane) {
    const std::vector<std::string> linie = Linie_Pliku(dane);
    std::string bajty;
    std::size_t rozmiar = 0;
    for (const std::string &linia : linie)
        rozmiar += linia.size() + 2;
    bajty.reserve(rozmiar);
    for (std::size_t i = 0; i < linie.size(); ++i) {
        if (!Poprawny_Utf8(linie[i]))
            throw TBlad("Line " + Nr(static_cast<qint64>(i + 1)) +
                        " of the data file is not valid UTF-8 text");
        if (const auto blad = Do_Cp1250(linie[i], bajty))
            throw TBlad("The character " + Opis_Znaku(std::string_view(linie[i]).substr(*blad)) +
                        " in line " + Nr(static_cast<qint64>(i + 1)) +
                        " cannot be written in the Windows-1250 code page");
        bajty += "\r\n";
    }
    if (bajty.size() > static_cast<std::size_t>(Maks_Rozmiar_Pliku))
        throw TBlad("The input set takes more than " + Nr(Maks_Rozmiar_Pliku / 1024) +
                    " KiB as a text data file");
    return QByteArray(bajty.data(), static_cast<qsizetype>(bajty.size()));
}

TDanePliku Czytaj_Tekst(const QByteArray &bajty) {
    // Files in another encoding or with other line ends could not be read
    // anyway (line 1 would not be a number, or the file one line); they are
    // refused for their cause.
    const QByteArrayView v(bajty);
    if (v.startsWith(Bom_Utf8))
        throw TBlad("The file is in UTF-8 (it starts with a UTF-8 byte order mark), not in "
                    "Windows-1250, which a text data file must be");
    if (Bom_Utf16(v))
        throw TBlad("The file is in UTF-16 (it starts with a UTF-16 byte order mark), not in "
                    "Windows-1250, which a text data file must be");
    if (v.contains('\r') && !v.contains('\n'))
        throw TBlad("The lines of the file end in CR alone; the lines of a text data file end in "
                    "CR LF (or LF)");
    std::vector<std::string_view> linie =
        Widoki_Linii(std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())));
    // The lines that are not ASCII, in UTF-8 (room for all made first, so
    // that the views into them stay valid).
    std::vector<std::string> przekodowane;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        // A line of ASCII is the same text in both.
        if (std::all_of(linie[i].begin(), linie[i].end(), Ascii)) continue;
        if (przekodowane.empty()) przekodowane.reserve(linie.size());
        przekodowane.emplace_back();
        if (const auto blad = Z_Cp1250(linie[i], przekodowane.back()))
            throw TBlad("Byte " + Bajt(linie[i][*blad]) + " in line " +
                        Nr(static_cast<qint64>(i + 1)) + " is not a Windows-1250 character");
        linie[i] = przekodowane.back();
    }
    return Czytaj_Linie_Pliku(linie);
}
} // namespace plik_io

} // namespace trevana

#include "pliki/plik_io.hpp"

#include "pliki/plik_io_wspolne.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace trevana {

using rtl::TBlad;
using namespace plik_io;

QByteArray Bajty_Pliku(const TDanePliku &dane, TFormatPliku format) {
    return format == TFormatPliku::Xml ? Bajty_Xml(dane) : Bajty_Tekstu(dane);
}

TFormatPliku Rozpoznaj_Format(const QByteArray &bajty) {
    QByteArrayView v(bajty);
    // In UTF-16 every character of the markup has a zero byte beside it.
    const bool utf16 = Bom_Utf16(v);
    if (v.startsWith(Bom_Utf8)) v = v.sliced(3);
    if (utf16) v = v.sliced(2);
    for (const char c : v) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || (utf16 && c == '\0')) continue;
        return c == '<' ? TFormatPliku::Xml : TFormatPliku::Tekst;
    }
    return TFormatPliku::Tekst;
}

namespace {

// Whether bytes without a byte-order mark look like UTF-16 text: of the
// first pairs of bytes (up to 256), three in four or more have a NUL on one
// side (the high byte of the ASCII characters most of a data file is made
// of) and one in eight or fewer on the other.
bool Wyglada_Na_Utf16(QByteArrayView v) {
    const qsizetype pary = std::min<qsizetype>(v.size(), 512) / 2;
    if (pary < 2) return false;
    std::array<qsizetype, 2> zera{};
    for (qsizetype i = 0; i < 2 * pary; ++i)
        if (v[i] == '\0') ++zera[static_cast<std::size_t>(i % 2)];
    const auto jednostronne = [pary](qsizetype tu, qsizetype tam) {
        return 4 * tu >= 3 * pary && 8 * tam <= pary;
    };
    return jednostronne(zera[0], zera[1]) || jednostronne(zera[1], zera[0]);
}

} // namespace

TDanePliku Czytaj_Bajty(const QByteArray &bajty, std::optional<TFormatPliku> format) {
    if (bajty.size() > Maks_Rozmiar_Pliku)
        throw TBlad("Not a data file: larger than " + Nr(Maks_Rozmiar_Pliku / 1024) + " KiB");
    const TFormatPliku f = format.value_or(Rozpoznaj_Format(bajty));
    TDanePliku dane = [&] {
        try {
            return f == TFormatPliku::Xml ? Czytaj_Xml(bajty) : Czytaj_Tekst(bajty);
        } catch (const TBlad &) {
            // UTF-16 without its mark fails in either format on a NUL of
            // one of its characters, which the message would quote unseen:
            // it is named for what it is.
            if (!Bom_Utf16(bajty) && Wyglada_Na_Utf16(bajty))
                throw TBlad(
                    "The file is not a data file of this program (it looks like UTF-16 text)");
            throw;
        }
    }();
    // Whatever loads also saves: an input set the writer of its format would
    // refuse (one too large once written with its escapes) is refused here,
    // with the writer's message. A text file comes back in the characters it
    // was read in, so only its size can be refused: written, it takes at
    // most the bytes it was read from, plus for each line the writer writes
    // its CR LF and the digits of a number it writes itself (an integer or a
    // boolean instead of what was read, an empty cell the file lacked).
    // Farther from the limit than that, it is not written to see.
    constexpr qint64 Linie_Zapisu = 4 + static_cast<qint64>(Liczba_Pol) + 1 + 3 * Maks_Pretow + 1 +
                                    static_cast<qint64>(Linie_Osi_Y) + 1 +
                                    static_cast<qint64>(Linie_Pelzania);
    constexpr qint64 Zapas_Tekstu = Linie_Zapisu * (2 + 11);
    if (f == TFormatPliku::Xml || bajty.size() + Zapas_Tekstu > Maks_Rozmiar_Pliku)
        Bajty_Pliku(dane, f);
    return dane;
}

} // namespace trevana

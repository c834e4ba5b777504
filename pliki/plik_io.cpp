#include "pliki/plik_io.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace trevana {

namespace {

using rtl::TBlad;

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

// A character for messages: "'ж' (U+0436)", or "U+FEFF" alone for one that
// cannot be seen (a control or format character, white space).
std::string Opis_Kodu(char32_t kod) {
    if (!QChar::isPrint(kod) || QChar::isSpace(kod)) return Kod_Znaku(kod);
    return "'" + QString::fromUcs4(&kod, 1).toStdString() + "' (" + Kod_Znaku(kod) + ")";
}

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

bool Znak_Cp1250(char32_t kod) {
    return TStronaKodowa::Cp1250_().Bajt_Znaku(kod).has_value();
}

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

// Byte-order marks, for the messages about files in another encoding.
constexpr const char *Bom_Utf8 = "\xEF\xBB\xBF";
bool Bom_Utf16(QByteArrayView v) {
    return v.startsWith("\xFF\xFE") || v.startsWith("\xFE\xFF");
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

// ---------------------------------------------------------------------------
// XML: <trevana-dane wersja="1"> with the two flags and the two options, the
// twenty input texts as elements named after their fields, and <prety> with
// one <pret X="" Y="" pole=""/> per bar (pole: area in cm²); after it, when
// the input set holds them, the inputs of the second bending axis as
// <os_y> with nine elements (the two flags and the option as at the top, the
// six texts named after their x-axis fields), and the creep inputs as
// <pelzanie RH="" t0="" t="" cement="N" u=""/>. UTF-8.

constexpr const char *Korzen = "trevana-dane";
constexpr const char *Wersja = "1";

bool Znak_Xml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
}

// The character rule of a text of the input set, the same for the XML
// writer and the XML reader (whose message adds the line): Windows-1250
// characters, as the text format holds, without line breaks, and none that
// XML cannot hold. `opis` names the text in messages (the text itself may
// not be printable).
void Sprawdz_Tekst_Xml(const QString &tekst, const std::string &opis) {
    for (const char32_t c : tekst.toUcs4()) {
        if (c == 0xA || c == 0xD)
            throw TBlad("The text of " + opis +
                        " holds a line break, which a data file cannot hold");
        if (!Znak_Xml(c))
            throw TBlad("The text of " + opis + " holds the character " + Kod_Znaku(c) +
                        ", which an XML data file cannot hold");
        if (!Znak_Cp1250(c))
            throw TBlad("The text of " + opis + " holds the character " + Opis_Kodu(c) +
                        ", which is not a Windows-1250 character");
    }
}

// A text of the input set as XML character data. Decoded keeping a byte
// order mark at its start (QString::fromUtf8 would drop it unseen).
QString Tekst_Xml(const std::string &tekst, const std::string &opis) {
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
    QString wynik = dekoder(QByteArrayView(tekst.data(), static_cast<qsizetype>(tekst.size())));
    if (dekoder.hasError()) throw TBlad("The text of " + opis + " is not valid UTF-8 text");
    Sprawdz_Tekst_Xml(wynik, opis);
    return wynik;
}

// A bar cell's name in messages: "bar 2, Y".
std::string Opis_Komorki(std::size_t wiersz, std::size_t kolumna) {
    static constexpr const char *kolumny[] = {"X", "Y", "area"};
    return "bar " + Nr(static_cast<qint64>(wiersz + 1)) + ", " + kolumny[kolumna];
}

constexpr const char *Atrybuty_Preta[] = {"X", "Y", "pole"};

// The creep coefficient's inputs (Annex B): one empty element after <prety>,
// the texts as typed, the cement class as its letter.
constexpr const char *Element_Pelzania = "pelzanie";
constexpr const char *Atrybuty_Pelzania[] = {"RH", "t0", "t", "cement", "u"};

// The second bending axis: its elements in order.
constexpr const char *Element_Osi_Y = "os_y";
constexpr const char *Flagi_Osi_Y[] = {"Usztywniony", "Bez_Obciazenia_Poprzecznego",
                                       "K1_K2_Uzytkownika"};
static_assert(std::size(Flagi_Osi_Y) + Pola_Osi_Y.size() == Linie_Osi_Y);

QByteArray Bajty_Xml(const TDanePliku &dane) {
    const TTekstyWejscia &t = dane.Teksty;
    const auto n = static_cast<std::size_t>(Liczba_Pretow_Zapisu(dane));

    QByteArray bajty;
    QXmlStreamWriter w(&bajty);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(Korzen);
    w.writeAttribute("wersja", Wersja);
    w.writeTextElement("Typ_Przekroju", QString::number(dane.Typ_Przekroju));
    w.writeTextElement("Usztywniony", QString::number(dane.Usztywniony));
    w.writeTextElement("Bez_Obciazenia_Poprzecznego",
                       rtl::Tekst_Logiczny(dane.Bez_Obciazenia_Poprzecznego));
    w.writeTextElement("K1_K2_Uzytkownika", rtl::Tekst_Logiczny(dane.K1_K2_Uzytkownika));
    for (const TOpisPola &pole : Pola) {
        const std::string nazwa(pole.Nazwa);
        w.writeTextElement(QLatin1String(pole.Nazwa), Tekst_Xml(t[pole.Pole], nazwa));
    }
    w.writeStartElement("prety");
    const std::array<std::string, 3> pusty{}; // a row missing from the table
    for (std::size_t i = 0; i < n; ++i) {
        const auto &wiersz = i < t.edt_pret.size() ? t.edt_pret[i] : pusty;
        w.writeEmptyElement("pret");
        for (std::size_t j = 0; j < 3; ++j)
            w.writeAttribute(Atrybuty_Preta[j], Tekst_Xml(wiersz[j], Opis_Komorki(i, j)));
    }
    w.writeEndElement();
    if (const auto &y = dane.Os_Y) {
        w.writeStartElement(Element_Osi_Y);
        w.writeTextElement(Flagi_Osi_Y[0], QString::number(y->Usztywniony));
        w.writeTextElement(Flagi_Osi_Y[1], rtl::Tekst_Logiczny(y->Bez_Obciazenia_Poprzecznego));
        w.writeTextElement(Flagi_Osi_Y[2], rtl::Tekst_Logiczny(y->K1_K2_Uzytkownika));
        for (std::size_t k = 0; k < Pola_Osi_Y.size(); ++k) {
            const std::string_view nazwa = Opis(Pola_Osi_Y[k]).Nazwa;
            w.writeTextElement(QLatin1String(nazwa),
                               Tekst_Xml(y->Teksty[k], "y axis " + std::string(nazwa)));
        }
        w.writeEndElement();
    }
    if (const auto &p = dane.Pelzanie) {
        w.writeEmptyElement(Element_Pelzania);
        const std::string *teksty[] = {&p->RH, &p->t0, &p->t, nullptr, &p->u};
        for (std::size_t k = 0; k < std::size(Atrybuty_Pelzania); ++k) {
            const std::string nazwa = std::string("creep input ") + Atrybuty_Pelzania[k];
            w.writeAttribute(Atrybuty_Pelzania[k],
                             teksty[k] ? Tekst_Xml(*teksty[k], nazwa)
                                       : QString(QChar::fromLatin1(Litera_Cementu(p->Cement))));
        }
    }
    w.writeEndElement();
    w.writeEndDocument();
    // Escapes make a written text longer than the one read (a '"' takes
    // six bytes); a file the reader would refuse is not written.
    if (bajty.size() > Maks_Rozmiar_Xml)
        throw TBlad("The input set takes more than " + Nr(Maks_Rozmiar_Xml / 1024) +
                    " KiB as an XML data file");
    return bajty;
}

// The line ends in a piece of an XML file, counted as the XML reader counts
// them: LF, CR LF, and CR alone.
qint64 Konce_Linii(std::string_view tekst) {
    qint64 n = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i)
        if (tekst[i] == '\n' ||
            (tekst[i] == '\r' && (i + 1 == tekst.size() || tekst[i + 1] != '\n')))
            ++n;
    return n;
}

// An XML data file is UTF-8; the first byte that breaks it is named with
// its line (the XML reader decodes ahead and cannot tell the line).
void Sprawdz_Utf8(const QByteArray &bajty) {
    const std::string_view tekst(bajty.constData(), static_cast<std::size_t>(bajty.size()));
    std::string wynik;
    if (const auto blad = TKonwerter("UTF-8", "UTF-8").Konwertuj(tekst, wynik)) {
        const qint64 linia = Konce_Linii(tekst.substr(0, *blad)) + 1;
        throw TBlad("Byte " + Bajt(tekst[*blad]) + " in line " + Nr(linia) +
                    " is not UTF-8 text, which an XML data file must be");
    }
}

// The attributes each element of the format has: wersja on the root, X, Y
// and pole on <pret>, five on <pelzanie>, none on the others. An element the
// format does not know may have as many as any of its elements (5), so that
// the reader names it as unknown.
std::size_t Atrybuty_Elementu(std::string_view nazwa) {
    if (nazwa == Korzen) return 1;
    if (nazwa == "pret") return 3;
    if (nazwa == Element_Pelzania) return std::size(Atrybuty_Pelzania);
    for (const char *znany : {"Typ_Przekroju", "Usztywniony", "Bez_Obciazenia_Poprzecznego",
                              "K1_K2_Uzytkownika", "prety", Element_Osi_Y})
        if (nazwa == znany) return 0;
    for (const TOpisPola &pole : Pola)
        if (nazwa == pole.Nazwa) return 0;
    return std::size(Atrybuty_Pelzania);
}

// A quick pass over the bytes before the XML reader sees them. The reader
// checks the attributes of an element for duplicates pair by pair, so that
// one element with thousands of attributes takes seconds; an element with
// more attributes than the format gives it is refused here, in one pass.
// A document type declaration, which a data file never has, is refused
// here too, before the reader works through it. Anything else that is
// wrong is left to the reader, which names it.
void Przejrzyj_Znaczniki(const QByteArray &bajty) {
    const std::string_view t(bajty.constData(), static_cast<std::size_t>(bajty.size()));
    std::size_t i = 0; // the scan is here
    qint64 linia = 1;  // the line of t[i]
    const auto idz_do = [&](std::size_t k) {
        linia += Konce_Linii(t.substr(i, k - i));
        i = k;
    };
    // Past the end of `znacznik` at or after `od`; false when there is none.
    const auto za = [&](std::string_view znacznik, std::size_t od) {
        const std::size_t k = t.find(znacznik, od);
        if (k == std::string_view::npos) return false;
        idz_do(k + znacznik.size());
        return true;
    };
    for (;;) {
        const std::size_t k = t.find('<', i);
        if (k == std::string_view::npos) return;
        idz_do(k);
        const std::string_view reszta = t.substr(i);
        if (reszta.starts_with("<?")) {
            if (!za("?>", i + 2)) return;
        } else if (reszta.starts_with("<!--")) {
            if (!za("-->", i + 4)) return;
        } else if (reszta.starts_with("<![CDATA[")) {
            if (!za("]]>", i + 9)) return;
        } else if (reszta.starts_with("<!")) {
            throw TBlad("A data file has no document type declaration or entities (line " +
                        Nr(linia) + ")");
        } else if (reszta.starts_with("</")) {
            if (!za(">", i + 2)) return;
        } else {
            // A start tag: its name, then up to '>' outside quotes; each
            // attribute has one quoted value.
            const qint64 linia_znacznika = linia;
            std::size_t j = i + 1;
            const auto w_nazwie = [](char c) {
                return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '/' && c != '>' &&
                       c != '=' && c != '"' && c != '\'';
            };
            while (j < t.size() && w_nazwie(t[j]))
                ++j;
            const std::string_view nazwa = t.substr(i + 1, j - i - 1);
            std::optional<std::size_t> dozwolone; // looked up at the first attribute
            std::size_t atrybuty = 0;
            for (; j < t.size() && t[j] != '>'; ++j) {
                if (t[j] != '"' && t[j] != '\'') continue;
                if (!dozwolone) dozwolone = Atrybuty_Elementu(nazwa);
                if (++atrybuty > *dozwolone)
                    throw TBlad("Not a data file: <" + rtl::Cytat(nazwa) +
                                "> has an unknown attribute (line " + Nr(linia_znacznika) + ")");
                j = t.find(t[j], j + 1);
                if (j == t.npos) return;
            }
            idz_do(j);
        }
    }
}

// A message of the XML reader, which may quote a name or a token from the
// file: each run of characters between spaces and quotes is cut like
// rtl::Cytat cuts a quoted text.
std::string Skrocony_Komunikat(const std::string &tekst) {
    std::string wynik;
    std::size_t i = 0;
    while (i < tekst.size()) {
        const std::size_t k = tekst.find_first_of(" '", i);
        const std::size_t koniec = k == std::string::npos ? tekst.size() : k;
        wynik += rtl::Cytat(std::string_view(tekst).substr(i, koniec - i));
        if (k == std::string::npos) break;
        wynik += tekst[k];
        i = k + 1;
    }
    return wynik;
}

class TCzytnikXml {
public:
    explicit TCzytnikXml(const QByteArray &bajty) : r_(bajty) {}

    TDanePliku Czytaj() {
        // Prolog: up to the root element.
        while (Nastepny() != QXmlStreamReader::StartElement) {
            if (r_.tokenType() == QXmlStreamReader::EndDocument)
                Blad("Not a data file: no root element");
        }
        if (r_.name() != QLatin1String(Korzen))
            Blad("Not a data file: root element <" + Cytat(r_.name()) + "> (expected <" + Korzen +
                 ">)");
        const auto attr = r_.attributes();
        if (!attr.hasAttribute("wersja"))
            Blad(std::string("Not a data file: <") + Korzen + "> has no attribute wersja");
        if (attr.value("wersja") != QLatin1String(Wersja))
            Blad("Data file version " + Cytat(attr.value("wersja")) +
                 " is not supported (expected " + Wersja + ")");

        TDanePliku dane;
        std::set<QString> wczytane;
        while (Nastepny() != QXmlStreamReader::EndElement) {
            if (r_.tokenType() != QXmlStreamReader::StartElement)
                Blad("Unexpected end of the data file");
            const QString nazwa = r_.name().toString();
            if (!wczytane.insert(nazwa).second)
                Blad("Element <" + Cytat(nazwa) + "> appears twice");
            Element(nazwa, dane);
        }
        // Nothing but comments and white space after the root element.
        if (Nastepny() != QXmlStreamReader::EndDocument)
            Blad("Unexpected content after the root element");

        for (const char *nazwa : {"Typ_Przekroju", "Usztywniony", "Bez_Obciazenia_Poprzecznego",
                                  "K1_K2_Uzytkownika", "prety"})
            if (!wczytane.count(QString::fromLatin1(nazwa)))
                throw TBlad(std::string("Not a data file: element <") + nazwa + "> is missing");
        for (const TOpisPola &pole : Pola)
            if (!wczytane.count(QLatin1String(pole.Nazwa)))
                throw TBlad("Not a data file: element <" + std::string(pole.Nazwa) +
                            "> is missing");
        return dane;
    }

private:
    QXmlStreamReader r_;
    // While <prety> is read: the bars read so far.
    std::optional<std::size_t> prety_;

    static std::string Cytat(QStringView tekst) {
        return rtl::Cytat(tekst.toString().toStdString());
    }

    [[noreturn]] void Blad(const std::string &komunikat) { Blad(komunikat, r_.lineNumber()); }
    [[noreturn]] static void Blad(const std::string &komunikat, qint64 linia) {
        throw TBlad(komunikat + " (line " + Nr(linia) + ")");
    }

    // The XML reader's own error, without its closing full stop; a file that
    // ends among the bars names the last bar it holds.
    [[noreturn]] void Blad_Czytnika() {
        if (prety_ && r_.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            Blad(*prety_ == 0 ? std::string("The file ends before the first bar")
                              : "The file ends after bar " + Nr(static_cast<qint64>(*prety_)));
        std::string tekst = r_.errorString().toStdString();
        if (!tekst.empty() && tekst.back() == '.') tekst.pop_back();
        Blad(Skrocony_Komunikat(tekst));
    }

    // The next token that matters: white space, comments and processing
    // instructions are skipped; other text, a DTD and errors are refused.
    QXmlStreamReader::TokenType Nastepny() {
        for (;;) {
            const auto typ = r_.readNext();
            switch (typ) {
            case QXmlStreamReader::Invalid:
                Blad_Czytnika();
            case QXmlStreamReader::StartDocument:
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                continue;
            case QXmlStreamReader::Characters:
                if (r_.isWhitespace()) continue;
                Blad("Unexpected text '" + Cytat(r_.text().toString().trimmed()) + "'");
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                Blad("A data file has no document type declaration or entities");
            default:
                return typ;
            }
        }
    }

    QString Tekst_Elementu() {
        const QString tekst = r_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (r_.hasError()) Blad_Czytnika();
        return tekst;
    }

    // A text of the input set: refused by the rule the writers keep, with
    // their message and the line.
    static std::string Tekst_Danych(const QString &tekst, const std::string &opis, qint64 linia) {
        try {
            Sprawdz_Tekst_Xml(tekst, opis);
        } catch (const TBlad &e) {
            Blad(e.what(), linia);
        }
        return tekst.toStdString();
    }

    // A conversion of an element's text; its error names the line.
    template <typename F> auto Zamien(F zamiana) {
        const qint64 linia = r_.lineNumber();
        const std::string tekst = Tekst_Elementu().toStdString();
        try {
            return zamiana(tekst);
        } catch (const TBlad &e) {
            throw TBlad(std::string(e.what()) + " (line " + Nr(linia) + ")");
        }
    }

    void Element(const QString &nazwa, TDanePliku &dane) {
        const auto calkowita = [](const std::string &s) { return rtl::Calkowita(s); };
        const auto logiczna = [](const std::string &s) { return rtl::Logiczna(s); };
        if (nazwa == QLatin1String("Typ_Przekroju")) {
            dane.Typ_Przekroju = Zamien(calkowita);
            if (dane.Typ_Przekroju < Prostokat || dane.Typ_Przekroju > Kolo)
                Blad("Not a data file: section type " + Nr(dane.Typ_Przekroju) +
                     " (expected 0 to 3)");
        } else if (nazwa == QLatin1String("Usztywniony")) {
            dane.Usztywniony = Zamien(calkowita);
        } else if (nazwa == QLatin1String("Bez_Obciazenia_Poprzecznego")) {
            dane.Bez_Obciazenia_Poprzecznego = Zamien(logiczna);
        } else if (nazwa == QLatin1String("K1_K2_Uzytkownika")) {
            dane.K1_K2_Uzytkownika = Zamien(logiczna);
        } else if (nazwa == QLatin1String("prety")) {
            Prety(dane.Teksty);
        } else if (nazwa == QLatin1String(Element_Pelzania)) {
            dane.Pelzanie = Pelzanie();
        } else if (nazwa == QLatin1String(Element_Osi_Y)) {
            dane.Os_Y = Os_Y();
        } else {
            for (const TOpisPola &pole : Pola) {
                if (nazwa == QLatin1String(pole.Nazwa)) {
                    const qint64 linia = r_.lineNumber();
                    dane.Teksty[pole.Pole] =
                        Tekst_Danych(Tekst_Elementu(), std::string(pole.Nazwa), linia);
                    return;
                }
            }
            Blad("Not a data file: unknown element <" + Cytat(nazwa) + ">");
        }
    }

    // <os_y>: each of its nine elements once, in any order.
    TDaneOsiY Os_Y() {
        TDaneOsiY y;
        const qint64 linia = r_.lineNumber();
        const auto calkowita = [](const std::string &s) { return rtl::Calkowita(s); };
        const auto logiczna = [](const std::string &s) { return rtl::Logiczna(s); };
        std::set<QString> wczytane;
        while (Nastepny() != QXmlStreamReader::EndElement) {
            if (r_.tokenType() != QXmlStreamReader::StartElement)
                Blad("Unexpected end of the data file");
            const QString nazwa = r_.name().toString();
            if (!wczytane.insert(nazwa).second)
                Blad("Element <" + Cytat(nazwa) + "> appears twice in <" + Element_Osi_Y + ">");
            if (!r_.attributes().isEmpty())
                Blad("Not a data file: <" + Cytat(nazwa) + "> has an unknown attribute");
            if (nazwa == QLatin1String(Flagi_Osi_Y[0])) {
                y.Usztywniony = Zamien(calkowita);
            } else if (nazwa == QLatin1String(Flagi_Osi_Y[1])) {
                y.Bez_Obciazenia_Poprzecznego = Zamien(logiczna);
            } else if (nazwa == QLatin1String(Flagi_Osi_Y[2])) {
                y.K1_K2_Uzytkownika = Zamien(logiczna);
            } else {
                bool znany = false;
                for (std::size_t k = 0; k < Pola_Osi_Y.size() && !znany; ++k) {
                    const std::string_view pole = Opis(Pola_Osi_Y[k]).Nazwa;
                    if (nazwa != QLatin1String(pole)) continue;
                    const qint64 l = r_.lineNumber();
                    y.Teksty[k] = Tekst_Danych(Tekst_Elementu(), "y axis " + std::string(pole), l);
                    znany = true;
                }
                if (!znany)
                    Blad("Not a data file: unknown element <" + Cytat(nazwa) + "> in <" +
                         Element_Osi_Y + ">");
            }
        }
        const auto brak = [&](std::string_view n) {
            if (!wczytane.count(QLatin1String(n)))
                Blad("Not a data file: element <" + std::string(n) + "> is missing in <" +
                         Element_Osi_Y + ">",
                     linia);
        };
        for (const char *n : Flagi_Osi_Y)
            brak(n);
        for (TPole p : Pola_Osi_Y)
            brak(Opis(p).Nazwa);
        return y;
    }

    TDanePelzania Pelzanie() {
        const auto attr = r_.attributes();
        const qint64 linia = r_.lineNumber();
        std::array<std::string, std::size(Atrybuty_Pelzania)> teksty;
        for (std::size_t k = 0; k < teksty.size(); ++k) {
            if (!attr.hasAttribute(Atrybuty_Pelzania[k]))
                Blad(std::string("Not a data file: <") + Element_Pelzania + "> has no attribute " +
                     Atrybuty_Pelzania[k]);
            teksty[k] = Tekst_Danych(attr.value(Atrybuty_Pelzania[k]).toString(),
                                     std::string("creep input ") + Atrybuty_Pelzania[k], linia);
        }
        if (attr.size() != static_cast<qsizetype>(teksty.size()))
            Blad(std::string("Not a data file: <") + Element_Pelzania +
                 "> has an unknown attribute");
        const std::optional<TKlasaCementu> klasa = Klasa_Cementu(teksty[3]);
        if (!klasa)
            Blad("Not a data file: cement class '" + rtl::Cytat(teksty[3]) +
                     "' (expected S, N or R)",
                 linia);
        if (!Tekst_Elementu().isEmpty())
            Blad(std::string("Not a data file: <") + Element_Pelzania + "> holds text");
        return {teksty[0], teksty[1], teksty[2], *klasa, teksty[4]};
    }

    void Prety(TTekstyWejscia &t) {
        t.edt_pret.clear();
        prety_ = 0;
        while (Nastepny() != QXmlStreamReader::EndElement) {
            if (r_.tokenType() != QXmlStreamReader::StartElement)
                Blad("Unexpected end of the data file");
            if (r_.name() != QLatin1String("pret"))
                Blad("Not a data file: unknown element <" + Cytat(r_.name()) + "> in <prety>");
            if (t.edt_pret.size() == static_cast<std::size_t>(Maks_Pretow))
                Blad("Not a data file: " + Komunikat_Liczby_Pretow(Maks_Pretow + 1));
            const auto attr = r_.attributes();
            const qint64 linia = r_.lineNumber();
            std::array<std::string, 3> wiersz;
            for (std::size_t j = 0; j < 3; ++j) {
                if (!attr.hasAttribute(Atrybuty_Preta[j]))
                    Blad(std::string("Not a data file: <pret> has no attribute ") +
                         Atrybuty_Preta[j]);
                wiersz[j] = Tekst_Danych(attr.value(Atrybuty_Preta[j]).toString(),
                                         Opis_Komorki(t.edt_pret.size(), j), linia);
            }
            if (attr.size() != 3) Blad("Not a data file: <pret> has an unknown attribute");
            if (!Tekst_Elementu().isEmpty()) Blad("Not a data file: <pret> holds text");
            t.edt_pret.push_back(std::move(wiersz));
            prety_ = t.edt_pret.size();
        }
        prety_.reset();
        if (t.edt_pret.empty()) Blad("Not a data file: " + Komunikat_Liczby_Pretow(0));
        t.lbe_licz_pret_ = Nr(static_cast<qint64>(t.edt_pret.size()));
    }
};

} // namespace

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

TDanePliku Czytaj_Xml(const QByteArray &bajty) {
    if (bajty.size() > Maks_Rozmiar_Xml)
        throw TBlad("Not a data file: larger than " + Nr(Maks_Rozmiar_Xml / 1024) +
                    " KiB, the limit of an XML data file");
    if (Bom_Utf16(bajty))
        throw TBlad("The file is in UTF-16 (it starts with a UTF-16 byte order mark), not in "
                    "UTF-8, which an XML data file must be");
    Sprawdz_Utf8(bajty);
    // No XML holds a NUL; the reader would quote it unseen.
    if (const qsizetype k = bajty.indexOf('\0'); k >= 0)
        throw TBlad(
            "Not a data file: a NUL byte at line " +
            Nr(Konce_Linii(std::string_view(bajty.constData(), static_cast<std::size_t>(k))) + 1));
    Przejrzyj_Znaczniki(bajty);
    return TCzytnikXml(bajty).Czytaj();
}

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

namespace {

// What a path names, for the messages that refuse it.
std::string Rodzaj_Pliku(mode_t tryb) {
    if (S_ISDIR(tryb)) return "a folder";
    if (S_ISFIFO(tryb)) return "a named pipe (FIFO)";
    if (S_ISSOCK(tryb)) return "a socket";
    if (S_ISCHR(tryb)) return "a character device";
    if (S_ISBLK(tryb)) return "a block device";
    return "something other than a file";
}

[[noreturn]] void Blad_Systemu() {
    throw TBlad(std::strerror(errno));
}

// A descriptor closed when it goes out of scope.
class TDeskryptor {
public:
    explicit TDeskryptor(int fd) : fd_(fd) {}
    ~TDeskryptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    TDeskryptor(const TDeskryptor &) = delete;
    TDeskryptor &operator=(const TDeskryptor &) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Opens a path without blocking (a named pipe with no writer or reader
// would otherwise block open() until one comes) and without making a
// terminal the controlling one; -1 with errno set when it cannot.
int Otworz_Bez_Czekania(const QByteArray &sciezka, int flagi) {
    int fd;
    do {
        fd = ::open(sciezka.constData(), flagi | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// As Otworz_Bez_Czekania, the descriptor blocking again for the writes.
int Otworz(const QByteArray &sciezka, int flagi) {
    const int fd = Otworz_Bez_Czekania(sciezka, flagi);
    if (fd < 0) return fd;
    const int f = ::fcntl(fd, F_GETFL);
    if (f < 0 || ::fcntl(fd, F_SETFL, f & ~O_NONBLOCK) < 0) {
        const int blad = errno;
        ::close(fd);
        errno = blad;
        return -1;
    }
    return fd;
}

} // namespace

namespace {

// The folder a path names its file in.
QByteArray Folder_Pliku(const QByteArray &nazwa) {
    const qsizetype k = nazwa.lastIndexOf('/');
    if (k < 0) return ".";
    return k == 0 ? QByteArray("/") : nazwa.left(k);
}

// The cause of a failed write of `nazwa`, from the system's error `blad`.
// The system tells "Permission denied" alike for a folder and a file, and
// what a rename or a temporary file failed on does not always reach errno:
// the folder itself is asked then.
TPrzyczynaZapisu Przyczyna_Bledu(int blad, const QByteArray &nazwa) {
    if (blad == ENOSPC || blad == EDQUOT) return TPrzyczynaZapisu::Brak_Miejsca;
    if (blad == EROFS) return TPrzyczynaZapisu::System_Tylko_Do_Odczytu;
    if (blad == EISDIR) return TPrzyczynaZapisu::Folder;
    const QByteArray folder = Folder_Pliku(nazwa);
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TPrzyczynaZapisu::Brak_Folderu
                                                   : TPrzyczynaZapisu::Folder_Bez_Zapisu;
    if (!S_ISDIR(st.st_mode)) return TPrzyczynaZapisu::Brak_Folderu;
    if (::access(folder.constData(), W_OK) != 0)
        return errno == EROFS ? TPrzyczynaZapisu::System_Tylko_Do_Odczytu
                              : TPrzyczynaZapisu::Folder_Bez_Zapisu;
    return TPrzyczynaZapisu::Inna;
}

// A failed write: the system's words are the message.
[[noreturn]] void Blad_Zapisu(int blad, const QByteArray &nazwa, const std::string &systemowy) {
    throw TBladZapisu(systemowy, Przyczyna_Bledu(blad, nazwa), systemowy);
}
[[noreturn]] void Blad_Zapisu(int blad, const QByteArray &nazwa) {
    Blad_Zapisu(blad, nazwa, std::strerror(blad));
}

} // namespace

void Zapisz_Bajty(const QString &sciezka, const QByteArray &bajty) {
    const QByteArray nazwa = QFile::encodeName(sciezka);
    // The path as it stands (links followed): a regular file or a new name
    // is replaced whole; a device is written in place (there is no file to
    // replace, and renaming a new file over it would remove the device);
    // anything else is refused before it is opened (a named pipe with no
    // reader would block the save for ever).
    struct stat st {};
    const bool jest = ::stat(nazwa.constData(), &st) == 0;
    if (jest && !S_ISREG(st.st_mode)) {
        const auto odmowa = [&](mode_t tryb) {
            return TBladZapisu("Cannot save to " + Rodzaj_Pliku(tryb) +
                                   ": a data file must be a regular file or a device",
                               S_ISDIR(tryb) ? TPrzyczynaZapisu::Folder
                                             : TPrzyczynaZapisu::Nie_Plik,
                               Rodzaj_Pliku(tryb));
        };
        if (!S_ISCHR(st.st_mode) && !S_ISBLK(st.st_mode)) throw odmowa(st.st_mode);
        const int fd = Otworz(nazwa, O_WRONLY);
        if (fd < 0) Blad_Zapisu(errno, nazwa);
        const TDeskryptor plik(fd);
        // The path may have changed since stat.
        if (::fstat(plik.fd(), &st) != 0) Blad_Zapisu(errno, nazwa);
        if (!S_ISCHR(st.st_mode) && !S_ISBLK(st.st_mode)) throw odmowa(st.st_mode);
        for (qint64 zapisane = 0; zapisane < bajty.size();) {
            const ssize_t n = ::write(plik.fd(), bajty.constData() + zapisane,
                                      static_cast<std::size_t>(bajty.size() - zapisane));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Blad_Zapisu(errno, nazwa);
            zapisane += n;
        }
        return;
    }
    // A file that may not be written to is not replaced (a rename would
    // replace it all the same); on a read-only file system that is the file
    // system's fault, not the file's.
    if (jest && ::access(nazwa.constData(), W_OK) != 0) {
        const int blad = errno;
        if (blad != EACCES && blad != EPERM) Blad_Zapisu(blad, nazwa);
        throw TBladZapisu("The file may not be written to (" + std::string(std::strerror(blad)) +
                              ")",
                          TPrzyczynaZapisu::Plik_Tylko_Do_Odczytu, std::strerror(blad));
    }
    // The new content goes to a temporary file beside the old one, which is
    // replaced only when everything was written (the old file is never
    // opened). Unbuffered: every failing write reports the system's error at
    // once (a buffered one could fail at commit unseen after a partial
    // write).
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Blad_Zapisu(errno, nazwa, plik.errorString().toStdString());
    // Each failure: the system's error taken at once, then the temporary
    // file dropped.
    const auto porzuc = [&](int blad, const std::string &systemowy) {
        plik.cancelWriting();
        Blad_Zapisu(blad, nazwa, systemowy);
    };
    for (qint64 zapisane = 0; zapisane < bajty.size();) {
        const qint64 n = plik.write(bajty.constData() + zapisane, bajty.size() - zapisane);
        if (n <= 0) porzuc(errno, plik.errorString().toStdString());
        zapisane += n;
    }
    // On the disk before it replaces anything: synced (an error the sync
    // reports, which commit would pass over, fails the save), and as long
    // as what was written.
    if (::fsync(plik.handle()) != 0) porzuc(errno, std::strerror(errno));
    if (::fstat(plik.handle(), &st) != 0) porzuc(errno, std::strerror(errno));
    if (st.st_size != bajty.size()) {
        plik.cancelWriting();
        const std::string tekst =
            "The file written holds " + Nr(st.st_size) + " of " + Nr(bajty.size()) + " bytes";
        throw TBladZapisu(tekst, TPrzyczynaZapisu::Niepelny, tekst);
    }
    if (!plik.commit()) Blad_Zapisu(errno, nazwa, plik.errorString().toStdString());
}

void Zapisz_Plik(const QString &sciezka, const TDanePliku &dane, TFormatPliku format) {
    // Everything that can be refused is refused before the file is touched.
    Zapisz_Bajty(sciezka, Bajty_Pliku(dane, format));
}

TDanePliku Wczytaj_Plik(const QString &sciezka, std::optional<TFormatPliku> format) {
    return Wczytaj_Plik(QFile::encodeName(sciezka), format);
}

TDanePliku Wczytaj_Plik(const QByteArray &nazwa, std::optional<TFormatPliku> format) {
    // Only a regular file (links followed) is read: a named pipe with no
    // writer would block open() for ever, a device may never end. The path
    // is looked up once: opened for reading without blocking, and what was
    // opened is checked before anything is read (a pipe or a device is
    // closed unread), so nothing can change in between. A regular file
    // reads the same with or without O_NONBLOCK.
    const auto sprawdz = [](const struct stat &st) {
        // A folder keeps the message the program has always given for it.
        if (S_ISDIR(st.st_mode)) throw TBlad("file to open is a directory");
        if (!S_ISREG(st.st_mode))
            throw TBlad("Cannot load from " + Rodzaj_Pliku(st.st_mode) +
                        ": a data file must be a regular file");
    };
    struct stat st {};
    const int fd = Otworz_Bez_Czekania(nazwa, O_RDONLY);
    if (fd < 0) {
        // What cannot be opened (a socket; a pipe or a device that may not
        // be read) is refused for what it is when it is no file.
        const int blad = errno;
        if (::stat(nazwa.constData(), &st) == 0) sprawdz(st);
        errno = blad;
        Blad_Systemu();
    }
    const TDeskryptor plik(fd);
    if (::fstat(plik.fd(), &st) != 0) Blad_Systemu();
    sprawdz(st);
    // One byte more than the limit tells a file that is too large. The
    // buffer takes the size the file has now, and grows to the limit when
    // the file grew since.
    QByteArray bajty(std::min<qint64>(st.st_size, Maks_Rozmiar_Pliku) + 1, Qt::Uninitialized);
    qint64 przeczytane = 0;
    for (;;) {
        if (przeczytane == bajty.size()) {
            if (bajty.size() > Maks_Rozmiar_Pliku) break;
            bajty.resize(Maks_Rozmiar_Pliku + 1);
        }
        const auto prosba = static_cast<std::size_t>(bajty.size() - przeczytane);
        const ssize_t n = ::read(plik.fd(), bajty.data() + przeczytane, prosba);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Blad_Systemu();
        przeczytane += n;
        // A regular file reads short only at its end.
        if (static_cast<std::size_t>(n) < prosba) break;
    }
    bajty.truncate(przeczytane);
    return Czytaj_Bajty(bajty, format);
}

} // namespace trevana

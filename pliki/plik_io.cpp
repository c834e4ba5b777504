#include "pliki/plik_io.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <set>
#include <string>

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

// The UTF-8 sequence at the start of `tekst` and its code point, for messages.
std::string Opis_Znaku(std::string_view tekst) {
    const auto b0 = static_cast<unsigned char>(tekst[0]);
    const std::size_t dlugosc = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
    if (dlugosc > tekst.size()) return "";
    char32_t kod = dlugosc == 1 ? b0 : b0 & (0x7Fu >> dlugosc);
    for (std::size_t i = 1; i < dlugosc; ++i)
        kod = (kod << 6) | (static_cast<unsigned char>(tekst[i]) & 0x3Fu);
    return "'" + std::string(tekst.substr(0, dlugosc)) + "' (" + Kod_Znaku(kod) + ")";
}

// Whether a text is valid UTF-8.
bool Poprawny_Utf8(std::string_view tekst) {
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString wynik =
        dekoder(QByteArrayView(tekst.data(), static_cast<qsizetype>(tekst.size())));
    return !dekoder.hasError();
}

QByteArray Bajty_Tekstu(const TDanePliku &dane) {
    const std::vector<std::string> linie = Linie_Pliku(dane);
    TKonwerter konwerter(Cp1250, "UTF-8");
    QByteArray bajty;
    std::string wynik;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const std::string nr = Nr(static_cast<qint64>(i + 1));
        if (!Poprawny_Utf8(linie[i]))
            throw TBlad("Line " + nr + " of the data file is not valid UTF-8 text");
        if (const auto blad = konwerter.Konwertuj(linie[i], wynik))
            throw TBlad("The character " + Opis_Znaku(std::string_view(linie[i]).substr(*blad)) +
                        " in line " + nr + " cannot be written in the Windows-1250 code page");
        bajty.append(wynik.data(), static_cast<qsizetype>(wynik.size()));
        bajty.append("\r\n");
    }
    return bajty;
}

TDanePliku Czytaj_Tekst(const QByteArray &bajty) {
    std::vector<std::string> linie =
        Podziel_Linie(std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())));
    TKonwerter konwerter("UTF-8", Cp1250);
    std::string wynik;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        if (const auto blad = konwerter.Konwertuj(linie[i], wynik))
            throw TBlad("Byte " + Bajt(linie[i][*blad]) + " in line " +
                        Nr(static_cast<qint64>(i + 1)) + " is not a Windows-1250 character");
        linie[i] = wynik;
    }
    return Czytaj_Linie_Pliku(linie);
}

// ---------------------------------------------------------------------------
// XML: <trevana-dane wersja="1"> with the two flags and the two options, the
// twenty input texts as elements named after their fields, and <prety> with
// one <pret X="" Y="" pole=""/> per bar (pole: area in cm²). UTF-8.

constexpr const char *Korzen = "trevana-dane";
constexpr const char *Wersja = "1";

bool Znak_Xml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
}

// A text of the input set as XML character data. Line breaks are refused
// like in the text format, so that both formats hold the same input sets.
// `opis` names the text in messages (the text itself may not be printable).
QString Tekst_Xml(const std::string &tekst, const std::string &opis) {
    if (!Poprawny_Utf8(tekst)) throw TBlad("The text of " + opis + " is not valid UTF-8 text");
    const QString wynik = QString::fromStdString(tekst);
    for (const char32_t c : wynik.toUcs4()) {
        if (!Znak_Xml(c) || c == 0xA || c == 0xD)
            throw TBlad("The text of " + opis + " holds the character " + Kod_Znaku(c) +
                        ", which an XML data file cannot hold");
    }
    return wynik;
}

QByteArray Bajty_Xml(const TDanePliku &dane) {
    // The same checks as the text format; so the count is 1 to 50.
    Linie_Pliku(dane);
    const TTekstyWejscia &t = dane.Teksty;
    const auto n = static_cast<std::size_t>(rtl::Calkowita(t.lbe_licz_pret_));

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
        const std::string pret = "bar " + Nr(static_cast<qint64>(i + 1));
        w.writeEmptyElement("pret");
        w.writeAttribute("X", Tekst_Xml(wiersz[0], pret + ", X"));
        w.writeAttribute("Y", Tekst_Xml(wiersz[1], pret + ", Y"));
        w.writeAttribute("pole", Tekst_Xml(wiersz[2], pret + ", area"));
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return bajty;
}

// An XML data file is UTF-8; the first byte that breaks it is named with
// its line (the XML reader decodes ahead and cannot tell the line).
void Sprawdz_Utf8(const QByteArray &bajty) {
    const std::string_view tekst(bajty.constData(), static_cast<std::size_t>(bajty.size()));
    std::string wynik;
    if (const auto blad = TKonwerter("UTF-8", "UTF-8").Konwertuj(tekst, wynik)) {
        const auto linia =
            std::count(tekst.begin(), tekst.begin() + static_cast<std::ptrdiff_t>(*blad), '\n') + 1;
        throw TBlad("Byte " + Bajt(tekst[*blad]) + " in line " + Nr(linia) +
                    " is not UTF-8 text, which an XML data file must be");
    }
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
            Blad("Not a data file: root element <" + r_.name().toString().toStdString() +
                 "> (expected <" + Korzen + ">)");
        const auto attr = r_.attributes();
        if (!attr.hasAttribute("wersja"))
            Blad(std::string("Not a data file: <") + Korzen + "> has no attribute wersja");
        if (attr.value("wersja") != QLatin1String(Wersja))
            Blad("Data file version " + attr.value("wersja").toString().toStdString() +
                 " is not supported (expected " + Wersja + ")");

        TDanePliku dane;
        std::set<QString> wczytane;
        while (Nastepny() != QXmlStreamReader::EndElement) {
            if (r_.tokenType() != QXmlStreamReader::StartElement)
                Blad("Unexpected end of the data file");
            const QString nazwa = r_.name().toString();
            if (!wczytane.insert(nazwa).second)
                Blad("Element <" + nazwa.toStdString() + "> appears twice");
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

    [[noreturn]] void Blad(const std::string &komunikat) {
        throw TBlad(komunikat + " (line " + Nr(r_.lineNumber()) + ")");
    }

    // The XML reader's own error, without its closing full stop.
    [[noreturn]] void Blad_Czytnika() {
        std::string tekst = r_.errorString().toStdString();
        if (!tekst.empty() && tekst.back() == '.') tekst.pop_back();
        Blad(tekst);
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
                Blad("Unexpected text '" + r_.text().toString().trimmed().toStdString() + "'");
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                Blad("A data file has no document type declaration or entities");
            default:
                return typ;
            }
        }
    }

    std::string Tekst_Elementu() {
        const QString tekst = r_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (r_.hasError()) Blad_Czytnika();
        return tekst.toStdString();
    }

    // A conversion of an element's text; its error names the line.
    template <typename F> auto Zamien(F zamiana) {
        const qint64 linia = r_.lineNumber();
        const std::string tekst = Tekst_Elementu();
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
        } else {
            for (const TOpisPola &pole : Pola) {
                if (nazwa == QLatin1String(pole.Nazwa)) {
                    dane.Teksty[pole.Pole] = Tekst_Elementu();
                    return;
                }
            }
            Blad("Not a data file: unknown element <" + nazwa.toStdString() + ">");
        }
    }

    void Prety(TTekstyWejscia &t) {
        t.edt_pret.clear();
        while (Nastepny() != QXmlStreamReader::EndElement) {
            if (r_.tokenType() != QXmlStreamReader::StartElement)
                Blad("Unexpected end of the data file");
            if (r_.name() != QLatin1String("pret"))
                Blad("Not a data file: unknown element <" + r_.name().toString().toStdString() +
                     "> in <prety>");
            if (t.edt_pret.size() == static_cast<std::size_t>(Maks_Pretow))
                Blad("Not a data file: " + Komunikat_Liczby_Pretow(Maks_Pretow + 1));
            const auto attr = r_.attributes();
            std::array<std::string, 3> wiersz;
            const char *nazwy[] = {"X", "Y", "pole"};
            for (std::size_t j = 0; j < 3; ++j) {
                if (!attr.hasAttribute(nazwy[j]))
                    Blad(std::string("Not a data file: <pret> has no attribute ") + nazwy[j]);
                wiersz[j] = attr.value(nazwy[j]).toString().toStdString();
            }
            if (attr.size() != 3) Blad("Not a data file: <pret> has an unknown attribute");
            if (!Tekst_Elementu().empty()) Blad("Not a data file: <pret> holds text");
            t.edt_pret.push_back(std::move(wiersz));
        }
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
    if (v.startsWith("\xEF\xBB\xBF")) v = v.sliced(3);
    for (const char c : v) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '<' ? TFormatPliku::Xml : TFormatPliku::Tekst;
    }
    return TFormatPliku::Tekst;
}

TDanePliku Czytaj_Bajty(const QByteArray &bajty, std::optional<TFormatPliku> format) {
    if (bajty.size() > Maks_Rozmiar_Pliku)
        throw TBlad("Not a data file: larger than " + Nr(Maks_Rozmiar_Pliku / 1024) + " KiB");
    if (format.value_or(Rozpoznaj_Format(bajty)) == TFormatPliku::Xml) {
        Sprawdz_Utf8(bajty);
        return TCzytnikXml(bajty).Czytaj();
    }
    return Czytaj_Tekst(bajty);
}

void Zapisz_Plik(const QString &sciezka, const TDanePliku &dane, TFormatPliku format) {
    // Everything that can be refused is refused before the file is touched.
    const QByteArray bajty = Bajty_Pliku(dane, format);
    // Unbuffered: every failing write reports the system's error at once
    // (a buffered one could fail at commit unseen after a partial write).
    constexpr auto tryb = QIODevice::WriteOnly | QIODevice::Unbuffered;
    auto zapisz_wszystko = [&](QFileDevice &plik) {
        for (qint64 zapisane = 0; zapisane < bajty.size();) {
            const qint64 n = plik.write(bajty.constData() + zapisane, bajty.size() - zapisane);
            if (n <= 0) throw TBlad(plik.errorString().toStdString());
            zapisane += n;
        }
    };
    const QFileInfo cel(sciezka);
    if (cel.exists() && !cel.isFile()) {
        // A device or pipe is written in place: there is no file to replace,
        // and renaming a new file over it would remove the device.
        QFile plik(sciezka);
        if (!plik.open(tryb)) throw TBlad(plik.errorString().toStdString());
        zapisz_wszystko(plik);
        return;
    }
    // The new content goes to a temporary file beside the old one, which is
    // replaced only when everything was written.
    QSaveFile plik(sciezka);
    if (!plik.open(tryb)) throw TBlad(plik.errorString().toStdString());
    try {
        zapisz_wszystko(plik);
    } catch (...) {
        plik.cancelWriting();
        throw;
    }
    if (!plik.commit()) throw TBlad(plik.errorString().toStdString());
}

TDanePliku Wczytaj_Plik(const QString &sciezka, std::optional<TFormatPliku> format) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) throw TBlad(plik.errorString().toStdString());
    // One byte more than the limit tells a file that is too large, also for
    // files whose size is not known in advance (pipes, devices).
    const QByteArray bajty = plik.read(Maks_Rozmiar_Pliku + 1);
    if (plik.error() != QFileDevice::NoError) throw TBlad(plik.errorString().toStdString());
    return Czytaj_Bajty(bajty, format);
}

} // namespace trevana

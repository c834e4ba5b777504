// The XML form of a data file, in UTF-8.
#include "pliki/plik_io_wspolne.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace trevana {

using rtl::TBlad;
using namespace plik_io;

namespace {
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
    if (const auto blad = Pierwszy_Blad_Utf8(tekst)) {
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
        while (Nastepne_Dziecko()) {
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
    // Steps to the next child element of the element being read; false at
    // that element's end.
    bool Nastepne_Dziecko() {
        if (Nastepny() == QXmlStreamReader::EndElement) return false;
        if (r_.tokenType() != QXmlStreamReader::StartElement)
            Blad("Unexpected end of the data file");
        return true;
    }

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
        while (Nastepne_Dziecko()) {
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
        while (Nastepne_Dziecko()) {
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

namespace plik_io {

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

} // namespace plik_io

} // namespace trevana

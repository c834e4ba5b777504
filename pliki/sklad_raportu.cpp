/*
 * Turns a calculation report into A4 pages and paints them on any paged device, or as a PDF held
 * in memory or written to disk. Uloz, run by the constructor, first makes a flat list of blocks in
 * bloki_, each a measured height plus a closure that paints it, and then assigns the blocks to
 * pages in strony_. Painting works only from those finished lists, so measuring and drawing must
 * agree on fonts, widths and wrapping. Coordinates are in ½ pt units until TSkladRaportu::Maluj
 * scales them to the device. Zapisz_Pdf builds on Bajty_Pdf and words a failed write in the
 * report's language.
 */
#include "pliki/sklad_raportu.hpp"

#include "pliki/malowanie.hpp"
#include "pliki/plik_io.hpp"
#include "rdzen/unt_language/napisy.hpp"
#include "rdzen/unt_rtl/rtl.hpp"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace trevana {

namespace {

// Units of ½ pt: an A4 page is 1190,55 x 1683,78 of them.
constexpr double Szerokosc = 595.2756 * 2, Wysokosc = 841.8898 * 2;
// Side margins of 100 units leave a content width of 990,55.
constexpr double Lewy = 100, Prawy = Szerokosc - 100;
constexpr double Gora_Tresci = 130, Dol_Tresci = Wysokosc - 110;
// The banner of a report whose input has changed since the calculation, on
// every page under the header.
constexpr double Wysokosc_Banera = 56;
constexpr double Odstep = 6; // between rows

// Columns of a row: symbol, formula, value with unit and bound, clause.
constexpr double Kol_Symbol = Lewy, Kol_Wzor = Lewy + 150, Kol_Wartosc = Lewy + 560,
                 Kol_Klauzula = Lewy + 820, Kol_Koniec = Prawy;

// The message of a PDF that came out incomplete from the PDF writer.
constexpr TPara Pdf_Niepelny = {"Raport nie dał się zapisać jako PDF: plik PDF wyszedł niepełny",
                                "The report could not be made into a PDF: the PDF came out "
                                "incomplete"};

// The length is passed on, so the text is not cut at a null character as a plain char pointer
// would be.
QString Q(const std::string &t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// The report's fonts: DejaVu Sans has every symbol the formulas use.
QFont Czcionka(int rozmiar, bool pogrubiona = false, bool pochylona = false) {
    // The size is in pixels and not in points, so that it follows the painter's scale: 17 is 17
    // layout units, 8,5 pt on paper, at whatever resolution the device has. Without hinting the
    // glyph widths scale evenly, which keeps the line breaks measured here in step with those
    // painted.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(rozmiar);
    f.setBold(pogrubiona);
    f.setItalic(pochylona);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
// Built at the first call and not at program start, because a QFont may only be made once the Qt
// application object exists. The same holds for Maly().
const QFont &Tekst() {
    static const QFont f = Czcionka(17);
    return f;
}
const QFont &Maly() {
    static const QFont f = Czcionka(15);
    return f;
}

// The height of a text wrapped to `szerokosc`.
double Wysokosc_Tekstu(const QFont &f, double szerokosc, const QString &t) {
    // An empty text still counts as one line, so a row of empty cells keeps a height. Where an
    // empty text should take no room, the caller tests for it first, as is done for q_opis in
    // Uloz.
    if (t.isEmpty()) return QFontMetricsF(f).height();
    return QFontMetricsF(f)
        .boundingRect(QRectF(0, 0, szerokosc, 1e6), Qt::TextWordWrap, t)
        .height();
}

// Wraps with the same flag as Wysokosc_Tekstu; if the two differed, a text could need more lines
// than its block was given. It leaves its font and pen set on the painter, so code that draws
// lines afterwards must set its own pen.
void Napis(QPainter &p, const QFont &f, const QRectF &r, const QString &t,
           Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop, QColor kolor = Qt::black) {
    p.setFont(f);
    p.setPen(kolor);
    p.drawText(r, static_cast<int>(a) | Qt::TextWordWrap, t);
}

} // namespace

// The page in the units that Maluj_Strone draws in; a caller that paints a single page scales its
// painter from this size to its own surface.
QSizeF TSkladRaportu::Rozmiar_Strony() {
    return {Szerokosc, Wysokosc};
}

// The whole layout is done here, so the number of pages is known before the first one is painted,
// as "Strona 1 z 5" requires.
TSkladRaportu::TSkladRaportu(const TRaportObliczen &raport) : raport_(raport) {
    Uloz(raport);
}

// Works in two passes: the lambdas below append blocks in reading order, then the loop at the end
// places them on pages. The paint closures run long after this method has returned, so they
// capture by value; a captured reference to a local such as `t` or `h` would dangle.
void TSkladRaportu::Uloz(const TRaportObliczen &r) {
    const double szer = Prawy - Lewy;
    // The heading that a page opened inside the current section repeats.
    int ciag = -1;
    // `ciag` is read by reference at the moment of adding, so a block belongs to the heading that
    // was current then. `z_nastepnymi` is the number of blocks directly after this one that must
    // share its page.
    const auto dodaj = [&](double wysokosc, std::function<void(QPainter &, double)> maluj,
                           int z_nastepnymi = 0) {
        bloki_.push_back({wysokosc, z_nastepnymi, std::move(maluj), ciag, false});
    };
    // Measures at the same width it later paints at, `szer - wciecie`. The rectangle is 2 units
    // taller than the measured text because QPainter clips text to its rectangle; Odstep in the
    // block's height absorbs them.
    const auto akapit = [&](const std::string &tekst, const QFont &f, double wciecie = 0,
                            QColor kolor = Qt::black) {
        const QString t = Q(tekst);
        const double h = Wysokosc_Tekstu(f, szer - wciecie, t);
        dodaj(h + Odstep, [=](QPainter &p, double y) {
            Napis(p, f, QRectF(Lewy + wciecie, y, szer - wciecie, h + 2), t,
                  Qt::AlignLeft | Qt::AlignTop, kolor);
        });
    };
    // A heading, kept with the first `z_nastepnymi` blocks after it; a page
    // that opens later in its section repeats it with " (cd.)".
    const auto naglowek = [&](const std::string &tekst, int z_nastepnymi) {
        // Adds two blocks: first the repeat with its suffix, which the page loop leaves out of the
        // normal run, then the heading itself. Both are added with `ciag` at -1, so neither asks
        // for a repeated heading above it. `ciag` then holds the repeat's index, not its address,
        // since bloki_ still grows and may move its elements.
        const QFont f = Czcionka(22, true);
        const auto blok = [&](const QString &tytul, int z) {
            const double h = Wysokosc_Tekstu(f, szer, tytul);
            dodaj(
                h + 3 * Odstep,
                [=](QPainter &p, double y) {
                    Napis(p, f, QRectF(Lewy, y + 2 * Odstep, szer, h + 2), tytul);
                },
                z);
        };
        ciag = -1;
        blok(Q(tekst + (r.Jezyk == 0 ? " (cd.)" : " (cont.)")), 0);
        bloki_.back().Ciag_Dalszy = true;
        const int powtorzony = static_cast<int>(bloki_.size()) - 1;
        blok(Q(tekst), z_nastepnymi);
        ciag = powtorzony;
    };
    // A heading of its own for a drawing: no page repeats it.
    const auto podtytul = [&](const std::string &tekst, int z_nastepnymi) {
        // The drawing and caption added after this carry -1 as well, so a page they open starts
        // with no repeated heading. It stays so until the next call of `naglowek`.
        ciag = -1;
        const QString tytul = Q(tekst);
        const QFont f = Czcionka(19, true);
        const double h = Wysokosc_Tekstu(f, szer, tytul);
        dodaj(
            h + 2 * Odstep,
            [=](QPainter &p, double y) {
                Napis(p, f, QRectF(Lewy, y + Odstep, szer, h + 2), tytul);
            },
            z_nastepnymi);
    };
    const auto rysunek = [&](const TRysunek &rys, int w, int h, double szerokosc,
                             int z_nastepnymi = 0) {
        // No block is added for an empty drawing, and the size test also guards the division by
        // `w`.
        if (rys.empty() || w <= 0 || h <= 0) return;
        // One factor for both directions keeps the proportions: a 400 x 300 drawing at a width of
        // 520 gets 1,3 and a height of 390.
        const double skala = szerokosc / w;
        const double wys = h * skala;
        dodaj(
            wys + 2 * Odstep,
            [=](QPainter &p, double y) {
                // The drawing is centred in the content width and painted in its own coordinates.
                // The save and restore pair keeps the shift, the scale and the font from reaching
                // the blocks painted after it.
                p.save();
                p.translate(Lewy + (szer - szerokosc) / 2, y + Odstep);
                p.scale(skala, skala);
                // The size is in the drawing's own units, so its text grows and shrinks with the
                // lines.
                QFont f = Czcionka(11);
                p.setFont(f);
                p.setRenderHint(QPainter::Antialiasing, true);
                Maluj_Rysunek(p, rys);
                p.restore();
            },
            z_nastepnymi);
    };

    // The title block.
    akapit(r.Tytul, Czcionka(30, true));
    // Jezyk 0 selects the Polish words, any other value the English ones.
    const auto J = [&](const char *pl, const char *en) {
        return std::string(r.Jezyk == 0 ? pl : en);
    };
    akapit(J("Program: ", "Program: ") + "Trevana " + r.Wersja + " · " + J("data: ", "date: ") +
               r.Data,
           Tekst());
    akapit(J("Plik danych: ", "Data file: ") + r.Plik, Tekst());
    akapit(r.Podsumowanie, Czcionka(17, true));
    for (const std::string &o : r.Ostrzezenia)
        akapit("⚠ " + o, Czcionka(17, true), 20, QColor(170, 0, 0));
    // The messages are the body of a report that has no sections; once there is a section they are
    // not printed here.
    if (r.Sekcje.empty())
        for (const std::string &k : r.Komunikaty)
            akapit(k, Tekst(), 20);

    for (const TSekcjaRaportu &s : r.Sekcje) {
        // The heading stays with the first rows (or the drawing) of its
        // section: never alone at the foot of a page.
        const int bloki_sekcji = static_cast<int>(s.Zalozenia.size() + s.Wiersze.size() +
                                                  s.Zdania.size() + s.Tabela.size()) +
                                 (s.Rysunek == TRysunekSekcji::Przekroj ? 1 : 0) +
                                 (s.Kolumny.empty() ? 0 : 1);
        // The argument must not exceed the number of blocks that really follow, or the heading
        // would hold on to blocks of the next section. A section with only the cross-section
        // drawing gives 1; the scale caption need not be counted, because the drawing keeps it
        // itself.
        naglowek(s.Tytul, std::min(bloki_sekcji, 2));
        if (s.Rysunek == TRysunekSekcji::Przekroj) {
            const bool w_skali = r.Przekroj_Skala > 0 && r.Przekroj_Szerokosc > 0;
            rysunek(r.Przekroj, r.Przekroj_Szerokosc, r.Przekroj_Wysokosc, 520, w_skali ? 1 : 0);
            if (w_skali) {
                // The scale on the page: ½ pt is 25,4/144 mm.
                const double mm_na_m = r.Przekroj_Skala * 520 / r.Przekroj_Szerokosc * 25.4 / 144;
                // The denominator is rounded to two significant digits. With Przekroj_Skala 100
                // and Przekroj_Szerokosc 260 a metre takes 200 units, 35,28 mm, so it is 28,35;
                // `rzad` is 1 and the caption says 1:28. For 1234 `rzad` is 100 and the result
                // 1200.
                const double mianownik = 1000 / mm_na_m;
                const double rzad = std::pow(10.0, std::floor(std::log10(mianownik)) - 1);
                const long long skala = std::llround(std::round(mianownik / rzad) * rzad);
                akapit(J("Rysunek w skali ok. 1:", "Drawn to a scale of about 1:") +
                           std::to_string(skala) +
                           J(" (strona A4); wymiary całkowite w m; ⊕ środek ciężkości przekroju "
                             "betonu; numery prętów jak w tabeli prętów.",
                             " (A4 page); overall dimensions in m; ⊕ the centroid of the "
                             "concrete section; the bars numbered as in the table of bars."),
                       Maly(), 0, QColor(60, 60, 60));
            }
        }
        for (const std::string &z : s.Zalozenia)
            akapit(z, Tekst(), 0);
        // Counts the rows for the striping and restarts in each section: the first row is plain,
        // the second grey.
        int nr = 0;
        for (const TWierszRaportu &w : s.Wiersze) {
            std::string wzor = w.Wzor;
            std::string wartosc = w.Wartosc;
            if (!w.Jednostka.empty()) wartosc += " " + w.Jednostka;
            if (!w.Granica.empty()) wartosc += " " + w.Granica;
            std::string opis = w.Opis;
            // A row without a formula shows its description in the formula's column instead of on
            // a line below. This has to come before `nazwa` is worked out: a symbol ending in a
            // colon that has a description is then no longer a named row, and keeps the usual
            // columns.
            if (wzor.empty() && !opis.empty()) {
                wzor = opis;
                opis.clear();
            }
            const QString q_symbol = Q(w.Symbol), q_wzor = Q(wzor), q_wartosc = Q(wartosc),
                          q_klauzula = Q(w.Klauzula), q_opis = Q(opis);
            // A named row ("pure compression:") takes the formula's column
            // for its name and the clause's for its value.
            const bool nazwa = w.Symbol.ends_with(':') && wzor.empty();
            // Each column ends 8 units before the next one. The symbol gets 142 units, or 552 in a
            // named row; the value gets 252, or 422,55 when a named row has no clause and the
            // value may run to the right margin.
            const double koniec_symbolu = (nazwa ? Kol_Wartosc : Kol_Wzor) - 8;
            const double koniec_wartosci =
                (nazwa && q_klauzula.isEmpty() ? Kol_Koniec : Kol_Klauzula) - 8;
            // The tallest cell sets the height of the row, so a wrapped cell cannot run into the
            // row below. The formula counts as 0 in a named row because it is not painted there.
            const double h_w = std::max(
                {Wysokosc_Tekstu(Tekst(), koniec_symbolu - Kol_Symbol, q_symbol),
                 nazwa ? 0.0 : Wysokosc_Tekstu(Tekst(), Kol_Wartosc - Kol_Wzor - 8, q_wzor),
                 Wysokosc_Tekstu(Tekst(), koniec_wartosci - Kol_Wartosc, q_wartosc),
                 Wysokosc_Tekstu(Maly(), Kol_Koniec - Kol_Klauzula, q_klauzula)});
            // The description starts at the formula's column and runs to the right margin, hence
            // 150 less than the full width. An empty one takes no height at all.
            const double h_o = q_opis.isEmpty() ? 0 : Wysokosc_Tekstu(Maly(), szer - 150, q_opis);
            const bool tlo = nr++ % 2 == 1;
            // The background is filled first, since anything painted before it would be covered.
            dodaj(h_w + h_o + Odstep, [=](QPainter &p, double y) {
                if (tlo)
                    p.fillRect(QRectF(Lewy - 4, y - 2, szer + 8, h_w + h_o + Odstep),
                               QColor(244, 244, 244));
                Napis(p, Tekst(), QRectF(Kol_Symbol, y, koniec_symbolu - Kol_Symbol, h_w + 2),
                      q_symbol);
                if (!nazwa)
                    Napis(p, Tekst(), QRectF(Kol_Wzor, y, Kol_Wartosc - Kol_Wzor - 8, h_w + 2),
                          q_wzor, Qt::AlignLeft | Qt::AlignTop, QColor(60, 60, 60));
                Napis(p, Tekst(), QRectF(Kol_Wartosc, y, koniec_wartosci - Kol_Wartosc, h_w + 2),
                      q_wartosc);
                Napis(p, Maly(), QRectF(Kol_Klauzula, y + 1, Kol_Koniec - Kol_Klauzula, h_w + 2),
                      q_klauzula, Qt::AlignRight | Qt::AlignTop, QColor(90, 90, 90));
                if (!q_opis.isEmpty())
                    Napis(p, Maly(), QRectF(Kol_Wzor, y + h_w, szer - 150, h_o + 2), q_opis,
                          Qt::AlignLeft | Qt::AlignTop, QColor(60, 60, 60));
            });
        }
        if (!s.Kolumny.empty()) {
            // A table: cells right-aligned in columns of equal width; a page
            // that opens inside it repeats the heading and the column row.
            const double kolumna = 150;
            // Column i starts 150 * i units from the left margin and its text is 130 wide. Six
            // columns take 900 of the 990,55 units, so that is the most that fits the page.
            const auto komorki = [=](QPainter &p, double y, const std::vector<QString> &k,
                                     const QFont &f) {
                for (std::size_t i = 0; i < k.size(); ++i)
                    Napis(p, f,
                          QRectF(Lewy + kolumna * static_cast<double>(i), y, kolumna - 20,
                                 QFontMetricsF(f).height() + 2),
                          k[i], Qt::AlignRight | Qt::AlignTop);
            };
            const auto q = [](const std::vector<std::string> &w) {
                std::vector<QString> k;
                for (const std::string &t : w)
                    k.push_back(Q(t));
                return k;
            };
            const QFont pogrubiona = Czcionka(17, true);
            // One height for the column row and every data row; cells are not measured one by one,
            // so each is expected to fit on one line.
            const double h = QFontMetricsF(Tekst()).height() + Odstep;
            const std::vector<QString> kolumny = q(s.Kolumny);
            // The pen is set after the cells are painted, because `komorki` leaves the text colour
            // on the painter.
            const auto glowka = [=](QPainter &p, double y) {
                komorki(p, y, kolumny, pogrubiona);
                p.setPen(QPen(QColor(120, 120, 120), 1));
                p.drawLine(
                    QPointF(Lewy, y + h - 2),
                    QPointF(Lewy + kolumna * static_cast<double>(kolumny.size()), y + h - 2));
            };
            if (ciag >= 0) {
                // This reference into bloki_ is valid only until the next `dodaj`, which may move
                // the elements, so all changes to the repeated heading are made before the column
                // row is added.
                TBlok &powtorzony = bloki_[static_cast<std::size_t>(ciag)];
                // Read before the height grows below: the column row has to start where the title
                // alone ends.
                const double h_tytulu = powtorzony.Wysokosc;
                // The old closure is moved into the new one, which paints the title and then the
                // column row under it. The page loop sees the larger height and starts the next
                // block below both.
                powtorzony.Maluj = [=, tytul = std::move(powtorzony.Maluj)](QPainter &p, double y) {
                    tytul(p, y);
                    glowka(p, y + h_tytulu);
                };
                powtorzony.Wysokosc += h;
            }
            // The column row keeps the first data row on its page, or nothing when the table is
            // empty. With the heading keeping two blocks, heading, column row and first data row
            // stay together in a section that holds only a table.
            dodaj(h, glowka, std::min<int>(static_cast<int>(s.Tabela.size()), 1));
            int n = 0;
            for (const auto &w : s.Tabela) {
                const std::vector<QString> k = q(w);
                const bool tlo = n++ % 2 == 1;
                dodaj(h, [=](QPainter &p, double y) {
                    if (tlo)
                        p.fillRect(
                            QRectF(Lewy - 4, y - 2, kolumna * static_cast<double>(k.size()) + 8, h),
                            QColor(244, 244, 244));
                    komorki(p, y, k, Tekst());
                });
            }
        }
        for (const std::string &z : s.Zdania)
            akapit(z, Tekst(), 0);
        if (s.Rysunek == TRysunekSekcji::Wykres && !r.Wykres.empty()) {
            // The diagram with its heading and its caption, on one page.
            podtytul(J("Wykres interakcji N–M", "N–M interaction diagram"), 2);
            rysunek(r.Wykres, r.Wykres_Szerokosc, r.Wykres_Wysokosc, 820, 1);
            akapit(J("Krzywa interakcji N–M przekroju (EN 1992-1-1 6.1), linia siły NEd i punkty "
                     "(|MEd|, NEd) metod; M > 0 przy ściskanych włóknach górnych.",
                     "The section's N–M interaction curve (EN 1992-1-1 6.1), the line of the force "
                     "NEd and the points (|MEd|, NEd) of the methods; M > 0 with the top fibres "
                     "compressed."),
                   Maly(), 0, QColor(60, 60, 60));
        }
        if (s.Rysunek == TRysunekSekcji::Kontur && !r.Kontur.empty()) {
            // The contour the same way.
            podtytul(J("Kontur Mx–My przy NEd", "Mx–My contour at NEd"), 2);
            rysunek(r.Kontur, r.Kontur_Szerokosc, r.Kontur_Wysokosc, 820, 1);
            akapit(
                J("Kontur nośności przekroju Mx–My przy NEd (EN 1992-1-1 6.1) i punkty "
                  "obliczeniowe (MEdx, MEdy) metod, każdy z promieniem do konturu.",
                  "The section's Mx–My resistance contour at NEd (EN 1992-1-1 6.1) and the "
                  "design points (MEdx, MEdy) of the methods, each with its ray to the contour."),
                Maly(), 0, QColor(60, 60, 60));
        }
    }

    if (!r.Uwagi.empty()) {
        // The heading keeps up to two notes, and starting it also ends the last section's run, so
        // a page opened among the notes repeats this heading.
        naglowek(J("Uwagi", "Notes"), static_cast<int>(std::min<std::size_t>(r.Uwagi.size(), 2)));
        for (const TNotaRaportu &u : r.Uwagi)
            akapit("– " + u.Tekst + (u.Klauzula.empty() ? "" : " [EN 1992-1-1 " + u.Klauzula + "]"),
                   Tekst(), 20);
    }

    // Onto the pages: a block that does not fit what is left of a page
    // (with the blocks it keeps) starts the next, which opens with its
    // section's heading repeated.
    strony_.emplace_back();
    // The top of the content on every page, 130 or, with the banner, 186. It must use the same
    // flag as Maluj_Strone, which paints the banner from 104 to 148.
    const double gora = Gora_Tresci + (r.Nieaktualny ? Wysokosc_Banera : 0);
    double y = gora;
    // The blocks of the run, without the repeated headings.
    std::vector<std::size_t> bieg;
    for (std::size_t i = 0; i < bloki_.size(); ++i)
        if (!bloki_[i].Ciag_Dalszy) bieg.push_back(i);
    for (std::size_t k = 0; k < bieg.size(); ++k) {
        const TBlok &blok = bloki_[bieg[k]];
        // What must go on this page: the block and those it keeps, and
        // those these keep in turn.
        double potrzeba = 0;
        // `koniec` is the last block that has to share the page, and it moves on as kept blocks
        // bring in their own. For a diagram the title keeps 2, the drawing 1 and the caption 0, so
        // the three heights are added up. The bound on `j` ends the sum at the last block.
        for (std::size_t j = k, koniec = k; j <= koniec && j < bieg.size(); ++j) {
            potrzeba += bloki_[bieg[j]].Wysokosc;
            koniec = std::max(koniec, j + static_cast<std::size_t>(bloki_[bieg[j]].Z_Nastepnymi));
        }
        // The second condition means that a group too tall for any page is placed at the top of
        // the current one, instead of leaving an empty page before it.
        if (y + potrzeba > Dol_Tresci && y > gora) {
            strony_.emplace_back();
            y = gora;
            // -1 marks blocks with no heading to repeat: the title block, the headings themselves,
            // and a diagram with its title and caption.
            if (blok.Naglowek_Ciagu >= 0) {
                const TBlok &naglowek_ciagu = bloki_[static_cast<std::size_t>(blok.Naglowek_Ciagu)];
                strony_.back().push_back({&naglowek_ciagu, y});
                y += naglowek_ciagu.Wysokosc;
            }
        }
        strony_.back().push_back({&blok, y});
        y += blok.Wysokosc;
    }
}

// Expects a painter scaled to ½ pt units with its origin at the corner of the paper. `strona`
// counts from 0, and a number outside the layout paints nothing. The painter is returned in the
// state it came in.
void TSkladRaportu::Maluj_Strone(QPainter &p, int strona) const {
    if (strona < 0 || strona >= Liczba_Stron()) return;
    p.save();
    p.fillRect(QRectF(0, 0, Szerokosc, Wysokosc), Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Header: the data file and the date; footer: the page number.
    const QString plik = QFileInfo(Q(raport_.Plik)).fileName();
    Napis(p, Maly(), QRectF(Lewy, 60, (Prawy - Lewy) * 0.7, 30), plik, Qt::AlignLeft | Qt::AlignTop,
          QColor(80, 80, 80));
    Napis(p, Maly(), QRectF(Lewy, 60, Prawy - Lewy, 30), Q(raport_.Data),
          Qt::AlignRight | Qt::AlignTop, QColor(80, 80, 80));
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawLine(QPointF(Lewy, 92), QPointF(Prawy, 92));
    const QString strona_z =
        raport_.Jezyk == 0 ? QStringLiteral("Strona %1 z %2").arg(strona + 1).arg(Liczba_Stron())
                           : QStringLiteral("Page %1 of %2").arg(strona + 1).arg(Liczba_Stron());
    p.drawLine(QPointF(Lewy, Wysokosc - 90), QPointF(Prawy, Wysokosc - 90));
    Napis(p, Maly(), QRectF(Lewy, Wysokosc - 80, Prawy - Lewy, 30), strona_z,
          Qt::AlignHCenter | Qt::AlignTop, QColor(80, 80, 80));
    Napis(p, Maly(), QRectF(Lewy, Wysokosc - 80, Prawy - Lewy, 30),
          QStringLiteral("Trevana ") + Q(raport_.Wersja), Qt::AlignLeft | Qt::AlignTop,
          QColor(80, 80, 80));
    if (raport_.Nieaktualny) {
        const QRectF baner(Lewy, 104, Prawy - Lewy, Wysokosc_Banera - 12);
        p.fillRect(baner, QColor(253, 232, 232));
        p.setPen(QPen(QColor(170, 0, 0), 1.5));
        p.drawRect(baner);
        Napis(p, Czcionka(16, true), baner.adjusted(10, 6, -10, -4),
              Q(std::string(trevana::Tekst(TNapis::Nieaktualny_Wydruk, raport_.Jezyk))),
              Qt::AlignLeft | Qt::AlignVCenter, QColor(170, 0, 0));
    }
    // Y is already a position on the page, with the header and the banner allowed for, so the
    // blocks need no shift here.
    for (const TUmieszczenie &u : strony_[static_cast<std::size_t>(strona)])
        u.Blok->Maluj(p, u.Y);
    p.restore();
}

// Paints all pages on a device that is ready to be painted on, and throws if painting cannot
// begin. The scale comes from the device's resolution: at 1200 dpi one unit is 8,33 dots.
void TSkladRaportu::Maluj(QPagedPaintDevice &urzadzenie) const {
    QPainter p;
    if (!p.begin(&urzadzenie)) throw rtl::TBlad("The report could not be painted");
    const double skala = urzadzenie.logicalDpiX() / 144.0;
    for (int i = 0; i < Liczba_Stron(); ++i) {
        // The device starts with its first page open, so a new one is asked for only from the
        // second page on.
        if (i > 0) urzadzenie.newPage();
        // Saved and restored for each page, as otherwise the scales would multiply from page to
        // page.
        p.save();
        p.scale(skala, urzadzenie.logicalDpiY() / 144.0);
        Maluj_Strone(p, i);
        p.restore();
    }
    p.end();
}

// Makes the PDF wholly in memory, so nothing on disk is touched. The inner scope ends the writer
// before the bytes are checked, and an incomplete result is thrown as an error in the report's
// language. The check trims the end first, because a line break may follow the end mark.
QByteArray Bajty_Pdf(const TRaportObliczen &raport) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        // The writer's margins are zero because the layout has its own; others would shift the
        // origin away from the corner of the paper.
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Has to be set before painting starts: TSkladRaportu::Maluj derives its scale from it.
        pdf.setResolution(1200);
        pdf.setTitle(QString::fromUtf8(raport.Tytul.c_str()));
        pdf.setCreator(QStringLiteral("Trevana ") + QString::fromUtf8(raport.Wersja.c_str()));
        const TSkladRaportu sklad(raport);
        sklad.Maluj(pdf);
    }
    // A whole PDF: its header, and the end-of-file mark after its trailer.
    if (!bajty.startsWith("%PDF-") || !bajty.trimmed().endsWith("%%EOF"))
        throw rtl::TBlad(std::string(Tekst(Pdf_Niepelny, raport.Jezyk)));
    return bajty;
}

namespace {

// The words of a failed write, in the report's language.
std::string Przyczyna(const TBladZapisu &blad, const QString &sciezka, std::uint8_t jezyk) {
    const std::string systemowy = " (" + blad.Systemowy + ")";
    // Taken from the absolute path, so the message names a full folder even when `sciezka` is
    // relative.
    const std::string folder =
        QDir::toNativeSeparators(QFileInfo(sciezka).absolutePath()).toStdString();
    const auto z = [&](const TPara &para) { return std::string(Tekst(para, jezyk)); };
    const auto w_folderze = [&](const TPara &para) {
        return z(para) + (jezyk == 0 ? " „" + folder + "”" : " \"" + folder + "\"");
    };
    // The system's own words follow in brackets, except for a missing folder or a name that
    // belongs to a folder, where the sentence says it all. A cause of the kind Inna has no
    // sentence here and gives the system's words alone.
    switch (blad.Przyczyna) {
    case TPrzyczynaZapisu::Brak_Miejsca:
        return z({"brak miejsca na dysku", "the disk is full"}) + systemowy;
    case TPrzyczynaZapisu::System_Tylko_Do_Odczytu:
        return z({"system plików jest tylko do odczytu", "the file system is read-only"}) +
               systemowy;
    case TPrzyczynaZapisu::Folder_Bez_Zapisu:
        return w_folderze(
                   {"brak prawa zapisu w folderze", "no permission to write in the folder"}) +
               systemowy;
    case TPrzyczynaZapisu::Plik_Tylko_Do_Odczytu:
        return z({"istniejący plik jest tylko do odczytu", "the existing file is read-only"}) +
               systemowy;
    case TPrzyczynaZapisu::Brak_Folderu:
        return w_folderze({"nie ma folderu", "there is no folder"});
    case TPrzyczynaZapisu::Folder:
        return z({"ta nazwa należy do folderu", "a folder has that name"});
    case TPrzyczynaZapisu::Nie_Plik:
        return z({"ta nazwa nie należy do zwykłego pliku",
                  "the name is not that of a regular file"}) +
               systemowy;
    case TPrzyczynaZapisu::Niepelny:
        return z({"plik na dysku okazał się niepełny",
                  "the file on the disk came out incomplete"}) +
               systemowy;
    case TPrzyczynaZapisu::Inna:
        break;
    }
    return blad.Systemowy;
}

} // namespace

// The bytes are complete before the file is written, so a report that cannot be painted or comes
// out incomplete throws before Zapisz_Bajty is called. Those errors pass through unchanged; only a
// failed write is caught and thrown again as TBlad, with the file's name and the cause from
// Przyczyna.
void Zapisz_Pdf(const QString &sciezka, const TRaportObliczen &raport) {
    const QByteArray bajty = Bajty_Pdf(raport);
    try {
        Zapisz_Bajty(sciezka, bajty);
    } catch (const TBladZapisu &e) {
        const std::string plik = QDir::toNativeSeparators(sciezka).toStdString();
        throw rtl::TBlad(raport.Jezyk == 0 ? "Nie zapisano raportu PDF „" + plik +
                                                 "”: " + Przyczyna(e, sciezka, raport.Jezyk)
                                           : "The PDF report \"" + plik + "\" was not written: " +
                                                 Przyczyna(e, sciezka, raport.Jezyk));
    }
}

} // namespace trevana

// The calculation report laid out on A4 pages: a header with the data file's
// name and the date, page numbers, sections of rows that are never split
// across pages, and the drawings as vector graphics. The same pages serve
// the PDF, the printer and the window's view of the report. Laying out and
// painting need the fonts of a QGuiApplication (the offscreen platform
// will do).
#pragma once

#include "rdzen/unt_trevana/raport.hpp"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace trevana {

class TSkladRaportu {
public:
    explicit TSkladRaportu(const TRaportObliczen &raport);

    int Liczba_Stron() const { return static_cast<int>(strony_.size()); }
    // The page in the units the painter of Maluj_Strone works in (½ pt).
    static QSizeF Rozmiar_Strony();
    // Paints page `strona` (from 0); the painter's units must be ½ pt, its
    // origin the page's top-left corner.
    void Maluj_Strone(QPainter &p, int strona) const;
    // Every page onto a paged device (a PDF writer or a printer), one device
    // page each; the device's page layout must be A4.
    void Maluj(QPagedPaintDevice &urzadzenie) const;

private:
    struct TBlok {
        double Wysokosc = 0;
        // How many of the blocks after it stay on its page: a heading with
        // the first rows of its section, a diagram's heading with the
        // diagram and its caption.
        int Z_Nastepnymi = 0;
        std::function<void(QPainter &, double y)> Maluj;
        // The heading that opens a page this block starts, its section's
        // title with " (cd.)"; -1: none. A heading of that kind is never
        // laid out in the run of blocks (Ciag_Dalszy).
        int Naglowek_Ciagu = -1;
        bool Ciag_Dalszy = false;
    };
    struct TUmieszczenie {
        const TBlok *Blok;
        double Y;
    };
    void Uloz(const TRaportObliczen &raport);

    const TRaportObliczen &raport_;
    std::vector<TBlok> bloki_;
    std::vector<std::vector<TUmieszczenie>> strony_;
};

// The report as the bytes of a PDF file, checked whole.
QByteArray Bajty_Pdf(const TRaportObliczen &raport);

// Writes the report as a PDF file, the way a data file is saved
// (Zapisz_Bajty: an earlier file of that name is replaced only by a whole
// new one). Raises rtl::TBlad, in the report's language, naming the file
// and the cause when it cannot be written.
void Zapisz_Pdf(const QString &sciezka, const TRaportObliczen &raport);

} // namespace trevana

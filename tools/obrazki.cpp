// Draws the program's own pictures: the Polish and the English flag of the
// language switch and the logo; with a second folder, also the program's icon
// for the desktop (hicolor: scalable/apps/org.example.Trevana.svg and
// NxN/apps/org.example.Trevana.png). Run once when a picture changes:
//   QT_QPA_PLATFORM=offscreen trevana-obrazki okno/obrazki pakiet/ikony
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The lower band takes whatever height the integer halving leaves, so an odd height has no
// uncovered row: 25 gives 12 white and 13 red. This matters because a new QImage holds
// uninitialised pixels.
QImage Polska(QSize rozmiar) {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    QPainter p(&obraz);
    const int polowa = rozmiar.height() / 2;
    p.fillRect(0, 0, rozmiar.width(), polowa, QColor(255, 255, 255));
    p.fillRect(0, polowa, rozmiar.width(), rozmiar.height() - polowa, QColor(220, 20, 60));
    return obraz;
}

// The Union Flag, simplified: diagonals of the same width on both sides.
QImage Anglia(QSize rozmiar) {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    const qreal w = rozmiar.width(), h = rozmiar.height();
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(obraz.rect(), QColor(1, 33, 105));
    const QColor bialy(255, 255, 255), czerwony(200, 16, 46);
    // Flat caps are enough: the lines end on the corners, and the image edge clips the half of the
    // width that falls outside.
    const auto przekatne = [&](const QColor &kolor, qreal grubosc) {
        p.setPen(QPen(kolor, grubosc, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(0, h), QPointF(w, 0));
    };
    // Painting order makes the flag: each red stripe goes over a wider white one, and the cross
    // drawn later covers the middle of the diagonals. At height 24 the diagonals are 4.8 and 2
    // wide, the cross 8 and 4.8.
    przekatne(bialy, h / 5);
    przekatne(czerwony, h / 12);
    const auto krzyz = [&](const QColor &kolor, qreal grubosc) {
        p.fillRect(QRectF(0, (h - grubosc) / 2, w, grubosc), kolor);
        p.fillRect(QRectF((w - grubosc) / 2, 0, grubosc, h), kolor);
    };
    krzyz(bialy, h / 3);
    krzyz(czerwony, h / 5);
    return obraz;
}

// A column section with its bars beside the program's name.
QImage Logo(QSize rozmiar) {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(QColor(240, 240, 240));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the coordinates are fixed pixels that ignore `rozmiar`. They fit the 110 x 50
    // that main() passes: the text boxes end at x = 36 + 74 = 110, the lowest at y = 49. Another
    // size needs new numbers here.
    const QRectF przekroj(6, 7, 24, 36);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(przekroj);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(0, 255, 0));
    // The outer bar centres lie 5 pixels inside the section's edges (6 + 5 = 11, 30 - 5 = 25), and
    // the middle row is at half height.
    for (qreal x : {11.0, 25.0})
        for (qreal y : {12.0, 25.0, 38.0})
            p.drawEllipse(QPointF(x, y), 2.6, 2.6);
    // The style hint steers Qt to another sans serif where this family is not installed. Sizes are
    // in pixels, so the text does not depend on the screen's resolution.
    QFont nazwa(QStringLiteral("DejaVu Sans"));
    nazwa.setStyleHint(QFont::SansSerif);
    nazwa.setPixelSize(15);
    nazwa.setBold(true);
    p.setFont(nazwa);
    p.setPen(QColor(30, 60, 120));
    p.drawText(QRectF(36, 4, 74, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Trevana"));
    QFont podpis(nazwa);
    podpis.setBold(false);
    podpis.setPixelSize(9);
    p.setFont(podpis);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(36, 27, 74, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("EN 1992-1-1"));
    p.drawText(QRectF(36, 37, 74, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("5.8 λ, MEd"));
    return obraz;
}

// The icon: the logo's column section with its six bars, on a square of 256
// units. One description, drawn into the PNGs and written as the SVG.
namespace ikona {
// The section is centred on the square: 52 units remain left and right, 16 above and below. The
// outline straddles the edge, so it reaches 4 units further out.
const QRectF Przekroj(52, 16, 152, 224);
const QColor Beton(190, 190, 190), Obrys(40, 40, 40), Stal(0, 255, 0), Obrys_Preta(0, 0, 0);
constexpr qreal Obrys_Przekroju = 8, Promien = 18, Grubosc_Obrysu_Preta = 5;
// Each outer bar centre is 32 units from the nearest edges (84 - 52, 204 - 172, 240 - 208). Moving
// the section means moving these too.
const QPointF Prety[] = {{84, 48}, {172, 48}, {84, 128}, {172, 128}, {84, 208}, {172, 208}};
} // namespace ikona

QImage Ikona(int bok) {
    QImage obraz(bok, bok, QImage::Format_ARGB32_Premultiplied);
    // Clears the uninitialised pixels; the margin around the section stays transparent.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // All later drawing is in the 256-unit square, pen widths included: at 16 pixels the outline
    // of 8 units becomes half a pixel.
    p.scale(bok / 256.0, bok / 256.0);
    // The miter join keeps the corners sharp, as SVG does by default; QPen's own default would
    // bevel them.
    p.setPen(
        QPen(ikona::Obrys, ikona::Obrys_Przekroju, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(ikona::Beton);
    p.drawRect(ikona::Przekroj);
    p.setPen(QPen(ikona::Obrys_Preta, ikona::Grubosc_Obrysu_Preta));
    p.setBrush(ikona::Stal);
    for (const QPointF &pret : ikona::Prety)
        p.drawEllipse(pret, ikona::Promien, ikona::Promien);
    return obraz;
}

QByteArray Ikona_Svg() {
    // QByteArray::number ignores the locale, so the decimal separator is a point, as SVG requires.
    const auto liczba = [](qreal x) { return QByteArray::number(x, 'g', 6); };
    // Gives "#rrggbb" without alpha: 190, 190, 190 becomes #bebebe.
    const auto kolor = [](const QColor &k) { return k.name().toLatin1(); };
    const QRectF &r = ikona::Przekroj;
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!-- Drawn by tools/obrazki.cpp from the same description as the PNGs. -->\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                     "viewBox=\"0 0 256 256\">\n";
    svg += "  <rect x=\"" + liczba(r.x()) + "\" y=\"" + liczba(r.y()) + "\" width=\"" +
           liczba(r.width()) + "\" height=\"" + liczba(r.height()) + "\" fill=\"" +
           kolor(ikona::Beton) + "\" stroke=\"" + kolor(ikona::Obrys) + "\" stroke-width=\"" +
           liczba(ikona::Obrys_Przekroju) + "\"/>\n";
    // The circles inherit fill and stroke from this group, so they carry only position and radius.
    svg += "  <g fill=\"" + kolor(ikona::Stal) + "\" stroke=\"" + kolor(ikona::Obrys_Preta) +
           "\" stroke-width=\"" + liczba(ikona::Grubosc_Obrysu_Preta) + "\">\n";
    for (const QPointF &pret : ikona::Prety)
        svg += "    <circle cx=\"" + liczba(pret.x()) + "\" cy=\"" + liczba(pret.y()) + "\" r=\"" +
               liczba(ikona::Promien) + "\"/>\n";
    svg += "  </g>\n</svg>\n";
    return svg;
}

// The icon in the hicolor layout under `katalog`.
bool Zapisz_Ikony(const QDir &katalog) {
    const QString nazwa = QStringLiteral("org.example.Trevana");
    for (const int bok : {16, 32, 48, 64, 128, 256}) {
        // One arg() call replaces both markers: 48 gives "48x48/apps".
        const QString folder = QStringLiteral("%1x%1/apps").arg(bok);
        // mkpath also succeeds when the folder already exists, so a repeated run overwrites the
        // icons. The first failure ends the work and leaves the files already written.
        if (!katalog.mkpath(folder) ||
            !Ikona(bok).save(katalog.filePath(folder + QLatin1Char('/') + nazwa + ".png")))
            return false;
    }
    if (!katalog.mkpath(QStringLiteral("scalable/apps"))) return false;
    QFile svg(katalog.filePath(QStringLiteral("scalable/apps/") + nazwa + ".svg"));
    const QByteArray tresc = Ikona_Svg();
    // The length check catches a short write, and the flush brings out errors still held in the
    // buffer, which closing in the destructor could not return.
    return svg.open(QIODevice::WriteOnly) && svg.write(tresc) == tresc.size() && svg.flush();
}

} // namespace

int main(int argc, char **argv) {
    // Must exist before Logo() uses fonts. It also removes the options Qt recognises from argc and
    // argv, so the arguments read below are the folders.
    QGuiApplication aplikacja(argc, argv);
    const QDir katalog(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Stops at the first picture that fails. This folder must already exist, as nothing here
    // creates it, unlike those for the icons.
    bool ok = Polska({54, 24}).save(katalog.filePath(QStringLiteral("polski.png"))) &&
              Anglia({54, 24}).save(katalog.filePath(QStringLiteral("english.png"))) &&
              Logo({110, 50}).save(katalog.filePath(QStringLiteral("logo.png")));
    if (ok && argc > 2) ok = Zapisz_Ikony(QDir(QString::fromLocal8Bit(argv[2])));
    if (!ok) std::fprintf(stderr, "cannot write the pictures\n");
    return ok ? 0 : 1;
}

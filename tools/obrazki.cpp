// Draws the program's own pictures: the Polish and the English flag of the
// language switch and the logo. Run once when a picture changes:
//   QT_QPA_PLATFORM=offscreen trevana-obrazki okno/obrazki
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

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
    const auto przekatne = [&](const QColor &kolor, qreal grubosc) {
        p.setPen(QPen(kolor, grubosc, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(0, h), QPointF(w, 0));
    };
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
    const QRectF przekroj(6, 7, 24, 36);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(przekroj);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(0, 255, 0));
    for (qreal x : {11.0, 25.0})
        for (qreal y : {12.0, 25.0, 38.0})
            p.drawEllipse(QPointF(x, y), 2.6, 2.6);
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

} // namespace

int main(int argc, char **argv) {
    QGuiApplication aplikacja(argc, argv);
    const QDir katalog(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const bool ok = Polska({54, 24}).save(katalog.filePath(QStringLiteral("polski.png"))) &&
                    Anglia({54, 24}).save(katalog.filePath(QStringLiteral("english.png"))) &&
                    Logo({110, 50}).save(katalog.filePath(QStringLiteral("logo.png")));
    if (!ok) std::fprintf(stderr, "cannot write the pictures\n");
    return ok ? 0 : 1;
}

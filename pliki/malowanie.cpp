/*
 * Replays a list of drawing primitives on a QPainter, in list order, so later ones cover earlier
 * ones. Each primitive carries its own points, colours and pen width, and the helpers turn these
 * into Qt colours, rectangles and alignment flags. The painter's pen and brush are not restored
 * afterwards.
 */
#include "pliki/malowanie.hpp"

#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace trevana {

namespace {

QColor Kolor(TKolor k) {
    return {k.r, k.g, k.b};
}

// The rectangle spanned by two corners given in either order.
QRect Prostokat_Z_Rogow(TPunkt a, TPunkt b) {
    // Corners (30, 50) and (10, 20) give x 10, y 20, width 20, height 30.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Where a text stands against its point.
Qt::Alignment Wyrownanie_Qt(const TWyrownanie &w) {
    // The last branch takes whatever is left, and the box placement in Maluj_Rysunek falls through
    // the same way; the two must agree, or the text lands a box width off.
    Qt::Alignment a = w.Poziomo == TWyrownanie::Lewo     ? Qt::AlignLeft
                      : w.Poziomo == TWyrownanie::Srodek ? Qt::AlignHCenter
                                                         : Qt::AlignRight;
    a |= w.Pionowo == TWyrownanie::Gora       ? Qt::AlignTop
         : w.Pionowo == TWyrownanie::Posrodku ? Qt::AlignVCenter
                                              : Qt::AlignBottom;
    return a;
}

} // namespace

void Maluj_Rysunek(QPainter &p, const TRysunek &rysunek) {
    for (const TPrymityw &e : rysunek) {
        const QPen pioro(Kolor(e.Pioro), e.Grubosc, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        switch (e.Rodzaj) {
        case TPrymityw::TRodzaj::Wypelnienie:
            // The second point is exclusive: (10, 20) to (30, 50) fills columns 10 to 29 and rows
            // 20 to 49. Without a brush colour the pen colour fills.
            if (e.Punkty.size() >= 2)
                p.fillRect(QRect(e.Punkty[0].x, e.Punkty[0].y, e.Punkty[1].x - e.Punkty[0].x,
                                 e.Punkty[1].y - e.Punkty[0].y),
                           Kolor(e.Pedzel.value_or(e.Pioro)));
            break;
        case TPrymityw::TRodzaj::Lamana: {
            QPolygon lamana;
            for (const TPunkt &pt : e.Punkty)
                lamana << QPoint(pt.x, pt.y);
            p.setPen(pioro);
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(lamana);
            break;
        }
        case TPrymityw::TRodzaj::Elipsa:
            if (e.Punkty.size() >= 2) {
                p.setPen(pioro);
                // Set in both cases, since the brush of an earlier primitive would otherwise still
                // be active.
                p.setBrush(e.Pedzel ? QBrush(Kolor(*e.Pedzel)) : QBrush(Qt::NoBrush));
                p.drawEllipse(Prostokat_Z_Rogow(e.Punkty[0], e.Punkty[1]));
            }
            break;
        case TPrymityw::TRodzaj::Tekst:
            if (!e.Punkty.empty()) {
                p.setPen(pioro);
                // A box around the point, large enough for the text, placed
                // so that the alignment puts the text where it belongs.
                constexpr int D = 4000;
                const QPoint pt(e.Punkty[0].x, e.Punkty[0].y);
                // The box edge or centre named by the alignment falls on the point: centred at x =
                // 100, the box runs from -1900 to 2100.
                const int x = e.Wyrownanie.Poziomo == TWyrownanie::Lewo     ? pt.x()
                              : e.Wyrownanie.Poziomo == TWyrownanie::Srodek ? pt.x() - D / 2
                                                                            : pt.x() - D;
                const int y = e.Wyrownanie.Pionowo == TWyrownanie::Gora       ? pt.y()
                              : e.Wyrownanie.Pionowo == TWyrownanie::Posrodku ? pt.y() - D / 2
                                                                              : pt.y() - D;
                const int flagi =
                    static_cast<int>(Wyrownanie_Qt(e.Wyrownanie).toInt()) | Qt::TextDontClip;
                p.drawText(
                    QRect(x, y, D, D), flagi,
                    QString::fromUtf8(e.Napis.data(), static_cast<qsizetype>(e.Napis.size())));
            }
            break;
        }
    }
}

} // namespace trevana

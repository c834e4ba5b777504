#include "okno/obraz_przekroju.hpp"

#include "okno/kontrolki.hpp"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace trevana {

namespace {

QColor Kolor(TKolor k) {
    return {k.r, k.g, k.b};
}

// The rectangle spanned by two corners given in either order.
QRect Prostokat_Z_Rogow(TPunkt a, TPunkt b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

} // namespace

void Maluj_Rysunek(QImage &obraz, const TRysunek &rysunek, const QFont &czcionka) {
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(czcionka);
    for (const TPrymityw &e : rysunek) {
        const QPen pioro(Kolor(e.Pioro), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        switch (e.Rodzaj) {
        case TPrymityw::TRodzaj::Wypelnienie:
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
                p.setBrush(e.Pedzel ? QBrush(Kolor(*e.Pedzel)) : QBrush(Qt::NoBrush));
                p.drawEllipse(Prostokat_Z_Rogow(e.Punkty[0], e.Punkty[1]));
            }
            break;
        case TPrymityw::TRodzaj::Tekst:
            if (!e.Punkty.empty()) {
                p.setPen(pioro);
                const QPoint rog(e.Punkty[0].x, e.Punkty[0].y);
                p.drawText(QRect(rog, QSize(obraz.width(), obraz.height())),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Q(e.Napis));
            }
            break;
        }
    }
}

TObraz::TObraz(QWidget *rodzic) : QWidget(rodzic) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void TObraz::Pokaz(const TRysunek &rysunek) {
    if (rysunek == rysunek_ && !obraz_.isNull()) return;
    rysunek_ = rysunek;
    obraz_ = QImage(size(), QImage::Format_RGB32);
    obraz_.fill(Qt::white);
    Maluj_Rysunek(obraz_, rysunek_, font());
    update();
}

void TObraz::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, obraz_);
}

void TObraz::resizeEvent(QResizeEvent *) {
    // The bitmap follows the control's size and shows the drawing again.
    if (obraz_.size() == size()) return;
    obraz_ = QImage(size(), QImage::Format_RGB32);
    obraz_.fill(Qt::white);
    Maluj_Rysunek(obraz_, rysunek_, font());
    emit Nowy_Rozmiar(width(), height());
}

} // namespace trevana

/*
 * Keeps the section drawing rendered in an image, so that a paint event only copies pixels; the
 * image is made anew when a different drawing arrives or the control changes size.
 */
#include "okno/obraz_przekroju.hpp"

#include "okno/kontrolki.hpp"
#include "pliki/malowanie.hpp"

#include <QPainter>

namespace trevana {

void Maluj_Rysunek(QImage &obraz, const TRysunek &rysunek, const QFont &czcionka) {
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(czcionka);
    Maluj_Rysunek(p, rysunek);
}

TObraz::TObraz(QWidget *rodzic) : QWidget(rodzic) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void TObraz::Pokaz(const TRysunek &rysunek) {
    // The null test lets the first drawing through even if it equals the default one held from the
    // start.
    if (rysunek == rysunek_ && !obraz_.isNull()) return;
    rysunek_ = rysunek;
    obraz_ = QImage(size(), QImage::Format_RGB32);
    obraz_.fill(Qt::white);
    Maluj_Rysunek(obraz_, rysunek_, font());
    update();
}

void TObraz::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // WA_OpaquePaintEvent leaves the background to this method.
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

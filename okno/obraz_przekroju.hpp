// The section picture: the drawing's primitives painted onto an image.
#pragma once

#include "rdzen/unt_trevana/rysunek.hpp"

#include <QImage>
#include <QWidget>

namespace trevana {

// Paints the drawing's primitives onto an image: no antialiasing, 1 px solid
// lines, an ellipse in the box spanned by its two corners in either order.
void Maluj_Rysunek(QImage &obraz, const TRysunek &rysunek, const QFont &czcionka);

// The section picture: holds the primitives last drawn and their image.
class TObraz : public QWidget {
    Q_OBJECT
public:
    explicit TObraz(QWidget *rodzic);
    // Shows a drawing; repaints only when it differs from the one shown.
    void Pokaz(const TRysunek &rysunek);
    const TRysunek &Rysunek() const { return rysunek_; }
    const QImage &Obraz() const { return obraz_; }

signals:
    // The picture's size changed (the next drawing should fit it).
    void Nowy_Rozmiar(int szerokosc, int wysokosc);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    void resizeEvent(QResizeEvent *zdarzenie) override;

private:
    TRysunek rysunek_;
    QImage obraz_;
};

} // namespace trevana

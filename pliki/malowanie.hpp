// Paints the primitives of a drawing (the section, the N–M diagram) with a
// QPainter: onto an image for the screen, pixel for pixel, or onto a PDF or a
// printer page as vector graphics. The caller sets the painter's font and
// any transform (a drawing's coordinates are pixels of its image).
#pragma once

#include "rdzen/unt_trevana/rysunek.hpp"

class QPainter;

namespace trevana {

void Maluj_Rysunek(QPainter &p, const TRysunek &rysunek);

} // namespace trevana

#pragma once

#include <QImage>

// Tariff table `bild` (1 to 4) in the version drawn for a screen of `pixelverhaeltnis` device
// pixels to a pixel: the plain one, or the one at twice or three times the density for a
// ratio up to 2 or above it (as Qt picks "@2x" files, the next larger drawing). Its
// devicePixelRatio is that of the drawing, so that its logical size is always 509 x 328. Each
// version is decoded once, when first asked for, and then shared. A null image for any other
// number. For the GUI thread only.
QImage tarifbild(int bild, qreal pixelverhaeltnis);

/*
 * Keeps a picture in one row-by-row vector of colours and clips every access to its bounds, so
 * callers may draw partly or wholly outside it.
 */
#include "raster.h"

#include <algorithm>
#include <cstddef>

namespace bilder {

// Negative sizes become 0, giving an empty picture. The vector's size relies on both members being
// initialised before it.
Raster::Raster(int breite, int hoehe, Farbe grund)
    : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)),
      punkte_(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_), grund) {}

// Outside the picture the answer is white, whatever the ground colour.
Farbe Raster::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) {
        return Farbe::weiss;
    }
    return punkte_[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) +
                   static_cast<std::size_t>(x)];
}

void Raster::setze(int x, int y, Farbe f) {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) {
        return;
    }
    punkte_[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) +
            static_cast<std::size_t>(x)] = f;
}

// The loops are cut to the picture beforehand, so a huge rectangle costs no more than the
// picture's area. Corners in reversed order draw nothing.
void Raster::fuelle(int x0, int y0, int x1, int y1, Farbe f) {
    for (int y = std::max(y0, 0); y <= std::min(y1, hoehe_ - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, breite_ - 1); ++x) {
            setze(x, y, f);
        }
    }
}

} // namespace bilder

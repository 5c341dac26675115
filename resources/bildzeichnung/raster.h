#pragma once

#include <cstdint>
#include <vector>

#include "farben.h"

namespace bilder {

// A picture as one palette colour per pixel, origin top left, y downwards. Drawing outside the
// picture is clipped.
class Raster {
public:
    Raster(int breite, int hoehe, Farbe grund);

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }

    Farbe pixel(int x, int y) const;
    void setze(int x, int y, Farbe f);

    // The rectangle from (x0, y0) to (x1, y1), both corners included.
    void fuelle(int x0, int y0, int x1, int y1, Farbe f);
    void waagerecht(int x0, int x1, int y, Farbe f) { fuelle(x0, y, x1, y, f); }
    void senkrecht(int x, int y0, int y1, Farbe f) { fuelle(x, y0, x, y1, f); }

    friend bool operator==(const Raster&, const Raster&) = default;

private:
    int breite_;
    int hoehe_;
    std::vector<Farbe> punkte_;
};

} // namespace bilder

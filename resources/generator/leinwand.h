#pragma once

#include <string_view>

#include "raster.h"
#include "schrift.h"

namespace bilder {

// Draws the texts of a pixel face at `faktor` times their size from a scalable face of the same
// style, each character where the pixel face puts its glyph; (x, y) is the text's top-left
// corner at the size of the pixel face.
class Feinsatz {
public:
    virtual ~Feinsatz() = default;
    virtual void schreibe(Raster& ziel, const Schrift& schrift, int x, int y, std::string_view text,
                          Farbe farbe, int faktor) const = 0;
};

// A picture drawn in the coordinates of its plain size at `faktor` device pixels to a pixel:
// areas and lines grow by the factor, texts are drawn anew at the device's resolution. At
// factor 1 it draws exactly as the raster and the pixel faces do.
class Leinwand {
public:
    Leinwand(int breite, int hoehe, Farbe grund);
    Leinwand(int breite, int hoehe, Farbe grund, int faktor, const Feinsatz& satz);

    int faktor() const { return faktor_; }

    // The rectangle from (x0, y0) to (x1, y1), both corners included.
    void fuelle(int x0, int y0, int x1, int y1, Farbe f);
    void waagerecht(int x0, int x1, int y, Farbe f) { fuelle(x0, y, x1, y, f); }
    void senkrecht(int x, int y0, int y1, Farbe f) { fuelle(x, y0, x, y1, f); }
    void schreibe(const Schrift& s, int x, int y, std::string_view text, Farbe f);

    // The device pixels, for shapes that are drawn at the device's resolution directly.
    Raster& raster() { return raster_; }

private:
    Raster raster_;
    int faktor_;
    const Feinsatz* satz_;
};

} // namespace bilder

#pragma once

#include <string_view>

#include "raster.h"
#include "schrift.h"

namespace bilder {

// What the pictures and the icon are drawn on, in the coordinates of their plain size. How an
// area, a line or a text becomes device pixels is the canvas's business.
class Leinwand {
public:
    virtual ~Leinwand() = default;

    // The area from (x0, y0) to (x1, y1), both corners included.
    virtual void fuelle(int x0, int y0, int x1, int y1, Farbe f) = 0;
    // Lines one pixel wide, both ends included.
    virtual void waagerecht(int x0, int x1, int y, Farbe f) = 0;
    virtual void senkrecht(int x, int y0, int y1, Farbe f) = 0;
    // `text` in the pixel face `s`, its top-left corner at (x, y).
    virtual void schreibe(const Schrift& s, int x, int y, std::string_view text, Farbe f) = 0;
    // On the rows y0 to y1 (both included) a run from the left edge that grows by one device
    // pixel each device row, from about half a pixel wide: a staircase as fine as the device.
    virtual void stufen(int y0, int y1, Farbe f) = 0;
};

// The plain size: the raster's pixels and the pixel faces' glyphs.
class Rasterleinwand : public Leinwand {
public:
    Rasterleinwand(int breite, int hoehe, Farbe grund) : raster_(breite, hoehe, grund) {}

    void fuelle(int x0, int y0, int x1, int y1, Farbe f) override {
        raster_.fuelle(x0, y0, x1, y1, f);
    }
    void waagerecht(int x0, int x1, int y, Farbe f) override { raster_.waagerecht(x0, x1, y, f); }
    void senkrecht(int x, int y0, int y1, Farbe f) override { raster_.senkrecht(x, y0, y1, f); }
    void schreibe(const Schrift& s, int x, int y, std::string_view text, Farbe f) override {
        s.schreibe(raster_, x, y, text, f);
    }
    void stufen(int y0, int y1, Farbe f) override {
        for (int y = y0; y <= y1; ++y) {
            raster_.waagerecht(0, y - y0, y, f);
        }
    }

    Raster& raster() { return raster_; }

private:
    Raster raster_;
};

} // namespace bilder

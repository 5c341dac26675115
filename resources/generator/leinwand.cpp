/*
 * Scales areas from plain to device pixels; texts go to the pixel face at factor 1, otherwise to
 * the Feinsatz.
 */
#include "leinwand.h"

#include <algorithm>

namespace bilder {

Leinwand::Leinwand(int breite, int hoehe, Farbe grund)
    : raster_(breite, hoehe, grund), faktor_(1), satz_(nullptr) {}

// Only the address of `satz` is kept, so it must outlive the canvas.
Leinwand::Leinwand(int breite, int hoehe, Farbe grund, int faktor, const Feinsatz& satz)
    : raster_(breite * std::max(faktor, 1), hoehe * std::max(faktor, 1), grund),
      faktor_(std::max(faktor, 1)), satz_(&satz) {}

void Leinwand::fuelle(int x0, int y0, int x1, int y1, Farbe f) {
    // At factor 3 the columns 2 to 4 become 6 to 14.
    raster_.fuelle(x0 * faktor_, y0 * faktor_, (x1 + 1) * faktor_ - 1, (y1 + 1) * faktor_ - 1, f);
}

void Leinwand::schreibe(const Schrift& s, int x, int y, std::string_view text, Farbe f) {
    if (faktor_ == 1 || satz_ == nullptr) {
        s.schreibe(raster_, x, y, text, f);
    } else {
        satz_->schreibe(raster_, s, x, y, text, f, faktor_);
    }
}

} // namespace bilder

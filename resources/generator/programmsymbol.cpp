#include "programmsymbol.h"

#include <utility>

#include "schrift.h"

namespace bilder {

namespace {

void zeichneSymbol(Leinwand& l) {
    l.fuelle(0, 0, symbolGroesse - 1, bandRotUnten, Farbe::hellrot);
    l.fuelle(0, bandRotUnten + 1, symbolGroesse - 1, feldGelbUnten, Farbe::gelb);
    // The triangle's edge at the device's resolution: it grows by one device pixel a row and
    // runs through the middle of the plain picture's steps.
    Raster& r = l.raster();
    const int f = l.faktor();
    for (int k = 0; (bandRotUnten + 1) * f + k <= (feldGelbUnten + 1) * f - 1; ++k) {
        r.waagerecht(0, k + (f - 1) / 2, (bandRotUnten + 1) * f + k, Farbe::dunkelgruen);
    }
    l.schreibe(symbolschrift(), wortLinks, wortOben, symbolWort, Farbe::schwarz);
    l.schreibe(symbolschrift(), zahlLinks, zahlOben, symbolZahl, Farbe::hellrot);
}

} // namespace

Raster programmsymbol() {
    Leinwand l(symbolGroesse, symbolGroesse, Farbe::dunkelgruen);
    zeichneSymbol(l);
    return std::move(l.raster());
}

Raster programmsymbol(int faktor, const Feinsatz& satz) {
    Leinwand l(symbolGroesse, symbolGroesse, Farbe::dunkelgruen, faktor, satz);
    zeichneSymbol(l);
    return std::move(l.raster());
}

} // namespace bilder

#include "symbolzeichnung.h"

#include <utility>

#include "schrift.h"

namespace bilder {

void zeichneSymbol(Leinwand& l) {
    l.fuelle(0, 0, symbolGroesse - 1, bandRotUnten, Farbe::hellrot);
    l.fuelle(0, bandRotUnten + 1, symbolGroesse - 1, feldGelbUnten, Farbe::gelb);
    // The triangle's edge runs through the middle of the plain picture's steps.
    l.stufen(bandRotUnten + 1, feldGelbUnten, Farbe::dunkelgruen);
    l.schreibe(symbolschrift(), wortLinks, wortOben, symbolWort, Farbe::schwarz);
    l.schreibe(symbolschrift(), zahlLinks, zahlOben, symbolZahl, Farbe::hellrot);
}

Raster zeichneSymbol() {
    Rasterleinwand l(symbolGroesse, symbolGroesse, Farbe::dunkelgruen);
    zeichneSymbol(l);
    return std::move(l.raster());
}

} // namespace bilder

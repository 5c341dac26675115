#include "programmsymbol.h"

#include "schrift.h"

namespace bilder {

Raster programmsymbol() {
    Raster r(symbolGroesse, symbolGroesse, Farbe::dunkelgruen);
    r.fuelle(0, 0, symbolGroesse - 1, bandRotUnten, Farbe::hellrot);
    r.fuelle(0, bandRotUnten + 1, symbolGroesse - 1, feldGelbUnten, Farbe::gelb);
    for (int k = 0; bandRotUnten + 1 + k <= feldGelbUnten; ++k) {
        r.waagerecht(0, k, bandRotUnten + 1 + k, Farbe::dunkelgruen);
    }
    symbolschrift().schreibe(r, wortLinks, wortOben, symbolWort, Farbe::schwarz);
    symbolschrift().schreibe(r, zahlLinks, zahlOben, symbolZahl, Farbe::hellrot);
    return r;
}

} // namespace bilder

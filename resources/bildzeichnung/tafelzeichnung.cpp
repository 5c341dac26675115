/*
 * Draws one tariff table onto a Leinwand: the yellow header cells with their texts, then one band
 * after the other, then the grid and the caption. Positions come from the header's constants and
 * from the Tafel, while the costs are worked out during drawing. Areas are filled before the texts
 * and lines that lie on them, and that order must stay.
 */
#include "tafelzeichnung.h"

#include <utility>

#include "geldanzeige.h"
#include "kosten.h"
#include "leinwand.h"

namespace bilder {

std::string kostentext(double min, float laenge) {
    // Minutes become seconds first, because laenge is in seconds: 1.5 gives 90.
    const long double n = tarif::einheiten(60.0L * static_cast<long double>(min), laenge);
    float P = 0;
    long double R = 0;
    geldanzeige::berechnen(tarif::kostenDM(n), P, R);
    return geldanzeige::zahl(geldanzeige::betrag(P, R));
}

int zentriert(int linieLinks, int linieRechts, int breite) {
    // Neither grid line counts as room: between 74 and 114 there are 39 columns, and a text 10
    // wide starts at 75 + 29 / 2 = 89. An odd spare column goes to the right.
    const int innen = linieRechts - linieLinks - 1;
    return linieLinks + 1 + (innen - breite) / 2;
}

namespace {

void zeichneKopf(Leinwand& r) {
    // Runs over s = 1 to 10, the duration columns; the label column before them and the zone
    // column after them get no yellow.
    for (std::size_t s = 1; s + 2 < spaltenlinien.size(); ++s) {
        r.fuelle(spaltenlinien[s] + 1, kopfOben + 1, spaltenlinien[s + 1] - 1, kopfUnten - 1,
                 Farbe::gelb);
        const std::string_view text = kopftexte[s - 1];
        const int x = zentriert(spaltenlinien[s], spaltenlinien[s + 1], kopfziffern().breite(text));
        r.schreibe(kopfziffern(), x, kopfZiffernOben, text, Farbe::schwarz);
    }
    // "Region" stands on the same base row as the durations; its capitals are one row lower.
    const int links = spaltenlinien[11];
    const int rechts = spaltenlinien[12];
    r.schreibe(antiqua(), zentriert(links, rechts, antiqua().breite(kopfZone)), kopfZiffernOben + 1,
               kopfZone, Farbe::schwarz);
}

void zeichneBand(Leinwand& r, const Tafel& t, std::size_t index) {
    const Band& b = t.baender[index];
    // oben and unten are themselves grid rows, shared with the neighbouring band, so the fill
    // stays one pixel inside them.
    r.fuelle(spaltenlinien.front() + 1, b.oben + 1, spaltenlinien.back() - 1, b.unten - 1, b.farbe);
    for (std::size_t z = 0; z < b.beschriftung.size(); ++z) {
        r.schreibe(*t.beschriftungsschrift, b.beschriftungLinks,
                   b.beschriftungOben + static_cast<int>(z) * t.beschriftungsabstand,
                   b.beschriftung[z], Farbe::schwarz);
    }
    const auto namen = zonennamen(b);
    for (std::size_t zone = 0; zone < 4; ++zone) {
        const int y = b.kostenOben + static_cast<int>(zone) * kostenZeilenabstand;
        for (std::size_t s = 0; s < minuten.size(); ++s) {
            r.schreibe(kostenschrift(), t.kostenLinks[s], y,
                       kostentext(minuten[s], (*b.gruppe)[zone]), Farbe::schwarz);
        }
        r.schreibe(antiqua(), zonenLinks(index), y, namen[zone], Farbe::schwarz);
    }
}

void zeichneGitter(Leinwand& r, const Tafel& t) {
    // The vertical lines end at the last band, so a Tafel needs at least one band.
    const int unten = t.baender.back().unten;
    for (int x : spaltenlinien) {
        r.senkrecht(x, kopfOben, unten, Farbe::schwarz);
    }
    r.waagerecht(spaltenlinien.front(), spaltenlinien.back(), kopfOben, Farbe::schwarz);
    r.waagerecht(spaltenlinien.front(), spaltenlinien.back(), kopfUnten, Farbe::schwarz);
    // Bottom lines are enough: a band's top is the header's lower line or the bottom of the band
    // above.
    for (const Band& b : t.baender) {
        r.waagerecht(spaltenlinien.front(), spaltenlinien.back(), b.unten, Farbe::schwarz);
    }
}

} // namespace

void zeichne(Leinwand& r, const Tafel& t) {
    zeichneKopf(r);
    for (std::size_t i = 0; i < t.baender.size(); ++i) {
        zeichneBand(r, t, i);
    }
    zeichneGitter(r, t);
    const int x = zentriert(spaltenlinien.front(), spaltenlinien.back(),
                            fettschrift().breite(t.unterschrift));
    r.schreibe(fettschrift(), x, unterschriftOben, t.unterschrift, Farbe::schwarz);
}

Raster zeichne(const Tafel& t) {
    Rasterleinwand l(tafelBreite, tafelHoehe, Farbe::weiss);
    zeichne(l, t);
    return std::move(l.raster());
}

} // namespace bilder

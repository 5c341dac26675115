#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dibleser.h"
#include "schrift.h"

// Reading text back from the pixels of a stored picture.
namespace bildpruefung {

struct Kasten {
    int links = 0, oben = 0, rechts = -1, unten = -1;
    bool leer() const { return rechts < links; }
};

inline bool schwarz(const dibleser::Dib& d, int x, int y) {
    return d.farbe(x, y) == dibleser::schwarz;
}

// The smallest box around the black pixels of the rectangle (corners included).
inline Kasten tinte(const dibleser::Dib& d, Kasten k) {
    Kasten t{k.rechts + 1, k.unten + 1, k.links - 1, k.oben - 1};
    for (int y = k.oben; y <= k.unten; ++y) {
        for (int x = k.links; x <= k.rechts; ++x) {
            if (schwarz(d, x, y)) {
                t = {std::min(t.links, x), std::min(t.oben, y), std::max(t.rechts, x),
                     std::max(t.unten, y)};
            }
        }
    }
    return t;
}

// How many pixels of the rectangle differ between black in the picture and ink in `soll`.
inline int abweichungen(const dibleser::Dib& d, const bilder::Raster& soll, Kasten k) {
    int n = 0;
    for (int y = k.oben; y <= k.unten; ++y) {
        for (int x = k.links; x <= k.rechts; ++x) {
            n += schwarz(d, x, y) != (soll.pixel(x, y) == bilder::Farbe::schwarz) ? 1 : 0;
        }
    }
    return n;
}

// One line of costs: its top row, its left edge and the characters read from its glyphs.
struct Zeile {
    int oben = 0;
    int links = 0;
    std::string text;
};

// The cost glyph whose ink equals the pixels of columns `l` to `r` from row `oben`, or '?'.
inline char erkenne(const dibleser::Dib& d, int l, int r, int oben) {
    const bilder::Schrift& s = bilder::kostenschrift();
    for (char c : std::string_view("0123456789,")) {
        const bilder::Glyphe* g = s.glyphe(static_cast<unsigned char>(c));
        if (g == nullptr || g->breite() != r - l + 1) {
            continue;
        }
        bool gleich = true;
        for (int y = 0; y < s.hoehe() && gleich; ++y) {
            for (int x = 0; x < g->breite() && gleich; ++x) {
                gleich = g->tinte(x, y) == schwarz(d, l + x, oben + y);
            }
        }
        if (gleich) {
            return c;
        }
    }
    return '?';
}

// The lines of costs in a cell: rows with ink make a line, columns with ink a glyph.
inline std::vector<Zeile> leseKosten(const dibleser::Dib& d, Kasten zelle) {
    const auto zeileHatTinte = [&](int y) {
        return !tinte(d, {zelle.links, y, zelle.rechts, y}).leer();
    };
    std::vector<Zeile> zeilen;
    for (int y = zelle.oben; y <= zelle.unten;) {
        if (!zeileHatTinte(y)) {
            ++y;
            continue;
        }
        const int oben = y;
        while (y <= zelle.unten && zeileHatTinte(y)) {
            ++y;
        }
        Zeile z{oben, -1, ""};
        for (int x = zelle.links; x <= zelle.rechts;) {
            const auto spalteHatTinte = [&](int sx) {
                return !tinte(d, {sx, oben, sx, y - 1}).leer();
            };
            if (!spalteHatTinte(x)) {
                ++x;
                continue;
            }
            const int l = x;
            while (x <= zelle.rechts && spalteHatTinte(x)) {
                ++x;
            }
            z.links = z.links < 0 ? l : z.links;
            z.text += erkenne(d, l, x - 1, oben);
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

} // namespace bildpruefung

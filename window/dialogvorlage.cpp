/*
 * Turns dialog units into pixels: the font's base units are measured once, on first use, and both
 * conversions scale by them.
 */
#include "dialogvorlage.h"

#include <QFontMetrics>

#include "schriften.h"

namespace {

struct Einheiten {
    int breite;
    int hoehe;
};

const Einheiten& einheiten() {
    static const Einheiten e = [] {
        const auto& s = schriften::dialogschrift();
        const QFontMetrics m(s.font);
        const int alphabet =
            m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // Half the mean letter width, rounded: an alphabet 312 wide gives 12 per pair, then 13 / 2
        // = 6.
        return Einheiten{(alphabet / 26 + 1) / 2, s.zellhoehe};
    }();
    return e;
}

// With a width of 6, x = 7 gives (42 + 2) / 4 = 11, and -7 gives -11.
int teilen(int wert, int mal, int durch) {
    // Rounded to the nearest pixel, halves away from zero.
    const long long p = static_cast<long long>(wert) * mal;
    return static_cast<int>(p >= 0 ? (p + durch / 2) / durch : -((-p + durch / 2) / durch));
}

} // namespace

QPoint dialogpunkt(int x, int y) {
    return {teilen(x, einheiten().breite, 4), teilen(y, einheiten().hoehe, 8)};
}

QSize dialoggroesse(int cx, int cy) {
    const QPoint p = dialogpunkt(cx, cy);
    return {p.x(), p.y()};
}

#include "dialogvorlage.h"

#include <QFontMetrics>
#include <map>

#include "schriften.h"

namespace {

std::map<int, const Dialogvorlage*>& vorlagen() {
    static std::map<int, const Dialogvorlage*> v;
    return v;
}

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
        return Einheiten{(alphabet / 26 + 1) / 2, s.zellhoehe};
    }();
    return e;
}

int teilen(int wert, int mal, int durch) {
    // Rounded to the nearest pixel, halves away from zero.
    const long long p = static_cast<long long>(wert) * mal;
    return static_cast<int>(p >= 0 ? (p + durch / 2) / durch : -((-p + durch / 2) / durch));
}

} // namespace

void dialogvorlageEintragen(int resId, const Dialogvorlage* vorlage) {
    if (vorlage) {
        vorlagen()[resId] = vorlage;
    } else {
        vorlagen().erase(resId);
    }
}

const Dialogvorlage* dialogvorlage(int resId) {
    const auto it = vorlagen().find(resId);
    return it == vorlagen().end() ? nullptr : it->second;
}

QPoint dialogpunkt(int x, int y) {
    return {teilen(x, einheiten().breite, 4), teilen(y, einheiten().hoehe, 8)};
}

QSize dialoggroesse(int cx, int cy) {
    const QPoint p = dialogpunkt(cx, cy);
    return {p.x(), p.y()};
}

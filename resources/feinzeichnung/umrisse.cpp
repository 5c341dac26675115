/*
 * Sets texts from scalable outlines at the places and sizes of the pixel faces, and turns outlines
 * into flat number lists and back. setze takes position and advance from the pixel glyph and only
 * the shape from the outline, so a text keeps its layout whatever the ratio. flach and ausFlach
 * must agree on the number format. zeichenVon lists the characters a style's pixel faces contain,
 * and unicode gives a character's code point.
 */
#include "umrisse.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace bilder {

namespace {

// The first and last row of a glyph that hold ink; (0, -1) for a glyph without any.
std::pair<int, int> tintenzeilen(const Glyphe& g) {
    // letzte below erste means nothing found yet. Ink in rows 2 and 5 first gives (2, 2), then
    // only letzte moves, ending at (2, 5).
    int erste = 0, letzte = -1;
    for (int z = 0; z < static_cast<int>(g.zeilen.size()); ++z) {
        for (int sp = 0; sp < g.breite(); ++sp) {
            if (g.tinte(sp, z)) {
                erste = letzte < erste ? z : erste;
                letzte = z;
                break;
            }
        }
    }
    return {erste, letzte};
}

// The first and last column of a glyph that hold ink; (0, -1) for a glyph without any.
std::pair<int, int> tintenspalten(const Glyphe& g) {
    int erste = 0, letzte = -1;
    for (int sp = 0; sp < g.breite(); ++sp) {
        for (int z = 0; z < static_cast<int>(g.zeilen.size()); ++z) {
            if (g.tinte(sp, z)) {
                erste = letzte < erste ? sp : erste;
                letzte = sp;
                break;
            }
        }
    }
    return {erste, letzte};
}

} // namespace

QPainterPath Umrisse::setze(const Schrift& schrift, int x, int y, std::string_view text,
                            qreal verhaeltnis, bool einrasten) const {
    const Schnitt& s = schnitt(schrift.stil());
    QPainterPath pfad;
    // Where neighbouring outlines overlap, the winding rule keeps the overlap inked; the default
    // odd-even rule would cut a hole.
    pfad.setFillRule(Qt::WindingFill);
    // A face without data has cap height 0, which is the divisor below.
    if (s.versalhoehe <= 0) {
        return pfad;
    }
    qreal hoehe = schrift.versalhoehe() * verhaeltnis;
    qreal grundlinie = (y + schrift.versalhoehe()) * verhaeltnis;
    if (einrasten) {
        hoehe = std::max<qreal>(1, std::round(hoehe));
        grundlinie = std::round(grundlinie);
    }
    const qreal mass = hoehe / s.versalhoehe;
    // Counted in pixels of the pixel face and scaled anew per character, so rounding does not add
    // up along the text.
    int links = x;
    for (char c : text) {
        const auto zeichen = static_cast<unsigned char>(c);
        const Glyphe* g = schrift.glyphe(zeichen);
        const auto umriss = s.glyphen.find(zeichen);
        if (g != nullptr && umriss != s.glyphen.end()) {
            const QRectF tinte = umriss->second.boundingRect();
            const qreal kasten = g->breite() * verhaeltnis;
            qreal breite = std::min(tinte.width() * mass, kasten);
            if (einrasten) {
                // The ink as wide as whole device pixels, a narrow comma at least one.
                breite = std::max<qreal>(1, std::round(breite));
            }
            qreal anfang = links * verhaeltnis + (kasten - breite) / 2;
            if (einrasten) {
                anfang = std::round(anfang);
                const auto spalten = tintenspalten(*g);
                if (spalten.second >= spalten.first) {
                    // The ink from the pixel glyph's first column of ink to its last.
                    anfang = std::round((links + spalten.first) * verhaeltnis);
                    // The + 1 leads to the right edge of the last ink column. With links 10, ink
                    // in columns 1 to 3 and ratio 1.5, the ink runs from round(16.5) = 17 to 21
                    // and is 4 wide.
                    breite = std::max<qreal>(
                        1, std::round((links + spalten.second + 1) * verhaeltnis) - anfang);
                }
            }
            QTransform t;
            // Without einrasten the pair (0, -1) leads to the baseline branch below.
            const auto zeilen = einrasten ? tintenzeilen(*g) : std::pair<int, int>{0, -1};
            if (zeilen.second >= zeilen.first && tinte.height() > 0) {
                // The ink from the top of the pixel glyph's ink to its bottom, on whole rows.
                const qreal oben = std::round((y + zeilen.first) * verhaeltnis);
                const qreal unten = std::round((y + zeilen.second + 1) * verhaeltnis);
                // QTransform applies the last call to a point first: the ink moves to the origin,
                // is scaled, then goes to its place.
                t.translate(anfang, oben);
                // An outline without width falls back to the plain scale instead of dividing by
                // zero.
                t.scale(tinte.width() > 0 ? breite / tinte.width() : mass,
                        std::max<qreal>(unten - oben, 1) / tinte.height());
                t.translate(-tinte.left(), -tinte.top());
            } else {
                // The outline gets no vertical shift of its own: its y of 0 lands on grundlinie,
                // so parts below the baseline stay below it.
                t.translate(anfang, grundlinie);
                t.scale(tinte.width() > 0 ? breite / tinte.width() : mass, mass);
                t.translate(-tinte.left(), 0);
            }
            pfad.addPath(t.map(umriss->second));
        }
        // Done for characters without an outline too, so the ones after them keep their place.
        links += schrift.vorschub(zeichen);
    }
    return pfad;
}

std::vector<float> flach(const QPainterPath& pfad) {
    std::vector<float> zahlen;
    for (int i = 0; i < pfad.elementCount(); ++i) {
        const QPainterPath::Element e = pfad.elementAt(i);
        const float art = e.isMoveTo() ? 0 : e.isLineTo() ? 1 : 2;
        // QPainterPath keeps a curve as three elements in a row; one cut short is dropped rather
        // than read past the end.
        if (art == 2 && i + 2 >= pfad.elementCount()) {
            break;
        }
        zahlen.insert(zahlen.end(), {art, static_cast<float>(e.x), static_cast<float>(e.y)});
        if (art == 2) {
            for (int j = 1; j <= 2; ++j) {
                const QPainterPath::Element d = pfad.elementAt(i + j);
                zahlen.insert(zahlen.end(), {static_cast<float>(d.x), static_cast<float>(d.y)});
            }
            i += 2;
        }
    }
    return zahlen;
}

QPainterPath ausFlach(std::span<const float> zahlen) {
    QPainterPath pfad;
    std::size_t i = 0;
    while (i + 3 <= zahlen.size()) {
        const float art = zahlen[i];
        const QPointF p(zahlen[i + 1], zahlen[i + 2]);
        if (art == 0) {
            pfad.moveTo(p);
        } else if (art == 1) {
            pfad.lineTo(p);
        } else if (art == 2 && i + 7 <= zahlen.size()) {
            pfad.cubicTo(p, QPointF(zahlen[i + 3], zahlen[i + 4]),
                         QPointF(zahlen[i + 5], zahlen[i + 6]));
            // Four here and three below make the 7 numbers of a curve.
            i += 4;
        } else {
            break;
        }
        i += 3;
    }
    return pfad;
}

std::vector<unsigned char> zeichenVon(Stil stil) {
    std::vector<unsigned char> alle;
    // A new pixel face has to be added here, or its characters are missing from the result.
    for (const Schrift* s : {&kostenschrift(), &kopfziffern(), &grotesk(), &antiqua(),
                             &fettschrift(), &symbolschrift()}) {
        if (s->stil() != stil) {
            continue;
        }
        for (const Glyphe& g : s->glyphen()) {
            alle.push_back(g.zeichen);
        }
    }
    // std::unique drops only equal neighbours, so the sort must come first.
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    return alle;
}

// Outside that range the cast is enough, since Latin-1 codes equal Unicode's first 256: 0xFC
// becomes U+00FC.
char16_t unicode(unsigned char zeichen) {
    // Of the range where Windows-1252 differs from Latin-1 the pictures use the en dash only.
    return zeichen == 0x96 ? u'\u2013' : static_cast<char16_t>(zeichen);
}

} // namespace bilder

/*
 * Draws straight into an image and keeps beside it a list, stehend, of the texts and whitened
 * rectangles not drawn over since. The list lets a repeated drawing be skipped and lets texts be
 * read back by position. So whatever paints must report its rectangle to beruehrt, and must do so
 * before adding its own entry, which would otherwise be removed at once. Font number 0 marks a
 * whitened rectangle, so a real font needs another number.
 */
#include "zeichenflaeche.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

void Zeichenflaeche::neu(QSize groesse, qreal pixelverhaeltnis) {
    // At least one pixel each way, because an empty QImage is null and cannot be painted on.
    // 300x200 at ratio 1.5 gives 450x300 device pixels.
    logisch = groesse.expandedTo(QSize(1, 1));
    flaeche = QImage(logisch * pixelverhaeltnis, QImage::Format_RGB32);
    flaeche.setDevicePixelRatio(pixelverhaeltnis);
    weiss();
}

void Zeichenflaeche::weiss() {
    flaeche.fill(Qt::white);
    stehend.clear();
    ++stand_;
}

void Zeichenflaeche::beruehrt(const QRect& r) {
    // Partial overlap is enough to drop an entry, as its pixels are no longer whole. The count
    // rises once per call, however many entries go.
    if (std::erase_if(stehend, [&r](const Textstelle& t) { return t.rechteck.intersects(r); })) {
        ++stand_;
    }
}

QRect Zeichenflaeche::weiss(const QRect& r) {
    if (r.isEmpty()) {
        return {};
    }
    for (const auto& t : stehend) {
        // Only the identical rectangle is skipped; a smaller one inside it is painted again.
        if (t.schrift == 0 && t.rechteck == r) {
            return {};
        }
    }
    QPainter p(&flaeche);
    p.fillRect(r, Qt::white);
    beruehrt(r);
    stehend.push_back({r.topLeft(), {}, 0, r});
    return r;
}

namespace {

QString alsQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

int Zeichenflaeche::breite(std::string_view utf8, const schriften::Schrift& schrift) {
    constexpr std::size_t hoechstens = 256;
    // The cache serves one font at a time and is emptied at 256 entries, so changing texts cannot
    // make it grow without end.
    if (breitenSchrift != schrift.nummer || breiten.size() >= hoechstens) {
        breiten.clear();
        breitenSchrift = schrift.nummer;
    }
    const auto [it, neu] = breiten.try_emplace(std::string(utf8), 0);
    if (neu) {
        it->second = static_cast<int>(
            std::ceil(QFontMetricsF(schrift.font).horizontalAdvance(alsQString(utf8))));
    }
    return it->second;
}

QRect Zeichenflaeche::text(QPoint oben_links, std::string_view utf8,
                           const schriften::Schrift& schrift) {
    for (const auto& t : stehend) {
        if (t.punkt == oben_links && t.schrift == schrift.nummer && t.text == utf8) {
            return {};
        }
    }
    const QString text = alsQString(utf8);
    QPainter p(&flaeche);
    p.setFont(schrift.font);
    const QRect zelle(oben_links, QSize(breite(utf8, schrift), schrift.zellhoehe));
    p.fillRect(zelle, Qt::white);
    p.setPen(Qt::black);
    // Qt places text by its baseline, so the ascent is added: top 10 with oberlaenge 13 draws at
    // 23.
    p.drawText(QPoint(oben_links.x(), oben_links.y() + schrift.oberlaenge), text);
    beruehrt(zelle);
    // An empty text has a cell without width; it leaves no entry.
    if (!zelle.isEmpty()) {
        stehend.push_back({oben_links, std::string(utf8), schrift.nummer, zelle});
        ++stand_;
    }
    ++texte;
    return zelle;
}

QRect Zeichenflaeche::linie(QPoint von, QPoint bis) {
    QPainter p(&flaeche);
    QRect beruehrt_(von, von);
    const auto punkt = [&](int x, int y) {
        p.fillRect(QRect(x, y, 1, 1), Qt::black);
        beruehrt_ |= QRect(x, y, 1, 1);
    };
    if (von.x() == bis.x() || von.y() == bis.y()) {
        // Straight lines in one stroke; the end point is left out.
        const int dx = (bis.x() > von.x()) - (bis.x() < von.x());
        const int dy = (bis.y() > von.y()) - (bis.y() < von.y());
        // One step back from the end: (2,5) to (6,5) fills x from 2 to 5, four pixels.
        const QPoint letzter = bis - QPoint(dx, dy);
        if (von != bis) {
            const QRect r = QRect(von, letzter).normalized();
            p.fillRect(r, Qt::black);
            beruehrt_ = r;
        } else {
            beruehrt_ = {};
        }
    } else {
        int x = von.x(), y = von.y();
        const int dx = std::abs(bis.x() - x), sx = x < bis.x() ? 1 : -1;
        const int dy = -std::abs(bis.y() - y), sy = y < bis.y() ? 1 : -1;
        // Bresenham's method: fehler decides whether x, y or both step. From (0,0) to (3,1) it
        // starts at 2 and paints (0,0), (1,0) and (2,1), stopping before the end point.
        int fehler = dx + dy;
        while (x != bis.x() || y != bis.y()) {
            punkt(x, y);
            const int f2 = 2 * fehler;
            if (f2 >= dy) {
                fehler += dy;
                x += sx;
            }
            if (f2 <= dx) {
                fehler += dx;
                y += sy;
            }
        }
    }
    // For a slanted line this is the whole bounding box, so a text inside it is forgotten even
    // where no pixel of the line hits it.
    beruehrt(beruehrt_);
    return beruehrt_;
}

QRect Zeichenflaeche::bild(QPoint ziel, const QImage& quelle) {
    QPainter p(&flaeche);
    // Pictures keep their pixels; at a higher pixel ratio each is repeated, not smoothed.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The size in logical pixels: 64x64 at ratio 2 covers 32x32.
    const QRect r(ziel, quelle.size() / quelle.devicePixelRatio());
    // At a point, so that a picture drawn for the surface's ratio keeps each of its pixels.
    p.drawImage(QPointF(ziel), quelle);
    beruehrt(r);
    return r;
}

QString Zeichenflaeche::textBei(QPoint punkt) const {
    for (const auto& t : stehend) {
        if (t.punkt == punkt && t.schrift != 0) {
            return QString::fromStdString(t.text);
        }
    }
    return {};
}

Zeichenflaeche::Zeile Zeichenflaeche::zeile(int y) const {
    std::vector<const Textstelle*> reihe;
    for (const auto& t : stehend) {
        if (t.punkt.y() == y) {
            reihe.push_back(&t);
        }
    }
    std::sort(reihe.begin(), reihe.end(),
              [](const Textstelle* a, const Textstelle* b) { return a->punkt.x() < b->punkt.x(); });
    Zeile z;
    int ende = 0;
    for (const Textstelle* t : reihe) {
        const QString stueck = QString::fromStdString(t->text).trimmed();
        // Whitened rectangles carry an empty text and drop out here too; ende stays put, so the
        // gap is measured across them.
        if (stueck.isEmpty()) {
            continue;
        }
        // With cells 16 high and the last piece ending at 40, one starting at 48 joins directly,
        // one at 60 gets a blank.
        if (!z.text.isEmpty() && t->punkt.x() - ende > t->rechteck.height()) {
            z.text += ' ';
        }
        z.text += stueck;
        z.rechteck |= t->rechteck;
        // QRect::right is the last column inside, so the first free one is one further.
        ende = t->rechteck.right() + 1;
    }
    return z;
}

/*
 * Paints the client area from the laid-out figures. Paint puts down the picture, then the frame
 * lines, then the rows of figures, so later parts lie over earlier ones. Picture and rows are
 * skipped when they miss the area to be painted; the lines are drawn each time. Each piece of a
 * row ends in Text, which whitens its cell before drawing.
 */
#include "zeichnung.h"

#include <QPainter>
#include <QRegion>
#include <cstdlib>

#include "anordnung.h"
#include "figurenlage.h"
#include "tarifbild.h"

const schriften::Schrift& Zeichnung::schriftFuer(const char* SchriftArt,
                                                 std::int16_t SchriftGroesse) {
    // One font at a time; a text in the face and height of the last one keeps it.
    if (!pFont || !pFont->gleich(SchriftArt, SchriftGroesse)) {
        // A child leaves its parent when deleted, so `eltern` will not delete the old font again.
        delete pFont;
        pFont = new TFont(SchriftArt, SchriftGroesse, eltern);
    }
    return pFont->schrift();
}

void Zeichnung::Text(QPainter& p, const QString& Ausgabe, const char* SchriftArt,
                     std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy) {
    // The cell the figures' layout measured, or else as wide as the text advances in its own
    // font.
    const schriften::Schrift& s = schriftFuer(SchriftArt, SchriftGroesse);
    const QPoint ecke(posx, posy);
    const Stueck* gelegt = lage.stueck(Ausgabe, ecke);
    p.fillRect(gelegt ? gelegt->zelle
                      : QRect(ecke, QSize(Figurensatz(s).breite(Ausgabe), s.zellhoehe)),
               Qt::white);
    p.setFont(s.font);
    p.setPen(Qt::black);
    // The point given to drawText lies on the baseline, hence the ascent added to the cell's top.
    p.drawText(QPoint(posx, posy + s.oberlaenge), Ausgabe);
}

void Zeichnung::zeichnen(QPainter& p, const std::vector<Stueck>& stuecke) {
    for (const Stueck& s : stuecke) {
        // Text and corner go on as laid out, since Text looks the measured cell up by both.
        Text(p, s.text, figurenSchrift, figurenGroesse, static_cast<std::int16_t>(s.zelle.x()),
             static_cast<std::int16_t>(s.zelle.y()));
    }
}

void Zeichnung::Linie(QPainter& p, int x1, int y1, int x2, int y2) {
    // One pixel wide, the end point left out.
    if (x1 == x2 || y1 == y2) {
        const int dx = (x2 > x1) - (x2 < x1);
        const int dy = (y2 > y1) - (y2 < y1);
        if (dx || dy) {
            // A QRect made of two points includes both, so the end moves back one: x from 4 to 10
            // fills 4 to 9.
            p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - dx, y2 - dy)).normalized(), Qt::black);
        }
        return;
    }
    int x = x1, y = y1;
    const int dx = std::abs(x2 - x), sx = x < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y), sy = y < y2 ? 1 : -1;
    int fehler = dx + dy;
    while (x != x2 || y != y2) {
        p.fillRect(QRect(x, y, 1, 1), Qt::black);
        // Taken once for both tests, so one pass can step diagonally: from 0,0 to 2,1 the error
        // starts at 1, f2 is 2, and both x and y advance.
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

void Zeichnung::Einheiten(QPainter& p, const QRegion& bereich, qreal verhaeltnis) {
    // In the version drawn for the screen's density, its pixels unsmoothed.
    tarifbildMalen(p, anordnung::bildEcke, lage.anzeige().bild, verhaeltnis,
                   bereich.boundingRect());
}

void Zeichnung::Paint(QPainter& p, const QRegion& bereich, qreal verhaeltnis) {
    if (bereich.intersects(QRect(anordnung::bildEcke, anordnung::bildGroesse))) {
        Einheiten(p, bereich, verhaeltnis);
    }
    for (const auto& l : anordnung::linien) {
        Linie(p, l.von.x(), l.von.y(), l.bis.x(), l.bis.y());
    }
    for (const auto& reihe : lage.reihen()) {
        if (bereich.intersects(Figurensatz::umriss(reihe.stuecke))) {
            zeichnen(p, reihe.stuecke);
        }
    }
}

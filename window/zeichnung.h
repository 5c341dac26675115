#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "figuren.h"
#include "schriften.h"

class Figurenlage;
class QObject;
class QPainter;
class QRegion;
class TFont;

// The main window's painting, with its operations under the program's names for them: the
// picture, a text black on an opaque white cell, a line one pixel wide. The font is kept until
// another face or height is asked for.
class Zeichnung {
public:
    // The fonts are children of `eltern`; `lage` holds the cells the figures' layout measured.
    Zeichnung(QObject* eltern, const Figurenlage& lage) : eltern(eltern), lage(lage) {}
    Zeichnung(const Zeichnung&) = delete;
    Zeichnung& operator=(const Zeichnung&) = delete;

    // The client area within `bereich` from the figures' values: the picture of their day type
    // at the screen's pixel ratio `verhaeltnis`, the frame lines, the cost of the duration and
    // the stopwatch's figures once it has run; what lies outside `bereich` is left out.
    void Paint(QPainter& p, const QRegion& bereich, qreal verhaeltnis);
    void Einheiten(QPainter& p, const QRegion& bereich, qreal verhaeltnis);
    // `Ausgabe` with its cell's top left at `posx`, `posy`.
    void Text(QPainter& p, const QString& Ausgabe, const char* SchriftArt,
              std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy);
    // From the start to the end, the end point left out.
    void Linie(QPainter& p, int x1, int y1, int x2, int y2);

private:
    // The pieces of a row of figures as the figures' layout set them.
    void zeichnen(QPainter& p, const std::vector<Stueck>& stuecke);
    const schriften::Schrift& schriftFuer(const char* SchriftArt, std::int16_t SchriftGroesse);

    QObject* eltern;
    const Figurenlage& lage;
    TFont* pFont = nullptr;
};

/*
 * Reads the cost and the stopwatch's figures back from the surface's rows and gives the rectangles
 * in which they stand.
 */
#include "geldanzeige.h"
#include "tdrawwindow.h"

// The figures as the surface shows them.

QString TDrawWindow::kostenText() const {
    return flaeche_.zeile(geldanzeige::kostenzeile.y).text;
}

QString TDrawWindow::stoppuhrText() const {
    const QString zeit = flaeche_.zeile(405).text;
    const QString geld = flaeche_.zeile(geldanzeige::stoppuhrzeile.y).text;
    return zeit.isEmpty() || geld.isEmpty() ? zeit + geld : zeit + ", " + geld;
}

QRect TDrawWindow::kostenBereich() const {
    const auto& z = geldanzeige::kostenzeile;
    // A QRect made from two points includes both, so `rechts` itself lies outside and the row is
    // 20 pixels high.
    return QRect(QPoint(z.links, z.y), QPoint(z.rechts - 1, z.y + 19));
}

QRect TDrawWindow::stoppuhrBereich() const {
    const auto& z = geldanzeige::stoppuhrzeile;
    return QRect(QPoint(z.links, z.y), QPoint(z.rechts - 1, 405 + 19)) & rect();
}

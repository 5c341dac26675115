/*
 * Draws a label's text line by line in place of QLabel's own painting. paintEvent takes its lines
 * from sichtbareZeilen, which has umbrechen break the text for the current font and width and then
 * drops the lines that exceed the height. Nothing is cached, so a repaint follows the present
 * text, font and size.
 */
#include "textzeile.h"

#include <QFontMetrics>
#include <QPainter>

Textzeile::Textzeile(const QString& text, QWidget* eltern) : QLabel(text, eltern) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

QStringList Textzeile::umbrechen(const QString& text, const QFontMetrics& m, int breite) {
    QStringList zeilen;
    QString zeile;
    const QStringList woerter = text.split(' ');
    for (const QString& wort : woerter) {
        // Repeated blanks arrive here as empty words. Inside a line they are kept, so "a", "", "b"
        // gives "a  b"; at a line's start or end they are dropped.
        if (wort.isEmpty()) {
            if (!zeile.isEmpty()) {
                zeile += ' ';
            }
            continue;
        }
        const QString versuch = zeile.isEmpty() ? wort : zeile + ' ' + wort;
        if (zeile.trimmed().isEmpty() || m.horizontalAdvance(versuch.trimmed()) <= breite) {
            zeile = zeile.trimmed().isEmpty() ? wort : versuch;
        } else {
            zeilen << zeile.trimmed();
            zeile = wort;
        }
    }
    if (!zeile.trimmed().isEmpty()) {
        zeilen << zeile.trimmed();
    }
    return zeilen;
}

QStringList Textzeile::sichtbareZeilen() const {
    const QFontMetrics m(font());
    QStringList alle = umbrechen(text(), m, width());
    const int passen = std::max<qsizetype>(1, height() / std::max(1, m.height()));
    while (alle.size() > passen) {
        alle.removeLast();
    }
    return alle;
}

void Textzeile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setClipRect(rect());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QFontMetrics m(font());
    int y = m.ascent();
    for (const QString& zeile : sichtbareZeilen()) {
        p.drawText(0, y, zeile);
        y += m.height();
    }
}

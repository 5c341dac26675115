#include "listenrand.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

Listenrand::Listenrand(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Listenrand::paintEvent(QPaintEvent*) {
    const qreal r = devicePixelRatioF();
    if (r == 1.0) {
        return; // the style's own border shows whole
    }
    // As Fusion draws a frame: the outline of the window's colour, a little lighter.
    const QColor farbe = palette().color(QPalette::Window).darker(140).lighter(108);
    // In device pixels: the list's area as Qt rounds it there, and the border inside it.
    QPainter p(this);
    const QTransform geraet = p.deviceTransform();
    const QRectF flaeche = geraet.mapRect(QRectF(rect()));
    const auto rund = [](qreal k) { return static_cast<int>(std::floor(k + 0.5)); };
    const QRect g(QPoint(rund(flaeche.left()), rund(flaeche.top())),
                  QPoint(rund(flaeche.right()) - 1, rund(flaeche.bottom()) - 1));
    const int d = std::max(1, static_cast<int>(std::lround(r)));
    p.setWorldTransform(geraet.inverted());
    p.fillRect(QRect(g.left(), g.top(), g.width(), d), farbe);
    p.fillRect(QRect(g.left(), g.bottom() + 1 - d, g.width(), d), farbe);
    p.fillRect(QRect(g.left(), g.top(), d, g.height()), farbe);
    p.fillRect(QRect(g.right() + 1 - d, g.top(), d, g.height()), farbe);
}

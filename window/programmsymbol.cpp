#include "programmsymbol.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "feinleinwand.h"
#include "ressourcen.h"
#include "tarifbild.h"

QPixmap programmsymbol(int resId) {
    const auto daten = ressourcen::icon(resId);
    if (daten.empty()) {
        return {};
    }
    QImage bild = icoBild(daten);
    if (bild.isNull()) {
        return {};
    }
    if (bild.size() != QSize(32, 32)) {
        bild = bild.scaled(32, 32);
    }
    return QPixmap::fromImage(bild);
}

QPixmap programmsymbol(int resId, qreal verhaeltnis) {
    if (std::isnan(verhaeltnis) || verhaeltnis <= 1 || ressourcen::icon(resId).empty()) {
        return programmsymbol(resId);
    }
    return QPixmap::fromImage(
        bilder::symbolbild(std::min<qreal>(verhaeltnis, 4), eingebauteUmrisse()));
}

namespace {

// Draws the icon for each size asked for; above four times its size the drawing at four times
// is smoothed up, below its size the plain icon smoothed down.
class Symbolmaler : public QIconEngine {
public:
    explicit Symbolmaler(int resId) : id(resId) {}

    QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        const qreal r = std::min(groesse.width(), groesse.height()) / 32.0;
        QPixmap p = programmsymbol(id, r);
        p.setDevicePixelRatio(1);
        if (p.size() != groesse && !p.isNull()) {
            p = p.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return p;
    }
    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus,
               QIcon::State zustand) override {
        const qreal r = maler->device() ? maler->device()->devicePixelRatioF() : 1.0;
        maler->drawPixmap(rechteck, pixmap(rechteck.size() * r, modus, zustand));
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override { return groesse; }
    // The window system takes every size offered and has each drawn at once: the small and
    // the plain size, at the pixel ratios of the screens there are.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> groessen;
        for (const QScreen* s : QGuiApplication::screens()) {
            for (const int seite : {16, 32}) {
                const int n = qRound(seite * s->devicePixelRatio());
                if (!groessen.contains(QSize(n, n))) {
                    groessen.append(QSize(n, n));
                }
            }
        }
        return groessen.isEmpty() ? QList<QSize>{{16, 16}, {32, 32}} : groessen;
    }
    QIconEngine* clone() const override { return new Symbolmaler(id); }

private:
    int id;
};

} // namespace

QIcon gezeichnetesSymbol(int resId) {
    if (programmsymbol(resId).isNull()) {
        return {};
    }
    return QIcon(new Symbolmaler(resId));
}

void Symbolbild::setSymbol(int resId) {
    symbol = resId;
    setPixmap(programmsymbol(resId));
}

void Symbolbild::paintEvent(QPaintEvent*) {
    const QPixmap p = programmsymbol(symbol, devicePixelRatioF());
    if (p.isNull()) {
        return;
    }
    QPainter maler(this);
    // At a point: each pixel of the drawing is one device pixel.
    maler.drawPixmap(QPointF(0, 0), p);
}

/*
 * Goes by way of device pixels before Qt 6.8.
 */
#include "bildschirmort.h"

#include <QScreen>

QPoint ortAufNeuemBildschirm(QPoint vorher, [[maybe_unused]] const QScreen& alt,
                             [[maybe_unused]] const QScreen& neu) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return vorher;
#else
    const QPoint altUrsprung = alt.geometry().topLeft();
    const QPoint geraet = altUrsprung + (vorher - altUrsprung) * alt.devicePixelRatio();
    const QPoint neuUrsprung = neu.geometry().topLeft();
    // From origin 0 at ratio 1 to origin 1920 at ratio 2, x 2120 becomes 1920 + 200 / 2 = 2020.
    return (QPointF(neuUrsprung) + QPointF(geraet - neuUrsprung) / neu.devicePixelRatio())
        .toPoint();
#endif
}

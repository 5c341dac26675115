#include "programmsymbol.h"

#include <QImage>
#include <QPainter>

#include "ressourcen.h"

QPixmap programmsymbol(int resId) {
    const auto daten = ressourcen::icon(resId);
    if (daten.empty()) {
        return {};
    }
    QImage bild = QImage::fromData(daten.data(), static_cast<int>(daten.size()), "ICO");
    if (bild.isNull()) {
        return {};
    }
    if (bild.size() != QSize(32, 32)) {
        bild = bild.scaled(32, 32);
    }
    return QPixmap::fromImage(bild);
}

QIcon symbolInBloecken(const QPixmap& symbol) {
    QIcon icon;
    if (symbol.isNull()) {
        return icon;
    }
    icon.addPixmap(symbol);
    for (int mal = 2; mal <= 4; ++mal) {
        icon.addPixmap(
            symbol.scaled(symbol.size() * mal, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return icon;
}

void Symbolbild::paintEvent(QPaintEvent*) {
    const QPixmap p = pixmap();
    if (p.isNull()) {
        return;
    }
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawPixmap(QRect(QPoint(0, 0), p.deviceIndependentSize().toSize()), p);
}

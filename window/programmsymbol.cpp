#include "programmsymbol.h"

#include <QImage>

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

#include "tarifbild.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ressourcen.h"

QImage tarifbild(int bild, qreal pixelverhaeltnis) {
    static std::array<std::array<QImage, 3>, 4> vorrat;
    if (bild < 1 || bild > 4) {
        return {};
    }
    // A little off a whole ratio (2.0000001 from a computed scale) is still that ratio.
    const int faktor = std::clamp(static_cast<int>(std::ceil(pixelverhaeltnis - 1e-6)), 1, 3);
    QImage& b = vorrat[static_cast<std::size_t>(bild - 1)][static_cast<std::size_t>(faktor - 1)];
    if (b.isNull()) {
        const auto daten = ressourcen::bitmap(bild, faktor);
        // By name, so that no other image format is loaded to try it.
        b = QImage::fromData(daten.data(), static_cast<int>(daten.size()),
                             faktor == 1 ? "BMP" : "PNG");
        b.setDevicePixelRatio(faktor);
    }
    return b;
}

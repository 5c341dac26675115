#include "tarifbild.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "feinleinwand.h"
#include "ressourcen.h"
#include "tariftafel.h"

QImage bildAus(std::span<const unsigned char> daten, const char* format) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(daten.data()),
                                               static_cast<qsizetype>(daten.size()));
    QBuffer puffer(&bytes);
    QImageReader leser(&puffer, format);
    // With detection on, as QImage::fromData has it, Qt loads every image plugin installed and
    // asks each before it takes the reader of the name given.
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

const bilder::Umrisse& eingebauteUmrisse() {
    static const bilder::Umrisse u = [] {
        bilder::Umrisse e;
        for (int stil = 0; stil < 3; ++stil) {
            e.schnitt(static_cast<bilder::Stil>(stil)).versalhoehe = ressourcen::versalhoehe(stil);
        }
        for (const auto& g : ressourcen::umrisse()) {
            if (g.stil >= 0 && g.stil < 3) {
                e.schnitt(static_cast<bilder::Stil>(g.stil)).glyphen[g.zeichen] =
                    bilder::ausFlach(g.zahlen);
            }
        }
        return e;
    }();
    return u;
}

namespace {

// Ratios in millionths: a little off a ratio (2.0000001 from a computed scale) is that ratio.
constexpr double teile = 1e6;

} // namespace

QImage tarifbild(int bild, qreal pixelverhaeltnis) {
    static std::array<QImage, 4> schlicht;
    static std::map<std::pair<int, long long>, QImage> fein;
    static std::vector<long long> zuletzt;
    if (bild < 1 || bild > 4) {
        return {};
    }
    const qreal r = std::isnan(pixelverhaeltnis) ? 1 : std::clamp<qreal>(pixelverhaeltnis, 1, 4);
    const long long schluessel = std::llround(r * teile);
    if (schluessel == std::llround(teile)) {
        QImage& b = schlicht[static_cast<std::size_t>(bild - 1)];
        if (b.isNull()) {
            b = bildAus(ressourcen::bitmap(bild), "BMP");
        }
        return b;
    }
    if (std::find(zuletzt.begin(), zuletzt.end(), schluessel) == zuletzt.end()) {
        zuletzt.push_back(schluessel);
        if (zuletzt.size() > 2) {
            const long long alt = zuletzt.front();
            zuletzt.erase(zuletzt.begin());
            std::erase_if(fein, [alt](const auto& e) { return e.first.second == alt; });
        }
    } else if (zuletzt.back() != schluessel) {
        std::swap(zuletzt.front(), zuletzt.back());
    }
    QImage& b = fein[{bild, schluessel}];
    if (b.isNull()) {
        b = bilder::tafelbild(*bilder::tafel(bild), static_cast<qreal>(schluessel) / teile,
                              eingebauteUmrisse());
    }
    return b;
}

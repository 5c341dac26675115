/*
 * Turns picture files held as bytes into Qt images and paints the four tariff tables. A requested
 * ratio first becomes a key in millionths: the key for 1 leads to the stored bitmap, another one
 * to a drawing made from the built-in outlines. tarifbild keeps those drawings for two ratios, and
 * tarifbildMalen takes them from there but paints the plain bitmap itself. What is kept lies in
 * static locals without a lock, so the calls belong on one thread.
 */
#include "tarifbild.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "dib.h"
#include "feinleinwand.h"
#include "ressourcen.h"
#include "tafelzeichnung.h"

QImage bmpBild(std::span<const unsigned char> datei) {
    const dib::Bild d = dib::bmp(datei);
    if (d.leer()) {
        return {};
    }
    QImage b(d.breite(), d.hoehe(), QImage::Format_Indexed8);
    if (b.isNull()) {
        return {};
    }
    QList<QRgb> farben;
    for (std::size_t i = 0; i < d.farben(); ++i) {
        farben.append(d.farbe(i));
    }
    b.setColorTable(farben);
    // Qt pads the rows of an image to a multiple of four bytes, so each row is fetched with
    // scanLine and filled over just the picture's width.
    for (std::int32_t y = 0; y < d.hoehe(); ++y) {
        d.indexzeile(y, std::span(b.scanLine(y), static_cast<std::size_t>(d.breite())));
    }
    return b;
}

QImage icoBild(std::span<const unsigned char> datei) {
    const dib::Bild d = dib::ico(datei);
    if (d.leer()) {
        return {};
    }
    QImage b(d.breite(), d.hoehe(), QImage::Format_ARGB32_Premultiplied);
    if (b.isNull()) {
        return {};
    }
    const dib::Palette palette = d.palette();
    for (std::int32_t y = 0; y < d.hoehe(); ++y) {
        const std::span zeile(reinterpret_cast<QRgb*>(b.scanLine(y)),
                              static_cast<std::size_t>(d.breite()));
        d.farbzeile(palette, y, 0, zeile);
        for (std::int32_t x = 0; x < d.breite(); ++x) {
            // Premultiplied colours may not exceed their alpha, so a transparent pixel has its
            // colour cleared along with its alpha.
            if (d.durchsichtig(x, y)) {
                zeile[static_cast<std::size_t>(x)] = 0;
            }
        }
    }
    return b;
}

const bilder::Umrisse& eingebauteUmrisse() {
    // Built at the first call and kept from then on; an outline whose style is not 0, 1 or 2 is
    // left out.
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

// The ratio a picture is drawn for, in millionths: 1 to 4.
long long schluesselFuer(qreal pixelverhaeltnis) {
    // NaN is caught first, since clamp would not bring it into the range and llround has no usable
    // result for it. 1.25 gives 1250000, 0.5 gives 1000000 and 5 gives 4000000.
    const qreal r = std::isnan(pixelverhaeltnis) ? 1 : std::clamp<qreal>(pixelverhaeltnis, 1, 4);
    return std::llround(r * teile);
}

bool schlicht(long long schluessel) {
    return schluessel == std::llround(teile);
}

} // namespace

QImage tarifbild(int bild, qreal pixelverhaeltnis) {
    static std::map<std::pair<int, long long>, QImage> fein;
    static std::vector<long long> zuletzt;
    if (bild < 1 || bild > 4) {
        return {};
    }
    const long long schluessel = schluesselFuer(pixelverhaeltnis);
    if (schlicht(schluessel)) {
        return bmpBild(ressourcen::bitmap(bild));
    }
    // `zuletzt` holds at most two keys, the one used last at the back. After A, B and again A it
    // reads B, A; a new C then drops B together with all its drawings.
    if (std::find(zuletzt.begin(), zuletzt.end(), schluessel) == zuletzt.end()) {
        zuletzt.push_back(schluessel);
        if (zuletzt.size() > 2) {
            const long long alt = zuletzt.front();
            zuletzt.erase(zuletzt.begin());
            std::erase_if(fein, [alt](const auto& e) { return e.first.second == alt; });
        }
    } else if (zuletzt.back() != schluessel) {
        // A key that is found but not at the back means that there are two, so a swap is enough to
        // move it there.
        std::swap(zuletzt.front(), zuletzt.back());
    }
    // The index operator inserts a null image for a new pair, which marks the drawing as still to
    // be made.
    QImage& b = fein[{bild, schluessel}];
    if (b.isNull()) {
        b = bilder::tafelbild(*bilder::tafel(bild), static_cast<qreal>(schluessel) / teile,
                              eingebauteUmrisse());
    }
    return b;
}

void tarifbildMalen(QPainter& maler, QPoint ecke, int bild, qreal pixelverhaeltnis,
                    const QRect& bereich) {
    if (!schlicht(schluesselFuer(pixelverhaeltnis))) {
        const QImage b = tarifbild(bild, pixelverhaeltnis);
        if (!b.isNull()) {
            maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
            // At a point, so that a drawing made for this very ratio keeps each of its pixels.
            maler.drawImage(QPointF(ecke), b);
        }
        return;
    }
    // Where each compressed row begins is found once a table, not at every paint.
    static std::array<std::optional<dib::Bild>, 4> gelesen;
    if (bild < 1 || bild > 4) {
        return;
    }
    std::optional<dib::Bild>& eintrag = gelesen[static_cast<std::size_t>(bild - 1)];
    // An empty result is stored as well, so a table that could not be read is not read again at
    // each paint.
    if (!eintrag) {
        eintrag = dib::bmp(ressourcen::bitmap(bild));
    }
    const dib::Bild& d = *eintrag;
    // In the painter's coordinates; the loop subtracts `ecke` to get back to the picture's. With
    // `ecke` at (10, 20) and a part beginning at (100, 50), reading begins at column 90 of row 30.
    const QRect teil = bereich & QRect(ecke, QSize(d.breite(), d.hoehe()));
    if (d.leer() || teil.isEmpty()) {
        return;
    }
    // One row at a time through one opaque row: the bytes are in the program anyway, and the
    // rows are opaque copies of the palette's colours, as Qt would draw the decoded picture.
    const dib::Palette palette = d.palette();
    QImage zeile(teil.width(), 1, QImage::Format_RGB32);
    if (zeile.isNull()) {
        return;
    }
    const std::span<dib::Farbe> pixel(reinterpret_cast<dib::Farbe*>(zeile.bits()),
                                      static_cast<std::size_t>(teil.width()));
    // QRect's bottom() is the last row inside the rectangle, hence `<=`.
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        d.farbzeile(palette, y - ecke.y(), teil.left() - ecke.x(), pixel);
        maler.drawImage(QPoint(teil.left(), y), zeile);
    }
}

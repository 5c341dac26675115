#include <QImage>
#include <QtTest>

#include <algorithm>
#include <optional>

#include "dibleser.h"
#include "schrift.h"

using namespace dibleser;

namespace {

constexpr int groesse = 32;

struct Bereich {
    int links, oben, rechts, unten;
};

// The icon as it must look: red band, yellow field with the green triangle, green band;
// the title word in black and "96" in red.
Rgb erwartet(int x, int y) {
    bilder::Raster schrift(groesse, groesse, bilder::Farbe::weiss);
    bilder::symbolschrift().schreibe(schrift, 1, 4, "Mirkel", bilder::Farbe::schwarz);
    bilder::symbolschrift().schreibe(schrift, 18, 17, "96", bilder::Farbe::hellrot);
    const bool tinte = schrift.pixel(x, y) != bilder::Farbe::weiss;
    if (y <= 13) {
        return tinte ? schwarz : rot;
    }
    if (y <= 27) {
        if (x <= y - 14) {
            return gruen;
        }
        return tinte ? rot : gelb;
    }
    return gruen;
}

// Whether `c` is `tinte` over `grund` in one of the sixteen steps of a smoothed edge, or one
// of the two.
bool mischung(Rgb c, Rgb grund, Rgb tinte) {
    for (int k = 0; k <= 16; ++k) {
        const auto m = [k](int g, int t) { return (g * (16 - k) + t * k + 8) / 16; };
        if (c == Rgb{m(grund.r, tinte.r), m(grund.g, tinte.g), m(grund.b, tinte.b)}) {
            return true;
        }
    }
    return false;
}

} // namespace

class SymbolTest : public QObject {
    Q_OBJECT

    Bytes datei;
    std::optional<Dib> bild;

    Bereich umriss(Rgb farbe, int oben, int unten) const {
        Bereich b{groesse, groesse, -1, -1};
        for (int y = oben; y <= unten; ++y) {
            for (int x = 0; x < groesse; ++x) {
                if (bild->farbe(x, y) == farbe) {
                    b = {std::min(b.links, x), std::min(b.oben, y), std::max(b.rechts, x),
                         std::max(b.unten, y)};
                }
            }
        }
        return b;
    }

private slots:
    void initTestCase();
    void format();
    void bereiche_data();
    void bereiche();
    void schriftzuege_data();
    void schriftzuege();
    void qtLiestDasGleiche();
    void pngBilder_data();
    void pngBilder();
    void feinerGezeichnet_data();
    void feinerGezeichnet();
};

void SymbolTest::initTestCase() {
    datei = lies(std::filesystem::path(TG_RESSOURCEN_DIR) / "programm.ico");
    QVERIFY(datei.size() > 22);
    bild = dib(datei, 22, 22 + 40 + 16 * 4, groesse);
    QVERIFY(bild.has_value());
}

void SymbolTest::format() {
    QCOMPARE(le(datei, 0, 2), 0u);
    QCOMPARE(le(datei, 2, 2), 1u);
    QCOMPARE(le(datei, 4, 2), 1u);
    QCOMPARE(datei[6], groesse);
    QCOMPARE(datei[7], groesse);
    QCOMPARE(datei[8], 16);
    QCOMPARE(datei[9], 0);
    QCOMPARE(le(datei, 10, 2), 1u);
    QCOMPARE(le(datei, 12, 2), 4u);
    QCOMPARE(le(datei, 14, 4), static_cast<std::uint32_t>(datei.size() - 22));
    QCOMPARE(le(datei, 18, 4), 22u);
    QCOMPARE(bild->breite, groesse);
    QCOMPARE(bild->hoeheImKopf, 2 * groesse);
    QCOMPARE(bild->bitsProPixel, 4);
    QCOMPARE(bild->kompression, 0u);
    QCOMPARE(bild->palette, vga);
    // The AND mask follows the colour rows and is empty: every pixel is opaque.
    const std::size_t maske = 4 * groesse;
    QCOMPARE(bild->ende + maske, datei.size());
    QVERIFY(std::all_of(datei.begin() + static_cast<std::ptrdiff_t>(bild->ende), datei.end(),
                        [](unsigned char b) { return b == 0; }));
}

void SymbolTest::bereiche_data() {
    QTest::addColumn<int>("oben");
    QTest::addColumn<int>("unten");
    QTest::newRow("red band with the title word") << 0 << 13;
    QTest::newRow("yellow field, triangle and 96") << 14 << 27;
    QTest::newRow("green band") << 28 << 31;
}

void SymbolTest::bereiche() {
    QFETCH(int, oben);
    QFETCH(int, unten);
    for (int y = oben; y <= unten; ++y) {
        for (int x = 0; x < groesse; ++x) {
            QVERIFY2(bild->farbe(x, y) == erwartet(x, y),
                     qPrintable(QString("x %1, y %2").arg(x).arg(y)));
        }
    }
    // The triangle grows by one pixel a row: k + 1 green pixels on row 14 + k.
    for (int k = 0; k <= 13 && oben == 14; ++k) {
        QCOMPARE(bild->farbe(k, 14 + k), gruen);
        QCOMPARE(bild->farbe(k + 1, 14 + k), gelb);
    }
}

void SymbolTest::schriftzuege_data() {
    QTest::addColumn<bool>("wort");
    QTest::newRow("Mirkel") << true;
    QTest::newRow("96") << false;
}

void SymbolTest::schriftzuege() {
    QFETCH(bool, wort);
    const Bereich b = wort ? umriss(schwarz, 0, 31) : umriss(rot, 14, 27);
    const Bereich soll = wort ? Bereich{1, 4, 26, 12} : Bereich{18, 17, 28, 25};
    QCOMPARE(b.links, soll.links);
    QCOMPARE(b.oben, soll.oben);
    QCOMPARE(b.rechts, soll.rechts);
    QCOMPARE(b.unten, soll.unten);
}

// The frame and the dialogs load the icon with Qt; it must see the same pixels.
void SymbolTest::qtLiestDasGleiche() {
    const QImage img = QImage::fromData(datei.data(), static_cast<int>(datei.size()), "ICO");
    QCOMPARE(img.size(), QSize(groesse, groesse));
    for (int y = 0; y < groesse; ++y) {
        for (int x = 0; x < groesse; ++x) {
            const Rgb c = bild->farbe(x, y);
            QCOMPARE(img.pixel(x, y), qRgb(c.r, c.g, c.b));
        }
    }
}

void SymbolTest::pngBilder_data() {
    QTest::addColumn<int>("n");
    for (int n : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("%dx%d", n, n) << n;
    }
}

// Nearest-neighbour renderings: every pixel is the icon pixel it falls on.
void SymbolTest::pngBilder() {
    QFETCH(int, n);
    const QString pfad = QString("%1/%2x%2/apps/telefongebuehren.png").arg(TG_SYMBOL_THEMA).arg(n);
    QImage img;
    QVERIFY2(img.load(pfad, "PNG"), qPrintable(pfad));
    QCOMPARE(img.size(), QSize(n, n));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Rgb c = bild->farbe(x * groesse / n, y * groesse / n);
            if (img.pixel(x, y) != qRgba(c.r, c.g, c.b, 255)) {
                QFAIL(qPrintable(QString("x %1, y %2").arg(x).arg(y)));
            }
        }
    }
}

void SymbolTest::feinerGezeichnet_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("f");
    QTest::newRow("2x") << QString(TG_RESSOURCEN_DIR "/programm@2x.png") << 2;
    QTest::newRow("3x") << QString(TG_RESSOURCEN_DIR "/programm@3x.png") << 3;
    QTest::newRow("theme 32x32@2")
        << QString(TG_SYMBOL_THEMA "/32x32@2/apps/telefongebuehren.png") << 2;
}

// The icon drawn at twice and three times the density: the same bands, the triangle's edge
// in steps of one device pixel, the lettering in the room of the plain one, drawn anew and
// smoothed at its edges.
void SymbolTest::feinerGezeichnet() {
    QFETCH(QString, datei);
    QFETCH(int, f);
    QImage img;
    QVERIFY2(img.load(datei, "PNG"), qPrintable(datei));
    const int n = groesse * f;
    QCOMPARE(img.size(), QSize(n, n));
    const auto farbe = [&img](int x, int y) {
        const QRgb p = img.pixel(x, y);
        return Rgb{qRed(p), qGreen(p), qBlue(p)};
    };
    // The lettering's ink lies in the plain lettering's box, scaled, give or take one plain
    // pixel.
    const auto schriftzug = [&](Rgb tinte, Bereich soll, int oben, int unten) {
        for (int y = oben * f; y < unten * f; ++y) {
            for (int x = 0; x < n; ++x) {
                if (farbe(x, y) != tinte) {
                    continue;
                }
                QVERIFY2(x >= (soll.links - 1) * f && x < (soll.rechts + 2) * f &&
                             y >= (soll.oben - 1) * f && y < (soll.unten + 2) * f,
                         qPrintable(QString("ink at %1, %2").arg(x).arg(y)));
            }
        }
        // Not the plain icon enlarged: the edges of the strokes fall inside the blocks.
        int gemischt = 0;
        for (int y = soll.oben; y <= soll.unten; ++y) {
            for (int x = soll.links; x <= soll.rechts; ++x) {
                int anzahl = 0;
                for (int j = 0; j < f * f; ++j) {
                    anzahl += farbe(x * f + j % f, y * f + j / f) == tinte ? 1 : 0;
                }
                gemischt += anzahl > 0 && anzahl < f * f ? 1 : 0;
            }
        }
        QVERIFY2(gemischt >= 10, qPrintable(QString::number(gemischt)));
    };
    for (int y = 0; y < 14 * f; ++y) {
        for (int x = 0; x < n; ++x) {
            QVERIFY(mischung(farbe(x, y), rot, schwarz));
        }
    }
    schriftzug(schwarz, {1, 4, 26, 12}, 0, 14);
    // The triangle: a run of green from the left edge, one device pixel longer each row; in
    // the middle row of each plain row about as long as there.
    int bisher = 0;
    for (int y = 14 * f; y < 28 * f; ++y) {
        int gruenBis = 0;
        while (gruenBis < n && farbe(gruenBis, y) == gruen) {
            ++gruenBis;
        }
        for (int x = gruenBis; x < n; ++x) {
            QVERIFY2(mischung(farbe(x, y), gelb, rot),
                     qPrintable(QString("x %1, y %2").arg(x).arg(y)));
        }
        QVERIFY2(y == 14 * f || gruenBis == bisher + 1, qPrintable(QString("row %1").arg(y)));
        if ((y % f) == f / 2) {
            QVERIFY(std::abs(gruenBis - (y / f - 13) * f) <= f / 2 + 1);
        }
        bisher = gruenBis;
    }
    schriftzug(rot, {18, 17, 28, 25}, 14, 28);
    for (int y = 28 * f; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            QCOMPARE(farbe(x, y), gruen);
        }
    }
}

QTEST_GUILESS_MAIN(SymbolTest)
#include "symbol_test.moc"

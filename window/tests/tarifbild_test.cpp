#include <QImageReader>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

#include "anordnung.h"
#include "ressourcen.h"
#include "tarifbild.h"
#include "vorgaben.h"

namespace {

constexpr qreal keineZahl = std::numeric_limits<qreal>::quiet_NaN();
constexpr qreal unendlich = std::numeric_limits<qreal>::infinity();

int geraet(int k, qreal r) {
    return static_cast<int>(std::lround(k * r));
}

// `b` in Format_RGB32.
bool schwarz(const QImage& b, int x, int y) {
    return b.rect().contains(x, y) &&
           reinterpret_cast<const QRgb*>(b.constScanLine(y))[x] == qRgb(0, 0, 0);
}

// The rows of the horizontal grid lines of table `nr` in the plain picture.
std::vector<int> zeilenlinien(int nr) {
    std::vector<int> z = {1, 18};
    for (const auto& b : vorgabe::tafeln()[static_cast<std::size_t>(nr - 1)].baender) {
        z.push_back(b.unten);
    }
    return z;
}

} // namespace

// The tariff table drawn for the screen's pixel ratio: the plain picture at 1, at any other
// ratio drawn for it, its lines on whole device pixels and equally wide; always of the same
// logical size; kept for the ratios in use.
class TarifbildTest : public QObject {
    Q_OBJECT

private slots:
    // The plain pictures and the icon are read and painted without Qt's image readers: these
    // would load image plugins (and with the format detected, every one installed, each with
    // its libraries). First, before any other test reads an image.
    void keinBildleser() {
        for (int nr = 1; nr <= 4; ++nr) {
            QVERIFY(!tarifbild(nr, 1).isNull());
            QImage ziel(anordnung::bildGroesse, QImage::Format_RGB32);
            QPainter maler(&ziel);
            tarifbildMalen(maler, QPoint(0, 0), nr, 1, ziel.rect());
        }
        QCOMPARE(icoBild(ressourcen::icon(3)).size(), QSize(32, 32));
        QFile karte("/proc/self/maps");
        if (!karte.open(QIODevice::ReadOnly)) {
            QSKIP("the loaded libraries are not listed here (no /proc/self/maps)");
        }
        QStringList geladen;
        for (const QByteArray& zeile : karte.readAll().split('\n')) {
            if (zeile.contains("/imageformats/")) {
                geladen << QString::fromUtf8(zeile.mid(zeile.lastIndexOf(' ') + 1));
            }
        }
        geladen.removeDuplicates();
        QVERIFY2(geladen.isEmpty(), qPrintable(geladen.join(", ")));
    }

    // The same images as Qt's own readers give: format, palette and pixels; the icon
    // transparent where its AND mask says so.
    void wieQtsLeser_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QByteArray>("format");
        const auto bytes = [](std::span<const unsigned char> d) {
            return QByteArray(reinterpret_cast<const char*>(d.data()),
                              static_cast<qsizetype>(d.size()));
        };
        for (int nr = 1; nr <= 4; ++nr) {
            QTest::addRow("table %d", nr) << bytes(ressourcen::bitmap(nr)) << QByteArray("BMP");
        }
        const QByteArray symbol = bytes(ressourcen::icon(3));
        QTest::newRow("icon") << symbol << QByteArray("ICO");
        // Its mask, 32 rows of 4 bytes, ends the file: a pattern of transparent pixels.
        QByteArray maskiert = symbol;
        for (qsizetype i = maskiert.size() - 128; i < maskiert.size(); ++i) {
            maskiert[i] = static_cast<char>(i * 37 % 256);
        }
        QTest::newRow("icon, partly transparent") << maskiert << QByteArray("ICO");
        // The icon's 4-bit image as a bitmap file: a file header before its DIB, whose
        // height is the image's, without the mask.
        QByteArray dib = symbol.mid(22, 40 + 64 + 512);
        dib[8] = 32;
        QByteArray bmp4("BM");
        for (const std::uint32_t v : {14u + 40 + 64 + 512, 0u, 14u + 40 + 64}) {
            for (int i = 0; i < 4; ++i) {
                bmp4 += static_cast<char>(v >> (8 * i) & 0xFF);
            }
        }
        QTest::newRow("4-bit bitmap") << bmp4 + dib << QByteArray("BMP");
    }
    void wieQtsLeser() {
        QFETCH(QByteArray, datei);
        QFETCH(QByteArray, format);
        if (!QImageReader::supportedImageFormats().contains(format.toLower())) {
            QSKIP("Qt has no reader of this format here");
        }
        const QImage soll = QImage::fromData(datei, format.constData());
        QVERIFY(!soll.isNull());
        const std::span<const unsigned char> d(reinterpret_cast<const unsigned char*>(datei.data()),
                                               static_cast<std::size_t>(datei.size()));
        const QImage b = format == "ICO" ? icoBild(d) : bmpBild(d);
        QCOMPARE(b.format(), soll.format());
        QCOMPARE(b.colorTable(), soll.colorTable());
        QCOMPARE(b, soll);
    }

    // Painted where the region meets the picture, each pixel the picture's, and nothing else.
    void malen_data() {
        QTest::addColumn<int>("bild");
        QTest::addColumn<QPoint>("ecke");
        QTest::addColumn<QRect>("bereich");
        const QRect ganz(anordnung::bildEcke, anordnung::bildGroesse);
        QTest::newRow("the whole window") << 1 << anordnung::bildEcke << QRect(0, 0, 640, 480);
        QTest::newRow("the whole picture") << 2 << QPoint(10, 20) << ganz.translated(15, 25);
        QTest::newRow("a band of rows") << 3 << QPoint(0, 0) << QRect(0, 100, 640, 7);
        QTest::newRow("one pixel") << 4 << QPoint(0, 0) << QRect(508, 327, 1, 1);
        QTest::newRow("across its left and top edge")
            << 1 << QPoint(30, 40) << QRect(20, 35, 60, 50);
        QTest::newRow("across its right and bottom edge")
            << 2 << QPoint(0, 0) << QRect(500, 320, 40, 40);
        QTest::newRow("beside it") << 3 << QPoint(0, 0) << QRect(509, 0, 50, 328);
        QTest::newRow("no region") << 4 << QPoint(0, 0) << QRect();
        QTest::newRow("no such table") << 5 << QPoint(0, 0) << QRect(0, 0, 640, 480);
    }
    void malen() {
        QFETCH(int, bild);
        QFETCH(QPoint, ecke);
        QFETCH(QRect, bereich);
        constexpr QRgb frei = qRgb(1, 2, 3);
        QImage ziel(640, 480, QImage::Format_RGB32);
        ziel.fill(frei);
        {
            QPainter maler(&ziel);
            tarifbildMalen(maler, ecke, bild, 1, bereich);
        }
        const QImage soll = tarifbild(bild, 1).convertToFormat(QImage::Format_RGB32);
        const QRect teil = bereich & QRect(ecke, soll.size());
        for (int y = 0; y < ziel.height(); ++y) {
            for (int x = 0; x < ziel.width(); ++x) {
                const QRgb p = ziel.pixel(x, y);
                const QRgb s = teil.contains(x, y) ? soll.pixel(x - ecke.x(), y - ecke.y()) : frei;
                if (p != s) {
                    QFAIL(qPrintable(
                        QString("%1, %2: %3 for %4").arg(x).arg(y).arg(p, 8, 16).arg(s, 8, 16)));
                }
            }
        }
    }

    void fuerDasVerhaeltnis_data() {
        QTest::addColumn<int>("bild");
        QTest::addColumn<qreal>("verhaeltnis");
        QTest::addColumn<qreal>("gezeichnet");
        QTest::newRow("plain") << 1 << 1.0 << 1.0;
        QTest::newRow("below plain") << 2 << 0.5 << 1.0;
        QTest::newRow("not a number") << 3 << keineZahl << 1.0;
        QTest::newRow("1.1") << 4 << 1.1 << 1.1;
        QTest::newRow("1.25") << 3 << 1.25 << 1.25;
        QTest::newRow("1.5") << 4 << 1.5 << 1.5;
        QTest::newRow("1.75") << 1 << 1.75 << 1.75;
        QTest::newRow("twice") << 1 << 2.0 << 2.0;
        QTest::newRow("twice, computed a little over") << 2 << 2.0000001 << 2.0;
        QTest::newRow("2.5") << 3 << 2.5 << 2.5;
        QTest::newRow("three times") << 4 << 3.0 << 3.0;
        QTest::newRow("four times") << 1 << 4.0 << 4.0;
        QTest::newRow("above four: the densest drawn") << 2 << 6.0 << 4.0;
        QTest::newRow("infinite") << 2 << unendlich << 4.0;
    }
    void fuerDasVerhaeltnis() {
        QFETCH(int, bild);
        QFETCH(qreal, verhaeltnis);
        QFETCH(qreal, gezeichnet);
        const QImage b = tarifbild(bild, verhaeltnis);
        QVERIFY(!b.isNull());
        QCOMPARE(b.devicePixelRatio(), gezeichnet);
        const QSize g = anordnung::bildGroesse;
        QCOMPARE(b.size(), QSize(geraet(g.width(), gezeichnet), geraet(g.height(), gezeichnet)));
        QCOMPARE(b.size() / b.devicePixelRatio(), g);
        if (gezeichnet == 1.0) {
            const auto daten = ressourcen::bitmap(bild);
            const QImage soll = QImage::fromData(daten.data(), static_cast<int>(daten.size()));
            QCOMPARE(b, soll);
        }
        if (gezeichnet == 2.0 || gezeichnet == 3.0) {
            // The reference pictures at twice and three times the density are this drawing.
            QImage soll(QString(TG_RESSOURCEN_DIR "/%1@%2x.png").arg(bild).arg(gezeichnet));
            QVERIFY(!soll.isNull());
            QCOMPARE(b.convertToFormat(QImage::Format_RGB32),
                     soll.convertToFormat(QImage::Format_RGB32));
        }
    }

    // Every grid line is max(1, round(ratio)) device pixels wide along its whole length, from
    // the device pixel of its plain position, and no wider anywhere.
    void linienGanz_data() {
        QTest::addColumn<int>("bild");
        QTest::addColumn<qreal>("verhaeltnis");
        for (qreal r : {1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0}) {
            for (int bild = 1; bild <= 4; ++bild) {
                QTest::addRow("table %d at %g", bild, r) << bild << r;
            }
        }
    }
    void linienGanz() {
        QFETCH(int, bild);
        QFETCH(qreal, verhaeltnis);
        const QImage b = tarifbild(bild, verhaeltnis).convertToFormat(QImage::Format_RGB32);
        // Where a text of the plain picture touches a line, it touches it at every density.
        const QImage schlicht = tarifbild(bild, 1.0).convertToFormat(QImage::Format_RGB32);
        const auto beruehrt = [&](int x, int y) {
            return schwarz(schlicht, static_cast<int>(x / verhaeltnis),
                           static_cast<int>(y / verhaeltnis));
        };
        const int w = std::max(1, static_cast<int>(std::lround(verhaeltnis)));
        const auto zeilen = zeilenlinien(bild);
        const auto spalten = vorgabe::spalten;
        const auto aufLinie = [&](int p, const auto& linien) {
            return std::any_of(linien.begin(), linien.end(), [&](int l) {
                return p >= geraet(l, verhaeltnis) && p < geraet(l, verhaeltnis) + w;
            });
        };
        const int oben = geraet(zeilen.front(), verhaeltnis);
        const int unten = geraet(zeilen.back(), verhaeltnis) + w - 1;
        for (int x : spalten) {
            const int links = geraet(x, verhaeltnis);
            for (int y = oben; y <= unten; ++y) {
                if (aufLinie(y, zeilen)) {
                    continue;
                }
                for (int i = 0; i < w; ++i) {
                    if (!schwarz(b, links + i, y)) {
                        QFAIL(qPrintable(
                            QString("column %1: gap at %2, %3").arg(x).arg(links + i).arg(y)));
                    }
                }
                if ((schwarz(b, links - 1, y) && !beruehrt(links - 1, y)) ||
                    (schwarz(b, links + w, y) && !beruehrt(links + w, y))) {
                    QFAIL(qPrintable(QString("column %1 wider at row %2").arg(x).arg(y)));
                }
            }
        }
        for (int y : zeilen) {
            const int o = geraet(y, verhaeltnis);
            for (int x = geraet(spalten.front(), verhaeltnis);
                 x < geraet(spalten.back(), verhaeltnis) + w; ++x) {
                if (aufLinie(x, spalten)) {
                    continue;
                }
                for (int i = 0; i < w; ++i) {
                    if (!schwarz(b, x, o + i)) {
                        QFAIL(
                            qPrintable(QString("row %1: gap at %2, %3").arg(y).arg(x).arg(o + i)));
                    }
                }
                if ((schwarz(b, x, o - 1) && !beruehrt(x, o - 1)) ||
                    (schwarz(b, x, o + w) && !beruehrt(x, o + w))) {
                    QFAIL(qPrintable(QString("row %1 wider at column %2").arg(y).arg(x)));
                }
            }
        }
    }

    // Drawn, not resampled: every pixel is one of the table's colours or black blended over the
    // ground of its place in steps of a sixteenth, and the texts' edges are blended.
    void texteGeglaettet_data() {
        QTest::addColumn<int>("bild");
        QTest::addColumn<qreal>("verhaeltnis");
        for (qreal r : {1.25, 1.5, 1.75, 2.0, 3.0}) {
            for (int bild = 1; bild <= 4; ++bild) {
                QTest::addRow("table %d at %g", bild, r) << bild << r;
            }
        }
    }
    void texteGeglaettet() {
        QFETCH(int, bild);
        QFETCH(qreal, verhaeltnis);
        const QImage b = tarifbild(bild, verhaeltnis).convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> erlaubt;
        for (const auto& g : {dibleser::weiss, dibleser::gelb, dibleser::cyan, dibleser::gruen,
                              dibleser::blau, dibleser::magenta}) {
            for (int k = 0; k <= 16; ++k) {
                const auto c = [k](int v) { return (v * (16 - k) + 8) / 16; };
                erlaubt.insert(qRgb(c(g.r), c(g.g), c(g.b)));
            }
        }
        QSet<QRgb> farben;
        for (int y = 0; y < b.height(); ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < b.width(); ++x) {
                const QRgb p = zeile[x];
                if (!erlaubt.contains(p)) {
                    QFAIL(qPrintable(QString("foreign colour at %1, %2").arg(x).arg(y)));
                }
                farben.insert(p);
            }
        }
        // The seven colours, and many blends of black over each of the six grounds.
        QVERIFY2(farben.size() > 7 + 6 * 8, qPrintable(QString::number(farben.size())));
    }

    void gehalten() {
        const QImage a = tarifbild(2, 2.0);
        QCOMPARE(tarifbild(2, 2.0).cacheKey(), a.cacheKey());
        QCOMPARE(tarifbild(2, 2.0000001).constBits(), a.constBits());
        const QImage b = tarifbild(2, 1.5);
        QVERIFY(b.cacheKey() != a.cacheKey());
        QCOMPARE(tarifbild(2, 2.0).cacheKey(), a.cacheKey());
        QCOMPARE(tarifbild(2, 1.5).cacheKey(), b.cacheKey());
        QVERIFY(tarifbild(3, 2.0).cacheKey() != a.cacheKey());
        // A third ratio: the one asked for longest ago is drawn anew when it is wanted again.
        QCOMPARE(tarifbild(2, 1.5).cacheKey(), b.cacheKey());
        tarifbild(2, 1.25);
        QCOMPARE(tarifbild(2, 1.5).cacheKey(), b.cacheKey());
        QVERIFY(tarifbild(2, 2.0).cacheKey() != a.cacheKey());
        // The plain picture is read anew from the program's bytes, the same each time.
        QCOMPARE(tarifbild(2, 1.0), tarifbild(2, 1.0));
    }

    void andereNummern() {
        for (int bild : {-1, 0, 5, 101}) {
            QVERIFY(tarifbild(bild, 1.0).isNull());
            QVERIFY(tarifbild(bild, 1.5).isNull());
            QVERIFY(tarifbild(bild, 2.0).isNull());
        }
    }
};

QTEST_GUILESS_MAIN(TarifbildTest)
#include "tarifbild_test.moc"

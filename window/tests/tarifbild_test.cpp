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
    // The plain pictures and the icon are read without loading any image plugin but the
    // icon's: Qt's detection of the format would load and ask every one installed (JPEG, GIF,
    // ...), each with its libraries. First, before any other test reads an image.
    void keinFremderBildleser() {
        for (int nr = 1; nr <= 4; ++nr) {
            QVERIFY(!tarifbild(nr, 1).isNull());
        }
        QCOMPARE(bildAus(ressourcen::icon(3), "ICO").size(), QSize(32, 32));
        QFile karte("/proc/self/maps");
        if (!karte.open(QIODevice::ReadOnly)) {
            QSKIP("the loaded libraries are not listed here (no /proc/self/maps)");
        }
        QStringList fremde;
        for (const QByteArray& zeile : karte.readAll().split('\n')) {
            if (zeile.contains("/imageformats/") && !zeile.contains("qico")) {
                fremde << QString::fromUtf8(zeile.mid(zeile.lastIndexOf(' ') + 1));
            }
        }
        fremde.removeDuplicates();
        QVERIFY2(fremde.isEmpty(), qPrintable(fremde.join(", ")));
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
        QCOMPARE(tarifbild(2, 1.0).cacheKey(), tarifbild(2, 1.0).cacheKey());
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

/*
 * Checks the drawing surface pixel by pixel on a 640 by 480 sheet that is renewed before each test
 * function and data row. The drawing calls for text and for whitening return the rectangle they
 * changed, empty when they drew nothing, and the tests hold that answer against the image, the
 * count of drawn texts and the texts the surface still remembers. Positions are logical; with a
 * pixel ratio of 2 the image has twice as many pixels each way.
 */
#include <QtTest>

#include "schriften.h"
#include "zeichenflaeche.h"

// The retained surface: opaque text cells, lines without their end point, pictures, and
// identical texts left alone.
class ZeichenflaecheTest : public QObject {
    Q_OBJECT

    Zeichenflaeche f;
    const schriften::Schrift& s = schriften::nachZellhoehe("Times New Roman", 20);

    // Both ends of the loops are inclusive because right() and bottom() name the last pixel inside
    // a QRect. An empty rectangle counts as white without a pixel being read, so a caller must
    // know that its rectangle has a size.
    bool weiss(QRect r) const {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (f.bildDaten().pixel(x, y) != qRgb(255, 255, 255)) {
                    return false;
                }
            }
        }
        return true;
    }

private slots:
    void init() { f.neu(QSize(640, 480)); }

    // The cell widths expected further down are those of this font at this height; with a
    // substituted family they would not hold.
    void zellhoeheIstZwanzig() {
        QVERIFY(s.zellhoehe == 20);
        QVERIFY2(QFontInfo(s.font).family().contains("Liberation Serif"),
                 qPrintable(QFontInfo(s.font).family()));
    }

    void leerzeichenLoeschen() {
        const QRect r = f.text({384, 386}, "16,", s);
        QVERIFY(!weiss(r));
        // The blanks are opaque cells, so drawing them at the same place covers the ink of the
        // earlier text.
        f.text({384, 386}, "                       ", s);
        QVERIFY(weiss(r));
    }

    void gleicherTextBleibtStehen() {
        f.text({410, 386}, "16,", s);
        const long vorher = f.gezeichneteTexte();
        // The empty rectangle says nothing was drawn, and the unchanged counter confirms it.
        QVERIFY(f.text({410, 386}, "16,", s).isEmpty());
        QCOMPARE(f.gezeichneteTexte(), vorher);
        // Anything drawn over it makes the next request draw again.
        f.linie({400, 390}, {460, 390});
        // The line runs at y 390 from x 400 to 459, straight through the cell that starts at 410,
        // 386 and is 20 high.
        QVERIFY(!f.text({410, 386}, "16,", s).isEmpty());
        QCOMPARE(f.gezeichneteTexte(), vorher + 1);
        // Another text or place draws too.
        QVERIFY(!f.text({410, 386}, "17,", s).isEmpty());
    }

    // A text's cell reaches as far as its ink: the half pixel of a comma counts whole.
    void zelleBisZumEndeDerSchrift_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        QTest::newRow("digit") << "0" << 9;
        QTest::newRow("digits and comma") << "16," << 23;
        QTest::newRow("Pfennig") << "68 DM" << 52;
        QTest::newRow("seconds") << "59 S." << 37;
    }
    void zelleBisZumEndeDerSchrift() {
        QFETCH(QString, text);
        QFETCH(int, breite);
        const std::string utf8 = text.toStdString();
        // The measured width and the width of the cell really drawn must agree, or callers would
        // lay out figures wrongly.
        QCOMPARE(f.breite(utf8, s), breite);
        const QRect r = f.text({400, 386}, utf8, s);
        QCOMPARE(r, QRect(400, 386, breite, 20));
        // For "16," the cell ends with x 422, so the check begins at 423 and shows that no ink
        // spills over.
        QVERIFY(weiss({400 + breite, 386, 20, 20}));
    }

    // A rectangle made white takes what stood in it; the same rectangle again draws nothing
    // until something is drawn over it.
    void rechteckWeiss() {
        f.text({400, 386}, "16,", s);
        // This covers x 395 to 414, less than the whole cell of "16,", which reaches to 422. Being
        // partly covered is enough for the text to be forgotten.
        const QRect r(395, 386, 20, 20);
        QCOMPARE(f.weiss(r), r);
        QVERIFY(weiss(r));
        QVERIFY(f.textBei({400, 386}).isEmpty());
        QVERIFY(f.weiss(r).isEmpty());
        // A text beside it leaves it alone; one over it does not.
        f.text({415, 386}, "68 DM", s);
        // The cell of "68 DM" begins at 415, one pixel right of the rectangle's last column.
        QVERIFY(f.weiss(r).isEmpty());
        f.text({405, 386}, "1", s);
        QCOMPARE(f.weiss(r), r);
        QVERIFY(f.weiss({}).isEmpty());
        // Of the three texts drawn in this row, the two touched by the whitening are gone from
        // what the surface reads back.
        QCOMPARE(f.zeile(386).text, QString("68 DM"));
    }

    void linieOhneEndpunkt_data() {
        QTest::addColumn<QPoint>("von");
        QTest::addColumn<QPoint>("bis");
        QTest::newRow("senkrecht") << QPoint(505, 366) << QPoint(505, 400);
        QTest::newRow("waagrecht") << QPoint(505, 366) << QPoint(532, 366);
        // Starts at x 650, outside the sheet, so the line has to be clipped and just its end point
        // can be checked.
        QTest::newRow("rueckwaerts") << QPoint(650, 400) << QPoint(600, 400);
        QTest::newRow("schraeg") << QPoint(10, 10) << QPoint(40, 25);
    }
    void linieOhneEndpunkt() {
        QFETCH(QPoint, von);
        QFETCH(QPoint, bis);
        f.linie(von, bis);
        const QImage& b = f.bildDaten();
        // pixel() needs a position inside the image, hence the test of each end before reading it.
        if (b.rect().contains(von)) {
            QCOMPARE(b.pixel(von), qRgb(0, 0, 0));
        }
        if (b.rect().contains(bis)) {
            QCOMPARE(b.pixel(bis), qRgb(255, 255, 255));
        }
    }

    void bildUnskaliertGeschnitten() {
        QImage bild(509, 328, QImage::Format_RGB32);
        bild.fill(Qt::white);
        bild.setPixel(5, 5, qRgb(255, 0, 0));
        bild.setPixel(508, 327, qRgb(0, 0, 255));
        // The offset of -5 cuts off five columns and rows: pixel 5, 5 lands on 0, 0 and 508, 327
        // on 503, 322.
        f.bild({-5, -5}, bild);
        QCOMPARE(f.bildDaten().pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(f.bildDaten().pixel(503, 322), qRgb(0, 0, 255));
    }

    void doppeltesPixelverhaeltnis() {
        f.neu(QSize(640, 480), 2.0);
        QCOMPARE(f.bildDaten().size(), QSize(1280, 960));
        f.linie({505, 366}, {505, 480});
        // Logical x 505 becomes the device columns 1010 and 1011, and row 800 is logical y 400,
        // well inside the line.
        QCOMPARE(f.bildDaten().pixel(1010, 800), qRgb(0, 0, 0));
        QCOMPARE(f.bildDaten().pixel(1011, 800), qRgb(0, 0, 0));
    }
};

QTEST_MAIN(ZeichenflaecheTest)
#include "zeichenflaeche_test.moc"

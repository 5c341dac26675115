/*
 * Checks the four tariff bitmaps from the resource directory against the layout, amounts and texts
 * expected by vorgabe. The files are read and parsed once before the tests, which share the
 * results and only read them, and run once per picture, band or listed table row. Texts are
 * checked by drawing them with the pixel faces on a white raster and counting deviations, amounts
 * by reading them back as text. A last test compares the parsed pixels with what Qt decodes.
 */
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "bildpruefung.h"
#include "vorgaben.h"

using namespace dibleser;
using bildpruefung::Kasten;

namespace {

constexpr int breite = 509, hoehe = 328;

} // namespace

// The four stored tariff tables, read back from their files and held against what they must show.
class BilderTest : public QObject {
    Q_OBJECT

    std::array<Bytes, 4> dateien;
    // Set by initTestCase; bild() dereferences without a check, which holds because Qt Test runs
    // no test function once initTestCase has failed.
    std::array<std::optional<Dib>, 4> bilder;

    const Dib& bild(int nr) const { return *bilder[static_cast<std::size_t>(nr - 1)]; }
    static const vorgabe::Tafel& soll(int nr) {
        return vorgabe::tafeln()[static_cast<std::size_t>(nr - 1)];
    }
    static int tabellenUnten(int nr) { return soll(nr).baender.back().unten; }

    static void jedesBild() {
        QTest::addColumn<int>("nr");
        for (int nr = 1; nr <= 4; ++nr) {
            QTest::addRow("Bild %d", nr) << nr;
        }
    }
    // One row per band of each picture; the column `band` counts from 0, the row's name from 1.
    static void jedesBand() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("band");
        for (int nr = 1; nr <= 4; ++nr) {
            for (std::size_t b = 0; b < soll(nr).baender.size(); ++b) {
                QTest::addRow("Bild %d Band %d", nr, static_cast<int>(b + 1))
                    << nr << static_cast<int>(b);
            }
        }
    }

private slots:
    void initTestCase();

    // Qt Test calls a slot named with _data before the test of that name, which then runs once for
    // each row.
    void format_data() { jedesBild(); }
    void format();
    void nurSiebenFarben_data() { jedesBild(); }
    void nurSiebenFarben();
    void gitter_data() { jedesBild(); }
    void gitter();
    void flaechen_data() { jedesBild(); }
    void flaechen();
    void kosten_data() { jedesBand(); }
    void kosten();
    void pruefzeilen_data();
    void pruefzeilen();
    void beschriftung_data() { jedesBand(); }
    void beschriftung();
    void zonennamen_data() { jedesBand(); }
    void zonennamen();
    void kopfzeile_data() { jedesBild(); }
    void kopfzeile();
    void unterschrift_data() { jedesBild(); }
    void unterschrift();
    void qtLiestDasGleiche_data() { jedesBild(); }
    void qtLiestDasGleiche();
};

void BilderTest::initTestCase() {
    for (int nr = 1; nr <= 4; ++nr) {
        const auto i = static_cast<std::size_t>(nr - 1);
        dateien[i] = lies(std::filesystem::path(TG_RESSOURCEN_DIR) / (std::to_string(nr) + ".bmp"));
        // 54 is the file header's 14 bytes plus the info header's 40, so the fixed offsets that
        // format() reads exist.
        QVERIFY2(dateien[i].size() > 54, qPrintable(QString("%1.bmp missing").arg(nr)));
        bilder[i] = bmp(dateien[i]);
        QVERIFY2(bilder[i].has_value(), qPrintable(QString("%1.bmp unreadable").arg(nr)));
    }
}

void BilderTest::format() {
    QFETCH(int, nr);
    const Bytes& b = dateien[static_cast<std::size_t>(nr - 1)];
    const Dib& d = bild(nr);
    const int bits = soll(nr).bits;
    const std::uint32_t farben = 1u << bits;
    QCOMPARE(b[0], 'B');
    QCOMPARE(b[1], 'M');
    QCOMPARE(le(b, 2, 4), static_cast<std::uint32_t>(b.size()));
    // 118 for a 16-colour picture, 1078 for one with 256 colours: the pixels directly follow the
    // palette.
    QCOMPARE(le(b, 10, 4), 14 + 40 + 4 * farben);
    QCOMPARE(d.breite, breite);
    QCOMPARE(d.hoeheImKopf, hoehe);
    QCOMPARE(d.ebenen, 1);
    QCOMPARE(d.bitsProPixel, bits);
    QCOMPARE(d.kompression, 0u);
    QCOMPARE(d.farbenBenutzt, farben);
    // Rows are padded to four bytes: 509 pixels take 256 bytes at 4 bits and 512 at 8, so 83968 or
    // 167936 bytes in all.
    QCOMPARE(static_cast<std::size_t>(d.bildgroesse), zeilenlaenge(breite, bits) * hoehe);
    QCOMPARE(d.ende, b.size());
    QCOMPARE(d.palette.size(), static_cast<std::size_t>(farben));
    // Only the entries that the VGA palette has are compared; the rest of a 256-entry palette is
    // not.
    QVERIFY(std::equal(vga.begin(), vga.end(), d.palette.begin()));
}

// Looks at the colours and not at the palette indices, and stops at the first foreign pixel.
void BilderTest::nurSiebenFarben() {
    QFETCH(int, nr);
    const std::array<Rgb, 7> erlaubt = {schwarz, weiss, gelb, cyan, gruen, blau, magenta};
    const Dib& d = bild(nr);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            if (std::find(erlaubt.begin(), erlaubt.end(), d.farbe(x, y)) == erlaubt.end()) {
                QFAIL(qPrintable(QString("foreign colour at %1, %2").arg(x).arg(y)));
            }
        }
    }
}

void BilderTest::gitter() {
    QFETCH(int, nr);
    const Dib& d = bild(nr);
    const int unten = tabellenUnten(nr);
    // Rows 1 and 18 enclose the header row; every band then adds its lower line.
    std::vector<int> zeilen = {1, 18};
    for (const auto& band : soll(nr).baender) {
        zeilen.push_back(band.unten);
    }
    for (int x : vorgabe::spalten) {
        for (int y = 1; y <= unten; ++y) {
            QVERIFY2(bildpruefung::schwarz(d, x, y),
                     qPrintable(QString("x %1, y %2").arg(x).arg(y)));
        }
        // The pixels just beyond both ends must not be black, so a line that is too long fails as
        // well.
        QVERIFY(!bildpruefung::schwarz(d, x, 0));
        QVERIFY(!bildpruefung::schwarz(d, x, unten + 1));
    }
    for (int y : zeilen) {
        for (int x = 1; x <= 508; ++x) {
            QVERIFY2(bildpruefung::schwarz(d, x, y),
                     qPrintable(QString("x %1, y %2").arg(x).arg(y)));
        }
        QVERIFY(!bildpruefung::schwarz(d, 0, y));
    }
}

// Every pixel that is not ink has the colour of the area it lies in.
void BilderTest::flaechen() {
    QFETCH(int, nr);
    const Dib& d = bild(nr);
    // Gives the position of the first pixel that is neither ground nor ink, or an empty string;
    // comparing with QString() makes a failure print that position.
    const auto nurTinteAuf = [&d](Kasten k, Rgb grund) {
        for (int y = k.oben; y <= k.unten; ++y) {
            for (int x = k.links; x <= k.rechts; ++x) {
                const Rgb c = d.farbe(x, y);
                if (c != grund && c != schwarz) {
                    return QString("x %1, y %2").arg(x).arg(y);
                }
            }
        }
        return QString();
    };
    const auto leer = [&d](Kasten k) { return bildpruefung::tinte(d, k).leer(); };
    const int unten = tabellenUnten(nr);
    QCOMPARE(nurTinteAuf({0, 0, breite - 1, 0}, weiss), QString());
    QCOMPARE(nurTinteAuf({0, 0, 0, hoehe - 1}, weiss), QString());
    QCOMPARE(nurTinteAuf({0, unten + 1, breite - 1, hoehe - 1}, weiss), QString());
    // Between the table and the caption there is no ink; the caption itself may use rows 311 to
    // 326.
    QVERIFY(leer({0, unten + 1, breite - 1, 310}));
    QVERIFY(leer({0, 327, breite - 1, 327}));
    QCOMPARE(nurTinteAuf({2, 2, 73, 17}, weiss), QString());
    QVERIFY(leer({2, 2, 73, 17}));
    QCOMPARE(nurTinteAuf({452, 2, 507, 17}, weiss), QString());
    // Cells lie between two vertical lines and leave both out; column 0 is the corner cell checked
    // above.
    for (std::size_t s = 1; s <= 10; ++s) {
        const Kasten zelle{vorgabe::spalten[s] + 1, 2, vorgabe::spalten[s + 1] - 1, 17};
        QCOMPARE(nurTinteAuf(zelle, gelb), QString());
        // A corner pixel must show the ground itself, since a cell full of ink would pass the
        // check above.
        QCOMPARE(d.farbe(zelle.links, zelle.oben), gelb);
    }
    for (const auto& band : soll(nr).baender) {
        for (std::size_t s = 0; s + 1 < vorgabe::spalten.size(); ++s) {
            const Kasten zelle{vorgabe::spalten[s] + 1, band.oben + 1, vorgabe::spalten[s + 1] - 1,
                               band.unten - 1};
            QCOMPARE(nurTinteAuf(zelle, band.farbe), QString());
            QCOMPARE(d.farbe(zelle.rechts, zelle.unten), band.farbe);
        }
    }
}

void BilderTest::kosten() {
    QFETCH(int, nr);
    QFETCH(int, band);
    const auto& b = soll(nr).baender[static_cast<std::size_t>(band)];
    const Dib& d = bild(nr);
    for (std::size_t s = 0; s < 10; ++s) {
        // Column 0 holds the labels, so charge column s lies between lines s + 1 and s + 2.
        const Kasten zelle{vorgabe::spalten[s + 1] + 1, b.oben + 1, vorgabe::spalten[s + 2] - 1,
                           b.unten - 1};
        const auto zeilen = bildpruefung::leseKosten(d, zelle);
        // A failed QCOMPARE leaves the function, so the loop below never indexes past the lines.
        QCOMPARE(zeilen.size(), std::size_t{4});
        for (std::size_t zone = 0; zone < 4; ++zone) {
            const auto& z = zeilen[zone];
            const QString wo = QString("column %1, zone %2").arg(s + 1).arg(zone + 1);
            QCOMPARE(QString::fromStdString(z.text), QString::fromStdString(vorgabe::kosten(
                                                         vorgabe::sekunden[s], b.laengen[zone])));
            // Zones are 12 rows apart: the fourth line is expected 36 below the first, give or
            // take 2.
            const int oben = b.kostenOben + 12 * static_cast<int>(zone);
            QVERIFY2(std::abs(z.oben - oben) <= 2, qPrintable(wo));
            const int links = soll(nr).kostenLinks[s];
            // Only the first band of picture 1 may start up to 2 pixels further left; elsewhere a
            // tolerance of 0 demands the exact column.
            const int spielraum = nr == 1 && band == 0 ? 2 : 0;
            QVERIFY2(z.links <= links && z.links >= links - spielraum, qPrintable(wo));
        }
    }
}

// Amounts given as literals, so that this test does not depend on vorgabe::kosten. Bands and zones
// count from 0, and each row needs ten amounts, one for each charge column. All are whole
// multiples of 0,12, for example 16,68 = 139 × 0,12.
void BilderTest::pruefzeilen_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QStringList>("kosten");
    const auto zeile = [](const char* name, int nr, int band, int zone, const char* k) {
        QTest::newRow(name) << nr << band << zone << QString(k).split(' ');
    };
    zeile("1 Vormittag City", 1, 0, 0, "0,12 0,12 0,24 0,24 0,48 0,48 0,84 0,96 1,20 2,40");
    zeile("1 Vormittag Region 200", 1, 0, 2, "0,60 0,84 1,20 1,68 2,88 3,36 5,64 6,72 8,40 16,68");
    zeile("1 Vormittag Fern", 1, 0, 3, "0,60 0,96 1,20 1,80 3,00 3,60 6,00 7,20 9,00 18,00");
    zeile("1 Nachmittag Fern", 1, 1, 3, "0,60 0,84 1,08 1,68 2,76 3,24 5,40 6,48 8,04 16,08");
    zeile("1 Freizeit Fern", 1, 2, 3, "0,36 0,60 0,72 1,08 1,68 2,04 3,36 4,08 5,04 10,08");
    zeile("1 Freizeit Region 200", 1, 2, 2, "0,36 0,48 0,72 0,96 1,68 1,92 3,24 3,84 4,80 9,60");
    zeile("3 Freizeit Region 200", 3, 0, 2, "0,24 0,36 0,48 0,60 1,08 1,20 2,04 2,40 3,00 6,00");
    zeile("4 Mondschein Region 50", 4, 1, 1, "0,12 0,24 0,24 0,36 0,60 0,72 1,20 1,44 1,80 3,60");
    zeile("4 Nacht Region 50", 4, 3, 1, "0,12 0,12 0,12 0,24 0,36 0,36 0,60 0,72 0,96 1,80");
    zeile("4 Vormittag/Nachmittag City", 4, 2, 0,
          "0,12 0,12 0,24 0,24 0,48 0,48 0,84 0,96 1,20 2,40");
}

void BilderTest::pruefzeilen() {
    QFETCH(int, nr);
    QFETCH(int, band);
    QFETCH(int, zone);
    QFETCH(QStringList, kosten);
    const auto& b = soll(nr).baender[static_cast<std::size_t>(band)];
    QStringList gelesen;
    for (std::size_t s = 0; s < 10; ++s) {
        const Kasten zelle{vorgabe::spalten[s + 1] + 1, b.oben + 1, vorgabe::spalten[s + 2] - 1,
                           b.unten - 1};
        const auto zeilen = bildpruefung::leseKosten(bild(nr), zelle);
        QCOMPARE(zeilen.size(), std::size_t{4});
        gelesen << QString::fromStdString(zeilen[static_cast<std::size_t>(zone)].text);
    }
    // Compared as a list of strings, so the comma and both decimals count; positions are the
    // concern of kosten().
    QCOMPARE(gelesen, kosten);
}

void BilderTest::beschriftung() {
    QFETCH(int, nr);
    QFETCH(int, band);
    const auto& t = soll(nr);
    const auto& b = t.baender[static_cast<std::size_t>(band)];
    const Kasten zelle{2, b.oben + 1, 73, b.unten - 1};
    const Kasten k = bildpruefung::tinte(bild(nr), zelle);
    QCOMPARE(k.oben, b.beschriftungOben);
    QCOMPARE(k.links, b.beschriftungLinks);
    QVERIFY(k.rechts <= 71);
    const bilder::Schrift& s = t.grotesk ? bilder::grotesk() : bilder::antiqua();
    bilder::Raster erwartet(breite, hoehe, bilder::Farbe::weiss);
    for (std::size_t z = 0; z < b.beschriftung.size(); ++z) {
        s.schreibe(erwartet, b.beschriftungLinks,
                   b.beschriftungOben + static_cast<int>(z) * t.beschriftungsabstand,
                   b.beschriftung[z], bilder::Farbe::schwarz);
    }
    QCOMPARE(bildpruefung::abweichungen(bild(nr), erwartet, zelle), 0);
}

void BilderTest::zonennamen() {
    QFETCH(int, nr);
    QFETCH(int, band);
    const auto& b = soll(nr).baender[static_cast<std::size_t>(band)];
    const Dib& d = bild(nr);
    const Kasten zelle{452, b.oben + 1, 507, b.unten - 1};
    // Where `regin` is set, the picture is expected to read "Regin 50"; the usual spelling would
    // fail.
    const std::array<std::string, 4> namen = {"City", b.regin ? "Regin 50" : "Region 50",
                                              "Region 200", "Fern"};
    bilder::Raster erwartet(breite, hoehe, bilder::Farbe::weiss);
    for (std::size_t zone = 0; zone < 4; ++zone) {
        const int zeile = b.kostenOben + 12 * static_cast<int>(zone);
        // Ten rows around the expected line: the next zone's window starts 12 further down, so
        // neighbours do not overlap.
        const Kasten k = bildpruefung::tinte(d, {452, zeile - 3, 507, zeile + 6});
        const QString wo = QString::fromStdString(namen[zone]);
        QVERIFY2(std::abs(k.oben - zeile) <= 2, qPrintable(wo));
        if (band == 0) {
            QVERIFY2(k.links == 458, qPrintable(wo));
        } else {
            QVERIFY2(k.links >= 460 && k.links <= 463, qPrintable(wo));
        }
        QVERIFY2(k.rechts <= 506, qPrintable(wo));
        // Drawn where the ink was found, because the position has been judged above; only the
        // letter shapes remain to be compared.
        bilder::antiqua().schreibe(erwartet, k.links, k.oben, namen[zone], bilder::Farbe::schwarz);
    }
    QCOMPARE(bildpruefung::abweichungen(d, erwartet, zelle), 0);
}

void BilderTest::kopfzeile() {
    QFETCH(int, nr);
    const Dib& d = bild(nr);
    bilder::Raster erwartet(breite, hoehe, bilder::Farbe::weiss);
    for (std::size_t s = 0; s < 10; ++s) {
        const int l = vorgabe::spalten[s + 1], r = vorgabe::spalten[s + 2];
        const Kasten k = bildpruefung::tinte(d, {l + 1, 2, r - 1, 17});
        QCOMPARE(k.oben, 8);
        // The comma of "1,5" reaches one row below the digits.
        QCOMPARE(k.unten, 15 + (vorgabe::kopftexte[s] == "1,5" ? 1 : 0));
        // Centred between its two grid lines: distances of 6 and 7 pass, 6 and 8 fail.
        QVERIFY(std::abs((k.links - l) - (r - k.rechts)) <= 1);
        bilder::kopfziffern().schreibe(erwartet, k.links, 8, vorgabe::kopftexte[s],
                                       bilder::Farbe::schwarz);
        QCOMPARE(bildpruefung::abweichungen(d, erwartet, {l + 1, 2, r - 1, 17}), 0);
    }
    const Kasten region = bildpruefung::tinte(d, {452, 2, 507, 17});
    QCOMPARE(region.oben, 9);
    QVERIFY(std::abs((region.links - 451) - (508 - region.rechts)) <= 1);
    bilder::antiqua().schreibe(erwartet, region.links, region.oben, "Region",
                               bilder::Farbe::schwarz);
    QCOMPARE(bildpruefung::abweichungen(d, erwartet, {452, 2, 507, 17}), 0);
}

void BilderTest::unterschrift() {
    QFETCH(int, nr);
    const Dib& d = bild(nr);
    const Kasten k = bildpruefung::tinte(d, {0, tabellenUnten(nr) + 1, breite - 1, hoehe - 1});
    QVERIFY(k.oben >= 311 && k.unten <= 326);
    QVERIFY(std::abs((k.links - 1) - (508 - k.rechts)) <= 1);
    // For picture 1 the caption's place is also given in absolute columns, which fixes its width
    // to within 12 pixels.
    if (nr == 1) {
        QVERIFY(std::abs(k.links - 112) <= 6 && std::abs(k.rechts - 399) <= 6);
    }
    bilder::Raster erwartet(breite, hoehe, bilder::Farbe::weiss);
    // The column is the measured one but the row is fixed at 312, so a caption shifted up or down
    // shows as deviations.
    bilder::fettschrift().schreibe(erwartet, k.links, 312, soll(nr).unterschrift,
                                   bilder::Farbe::schwarz);
    QCOMPARE(bildpruefung::abweichungen(d, erwartet, {0, 309, breite - 1, hoehe - 1}), 0);
}

// The window loads the pictures with Qt; it must see the same pixels.
void BilderTest::qtLiestDasGleiche() {
    QFETCH(int, nr);
    const Bytes& b = dateien[static_cast<std::size_t>(nr - 1)];
    const QImage img = QImage::fromData(b.data(), static_cast<int>(b.size()), "BMP");
    // An image that Qt cannot read has size 0 × 0 and fails here, before any pixel is asked for.
    QCOMPARE(img.size(), QSize(breite, hoehe));
    const Dib& d = bild(nr);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const Rgb c = d.farbe(x, y);
            if (img.pixel(x, y) != qRgb(c.r, c.g, c.b)) {
                QFAIL(qPrintable(QString("x %1, y %2").arg(x).arg(y)));
            }
        }
    }
}

// No application object is needed, as only image data is decoded. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(BilderTest)
#include "bilder_test.moc"

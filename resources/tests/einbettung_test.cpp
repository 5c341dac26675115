/*
 * Compares the resources built into the program with the stored files and with what the drawing
 * code produces now. For each table, icon and finer picture, the test draws anew, encodes and
 * compares byte for byte; the compressed tables are also decoded by Qt and compared pixel by
 * pixel. The outlines are read from the font files and looked up in the built-in ones. When the
 * drawing code or a font changes, these tests fail until stored files and built-in data follow.
 */
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <climits>

#include "dateiformate.h"
#include "dibleser.h"
#include "feindateien.h"
#include "feinleinwand.h"
#include "ressourcen.h"
#include "schriftdateien.h"
#include "symbolzeichnung.h"
#include "tafelzeichnung.h"

// The bytes built into the program are those of the stored files (the bitmaps run-length
// compressed, with the same pixels), and drawing again gives the same bytes; the outlines built
// in are those of the font files.
class EinbettungTest : public QObject {
    Q_OBJECT

private slots:
    void dateien_data();
    void dateien();
    void feineDateien_data();
    void feineDateien();
    void andereKennungen_data();
    void andereKennungen();
    void umrisse();
};

// Id 0 marks the icon for dateien(); its number in the resources is 3, which table 3 uses too.
void EinbettungTest::dateien_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("datei");
    QTest::newRow("bitmap 1") << 1 << "1.bmp";
    QTest::newRow("bitmap 2") << 2 << "2.bmp";
    QTest::newRow("bitmap 3") << 3 << "3.bmp";
    QTest::newRow("bitmap 4") << 4 << "4.bmp";
    QTest::newRow("icon 3") << 0 << "programm.ico";
}

void EinbettungTest::dateien() {
    QFETCH(int, id);
    QFETCH(QString, datei);
    const auto gespeichert =
        dibleser::lies(std::filesystem::path(TG_RESSOURCEN_DIR) / datei.toStdString());
    QVERIFY(!gespeichert.empty());
    if (id == 0) {
        const auto eingebaut = ressourcen::icon(3);
        // With both ends given, std::equal also compares the lengths, so a file that is merely the
        // beginning of the other does not pass.
        QVERIFY(
            std::equal(eingebaut.begin(), eingebaut.end(), gespeichert.begin(), gespeichert.end()));
        QVERIFY(bilder::icoDatei(bilder::zeichneSymbol()) == gespeichert);
        return;
    }
    const bilder::Tafel& t = *bilder::tafel(id);
    // Drawn once and encoded twice: plain for the stored file, run-length compressed for the
    // built-in bytes.
    const bilder::Raster raster = bilder::zeichne(t);
    QVERIFY(bilder::bmpDatei(raster, t.bitsProPixel) == gespeichert);
    // Built in run-length compressed, with the same pixels: Qt's reader decodes it.
    const auto eingebaut = ressourcen::bitmap(id);
    const bilder::Bytes rle = bilder::bmpDateiRle(raster, t.bitsProPixel);
    QVERIFY(std::equal(eingebaut.begin(), eingebaut.end(), rle.begin(), rle.end()));
    // The compression field, 16 bytes into the header that follows the 14-byte file header: 1 is
    // RLE8, 2 is RLE4.
    QCOMPARE(dibleser::le(eingebaut, 14 + 16, 4), t.bitsProPixel == 8 ? 1u : 2u);
    // The compressed form has to be less than half the stored size; a failure prints the size it
    // has.
    QVERIFY2(eingebaut.size() * 2 < gespeichert.size(),
             qPrintable(QString::number(eingebaut.size())));
    const QImage decodiert =
        QImage::fromData(eingebaut.data(), static_cast<int>(eingebaut.size()), "BMP");
    const auto soll = dibleser::bmp(gespeichert);
    QVERIFY(soll);
    // A picture Qt cannot decode has size 0 x 0 and fails here, before its pixels are asked for.
    QCOMPARE(decodiert.size(), QSize(soll->breite, soll->hoehe));
    for (int y = 0; y < soll->hoehe; ++y) {
        for (int x = 0; x < soll->breite; ++x) {
            const dibleser::Rgb c = soll->farbe(x, y);
            if (decodiert.pixel(x, y) != qRgb(c.r, c.g, c.b)) {
                QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }
}

void EinbettungTest::feineDateien_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("faktor");
    QTest::addColumn<QString>("datei");
    for (int f : {2, 3}) {
        for (int id = 1; id <= 4; ++id) {
            QTest::addRow("bitmap %d at %dx", id, f)
                << id << f << QString("%1@%2x.png").arg(id).arg(f);
        }
        QTest::addRow("icon 3 at %dx", f) << 0 << f << QString("programm@%1x.png").arg(f);
    }
    QTest::newRow("scalable icon") << 0 << 0 << "";
}

// The pictures at a higher density are drawn again to the same bytes, from the outlines read
// from the font files.
void EinbettungTest::feineDateien() {
    QFETCH(int, id);
    QFETCH(int, faktor);
    QFETCH(QString, datei);
    QString fehler;
    const bilder::Umrisse umrisse = bilder::umrisseAusDateien(fehler);
    // Errors come back as text in `fehler`; an empty text means the outlines were read.
    QCOMPARE(fehler, QString());
    if (faktor == 0) {
        const auto svg = dibleser::lies(std::filesystem::path(TG_SYMBOL_THEMA) / "scalable" /
                                        "apps" / "telefongebuehren.svg");
        QVERIFY(!svg.empty());
        QVERIFY(bilder::symbolSvg(umrisse) == svg);
        return;
    }
    const auto gespeichert =
        dibleser::lies(std::filesystem::path(TG_RESSOURCEN_DIR) / datei.toStdString());
    QVERIFY(!gespeichert.empty());
    // The PNG bytes are compared, not the pixels, so a change in how the file is packed fails as
    // well.
    const auto neu =
        bilder::pngDatei(id == 0 ? bilder::symbolbild(faktor, umrisse)
                                 : bilder::tafelbild(*bilder::tafel(id), faktor, umrisse));
    QVERIFY(neu == gespeichert);
}

// The outlines built into the program are those of the font files, every character of the
// pixel faces with one, number for number.
void EinbettungTest::umrisse() {
    QString fehler;
    const bilder::Umrisse ausDateien = bilder::umrisseAusDateien(fehler);
    QCOMPARE(fehler, QString());
    std::size_t anzahl = 0;
    for (bilder::Stil stil : {bilder::Stil::grotesk, bilder::Stil::antiqua, bilder::Stil::fett}) {
        const auto& s = ausDateien.schnitt(stil);
        // The built-in data knows a style by its number, so the enum's values have to match the
        // numbers stored there.
        const int nr = static_cast<int>(stil);
        QCOMPARE(ressourcen::versalhoehe(nr), static_cast<float>(s.versalhoehe));
        QVERIFY(s.versalhoehe > 500 && s.versalhoehe < 800);
        // Without this, a character missing from the font files would go unnoticed, as the loop
        // below visits only those found.
        QCOMPARE(s.glyphen.size(), bilder::zeichenVon(stil).size());
        for (const auto& [zeichen, pfad] : s.glyphen) {
            const auto it =
                std::find_if(ressourcen::umrisse().begin(), ressourcen::umrisse().end(),
                             [&](const auto& g) { return g.stil == nr && g.zeichen == zeichen; });
            QVERIFY2(it != ressourcen::umrisse().end(), qPrintable(QString(QChar(zeichen))));
            const auto zahlen = bilder::flach(pfad);
            QVERIFY(std::equal(zahlen.begin(), zahlen.end(), it->zahlen.begin(), it->zahlen.end()));
            // The way back: the flat numbers must rebuild the same path, so nothing is lost in
            // flattening.
            QVERIFY(bilder::ausFlach(it->zahlen) == pfad);
            ++anzahl;
        }
    }
    // The loop found each outline of the files in the program; equal counts show that the program
    // has no further ones.
    QCOMPARE(ressourcen::umrisse().size(), anzahl);
    // Numbers that belong to no style give 0, also at the ends of the int range.
    for (int nr : {INT_MIN, -1, 3, INT_MAX}) {
        QCOMPARE(ressourcen::versalhoehe(nr), 0.0f);
    }
}

void EinbettungTest::andereKennungen_data() {
    QTest::addColumn<int>("id");
    // 0 and 5 lie just outside the tables 1 to 4. 3 is missing from the list because it names both
    // a bitmap and an icon.
    for (int id : {INT_MIN, -1, 0, 5, 6, 101, INT_MAX}) {
        QTest::addRow("%d", id) << id;
    }
}

void EinbettungTest::andereKennungen() {
    QFETCH(int, id);
    QVERIFY(ressourcen::bitmap(id).empty());
    QVERIFY(ressourcen::icon(id).empty());
    // Tries icon numbers that do exist as bitmaps: 1 in the row for id 0, 4 in the others.
    QVERIFY(ressourcen::icon(id == 0 ? 1 : 4).empty());
    QVERIFY(bilder::tafel(id) == nullptr);
}

QTEST_MAIN(EinbettungTest)
#include "einbettung_test.moc"

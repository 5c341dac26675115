/*
 * Checks the reader of bitmaps and icons against files drawn from a known pattern, against the
 * files built into the program and against damaged copies. The pattern files are made once, before
 * the tests run; the data slots hand on copies of them, patched by le32 and le16 or cut short. Qt
 * Test runs a slot ending in _data first, then the slot of the same name once per row, fetching
 * values by column name. Since pictures are read in place, a test keeps the bytes in a local
 * vector while it uses the picture. Expected pixels come from muster and vga.
 */
#include <QtTest>

#include <vector>

#include "dateiformate.h"
#include "dib.h"
#include "dibleser.h"
#include "ressourcen.h"
#include "tafelzeichnung.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Every colour of the palette in turn, so that a pixel read from a neighbour's place shows.
unsigned muster(int x, int y) {
    // One column on adds 5 and one row down adds 3, modulo 16, so neighbours always differ. As 5
    // and 16 share no factor, 16 columns in a row show all 16 indices. Example: (6, 2) gives 30 +
    // 6 = 36, which is index 4.
    return static_cast<unsigned>(x * 5 + y * 3) % 16;
}

// The pattern's number is cast straight to a colour, so the values of bilder::Farbe have to be the
// palette indices 0 to 15 that the tests later expect from the file.
bilder::Raster raster(int breite, int hoehe) {
    bilder::Raster r(breite, hoehe, bilder::Farbe::weiss);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            r.setze(x, y, static_cast<bilder::Farbe>(muster(x, y)));
        }
    }
    return r;
}

// QByteArray copies the bytes here, so the result does not depend on `b` living on. It is the type
// the test rows carry and the one with left, chopped and replace.
QByteArray alsBytes(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

// Exactly as many bytes as the file has: a read past them is one the sanitizer sees.
Bytes genau(const QByteArray& b) {
    // A QByteArray keeps a zero byte after its data, so reading one byte too far in it would go
    // unnoticed; the vector's storage has no such extra byte.
    return Bytes(b.begin(), b.end());
}

// The picture refers to the bytes of `b`, so a caller that keeps the result must keep the vector
// as well.
dib::Bild lesen(bool ico, const Bytes& b) {
    return ico ? dib::ico(b) : dib::bmp(b);
}

// Writes `v` at offset `stelle`, lowest byte first, as both formats store their numbers: 256
// becomes 00 01 00 00. `b` is taken by value, so the shared constants stay whole and calls can be
// nested to patch several fields. All four bytes must lie inside the array.
QByteArray le32(QByteArray b, qsizetype stelle, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[stelle + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    }
    return b;
}

// Like le32 for the two-byte fields; bits of `v` above the lowest 16 are dropped.
QByteArray le16(QByteArray b, qsizetype stelle, std::uint32_t v) {
    b[stelle] = static_cast<char>(v & 0xFF);
    b[stelle + 1] = static_cast<char>(v >> 8 & 0xFF);
    return b;
}

// 7 pixels at 4 bits and 5 at 8 leave their rows padded to whole words; the icon's 9 columns
// take two bytes of each mask row.
const QByteArray bmp4 = alsBytes(bilder::bmpDatei(raster(7, 3), 4));
// 5 bytes a row are padded to 8, so the file has 14 + 40 + 1024 + 3 * 8 = 1102 bytes. The broken
// files below count on these sizes.
const QByteArray bmp8 = alsBytes(bilder::bmpDatei(raster(5, 3), 8));
// The image takes 40 bytes of header, 64 of palette, 4 * 8 of pixels (9 columns at 4 bits need 5
// bytes, padded to 8) and 4 * 4 of mask: 152 bytes after the first 22.
const QByteArray ico4 = alsBytes(bilder::icoDatei(raster(9, 4)));
const QByteArray rle4 = alsBytes(bilder::bmpDateiRle(raster(7, 3), 4));
const QByteArray rle8 = alsBytes(bilder::bmpDateiRle(raster(5, 3), 8));
// The header and palette of the 5 x 3 compressed bitmap, to be followed by runs of a test's own.
const QByteArray rle8Kopf = rle8.left(14 + 40 + 1024);

// Where the fields lie: the bitmap's file header is 14 bytes, the icon's directory 6 and one
// entry of 16.
constexpr qsizetype bmpKopf = 14;
// The 40-byte image header starts here, as it does at bmpKopf in a bitmap. Counted from its start,
// the width lies at 4, the height at 8, the planes at 12, the bits a pixel at 14, the compression
// at 16 and the colour count at 32.
constexpr qsizetype icoKopf = 22;

// The colour as the reader gives it: 0xFF for opaque in the top byte, then red, green and blue.
// The callers keep `i` below 16.
dib::Farbe vga(unsigned i) {
    const bilder::Rgb c = bilder::vgaPalette[i];
    return 0xFF000000u | dib::Farbe{c.r} << 16 | dib::Farbe{c.g} << 8 | dib::Farbe{c.b};
}

} // namespace

// The built-in pictures and the icon read in place, and any bytes that do not hold what their
// headers state read as no picture, never past their end.
class DibTest : public QObject {
    Q_OBJECT

private slots:
    // The columns carry the names and types that gute() fetches; a change to one has to be made in
    // both.
    void gute_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("ico");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("farben");
        QTest::newRow("4-bit bitmap") << bmp4 << false << 7 << 3 << 4 << 16;
        QTest::newRow("8-bit bitmap") << bmp8 << false << 5 << 3 << 8 << 256;
        // A colour count of 0 stands for as many colours as the depth allows, here 2 to the power
        // of 8.
        QTest::newRow("8-bit bitmap, no colour count: all 256")
            << le32(bmp8, bmpKopf + 32, 0) << false << 5 << 3 << 8 << 256;
        // Three changes have to agree: the count becomes 16, the offset of the rows (at byte 10)
        // becomes 14 + 40 + 64 = 118, and the 240 unused colours, 960 bytes, are cut out between
        // them.
        QTest::newRow("8-bit bitmap of 16 colours, its rows right after them")
            << le32(le32(bmp8, bmpKopf + 32, 16), 10, 14 + 40 + 64).remove(14 + 40 + 64, 960)
            << false << 5 << 3 << 8 << 16;
        QTest::newRow("bitmap with bytes after its rows")
            << bmp4 + "mehr" << false << 7 << 3 << 4 << 16;
        QTest::newRow("4-bit bitmap, run-length compressed") << rle4 << false << 7 << 3 << 4 << 16;
        QTest::newRow("8-bit bitmap, run-length compressed") << rle8 << false << 5 << 3 << 8 << 256;
        QTest::newRow("icon") << ico4 << true << 9 << 4 << 4 << 16;
        // The directory has one byte for the width, which cannot hold 256 and says 0 instead; the
        // width then has to come from the image header.
        QTest::newRow("icon of 256 columns (0 in its directory)")
            << alsBytes(bilder::icoDatei(raster(256, 2))) << true << 256 << 2 << 4 << 16;
    }
    void gute() {
        QFETCH(QByteArray, datei);
        QFETCH(bool, ico);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, bits);
        QFETCH(int, farben);
        const Bytes b = genau(datei);
        const dib::Bild d = lesen(ico, b);
        QVERIFY(!d.leer());
        QCOMPARE(d.breite(), breite);
        QCOMPARE(d.hoehe(), hoehe);
        QCOMPARE(d.bitsProPixel(), bits);
        QCOMPARE(d.farben(), static_cast<std::size_t>(farben));
        const dib::Palette p = d.palette();
        // The loop runs to 256 for 16-colour files too, as an 8-bit pixel may name an index the
        // file has no colour for.
        for (unsigned i = 0; i < 256; ++i) {
            // The files carry the VGA colours first and black after them; past the file's
            // palette an index is black.
            QCOMPARE(p[i], i < 16 ? vga(i) : 0xFF000000u);
            QCOMPARE(d.farbe(i), p[i]);
        }
        std::vector<dib::Farbe> zeile(static_cast<std::size_t>(breite));
        // One byte more than the row, which stays as it was.
        std::vector<unsigned char> indizes(static_cast<std::size_t>(breite) + 1, 0xEE);
        // Row 0 is the top one, though the files store the bottom row first; a reader that did not
        // turn the rows round would fail here already at row 0, as muster differs between rows 0
        // and 2.
        for (int y = 0; y < hoehe; ++y) {
            d.farbzeile(p, y, 0, zeile);
            d.indexzeile(y, indizes);
            QCOMPARE(indizes.back(), 0xEE);
            for (int x = 0; x < breite; ++x) {
                QCOMPARE(d.index(x, y), muster(x, y));
                QCOMPARE(unsigned{indizes[static_cast<std::size_t>(x)]}, muster(x, y));
                QCOMPARE(zeile[static_cast<std::size_t>(x)], vga(muster(x, y)));
                // A bitmap has no mask, and the icons here are drawn without transparent pixels.
                QVERIFY(!d.durchsichtig(x, y));
            }
        }
    }

    // Outside the picture: no row, index 0, nothing written, nothing transparent.
    void ausserhalb() {
        // ico4 is 9 columns by 4 rows, so columns 0 to 8 and rows 0 to 3 are inside.
        const Bytes b = genau(ico4);
        const dib::Bild d = dib::ico(b);
        QVERIFY(!d.leer());
        std::vector<unsigned char> indizes(9, 0xEE);
        d.indexzeile(-1, indizes);
        d.indexzeile(4, indizes);
        QCOMPARE(indizes, std::vector<unsigned char>(9, 0xEE));
        // The first four places lie one step beyond each edge; INT32_MIN shows whether arithmetic
        // on the column overflows before the range is checked.
        for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{
                 {-1, 0}, {9, 0}, {0, -1}, {0, 4}, {INT32_MIN, 0}}) {
            QCOMPARE(d.index(x, y), 0u);
            QVERIFY(!d.durchsichtig(x, y));
        }
        const dib::Palette p = d.palette();
        // The top byte is not 0xFF, so this equals no colour of the palette and shows which
        // entries were left alone.
        constexpr dib::Farbe frei = 0x12345678;
        // From two columns left of the picture to two right of it.
        std::vector<dib::Farbe> zeile(13, frei);
        // The third argument is the column that the first entry stands for. Starting at -2,
        // entries 2 to 10 get columns 0 to 8, and entries 0, 1, 11 and 12 keep their value.
        d.farbzeile(p, 1, -2, zeile);
        for (int i = 0; i < 13; ++i) {
            const int x = i - 2;
            QCOMPARE(zeile[static_cast<std::size_t>(i)],
                     x >= 0 && x < 9 ? vga(muster(x, 1)) : frei);
        }
        // A part of one row, from the middle.
        std::vector<dib::Farbe> teil(3, frei);
        // Columns 5 to 7 of row 2 are the indices 15, 4 and 9 (31, 36 and 41 modulo 16). The
        // length of `teil` alone ends the copy before the row does.
        d.farbzeile(p, 2, 5, teil);
        QCOMPARE(teil, (std::vector<dib::Farbe>{vga(muster(5, 2)), vga(muster(6, 2)),
                                                vga(muster(7, 2))}));
        // Four entries that miss the picture each time: a row below it, a start just right of it,
        // columns -4 to -1, and a start whose negation does not fit an int.
        std::vector<dib::Farbe> fern(4, frei);
        d.farbzeile(p, 4, 0, fern);
        d.farbzeile(p, 0, 9, fern);
        d.farbzeile(p, 0, -4, fern);
        d.farbzeile(p, 0, INT32_MIN, fern);
        QCOMPARE(fern, std::vector<dib::Farbe>(4, frei));
        // A default-made picture is empty and has to take the same calls without writing anything.
        const dib::Bild leer;
        QVERIFY(leer.leer());
        leer.indexzeile(0, indizes);
        QCOMPARE(indizes, std::vector<unsigned char>(9, 0xEE));
        QCOMPARE(leer.index(0, 0), 0u);
        leer.farbzeile(p, 0, 0, fern);
        QCOMPARE(fern, std::vector<dib::Farbe>(4, frei));
    }

    // The AND mask: a set bit is a transparent pixel; the bottom row first, the leftmost
    // pixel in the highest bit.
    void maske() {
        QByteArray datei = ico4;
        // The mask is the last part of the file: 4 rows, each padded to 4 bytes.
        const qsizetype maske = datei.size() - 4 * 4;
        // Row y is stored as row 3 - y. Example: (8, 3) is in the bottom row, so it is the first
        // stored row, byte 8 / 8 = 1, bit 0x80; (7, 1) is bit 0x01 of byte 0 in stored row 2.
        const auto setze = [&](int x, int y) {
            datei[maske + 4 * (3 - y) + x / 8] =
                static_cast<char>(datei[maske + 4 * (3 - y) + x / 8] | 0x80 >> (x % 8));
        };
        // Columns 7 and 8 lie on either side of a byte boundary, and rows 0 and 3 are the
        // outermost, so a wrong shift or row order shows.
        const QList<QPoint> durchsichtig = {{0, 0}, {8, 0}, {7, 1}, {3, 3}, {8, 3}};
        for (const QPoint& p : durchsichtig) {
            setze(p.x(), p.y());
        }
        // Padding bits of the mask rows mean nothing.
        datei[maske + 4 * 2 + 3] = static_cast<char>(0xFF);
        const Bytes b = genau(datei);
        const dib::Bild d = dib::ico(b);
        QVERIFY(!d.leer());
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 9; ++x) {
                QCOMPARE(d.durchsichtig(x, y), durchsichtig.contains(QPoint(x, y)));
                // Transparency is told apart from colour: a masked pixel still gives its own
                // index.
                QCOMPARE(d.index(x, y), muster(x, y));
            }
        }
    }

    // A compressed row that ends short, and a bitmap that ends before its last rows: the pixels
    // left out are of index 0.
    void kurzeZeilen() {
        // The runs are three pixels of 9, end of row, one pixel of 12, end of bitmap. The length 8
        // is passed because the zero bytes would otherwise end the string early.
        const Bytes b = genau(rle8Kopf + QByteArray("\x03\x09\x00\x00\x01\x0C\x00\x01", 8));
        const dib::Bild d = dib::bmp(b);
        QVERIFY(!d.leer());
        QVERIFY(d.komprimiert());
        // Top row first, while the runs fill from the bottom: the 9s come first in the file and
        // stand in the last row here. The top row gets no run at all.
        const std::vector<std::vector<unsigned>> soll = {
            {0, 0, 0, 0, 0}, {12, 0, 0, 0, 0}, {9, 9, 9, 0, 0}};
        for (std::size_t y = 0; y < 3; ++y) {
            for (std::size_t x = 0; x < 5; ++x) {
                QCOMPARE(d.index(static_cast<int>(x), static_cast<int>(y)), soll[y][x]);
            }
        }
    }

    // The files built into the program as a reader of their own reads them: the icon as the
    // tests' reader of files, the compressed tables as the generator draws them.
    void eingebaute_data() {
        QTest::addColumn<int>("id");
        for (int id = 1; id <= 4; ++id) {
            QTest::addRow("table %d", id) << id;
        }
        // Id 0 is this test's own mark for the icon, whose number in the resources is 3.
        QTest::newRow("icon") << 0;
    }
    void eingebaute() {
        QFETCH(int, id);
        if (id == 0) {
            const auto bytes = ressourcen::icon(3);
            // The image header follows the directory and its one entry at 22; the pixels follow
            // the 40-byte header and 16 colours of 4 bytes.
            const auto soll = dibleser::dib(bytes, 22, 22 + 40 + 64, 32);
            QVERIFY(soll);
            const dib::Bild d = dib::ico(bytes);
            QVERIFY(!d.leer());
            QCOMPARE(d.breite(), soll->breite);
            QCOMPARE(d.hoehe(), soll->hoehe);
            QCOMPARE(d.bitsProPixel(), soll->bitsProPixel);
            QCOMPARE(d.farben(), soll->palette.size());
            for (int y = 0; y < d.hoehe(); ++y) {
                for (int x = 0; x < d.breite(); ++x) {
                    const dibleser::Rgb c = soll->farbe(x, y);
                    if (d.index(x, y) != static_cast<unsigned>(soll->index(x, y)) ||
                        d.farbe(d.index(x, y)) != (0xFF000000u | dib::Farbe(c.r) << 16 |
                                                   dib::Farbe(c.g) << 8 | dib::Farbe(c.b)) ||
                        d.durchsichtig(x, y)) {
                        // A plain comparison with QFAIL names the place of the first wrong pixel;
                        // QCOMPARE would report only the two values.
                        QFAIL(qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
                    }
                }
            }
            return;
        }
        // The pointer is used unchecked because the rows pass only ids 1 to 4 here.
        const bilder::Tafel& t = *bilder::tafel(id);
        const bilder::Raster soll = bilder::zeichne(t);
        const dib::Bild d = dib::bmp(ressourcen::bitmap(id));
        QVERIFY(!d.leer());
        QVERIFY(d.komprimiert());
        QCOMPARE(d.breite(), soll.breite());
        QCOMPARE(d.hoehe(), soll.hoehe());
        QCOMPARE(d.bitsProPixel(), t.bitsProPixel);
        const dib::Palette p = d.palette();
        std::vector<unsigned char> indizes(static_cast<std::size_t>(d.breite()));
        std::vector<dib::Farbe> farben(static_cast<std::size_t>(d.breite()));
        for (int y = 0; y < d.hoehe(); ++y) {
            d.indexzeile(y, indizes);
            d.farbzeile(p, y, 0, farben);
            for (int x = 0; x < d.breite(); ++x) {
                // The colour drawn by the generator doubles as the palette index, so one number
                // checks both the index row and the colour row.
                const auto i = static_cast<unsigned>(soll.pixel(x, y));
                if (indizes[static_cast<std::size_t>(x)] != i ||
                    farben[static_cast<std::size_t>(x)] != vga(i)) {
                    QFAIL(qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
                }
            }
        }
    }

    // Rows are made by cutting a good file, patching its fields or adding runs to rle8Kopf. The
    // limits are tried close by (one byte short) and far off, where 32-bit sums or products wrap
    // round.
    void kaputte_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("ico");
        const auto bitmap = [](const char* name, const QByteArray& b) {
            QTest::newRow(name) << b << false;
        };
        const auto symbol = [](const char* name, const QByteArray& b) {
            QTest::newRow(name) << b << true;
        };
        bitmap("bitmap: nothing", {});
        bitmap("bitmap: the file header only", bmp8.left(bmpKopf));
        bitmap("bitmap: one byte short of its header", bmp8.left(bmpKopf + 39));
        bitmap("bitmap: inside its palette", bmp8.left(bmpKopf + 40 + 100));
        bitmap("bitmap: without its rows", bmp8.left(bmpKopf + 40 + 1024));
        // The missing byte is padding of the 5-pixel row; the file is refused even so, as rows
        // count with their full 8 bytes.
        bitmap("bitmap: its last row one byte short", bmp8.chopped(1));
        bitmap("4-bit bitmap: its last row one byte short", bmp4.chopped(1));
        bitmap("bitmap: no BM", QByteArray(bmp8).replace(0, 2, "MB"));
        bitmap("bitmap: width 0", le32(bmp8, bmpKopf + 4, 0));
        bitmap("bitmap: negative width", le32(bmp8, bmpKopf + 4, static_cast<std::uint32_t>(-5)));
        bitmap("bitmap: huge width", le32(bmp8, bmpKopf + 4, 0x7FFFFFFF));
        // Width 9 needs rows of 12 bytes, 36 in all, where 24 are stored. Widths 6 to 8 would
        // still fit the 8-byte rows and prove nothing.
        bitmap("bitmap: wider than its rows", le32(bmp8, bmpKopf + 4, 9));
        bitmap("bitmap: height 0", le32(bmp8, bmpKopf + 8, 0));
        bitmap("bitmap: negative height (top-down)",
               le32(bmp8, bmpKopf + 8, static_cast<std::uint32_t>(-3)));
        // As a signed number this is the lowest one, which has no positive counterpart in 32 bits.
        bitmap("bitmap: lowest height", le32(bmp8, bmpKopf + 8, 0x80000000u));
        bitmap("bitmap: huge height", le32(bmp8, bmpKopf + 8, 0x7FFFFFFF));
        bitmap("bitmap: taller than its rows", le32(bmp8, bmpKopf + 8, 4));
        bitmap("bitmap: 2 planes", le16(bmp8, bmpKopf + 12, 2));
        for (const int bits : {0, 1, 2, 16, 24, 32}) {
            QTest::addRow("bitmap: %d bits a pixel", bits)
                << le16(bmp8, bmpKopf + 14, static_cast<std::uint32_t>(bits)) << false;
        }
        // The file states 256 colours, and 4 bits can name only 16.
        bitmap("8-bit bitmap stating 4 bits: more colours than 4 bits have",
               le16(bmp8, bmpKopf + 14, 4));
        // Read at 8 bits, 7 pixels take 8 bytes a row, 24 in all, and only 12 are there.
        bitmap("4-bit bitmap stating 8 bits: rows past the end", le16(bmp4, bmpKopf + 14, 8));
        // Compression 1 is RLE8 and 2 is RLE4; each has to go with its own depth.
        bitmap("4-bit bitmap stating RLE8", le32(rle4, bmpKopf + 16, 1));
        bitmap("8-bit bitmap stating RLE4", le32(rle8, bmpKopf + 16, 2));
        bitmap("compressed bitmap: its end one byte short", rle8.chopped(1));
        bitmap("compressed bitmap: no runs", rle8Kopf);
        // Six pixels in a row of five.
        bitmap("compressed bitmap: a run past the row",
               rle8Kopf + QByteArray("\x06\x01\x00\x01", 4));
        // A run of two, then 00 04 for four pixels given singly: 2 + 4 = 6, one more than the row
        // has.
        bitmap("compressed bitmap: pixels as they stand past the row",
               rle8Kopf + QByteArray("\x02\x01\x00\x04\x01\x02\x03\x04\x00\x01", 10));
        bitmap("compressed bitmap: pixels as they stand past the end",
               rle8Kopf + QByteArray("\x00\x04\x01\x02\x03", 5));
        // 00 02 moves the position by the next two bytes. The format knows this jump, but the
        // reader is expected to refuse it.
        bitmap("compressed bitmap: a jump", rle8Kopf + QByteArray("\x00\x02\x01\x01\x00\x01", 6));
        bitmap("compressed bitmap: rows past the end",
               le32(rle8, 10, static_cast<std::uint32_t>(rle8.size() + 1)));
        bitmap("bitmap: bit fields", le32(bmp8, bmpKopf + 16, 3));
        bitmap("bitmap: 257 colours", le32(bmp8, bmpKopf + 32, 257));
        // At 4 bytes a colour the palette's size does not fit 32 bits.
        bitmap("bitmap: palette past the end", le32(bmp8, bmpKopf + 32, 0xFFFFFFFF));
        bitmap("bitmap: header of 12 bytes", le32(bmp8, bmpKopf, 12));
        bitmap("bitmap: header of 39 bytes", le32(bmp8, bmpKopf, 39));
        bitmap("bitmap: header past the end", le32(bmp8, bmpKopf, 0x10000));
        // 14 + 0xFFFFFFFF wraps to 13 in 32 bits, which would look like a place inside the file.
        bitmap("bitmap: header to the end", le32(bmp8, bmpKopf, 0xFFFFFFFF));
        // Offset 1054 lies before the palette's end at 1078.
        bitmap("bitmap: rows inside the palette", le32(bmp8, 10, bmpKopf + 40 + 1000));
        bitmap("bitmap: rows inside the header", le32(bmp8, 10, 20));
        bitmap("bitmap: rows before the header", le32(bmp8, 10, 0));
        bitmap("bitmap: rows past the end",
               le32(bmp8, 10, static_cast<std::uint32_t>(bmp8.size())));
        bitmap("bitmap: rows far past the end", le32(bmp8, 10, 0xFFFFFFFF));
        symbol("icon: nothing", {});
        symbol("icon: the directory only", ico4.left(6));
        symbol("icon: its entry one byte short", ico4.left(icoKopf - 1));
        symbol("icon: without its image", ico4.left(icoKopf));
        symbol("icon: its mask one byte short", ico4.chopped(1));
        symbol("icon: reserved field set", le16(ico4, 0, 1));
        symbol("icon: a cursor", le16(ico4, 2, 2));
        symbol("icon: no image", le16(ico4, 4, 0));
        // A second entry would fill bytes 22 to 37, where the only image already starts.
        symbol("icon: more images than the directory holds", le16(ico4, 4, 2));
        symbol("icon: image past the end", le32(ico4, 18, static_cast<std::uint32_t>(ico4.size())));
        // Added to the image's 152 bytes in 32 bits, this offset wraps to 136, which is less than
        // the file's 174.
        symbol("icon: image far past the end", le32(ico4, 18, 0xFFFFFFF0));
        symbol("icon: image longer than the file", le32(ico4, 14, 0xFFFFFFFF));
        symbol("icon: image stated one byte short",
               le32(ico4, 14, static_cast<std::uint32_t>(ico4.size() - icoKopf - 1)));
        symbol("icon: image inside the directory", le32(ico4, 18, 6));
        symbol("icon: the directory's width another", QByteArray(ico4).replace(6, 1, "\x0A"));
        symbol("icon: the directory's height another", QByteArray(ico4).replace(7, 1, "\x08"));
        // An icon's header counts picture and mask rows together, so 4 rows are stated as 8; a
        // stated 4 would mean 2 rows and contradict the directory.
        symbol("icon: height not doubled", le32(ico4, icoKopf + 8, 4));
        symbol("icon: odd height", le32(ico4, icoKopf + 8, 9));
        symbol("icon: height 0", le32(ico4, icoKopf + 8, 0));
        symbol("icon: negative height", le32(ico4, icoKopf + 8, static_cast<std::uint32_t>(-8)));
        symbol("icon: width 0", le32(ico4, icoKopf + 4, 0));
        symbol("icon: 1 bit a pixel", le16(ico4, icoKopf + 14, 1));
        symbol("icon: 32 bits a pixel", le16(ico4, icoKopf + 14, 32));
        symbol("icon: 17 colours", le32(ico4, icoKopf + 32, 17));
        symbol("icon: header past its image", le32(ico4, icoKopf, 0x1000));
        symbol("icon: run-length compressed", le32(ico4, icoKopf + 16, 2));
        // Icon files may hold a PNG in place of a bitmap; its 8-byte signature then stands where
        // the header size is read.
        symbol("icon: PNG inside", QByteArray(ico4).replace(icoKopf, 8, "\x89PNG\r\n\x1a\n"));
    }
    // Refusal shows only as an empty picture, so a row proves that the file is rejected, not which
    // check did it.
    void kaputte() {
        QFETCH(QByteArray, datei);
        QFETCH(bool, ico);
        const Bytes b = genau(datei);
        QVERIFY(lesen(ico, b).leer());
        // Read as the other format neither.
        QVERIFY(lesen(!ico, b).leer());
    }
};

// The tests need no application object, so none is made.
QTEST_APPLESS_MAIN(DibTest)
#include "dib_test.moc"

/*
 * Holds the glyphs of the pixel faces to fixed measures. `masse` takes a face name, characters and
 * limits from each row of its table, finds the face through `schrift` and measures every glyph
 * with `umriss`. The other two tests look at the bold face alone, at the thickness of its strokes
 * and the length of its dashes.
 */
#include <QtTest>

#include "schrift.h"

namespace {

const bilder::Schrift* schrift(const QString& name) {
    if (name == "kosten")
        return &bilder::kostenschrift();
    if (name == "kopf")
        return &bilder::kopfziffern();
    if (name == "grotesk")
        return &bilder::grotesk();
    if (name == "antiqua")
        return &bilder::antiqua();
    if (name == "fett")
        return &bilder::fettschrift();
    // The icon face has no test of its own: "symbol", like any name not matched above, ends up
    // here.
    return &bilder::symbolschrift();
}

// The limits start inverted, so the first ink pixel replaces all four through min and max. A glyph
// without ink keeps 1000 and -1, which fits no row of the table.
struct Umriss {
    int links = 1000, oben = 1000, rechts = -1, unten = -1;
};

// Smallest box around the ink, limits included: ink at (1, 0) and (3, 6) alone gives links 1, oben
// 0, rechts 3, unten 6.
Umriss umriss(const bilder::Glyphe& g) {
    Umriss u;
    for (int y = 0; y < static_cast<int>(g.zeilen.size()); ++y) {
        for (int x = 0; x < g.breite(); ++x) {
            if (g.tinte(x, y)) {
                u = {std::min(u.links, x), std::min(u.oben, y), std::max(u.rechts, x),
                     std::max(u.unten, y)};
            }
        }
    }
    return u;
}

} // namespace

// The letter sizes of the pixel faces: the rows their ink takes and, where fixed, the width.
class SchriftTest : public QObject {
    Q_OBJECT

private slots:
    void masse_data();
    void masse();
    void fetteStriche();
    void langerStrich();
};

void SchriftTest::masse_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<int>("oben");
    QTest::addColumn<int>("unten");
    // -1 leaves the width unchecked, for faces whose letters differ in width.
    QTest::addColumn<int>("breite");
    // Rows count from 0 and both limits belong to the ink, so 0 to 6 are seven rows.
    QTest::newRow("cost digits 7 x 4") << "kosten"
                                       << "0123456789" << 0 << 6 << 4;
    QTest::newRow("cost comma 1 x 2, one row below") << "kosten"
                                                     << "," << 6 << 7 << 1;
    QTest::newRow("header digits 8 high") << "kopf"
                                          << "0123568" << 0 << 7 << -1;
    QTest::newRow("sans capitals 8") << "grotesk"
                                     << "FMNUV" << 0 << 7 << -1;
    // Rows 3 to 7 are five rows and end where the capitals end, so both stand on one base line.
    // The letters listed have neither ascenders nor descenders, which would break the limits.
    QTest::newRow("sans small letters 5") << "grotesk"
                                          << "acemnorsuz" << 3 << 7 << -1;
    QTest::newRow("serif capitals 7") << "antiqua"
                                      << "CFMNRUV" << 0 << 6 << -1;
    QTest::newRow("serif small letters 5") << "antiqua"
                                           << "acemnorsz" << 2 << 6 << -1;
    QTest::newRow("bold capitals 10") << "fett"
                                      << "FMSTW" << 0 << 9 << -1;
    QTest::newRow("bold small letters 7") << "fett"
                                          << "aemnorsuvz" << 3 << 9 << -1;
    QTest::newRow("icon letters 9") << "symbol"
                                    << "Mkl96" << 0 << 8 << -1;
}

void SchriftTest::masse() {
    QFETCH(QString, face);
    QFETCH(QString, zeichen);
    QFETCH(int, oben);
    QFETCH(int, unten);
    QFETCH(int, breite);
    for (QChar c : zeichen) {
        const bilder::Glyphe* g = schrift(face)->glyphe(static_cast<unsigned char>(c.toLatin1()));
        // A missing glyph is a null pointer and has to stop the test before `umriss` is given the
        // glyph.
        QVERIFY2(g != nullptr, qPrintable(QString(c)));
        const Umriss u = umriss(*g);
        QVERIFY2(u.oben == oben && u.unten == unten, qPrintable(QString(c)));
        // A fixed width also fixes the position: 4 asks for ink from column 0 to column 3, with no
        // blank column at the left.
        QVERIFY2(breite < 0 || (u.links == 0 && u.rechts == breite - 1), qPrintable(QString(c)));
    }
}

// The captions' letters are drawn with strokes two pixels wide: no row has a lone pixel.
void SchriftTest::fetteStriche() {
    // 0x96 is the dash of Windows-1252. It stands last because a hex escape would take in any hex
    // digits after it, and the unsigned type keeps it at 150 where char is signed.
    for (unsigned char c : std::string_view("0123467()-FMSTWadefgikmnorstuvz\x96")) {
        const bilder::Glyphe* g = bilder::fettschrift().glyphe(c);
        QVERIFY(g != nullptr);
        for (const std::string& zeile : g->zeilen) {
            // The blank added on each side lets a lone pixel at the edge be found: "#.##" becomes
            // ".#.##." and fails, "##.##" becomes ".##.##." and passes.
            const std::string mitRand = "." + zeile + ".";
            QVERIFY2(
                mitRand.find(".#.") == std::string::npos,
                qPrintable(QString("%1: %2").arg(QChar(c)).arg(QString::fromStdString(zeile))));
        }
    }
}

// The long dash of caption 4 is twice as wide as the hyphen of caption 3.
void SchriftTest::langerStrich() {
    const auto* lang = bilder::fettschrift().glyphe(0x96);
    const auto* kurz = bilder::fettschrift().glyphe('-');
    QVERIFY(lang != nullptr && kurz != nullptr);
    QCOMPARE(lang->breite(), 2 * kurz->breite());
    // Equal top and bottom rows make the dash differ from the hyphen in length only, not in
    // thickness or height.
    QCOMPARE(umriss(*lang).oben, umriss(*kurz).oben);
    QCOMPARE(umriss(*lang).unten, umriss(*kurz).unten);
}

// No application object is created; the tests need only glyph data and strings.
QTEST_APPLESS_MAIN(SchriftTest)
#include "schrift_test.moc"

#include <QImage>
#include <QtTest>

#include <algorithm>
#include <array>
#include <optional>

#include "bildpruefung.h"
#include "vorgaben.h"

using namespace dibleser;
using bildpruefung::Kasten;

namespace {

constexpr int breite = 509, hoehe = 328;

Rgb farbe(const QImage& b, int x, int y) {
    const QRgb p = b.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

QImage lade(const QString& name) {
    QImage b;
    b.load(QString(TG_RESSOURCEN_DIR) + "/" + name, "PNG");
    return b.convertToFormat(QImage::Format_RGB32);
}

// The smallest box around the black pixels of the rectangle (corners included).
Kasten tinte(const QImage& b, Kasten k) {
    Kasten t{k.rechts + 1, k.unten + 1, k.links - 1, k.oben - 1};
    for (int y = std::max(k.oben, 0); y <= std::min(k.unten, b.height() - 1); ++y) {
        for (int x = std::max(k.links, 0); x <= std::min(k.rechts, b.width() - 1); ++x) {
            if (farbe(b, x, y) == schwarz) {
                t = {std::min(t.links, x), std::min(t.oben, y), std::max(t.rechts, x),
                     std::max(t.unten, y)};
            }
        }
    }
    return t;
}

Kasten mal(Kasten k, int f) {
    return {k.links * f, k.oben * f, (k.rechts + 1) * f - 1, (k.unten + 1) * f - 1};
}

// Whether `c` is black over `grund` in one of the sixteen steps of a smoothed edge, or one of
// the two.
bool tinteUeber(Rgb c, Rgb grund) {
    for (int k = 0; k <= 16; ++k) {
        const auto m = [k](int v) { return (v * (16 - k) + 8) / 16; };
        if (c == Rgb{m(grund.r), m(grund.g), m(grund.b)}) {
            return true;
        }
    }
    return false;
}

// Whether every pixel of the f x f block of plain pixel (x, y) has one colour.
bool einfarbig(const QImage& b, int x, int y, int f) {
    const QRgb p = b.pixel(x * f, y * f);
    for (int j = 0; j < f; ++j) {
        for (int i = 0; i < f; ++i) {
            if (b.pixel(x * f + i, y * f + j) != p) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// The tariff tables at twice and three times the density, held against the plain pictures:
// the same areas and lines at the scaled width, the same texts at the same places, drawn at
// the device's resolution rather than enlarged.
class FeinbilderTest : public QObject {
    Q_OBJECT

    std::array<std::optional<Dib>, 4> schlicht;

    const Dib& bild1(int nr) const { return *schlicht[static_cast<std::size_t>(nr - 1)]; }
    static const vorgabe::Tafel& soll(int nr) {
        return vorgabe::tafeln()[static_cast<std::size_t>(nr - 1)];
    }
    static bool gitter(int nr, int x, int y) {
        const int unten = soll(nr).baender.back().unten;
        if (y < 1 || y > unten) {
            return false;
        }
        bool zeile = y == 1 || y == 18;
        for (const auto& b : soll(nr).baender) {
            zeile = zeile || y == b.unten;
        }
        return zeile || std::find(vorgabe::spalten.begin(), vorgabe::spalten.end(), x) !=
                            vorgabe::spalten.end();
    }
    // The cells of the table and the room under it, where the texts stand.
    static std::vector<Kasten> zellen(int nr) {
        std::vector<Kasten> alle = {{0, soll(nr).baender.back().unten + 1, breite - 1, hoehe - 1}};
        std::vector<int> oben = {1}, unten = {18};
        for (const auto& band : soll(nr).baender) {
            oben.push_back(band.oben);
            unten.push_back(band.unten);
        }
        for (std::size_t z = 0; z < oben.size(); ++z) {
            for (std::size_t s = 0; s + 1 < vorgabe::spalten.size(); ++s) {
                alle.push_back({vorgabe::spalten[s] + 1, oben[z] + 1, vorgabe::spalten[s + 1] - 1,
                                unten[z] - 1});
            }
        }
        return alle;
    }
    // Plain pixels within two of a line of text's box: there the text drawn anew may differ.
    std::vector<bool> textnaehe(int nr) const {
        std::vector<bool> nah(static_cast<std::size_t>(breite * hoehe), false);
        const Dib& d = bild1(nr);
        for (const Kasten& zelle : zellen(nr)) {
            for (int y = zelle.oben; y <= zelle.unten;) {
                Kasten zeile{zelle.links, y, zelle.rechts, y};
                if (bildpruefung::tinte(d, zeile).leer()) {
                    ++y;
                    continue;
                }
                while (y <= zelle.unten &&
                       !bildpruefung::tinte(d, {zelle.links, y, zelle.rechts, y}).leer()) {
                    ++y;
                }
                zeile.unten = y - 1;
                const Kasten k = bildpruefung::tinte(d, zeile);
                for (int j = std::max(k.oben - 2, zelle.oben);
                     j <= std::min(k.unten + 2, zelle.unten); ++j) {
                    for (int i = std::max(k.links - 2, zelle.links);
                         i <= std::min(k.rechts + 2, zelle.rechts); ++i) {
                        nah[static_cast<std::size_t>(j * breite + i)] = true;
                    }
                }
            }
        }
        return nah;
    }
    // The colour under the texts at plain pixel (x, y).
    static Rgb grund(int nr, int x, int y) {
        for (const auto& b : soll(nr).baender) {
            if (y > b.oben && y < b.unten && x > 1 && x < 508) {
                return b.farbe;
            }
        }
        return y > 1 && y < 18 && x > 74 && x < 451 ? gelb : weiss;
    }

private slots:
    void initTestCase();
    void format_data() { jedesBild(); }
    void format();
    void flaechenUndLinien_data() { jedesBild(); }
    void flaechenUndLinien();
    void texteAnIhremPlatz_data() { jedesBild(); }
    void texteAnIhremPlatz();
    void kostenzeilen_data() { jedesBild(); }
    void kostenzeilen();
    void nichtVergroessert_data() { jedesBild(); }
    void nichtVergroessert();

private:
    static void jedesBild() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("f");
        for (int nr = 1; nr <= 4; ++nr) {
            for (int f : {2, 3}) {
                QTest::addRow("Bild %d %dx", nr, f) << nr << f;
            }
        }
    }
    static QImage fein(int nr, int f) { return lade(QString("%1@%2x.png").arg(nr).arg(f)); }
};

void FeinbilderTest::initTestCase() {
    for (int nr = 1; nr <= 4; ++nr) {
        schlicht[static_cast<std::size_t>(nr - 1)] =
            bmp(lies(std::filesystem::path(TG_RESSOURCEN_DIR) / (std::to_string(nr) + ".bmp")));
        QVERIFY(schlicht[static_cast<std::size_t>(nr - 1)].has_value());
    }
}

void FeinbilderTest::format() {
    QFETCH(int, nr);
    QFETCH(int, f);
    QImage roh;
    QVERIFY(roh.load(QString("%1/%2@%3x.png").arg(TG_RESSOURCEN_DIR).arg(nr).arg(f), "PNG"));
    QCOMPARE(roh.size(), QSize(breite * f, hoehe * f));
    QCOMPARE(roh.format(), QImage::Format_Indexed8);
    const QImage b = fein(nr, f);
    // The colours of the areas, and black smoothed over each.
    const std::array<Rgb, 6> gruende = {weiss, gelb, cyan, gruen, blau, magenta};
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const Rgb c = farbe(b, x, y);
            if (std::none_of(gruende.begin(), gruende.end(),
                             [c](Rgb g) { return tinteUeber(c, g); })) {
                QFAIL(qPrintable(QString("foreign colour at %1, %2").arg(x).arg(y)));
            }
        }
    }
}

// Away from the texts every plain pixel is a block of its colour: the areas, the grid lines
// f pixels wide; near the texts only ink, the colour of the area and the blends between.
void FeinbilderTest::flaechenUndLinien() {
    QFETCH(int, nr);
    QFETCH(int, f);
    const QImage b = fein(nr, f);
    const auto nah = textnaehe(nr);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const QString wo = QString("x %1, y %2").arg(x).arg(y);
            if (!nah[static_cast<std::size_t>(y * breite + x)]) {
                QVERIFY2(einfarbig(b, x, y, f) && farbe(b, x * f, y * f) == bild1(nr).farbe(x, y),
                         qPrintable(wo));
                continue;
            }
            for (int j = 0; j < f; ++j) {
                for (int i = 0; i < f; ++i) {
                    const Rgb c = farbe(b, x * f + i, y * f + j);
                    QVERIFY2(tinteUeber(c, grund(nr, x, y)), qPrintable(wo));
                }
            }
        }
    }
}

// Each cell's texts take the room of the plain picture's texts, scaled, give or take a pixel
// of the plain picture: the header, the labels, the costs, the zone names and the caption.
void FeinbilderTest::texteAnIhremPlatz() {
    QFETCH(int, nr);
    QFETCH(int, f);
    const QImage b = fein(nr, f);
    for (const Kasten& zelle : zellen(nr)) {
        const Kasten soll1 = bildpruefung::tinte(bild1(nr), zelle);
        const Kasten ist = tinte(b, mal(zelle, f));
        const QString wo = QString("cell %1, %2").arg(zelle.links).arg(zelle.oben);
        QCOMPARE(ist.leer(), soll1.leer());
        if (soll1.leer()) {
            continue;
        }
        const Kasten s = mal(soll1, f);
        QVERIFY2(std::abs(ist.links - s.links) <= f && std::abs(ist.rechts - s.rechts) <= f,
                 qPrintable(wo + QString(": %1-%2, not %3-%4")
                                     .arg(ist.links)
                                     .arg(ist.rechts)
                                     .arg(s.links)
                                     .arg(s.rechts)));
        QVERIFY2(std::abs(ist.oben - s.oben) <= f && std::abs(ist.unten - s.unten) <= 2 * f,
                 qPrintable(wo + QString(": rows %1-%2, not %3-%4")
                                     .arg(ist.oben)
                                     .arg(ist.unten)
                                     .arg(s.oben)
                                     .arg(s.unten)));
    }
}

// Every cost line has as many characters as in the plain picture, each where its glyph is
// there: the ink of one character (where it covers half a pixel or more) is one run of columns
// within that glyph's columns.
void FeinbilderTest::kostenzeilen() {
    QFETCH(int, nr);
    QFETCH(int, f);
    const QImage b = fein(nr, f);
    for (const auto& band : soll(nr).baender) {
        for (std::size_t s = 0; s < 10; ++s) {
            const Kasten zelle{vorgabe::spalten[s + 1] + 1, band.oben + 1,
                               vorgabe::spalten[s + 2] - 1, band.unten - 1};
            for (const auto& zeile : bildpruefung::leseKosten(bild1(nr), zelle)) {
                const int y0 = zeile.oben * f, y1 = (zeile.oben + 8) * f - 1;
                // Ink that covers at least half of a device pixel.
                const int hell = std::max({band.farbe.r, band.farbe.g, band.farbe.b});
                const auto spalteHatTinte = [&](int x) {
                    for (int y = y0; y <= y1; ++y) {
                        const Rgb c = farbe(b, x, y);
                        if (std::max({c.r, c.g, c.b}) * 2 <= hell) {
                            return true;
                        }
                    }
                    return false;
                };
                std::vector<std::pair<int, int>> laeufe;
                for (int x = zelle.links * f; x < vorgabe::spalten[s + 2] * f; ++x) {
                    if (!spalteHatTinte(x)) {
                        continue;
                    }
                    const int l = x;
                    while (spalteHatTinte(x + 1)) {
                        ++x;
                    }
                    laeufe.emplace_back(l, x);
                }
                const QString wo = QString("column %1, row %2 \"%3\"")
                                       .arg(s + 1)
                                       .arg(zeile.oben)
                                       .arg(QString::fromStdString(zeile.text));
                QCOMPARE(laeufe.size(), zeile.text.size());
                // The glyphs of the plain line, left to right.
                int links = zeile.links;
                for (std::size_t i = 0; i < laeufe.size(); ++i) {
                    const auto* g =
                        bilder::kostenschrift().glyphe(static_cast<unsigned char>(zeile.text[i]));
                    QVERIFY2(g != nullptr, qPrintable(wo));
                    QVERIFY2(laeufe[i].first >= links * f &&
                                 laeufe[i].second < (links + g->breite()) * f,
                             qPrintable(wo + QString(", character %1").arg(i + 1)));
                    links += g->breite() + 1;
                }
            }
        }
    }
}

// Drawn at the device's resolution: the edges of the texts fall inside the f x f blocks, so
// many blocks that hold ink are not of one colour (none would be if the plain picture were
// enlarged).
void FeinbilderTest::nichtVergroessert() {
    QFETCH(int, nr);
    QFETCH(int, f);
    const QImage b = fein(nr, f);
    int tinte = 0, gemischt = 0;
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            if (bildpruefung::schwarz(bild1(nr), x, y) && !gitter(nr, x, y)) {
                ++tinte;
                gemischt += einfarbig(b, x, y, f) ? 0 : 1;
            }
        }
    }
    QVERIFY2(gemischt * 3 > tinte, qPrintable(QString("%1 of %2").arg(gemischt).arg(tinte)));
}

QTEST_GUILESS_MAIN(FeinbilderTest)
#include "feinbilder_test.moc"

/*
 * Draws texts from scalable faces in the places of a pixel face. The constructor loads the three
 * faces; `umriss` joins the glyphs of a text into one path, taking positions, widths and the
 * height of the capitals from the pixel face; `schreibe` fills that path into a coverage image and
 * sets the pixels covered enough. A face that did not load yields an empty path and draws nothing,
 * so `fehler` should be read first.
 */
#include "feinsatz.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace bilder {

namespace {

// Outlines are taken at this many pixels to the em and scaled from there.
constexpr qreal referenzgroesse = 1000;
// The share of a device pixel that ink must cover to be drawn: a little under half, so that
// the hairlines of the serif face do not break up.
constexpr int tintenschwelle = 102;

const char* datei(Stil stil) {
    switch (stil) {
    case Stil::antiqua:
        return TG_SCHRIFT_ANTIQUA;
    case Stil::fett:
        return TG_SCHRIFT_FETT;
    case Stil::grotesk:
        break;
    }
    return TG_SCHRIFT_GROTESK;
}

} // namespace

// All other codes keep their value, which is right for Latin-1 but turns the rest of 0x80 to 0x9F
// into control characters.
char16_t unicode(unsigned char zeichen) {
    // Of the range where Windows-1252 differs from Latin-1 the pictures use the en dash only.
    return zeichen == 0x96 ? u'\u2013' : static_cast<char16_t>(zeichen);
}

QtFeinsatz::QtFeinsatz() {
    for (Stil stil : {Stil::grotesk, Stil::antiqua, Stil::fett}) {
        // The value of the style is the index of its face, here and in `umriss`.
        QRawFont& f = schnitte_[static_cast<std::size_t>(stil)];
        f.loadFromFile(QString::fromUtf8(datei(stil)), referenzgroesse, QFont::PreferNoHinting);
        // The height of the capitals is checked too, because `umriss` divides by it.
        if (!f.isValid() || f.capHeight() <= 0) {
            fehler_ += QString("cannot load the face %1\n").arg(datei(stil));
        }
    }
}

QPainterPath QtFeinsatz::umriss(const Schrift& schrift, int x, int y, std::string_view text,
                                double faktor, bool einrasten) const {
    const QRawFont& f = schnitte_[static_cast<std::size_t>(schrift.stil())];
    QPainterPath pfad;
    // With Qt's default odd-even rule, places where two glyphs overlap would become holes.
    pfad.setFillRule(Qt::WindingFill);
    if (!f.isValid()) {
        return pfad;
    }
    // From outline units to device pixels: capitals of 9 pixels at factor 2 and 700 units in the
    // face give 18 / 700.
    const qreal mass = schrift.versalhoehe() * faktor / f.capHeight();
    const qreal grundlinie = (y + schrift.versalhoehe()) * faktor;
    int links = x;
    for (char c : text) {
        const auto zeichen = static_cast<unsigned char>(c);
        const Glyphe* g = schrift.glyphe(zeichen);
        const QList<quint32> index = f.glyphIndexesForString(QString(QChar(unicode(zeichen))));
        // Index 0 is the face's sign for a missing character. Such a character is left out but
        // still moves the position on.
        if (g != nullptr && !index.isEmpty() && index.front() != 0) {
            const QPainterPath glyphe = f.pathForGlyph(index.front());
            const QRectF tinte = glyphe.boundingRect();
            const qreal kasten = g->breite() * faktor;
            const qreal breite = tinte.width() * mass;
            // Ink 12 wide in a box of 10 shrinks to 10 and starts at the box's left edge; ink 6
            // wide keeps its width and starts 2 further in.
            const qreal schmaler = breite > kasten ? kasten / breite : 1.0;
            qreal anfang = links * faktor + (kasten - breite * schmaler) / 2;
            if (einrasten) {
                anfang = std::round(anfang);
            }
            // The calls act on a point in reverse order: the ink moves to x = 0, is scaled,
            // narrowed in width only, and then goes to its place on the baseline.
            QTransform t;
            t.translate(anfang, grundlinie);
            t.scale(mass * schmaler, mass);
            t.translate(-tinte.left(), 0);
            pfad.addPath(t.map(glyphe));
        }
        // Counted in whole plain pixels and scaled anew for each glyph, so rounding does not add
        // up along the text.
        links += schrift.vorschub(zeichen);
    }
    return pfad;
}

void QtFeinsatz::schreibe(Raster& ziel, const Schrift& schrift, int x, int y, std::string_view text,
                          Farbe farbe, int faktor) const {
    const QPainterPath pfad = umriss(schrift, x, y, text, faktor, true);
    // Rounded outwards to whole pixels; a text without ink, such as a space, ends here.
    const QRect feld = pfad.boundingRect().toAlignedRect();
    if (feld.isEmpty()) {
        return;
    }
    QImage deckung(feld.size(), QImage::Format_Alpha8);
    // A new QImage has undefined contents.
    deckung.fill(0);
    QPainter p(&deckung);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-feld.topLeft());
    p.fillPath(pfad, Qt::black);
    p.end();
    for (int j = 0; j < feld.height(); ++j) {
        const uchar* zeile = deckung.constScanLine(j);
        for (int i = 0; i < feld.width(); ++i) {
            // 102 of 255 is 40 percent. The target takes one colour or none, so no blended edge
            // remains.
            if (zeile[i] >= tintenschwelle) {
                ziel.setze(feld.left() + i, feld.top() + j, farbe);
            }
        }
    }
}

} // namespace bilder

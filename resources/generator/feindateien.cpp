/*
 * Writes the program icon as SVG text: bands and triangle from the icon's pixel coordinates, the
 * two texts from the outlines that the caller passes in, turned into path data. The shapes overlap
 * and later ones cover earlier ones, so their order in the string matters.
 */
#include "feindateien.h"

#include <QImage>
#include <cstdio>
#include <string>

#include "symbolzeichnung.h"

namespace bilder {

namespace {

// Three decimals without trailing zeros: 12.500 gives 12.5, 3.000 gives 3. A tiny negative value
// such as -0.0004 would end as -0 and is written as 0.
std::string zahl(qreal v) {
    QString s = QString::number(v, 'f', 3);
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.'))) {
        s.chop(1);
    }
    return s == "-0" ? "0" : s.toStdString();
}

std::string farbe(Farbe f) {
    const Rgb c = rgb(f);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Appends the numbers only, never puts text before a string: GCC 12 warns falsely about
// overlapping copies for that at -O3.
std::string pfaddaten(const QPainterPath& p) {
    std::string d;
    const auto punkt = [&d](const QPainterPath::Element& e, const char* vorher) {
        d += vorher;
        d += zahl(e.x);
        d += ' ';
        d += zahl(e.y);
    };
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (e.isMoveTo()) {
            // A new subpath first closes the one before it.
            punkt(e, d.empty() ? "M" : "ZM");
        } else if (e.isLineTo()) {
            punkt(e, "L");
        } else if (e.isCurveTo() && i + 2 < p.elementCount()) {
            // Qt stores a cubic curve as three successive elements, the two control points and the
            // end point; all three are used here and the last two skipped.
            punkt(e, "C");
            punkt(p.elementAt(i + 1), " ");
            punkt(p.elementAt(i + 2), " ");
            i += 2;
        }
    }
    // An empty path gives an empty string, not a lone Z.
    if (!d.empty()) {
        d += 'Z';
    }
    return d;
}

} // namespace

// The triangle's slope is 45 degrees: over a yellow band 10 rows high its right edge goes from x =
// 0.5 to x = 10.5.
Bytes symbolSvg(const Umrisse& umrisse) {
    const std::string g = std::to_string(symbolGroesse);
    // The bands' constants name their last pixel row, so adding 1 gives the lower edge.
    const std::string rotUnten = std::to_string(bandRotUnten + 1);
    const std::string gelbUnten = std::to_string(feldGelbUnten + 1);
    // The triangle's edge runs through the middle of the plain icon's steps.
    const std::string dreieck = "M0 " + rotUnten + "H0.5L" +
                                zahl(feldGelbUnten + 1.5 - (bandRotUnten + 1)) + " " + gelbUnten +
                                "H0Z";
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        g + "\" height=\"" + g + "\" viewBox=\"0 0 " + g + " " + g + "\">\n" +
        "<title>Telefongebühren</title>\n" + "<rect width=\"" + g + "\" height=\"" + g +
        "\" fill=\"" + farbe(Farbe::dunkelgruen) + "\"/>\n" + "<rect width=\"" + g +
        "\" height=\"" + rotUnten + "\" fill=\"" + farbe(Farbe::hellrot) + "\"/>\n" + "<rect y=\"" +
        rotUnten + "\" width=\"" + g + "\" height=\"" +
        std::to_string(feldGelbUnten - bandRotUnten) + "\" fill=\"" + farbe(Farbe::gelb) +
        "\"/>\n" + "<path d=\"" + dreieck + "\" fill=\"" + farbe(Farbe::dunkelgruen) + "\"/>\n" +
        "<path d=\"" +
        pfaddaten(umrisse.setze(symbolschrift(), wortLinks, wortOben, symbolWort, 1.0, false)) +
        "\" fill=\"" + farbe(Farbe::schwarz) + "\"/>\n" + "<path d=\"" +
        pfaddaten(umrisse.setze(symbolschrift(), zahlLinks, zahlOben, symbolZahl, 1.0, false)) +
        "\" fill=\"" + farbe(Farbe::hellrot) + "\"/>\n" + "</svg>\n";
    return Bytes(s.begin(), s.end());
}

} // namespace bilder

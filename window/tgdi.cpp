/*
 * Carries out old-style drawing calls on a window's surface. A TClientDC takes the surface from
 * its window, the drawing calls unite the rectangles they changed in beruehrt, and the destructor
 * hands the sum to the window once. Selected fonts and bitmaps are held by pointer, so they must
 * outlive their use in the context. Without a surface nothing is drawn.
 */
#include "tgdi.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include "tarifbild.h"
#include "twindow.h"
#include "zeichenflaeche.h"

namespace {
int fontsLebend = 0;
}

TFont::TFont(const char* face, int height, int, int, int, int weight, unsigned char,
             unsigned char italic, unsigned char underline, unsigned char strikeout, unsigned char,
             unsigned char, unsigned char, unsigned char)
    : name(QString::fromUtf8(face ? face : "")), schriftname(face ? face : ""), hoehe(height),
      einfach(weight == 400 && !italic && !underline && !strikeout),
      s(schriften::nachZellhoehe(name, height > 0 ? height : 20)) {
    // A weight of 0 leaves the weight nachZellhoehe gave, yet the font does not count as plain, so
    // gleich never matches it. A weight of 1000 is clamped to 900.
    if (weight != 400 && weight > 0) {
        s.font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    }
    s.font.setItalic(italic != 0);
    s.font.setUnderline(underline != 0);
    s.font.setStrikeOut(strikeout != 0);
    if (!einfach) {
        s.nummer = schriften::neueSchriftnummer();
    }
    ++fontsLebend;
}

TFont::~TFont() {
    --fontsLebend;
}

bool TFont::gleich(const char* f, int height) const {
    return einfach && height == hoehe && f && schriftname == f;
}

int TFont::lebende() {
    return fontsLebend;
}

TBitmap::TBitmap(int resId) : pixel(tarifbild(resId, 1.0)), resId(resId) {
    if (pixel.isNull()) {
        pixel = QImage(509, 328, QImage::Format_RGB32);
        pixel.fill(Qt::white);
    }
}

TDC::TDC(TWindow* fenster, Zeichenflaeche* flaeche) : fenster(fenster), flaeche(flaeche) {}

TDC::~TDC() {
    if (fenster && !beruehrt.isEmpty()) {
        fenster->zeigen(beruehrt);
    }
}

void TDC::TextOut(int x, int y, const char* text, int len) {
    if (!flaeche || !text) {
        return;
    }
    // A length of 0 or more is taken as given: the text then needs no terminator but must hold
    // that many bytes.
    const auto laenge = len < 0 ? std::strlen(text) : static_cast<std::size_t>(len);
    const auto& f = schrift ? schrift->schrift() : schriften::nachZellhoehe("System", 16);
    beruehrt |= flaeche->text(QPoint(x, y), std::string_view(text, laenge), f);
}

void TDC::LineTo(int x, int y) {
    if (flaeche) {
        beruehrt |= flaeche->linie(position, QPoint(x, y));
    }
    position = QPoint(x, y);
}

void TDC::BitBlt(int x, int y, int w, int h, const TMemoryDC& quelle, int sx, int sy,
                 unsigned long) {
    const TBitmap* b = quelle.gewaehlt();
    if (!flaeche || !b || w <= 0 || h <= 0) {
        return;
    }
    const QRect teil = QRect(sx, sy, w, h) & b->bild().rect();
    if (teil.isEmpty()) {
        return;
    }
    // The tariff table drawn for the surface's density; its coordinates stay logical.
    QImage bild = tarifbild(b->nummer(), flaeche->bildDaten().devicePixelRatio());
    if (bild.isNull()) {
        bild = b->bild();
    }
    // The cut is made in device pixels: at a ratio of 2, a part of 100 x 50 at (10, 20) is copied
    // from (20, 40) as 200 x 100.
    if (teil != b->bild().rect()) {
        const qreal v = bild.devicePixelRatio();
        bild = bild.copy(QRect(teil.topLeft() * v, teil.size() * v));
        bild.setDevicePixelRatio(v);
    }
    beruehrt |= flaeche->bild(QPoint(x, y), bild);
}

TClientDC::TClientDC(TWindow& fenster) : TDC(&fenster, fenster.flaeche()) {}

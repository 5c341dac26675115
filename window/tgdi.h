#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string>

#include "schriften.h"

class TWindow;
class Zeichenflaeche;

using TRect = QRect;

inline constexpr unsigned long SRCCOPY = 0x00CC0020;

// A font made from the face and the old font parameters; only face, height (a character cell
// height in pixels), weight, italic, underline and strike-out have an effect.
class TFont {
public:
    TFont(const char* face, int height, int width = 0, int escapement = 0, int orientation = 0,
          int weight = 400, unsigned char pitchAndFamily = 0, unsigned char italic = 0,
          unsigned char underline = 0, unsigned char strikeout = 0, unsigned char charSet = 1,
          unsigned char outputPrecision = 0, unsigned char clipPrecision = 0,
          unsigned char quality = 0);
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const schriften::Schrift& schrift() const { return s; }
    // True when this font was made with `face` and `height` and the default rest.
    bool gleich(const char* face, int height) const;
    // Fonts alive at the moment; for tests.
    static int lebende();

private:
    QString name;
    std::string schriftname;
    int hoehe;
    bool einfach;
    schriften::Schrift s;
};

// A picture from the program's bitmap resources; a missing or unreadable resource gives a
// white picture of the tariff tables' size.
class TBitmap {
public:
    explicit TBitmap(int resId);
    int Width() const { return pixel.width(); }
    int Height() const { return pixel.height(); }
    const QImage& bild() const { return pixel; }
    int nummer() const { return resId; }

private:
    QImage pixel;
    int resId;
};

// A drawing context on a window's client area for the length of one drawing call. What it
// draws is on the window's surface at once and reaches the screen with the next frame.
class TDC {
public:
    virtual ~TDC();
    void SelectObject(const TFont& font) { schrift = &font; }
    // Black text on white, top-left at (x, y); a length of -1 takes the whole string.
    void TextOut(int x, int y, const char* text, int len = -1);
    void MoveTo(int x, int y) { position = QPoint(x, y); }
    void LineTo(int x, int y);
    void BitBlt(int x, int y, int w, int h, const class TMemoryDC& quelle, int sx, int sy,
                unsigned long rop);

protected:
    TDC(TWindow* fenster, Zeichenflaeche* flaeche);

private:
    TWindow* fenster;
    Zeichenflaeche* flaeche;
    const TFont* schrift = nullptr;
    QPoint position;
    QRect beruehrt;
};

class TClientDC : public TDC {
public:
    explicit TClientDC(TWindow& fenster);
};

// Holds a selected picture for copying.
class TMemoryDC {
public:
    explicit TMemoryDC(TDC&) {}
    void SelectObject(const TBitmap& b) { bitmap = &b; }
    const TBitmap* gewaehlt() const { return bitmap; }

private:
    const TBitmap* bitmap = nullptr;
};

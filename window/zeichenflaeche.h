#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "schriften.h"

// The pixels of a window's client area as the program last drew them. Everything is drawn
// here at once; the widget only shows this image. Coordinates are logical pixels of the client
// area; the image itself may hold more device pixels per logical one.
class Zeichenflaeche {
public:
    // Makes the area `groesse` logical pixels large, all white.
    void neu(QSize groesse, qreal pixelverhaeltnis = 1.0);
    void weiss();
    // The rectangle `r` white. Returns the rectangle touched, empty when the very same
    // rectangle was made white before and nothing has been drawn over it since.
    QRect weiss(const QRect& r);

    // Black text on an opaque white cell background, the text's top-left at `oben_links`,
    // `zellhoehe` high and `breite` wide. Returns the rectangle touched, empty when the very
    // same text already stands there over untouched pixels (then nothing is drawn).
    QRect text(QPoint oben_links, std::string_view utf8, const schriften::Schrift& schrift);
    // How far the text reaches from its left edge, rounded up to whole logical pixels; the
    // same at every pixel ratio.
    int breite(std::string_view utf8, const schriften::Schrift& schrift);
    // A one-pixel black line from `von` to `bis`, the end point not drawn.
    QRect linie(QPoint von, QPoint bis);
    // `bild` unscaled with its top-left at `ziel`.
    QRect bild(QPoint ziel, const QImage& bild);

    const QImage& bildDaten() const { return flaeche; }
    QSize groesse() const { return logisch; }
    // The text standing with its top-left at `punkt`, untouched since; empty when none.
    QString textBei(QPoint punkt) const;
    // Texts actually drawn since the area was made; for tests.
    long gezeichneteTexte() const { return texte; }

    // The texts standing with their top at `y`, left to right, read as one line: pieces that
    // touch or nearly touch join directly ("16," and "68 DM"), a gap wider than a character
    // cell's height reads as a blank; blank texts count for nothing.
    struct Zeile {
        QString text;
        QRect rechteck;
    };
    Zeile zeile(int y) const;
    // Goes up whenever a text comes, goes or is covered; equal values, equal texts.
    unsigned long stand() const { return stand_; }

private:
    // A text, or with font number 0 a rectangle made white.
    struct Textstelle {
        QPoint punkt;
        std::string text;
        long schrift;
        QRect rechteck;
    };
    void beruehrt(const QRect& r);

    QImage flaeche;
    QSize logisch;
    // Widths measured in the font last asked for: the same few figures come on every tick.
    std::unordered_map<std::string, int> breiten;
    long breitenSchrift = 0;
    std::vector<Textstelle> stehend;
    long texte = 0;
    unsigned long stand_ = 0;
};

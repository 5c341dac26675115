#pragma once

#include <QImage>
#include <QRect>
#include <span>

#include "umrisse.h"

class QPainter;

// Tariff table `bild` (1 to 4) drawn for a screen of `pixelverhaeltnis` device pixels to a
// pixel: the plain picture at 1 (and below), else drawn anew for that very ratio (up to 4),
// its lines on whole device pixels, its texts set at that size. Its devicePixelRatio is the
// ratio it is drawn for and its size round(509 × ratio) × round(328 × ratio), so that its
// logical size rounds to 509 x 328 and, drawn at a point, each of its pixels is one device
// pixel. The drawings of the last two ratios asked for are kept and shared; the plain picture
// is read anew from the program's bytes. A null image for any other number. For the GUI thread
// only.
QImage tarifbild(int bild, qreal pixelverhaeltnis);

// Paints tariff table `bild` at `ecke` as tarifbild() draws it for `pixelverhaeltnis`, where
// it meets `bereich`. The plain picture is painted row by row from the program's own bytes,
// without a decoded copy of it.
void tarifbildMalen(QPainter& maler, QPoint ecke, int bild, qreal pixelverhaeltnis,
                    const QRect& bereich);

// The pictures of a bitmap or an icon file of the program's kind (4 or 8 bits a pixel, the
// bitmap uncompressed or run-length compressed), read without Qt's image readers and their
// plugins. The bitmap as Qt reads it: 8-bit indexed with the file's palette. The icon's first
// image premultiplied ARGB, transparent where its AND mask is set. A null image when the bytes
// hold no such picture.
QImage bmpBild(std::span<const unsigned char> datei);
QImage icoBild(std::span<const unsigned char> datei);

// The outlines of the faces built into the program, from which the pictures are drawn.
const bilder::Umrisse& eingebauteUmrisse();

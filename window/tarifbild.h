#pragma once

#include <QImage>
#include <span>

#include "umrisse.h"

// Tariff table `bild` (1 to 4) drawn for a screen of `pixelverhaeltnis` device pixels to a
// pixel: the plain picture at 1 (and below), else drawn anew for that very ratio (up to 4),
// its lines on whole device pixels, its texts set at that size. Its devicePixelRatio is the
// ratio it is drawn for and its size round(509 × ratio) × round(328 × ratio), so that its
// logical size rounds to 509 x 328 and, drawn at a point, each of its pixels is one device
// pixel. The drawings of the last two ratios asked for are kept and shared. A null image for
// any other number. For the GUI thread only.
QImage tarifbild(int bild, qreal pixelverhaeltnis);

// The picture of `format` ("BMP", "ICO") in the bytes `daten`, read by that format's reader
// alone: Qt's own for BMP, its plugin for ICO. No other image plugin is loaded to be asked
// whether it can read them.
QImage bildAus(std::span<const unsigned char> daten, const char* format);

// The outlines of the faces built into the program, from which the pictures are drawn.
const bilder::Umrisse& eingebauteUmrisse();

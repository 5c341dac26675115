#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

class QImage;

// The file formats the pictures and the icon are stored in. Every palette begins with the
// standard 16-colour VGA palette, so a pixel's palette index is its `Farbe`.
namespace bilder {

using Bytes = std::vector<unsigned char>;

// An uncompressed Windows bitmap, bottom-up, with 4 bits (16-entry palette) or 8 bits
// (256-entry palette) per pixel.
Bytes bmpDatei(const Raster& r, int bitsProPixel);

// The same bitmap run-length compressed (BI_RLE8 or BI_RLE4), as the program keeps it built
// in: less than half the bytes.
Bytes bmpDateiRle(const Raster& r, int bitsProPixel);

// A Windows icon file with one 4-bit image and an empty AND mask (every pixel opaque).
Bytes icoDatei(const Raster& r);

// A PNG file of `bild`, through Qt's writer at its strongest compression: every PNG the
// generator writes.
Bytes pngDatei(const QImage& bild);
// A PNG file (8-bit RGB) of `r` scaled to `breite` × `hoehe` by taking the nearest pixel.
Bytes pngDatei(const Raster& r, int breite, int hoehe);

} // namespace bilder

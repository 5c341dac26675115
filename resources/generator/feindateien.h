#pragma once

#include "dateiformate.h"
#include "feinsatz.h"

// The files of the pictures at a higher density, written with Qt.
namespace bilder {

// A compressed PNG file of `r` with the 16-colour palette.
Bytes pngMitPalette(const Raster& r);

// The program icon as SVG on a canvas of its plain size: the bands and the triangle as
// shapes, the lettering as the outlines that `satz` draws it with.
Bytes symbolSvg(const QtFeinsatz& satz);

} // namespace bilder

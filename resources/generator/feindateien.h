#pragma once

#include <QImage>

#include "dateiformate.h"
#include "umrisse.h"

// The files of the pictures at a higher density, written with Qt.
namespace bilder {

// The program icon as SVG on a canvas of its plain size: the bands and the triangle as
// shapes, the lettering as the outlines it is drawn with.
Bytes symbolSvg(const Umrisse& umrisse);

} // namespace bilder

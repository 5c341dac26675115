#pragma once

#include <QString>

#include "umrisse.h"

namespace bilder {

// The outlines of the characters of the pixel faces from the font files that the build names
// (Liberation Sans, Serif and Sans Bold), in the numbers they are built into the program with,
// so that the generator draws with exactly what the program draws with. `fehler` tells what
// could not be loaded; empty when everything did. Needs a QGuiApplication.
Umrisse umrisseAusDateien(QString& fehler);

} // namespace bilder

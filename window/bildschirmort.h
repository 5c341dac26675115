#pragma once

#include <QPoint>

class QScreen;

// On X11, the place `vorher` of a window that Qt moved from screen `alt` onto `neu`, in the
// logical pixels of `neu`. Qt 6.8 has the window's geometry in those already. Qt 6.4 still has
// it by the screen it was on: X11 has one space of device pixels for all monitors, and Qt keeps
// each screen's top left the same in logical and device pixels, so the place in device pixels,
// by the old screen, is taken to the new screen's logical pixels.
QPoint ortAufNeuemBildschirm(QPoint vorher, const QScreen& alt, const QScreen& neu);

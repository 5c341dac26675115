#pragma once

#include "piep.h"

// The tones the window asks for, counted in place of the sound: a test that includes this (in
// one file) defines the beep's pieces itself, and the linker takes none from the window library.
// The warning's run of tones is the library's own.
namespace piepzaehler {
inline long verlangt = 0;
} // namespace piepzaehler

namespace piep {
void ton() {
    ++piepzaehler::verlangt;
}
void glocke() {
    ++piepzaehler::verlangt;
}
Ausgang letzterTon() {
    return Ausgang::klingt;
}
} // namespace piep

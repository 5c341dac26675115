#pragma once

#include "piep.h"

// The beeps the window asks for, counted in place of the sound: a test that includes this (in
// one file) defines MessageBeep itself, and the linker takes no beep from the window library.
namespace piepzaehler {
inline long verlangt = 0;
} // namespace piepzaehler

void MessageBeep(int) {
    ++piepzaehler::verlangt;
}

#pragma once

#include <array>
#include <vector>

#include "dateiformate.h"

namespace bilder {

// The sizes of the icon's PNG renderings for the desktop.
inline constexpr std::array<int, 7> symbolPngGroessen = {16, 24, 32, 48, 64, 128, 256};

// The outline of one character of a face (0 the sans, 1 the serif, 2 the bold face), as
// `flach` writes it.
struct Glyphenumriss {
    int stil;
    unsigned char zeichen;
    std::vector<float> zahlen;
};

// The plain pictures (Windows bitmaps) and the icon (a Windows icon); the outlines from which
// the program draws them at other densities, and the faces' heights of the capitals.
struct Einbettung {
    std::vector<Bytes> bilder;
    Bytes symbol;
    std::vector<Glyphenumriss> umrisse;
    std::array<float, 3> versalhoehen{};
};

// A C++ source defining the arrays of ressourcen::eingebettet with these bytes.
Bytes quelltext(const Einbettung& e);

} // namespace bilder

#pragma once

#include <array>

#include "dateiformate.h"

namespace bilder {

// The sizes of the icon's PNG renderings for the desktop.
inline constexpr std::array<int, 7> symbolPngGroessen = {16, 24, 32, 48, 64, 128, 256};

// The plain pictures (Windows bitmaps) and those at twice and three times the density (PNG);
// the icon likewise (a Windows icon, then PNG).
struct Einbettung {
    std::vector<Bytes> bilder;
    std::vector<Bytes> bilder2x;
    std::vector<Bytes> bilder3x;
    Bytes symbol;
    Bytes symbol2x;
    Bytes symbol3x;
};

// A C++ source defining the arrays of ressourcen::eingebettet with these bytes.
Bytes quelltext(const Einbettung& e);

} // namespace bilder

#pragma once

#include <array>

#include "dateiformate.h"

namespace bilder {

// The sizes of the icon's PNG renderings for the desktop.
inline constexpr std::array<int, 7> symbolPngGroessen = {16, 24, 32, 48, 64, 128, 256};

struct Einbettung {
    std::vector<Bytes> bilder;
    Bytes symbol;
};

// A C++ source defining ressourcen::eingebettet::bilder and ::symbol with these bytes.
Bytes quelltext(const Einbettung& e);

} // namespace bilder

#pragma once

#include <array>

// The warning at the limit: three short tones, one after the other, within half a second.
struct Warnton {
    int beginnMs; // after the limit
    int dauerMs;
    int hertz;
};
inline constexpr std::array<Warnton, 3> warntoene{
    {{0, 120, 880}, {200, 120, 880}, {400, 200, 1175}}};

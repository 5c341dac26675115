#pragma once

#include <array>
#include <cstdint>

// The colours of the pictures and the icon, as indices into the standard 16-colour VGA palette,
// which every picture and the icon carry at the start of their palette.
namespace bilder {

enum class Farbe : std::uint8_t {
    schwarz = 0,
    dunkelgruen = 2,
    hellrot = 9,
    gelb = 11,
    blau = 12,
    magenta = 13,
    cyan = 14,
    weiss = 15,
};

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr std::array<Rgb, 16> vgaPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

inline constexpr Rgb rgb(Farbe f) {
    return vgaPalette[static_cast<std::uint8_t>(f)];
}

} // namespace bilder

#pragma once

#include <cstddef>
#include <iterator>
#include <span>

// The file bytes and outlines that the build generates and compiles into the program.
namespace ressourcen::eingebettet {

// The tariff tables as Windows bitmaps; the list holds `bilderAnzahl`.
extern const std::span<const unsigned char> bilder[];
extern const std::size_t bilderAnzahl;
// The icon as a Windows icon.
extern const std::span<const unsigned char> symbol;

// The outline of character `zeichen` in face `stil` (0 sans, 1 serif, 2 bold): per element
// its kind (0 move, 1 line, 2 curve with two more points) and its point, at 1000 pixels to
// the em.
struct Glyphenumriss {
    int stil;
    unsigned char zeichen;
    std::span<const float> zahlen;
};
extern const std::span<const Glyphenumriss> umrisse;
// The height of the capitals of each face at that size.
extern const float versalhoehen[3];

} // namespace ressourcen::eingebettet

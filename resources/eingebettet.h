#pragma once

#include <cstddef>
#include <iterator>
#include <span>

// The file bytes that the build generates and compiles into the program.
namespace ressourcen::eingebettet {

// The tariff tables as Windows bitmaps, and at twice and three times the density as PNG files;
// each list holds `bilderAnzahl`.
extern const std::span<const unsigned char> bilder[];
extern const std::span<const unsigned char> bilder2x[];
extern const std::span<const unsigned char> bilder3x[];
extern const std::size_t bilderAnzahl;
// The icon as a Windows icon, and at twice and three times the density as PNG files.
extern const std::span<const unsigned char> symbol;
extern const std::span<const unsigned char> symbol2x;
extern const std::span<const unsigned char> symbol3x;

} // namespace ressourcen::eingebettet

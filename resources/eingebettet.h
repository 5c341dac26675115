#pragma once

#include <cstddef>
#include <iterator>
#include <span>

// The file bytes that the build generates and compiles into the program.
namespace ressourcen::eingebettet {

extern const std::span<const unsigned char> bilder[];
extern const std::size_t bilderAnzahl;
extern const std::span<const unsigned char> symbol;

} // namespace ressourcen::eingebettet

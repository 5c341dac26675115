#pragma once

#include <span>

// The program's built-in pictures and icon, as the bytes of their files.
namespace ressourcen {

// Bitmap resource `id` (1 to 4, the tariff tables of the four day types) as a Windows bitmap
// file; empty for any other id.
std::span<const unsigned char> bitmap(int id);

// Icon resource `id` (3, the program icon) as a Windows icon file; empty for any other id.
std::span<const unsigned char> icon(int id);

} // namespace ressourcen

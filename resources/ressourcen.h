#pragma once

#include <span>

// The program's built-in pictures and icon, as the bytes of their files.
namespace ressourcen {

// Bitmap resource `id` (1 to 4, the tariff tables of the four day types) as a Windows bitmap
// file; empty for any other id.
std::span<const unsigned char> bitmap(int id);
// The same picture drawn at `faktor` (1 to 3) device pixels to a pixel: at 1 the Windows
// bitmap, at 2 and 3 a PNG file twice and three times as wide and high; empty for any other
// id or factor.
std::span<const unsigned char> bitmap(int id, int faktor);

// Icon resource `id` (3, the program icon) as a Windows icon file; empty for any other id.
std::span<const unsigned char> icon(int id);
// The icon drawn at `faktor` (1 to 3): at 1 the Windows icon file, at 2 and 3 a PNG file of
// 64 and 96 pixels; empty for any other id or factor.
std::span<const unsigned char> icon(int id, int faktor);

} // namespace ressourcen

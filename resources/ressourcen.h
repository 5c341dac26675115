#pragma once

#include <span>

#include "eingebettet.h"

// The program's built-in pictures and icon, as the bytes of their files, and the outlines of
// the faces they are drawn with at other densities.
namespace ressourcen {

// Bitmap resource `id` (1 to 4, the tariff tables of the four day types) as a Windows bitmap
// file; empty for any other id.
std::span<const unsigned char> bitmap(int id);

// Icon resource `id` (3, the program icon) as a Windows icon file; empty for any other id.
std::span<const unsigned char> icon(int id);

// The outlines of every character of the pictures' faces.
inline std::span<const eingebettet::Glyphenumriss> umrisse() {
    return eingebettet::umrisse;
}
// The height of the capitals of face `stil` (0 to 2) in its outlines; 0 for any other.
float versalhoehe(int stil);

} // namespace ressourcen

#pragma once

#include <string_view>

#include "leinwand.h"
#include "raster.h"

// The program icon: a red band with the title word, a yellow field with "96" and a green
// triangle, and a green band at the bottom.
namespace bilder {

inline constexpr int symbolGroesse = 32;
inline constexpr std::string_view symbolWort = "Mirkel";
inline constexpr std::string_view symbolZahl = "96";
// Top-left corners of the title word and of "96".
inline constexpr int wortLinks = 1, wortOben = 4;
inline constexpr int zahlLinks = 18, zahlOben = 17;
// Last row of the red band and of the yellow field.
inline constexpr int bandRotUnten = 13, feldGelbUnten = 27;

void zeichneSymbol(Leinwand& l);
Raster zeichneSymbol();

} // namespace bilder

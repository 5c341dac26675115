#pragma once

#include <cstdint>

#include "textausgabe.h"

// The one way an amount of money is shown: the DM figure with its comma, then the Pfennig in
// two digits and "DM". The comma keeps one column for every amount; the digits stand on either
// side of it as wide as the face draws them.
namespace geldanzeige {

// The box a money figure is drawn in: its left and right edge (exclusive) and its row.
struct Zeile {
    std::int16_t links;
    std::int16_t rechts;
    std::int16_t y;
};

// The cost of the entered duration, and the running cost of the stopwatch inside its frame.
inline constexpr Zeile kostenzeile{384, 505, 386};
inline constexpr Zeile stoppuhrzeile{510, 650, 380};

// DM digits that fit left of the comma: a run of 60 days costs up to 51840,00 DM.
inline constexpr int dmStellen = 5;

// Compute phase: the cost `C` in DM gives the Pfennig `P` (rounded to float) and its
// remainder `R` (0 to 99).
void berechnen(long double C, float& P, long double& R);

// Draw phase in the box `zeile`: the DM figure ends at the comma, the Pfennig starts right
// after it, and the rest of the box is made white, so nothing of an earlier figure remains.
void zeichnen(Textausgabe& ziel, float P, long double R, const Zeile& zeile);

// The DM figure that the draw phase shows for `P`.
std::int32_t dmZahl(float P);

} // namespace geldanzeige

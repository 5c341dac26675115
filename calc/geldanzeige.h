#pragma once

#include <cstdint>

#include "textausgabe.h"

// The one way an amount of money is shown: the DM figure with its comma, then the Pfennig in
// two digits and "DM". The shift moves a wider DM figure left so that the comma keeps its column.
namespace geldanzeige {

// Compute phase: the cost `C` in DM gives the Pfennig `P` (rounded to float), its remainder
// `R` (0 to 99) and the shift `S` (0, -10 or -20).
void berechnen(long double C, float& P, long double& R, std::int16_t& S);

// Draw phase at base column `B` and row `Y`.
void zeichnen(Textausgabe& ziel, float P, long double R, std::int16_t S, std::int16_t B,
              std::int16_t Y);

// The DM figure that the draw phase shows for `P`.
std::int16_t dmZahl(float P);

} // namespace geldanzeige

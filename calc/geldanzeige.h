#pragma once

#include <compare>
#include <cstdint>
#include <string>

// The one way an amount of money is shown: the DM figure with its comma, then the Pfennig in
// two digits and "DM".
namespace geldanzeige {

// An amount as it is shown: whole DM and the Pfennig, 0 to 99.
struct Betrag {
    std::int32_t dm = 0;
    std::int16_t pfennig = 0;
    auto operator<=>(const Betrag&) const = default;
};

// The cost `C` in DM gives the Pfennig `P` (rounded to float) and its remainder `R` (0 to 99).
void berechnen(long double C, float& P, long double& R);

// The DM figure shown for `P`.
std::int32_t dmZahl(float P);

// The amount that `P` and `R` show.
Betrag betrag(float P, long double R);

// The figures alone, as a table holds them: "16,68", "0,05".
std::string zahl(Betrag b);
// As it reads: "16,68 DM", "0,05 DM".
std::string text(Betrag b);

} // namespace geldanzeige

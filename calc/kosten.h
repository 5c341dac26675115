#pragma once

#include <cstdint>
#include <limits>

// The cost rule: a call is charged one unit for every started unit length.
namespace tarif {

// Units for `sekunden` at a unit length of `laenge` seconds: the quotient, rounded up unless it
// is whole. A negative or non-finite duration counts no units.
long double einheiten(long double sekunden, float laenge);

// The cost of `n` units in DM, formed in extended precision.
long double kostenDM(long double n);

// A real as the whole number that is drawn: truncated toward zero, held to the range of a
// 16-bit int, NaN as 0. Defined for every input.
std::int16_t zuInt16(long double wert);
// The same held to the range of a 32-bit int, for the stopwatch's minutes and DM, which pass
// 32 767 after 22 days.
std::int32_t zuInt32(long double wert);

} // namespace tarif

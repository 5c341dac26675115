/*
 * Counts the started units, prices them and turns reals into whole numbers for display.
 */
#include "kosten.h"

#include <cmath>

#include "tariftabelle.h"

namespace tarif {

long double einheiten(long double sekunden, float laenge) {
    // The negated comparisons also catch NaN, and a zero length never reaches the division.
    if (!(sekunden > 0.0L) || !(laenge > 0.0f) || !std::isfinite(sekunden)) {
        return 0.0L;
    }
    const long double q = sekunden / static_cast<long double>(laenge);
    const long double unten = std::floor(q);
    // 1800 s at 13 s is about 138.46, so 139 units; 26 s gives exactly 2.
    return unten == q ? q : unten + 1.0L;
}

long double kostenDM(long double n) {
    return n * static_cast<long double>(einheitspreis);
}

namespace {

template <typename Ganz> Ganz gehalten(long double wert) {
    constexpr auto kleinster = std::numeric_limits<Ganz>::min();
    constexpr auto groesster = std::numeric_limits<Ganz>::max();
    if (std::isnan(wert)) {
        return 0;
    }
    // The bounds are tested before the cast, which is undefined for a value the integer type
    // cannot hold.
    if (wert <= static_cast<long double>(kleinster)) {
        return kleinster;
    }
    if (wert >= static_cast<long double>(groesster)) {
        return groesster;
    }
    return static_cast<Ganz>(wert);
}

} // namespace

std::int16_t zuInt16(long double wert) {
    return gehalten<std::int16_t>(wert);
}

std::int32_t zuInt32(long double wert) {
    return gehalten<std::int32_t>(wert);
}

} // namespace tarif

/*
 * Splits a cost into DM and Pfennig and writes it out.
 */
#include "geldanzeige.h"

#include <cmath>

#include "kosten.h"

namespace geldanzeige {

void berechnen(long double C, float& P, long double& R) {
    // Rounding to float absorbs tiny errors in `C`: 16.68 DM gives 1668 and leaves 68, where
    // 1667.999 would be cut to 67.
    P = static_cast<float>(C * 100.0L);
    R = std::fmod(P, 100.0f);
}

std::int32_t dmZahl(float P) {
    return tarif::zuInt32(P / 100.0f);
}

Betrag betrag(float P, long double R) {
    return {dmZahl(P), tarif::zuInt16(R)};
}

std::string zahl(Betrag b) {
    const std::string pfennig = std::to_string(b.pfennig);
    return std::to_string(b.dm) + (b.pfennig >= 0 && b.pfennig < 10 ? ",0" : ",") + pfennig;
}

std::string text(Betrag b) {
    return zahl(b) + " DM";
}

} // namespace geldanzeige

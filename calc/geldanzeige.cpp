#include "geldanzeige.h"

#include <cmath>

#include "kosten.h"

namespace geldanzeige {

void berechnen(long double C, float& P, long double& R, std::int16_t& S) {
    P = static_cast<float>(C * 100.0L);
    R = std::fmod(P, 100.0f);
    S = 0;
    if (P / 100.0f >= 10.0f) {
        S = -10;
    }
    if (P / 100.0f >= 100.0f) {
        S = -20;
    }
}

std::int16_t dmZahl(float P) {
    return tarif::zuInt16(P / 100.0f);
}

void zeichnen(Textausgabe& ziel, float P, long double R, std::int16_t S, std::int16_t B,
              std::int16_t Y) {
    const auto spalte = [B](int versatz) { return static_cast<std::int16_t>(B + versatz); };
    ziel.Text2(dmZahl(P), schrift, schriftgroesse, spalte(S), Y);
    if (R >= 10.0L) {
        ziel.Text3(tarif::zuInt16(R), schrift, schriftgroesse, spalte(20), Y);
    } else {
        ziel.Text("0", schrift, schriftgroesse, spalte(20), Y);
        ziel.Text3(tarif::zuInt16(R), schrift, schriftgroesse, spalte(30), Y);
    }
}

} // namespace geldanzeige

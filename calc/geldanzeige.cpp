#include "geldanzeige.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kosten.h"

namespace geldanzeige {

void berechnen(long double C, float& P, long double& R) {
    P = static_cast<float>(C * 100.0L);
    R = std::fmod(P, 100.0f);
}

std::int32_t dmZahl(float P) {
    return tarif::zuInt32(P / 100.0f);
}

void zeichnen(Textausgabe& ziel, float P, long double R, const Zeile& zeile) {
    const auto breite = [&ziel](const std::string& text) {
        return int{ziel.Breite(text.c_str(), schrift, schriftgroesse)};
    };
    const auto spalte = [](int x) { return static_cast<std::int16_t>(x); };
    const std::int32_t dm = dmZahl(P);
    const std::int16_t pfennig = tarif::zuInt16(R);
    const int dmBreite = breite(std::to_string(dm));
    // The comma's column holds for every figure of up to five digits; a longer one pushes it
    // right rather than out of the box.
    const int komma = std::max(zeile.links + dmStellen * breite("0"), zeile.links + dmBreite);
    const int dmAnfang = komma - dmBreite;
    int x = komma + breite(",");

    if (dmAnfang > zeile.links) {
        ziel.Weiss(zeile.links, spalte(dmAnfang), schrift, schriftgroesse, zeile.y);
    }
    ziel.Text2(dm, schrift, schriftgroesse, spalte(dmAnfang), zeile.y);
    if (R < 10.0L) {
        ziel.Text("0", schrift, schriftgroesse, spalte(x), zeile.y);
        x += breite("0");
    }
    ziel.Text3(pfennig, schrift, schriftgroesse, spalte(x), zeile.y);
    x += breite(std::to_string(pfennig) + " DM");
    if (x < zeile.rechts) {
        ziel.Weiss(spalte(x), zeile.rechts, schrift, schriftgroesse, zeile.y);
    }
}

} // namespace geldanzeige

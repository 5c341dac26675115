/*
 * Turns a limit into calls on `seite`, and remembers in `geplantFuer` which limit its tones stand
 * for, so that repeating the same limit changes nothing.
 */
#include "warnplan.h"

#include <utility>

#include "uhr.h"
#include "warntoene.h"

Warnplan::Warnplan(Seite s) : seite(std::move(s)) {}

void Warnplan::toene(double inMs) {
    for (int i = 0; i < warntoene::anzahl; ++i) {
        seite.ton(inMs + i * warntoene::abstandMs);
    }
}

void Warnplan::planen(std::int32_t grenzeUm, const std::function<std::int64_t()>& jetztMs) {
    if (grenzeUm == geplantFuer) {
        return;
    }
    if (geplantFuer >= 0) {
        seite.absagen();
    }
    geplantFuer = grenzeUm;
    if (grenzeUm >= 0) {
        // The window's seconds are its milliseconds' whole part, taken round (TDrawWindow::uhr).
        const std::int64_t runde = std::int64_t{uhrRundeSekunden} * 1000;
        // A limit of 100 s at 40000 ms puts the first tone 60000 ms ahead.
        toene(static_cast<double>(std::int64_t{grenzeUm} * 1000 - jetztMs() % runde));
    }
}

void Warnplan::erreicht() {
    // Tones already planned are left to sound; only an unplanned limit gets them now.
    if (geplantFuer < 0) {
        toene(0);
    }
    geplantFuer = -1;
}

void Warnplan::absagen() {
    seite.absagen();
    geplantFuer = -1;
}

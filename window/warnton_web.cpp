#include "warnton_web.h"

#include <emscripten.h>

#include "warntoene.h"

namespace {

// The page's `telefongebuehren.warnton`: `absagen()` and `planen(inMs, dauerMs, hertz)`.
EM_JS(void, seiteAbsagen, (), {
    const w = globalThis.telefongebuehren && globalThis.telefongebuehren.warnton;
    if (w) {
        w.absagen();
    }
});
EM_JS(void, seitePlanen, (double inMs, int dauerMs, int hertz), {
    const w = globalThis.telefongebuehren && globalThis.telefongebuehren.warnton;
    if (w) {
        w.planen(inMs, dauerMs, hertz);
    }
});

// The tones' pitch (A5); the page has no bell sound of the desktop's theme.
constexpr int hertz = 880;

std::int32_t geplantFuer = -1;

void planen(double inMs) {
    for (int i = 0; i < warntoene::anzahl; ++i) {
        seitePlanen(inMs + i * warntoene::abstandMs, warntoene::laengeMs, hertz);
    }
}

} // namespace

void warntonPlanen(std::int32_t grenzeUm, std::int64_t jetztMs) {
    if (grenzeUm == geplantFuer) {
        return;
    }
    if (geplantFuer >= 0) {
        seiteAbsagen();
    }
    geplantFuer = grenzeUm;
    if (grenzeUm >= 0) {
        // The window's seconds are its milliseconds' whole part (uhr()), 2000000000 s a round.
        const std::int64_t runde = std::int64_t{2000000000} * 1000;
        planen(static_cast<double>(std::int64_t{grenzeUm} * 1000 - jetztMs % runde));
    }
}

void warntonErreicht() {
    if (geplantFuer < 0) {
        planen(0);
    }
    geplantFuer = -1;
}

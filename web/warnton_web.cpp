#include <emscripten.h>

#include "warnplan.h"
#include "warntoene.h"
#include "warnton.h"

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

Warnplan& plan() {
    static Warnplan p({[] { seiteAbsagen(); },
                       [](double inMs) { seitePlanen(inMs, warntoene::laengeMs, hertz); }});
    return p;
}

} // namespace

namespace warnton {

void planen(std::int32_t grenzeUm, const std::function<std::int64_t()>& jetztMs) {
    plan().planen(grenzeUm, jetztMs);
}

void erreicht() {
    plan().erreicht();
}

void absagen() {
    plan().absagen();
}

} // namespace warnton

#pragma once

#include <cstdint>
#include <functional>

// The warning at a limit, as the window asks for it; each platform sounds it its own way
// (the desktop's run of tones, window/warntoene.cpp; the page's, web/warnton_web.cpp).
namespace warnton {
// The limit ahead as the core reports it (`Anzeige::grenzeUm`, -1 for none), after every
// recalculation. Where the tones cannot wait for the step that reaches the limit, they are
// planned for it here, and those planned for another limit are called off. `jetztMs` reads the
// window's clock in milliseconds, only when a new limit is planned.
void planen(std::int32_t grenzeUm, const std::function<std::int64_t()>& jetztMs);
// The step reached the limit: the warning sounds.
void erreicht();
// The window goes: nothing planned or still to come sounds any more.
void absagen();
} // namespace warnton

#pragma once

#include <cstdint>

// The warning in the browser, through the page's Web Audio. A hidden tab's timers run once a
// minute at most, so the tones are scheduled ahead on the audio clock, whenever the limit
// ahead changes, rather than started by the step that reaches the limit.

// The limit ahead as the core reports it (`Anzeige::grenzeUm`, -1 for none) at `jetztMs`, the
// window's clock in milliseconds. The tones planned for another limit are called off.
void warntonPlanen(std::int32_t grenzeUm, std::int64_t jetztMs);
// The step reached the limit: the tones planned for it sound (or, had none been planned, sound
// now) and are no longer called off.
void warntonErreicht();

#pragma once

// The warning at a limit, the same wherever it sounds: this many tones, each about this long
// (the desktop's bell sound), each begun this long after the one before. The gap leaves even the
// platform's beep, taken as sounding for 250 ms, over before the next.
namespace warntoene {
inline constexpr int anzahl = 3;
inline constexpr int laengeMs = 140;
inline constexpr int abstandMs = 500;
} // namespace warntoene

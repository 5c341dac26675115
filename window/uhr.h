#pragma once

#include <cstdint>

// The stopwatch's clock in milliseconds: it only goes forward, whatever happens to the system
// time, and it goes on while the machine sleeps, so a call timed across a suspend counts in full.
std::int64_t monotoneMillisekunden();

// The window's seconds run round after this many, years away from the 32-bit limit.
inline constexpr std::int32_t uhrRundeSekunden = 2000000000;

// A reading of that clock in whole seconds, as the stopwatch counts them.
inline std::int32_t ganzeSekunden(std::int64_t millisekunden) {
    return static_cast<std::int32_t>(millisekunden / 1000 % uhrRundeSekunden);
}

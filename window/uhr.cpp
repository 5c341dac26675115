#include "uhr.h"

#include <chrono>

std::int32_t monotoneSekunden() {
    using namespace std::chrono;
    // Seconds since the clock's own start (usually boot); years away from the 32-bit limit.
    const auto s = duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::int32_t>(s % 2000000000);
}

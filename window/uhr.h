#pragma once

#include <cstdint>

// A clock in whole seconds that only goes forward, whatever happens to the system time.
std::int32_t monotoneSekunden();

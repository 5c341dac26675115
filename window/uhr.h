#pragma once

#include <cstdint>

// A clock in milliseconds that only goes forward, whatever happens to the system time.
std::int64_t monotoneMillisekunden();

#pragma once

#include <cstdint>
#include <string_view>

namespace eingabe {

inline constexpr std::int16_t hoechstdauer = 545;

// The number at the start of `text`, read as the C library's atol reads it: leading white
// space, an optional sign, then decimal digits up to the first other character; 0 without
// digits. A number beyond the range of a 32-bit long is held at the nearest bound, so text of
// any length or content is read without overflow.
std::int32_t wieAtol(std::string_view text);

} // namespace eingabe

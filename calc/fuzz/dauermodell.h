#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the duration field must make of its text, written apart from the program, for the fuzz
// targets to check it against.
namespace dauermodell {

inline constexpr int hoechstdauer = 545;

// The number that C's atol reads from `text` as a C string (up to its first NUL), in the "C"
// locale, held at the bounds of a 32-bit int.
std::int32_t gelesen(std::string_view text);

// The minutes the field counts for `text`; none when the number is outside 0 to 545, and then
// the field is emptied and counts 0.
std::optional<int> minuten(std::string_view text);

// The cost line as the window shows it, e.g. "16,68 DM": every started unit of
// `einheitslaenge` seconds costs 0,12 DM.
std::string kostenzeile(int minuten, int einheitslaenge);

} // namespace dauermodell

/*
 * Reads with one index that moves over white space, one sign and the digits in turn. The sign is
 * applied only at the end, where the magnitude is held to 32 bits.
 */
#include "eingabe.h"

#include <limits>

namespace eingabe {
namespace {

constexpr bool leerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::int32_t wieAtol(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && leerzeichen(text[i])) {
        ++i;
    }
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    // Accumulate the magnitude in 64 bits and stop growing once it is past every 32-bit value.
    constexpr std::int64_t grenze = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t betrag = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Further digits are passed over without being added. The magnitude stays below about ten
        // times 2147483648, far inside 64 bits.
        if (betrag <= grenze) {
            betrag = betrag * 10 + (text[i] - '0');
        }
    }
    if (negativ) {
        return betrag >= grenze ? std::numeric_limits<std::int32_t>::min()
                                : static_cast<std::int32_t>(-betrag);
    }
    return betrag >= grenze - 1 ? std::numeric_limits<std::int32_t>::max()
                                : static_cast<std::int32_t>(betrag);
}

} // namespace eingabe

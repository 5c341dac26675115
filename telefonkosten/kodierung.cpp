/*
 * Checks bytes for UTF-8 and converts Windows-1252 to it. istUtf8 walks the text sequence by
 * sequence and stops at the first fault; ausWindows1252 maps each byte to one code point, which
 * anhaengen writes as one to three bytes. Neither keeps any state between calls.
 */
#include "kodierung.h"

#include <cstdint>

namespace kodierung {
namespace {

// The characters of 0x80 to 0x9F in Windows-1252.
constexpr char16_t obereSteuerzeichen[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// `c` must be below 0x10000, as there is no four-byte form here; the table and single bytes stay
// within that. 0x20AC becomes E2 82 AC.
void anhaengen(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool istUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        std::size_t folge = 0;
        char32_t c = 0, kleinster = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            folge = 1, c = b & 0x1F, kleinster = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2, c = b & 0x0F, kleinster = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3, c = b & 0x07, kleinster = 0x10000;
        } else {
            return false;
        }
        // A text cut off within a sequence is refused here, before the loop would read past its
        // end.
        if (text.size() - i <= folge) {
            return false;
        }
        for (std::size_t k = 1; k <= folge; ++k) {
            const auto f = static_cast<std::uint8_t>(text[i + k]);
            if ((f & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (f & 0x3F);
        }
        // The comparison with kleinster refuses overlong forms: C0 80 decodes to 0, below the 0x80
        // where two-byte sequences begin.
        if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        i += folge + 1;
    }
    return true;
}

std::string ausWindows1252(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char z : text) {
        const auto b = static_cast<std::uint8_t>(z);
        // Outside 0x80 to 0x9F the byte is its own code point: 0xE4 gives U+00E4, while 0x80 gives
        // 0x20AC from the table.
        anhaengen(s, b >= 0x80 && b < 0xA0 ? obereSteuerzeichen[b - 0x80] : char32_t{b});
    }
    return s;
}

} // namespace kodierung

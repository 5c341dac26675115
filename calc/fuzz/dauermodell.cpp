#include "dauermodell.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale.h>

namespace dauermodell {

std::int32_t gelesen(std::string_view text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string kopie(text);
    errno = 0;
    // glibc's strtol saturates at the bounds of long and sets ERANGE; either way the value
    // is then held to 32 bits.
    const long wert = strtol_l(kopie.c_str(), nullptr, 10, c);
    if (wert > INT32_MAX) {
        return INT32_MAX;
    }
    if (wert < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(wert);
}

std::optional<int> minuten(std::string_view text) {
    const std::int32_t n = gelesen(text);
    if (n < 0 || n > hoechstdauer) {
        return std::nullopt;
    }
    return n;
}

std::string kostenzeile(int minuten, int einheitslaenge) {
    const int einheiten = (60 * minuten + einheitslaenge - 1) / einheitslaenge;
    const int pfennig = 12 * einheiten;
    const int rest = pfennig % 100;
    return std::to_string(pfennig / 100) + "," + (rest < 10 ? "0" : "") + std::to_string(rest) +
           " DM";
}

} // namespace dauermodell

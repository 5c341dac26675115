#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The values that describe one call, by name, as options or as the columns of a list.
enum class Angabe { beginn, tagesart, zeit, zone, minuten, sekunden };
inline constexpr std::size_t angaben = 6;

// The name of an angabe as a column of a list ("zone") and, with "--" before it, as an option.
std::string_view name(Angabe a);

// The values given for one call; `option` names them as options, otherwise as columns.
struct Angaben {
    std::array<std::optional<std::string_view>, angaben> wert;
    bool option = true;

    std::optional<std::string_view>& operator[](Angabe a) {
        return wert[static_cast<std::size_t>(a)];
    }
    const std::optional<std::string_view>& operator[](Angabe a) const {
        return wert[static_cast<std::size_t>(a)];
    }
    // How a message names the angabe: "--zone" or "Spalte zone".
    std::string genannt(Angabe a) const;
};

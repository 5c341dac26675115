#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geldanzeige.h"
#include "tarifkalender.h"

// The values that describe one call, by name, as options or as the columns of a list.
enum class Angabe { beginn, tagesart, zeit, zone, minuten, sekunden };
inline constexpr std::size_t angaben = 6;

// The name of an angabe as a column of a list ("zone") and, with "--" before it, as an option.
std::string_view name(Angabe a);

// A call as the tariff table prices it: its day type (1 to 4), the 0-based index of its time
// window, its zone (1 to 4), its duration in seconds, and whether it began before the tariffs
// applied.
struct Anruf {
    std::int16_t bild = 1;
    std::int16_t fenster = 0;
    std::int16_t zone = 1;
    std::int64_t sekunden = 0;
    std::optional<tarif::Datum> vorTarifbeginn;
};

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

// Throws Eingabefehler when a value is missing or contradicts another, whatever the values.
void vollstaendig(const Angaben& a);

// The call the values describe. Throws Eingabefehler for a value missing, contradicting
// another, or out of what the tariff table and the calendar hold, and for seconds beyond the
// largest count of units whose cost the display shows exactly.
Anruf anruf(const Angaben& a);

// The cost of the call, priced as the stopwatch prices its elapsed seconds.
geldanzeige::Betrag kosten(const Anruf& a);

// The warning for a call on day `d`, before the tariffs applied.
std::string warnungVorTarifbeginn(const tarif::Datum& d);

// The largest count of units whose cost in Pfennig, 12 for each, stays exact in single precision.
inline constexpr std::int64_t hoechsteEinheiten = 1'398'101;

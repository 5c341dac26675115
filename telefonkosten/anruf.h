#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "angaben.h"
#include "geldanzeige.h"
#include "tarifkalender.h"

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

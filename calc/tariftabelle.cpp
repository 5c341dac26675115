/*
 * Finds a unit length in two steps: the day type selects a list of time windows, then the window's
 * entry points to the lengths by zone. The lists are constants with static storage, so a returned
 * span stays valid.
 */
#include "tariftabelle.h"

namespace tarif {
namespace {

// An entry's position is its window index, so reordering changes the tariff found. Entries may
// share a group, as 3 and 6 do here.
constexpr Zeitfenster werktage[] = {
    {"1) 9-12 Uhr", &vor_},  {"2) 12-18 Uhr", &nach_}, {"3) 18-21 Uhr", &frei_},
    {"4) 21-2 Uhr", &mond_}, {"5) 2-5 Uhr", &nacht_},  {"6) 5-9 Uhr", &frei_},
};
constexpr Zeitfenster wochenende[] = {{"1) 5-21 Uhr", &Bfrei_}, {"2) 21-5 Uhr", &Bmond_}};
constexpr Zeitfenster feiertage[] = {{"1) 5-21 Uhr", &Cfrei_}, {"2) 21-5 Uhr", &Cmond_}};
constexpr Zeitfenster zwischen_den_jahren[] = {
    {"1) 5-9 Uhr", &Dfrei_},  {"2) 9-18 Uhr", &Dvor_},  {"3) 18-21 Uhr", &Dfrei_},
    {"4) 21-2 Uhr", &Dmond_}, {"5) 2-5 Uhr", &Dnacht_},
};

} // namespace

std::span<const Zeitfenster> zeitfenster(std::int16_t bild) {
    switch (bild) {
    case 1:
        return werktage;
    case 2:
        return wochenende;
    case 3:
        return feiertage;
    case 4:
        return zwischen_den_jahren;
    default:
        return {};
    }
}

std::optional<float> einheitslaenge(std::int16_t bild, std::int16_t zone2, float tarifzeit) {
    // Tested first because zone2 - 1 indexes the group unchecked below.
    if (zone2 < 1 || zone2 > 4) {
        return std::nullopt;
    }
    const auto liste = zeitfenster(bild);
    // The index always comes from a whole number; compare exactly, as a float.
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // An index of -1 or past the end matches no entry. Day type 1, index 0 and zone 3 give
        // vor_[2], 13 s.
        if (tarifzeit == static_cast<float>(i)) {
            return (*liste[i].gruppe)[static_cast<std::size_t>(zone2 - 1)];
        }
    }
    return std::nullopt;
}

} // namespace tarif

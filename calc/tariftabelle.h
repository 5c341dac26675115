#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The tariffs of the national network valid from 1 July 1996: the length of one
// charge unit in seconds for each day type, time window and zone.
namespace tarif {

// The price of one charge unit in DM.
inline constexpr double einheitspreis = 0.12;

inline constexpr float frei_city = 150.0f, frei_r50 = 45.0f, frei_r200 = 22.5f, frei_fern = 21.5f;
inline constexpr float vor_city = 90.0f, vor_r50 = 26.0f, vor_r200 = 13.0f, vor_fern = 12.0f;
inline constexpr float nach_city = 90.0f, nach_r50 = 30.0f, nach_r200 = 14.0f, nach_fern = 13.5f;
inline constexpr float mond_city = 240.0f, mond_r50 = 60.0f, mond_r200 = 36.0f, mond_fern = 30.0f;
inline constexpr float nacht_city = 240.0f, nacht_r50 = 120.0f, nacht_r200 = 120.0f,
                       nacht_fern = 120.0f;
inline constexpr float Bfrei_city = 150.0f, Bfrei_r50 = 45.0f, Bfrei_r200 = 22.5f,
                       Bfrei_fern = 21.5f;
inline constexpr float Bmond_city = 240.0f, Bmond_r50 = 60.0f, Bmond_r200 = 36.0f,
                       Bmond_fern = 30.0f;
inline constexpr float Cfrei_city = 150.0f, Cfrei_r50 = 45.0f, Cfrei_r200 = 36.0f,
                       Cfrei_fern = 36.0f;
inline constexpr float Cmond_city = 240.0f, Cmond_r50 = 60.0f, Cmond_r200 = 36.0f,
                       Cmond_fern = 36.0f;
inline constexpr float Dfrei_city = 150.0f, Dfrei_r50 = 45.0f, Dfrei_r200 = 36.0f,
                       Dfrei_fern = 36.0f;
inline constexpr float Dvor_city = 90.0f, Dvor_r50 = 36.0f, Dvor_r200 = 36.0f, Dvor_fern = 36.0f;
inline constexpr float Dmond_city = 240.0f, Dmond_r50 = 60.0f, Dmond_r200 = 36.0f,
                       Dmond_fern = 36.0f;
inline constexpr float Dnacht_city = 240.0f, Dnacht_r50 = 120.0f, Dnacht_r200 = 120.0f,
                       Dnacht_fern = 120.0f;

// One tariff window's unit lengths, indexed by zone - 1 (City, Region 50, Region 200, Fern).
using Gruppe = std::array<float, 4>;

inline constexpr Gruppe frei_ = {frei_city, frei_r50, frei_r200, frei_fern};
inline constexpr Gruppe vor_ = {vor_city, vor_r50, vor_r200, vor_fern};
inline constexpr Gruppe nach_ = {nach_city, nach_r50, nach_r200, nach_fern};
inline constexpr Gruppe mond_ = {mond_city, mond_r50, mond_r200, mond_fern};
inline constexpr Gruppe nacht_ = {nacht_city, nacht_r50, nacht_r200, nacht_fern};
inline constexpr Gruppe Bfrei_ = {Bfrei_city, Bfrei_r50, Bfrei_r200, Bfrei_fern};
inline constexpr Gruppe Bmond_ = {Bmond_city, Bmond_r50, Bmond_r200, Bmond_fern};
inline constexpr Gruppe Cfrei_ = {Cfrei_city, Cfrei_r50, Cfrei_r200, Cfrei_fern};
inline constexpr Gruppe Cmond_ = {Cmond_city, Cmond_r50, Cmond_r200, Cmond_fern};
inline constexpr Gruppe Dfrei_ = {Dfrei_city, Dfrei_r50, Dfrei_r200, Dfrei_fern};
inline constexpr Gruppe Dvor_ = {Dvor_city, Dvor_r50, Dvor_r200, Dvor_fern};
inline constexpr Gruppe Dmond_ = {Dmond_city, Dmond_r50, Dmond_r200, Dmond_fern};
inline constexpr Gruppe Dnacht_ = {Dnacht_city, Dnacht_r50, Dnacht_r200, Dnacht_fern};

// An entry of a day type's list of time windows, as the user sees it.
struct Zeitfenster {
    const char* label;
    const Gruppe* gruppe;
};

// The zone names of the radio buttons, indexed by zone - 1.
inline constexpr std::array<const char*, 4> zonen = {"City", "Region 50", "Region 200", "Fern"};

// The list of time windows of day type `bild` (1 to 4) in list order; empty for any other value.
std::span<const Zeitfenster> zeitfenster(std::int16_t bild);

// The unit length for day type `bild`, zone `zone2` and window index `tarifzeit`; none when
// any of them lies outside what the day type has (a zone outside 1 to 4, an index of -1).
std::optional<float> einheitslaenge(std::int16_t bild, std::int16_t zone2, float tarifzeit);

} // namespace tarif

#pragma once

#include <compare>
#include <cstdint>

// Which day type and time window of the tariff table a moment of the calendar falls in.
namespace tarif {

// A day of the Gregorian calendar.
struct Datum {
    int jahr = 1996;
    int monat = 7;
    int tag = 1;
    auto operator<=>(const Datum&) const = default;
};

// True when the day exists: a month of 1 to 12 and a day within it, leap years counted.
bool gibtEs(Datum d);

// The weekday of an existing day: 0 for Monday to 6 for Sunday.
int wochentag(Datum d);

// The day type (1 to 4, as the buttons number them) and the 0-based index of the time window
// in its list.
struct Tarifzeit {
    std::int16_t bild = 1;
    std::int16_t fenster = 0;
    bool operator==(const Tarifzeit&) const = default;
};

// The day type of an existing day: 24 to 26 December and 1 January are holidays whatever the
// weekday, then Saturday and Sunday, then the weekdays from 27 to 30 December; every other day,
// 31 December too, is a weekday. Other public holidays count by their weekday.
std::int16_t tagesartAm(Datum d);

// The time window of day type `bild` in which the hour `stunde` (0 to 23) lies, from the hours
// its label names: "4) 21-2 Uhr" holds 21:00 up to, not including, 2:00. The hours after
// midnight belong to the day given, as the lists show them. -1 when none holds it.
std::int16_t fensterUm(std::int16_t bild, int stunde);

// Both for the moment at hour `stunde` of day `d`.
Tarifzeit tarifzeitAm(Datum d, int stunde);

// The day from which the tariffs of the table apply.
inline constexpr Datum tarifbeginn{1996, 7, 1};

} // namespace tarif

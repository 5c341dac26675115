#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The costs a call must have, from the tariff table as printed: a unit of 0,12 DM for every
// started unit length. Typed here once more, so that the program's own table is checked.
namespace erwartet {

// One time window of a day type, with its unit lengths for City, Region 50, Region 200 and
// Fern in tenths of a second.
struct Fenster {
    const char* tagesart; // as the option names it
    const char* knopf;    // the day type's button
    int zeit;             // its number in the list
    const char* label;
    int zehntel[4];
};

inline const std::vector<Fenster> fenster = {
    {"werktage", "Werktage", 1, "1) 9-12 Uhr", {900, 260, 130, 120}},
    {"werktage", "Werktage", 2, "2) 12-18 Uhr", {900, 300, 140, 135}},
    {"werktage", "Werktage", 3, "3) 18-21 Uhr", {1500, 450, 225, 215}},
    {"werktage", "Werktage", 4, "4) 21-2 Uhr", {2400, 600, 360, 300}},
    {"werktage", "Werktage", 5, "5) 2-5 Uhr", {2400, 1200, 1200, 1200}},
    {"werktage", "Werktage", 6, "6) 5-9 Uhr", {1500, 450, 225, 215}},
    {"wochenende", "Sa./So.", 1, "1) 5-21 Uhr", {1500, 450, 225, 215}},
    {"wochenende", "Sa./So.", 2, "2) 21-5 Uhr", {2400, 600, 360, 300}},
    {"feiertage", "Feiertage, 24.12-26.12, 1.1", 1, "1) 5-21 Uhr", {1500, 450, 360, 360}},
    {"feiertage", "Feiertage, 24.12-26.12, 1.1", 2, "2) 21-5 Uhr", {2400, 600, 360, 360}},
    {"jahresende", "Werktage v. 27.12-30.12", 1, "1) 5-9 Uhr", {1500, 450, 360, 360}},
    {"jahresende", "Werktage v. 27.12-30.12", 2, "2) 9-18 Uhr", {900, 360, 360, 360}},
    {"jahresende", "Werktage v. 27.12-30.12", 3, "3) 18-21 Uhr", {1500, 450, 360, 360}},
    {"jahresende", "Werktage v. 27.12-30.12", 4, "4) 21-2 Uhr", {2400, 600, 360, 360}},
    {"jahresende", "Werktage v. 27.12-30.12", 5, "5) 2-5 Uhr", {2400, 1200, 1200, 1200}},
};

// The zones as options and as the buttons name them.
inline const QStringList zonen = {"city", "region50", "region200", "fern"};
inline const QStringList zonenKnoepfe = {"City", "Region 50", "Region 200", "Fern"};

// Durations in minutes that meet the unit lengths in every way: none, one, exact multiples of
// some, just past others, and the longest the field takes.
inline const std::vector<int> minuten = {0, 1, 2, 3, 7, 13, 30, 45, 59, 60, 90, 100, 299, 545};

// Pfennig of `sekunden` at a unit length of `zehntel` tenths of a second: 12 for each started unit.
inline std::int64_t pfennig(std::int64_t sekunden, int zehntel) {
    const std::int64_t einheiten = (sekunden * 10 + zehntel - 1) / zehntel;
    return einheiten * 12;
}

// "16,68" for 1668 Pfennig.
inline QString betrag(std::int64_t pf) {
    return QString("%1,%2").arg(pf / 100).arg(pf % 100, 2, 10, QChar('0'));
}

} // namespace erwartet

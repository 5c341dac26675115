#pragma once

#include <array>
#include <string>
#include <vector>

#include "dibleser.h"

// What the printed tariff tables must show, typed here from the tariff: the tests hold the
// stored pictures against this, not against the generator's or the calculation's own tables.
namespace vorgabe {

struct Band {
    int oben, unten;
    dibleser::Rgb farbe;
    std::vector<std::string> beschriftung;
    // Unit lengths in seconds: City, Region 50, Region 200, Fern.
    std::array<float, 4> laengen;
    int kostenOben;
    int beschriftungOben, beschriftungLinks;
    bool regin;
};

struct Tafel {
    int bits;
    std::vector<Band> baender;
    std::array<int, 10> kostenLinks;
    bool grotesk; // labels in the sans face, else in the serif face
    int beschriftungsabstand;
    std::string unterschrift;
};

// Thirteen ascending edges bound twelve columns. In each table kostenLinks[i] lies between entries
// i + 1 and i + 2: 85 falls between 74 and 114.
inline constexpr std::array<int, 13> spalten = {1,   74,  114, 153, 190, 225, 260,
                                                296, 335, 373, 412, 451, 508};
// Runs parallel to kopftexte, in seconds where that has minutes: 90 goes with "1,5".
inline constexpr std::array<int, 10> sekunden = {60, 90, 120, 180, 300, 360, 600, 720, 900, 1800};
inline const std::array<std::string, 10> kopftexte = {"1", "1,5", "2",  "3",  "5",
                                                      "6", "10",  "12", "15", "30"};

inline const std::array<Tafel, 4>& tafeln() {
    using namespace dibleser;
    static const std::array<Tafel, 4> t = {{
        {8,
         {{18, 76, cyan, {"Vormittag", "9 bis 12 Uhr"}, {90, 26, 13, 12}, 23, 30, 11, true},
          {76, 137, gelb, {"Nachmittag", "12 bis 18 Uhr"}, {90, 30, 14, 13.5f}, 80, 95, 12, true},
          {137,
           195,
           gruen,
           {"Freizeit", "5 bis 9 und", "18 bis 21 Uhr"},
           {150, 45, 22.5f, 21.5f},
           141,
           150,
           10,
           false},
          {195, 252, blau, {"Mondschein", "21 bis 2 Uhr"}, {240, 60, 36, 30}, 201, 208, 9, false},
          {252, 308, magenta, {"Nacht", "2 bis 5 Uhr"}, {240, 120, 120, 120}, 261, 268, 13, false}},
         {85, 123, 162, 199, 235, 270, 307, 345, 383, 423},
         true,
         14,
         "Tarifzeiten an Werktagen (Montag - Freitag)"},
        {8,
         {{18, 76, gruen, {"Freizeit", "5 bis 21 Uhr"}, {150, 45, 22.5f, 21.5f}, 23, 34, 12, true},
          {76, 137, blau, {"Mondschein", "21 bis 5 Uhr"}, {240, 60, 36, 30}, 83, 96, 14, true}},
         {82, 124, 163, 201, 233, 270, 306, 347, 383, 421},
         false,
         12,
         "Tarifzeiten an Samstagen und Sonntagen"},
        {8,
         {{18, 76, gruen, {"Freizeit", "5 bis 21 Uhr"}, {150, 45, 36, 36}, 23, 29, 11, true},
          {76, 137, blau, {"Mondschein", "21 bis 5 Uhr"}, {240, 60, 36, 36}, 83, 89, 11, false}},
         {84, 124, 164, 199, 233, 269, 307, 345, 385, 421},
         false,
         12,
         "Tarifzeiten an Feiertagen, 24.12-26.12 u. 1.1"},
        {4,
         {{18,
           76,
           gruen,
           {"Freizeit", "5 bis 9 Uhr", "18 bis 21 Uhr"},
           {150, 45, 36, 36},
           23,
           29,
           11,
           true},
          {76, 137, blau, {"Mondschein", "21 bis 2 Uhr"}, {240, 60, 36, 36}, 83, 89, 11, false},
          {137,
           195,
           gelb,
           {"Vormittag/", "Nachmittag", "9 bis 18 Uhr"},
           {90, 36, 36, 36},
           143,
           149,
           11,
           false},
          {195, 252, magenta, {"Nacht", "2 bis 5 Uhr"}, {240, 120, 120, 120}, 203, 209, 11, false}},
         {84, 124, 164, 199, 233, 269, 307, 345, 385, 421},
         false,
         12,
         "Tarifzeiten an Werktagen vom 27.12\x96 30.12"},
    }};
    return t;
}

// The cost rule in whole numbers: one unit of 12 Pfennig per started unit length. Every unit
// length is a whole number of half seconds.
inline std::string kosten(int sek, float laenge) {
    // laenge must be at least 0.5, as halbe is the divisor below.
    const int halbe = static_cast<int>(laenge * 2.0f);
    // Adding halbe - 1 rounds up: 180 s at 62.5 s gives (360 + 124) / 125 = 3 units.
    const int einheiten = (2 * sek + halbe - 1) / halbe;
    const int pfennig = 12 * einheiten;
    const int rest = pfennig % 100;
    // A rest below 10 needs its leading zero: 108 Pfennig becomes "1,08", not "1,8".
    return std::to_string(pfennig / 100) + (rest < 10 ? ",0" : ",") + std::to_string(rest);
}

} // namespace vorgabe

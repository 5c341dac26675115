#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "leinwand.h"
#include "raster.h"
#include "schrift.h"
#include "tariftabelle.h"

// The printed tariff tables of the four day types: their layout and how they are drawn.
namespace bilder {

inline constexpr int tafelBreite = 509;
inline constexpr int tafelHoehe = 328;

// The vertical grid lines: label column, ten duration columns, zone column.
inline constexpr std::array<int, 13> spaltenlinien = {1,   74,  114, 153, 190, 225, 260,
                                                      296, 335, 373, 412, 451, 508};
inline constexpr int kopfOben = 1;
inline constexpr int kopfUnten = 18;
// The rows of the header durations and of "Region", and the row of the captions' capitals.
inline constexpr int kopfZiffernOben = 8;
inline constexpr int unterschriftOben = 312;
// The cost lines of a cell, and the zone names beside them, follow each other this far apart.
inline constexpr int kostenZeilenabstand = 12;

// The durations of the ten columns in minutes, and their header texts.
inline constexpr std::array<double, 10> minuten = {1, 1.5, 2, 3, 5, 6, 10, 12, 15, 30};
inline constexpr std::array<std::string_view, 10> kopftexte = {"1", "1,5", "2",  "3",  "5",
                                                               "6", "10",  "12", "15", "30"};
inline constexpr std::string_view kopfZone = "Region";

// One tariff window of a picture: a band across the table between two grid lines.
struct Band {
    int oben;
    int unten;
    Farbe farbe;
    std::vector<std::string_view> beschriftung;
    const tarif::Gruppe* gruppe;
    // Top row of the first line of costs and of the zone names.
    int kostenOben;
    // Top row of the first label line and its left edge.
    int beschriftungOben;
    int beschriftungLinks;
    // The second zone name of this band is printed "Regin 50".
    bool regin;
};

struct Tafel {
    int nummer;
    int bitsProPixel;
    std::vector<Band> baender;
    // Left edge of the costs in each duration column.
    std::array<int, 10> kostenLinks;
    const Schrift* beschriftungsschrift;
    int beschriftungsabstand;
    std::string_view unterschrift;
};

// Picture `bild` (1 to 4); none for any other value.
const Tafel* tafel(int bild);

// The left edge of the zone names in band `index` of a picture.
int zonenLinks(std::size_t index);
// The zone names of a band, top to bottom.
std::array<std::string_view, 4> zonennamen(const Band& band);

// The cost of a call of `min` minutes at a unit length of `laenge` seconds as it is printed,
// "0,12" or "16,68".
std::string kostentext(double min, float laenge);

// The left column of a text of width `breite` centred between two grid lines.
int zentriert(int linieLinks, int linieRechts, int breite);

// Picture `t` on any canvas, at the plain size on a raster.
void zeichne(Leinwand& l, const Tafel& t);
Raster zeichne(const Tafel& t);

} // namespace bilder

/*
 * Holds the layout of the four pictures as one constant table and answers lookups in it. tafel
 * hands out a pointer into that table; for a band taken from it, zonennamen and zonenLinks supply
 * the wording and left edge of the zone names.
 */
#include "tafelzeichnung.h"

namespace bilder {

namespace {

using F = Farbe;

// Built on the first call and kept to the end of the program, so pointers into it stay valid.
const std::array<Tafel, 4>& tafeln() {
    // Entries are positional and follow the member order of Tafel and Band. The first band lies
    // between rows 18 and 76, has its four cost lines at 23, 35, 47 and 59, and its label from row
    // 30, column 11. A band's lower row is the next band's upper row; the lowest one, 308, stays
    // above the caption at 312. In the last caption the space after \x96 also ends the hex escape,
    // which would otherwise take in the digits of 30.
    static const std::array<Tafel, 4> alle = {{
        {1,
         8,
         {
             {18, 76, F::cyan, {"Vormittag", "9 bis 12 Uhr"}, &tarif::vor_, 23, 30, 11, true},
             {76, 137, F::gelb, {"Nachmittag", "12 bis 18 Uhr"}, &tarif::nach_, 80, 95, 12, true},
             {137,
              195,
              F::dunkelgruen,
              {"Freizeit", "5 bis 9 und", "18 bis 21 Uhr"},
              &tarif::frei_,
              141,
              150,
              10,
              false},
             {195, 252, F::blau, {"Mondschein", "21 bis 2 Uhr"}, &tarif::mond_, 201, 208, 9, false},
             {252, 308, F::magenta, {"Nacht", "2 bis 5 Uhr"}, &tarif::nacht_, 261, 268, 13, false},
         },
         {85, 123, 162, 199, 235, 270, 307, 345, 383, 423},
         &grotesk(),
         14,
         "Tarifzeiten an Werktagen (Montag - Freitag)"},
        {2,
         8,
         {
             {18,
              76,
              F::dunkelgruen,
              {"Freizeit", "5 bis 21 Uhr"},
              &tarif::Bfrei_,
              23,
              34,
              12,
              true},
             {76, 137, F::blau, {"Mondschein", "21 bis 5 Uhr"}, &tarif::Bmond_, 83, 96, 14, true},
         },
         {82, 124, 163, 201, 233, 270, 306, 347, 383, 421},
         &antiqua(),
         12,
         "Tarifzeiten an Samstagen und Sonntagen"},
        {3,
         8,
         {
             {18,
              76,
              F::dunkelgruen,
              {"Freizeit", "5 bis 21 Uhr"},
              &tarif::Cfrei_,
              23,
              29,
              11,
              true},
             {76, 137, F::blau, {"Mondschein", "21 bis 5 Uhr"}, &tarif::Cmond_, 83, 89, 11, false},
         },
         {84, 124, 164, 199, 233, 269, 307, 345, 385, 421},
         &antiqua(),
         12,
         "Tarifzeiten an Feiertagen, 24.12-26.12 u. 1.1"},
        {4,
         4,
         {
             {18,
              76,
              F::dunkelgruen,
              {"Freizeit", "5 bis 9 Uhr", "18 bis 21 Uhr"},
              &tarif::Dfrei_,
              23,
              29,
              11,
              true},
             {76, 137, F::blau, {"Mondschein", "21 bis 2 Uhr"}, &tarif::Dmond_, 83, 89, 11, false},
             {137,
              195,
              F::gelb,
              {"Vormittag/", "Nachmittag", "9 bis 18 Uhr"},
              &tarif::Dvor_,
              143,
              149,
              11,
              false},
             {195, 252, F::magenta, {"Nacht", "2 bis 5 Uhr"}, &tarif::Dnacht_, 203, 209, 11, false},
         },
         {84, 124, 164, 199, 233, 269, 307, 345, 385, 421},
         &antiqua(),
         12,
         "Tarifzeiten an Werktagen vom 27.12\x96 30.12"},
    }};
    return alle;
}

} // namespace

const Tafel* tafel(int bild) {
    // Without the first test 0 would pass the size test and give index -1.
    if (bild < 1 || static_cast<std::size_t>(bild) > tafeln().size()) {
        return nullptr;
    }
    return &tafeln()[static_cast<std::size_t>(bild - 1)];
}

int zonenLinks(std::size_t index) {
    return index == 0 ? 458 : 460;
}

std::array<std::string_view, 4> zonennamen(const Band& band) {
    return {tarif::zonen[0], band.regin ? "Regin 50" : tarif::zonen[1], tarif::zonen[2],
            tarif::zonen[3]};
}

} // namespace bilder

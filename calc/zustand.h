#pragma once

#include <cstdint>

// The calculation state of the program, with its starting values.
struct Zustand {
    // Selections.
    std::int16_t bild = 1;  // day type 1 to 4
    std::int16_t zone2 = 0; // zone 1 to 4, 0 while none has been chosen
    float tarifzeit = 0;    // index of the selected time window, -1 when none

    // The entered duration.
    std::int16_t eingabe_in_zahl = 0; // minutes, 0 to 545
    float eingabe_in_zahl2 = 0;       // the same in seconds

    // Cost of the entered duration and its display.
    long double geld = 0;
    long double geldalt = 0;
    float geld2 = 0;
    long double rest = 0;

    // The stopwatch.
    std::int16_t stoppen = 0;
    std::int32_t start_zeit = 0;
    std::int32_t start_zeit2 = 0;
    std::int32_t stop_zeit = 0;
    std::int32_t stop_zeit2 = 0;
    long double gzeit = 0;
    long double sekzeit = 0;
    long double geldm = 0;
    float geld2m = 0;
    long double rest2 = 0;
    // The elapsed time of the step before, against which the next step finds the limit.
    long double gzeit_vorher = 0;
    // The stopwatch has made a step since its last Start: its figures are shown.
    bool gelaufen = false;
};

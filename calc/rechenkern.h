#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "geldanzeige.h"
#include "zustand.h"

// What a recalculation asks of the window beyond showing the new figures.
struct Schritt {
    bool feldLeeren = false; // the field held a number outside 0 to 545
    bool piepen = false;     // the stopwatch reached the entered duration
    bool operator==(const Schritt&) const = default;
};

// What the window shows of the calculation: the picture's day type, the zone, the entered
// duration as counted, the stopwatch's state, the cost of the entered duration and, once the
// stopwatch has made a step since its Start, its time and cost; from a recalculation, also
// what it asks of the window.
struct Anzeige {
    std::int16_t bild = 1;
    std::int16_t zone = 0;
    std::int16_t dauer = 0;
    // Running: after Start, until Stop. Neither Start nor Stop was given yet (`bereit`), and
    // both buttons are enabled.
    bool laeuft = false;
    bool bereit = true;
    geldanzeige::Betrag kosten;
    bool stoppuhr = false;
    std::int32_t minuten = 0;
    std::int16_t sekunden = 0;
    geldanzeige::Betrag stoppuhrKosten;
    // The clock's reading (`Eingaben::uhr`) at which the running stopwatch reaches the entered
    // duration and beeps; -1 while no limit lies ahead (stopped, no duration, no zone or time
    // window, or the limit reached or below the time already counted).
    std::int32_t grenzeUm = -1;
    Schritt schritt;
    bool operator==(const Anzeige&) const = default;
};

// What a recalculation reads: the duration field's text, the 0-based index of the selected time
// window
// (-1 for none) and a clock in whole seconds that never goes back.
struct Eingaben {
    std::string_view feld;
    std::int16_t auswahl = -1;
    std::int32_t uhr = 0;
};

// "2 M. 5 S.": the stopwatch's time as shown, and the same with its cost after a comma.
std::string zeitText(const Anzeige& a);
std::string stoppuhrText(const Anzeige& a);

// The recalculation that runs whenever an input changes or the stopwatch's second does: the
// cost of the entered duration and the stopwatch. It takes the window's inputs as values and
// computes values only; the window shows them.
class Rechenkern {
public:
    // One recalculation: the field and the selection, the unit length looked up, the figures
    // and what the window is to do.
    Anzeige Berechnung(const Eingaben& e);
    // The cost of the entered duration at unit length `x`, then the stopwatch step at the
    // clock's reading `uhr`; true when the stopwatch reached the limit.
    bool rechne(float x, std::int32_t uhr);
    // Start and Stop of the stopwatch, Start at the clock's reading `uhr`.
    void CmStart(std::int32_t uhr);
    void CmStop();
    // The choice of day type (1 to 4) and zone (1 to 4), which the next recalculation uses.
    void tagesart(std::int16_t n);
    void zone(std::int16_t n);
    // The duration counted by the last recalculation, stepped by `n` minutes and held within 0 to
    // 545; false when it stays as it was. The window writes it into the field, which the next
    // recalculation reads.
    bool dauerSchritt(std::int16_t n);

    // The figures as the state stands now; the limit as the last recalculation found it.
    Anzeige anzeige() const;
    const Zustand& zustand() const { return z; }

private:
    bool stoppuhrSchritt(float x, std::int32_t uhr);
    // The entered duration is a limit the running stopwatch has yet to reach.
    bool grenzeVoraus() const;

    Zustand z;
    // The last recalculation found a unit length: the running stopwatch steps.
    bool gezaehlt = false;
    // Start or Stop has been given.
    bool bedient = false;
};

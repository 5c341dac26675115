#pragma once

#include <string>

#include "fensterdienste.h"
#include "geldanzeige.h"
#include "zustand.h"

// What the window shows of the calculation: the picture's day type, the cost of the entered
// duration and, once the stopwatch has made a step since its Start, its time and cost.
struct Anzeige {
    std::int16_t bild = 1;
    geldanzeige::Betrag kosten;
    bool stoppuhr = false;
    std::int32_t minuten = 0;
    std::int16_t sekunden = 0;
    geldanzeige::Betrag stoppuhrKosten;
    bool operator==(const Anzeige&) const = default;
};

// What a tick asks of the window beyond showing the new figures.
struct Schritt {
    bool feldLeeren = false; // the field held a number outside 0 to 545
    bool piepen = false;     // the stopwatch reached the entered duration
};

// The recalculation that runs whenever an input changes or the stopwatch's second does: the
// cost of the entered duration and the stopwatch, written against what they need of the main
// window. It computes values only; the window shows them.
class Rechenkern {
public:
    explicit Rechenkern(Fensterdienste& fenster) : fenster(fenster) {}

    // One tick: read the field and the selection, look the unit length up and compute.
    Schritt Berechnung();
    // The cost of the entered duration at unit length `x`, then the stopwatch step; true when
    // the stopwatch reached the limit.
    bool rechne(float x);
    void CmStart();
    void CmStop();

    Anzeige anzeige() const;
    Zustand& zustand() { return z; }
    const Zustand& zustand() const { return z; }

private:
    bool stoppuhrSchritt(float x);

    Fensterdienste& fenster;
    Zustand z;
    std::string str;
};

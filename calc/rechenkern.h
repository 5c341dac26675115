#pragma once

#include <string>

#include "fensterdienste.h"
#include "zustand.h"

// The recalculation that runs on every timer tick, the cost of the entered duration and the
// stopwatch, written against what they need of the main window.
class Rechenkern {
public:
    explicit Rechenkern(Fensterdienste& fenster) : fenster(fenster) {}

    // One tick: read the field and the selection, look the unit length up, compute and draw.
    void Berechnung();
    // The cost of the entered duration at unit length `x`, then the stopwatch step.
    void rechne(float x);
    void CmStart();
    void CmStop();
    // The cost of the entered duration as last computed, as the repaint draws it.
    void kostenZeichnen();

    Zustand& zustand() { return z; }
    const Zustand& zustand() const { return z; }

private:
    void stoppuhrSchritt(float x);

    Fensterdienste& fenster;
    Zustand z;
    std::string str;
};

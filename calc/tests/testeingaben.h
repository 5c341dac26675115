#pragma once

#include <cstdint>
#include <string>

#include "rechenkern.h"

// The window's inputs as a test sets them: the field's text, the selection and the clock.
struct Testeingaben {
    std::string feld;
    std::int16_t auswahl = -1;
    std::int32_t zeit = 1000;

    Eingaben operator()() const { return {feld, auswahl, zeit}; }
};

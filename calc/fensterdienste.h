#pragma once

#include <cstdint>
#include <string>

// What the calculation reads from the main window and the few things it sets there.
class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;

    // Copies the duration field's text into `str` (reused from tick to tick).
    virtual void eingabeLesen(std::string& str) = 0;
    // 0-based index of the selected time window, -1 when none is selected.
    virtual std::int16_t auswahlIndex() = 0;
    // Enables or greys out the buttons "Start" and "Stop".
    virtual void startAktivieren(bool aktiv) = 0;
    virtual void stopAktivieren(bool aktiv) = 0;
    // A clock in whole seconds that never goes back, whatever the system time does.
    virtual std::int32_t uhr() = 0;
};

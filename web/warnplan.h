#pragma once

#include <cstdint>
#include <functional>

// The browser's plan of the warning. A hidden tab's timers run once a minute at most, so the
// tones are put on the page's audio clock ahead, whenever the limit ahead changes, rather than
// started by the step that reaches the limit.
class Warnplan {
public:
    // What the page is told: everything it has planned is called off; one tone begins in
    // this many milliseconds.
    struct Seite {
        std::function<void()> absagen;
        std::function<void(double inMs)> ton;
    };
    explicit Warnplan(Seite seite);

    // As warnton::planen, warnton::erreicht and warnton::absagen.
    void planen(std::int32_t grenzeUm, const std::function<std::int64_t()>& jetztMs);
    void erreicht();
    void absagen();

private:
    void toene(double inMs);

    Seite seite;
    // The limit the planned tones are for, -1 for none (or for tones that are no longer
    // called off).
    std::int32_t geplantFuer = -1;
};

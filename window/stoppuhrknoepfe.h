#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QTimer;
struct Anzeige;

// What follows the stopwatch's state as the core reports it: "Start" enabled unless it runs,
// "Stop" while it runs and before the first Start or Stop, and the window's only timer, the
// child "wecker", set for the next second the running stopwatch shows.
class Stoppuhrknoepfe {
public:
    // `schritt` runs when the timer fires.
    Stoppuhrknoepfe(QObject* fenster, QAbstractButton* start, QAbstractButton* stop,
                    std::function<void()> schritt);

    // As `a` says, at the clock's reading `jetzt` in milliseconds.
    void folgen(const Anzeige& a, std::int64_t jetzt);

private:
    QAbstractButton* start;
    QAbstractButton* stop;
    QTimer* wecker;
};

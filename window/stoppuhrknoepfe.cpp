/*
 * Turns the stopwatch state passed to folgen into the enabled state of two buttons and one
 * single-shot timer, which each call sets again or stops.
 */
#include "stoppuhrknoepfe.h"

#include <QAbstractButton>
#include <QTimer>

#include "rechenkern.h"

Stoppuhrknoepfe::Stoppuhrknoepfe(QObject* fenster, QAbstractButton* start, QAbstractButton* stop,
                                 std::function<void()> schritt)
    : start(start), stop(stop), wecker(new QTimer(fenster)) {
    wecker->setObjectName("wecker");
    wecker->setSingleShot(true);
    wecker->setTimerType(Qt::PreciseTimer);
    QObject::connect(wecker, &QTimer::timeout, fenster, std::move(schritt));
}

void Stoppuhrknoepfe::folgen(const Anzeige& a, std::int64_t jetzt) {
    // A button is disabled before the other is enabled: the focus it gives up goes over.
    const bool startFrei = !a.laeuft, stopFrei = a.laeuft || a.bereit;
    for (const bool frei : {false, true}) {
        if (startFrei == frei) {
            start->setEnabled(frei);
        }
        if (stopFrei == frei) {
            stop->setEnabled(frei);
        }
    }
    if (a.laeuft) {
        // The wait lasts up to the next full second of the clock: 12345 gives 1000 - 345 = 655 ms,
        // and 12000 gives a whole 1000.
        wecker->start(static_cast<int>(1000 - jetzt % 1000));
    } else {
        wecker->stop();
    }
}

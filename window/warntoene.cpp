#include <QCoreApplication>
#include <QTimer>

#include "piep.h"
#include "warntoene.h"
#include "warnton.h"

namespace {

struct Folge {
    bool laeuft = false;
    // Tones still to sound.
    int offen = 0;
    // The sound system failed: the rest as the platform's beep.
    bool glocke = false;
};
Folge folge;

// Each tone's time: how the last one went, then the next, or after the last only the look at it.
void weiter() {
    if (!folge.glocke) {
        const piep::Ausgang a = piep::letzterTon();
        folge.glocke = a != piep::Ausgang::klingt;
        if (a == piep::Ausgang::aufgegeben) {
            // That tone sounds now, as the platform's beep.
            ++folge.offen;
        }
    }
    if (folge.offen == 0) {
        folge.laeuft = false;
        return;
    }
    --folge.offen;
    if (folge.glocke) {
        piep::glocke();
    } else {
        piep::ton();
    }
    QTimer::singleShot(warntoene::abstandMs, QCoreApplication::instance(), weiter);
}

} // namespace

// The desktop's timers wake the window on time: the tones start with the step that reaches the
// limit. `warntoene::anzahl` tones, one every `warntoene::abstandMs`, through the sound system;
// once it has failed one or has not started it by the next one's time, that tone and the rest
// sound as the platform's beep. A warning asked for while one sounds is dropped.
namespace warnton {

void planen(std::int32_t, const std::function<std::int64_t()>&) {}

void erreicht() {
    if (folge.laeuft || !QCoreApplication::instance()) {
        return;
    }
    folge = {true, warntoene::anzahl - 1, false};
    piep::ton();
    QTimer::singleShot(warntoene::abstandMs, QCoreApplication::instance(), weiter);
}

void absagen() {
    folge.offen = 0;
}

} // namespace warnton

#pragma once

// The pieces the warning (window/warntoene.cpp) is made of.
namespace piep {
// One tone: the desktop's bell sound from the freedesktop sound theme, or the platform's beep
// where no sound system answers. Returns at once and never waits for the sound system, which
// may hang: it is asked on a thread of its own, and a tone it has not started within 2 s, or
// that failed, sounds as the platform's beep instead. The sound system is asked again at the
// next tone. A machine without sound stays silent without a word.
void ton();
// The platform's beep.
void glocke();
enum class Ausgang {
    klingt,     // started by the sound system, or still sounding
    ersetzt,    // failed, and the platform's beep sounded in its place
    aufgegeben, // failed or not started yet, and given up now: nothing sounded for it
};
// What became of the last tone.
Ausgang letzterTon();
} // namespace piep

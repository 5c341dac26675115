#pragma once

// The standard short beep: the desktop's bell sound from the freedesktop sound theme, or the
// platform's beep where no sound system answers. Returns at once and never waits for the sound
// system, which may hang: it is asked on a thread of its own, and a beep it has not started
// within 2 s, or that failed, sounds as the platform's beep instead. The sound system is asked
// again at the next beep. While one beep sounds, further requests are dropped. A machine
// without sound stays silent without a word.
void MessageBeep(int art);

// The warning at a limit: `warntoene::anzahl` tones, one every `warntoene::abstandMs`, through
// the sound system; once it has failed one or has not started it by the next one's time, that
// tone and the rest sound as the platform's beep. A warning asked for while one sounds is
// dropped.
void Warntoene();

// The pieces the warning is made of.
namespace piep {
// One tone through the sound system, as MessageBeep but whether or not the last one is over.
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

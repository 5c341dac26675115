#pragma once

// The standard short beep: the desktop's bell sound from the freedesktop sound theme, or the
// platform's beep where no sound system answers. Returns at once and never waits for the sound
// system, which may hang: it is asked on a thread of its own, and a beep it has not started
// within 2 s, or that failed, sounds as the platform's beep instead. The sound system is asked
// again at the next beep. While one beep sounds, further requests are dropped. A machine
// without sound stays silent without a word.
void MessageBeep(int art);

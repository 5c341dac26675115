#pragma once

// The standard short beep: the desktop's bell sound from the freedesktop sound theme, or the
// platform's beep where no sound system answers. Returns at once; while one beep sounds,
// further requests are dropped. A machine without sound stays silent without a word.
void MessageBeep(int art);

// Beeps requested and beeps started since the program began; for tests.
struct Piepzaehler {
    long verlangt = 0;
    long begonnen = 0;
};
Piepzaehler piepzaehler();

#pragma once

#include <string>

// Makes the C library's character type UTF-8 when the environment gives none (LANG unset, "C",
// "POSIX", an 8-bit locale or one not installed). Qt 6 hands its texts to Xlib as UTF-8 whatever
// the locale, and Xlib converts a window's title for WM_NAME by the C library's LC_CTYPE: under
// "C" it takes each UTF-8 byte for a Latin-1 character, and "Telefongebühren" reaches the
// window manager as "TelefongebÃ¼hren". Only LC_CTYPE changes: numbers, texts and messages stay
// as the environment has them. The application's start sets the locale from the environment
// afresh, and Qt 6.8 warns there in four lines of any locale that is not UTF-8; so the choice
// goes into the environment, as LC_CTYPE, and this is to be called before the application
// exists. Returns one line to print about the switch, or an empty string: nothing is said when
// LC_CTYPE was UTF-8 already, or was "C" or "POSIX" (no locale chosen at all).
std::string zeichensatzAufUtf8();

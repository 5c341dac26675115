#!/bin/sh
# makensis for CPack, making a 64-bit Unicode installer from the UTF-8 script CPack writes:
# the 64-bit one also runs where Wine has no 32-bit part, and the umlauts come out right.
exec makensis -INPUTCHARSET UTF8 "-XTarget amd64-unicode" "$@"

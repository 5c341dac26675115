#!/usr/bin/env bash
# The title of every window as a window manager reads it, the ICCCM title (Latin-1 or compound
# text, converted by Xlib) and _NET_WM_NAME (UTF-8), under the locale given: LANG unset, or LANG set
# to the value given, with no LC_* beside it. The program runs on a virtual X server; xprop
# reads the titles in C.UTF-8. Welcome dialog, main window, "Information" and "Begriffe" by
# their buttons, and the question on Ctrl+Q, answered Yes. Its standard error carries no
# complaint about the locale.
# Usage: fenstertitel_xvfb.sh PROGRAM ANORDNUNG WORK_DIR unset|LANG_VALUE
set -u
programm=$1 ANORDNUNG=$2 arbeit=$3 sprache=$4

mkdir -p "$arbeit"
hier="$(dirname "$0")"
source "$hier/../../scripts/e2e.sh"
source "$hier/../../scripts/anordnung.sh"
werkzeuge xdotool xprop
orte_pruefen Info Begriffe
umstand() { echo "LANG $sprache"; }
xvfb_bereit
# eigenschaft WINDOW NAME: the property's text as xprop prints it in UTF-8, without the quotes.
eigenschaft() {
    LC_ALL=C.UTF-8 xprop -id "$1" -notype "$2" 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
}
# The X11 property of the ICCCM title, which older window managers and tools read.
icccm_titel=WM_NAME
# titel TITLE: waits for a visible window of the program whose _NET_WM_NAME is TITLE, checks
# that its ICCCM title reads the same and prints the window's id. It runs in a command
# substitution: its failure goes to standard error, and the caller ends too.
titel() {
    local erwartet=$1 w i
    for ((i = 0; i < 100; i++)); do
        for w in $(xdotool search --onlyvisible --pid "$prog" 2>/dev/null); do
            if [ "$(eigenschaft "$w" _NET_WM_NAME)" = "$erwartet" ]; then
                local alt
                alt=$(eigenschaft "$w" "$icccm_titel")
                [ "$alt" = "$erwartet" ] ||
                    scheitern "the window \"$erwartet\" has the ICCCM title \"$alt\" ($(xprop -id "$w" "$icccm_titel"))" >&2
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
    done
    local namen=""
    for w in $(xdotool search --onlyvisible --pid "$prog" 2>/dev/null); do
        namen+=" \"$(eigenschaft "$w" _NET_WM_NAME)\""
    done
    scheitern "no window \"$erwartet\" within 10 s; the program shows:${namen:- nothing}" >&2
}
tasten() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    sleep 0.2
    shift
    xdotool key "$@"
}
klick() { # WINDOW NAME: clicks the middle of the control NAME in the main window
    local x y
    read -r x y <<<"$(mitte "$2")"
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + x)) $((Y + y)) click 1
}

umgebung=(env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LC_NUMERIC)
[ "$sprache" = unset ] || umgebung+=("LANG=$sprache")
"${umgebung[@]}" QT_QPA_PLATFORM=xcb "$programm" >"$arbeit/programm.log" 2>&1 &
prog=$!
mitnehmen "$prog"

w=$(titel "Telefontarife ab 1. Juli 1996") || exit 1
tasten "$w" Return
haupt=$(titel "Telefongebühren ab 1. Juli 1996 - Alle Angaben ohne Gewähr") || exit 1
for dialog in Information Begriffe; do
    klick "$haupt" "${dialog/Information/Info}"
    w=$(titel "$dialog") || exit 1
    tasten "$w" Return
done
tasten "$haupt" ctrl+q
w=$(titel "Telefongebühren") || exit 1
tasten "$w" Return
beendet "$prog" "Ctrl+Q and Yes"
if grep -i -E "locale|utf-8|gebietsschema" "$arbeit/programm.log"; then
    scheitern "standard error speaks of the locale"
fi
echo "PASS (LANG $sprache): every title reads right in the ICCCM title and _NET_WM_NAME"

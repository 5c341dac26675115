#!/usr/bin/env bash
# Two monitors of one X screen (xrandr --setmonitor), the right one at twice the density
# (QT_SCREEN_SCALE_FACTORS): the window moved onto it is twice its logical size in device
# pixels and shows, pixel for pixel, what a window started at ratio 2 shows; moved back, it is
# its logical size again and shows what it showed before.
# Usage: zwei_monitore_xvfb.sh PROGRAM WORK_DIR
set -u
programm=$1 arbeit=$2
rm -rf "$arbeit" && mkdir -p "$arbeit"
source "$(dirname "$0")/../../scripts/e2e.sh"
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
werkzeuge xdotool xwininfo xrandr import compare
mkdir -m 700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR=$arbeit/laufzeit QT_QPA_PLATFORM=xcb

# starten ENV...: the program with ENV, past the welcome dialog; prints its main window's id.
starten() {
    env "$@" "$programm" >"$arbeit/programm.log" 2>&1 &
    prog=$!
    mitnehmen "$prog"
    wait_for_window "$prog" 20 "Telefontarife" >/dev/null || return 1
    xdotool key Return
    wait_for_window "$prog" 10 "Alle Angaben ohne"
}
# groesse WINDOW: "WxH" of the window.
groesse() { xwininfo -id "$1" | awk '/Width:/ {b = $2} /Height:/ {h = $2} END {print b "x" h}'; }
# bild WINDOW NAME: the window's pixels as the screen shows them, in $arbeit/NAME.png.
bild() { sleep 0.5; import -window "$1" "$arbeit/$2.png" || scheitern "no screenshot of $2"; }
# gleich A B: the two pictures differ in no pixel.
gleich() {
    local n
    n=$(compare -metric AE "$arbeit/$1.png" "$arbeit/$2.png" "$arbeit/$1-$2.png" 2>&1)
    echo "$1 against $2: $n pixels differ"
    [ "$n" = 0 ] || scheitern "$1 is not $2 (see $arbeit/$1-$2.png)"
}

# What a window started at ratio 2 shows, on a screen of that ratio alone.
xvfb_bereit 3200x1200
starten QT_SCALE_FACTOR=2 >"$arbeit/fenster" && fenster=$(cat "$arbeit/fenster") &&
    [ -n "$fenster" ] || scheitern "no main window at ratio 2"
doppelt=$(groesse "$fenster")
bild "$fenster" doppelt
stop_process "$prog"
xvfb_stop

xvfb_bereit 3200x1200
xrandr --setmonitor LINKS 1600/423x1200/317+0+0 none >/dev/null &&
    xrandr --setmonitor RECHTS 1600/423x1200/317+1600+0 none >/dev/null ||
    scheitern "no two monitors"
starten "QT_SCREEN_SCALE_FACTORS=LINKS=1;RECHTS=2" >"$arbeit/fenster" &&
    fenster=$(cat "$arbeit/fenster") && [ -n "$fenster" ] || scheitern "no main window"
# On the left the window has its logical size, on the right twice that, as at ratio 2.
einfach=$(groesse "$fenster")
b=${einfach%x*} h=${einfach#*x}
[ "$doppelt" = "$((b * 2))x$((h * 2))" ] ||
    scheitern "at ratio 2 the window is $doppelt, on the left at ratio 1 $einfach"
bild "$fenster" links
for runde in 1 2; do
    xdotool windowmove "$fenster" 1700 50
    for _ in $(seq 50); do
        [ "$(groesse "$fenster")" = "$doppelt" ] && break
        sleep 0.1
    done
    echo "round $runde, on the right: $(groesse "$fenster")"
    [ "$(groesse "$fenster")" = "$doppelt" ] ||
        scheitern "on the right the window is $(groesse "$fenster"), not $doppelt"
    bild "$fenster" rechts$runde
    gleich rechts$runde doppelt
    xdotool windowmove "$fenster" 100 50
    for _ in $(seq 50); do
        [ "$(groesse "$fenster")" = "$einfach" ] && break
        sleep 0.1
    done
    echo "round $runde, back on the left: $(groesse "$fenster")"
    [ "$(groesse "$fenster")" = "$einfach" ] ||
        scheitern "back on the left the window is $(groesse "$fenster"), not $einfach"
    bild "$fenster" zurueck$runde
    gleich zurueck$runde links
done
echo "PASS"

#!/usr/bin/env bash
# Starts the real program under Wayland, on weston's headless backend (no X server), closes the
# welcome dialog with Return, clicks a request (Werktage, "1) 9-12 Uhr", Region 200, 30
# minutes) and compares the cost line of the window's own pixels with the reference drawing,
# then ends the program with "Ende" and Yes. Every window it shows must have the desktop id as
# its app_id: seen by the compositor and in the program's own requests (WAYLAND_DEBUG).
# The headless backend has no input devices: the module MODULE (weston_fernsteuerung.c) adds
# a seat and presses the keys and clicks. Qt's client-side decorations are off, so that the
# surface is the window's client area, as on X without a window manager. The positions come
# from the build's table of them, the tool ANORDNUNG.
# Usage: e2e_weston.sh PROGRAM MODULE REFERENCE_TOOL ANORDNUNG WORK_DIR
set -u
programm=$1 modul=$2 referenz=$3 arbeit=$5
export ANORDNUNG=$4
app_id=de.telefongebuehren.Telefongebuehren
hauptfenster="Telefongebühren ab 1. Juli 1996"

mkdir -p "$arbeit" && rm -rf "${arbeit:?}"/*
source "$(dirname "$0")/../../scripts/e2e.sh"
source "$(dirname "$0")/../../scripts/anordnung.sh"
werkzeuge weston convert compare
orte_pruefen Werktage Uhrzeit-Liste "Region 200" Dauer Ende kosten
laufzeit=$(mktemp -d "${TMPDIR:-/tmp}/telefongebuehren-wayland.XXXXXX")
chmod 700 "$laufzeit"
nachher() {
    exec 3>&- 2>/dev/null
    rm -rf "$laufzeit"
}
# The program's log is mostly its Wayland requests: the lines between them.
programmlog=""
befund() {
    grep -i "fernsteuerung\|error" "$arbeit/weston.log" 2>/dev/null | tail -n 20
    grep -v '^\[' "$arbeit/programm.log" 2>/dev/null | tail -n 20
}

mkfifo "$arbeit/befehle"
: >"$arbeit/antworten"
XDG_RUNTIME_DIR=$laufzeit TG_WESTON_BEFEHLE=$arbeit/befehle TG_WESTON_ANTWORTEN=$arbeit/antworten \
    weston --backend=headless-backend.so --use-pixman --no-config --socket=telefongebuehren \
    --width=1024 --height=768 --modules="$modul" --log="$arbeit/weston.log" >/dev/null 2>&1 &
weston_pid=$!
mitnehmen "$weston_pid"
for _ in $(seq 100); do
    [ -S "$laufzeit/telefongebuehren" ] && grep -q "fernsteuerung: reading" "$arbeit/weston.log" &&
        break
    kill -0 "$weston_pid" 2>/dev/null || scheitern "weston ended at start"
    sleep 0.1
done
[ -S "$laufzeit/telefongebuehren" ] || scheitern "weston offers no Wayland socket"
exec 3>"$arbeit/befehle"

# befehl FIELD...: sends one command (fields joined by tabs) and prints its answer without
# the closing ".".
befehl() {
    local vorher zeile
    vorher=$(wc -l <"$arbeit/antworten")
    (IFS=$'\t'; printf '%s\n' "$*") >&3
    for _ in $(seq 200); do
        zeile=$(tail -n +"$((vorher + 1))" "$arbeit/antworten" | grep -nx '\.' | head -n1 | cut -d: -f1)
        if [ -n "$zeile" ]; then
            tail -n +"$((vorher + 1))" "$arbeit/antworten" | head -n "$((zeile - 1))"
            return 0
        fi
        sleep 0.05
    done
    scheitern "weston does not answer '$*'"
}
# The windows on the screen, one a line: title, app_id, x, y, width, height.
fenster() { befehl fenster | sed '$d'; }
# fenster_da TITLE: whether a window whose title begins so is on the screen.
fenster_da() { fenster | cut -f1 | grep -q "^$1"; }
# warte_auf_titel TITLE: waits up to 10 s for a window whose title begins so.
warte_auf_titel() {
    for _ in $(seq 100); do
        fenster_da "$1" && return 0
        sleep 0.1
    done
    return 1
}
ok() { [ "$(befehl "$@" | tail -n1)" = ok ] || scheitern "$* failed: $(befehl "$@")"; }
# Every window on the screen now has the desktop id as its app_id.
app_ids_pruefen() {
    local falsch
    falsch=$(fenster | awk -F'\t' -v id="$app_id" '$2 != id {print $1 " (" $2 ")"}')
    [ -z "$falsch" ] || scheitern "windows without the app_id $app_id: $falsch"
}

XDG_RUNTIME_DIR=$laufzeit WAYLAND_DISPLAY=telefongebuehren QT_QPA_PLATFORM=wayland \
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 WAYLAND_DEBUG=1 timeout 60 "$programm" \
    >"$arbeit/programm.log" 2>&1 &
prog=$!
mitnehmen "$prog"

warte_auf_titel "Telefontarife" || scheitern "no welcome dialog"
fenster_da "$hauptfenster" && scheitern "main window shown before the welcome dialog was closed"
app_ids_pruefen
ok taste 28 # Return
warte_auf_titel "$hauptfenster" || scheitern "no main window after the welcome dialog"
sleep 0.5
app_ids_pruefen
fenster | awk -F'\t' '{print "window \"" $1 "\", app_id " $2 ", " $5 "x" $6 " at " $3 "," $4}'

# klick "X Y": a click at a point of the main window.
klick() {
    local x y
    read -r x y <<<"$1"
    ok klick "$hauptfenster" "${x:?}" "${y:?}"
    sleep 0.2
}
# The pointer is in the window before the first click, as a user's is: with weston 14, Qt 6.8
# takes no press that comes at once with the pointer's entry. A click on the cost line does
# nothing.
klick "$(mitte kosten)"
anfrage_klicken
ok taste 4    # 3
ok taste 11   # 0

XDG_RUNTIME_DIR=$laufzeit WAYLAND_DISPLAY=telefongebuehren QT_QPA_PLATFORM=wayland \
    "$referenz" "$arbeit/referenz.png" || scheitern "no reference drawing"
read -r kx ky kw kh <<<"$(ort kosten)"
convert "$arbeit/referenz.png" -crop "${kw}x${kh}+$kx+$ky" +repage "$arbeit/kosten_referenz.png"
# On a busy machine the last key may take a while to reach the screen: look again for up to
# 10 s before judging.
for _ in $(seq 20); do
    sleep 0.5
    ok bild "$hauptfenster" "$arbeit/fenster.ppm"
    convert "$arbeit/fenster.ppm" "$arbeit/fenster.png" || scheitern "no picture of the window"
    convert "$arbeit/fenster.png" -crop "${kw}x${kh}+$kx+$ky" +repage "$arbeit/kosten.png"
    dunkel=$(convert "$arbeit/kosten.png" -colorspace gray -threshold 50% -negate -format "%[fx:mean*w*h]" info:)
    abweichend=$(abweichung "$arbeit/kosten.png" "$arbeit/kosten_referenz.png")
    [ "${dunkel%.*}" -ge 40 ] && [ "$abweichend" = 0 ] && break
done
echo "cost line: $dunkel dark pixels, $abweichend differing from the reference"
[ "${dunkel%.*}" -ge 40 ] || scheitern "the cost line is empty"
[ "$abweichend" = 0 ] || scheitern "the cost line differs from 16,68 DM"

klick "$(mitte Ende)"
warte_auf_titel "Telefongebühren" || true
for _ in $(seq 50); do
    [ "$(fenster | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(fenster | wc -l)" -ge 2 ] || scheitern "no question after Ende"
app_ids_pruefen
ok taste 28 # Yes is the default answer
beendet "$prog" "Ende and Yes"

# The program's own requests: each of its toplevel windows set the desktop id, none another.
# libwayland 1.23 (Debian 13) writes an object as xdg_surface#19, before it as xdg_surface@19.
toplevels=$(grep -c -- '-> xdg_surface[@#][0-9]*\.get_toplevel(' "$arbeit/programm.log")
richtig=$(grep -c -- "-> xdg_toplevel[@#][0-9]*\.set_app_id(\"$app_id\")" "$arbeit/programm.log")
alle=$(grep -c -- '-> xdg_toplevel[@#][0-9]*\.set_app_id(' "$arbeit/programm.log")
echo "WAYLAND_DEBUG: $toplevels toplevel windows, $richtig set_app_id(\"$app_id\"), $alle set_app_id in all"
[ "$toplevels" -ge 3 ] || scheitern "fewer than three toplevel windows (welcome, main window, question)"
[ "$richtig" -eq "$toplevels" ] && [ "$alle" -eq "$richtig" ] ||
    scheitern "not every toplevel window has the app_id $app_id"
echo "PASS"

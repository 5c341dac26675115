# shellcheck shell=bash
# What the end-to-end tests share; sourced by each of them. It brings scripts/xvfb.sh along and
# sets the EXIT trap: on the way out the test's own `nachher` runs, if it defines one, then
# every process handed to `mitnehmen` is ended, the last first, and Xvfb is stopped. A test
# that fails says why with `scheitern`; its own `umstand`, if it defines one, adds a few words
# to that line, and its own `befund` what else helps.
# Both look in $arbeit, the test's work folder, for the program's log (programm.log, or the
# file that programmlog names, none when empty) and put a screenshot there (fehler.png).
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

e2e_prozesse=()

# mitnehmen PID: a process that the end of the test ends.
mitnehmen() { e2e_prozesse+=("$1"); }

aufraeumen() {
    if declare -F nachher >/dev/null; then
        nachher
    fi
    local i
    for ((i = ${#e2e_prozesse[@]} - 1; i >= 0; i--)); do
        [ -n "${e2e_prozesse[i]}" ] && stop_process "${e2e_prozesse[i]}"
    done
    e2e_prozesse=()
    xvfb_stop
}
trap aufraeumen EXIT

# scheitern MESSAGE: ends the test as failed, with the screen and the program's log.
scheitern() {
    local zusatz=""
    if declare -F umstand >/dev/null; then
        zusatz=" ($(umstand))"
    fi
    echo "FAIL: $*$zusatz"
    if declare -F befund >/dev/null; then
        befund
    fi
    if [ -n "${arbeit:-}" ]; then
        [ -n "${DISPLAY:-}" ] && import -window root "$arbeit/fehler.png" 2>/dev/null
        local log=${programmlog-programm.log}
        if [ -n "$log" ] && [ -s "$arbeit/$log" ]; then
            echo "-- program output:"
            tail -n 40 "$arbeit/$log" | sed 's/^/program: /'
        fi
    fi
    exit 1
}

# abweichung PICTURE REFERENCE: how many pixels of the two pictures differ. The cost line on
# the screen must equal its reference drawing pixel for pixel: the program and the reference
# tool draw with the same fonts at the same pixel ratio, and on X at ratios from 1 to 2, on
# Wayland and under Wine the two differed in no pixel, where one wrong digit makes 74 pixels
# differ or more.
abweichung() { compare -metric AE "$1" "$2" null: 2>&1; }

# werkzeuge TOOL...: fails unless every tool is installed.
werkzeuge() {
    local w
    for w in "$@"; do
        command -v "$w" >/dev/null || scheitern "$w is missing"
    done
}

# xvfb_bereit [WIDTHxHEIGHT]: skips the test without Xvfb, fails when it does not start.
xvfb_bereit() {
    command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
    xvfb_start "$arbeit" "$@" || scheitern "Xvfb did not start"
}

# fenstermanager PROGRAM: starts the window manager twm on the display. twm's default fonts
# are not on a bare X server, and without them it ends at once; it places each window where
# the window asks, without waiting for a click.
fenstermanager() {
    cat >"$arbeit/twmrc" <<'ENDE'
TitleFont "fixed"
ResizeFont "fixed"
MenuFont "fixed"
IconFont "fixed"
IconManagerFont "fixed"
UsePPosition "on"
RandomPlacement
ENDE
    "$1" -f "$arbeit/twmrc" >"$arbeit/wm.log" 2>&1 &
    local wm=$!
    mitnehmen "$wm"
    sleep 0.5
    kill -0 "$wm" 2>/dev/null || scheitern "$1 did not start: $(cat "$arbeit/wm.log")"
}

# warte_auf_fenster NAME [TENTHS]: prints the id of a visible window whose title has NAME,
# waiting up to TENTHS tenths of a second (30 s).
warte_auf_fenster() {
    for _ in $(seq "${2:-300}"); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep . && return 0
        sleep 0.1
    done
    return 1
}

# wert KEY: the value of the line of xwininfo's answer (on standard input) that names KEY.
wert() { awk -F: -v k="$1" '$1 ~ k {gsub(/ /, "", $2); print $2; exit}'; }

# beendet PID WHAT [TENTHS]: the program ends after WHAT within TENTHS tenths of a second
# (10 s), with status 0.
beendet() {
    for _ in $(seq "${3:-100}"); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && scheitern "the program did not end after $2"
    wait "$1"
    local status=$?
    [ "$status" -eq 0 ] || scheitern "exit status $status"
}

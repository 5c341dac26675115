#!/usr/bin/env bash
# The real program under limits of address space (ulimit -v, in kB): within 10 s each run
# either ends with one line and status 1, or shows its welcome dialog, then, after Return, its
# main window, and ends after Ctrl+Q and Yes. A run that does neither hangs.
# Usage: speichergrenze_xvfb.sh PROGRAM WORK_DIR LIMIT...
set -u
programm=$1 arbeit=$2
shift 2
rm -rf "$arbeit" && mkdir -p "$arbeit"
source "$(dirname "$0")/../../scripts/e2e.sh"
werkzeuge xdotool
xvfb_bereit
mkdir -m 700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR=$arbeit/laufzeit QT_QPA_PLATFORM=xcb

# lauf LIMIT: one run; says how it went.
lauf() {
    local grenze=$1 log=$arbeit/programm-$1.log beginn=$SECONDS
    programmlog=programm-$1.log
    (ulimit -v "$grenze" && exec "$programm") >"$log" 2>&1 &
    local prog=$!
    mitnehmen "$prog"
    umstand() { echo "ulimit -v $grenze"; }
    local i fenster=""
    for ((i = 0; i < 100; i++)); do
        kill -0 "$prog" 2>/dev/null || break
        fenster=$(xdotool search --onlyvisible --name "Telefontarife" 2>/dev/null | head -1)
        [ -n "$fenster" ] && break
        sleep 0.1
    done
    if [ -z "$fenster" ]; then
        kill -0 "$prog" 2>/dev/null && scheitern "neither ended nor showed its welcome dialog"
        wait "$prog"
        local status=$?
        [ "$status" -eq 1 ] || scheitern "ended with status $status"
        [ "$(wc -l <"$log")" -eq 1 ] || scheitern "ended with $(wc -l <"$log") lines"
        echo "$grenze kB: ended after $((SECONDS - beginn)) s: $(cat "$log")"
        return
    fi
    xdotool windowfocus --sync "$fenster" 2>/dev/null
    xdotool key Return
    local rest=$((100 - i))
    fenster=$(warte_auf_fenster "Alle Angaben" "$rest") || scheitern "no main window after Return"
    xdotool windowfocus --sync "$fenster" 2>/dev/null
    xdotool key ctrl+q
    warte_auf_fenster "Telefongebühren" 30 >/dev/null || scheitern "Ctrl+Q asks nothing"
    xdotool key Return
    beendet "$prog" "Ctrl+Q and Yes" $((100 - (SECONDS - beginn) * 10))
    echo "$grenze kB: ran and ended after $((SECONDS - beginn)) s"
}

for grenze in "$@"; do
    lauf "$grenze"
done
echo "PASS"

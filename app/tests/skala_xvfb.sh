#!/usr/bin/env bash
# QT_SCALE_FACTOR on a virtual X server: a value that is no finite number from 0.25 to 8 is
# left out with one line of warning, and the main window comes up at the screen's own ratio, the
# size it has without the variable; a value within works as before.
# Usage: skala_xvfb.sh PROGRAM WORK_DIR
set -u
programm=$1 arbeit=$2
rm -rf "$arbeit" && mkdir -p "$arbeit"
source "$(dirname "$0")/../../scripts/e2e.sh"
xvfb_bereit 2560x1600
werkzeuge xdotool xwininfo
mkdir -m 700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR=$arbeit/laufzeit QT_QPA_PLATFORM=xcb

# groesse [VALUE]: the main window's size "WxH" with QT_SCALE_FACTOR=VALUE (unset without one).
groesse() {
    if [ $# -eq 0 ]; then
        env -u QT_SCALE_FACTOR "$programm" >"$arbeit/programm.log" 2>&1 &
    else
        QT_SCALE_FACTOR=$1 "$programm" >"$arbeit/programm.log" 2>&1 &
    fi
    local prog=$! fenster
    wait_for_window "$prog" 20 "Telefontarife" >/dev/null ||
        { echo "no welcome dialog"; stop_process "$prog"; return 1; }
    xdotool key Return
    fenster=$(wait_for_window "$prog" 10 "Alle Angaben ohne") && [ -n "$fenster" ] ||
        { echo "no main window"; stop_process "$prog"; return 1; }
    sleep 0.3
    xwininfo -id "$fenster" | awk '/Width:/ {b = $2} /Height:/ {h = $2} END {print b "x" h}'
    stop_process "$prog"
}

eigene=$(groesse) || scheitern "without QT_SCALE_FACTOR: $eigene"
echo "without QT_SCALE_FACTOR: $eigene"
[ -s "$arbeit/programm.log" ] && scheitern "without QT_SCALE_FACTOR: wrote to standard error"
for wert in 0 -1 nan inf 1e9 100 0.1 abc; do
    g=$(groesse "$wert")
    echo "QT_SCALE_FACTOR=$wert: $g"
    [ "$g" = "$eigene" ] || scheitern "QT_SCALE_FACTOR=$wert: $g, not $eigene"
    [ "$(wc -l <"$arbeit/programm.log")" -eq 1 ] &&
        grep -qx "telefongebuehren: QT_SCALE_FACTOR=$wert übergangen, .*" "$arbeit/programm.log" ||
        scheitern "QT_SCALE_FACTOR=$wert: not one line of warning"
done
b=${eigene%x*} h=${eigene#*x}
for fall in "1.25 $((b * 5 / 4))x$((h * 5 / 4))" "2 $((b * 2))x$((h * 2))" "3 $((b * 3))x$((h * 3))"; do
    wert=${fall% *} soll=${fall#* }
    g=$(groesse "$wert")
    echo "QT_SCALE_FACTOR=$wert: $g"
    [ "$g" = "$soll" ] || scheitern "QT_SCALE_FACTOR=$wert: $g, not $soll"
    grep -q "QT_SCALE_FACTOR" "$arbeit/programm.log" && scheitern "QT_SCALE_FACTOR=$wert: warned"
done
echo "PASS"

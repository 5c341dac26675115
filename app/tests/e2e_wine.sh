#!/usr/bin/env bash
# The Windows program under Wine on a virtual X server, with Qt's windows platform: closes the
# welcome dialog, clicks the request (Werktage, "1) 9-12 Uhr", Region 200) and types 30, and
# compares the cost line on a screenshot with the reference tool's drawing of 16,68 DM under
# the same Wine, whose Times New Roman must be the program's substitute, Liberation Serif. Ends
# the program with "Ende" and Yes and wants exit status 0. Positions come from the window's
# table of controls.
# Usage: e2e_wine.sh WINE_WRAPPER PROGRAM.exe REFERENCE_TOOL.exe WORK_DIR
set -u
wine=$1 programm=$2 referenz=$3 arbeit=$4
quellen="$(cd "$(dirname "$0")/../.." && pwd)"

mkdir -p "$arbeit" && rm -f "$arbeit"/*.png
source "$quellen/scripts/e2e.sh"
werkzeuge Xvfb xdotool xwininfo import convert compare
# A prefix of its own: Wine's desktop process stays on the display of the first program.
export WINEPREFIX="$arbeit/wine"

source "$quellen/app/tests/wine_fenster.sh"
nachher() { /usr/lib/wine/wineserver -k 2>/dev/null; }
xvfb_bereit 1024x768
# The prefix is made before the clock of the test starts.
"$wine" cmd /c exit 0 || scheitern "Wine does not start"

# The reference first: the cost line as the window draws it, and where it has ink.
QT_QPA_PLATFORM=windows "$wine" "$referenz" 'Z:'"${arbeit//\//\\}"'\referenz.png' \
    >"$arbeit/referenz.log" 2>&1 || scheitern "no reference drawing"
schrift=$(tr -d '\r' <"$arbeit/referenz.log" | tail -1)
echo "Times New Roman is drawn in: $schrift"
[ "$schrift" = "Liberation Serif" ] || scheitern "Times New Roman became $schrift, not Liberation Serif"
rahmen=$(convert "$arbeit/referenz.png" -trim -format '%wx%h%O' info:) || scheitern "empty reference"
read -r w h x y < <(sed 's/[x+]/ /g' <<<"$rahmen")
teil="$((w + 8))x$((h + 8))+$((x - 4))+$((y - 4))"
echo "cost line at $teil in the window"
convert "$arbeit/referenz.png" -crop "$teil" +repage "$arbeit/kosten_referenz.png"

QT_QPA_PLATFORM=windows timeout 120 "$wine" "$programm" >"$arbeit/programm.log" 2>&1 &
prog=$!
mitnehmen "$prog"

warte_auf_fenster "Telefontarife" >/dev/null || scheitern "no welcome dialog"
xdotool search --onlyvisible --name "Telefongebühren" >/dev/null 2>&1 &&
    scheitern "main window shown before the welcome dialog was closed"
taste "Telefontarife" Return || scheitern "no welcome dialog to close"
fenster=$(warte_auf_fenster "Telefongebühren") || scheitern "no main window after the welcome dialog"
sleep 1

fenster_ecke "$fenster" || scheitern "no window $fenster"
echo "main window at $ox,$oy"

for steuerelement in Werktage Liste "Region 200" ""; do
    klick "$steuerelement" || scheitern "no click"
done
xdotool windowfocus "$fenster"
xdotool type --delay 100 30

# The screen until it shows the cost, for at most 15 s on a busy machine.
for _ in $(seq 30); do
    sleep 0.5
    import -window root "$arbeit/bildschirm.png" || scheitern "no screenshot"
    convert "$arbeit/bildschirm.png" -crop "$((w + 8))x$((h + 8))+$((ox + x - 4))+$((oy + y - 4))" \
        +repage "$arbeit/kosten.png"
    abweichend=$(abweichung "$arbeit/kosten.png" "$arbeit/kosten_referenz.png")
    [ "$abweichend" = 0 ] && break
done
dunkel=$(convert "$arbeit/kosten.png" -colorspace gray -threshold 50% -negate -format "%[fx:mean*w*h]" info:)
echo "cost line: $dunkel dark pixels, $abweichend differing from the reference"
[ "${dunkel%.*}" -ge 40 ] || scheitern "the cost line is empty"
[ "$abweichend" = 0 ] || scheitern "the cost line differs from 16,68 DM"

beenden "$prog"
echo "PASS"

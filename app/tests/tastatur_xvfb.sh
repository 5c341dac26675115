#!/usr/bin/env bash
# The real program on a virtual X server, by the keyboard alone: closes the welcome dialog,
# makes the request Werktage, 30, Region 200, "1) 9-12 Uhr" with Space, Tab, digits and arrows
# in the order of the Tab stops, copies the cost with Ctrl+C (read back from the clipboard),
# starts and stops the stopwatch with Space, Space, and ends with Ctrl+Q and Yes.
# The stopwatch's place comes from the build's table of positions, the tool ANORDNUNG.
# Usage: tastatur_xvfb.sh PROGRAM WORK_DIR ANORDNUNG
set -u
programm=$1 arbeit=$2
export ANORDNUNG=$3

source "$(dirname "$0")/../../scripts/e2e.sh"
source "$(dirname "$0")/../../scripts/anordnung.sh"
mkdir -p "$arbeit" && rm -f "$arbeit"/*.png
werkzeuge xdotool xclip import convert compare
orte_pruefen stoppuhr
read -r sx sy sb sh <<<"$(ort stoppuhr)"
xvfb_bereit
taste() { # KEY...: each key, then a moment for the program
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.15
    done
}
ablage() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
# The stopwatch's two lines, cut from a screenshot, as NAME.png.
stoppuhr() {
    import -window root "$arbeit/schirm.png" || scheitern "no screenshot"
    convert "$arbeit/schirm.png" -crop "${sb}x${sh}+$((ox + sx))+$((oy + sy))" +repage "$arbeit/$1.png"
}
unterschied() { compare -metric AE "$arbeit/$1.png" "$arbeit/$2.png" null: 2>&1; }

QT_QPA_PLATFORM=xcb "$programm" >"$arbeit/programm.log" 2>&1 &
prog=$!
mitnehmen "$prog"
willkommen=$(wait_for_window "$prog" 20 "Telefontarife")
[ -n "$willkommen" ] || scheitern "no welcome dialog"
xdotool windowfocus --sync "$willkommen"
sleep 0.3
taste Return
fenster=$(wait_for_window "$prog" 10 "Alle Angaben ohne")
[ -n "$fenster" ] || scheitern "no main window"
# No window manager gives the main window the focus: give it as one would.
xdotool windowfocus --sync "$fenster"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$fenster")"
ox=$X oy=$Y

# Empty, nothing chosen: Ctrl+C copies the cost as it stands.
taste ctrl+c
[ "$(ablage)" = "0,00 DM" ] || scheitern "Ctrl+C at start put '$(ablage)' on the clipboard"

# The day types have the focus; then duration, -, +, the zones, the time windows.
taste space Tab
xdotool type --delay 60 30
taste Tab Tab Tab Down Down Tab Down
sleep 0.3
taste ctrl+c
kosten=$(ablage)
echo "cost copied: $kosten"
[ "$kosten" = "16,68 DM" ] || scheitern "the request by keyboard costs '$kosten', not 16,68 DM"

# Start, Stop by Space, Space: the figures run, then stand.
taste Tab space
sleep 1.3
stoppuhr laufend1
sleep 1.1
stoppuhr laufend2
taste space
sleep 0.3
stoppuhr halt1
sleep 1.2
stoppuhr halt2
dunkel=$(convert "$arbeit/halt1.png" -colorspace gray -threshold 50% -negate -format "%[fx:mean*w*h]" info:)
lief=$(unterschied laufend1 laufend2)
stand=$(unterschied halt1 halt2)
echo "stopwatch: $lief pixels changed while it ran, $stand after Stop; $dunkel dark pixels"
[ "${dunkel%.*}" -ge 40 ] || scheitern "the stopwatch shows nothing after Space on Start"
[ "${lief%.*}" -gt 0 ] || scheitern "the stopwatch did not run after Space on Start"
[ "${stand%.*}" -eq 0 ] || scheitern "the second Space did not stop the stopwatch"
# The focus is on "Start" again: a third Space starts anew, and the figures run again.
taste space
sleep 1.3
stoppuhr wieder1
sleep 1.1
stoppuhr wieder2
[ "$(unterschied wieder1 wieder2)" -gt 0 ] || scheitern "a third Space did not start the stopwatch again"
taste space

# Ctrl+Q asks the question; Yes (Return) ends the program.
taste ctrl+q
frage=$(wait_for_window "$prog" 10 "^Telefongebühren$")
[ -n "$frage" ] || scheitern "Ctrl+Q asked nothing"
xdotool windowfocus --sync "$frage" 2>/dev/null
taste Return
beendet "$prog" "Ctrl+Q and Yes"
echo "PASS"

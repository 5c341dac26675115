# Helpers for driving the Windows program under Wine on Xvfb; sourced by the tests after
# scripts/e2e.sh. They set and use ox, oy: the main window's top left on the screen.
tg_quellen="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# taste NAME KEY: presses KEY in the window titled NAME. Without a window manager nobody gives
# Wine's windows the keyboard focus, so the test does.
taste() {
    local id
    id=$(warte_auf_fenster "$1" 50) || return 1
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key "$2"
    sleep 0.3
}

# fenster_ecke ID: sets ox, oy to the window's top left on the screen.
fenster_ecke() {
    local info
    info=$(xwininfo -id "$1") || return 1
    ox=$(awk -F: '/Absolute upper-left X/ {gsub(/ /, "", $2); print $2}' <<<"$info")
    oy=$(awk -F: '/Absolute upper-left Y/ {gsub(/ /, "", $2); print $2}' <<<"$info")
}

# steuerelement TEXT: a control's rectangle "x y w h" in the client area, from the window's
# table of controls (rows "{Art::..., id, text, {x, y, w, h}, ...}", the id a number or its
# name), by its text; "Liste" for the list.
steuerelement() {
    local muster="Art::[A-Za-z]*, [-0-9A-Za-z:_]*, \"$1\", "
    [ "$1" = Liste ] && muster='Art::Liste, [0-9A-Za-z:_]*, nullptr, '
    sed -n "s/.*{${muster}{\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)}.*/\1 \2 \3 \4/p" \
        "$tg_quellen"/window/*.h "$tg_quellen"/window/*.cpp | head -1 | grep .
}

# klick TEXT: clicks a control at its middle, the list at the middle of its first row.
klick() {
    local r
    r=($(steuerelement "$1")) || { echo "no control \"$1\" in the window's table"; return 1; }
    local x=$((ox + r[0] + r[2] / 2)) y=$((oy + r[1] + r[3] / 2))
    [ "$1" = Liste ] && y=$((oy + r[1] + r[3] / 8))
    xdotool mousemove "$x" "$y" click 1
    sleep 0.3
}

# beenden PID: "Ende" and Yes, the default answer, in the question titled "Telefongebühren";
# the program must end within 15 s, with status 0.
beenden() {
    klick Ende || scheitern "no click on Ende"
    sleep 0.5
    taste "^Telefongebühren$" Return
    beendet "$1" "Ende and Yes" 150
}

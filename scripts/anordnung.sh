# shellcheck shell=bash
# Where the controls and the rows of figures stand in the main window's client area, in its
# logical pixels, as the program's own table says (the build's `anordnung` tool, whose path is
# in ANORDNUNG); sourced by scripts and tests, so that none writes the positions again.

# orte_pruefen NAME...: ends the script with status 1 unless the table knows every name, so
# that the look-ups below, which run in subshells, cannot fail later.
orte_pruefen() {
    env -u QT_SCALE_FACTOR "$ANORDNUNG" "$@" >/dev/null 2>&1 || {
        echo "FAIL: the window's table lacks one of: $* (${ANORDNUNG:-ANORDNUNG not set})"
        exit 1
    }
}
# ort NAME: "X Y W H" of a control by its text ("Region 200", "Start", "Dauer",
# "Uhrzeit-Liste") or of a row ("kosten", "stoppuhr-kosten", "stoppuhr-zeit"). The positions
# are logical pixels: no scale factor of the caller's applies.
ort() { env -u QT_SCALE_FACTOR "$ANORDNUNG" "$1" 2>/dev/null; }
# mitte NAME: the centre of a control, "X Y".
mitte() {
    local x y w h
    read -r x y w h <<<"$(ort "$1")" && echo "$((x + w / 2)) $((y + h / 2))"
}
# marke NAME: a point on a radio button's mark, near its left end, "X Y".
marke() {
    local x y w h
    read -r x y w h <<<"$(ort "$1")" && echo "$((x + 8)) $((y + h / 2))"
}
# erste_zeile NAME: a point on the first entry of a list, "X Y".
erste_zeile() {
    local x y w h
    read -r x y w h <<<"$(ort "$1")" && echo "$((x + w / 2)) $((y + 8))"
}
# anfrage_klicken: the request "Werktage", "1) 9-12 Uhr", "Region 200", then a click into the
# duration field, through the caller's `klick "X Y"`.
anfrage_klicken() {
    klick "$(marke Werktage)"
    klick "$(erste_zeile Uhrzeit-Liste)" # 1) 9-12 Uhr
    klick "$(marke "Region 200")"
    klick "$(mitte Dauer)"
}

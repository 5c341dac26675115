#!/usr/bin/env bash
# Starts the real program on a virtual X server, closes the welcome dialog, clicks a request
# (Werktage, "1) 9-12 Uhr", Region 200, 30 minutes) with real input events, and compares the
# cost line on a screenshot with the reference drawing, pixel for pixel, and with drawings of
# one wrong digit, which must differ. Ends the program with "Ende" and Yes.
# With "twm" as fourth argument a window manager puts its decorations around the frame first.
# With TG_SKALA=2 the program runs at twice the density (QT_SCALE_FACTOR): every click lands
# at twice the place, the cost line must be drawn at the full resolution, not enlarged, and the
# tariff table must be the weekdays' picture drawn at that density (TG_TARIFBILD), whose text
# edges fall inside the 2 x 2 blocks, not the plain bitmap (TG_TARIFBILD1) enlarged; at the
# plain density it must be that bitmap. The running program must have loaded no image plugin.
# With "stoppuhr" as fifth argument the stopwatch runs for a few seconds and is stopped, and
# its figures must stay as they were, pixel for pixel, through a minimize and restore and
# through an unmap and map of the window (a switch of desktops).
# The positions come from the build's table of them, the tool ANORDNUNG.
# Usage: e2e_xvfb.sh PROGRAM REFERENCE_TOOL ANORDNUNG WORK_DIR [twm|""] [stoppuhr]
set -u
programm=$1 referenz=$2 arbeit=$4 verwaltung=${5:-} stoppuhr=${6:-}
export ANORDNUNG=$3
s=${TG_SKALA:-1}

mkdir -p "$arbeit" && rm -f "$arbeit"/*.png
source "$(dirname "$0")/../../scripts/e2e.sh"
source "$(dirname "$0")/../../scripts/anordnung.sh"
werkzeuge xdotool xwininfo import convert compare $verwaltung
orte_pruefen Werktage Uhrzeit-Liste "Region 200" Dauer Ende Start Stop kosten stoppuhr-kosten \
    stoppuhr-zeit innenraum bild tarifbild
xvfb_bereit "$((1024 * s))x$((768 * s))"
[ -n "$verwaltung" ] && fenstermanager "$verwaltung"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$s timeout 60 "$programm" >"$arbeit/programm.log" 2>&1 &
prog=$!
mitnehmen "$prog"

warte_auf_fenster "Telefontarife" 100 >/dev/null || scheitern "no welcome dialog"
xdotool search --onlyvisible --name "Telefongebühren" >/dev/null 2>&1 &&
    scheitern "main window shown before the welcome dialog was closed"
xdotool key Return
warte_auf_fenster "Telefongebühren" 100 >/dev/null ||
    scheitern "no main window after the welcome dialog"
sleep 0.5

# Where the client area is, and the frame with the decorations around it.
fenster=$(xdotool search --onlyvisible --name "Telefongebühren" | head -1)
innen=$(xwininfo -id "$fenster")
# The window manager's frame is the ancestor just below the root window.
rahmen=$fenster
while :; do
    eltern=$(xwininfo -children -id "$rahmen" | awk '/Parent window id/ {print $4}')
    wurzel=$(xwininfo -children -id "$rahmen" | awk '/Root window id/ {print $4}')
    [ "$eltern" = "$wurzel" ] && break
    rahmen=$eltern
done
aussen=$(xwininfo -id "$rahmen")
ox=$(wert "Absolute upper-left X" <<<"$innen") oy=$(wert "Absolute upper-left Y" <<<"$innen")
breite=$(wert "Width" <<<"$innen") hoehe=$(wert "Height" <<<"$innen")
rx=$(wert "Absolute upper-left X" <<<"$aussen") ry=$(wert "Absolute upper-left Y" <<<"$aussen")
echo "client area ${breite}x${hoehe} at $ox,$oy; frame at $rx,$ry"
[ "$rx" -eq 0 ] && [ "$ry" -eq 0 ] || scheitern "frame at $rx,$ry"
read -r _ _ innen_b innen_h <<<"$(ort innenraum)"
[ "$breite" -ge $((innen_b * s)) ] && [ "$hoehe" -ge $((innen_h * s)) ] ||
    scheitern "client area ${breite}x${hoehe}"

# klick "X Y": a click at a point of the client area.
klick() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove $((ox + ${x:?} * s)) $((oy + ${y:?} * s)) click 1
    sleep 0.2
}
anfrage_klicken
xdotool type --delay 50 30
sleep 0.5

import -window root "$arbeit/bildschirm.png" || scheitern "no screenshot"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$s "$referenz" "$arbeit/referenz.png" ||
    scheitern "no reference drawing"
# A part given in the window's pixels (x y w h) as a crop at the screen's density, from the
# origin (ox oy) on the screen.
teil() { echo "$(($3 * s))x$(($4 * s))+$(($5 + $1 * s))+$(($6 + $2 * s))"; }
kosten=$(ort kosten)
# shellcheck disable=SC2086 # the four figures of the box
convert "$arbeit/bildschirm.png" -crop "$(teil $kosten "$ox" "$oy")" +repage "$arbeit/kosten.png"
# shellcheck disable=SC2086
convert "$arbeit/referenz.png" -crop "$(teil $kosten 0 0)" +repage "$arbeit/kosten_referenz.png"
dunkel=$(convert "$arbeit/kosten.png" -colorspace gray -threshold 50% -negate -format "%[fx:mean*w*h]" info:)
abweichend=$(abweichung "$arbeit/kosten.png" "$arbeit/kosten_referenz.png")
echo "cost line: $dunkel dark pixels, $abweichend differing from the reference"
[ "${dunkel%.*}" -ge $((40 * s * s)) ] || scheitern "the cost line is empty"
[ "$abweichend" = 0 ] || scheitern "the cost line differs from 16,68 DM"
# The comparison tells one wrong digit apart, in the Pfennig and in the DM.
for falsch in "16 69" "17 68"; do
    # shellcheck disable=SC2086 # DM and Pfennig
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$s "$referenz" "$arbeit/falsch.png" $falsch >/dev/null ||
        scheitern "no reference drawing of ${falsch/ /,} DM"
    # shellcheck disable=SC2086
    convert "$arbeit/falsch.png" -crop "$(teil $kosten 0 0)" +repage "$arbeit/kosten_falsch.png"
    falsch_abweichend=$(abweichung "$arbeit/kosten.png" "$arbeit/kosten_falsch.png")
    echo "cost line: $falsch_abweichend pixels differ from ${falsch/ /,} DM"
    [ "${falsch_abweichend%.*}" -gt 0 ] ||
        scheitern "the comparison does not tell ${falsch/ /,} DM from 16,68 DM"
done

# The pictures and the icon come from the program's own bytes, without Qt's image readers: no
# image plugin is loaded.
kind=$(pgrep -P "$prog" | head -1)
[ -n "$kind" ] && [ -r "/proc/$kind/maps" ] || scheitern "the program's process is not to be found"
plugins=$(grep -o '/[^ ]*/imageformats/[^ ]*' "/proc/$kind/maps" | sort -u | tr '\n' ' ')
[ -z "$plugins" ] || scheitern "image plugins loaded: $plugins"

# The part of the tariff table inside the window, and where it lies in the picture.
read -r bx by bw bh <<<"$(ort bild)"
read -r tx ty _ _ <<<"$(ort tarifbild)"
px=$((bx - tx)) py=$((by - ty))
# tafel_pruefen PICTURE WHAT: the tariff table as far as it shows is PICTURE, drawn at the
# density s, pixel for pixel.
tafel_pruefen() {
    convert "$1" -crop "$((bw * s))x$((bh * s))+$((px * s))+$((py * s))" +repage \
        "$arbeit/tafel_referenz.png"
    convert "$arbeit/bildschirm.png" -crop "$(teil "$bx" "$by" "$bw" "$bh" "$ox" "$oy")" +repage \
        "$arbeit/tafel.png"
    tafel=$(compare -metric AE "$arbeit/tafel.png" "$arbeit/tafel_referenz.png" null: 2>&1)
    echo "tariff table: $tafel pixels differ from $2"
    [ "${tafel%.*}" -eq 0 ] || scheitern "the tariff table is not $2"
}

[ "$s" -eq 1 ] && tafel_pruefen "$TG_TARIFBILD1" "the plain bitmap"

if [ "$s" -gt 1 ]; then
    # The cost line of a plain screen, enlarged, is not what shows: the text is drawn anew.
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$referenz" "$arbeit/referenz1.png" ||
        scheitern "no plain reference drawing"
    # shellcheck disable=SC2086
    convert "$arbeit/referenz1.png" -crop "$(s=1 teil $kosten 0 0)" +repage -sample "$((100 * s))%" \
        "$arbeit/kosten_vergroessert.png"
    vergroessert=$(abweichung "$arbeit/kosten.png" "$arbeit/kosten_vergroessert.png")
    echo "cost line: $vergroessert pixels differ from the enlarged plain drawing"
    [ "${vergroessert%.*}" -ge 100 ] ||
        scheitern "the cost line looks enlarged, not drawn at the full resolution"
    # The tariff table as far as it shows, the cell 16,68 (Region 200, 9-12 Uhr, 30) with
    # it: the picture drawn at this density.
    tafel_pruefen "$TG_TARIFBILD" "the picture drawn at this density"
    # Not every s x s block of one colour: one pixel of each block, spread over the block,
    # gives another picture.
    convert "$arbeit/tafel.png" -sample "${bw}x${bh}!" -sample "$((bw * s))x$((bh * s))!" \
        "$arbeit/tafel_bloecke.png"
    gemischt=$(compare -metric AE "$arbeit/tafel.png" "$arbeit/tafel_bloecke.png" null: 2>&1)
    convert "$TG_TARIFBILD1" -crop "${bw}x${bh}+${px}+${py}" +repage -sample "$((100 * s))%" \
        "$arbeit/tafel_vergroessert.png"
    vergroessert=$(compare -metric AE "$arbeit/tafel.png" "$arbeit/tafel_vergroessert.png" null: 2>&1)
    echo "tariff table: $gemischt pixels differ from one colour a block, $vergroessert from the plain bitmap enlarged"
    [ "${gemischt%.*}" -ge 2000 ] || scheitern "the tariff table shows in blocks of $s x $s pixels"
    [ "${vergroessert%.*}" -ge 2000 ] || scheitern "the tariff table is the plain bitmap enlarged"
fi

if [ "$stoppuhr" = stoppuhr ]; then
    # The stopwatch's two rows, as they stand on the screen now: their boxes cut from a
    # screenshot, at the client area's place of the moment, which the clicks follow too.
    reihen() { # NAME
        local info reihe
        info=$(xwininfo -id "$fenster")
        ox=$(wert "Absolute upper-left X" <<<"$info") oy=$(wert "Absolute upper-left Y" <<<"$info")
        import -window root "$arbeit/bildschirm_$1.png" || scheitern "no screenshot"
        for reihe in stoppuhr-kosten stoppuhr-zeit; do
            # shellcheck disable=SC2046
            convert "$arbeit/bildschirm_$1.png" -crop "$(teil $(ort $reihe) "$ox" "$oy")" +repage \
                "$arbeit/${reihe}_$1.png"
        done
    }
    zustand() { xwininfo -id "$fenster" | awk '/Map State/ {print $3}'; }
    warte_auf_zustand() { # STATE
        for _ in $(seq 50); do
            [ "$(zustand)" = "$1" ] && return 0
            sleep 0.1
        done
        scheitern "the window is $(zustand), not $1"
    }
    # The rows show the same pixels as after Stop, and not white, once the window has painted
    # again (at most 5 s after STEP).
    gleich() { # STEP
        local reihe dunkel abweichend versuch gut
        for ((versuch = 0; versuch < 25; versuch++)); do
            reihen "$1"
            gut=1
            for reihe in stoppuhr-kosten stoppuhr-zeit; do
                dunkel=$(convert "$arbeit/${reihe}_$1.png" -colorspace gray -threshold 50% \
                    -negate -format "%[fx:mean*w*h]" info:)
                abweichend=$(compare -metric AE "$arbeit/${reihe}_$1.png" \
                    "$arbeit/${reihe}_angehalten.png" null: 2>&1)
                [ "${dunkel%.*}" -ge $((20 * s * s)) ] && [ "$abweichend" = 0 ] || gut=0
            done
            [ "$gut" = 1 ] && break
            sleep 0.2
        done
        for reihe in stoppuhr-kosten stoppuhr-zeit; do
            dunkel=$(convert "$arbeit/${reihe}_$1.png" -colorspace gray -threshold 50% -negate \
                -format "%[fx:mean*w*h]" info:)
            abweichend=$(compare -metric AE "$arbeit/${reihe}_$1.png" \
                "$arbeit/${reihe}_angehalten.png" null: 2>&1)
            echo "$reihe after $1: $dunkel dark pixels, $abweichend differing from after Stop"
            [ "${dunkel%.*}" -ge $((20 * s * s)) ] || scheitern "the row $reihe is empty after $1"
            [ "$abweichend" = 0 ] || scheitern "the row $reihe changed after $1"
        done
    }
    klick "$(mitte Start)"
    sleep 3.3
    klick "$(mitte Stop)"
    sleep 1.5
    reihen angehalten
    # Stopped means the figures no longer move.
    sleep 1.2
    gleich stillstand

    xdotool windowminimize --sync "$fenster" || scheitern "no minimize"
    warte_auf_zustand IsUnMapped
    sleep 0.5
    # A window manager without the desktop protocols (twm) restores on the map request.
    xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowmap --sync "$fenster"
    warte_auf_zustand IsViewable
    gleich wiederhergestellt

    xdotool windowunmap --sync "$fenster" || scheitern "no unmap"
    warte_auf_zustand IsUnMapped
    sleep 0.5
    xdotool windowmap --sync "$fenster" || scheitern "no map"
    warte_auf_zustand IsViewable
    gleich abgebildet
fi

klick "$(mitte Ende)"
warte_auf_fenster "Telefongebühren" 100 >/dev/null || true
xdotool key Return  # Yes is the default answer
beendet "$prog" "Ende and Yes"
echo "PASS"

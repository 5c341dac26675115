#!/usr/bin/env bash
# Monkey test: starts the real program on a virtual X server and drives it for SECONDS with a
# seeded random sequence of clicks on every control, keys, typed text and dialog openings.
# Every 30 s, and at the end, it makes a known request (Werktage, "1) 9-12 Uhr", Region 200,
# 30 minutes) and compares the cost line on a screenshot with the reference drawing of
# 16,68 DM. The program must stay alive throughout and at the end exit cleanly through "Ende"
# and Yes; a sanitizer's report in its output fails the test. The seed is printed;
# TG_MONKEY_SEED=N repeats the same sequence. The positions come from the build's table of
# them, the tool ANORDNUNG. A failure prints the seed, the last actions and the probe that
# failed; a run that hangs fails the same way after SECONDS + 120 s, before CTest's limit.
# Usage: monkey_xvfb.sh PROGRAM REFERENCE_TOOL ANORDNUNG WORK_DIR SECONDS
set -u
programm=$1 referenz=$2 arbeit=$4 dauer=$5
export ANORDNUNG=$3

mkdir -p "$arbeit" && rm -f "$arbeit"/*.png "$arbeit"/*.log
source "$(dirname "$0")/../../scripts/e2e.sh"
werkzeuge xdotool xwininfo import convert compare

seed=${TG_MONKEY_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
RANDOM=$seed
echo "monkey seed $seed for $dauer s (TG_MONKEY_SEED=$seed repeats the sequence)"

source "$(dirname "$0")/../../scripts/anordnung.sh"
# The controls a click may hit, by their names in the table.
namen=(Info Begriffe Ende Werktage "Sa./So." "Feiertage, 24.12-26.12, 1.1" "Werktage v. 27.12-30.12"
    Dauer - + City "Region 50" "Region 200" Fern Start Stop Uhrzeit-Liste)
orte_pruefen "${namen[@]}" kosten
prog=""

protokoll=$arbeit/aktionen.log
: >"$protokoll"
schritte=0
# What the run is waiting for or checking at the moment, for the report of a failure.
probe="start"
notiere() { echo "$SECONDS s, $schritte: $*" >>"$protokoll"; }

umstand() { echo "seed $seed, after $schritte actions"; }
befund() {
    echo "-- failed probe: $probe"
    echo "-- last actions:"
    tail -n 15 "$protokoll"
}

# The run's own limit: a step that hangs is reported as a failure like any other.
trap 'scheitern "no end within $((dauer + 120)) s"' USR1
(
    exec >/dev/null 2>&1
    sleep $((dauer + 120)) &
    schlaf=$!
    trap 'kill "$schlaf"; exit 0' TERM
    wait "$schlaf" && kill -USR1 $$
) &
mitnehmen $!

xvfb_bereit 1024x768
# Qt 6.8 asks the desktop portal for its version as it starts, and where no answer comes (no
# session bus here) its pending question is still allocated at the end, which LeakSanitizer
# counts; the program uses nothing of the portal.
QT_NO_XDG_DESKTOP_PORTAL=1 QT_QPA_PLATFORM=xcb timeout --kill-after=10 $((dauer + 300)) \
    "$programm" >"$arbeit/programm.log" 2>&1 &
prog=$!
mitnehmen "$prog"

# The visible windows of the program by their titles, one a line.
fenster_namen() {
    xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null
}
warte_auf() { # exact title, seconds: by the clock, as a busy machine makes each look slow
    local ende=$((${EPOCHREALTIME/./} + $2 * 1000000))
    probe="a window \"$1\" within $2 s"
    while ((${EPOCHREALTIME/./} < ende)); do
        fenster_namen | grep -qxF "$1" && return 0
        sleep 0.05
    done
    return 1
}
lebt() { kill -0 "$prog" 2>/dev/null; }

titel="Telefongebühren ab 1. Juli 1996 - Alle Angaben ohne Gewähr"
warte_auf "Telefontarife ab 1. Juli 1996" 30 || scheitern "no welcome dialog"
xdotool key Return
warte_auf "$titel" 30 || scheitern "no main window after the welcome dialog"
sleep 0.5

hauptfenster=$(xdotool search --onlyvisible --name "Telefongebühren ab" | head -1)
innen=$(xwininfo -id "$hauptfenster")
ox=$(wert "Absolute upper-left X" <<<"$innen") oy=$(wert "Absolute upper-left Y" <<<"$innen")
echo "client area at $ox,$oy"

read -r kx ky kw kh <<<"$(ort kosten)"
# The reference drawing is a tool of the test, whose leaks are none of the program's; Qt 6.8
# leaves its pending question to the desktop portal behind in a process that ends this soon.
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb "$referenz" "$arbeit/referenz.png" ||
    scheitern "no reference drawing"
convert "$arbeit/referenz.png" -crop "${kw}x${kh}+$kx+$ky" +repage "$arbeit/kosten_referenz.png"

# The controls, client-area pixels: name x y w h, the blanks of a name as underscores.
steuerelemente=()
for name in "${namen[@]}"; do
    steuerelemente+=("${name// /_} $(ort "$name")")
done
feld=$(mitte Dauer) liste=$(mitte Uhrzeit-Liste)
tasten=(Tab shift+Tab Up Down Left Right Home End BackSpace Delete space Return KP_Enter
    Escape ctrl+a ctrl+z ctrl+c ctrl+v ctrl+x Page_Up Page_Down minus plus 0 5 9)
zeichen=(0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 - + " " , . e x a Z ä ß €)

zufall() { z=$((RANDOM % $1)); }
# klick "X Y" [BUTTON]: a click in the client area; the program must still run afterwards.
klick() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove $((ox + x)) $((oy + y)) click "${2:-1}"
    sleep 0.03
}

# Closes whatever dialog is open: Info and Begriffe with Return or Escape, the question
# "Programm beenden" always with No. Fails when one does not go away.
dialoge_schliessen() {
    local namen name i
    for ((i = 0; i < 10; i++)); do
        namen=$(fenster_namen)
        if grep -qxF "Telefongebühren" <<<"$namen"; then
            name="Telefongebühren"
            notiere "question: No"
            zufall 2
            if [ "$z" -eq 0 ]; then
                xdotool key Escape
            else
                xdotool key alt+n
            fi
        elif name=$(grep -xE "Information|Begriffe" <<<"$namen" | head -1) && [ -n "$name" ]; then
            zufall 2
            notiere "close $name"
            xdotool key "$([ "$z" -eq 0 ] && echo Return || echo Escape)"
        else
            return 0
        fi
        probe="the dialog \"$name\" closes"
        local j
        for ((j = 0; j < 100; j++)); do
            fenster_namen | grep -qxF "$name" || break
            sleep 0.05
        done
        lebt || scheitern "the program ended while closing \"$name\""
    done
    scheitern "a dialog does not close"
}

# The known request, then the cost line must read 16,68 DM.
pruefen() {
    dialoge_schliessen
    notiere "check: Werktage, 1) 9-12 Uhr, Region 200, 30"
    probe="the cost line of the check reads 16,68 DM"
    anfrage_klicken
    xdotool key ctrl+a
    xdotool type --delay 20 30
    local versuch dunkel abweichend
    for ((versuch = 0; versuch < 20; versuch++)); do
        sleep 0.25
        import -window root "$arbeit/bildschirm.png" || scheitern "no screenshot"
        convert "$arbeit/bildschirm.png" -crop "${kw}x${kh}+$((ox + kx))+$((oy + ky))" +repage \
            "$arbeit/kosten.png"
        dunkel=$(convert "$arbeit/kosten.png" -colorspace gray -threshold 50% -negate \
            -format "%[fx:mean*w*h]" info:)
        abweichend=$(abweichung "$arbeit/kosten.png" "$arbeit/kosten_referenz.png")
        [ "${dunkel%.*}" -ge 40 ] && [ "$abweichend" = 0 ] && break
    done
    local kind rss
    kind=$(pgrep -P "$prog" | head -1)
    rss=$(awk '/VmRSS/ {print $2 " " $3}' "/proc/${kind:-$prog}/status" 2>/dev/null)
    echo "check at $SECONDS s, $schritte actions: cost line $dunkel dark pixels," \
        "$abweichend differing; resident memory ${rss:-?}"
    [ "${dunkel%.*}" -ge 40 ] || scheitern "the cost line is empty"
    [ "$abweichend" = 0 ] || scheitern "the cost line differs from 16,68 DM"
}

# One random action.
aktion() {
    local e x y w h name text i
    zufall 100
    if [ "$z" -lt 45 ]; then
        zufall ${#steuerelemente[@]}
        read -r name x y w h <<<"${steuerelemente[$z]}"
        zufall "$w"
        x=$((x + z))
        zufall "$h"
        y=$((y + z))
        notiere "click $name at $x,$y"
        klick "$x $y"
        local dialog=""
        case $name in
        Info) dialog=Information ;;
        Begriffe) dialog=Begriffe ;;
        Ende) dialog=Telefongebühren ;;
        esac
        if [ -n "$dialog" ]; then
            warte_auf "$dialog" 10 || scheitern "no dialog \"$dialog\" after a click on $name"
        fi
    elif [ "$z" -lt 70 ]; then
        zufall ${#tasten[@]}
        notiere "key ${tasten[$z]}"
        xdotool key "${tasten[$z]}"
        case ${tasten[$z]} in
        space | Return | KP_Enter)
            # The key may have pressed a focused button that opens a dialog: let it come.
            sleep 0.5
            ;;
        esac
    elif [ "$z" -lt 90 ]; then
        zufall 10
        text=""
        for ((i = 0; i <= z; i++)); do
            zufall ${#zeichen[@]}
            text+=${zeichen[$z]}
        done
        notiere "type \"$text\" into the field"
        klick "$feld"
        xdotool type --delay 10 -- "$text"
    elif [ "$z" -lt 95 ]; then
        zufall 2
        notiere "wheel $([ "$z" -eq 0 ] && echo up || echo down) over the list"
        klick "$liste" $((4 + z))
    else
        zufall 630
        x=$z
        zufall 450
        notiere "click at $x,$z"
        klick "$x $z"
    fi
    dialoge_schliessen
    probe="the program runs after action $schritte"
    schritte=$((schritte + 1))
    lebt || scheitern "the program ended"
}

SECONDS=0
pruefen
naechste=30
while [ "$SECONDS" -lt "$dauer" ]; do
    aktion
    if [ "$SECONDS" -ge "$naechste" ]; then
        pruefen
        naechste=$((naechste + 30))
    fi
done
[ "$SECONDS" -ge $((naechste - 25)) ] && pruefen

# The end: "Ende" and Yes, and a clean exit.
dialoge_schliessen
klick "$(mitte Ende)"
warte_auf "Telefongebühren" 10 || scheitern "no question after Ende"
xdotool key Return
for _ in $(seq 200); do
    lebt || break
    sleep 0.1
done
lebt && scheitern "the program did not end after Ende and Yes"
wait "$prog"
status=$?
prog=""
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$arbeit/programm.log"; then
    scheitern "a sanitizer reported a fault"
fi
[ "$status" -eq 0 ] || scheitern "exit status $status"
echo "PASS: $schritte actions in $SECONDS s"

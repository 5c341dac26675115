#!/usr/bin/env bash
# Measures the running program on a private virtual X server beside bare Qt windows and prints
# the figures with the goals they are held against; it never fails on a missed goal.
#  - CPU time (per-thread schedstat) and wake-ups (voluntary and involuntary context switches
#    of all threads) per second, in RUNDEN rounds (default 5) of SEKUNDEN seconds (default 10):
#    in each round the program first with a request and the stopwatch running, then at rest
#    (stopwatch stopped, no input), each time beside a bare Qt window with the same 10 ms timer
#    measured over the same seconds on the same processor; medians and ranges; then at rest with
#    the focus in the duration field, from 10 s after the focus came, when its caret has stopped
#    blinking;
#  - peak memory (VmHWM) beside a bare window with the same controls and no timer, untouched and
#    after the same request and clicks, and what the resident memory of both consists of;
#  - the time from the start to the welcome dialog on screen, median of STARTS starts (5).
# All of them run on processor KERN (default: the last one). The clicks land where the build's
# table of positions says (its `anordnung` tool; ANORDNUNG names another, for a build without).
# Usage: scripts/bench_window.sh [BUILD_DIR]   (default: build/release, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build/release}
if [ "$bau" = build/release ]; then
    scripts/setup.sh tests
    cmake --preset release >/dev/null
    cmake --build --preset release -j8 \
        --target telefongebuehren bench_leerlauf bench_bedienfeld anordnung >/dev/null
fi
export ANORDNUNG=${ANORDNUNG:-$bau/window/anordnung}
source scripts/anordnung.sh
orte_pruefen Werktage Uhrzeit-Liste "Region 200" Dauer Start Stop
programm=$bau/app/telefongebuehren
leerlauf=$bau/window/bench_leerlauf
bedienfeld=$bau/window/bench_bedienfeld
sekunden=${SEKUNDEN:-10}
runden=${RUNDEN:-5}
starts=${STARTS:-5}

source scripts/xvfb.sh
arbeit=$(mktemp -d)
pids=()
aufraeumen() {
    for p in "${pids[@]}"; do
        stop_process "$p"
    done
    xvfb_stop
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
# Wide enough for the three windows side by side: a window covered by another would still
# draw, and a click meant for the program would land on the one in front.
xvfb_start "$arbeit" 1920x1080 || exit 1
export QT_QPA_PLATFORM=xcb

# The program and its yardsticks on one processor, so that none gains from a faster or idler
# core; KERN chooses it.
kern=${KERN:-$(($(nproc) - 1))}
auf_kern=()
command -v taskset >/dev/null && auf_kern=(taskset -c "$kern")

jetzt_ns() { date +%s%N; }
# Nanoseconds on the CPU and context switches, summed over all threads of the process.
stand() {
    # A thread that ends between the listing and the reading is left out.
    { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true
      grep -h ctxt_switches /proc/"$1"/task/*/status 2>/dev/null || true; } |
        awk 'NF == 3 && $1 ~ /^[0-9]+$/ { ns += $1 } /ctxt_switches:/ { wechsel += $2 }
             END { printf "%d %d\n", ns, wechsel }'
}
spitze_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
# What the resident memory of PID consists of now, in KiB: memory of its own (heap, the window's
# backing store, whether in the heap or shared with the X server), its binary, the Qt
# libraries, the other libraries, the font files, and the rest.
zusammensetzung() {
    awk -v binaer="$2" '
        /^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : ""; next }
        /^(Anonymous|ShmemPmdMapped):/ { next }
        /^Rss:/ {
            if (name == "" || name ~ /^\[(heap|stack)/ || name ~ /^\/(memfd:|SYSV)/) k = "eigen"
            else if (name == binaer) k = "binaer"
            else if (name ~ /libQt6/) k = "qt"
            else if (name ~ /\.so/) k = "libs"
            else if (name ~ /\.(ttf|otf|pfb|pcf(\.gz)?)$|fontconfig/) k = "schrift"
            else k = "rest"
            kb[k] += $2
        }
        END { printf "%d %d %d %d %d %d\n", kb["eigen"], kb["binaer"], kb["qt"], kb["libs"],
              kb["schrift"], kb["rest"] }' "/proc/$1/smaps"
}
# The id of the visible window of PID titled NAME, polled every few milliseconds; empty after
# 10 s.
fenster_von() {
    local pid=$1 name=$2 id
    for _ in $(seq 2000); do
        id=$(xdotool search --onlyvisible --all --pid "$pid" --name "$name" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.003
    done
    return 1
}
starte() {
    "${auf_kern[@]}" "$@" >>"$arbeit/programme.log" 2>&1 &
    pids+=("$!")
}
aufgeben() {
    echo "cannot measure: $*" >&2
    exit 1
}
# median, lowest and highest of the figures on standard input
kennzahlen() { sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    print m, v[1], v[NR] }'; }

echo "program and bare windows on processor $kern; $runden rounds of $sekunden s; $starts starts"

# Start-up: from the start of the process to its welcome dialog on screen.
startzeiten=()
for _ in $(seq "$starts"); do
    beginn=$(jetzt_ns)
    starte "$programm"
    fenster_von "${pids[-1]}" "Telefontarife" >/dev/null || aufgeben "no welcome dialog"
    startzeiten+=("$((($(jetzt_ns) - beginn) / 1000000))")
    stop_process "${pids[-1]}"
    unset 'pids[-1]'
done

# The program with a request (Werktage, "1) 9-12 Uhr", Region 200, 30 minutes).
starte "$programm"
prog=${pids[-1]}
fenster_von "$prog" "Telefontarife" >/dev/null || aufgeben "no welcome dialog"
xdotool key Return
hauptfenster=$(fenster_von "$prog" "Telefongebühren") || aufgeben "no main window"
sleep 0.5
# klick "X Y": a click at a point of the window $hauptfenster.
klick() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove --sync --window "$hauptfenster" "${x:?}" "${y:?}" click 1
    sleep 0.2
}
anfrage_klicken
xdotool type --delay 50 30

starte "$leerlauf"
leer=${pids[-1]}
leerfenster=$(fenster_von "$leer" "Leerlauf") || aufgeben "no bare window"
xdotool windowmove "$leerfenster" 660 0

# messen STATE ROUND: both processes and the X server over the same seconds; prints them and
# adds a line of figures to $arbeit/STATE.
messen() {
    local p0 l0 x0 t0 p1 l1 x1 t1
    p0=$(stand "$prog") l0=$(stand "$leer") x0=$(stand "$XVFB_PID") t0=$(jetzt_ns)
    sleep "$sekunden"
    p1=$(stand "$prog") l1=$(stand "$leer") x1=$(stand "$XVFB_PID") t1=$(jetzt_ns)
    awk -v p0="$p0" -v l0="$l0" -v x0="$x0" -v p1="$p1" -v l1="$l1" -v x1="$x1" \
        -v s="$(((t1 - t0) / 1000))" -v datei="$arbeit/$1" -v runde="$2" 'BEGIN {
        split(p0, a); split(p1, b); split(l0, c); split(l1, d); split(x0, e); split(x1, f)
        s /= 1e6
        pcpu = (b[1] - a[1]) / 1e6 / s; lcpu = (d[1] - c[1]) / 1e6 / s
        pw = (b[2] - a[2]) / s; lw = (d[2] - c[2]) / s; xcpu = (f[1] - e[1]) / 1e6 / s
        verh = lcpu > 0 ? pcpu / lcpu : 0
        printf "round %d, %-7s: CPU program %7.3f ms/s, bare 10 ms window %7.3f ms/s, " \
            "ratio %.3f; wake-ups program %6.1f/s, bare %6.1f/s; X server %7.3f ms/s\n",
            runde, (datei ~ /lauf$/ ? "running" : datei ~ /feld$/ ? "field" : "at rest"), pcpu,
            lcpu, verh, pw, lw, xcpu
        print pcpu, lcpu, verh, pw, lw, xcpu >> datei
    }'
}

start=$(mitte Start) stop=$(mitte Stop)
klick "$start"
sleep 1
for runde in $(seq "$runden"); do
    messen lauf "$runde"
    klick "$stop"
    sleep 1
    messen ruhe "$runde"
    klick "$start"
    sleep 1
done

# At rest with the focus in the duration field: its caret blinks for the first 10 s after the
# focus came, then rests; measured from then on, beside the bare window over the same seconds.
klick "$stop"
for runde in $(seq "$runden"); do
    klick "$(mitte Dauer)"
    sleep 10.5
    messen feld "$runde"
    klick "$(marke Werktage)" # which takes the focus from the field
done

# The bare window with the same controls reaches its peak once it is drawn.
starte "$bedienfeld"
feldfenster=$(fenster_von "${pids[-1]}" "Bedienfeld") || aufgeben "no bare window with controls"
xdotool windowmove "$feldfenster" 1280 0
sleep 1
prog_kb=$(spitze_kb "$prog") leer_kb=$(spitze_kb "$leer") feld_kb=$(spitze_kb "${pids[-1]}")
# Then the same request by mouse and keyboard on its controls: the first key event alone makes
# Qt load the keyboard's compose table.
hauptfenster=$feldfenster
anfrage_klicken
xdotool type --delay 50 30
klick "$start"
klick "$stop"
sleep 1
feld_bedient_kb=$(spitze_kb "${pids[-1]}")
prog_teile=$(zusammensetzung "$prog" "$(readlink -f "$programm")")
feld_teile=$(zusammensetzung "${pids[-1]}" "$(readlink -f "$bedienfeld")")

# spalte STATE N: the Nth figure of every round in STATE
spalte() { awk -v n="$2" '{ print $n }' "$arbeit/$1"; }
zeile() { # LABEL STATE COLUMN UNIT [LIMIT]
    spalte "$2" "$3" | kennzahlen |
        awk -v name="$1" -v einheit="$4" -v g="${5:-}" '{
            printf "  %-34s median %8.3f %-4s range %.3f-%.3f", name, $1, einheit, $2, $3
            if (g != "") printf "   goal at most %s: %s", g, ($1 <= g + 0 ? "goal met" : "goal missed")
            printf "\n" }'
}
echo
echo "stopwatch running (medians of $runden rounds):"
zeile "CPU, program" lauf 1 "ms/s"
zeile "CPU, bare window with 10 ms timer" lauf 2 "ms/s"
zeile "CPU ratio program / bare" lauf 3 "" 0.25
zeile "wake-ups, program" lauf 4 "/s" 3
zeile "wake-ups, bare window" lauf 5 "/s"
zeile "CPU, X server" lauf 6 "ms/s"
echo "at rest: request shown, stopwatch stopped, no input:"
zeile "CPU, program" ruhe 1 "ms/s"
zeile "CPU, bare window with 10 ms timer" ruhe 2 "ms/s"
zeile "CPU ratio program / bare" ruhe 3 ""
zeile "wake-ups, program" ruhe 4 "/s" 0.2
zeile "wake-ups, bare window" ruhe 5 "/s"
zeile "CPU, X server" ruhe 6 "ms/s"
echo "at rest with the focus in the duration field, from 10 s after the focus came:"
zeile "CPU, program" feld 1 "ms/s"
zeile "wake-ups, program" feld 4 "/s" 0.2
zeile "wake-ups, bare window" feld 5 "/s"
# The goal bounds how much more the program takes than the bare window, not less.
awk -v p="$prog_kb" -v f="$feld_kb" -v l="$leer_kb" 'BEGIN {
    printf "peak memory (VmHWM): program %.1f MiB, bare window with the same controls %.1f MiB, " \
        "difference %.1f MiB   goal at most 3 MiB: %s\n", p / 1024, f / 1024, (p - f) / 1024,
        (p - f <= 3072 ? "goal met" : "goal missed")
    printf "peak memory (VmHWM) of the bare 10 ms window: %.1f MiB\n", l / 1024
}'
awk -v p="$prog_kb" -v f="$feld_bedient_kb" 'BEGIN {
    printf "peak memory (VmHWM) of the bare window with the same controls after the same request " \
        "and clicks: %.1f MiB, difference %.1f MiB\n", f / 1024, (p - f) / 1024
}'
awk -v p="$prog_teile" -v f="$feld_teile" 'BEGIN {
    split(p, a); split(f, b)
    split("own (heap, backing store);the binary;Qt libraries;other libraries;font files;rest", n, ";")
    print "resident memory at the end, both after the request: program / bare window with " \
        "the same controls / difference:"
    for (i = 1; i <= 6; i++)
        printf "  %-26s %6.2f / %6.2f / %+6.2f MiB\n", n[i], a[i] / 1024, b[i] / 1024,
            (a[i] - b[i]) / 1024
}'
printf "%s\n" "${startzeiten[@]}" | kennzahlen | awk -v n="$starts" '{
    printf "start to welcome dialog on screen: median %d ms, range %d-%d ms over %d starts" \
        "   goal at most 300 ms: %s\n", $1, $2, $3, n, ($1 <= 300 ? "goal met" : "goal missed") }'

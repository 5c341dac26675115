#!/usr/bin/env bash
# Measures the running program on a virtual X server and prints the figures:
#  - CPU time over 10 s (three rounds, RUNDEN to change) with a zone, a time window and the stopwatch running, beside a bare Qt
#    window with the same 10 ms timer measured over the same 10 s, and their ratio (goal 1.5);
#  - the time from the start to the welcome dialog on screen;
#  - peak memory (resident) of both.
# Usage: scripts/bench_window.sh [BUILD_DIR]   (default: build/release, built if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build/release}
if [ "$bau" = build/release ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j"$(nproc)" --target telefongebuehren bench_leerlauf >/dev/null
fi
programm=$bau/app/telefongebuehren
leerlauf=$bau/window/bench_leerlauf
sekunden=10

source "$(dirname "$0")/xvfb.sh"
arbeit=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; xvfb_stop; rm -rf "$arbeit"; wait 2>/dev/null' EXIT
xvfb_start "$arbeit" || exit 1
export QT_QPA_PLATFORM=xcb

# Nanoseconds on the CPU, all threads of the process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }
spitze_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
warte_auf() {
    for _ in $(seq 1000); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.005
    done
    return 1
}

# Both on the same processor, so that neither gains from a faster or idler core.
kern=$(($(nproc) - 1))
auf_kern=()
command -v taskset >/dev/null && auf_kern=(taskset -c "$kern")

beginn=$(date +%s%N)
"${auf_kern[@]}" "$programm" >/dev/null 2>&1 &
prog=$!
pids+=("$prog")
warte_auf "Telefontarife"
willkommen_ms=$((($(date +%s%N) - beginn) / 1000000))
xdotool key Return
warte_auf "Telefongebühren"
sleep 0.5
for punkt in "18 344" "310 394" "168 418" "117 382"; do
    xdotool mousemove $punkt click 1
    sleep 0.2
done
xdotool type --delay 50 30
xdotool mousemove 535 440 click 1 # Start

"${auf_kern[@]}" "$leerlauf" >/dev/null 2>&1 &
leer=$!
pids+=("$leer")
warte_auf "Leerlauf"
sleep 1

# Both run side by side through the same seconds; three rounds show how much the figures vary.
runden=${RUNDEN:-3}
verhaeltnisse=()
for runde in $(seq "$runden"); do
    p0=$(cpu_ns "$prog") l0=$(cpu_ns "$leer") x0=$(cpu_ns "$XVFB_PID")
    sleep "$sekunden"
    p1=$(cpu_ns "$prog") l1=$(cpu_ns "$leer") x1=$(cpu_ns "$XVFB_PID")
    awk -v r="$runde" -v p=$((p1 - p0)) -v l=$((l1 - l0)) -v x=$((x1 - x0)) -v s="$sekunden" 'BEGIN {
        printf "round %d: CPU time over %d s: program (zone, window, stopwatch running) %.3f s, bare Qt window with a 10 ms timer %.3f s, ratio %.2f; X server %.3f s\n", r, s, p / 1e9, l / 1e9, (l > 0 ? p / l : 0), x / 1e9
    }'
    verhaeltnisse+=("$(awk -v p=$((p1 - p0)) -v l=$((l1 - l0)) 'BEGIN { printf "%.2f", (l > 0 ? p / l : 0) }')")
done
median=$(printf "%s\n" "${verhaeltnisse[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "ratio program / bare, median of $runden rounds: $median (goal: at most 1.5)"
echo "start to welcome dialog on screen: $willkommen_ms ms"
awk -v pm="$(spitze_kb "$prog")" -v lm="$(spitze_kb "$leer")" 'BEGIN {
    printf "peak memory (VmHWM): program %.1f MiB, bare Qt window %.1f MiB\n", pm / 1024, lm / 1024
}'

#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) and runs them for SECONDS in all
# (default 600): a third on the core's target (the field's text through the recalculation),
# two thirds on the window's (typed, pasted, set and stepped in the real field); with TARGET
# "kern" or "fenster" all the time goes to that one. Each keeps its growing corpus in
# build/fuzz/korpus, starting from calc/fuzz/korpus; what it finds goes to build/fuzz/funde,
# and the script fails. TG_FUZZ_PROZESSE=N runs each target in N processes at once (default 1).
# Usage: scripts/fuzz.sh [SECONDS [TARGET]]
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-600}
ziel=${2:-beide}
prozesse=${TG_FUZZ_PROZESSE:-1}
scripts/setup.sh tests
cmake --preset fuzz >/dev/null
jobs=$(nproc)
cmake --build --preset fuzz -j"$((jobs < 8 ? jobs : 8))"

wurzel=$PWD
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$wurzel/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# laufen NAME PROGRAM SECONDS [OPTIONS...]
laufen() {
    local name=$1 programm=$wurzel/$2 zeit=$3
    shift 3
    local korpus=$wurzel/build/fuzz/korpus/$name funde=$wurzel/build/fuzz/funde/$name
    local logs=$wurzel/build/fuzz/log/$name
    mkdir -p "$korpus" "$funde" "$logs"
    rm -f "$logs"/*.log
    local optionen=(-max_total_time="$zeit" -timeout=30 -print_final_stats=1
                    -artifact_prefix="$funde/" "$@")
    if [ "$prozesse" -gt 1 ]; then
        # Each process fuzzes the whole time on the shared corpus, logging to fuzz-N.log.
        optionen+=(-jobs="$prozesse" -workers="$prozesse")
    fi
    echo "== fuzzing $name for $zeit s in $prozesse process(es)"
    local status=0 vorher
    vorher=$(ls "$funde" | wc -l)
    (cd "$logs" && "$programm" "${optionen[@]}" "$korpus" "$wurzel/calc/fuzz/korpus" \
        >"$logs/fuzz.log" 2>&1) || status=$?
    # The figures of each process; in parallel the driver's own log repeats them.
    local berichte=("$logs"/fuzz.log)
    if [ "$prozesse" -gt 1 ]; then
        berichte=("$logs"/fuzz-*.log)
    fi
    local inputs speicher
    inputs=$(awk '/^stat::number_of_executed_units/ {s += $2} END {print s + 0}' "${berichte[@]}")
    speicher=$(awk '/^stat::peak_rss_mb/ {if ($2 > m) m = $2} END {print m + 0}' "${berichte[@]}")
    local gefunden=$(($(ls "$funde" | wc -l) - vorher))
    echo "$inputs inputs, $(ls "$korpus" | wc -l) in the corpus, $gefunden found;" \
        "peak memory $speicher MB a process"
    if [ "$status" -ne 0 ] || [ "$gefunden" -gt 0 ] ||
        grep -qE 'ERROR: |model mismatch|runtime error' "$logs"/*.log; then
        echo "FAIL: $name found a fault; the input is in $funde:"
        cat "$logs"/*.log | grep -E -A40 'ERROR: |model mismatch|runtime error' | head -n 80
        return 1
    fi
}

case $ziel in
kern) kern=$sekunden ;;
fenster) kern=0 ;;
*) kern=$((sekunden / 3)) ;;
esac
fenster=$((sekunden - kern))
bestanden=0 gescheitert=0
ergebnis() {
    if [ "$1" -eq 0 ]; then
        bestanden=$((bestanden + 1))
    else
        gescheitert=$((gescheitert + 1))
    fi
}
if [ "$kern" -gt 0 ]; then
    s=0
    laufen dauer_kern build/fuzz/calc/fuzz/dauer_kern_fuzz "$kern" -max_len=65536 || s=$?
    ergebnis "$s"
fi
if [ "$fenster" -gt 0 ]; then
    s=0
    laufen dauer_fenster build/fuzz/window/fuzz/dauer_fenster_fuzz "$fenster" -max_len=256 || s=$?
    ergebnis "$s"
fi
echo "fuzzing: $bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]

#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) and runs them for SECONDS in all
# (default 600): a third on the core's target (the field's text through the recalculation),
# two thirds on the window's (typed, pasted, set and stepped in the real field). Each keeps
# its growing corpus in build/fuzz/korpus, starting from calc/fuzz/korpus; what it finds goes
# to build/fuzz/funde, and the script fails. TG_FUZZ_PROZESSE=N runs each target in N
# processes at once (default 1).
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-600}
prozesse=${TG_FUZZ_PROZESSE:-1}
scripts/setup.sh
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
    local name=$1 programm=$2 zeit=$3
    shift 3
    local korpus=build/fuzz/korpus/$name funde=build/fuzz/funde/$name log=build/fuzz/$name.log
    mkdir -p "$korpus" "$funde"
    local optionen=(-max_total_time="$zeit" -timeout=30 -print_final_stats=1
                    -artifact_prefix="$funde/" "$@")
    if [ "$prozesse" -gt 1 ]; then
        optionen+=(-fork="$prozesse")
    fi
    echo "== fuzzing $name for $zeit s in $prozesse process(es)"
    local status=0
    "$programm" "${optionen[@]}" "$korpus" calc/fuzz/korpus >"$log" 2>&1 || status=$?
    # The last progress line carries the number of inputs run, then the final figures.
    grep -E '^#[0-9]+' "$log" | tail -n1 || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $name found a fault (exit status $status); the input is in $funde:"
        grep -E -A40 'ERROR|model mismatch|runtime error' "$log" | head -n 80
        return 1
    fi
}

kern=$((sekunden / 3))
fenster=$((sekunden - kern))
bestanden=0 gescheitert=0
if laufen dauer_kern build/fuzz/calc/fuzz/dauer_kern_fuzz "$((kern > 0 ? kern : 1))" \
    -max_len=65536; then
    bestanden=$((bestanden + 1))
else
    gescheitert=$((gescheitert + 1))
fi
if laufen dauer_fenster build/fuzz/window/fuzz/dauer_fenster_fuzz "$((fenster > 0 ? fenster : 1))" \
    -max_len=1024; then
    bestanden=$((bestanden + 1))
else
    gescheitert=$((gescheitert + 1))
fi
echo "fuzzing: $bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]

#!/usr/bin/env bash
# Builds the sanitizer preset and runs the monkey test for MINUTES (default 10): the real
# program on a virtual X server under random clicks, keys, typed text and dialogs, with the
# known request checked every 30 s. TG_MONKEY_SEED=N repeats a run; TG_PRESET=release runs it
# on the optimised build instead.
# Usage: scripts/monkey.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
minuten=${1:-10}
preset=${TG_PRESET:-asan}
scripts/setup.sh tests
cmake --preset "$preset" >/dev/null
jobs=$(nproc)
cmake --build --preset "$preset" -j"$((jobs < 8 ? jobs : 8))" --target telefongebuehren kostenbild
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec bash app/tests/monkey_xvfb.sh "build/$preset/app/telefongebuehren" \
    "build/$preset/app/tests/kostenbild" "build/$preset/monkey" "$((minuten * 60))"

#!/usr/bin/env bash
# Builds the release preset and prints the cost of one recalculation tick, and the time
# telefonkosten takes for a list of 10 000 calls.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh tests
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target calc_benchmark telefonkosten
build/release/calc/calc_benchmark
telefonkosten/bench/liste_bench.sh build/release/telefonkosten/telefonkosten

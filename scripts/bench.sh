#!/usr/bin/env bash
# Builds the release preset and prints the cost of one recalculation tick.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh tests
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target calc_benchmark
build/release/calc/calc_benchmark

#!/usr/bin/env bash
# Sets up, builds and runs every test: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then a minute of fuzzing; then the Windows
# build with its tests under Wine and its installer (scripts/windows.sh), and the browser build
# with its tests in Chromium and Firefox (scripts/web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh tests
jobs=$(nproc)
for preset in dev asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j"$jobs"
done
echo "== fuzzing"
scripts/fuzz.sh 60
echo "== windows"
scripts/windows.sh
echo "== web"
scripts/web.sh

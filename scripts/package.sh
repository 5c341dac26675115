#!/usr/bin/env bash
# Sets up, makes a release build and the Debian package; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
rm -f build/release/package/*.deb
cpack --config build/release/CPackConfig.cmake -B build/release/package >/dev/null
deb=$(ls build/release/package/*.deb)
echo "$PWD/$deb"

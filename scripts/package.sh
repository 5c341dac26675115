#!/usr/bin/env bash
# Sets up, makes a release build (with Debian's hardening flags) and the Debian package, checks
# it with lintian (any error or warning fails) and prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package
cmake --preset release >/dev/null
cmake --build --preset release -j"${TG_JOBS:-$(nproc)}"
rm -f build/release/package/*.deb
cpack --config build/release/CPackConfig.cmake -B build/release/package >/dev/null
deb=$(ls build/release/package/*.deb)
status=0
report=$(scripts/lintian.sh "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" >&2 || true
if [ "$status" -ne 0 ]; then
  echo "package.sh: lintian reports errors or warnings for $deb" >&2
  exit 1
fi
echo "$PWD/$deb"

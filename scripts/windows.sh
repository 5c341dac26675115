#!/usr/bin/env bash
# The Windows build in one command: installs what is missing, builds Qt for Windows unless it
# is cached, cross-builds the program and its tests, runs the tests under Wine (the end-to-end
# test on Xvfb among them), builds the NSIS installer and tests it in a fresh Wine prefix.
# Prints the installer's path last. Runs without a terminal (CI): Wine asks nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="${TG_JOBS:-$(nproc)}"
mkdir -p build
sekunden() { date +%s; }

# Wine: a scratch prefix, no prompts for Mono or Gecko, no menu entries for the host, quiet.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX="$PWD/build/windows/wine"
unset DISPLAY

echo "== Qt for Windows"
beginn=$(sekunden)
if ! TG_QT_WINDOWS="$(TG_JOBS="${TG_QT_JOBS:-6}" scripts/qt6-windows.sh 2>build/qt6-windows.log | tail -n1)"; then
  tail -n 40 build/qt6-windows.log >&2
  echo "Qt for Windows did not build; the whole log is build/qt6-windows.log" >&2
  exit 1
fi
export TG_QT_WINDOWS
qt_zeit=$(($(sekunden) - beginn))
echo "Qt at $TG_QT_WINDOWS ($qt_zeit s)"

echo "== windows build"
beginn=$(sekunden)
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs"
bau_zeit=$(($(sekunden) - beginn))

echo "== windows tests under Wine"
beginn=$(sekunden)
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wine64 wineboot -i </dev/null >/dev/null 2>&1
/usr/lib/wine/wineserver -w
touch "$WINEPREFIX/.bereit"
ctest --preset windows -j"$jobs"

echo "== installer"
(cd build/windows && cpack -C Release >/dev/null)
installer=$(ls build/windows/package/telefongebuehren-*-windows-x64.exe)
bash packaging/tests/nsis_wine.sh "$installer" build/windows/installer_test
test_zeit=$(($(sekunden) - beginn))

echo "Qt for Windows: $qt_zeit s; build: $bau_zeit s; tests and installer: $test_zeit s"
echo "installer: $(stat -c %s "$installer") bytes"
echo "$installer"

#!/usr/bin/env bash
# The browser build in one command: installs what is missing, builds Qt for the web unless it is
# cached (scripts/qt6-web.sh), builds the program for the browser, runs its tests in headless
# Chromium and in Firefox ESR on Xvfb, and packs the folder of static files as a tarball with
# its checksum. Prints the tarball's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
jobs="${TG_JOBS:-$(nproc)}"
mkdir -p build
sekunden() { date +%s; }
# Debian's emscripten runs on Debian's node modules; a node from elsewhere on PATH lacks them.
export NODE_PATH=/usr/share/nodejs

echo "== Qt for the web"
beginn=$(sekunden)
if ! TG_QT_WEB="$(TG_JOBS="${TG_QT_JOBS:-6}" scripts/qt6-web.sh 2>build/qt6-web.log | tail -n1)"; then
  tail -n 40 build/qt6-web.log >&2
  echo "Qt for the web did not build; the whole log is build/qt6-web.log" >&2
  exit 1
fi
export TG_QT_WEB EMSDK="$TG_QT_WEB/emsdk"
qt_zeit=$(($(sekunden) - beginn))
echo "Qt at $TG_QT_WEB ($qt_zeit s)"

# The tests read positions and figures with the desktop build's tools.
echo "== tools of the desktop build"
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$jobs" --target anordnung zeilenleser

echo "== web build"
beginn=$(sekunden)
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"
bau_zeit=$(($(sekunden) - beginn))

echo "== web tests"
beginn=$(sekunden)
ctest --preset web -j2
test_zeit=$(($(sekunden) - beginn))

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/web/CMakeCache.txt)
paket="build/web/telefongebuehren-${version}-web.tar.gz"
tar -C build/web/web -czf "$paket" --owner=0 --group=0 --sort=name \
  --transform 's,^seite,telefongebuehren-web,' seite
(cd build/web && sha256sum "$(basename "$paket")" >"$(basename "$paket").sha256")

echo "Qt for the web: $qt_zeit s; build: $bau_zeit s; tests: $test_zeit s"
for datei in build/web/web/seite/*; do
  echo "$(basename "$datei"): $(stat -c %s "$datei") bytes, $(gzip -9c "$datei" | wc -c) gzipped"
done
echo "$paket"

#!/usr/bin/env bash
# Size and speed of the browser build, as figures (never a pass or fail): the bytes of the page
# raw and gzipped, and the time from navigation to the welcome dialog in headless Chromium from
# a local server, each load with the cache off, as medians of 5 loads; the same as a first
# visit over 10 Mbit/s with 40 ms latency, served plain, gzipped and with brotli. Then what
# ASYNCIFY would cost: the module linked with it, beside the one without (build/web-asyncify).
# Needs the browser build (scripts/web.sh, or TG_QT_WEB set and `cmake --preset web`).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
TG_QT_WEB="$(scripts/qt6-web.sh 2>>build/qt6-web.log | tail -n1)"
export TG_QT_WEB EMSDK="$TG_QT_WEB/emsdk"
jobs="${TG_JOBS:-$(nproc)}"
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs" --target webseite >/dev/null

echo "== loads of the page (build/web/web/seite)"
/usr/bin/python3 web/bench/laden.py build/web/web/seite "${TG_LADUNGEN:-5}"

echo "== the module with and without ASYNCIFY"
cmake --preset web -B build/web-asyncify -DTG_WEB_ASYNCIFY=ON -DTG_WEB_TESTS=OFF --no-warn-unused-cli \
  >/dev/null
cmake --build build/web-asyncify -j"$jobs" --target telefongebuehren >/dev/null
for modul in build/web/app/telefongebuehren.wasm build/web-asyncify/app/telefongebuehren.wasm; do
  echo "$modul: $(stat -c %s "$modul") bytes, $(gzip -9c "$modul" | wc -c) gzipped"
done

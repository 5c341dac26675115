#!/usr/bin/env bash
# Installs what building and running need, builds the program alone and starts it.
# TG_JOBS=N limits the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"${TG_JOBS:-$(nproc)}" --target telefongebuehren
exec build/release/app/telefongebuehren "$@"

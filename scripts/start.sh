#!/usr/bin/env bash
# Installs what building and running need, builds the program alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target telefongebuehren
exec build/release/app/telefongebuehren "$@"

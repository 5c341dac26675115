#!/usr/bin/env bash
# Runs a test that needs root (a time namespace of its own): as root as it is; as a user through
# sudo where sudo asks for no password; otherwise as it is, and the test skips and says why.
# Usage: mit_root.sh PROGRAM [ARGUMENTS...]
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        echo "through sudo: $*"
        exec sudo -n -- "$@"
    fi
    echo "neither root nor sudo without a password: the test cannot make a time namespace"
fi
exec "$@"

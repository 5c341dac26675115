#!/usr/bin/env bash
# Runs a test program on a private Xvfb display, through Qt's xcb platform.
# Usage: xvfb_test.sh WORK_DIR PROGRAM [ARGUMENTS...]
set -u
arbeit=$1
shift
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
mkdir -p "$arbeit"
source "$(dirname "$0")/../../scripts/xvfb.sh"
trap xvfb_stop EXIT
xvfb_start "$arbeit" || { echo "FAIL: Xvfb did not start"; exit 1; }
QT_QPA_PLATFORM=xcb "$@"

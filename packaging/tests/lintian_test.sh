#!/usr/bin/env bash
# Builds the Debian package and holds it against lintian: any error or warning fails. A build
# with Debian's hardening flags must also leave none of the notes about missing hardening or
# sections that a Debian package strips.
# Usage: lintian_test.sh BUILD_DIR HARDENED(ON|OFF)
here=$(dirname "$0")
source "$here/common.sh"
build=$1 hardened=$2

command -v lintian >/dev/null || fail "lintian is missing (scripts/setup.sh installs it)"
make_scratch
build_deb "$build"

status=0
"$here/../../scripts/lintian.sh" --display-info --pedantic "$DEB" >"$SCRATCH/lintian.log" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$SCRATCH/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"
if grep -qE '^[EW]: ' "$SCRATCH/lintian.log"; then
  fail "lintian reports errors or warnings"
fi
if [ "$hardened" = ON ]; then
  ! grep -qE '^I: .*(hardening-no-|binary-has-unneeded-section|unstripped-binary)' \
    "$SCRATCH/lintian.log" || fail "the hardened build lacks hardening or is not stripped"
fi
echo "lintian: no error, no warning in $(basename "$DEB")"

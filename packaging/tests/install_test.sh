#!/usr/bin/env bash
# cmake --install into a DESTDIR puts exactly the expected files into the standard directories.
# Usage: install_test.sh BUILD_DIR
here=$(dirname "$0")
source "$here/common.sh"
build=$1

make_scratch
root=$SCRATCH/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$SCRATCH/install.log" 2>&1 || {
  cat "$SCRATCH/install.log" >&2
  fail "cmake --install"
}

expected_files "$build" ./usr >"$SCRATCH/expected"
(cd "$root" && find . ! -type d | sort) >"$SCRATCH/actual"
compare_lists "installed files" "$SCRATCH/expected" "$SCRATCH/actual"
check_tree "$root" "$build"
echo "installed tree under DESTDIR is complete"

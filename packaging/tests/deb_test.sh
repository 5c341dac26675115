#!/usr/bin/env bash
# Builds the Debian package, checks its fields and contents, installs and removes it in a
# scratch dpkg database, and starts the installed program from its desktop entry under Xvfb.
# Usage: deb_test.sh BUILD_DIR SOURCE_DIR
here=$(dirname "$0")
source "$here/common.sh"
source "$2/scripts/xvfb.sh"
build=$1

make_scratch

build_deb "$build"
deb=$DEB
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = telefongebuehren ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.0.0-1 ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer field"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
# dpkg-shlibdeps must have found the Qt and C++ libraries the binary links. One of the names
# each: Debian 13 renamed Qt Core's package for its 64-bit time_t.
field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$SCRATCH/depends"
for libs in libqt6widgets6 "libqt6core6 libqt6core6t64" libstdc++6 libc6; do
  namen=()
  for lib in $libs; do namen+=(-e "$lib"); done
  grep -qxF "${namen[@]}" "$SCRATCH/depends" || fail "Depends lacks $libs: $(field Depends)"
done
field Description | sed -n 2p | grep -q . || fail "the Description has no extended text"

expected_files "$build" ./usr >"$SCRATCH/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$SCRATCH/actual"
compare_lists "package contents" "$SCRATCH/expected" "$SCRATCH/actual"
dpkg-deb -c "$deb" | awk '$2 != "root/root" {bad = 1} END {exit bad}' ||
  fail "package files are not owned by root"

# dpkg runs ldconfig and start-stop-daemon from /usr/sbin, which a normal user's PATH lacks.
export PATH="$PATH:/usr/sbin:/sbin"
# Install and remove with dpkg itself, into a scratch root with its own database.
dbroot=$SCRATCH/dpkg-root
admin=$dbroot/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"
dpkg_scratch() {
  dpkg --root="$dbroot" --admindir="$admin" --log=/dev/null --force-not-root \
    --force-depends "$@" >>"$SCRATCH/dpkg.log" 2>&1 || {
    cat "$SCRATCH/dpkg.log" >&2
    fail "dpkg $*"
  }
}
dpkg_scratch --install "$deb"
dpkg-query --admindir="$admin" -W -f='${Status}' telefongebuehren | grep -q "install ok installed" ||
  fail "dpkg does not list the package as installed"
[ -x "$dbroot/usr/bin/telefongebuehren" ] || fail "dpkg --install put no binary into the root"
dpkg_scratch --purge telefongebuehren
left=$(find "$dbroot" ! -type d ! -path "$admin/*")
[ -z "$left" ] || fail "files left after dpkg --purge: $left"

# Start the program from the extracted package the way a desktop would: the desktop entry's
# Exec line, found on PATH.
root=$SCRATCH/root
dpkg-deb -x "$deb" "$root"
check_tree "$root" "$build"
read -ra command < <(sed -n 's/^Exec=//p' "$root/usr/share/applications/$APP_ID.desktop" |
  sed 's/ *%[a-zA-Z]//g')

xvfb_start "$SCRATCH" || fail "no Xvfb display"
mkdir -m 700 "$SCRATCH/runtime"
env PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$root/usr/share:/usr/share" \
  XDG_RUNTIME_DIR="$SCRATCH/runtime" QT_QPA_PLATFORM=xcb "${command[@]}" \
  >"$SCRATCH/program.log" 2>&1 &
pid=$!
CLEANUP_PIDS=$pid
window=$(wait_for_window "$pid" 30) || true
if [ -z "$window" ]; then
  cat "$SCRATCH/program.log" >&2
  kill -0 "$pid" 2>/dev/null && fail "no window of the installed program within 30 s"
  wait "$pid" && status=0 || status=$?
  fail "the installed program ended with status $status before showing a window"
fi
sleep 1
kill -0 "$pid" 2>/dev/null || {
  cat "$SCRATCH/program.log" >&2
  fail "the installed program ended soon after showing its window"
}
echo "installed program shows window $window ($(xdotool getwindowname "$window"))"

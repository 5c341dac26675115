# Shared by the packaging tests: failure reporting, a scratch directory and the list of
# files that an installation must hold.
set -eEuo pipefail
trap 'echo "FAIL: ${BASH_SOURCE[0]}:$LINENO: $BASH_COMMAND" >&2' ERR

APP_ID=de.telefongebuehren.Telefongebuehren

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# make_scratch: creates $SCRATCH, removed again when the test ends however it ends.
make_scratch() {
  SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/telefongebuehren-test.XXXXXX")
  trap cleanup EXIT
  trap 'exit 130' INT TERM
}

cleanup() {
  local pid
  for pid in ${CLEANUP_PIDS:-}; do
    stop_process "$pid"
  done
  declare -F xvfb_stop >/dev/null && xvfb_stop
  rm -rf "$SCRATCH"
}

# icon_files BUILD_DIR: the icon files the build has made, relative to the hicolor folder.
icon_files() {
  local dir=$1/resources/icons/hicolor
  [ -d "$dir" ] || return 0
  (cd "$dir" && find . \( -name '*.png' -o -name '*.svg' \) -type f | sed 's|^\./||' | sort)
}

# expected_files BUILD_DIR PREFIX: every file an installation under PREFIX holds, sorted.
expected_files() {
  local build=$1 prefix=$2
  {
    echo "$prefix/bin/telefongebuehren"
    echo "$prefix/bin/telefonkosten"
    echo "$prefix/share/applications/$APP_ID.desktop"
    echo "$prefix/share/metainfo/$APP_ID.metainfo.xml"
    echo "$prefix/share/doc/telefongebuehren/copyright"
    echo "$prefix/share/doc/telefongebuehren/changelog.Debian.gz"
    echo "$prefix/share/man/man1/telefongebuehren.1.gz"
    echo "$prefix/share/man/man1/telefonkosten.1.gz"
    echo "$prefix/share/lintian/overrides/telefongebuehren"
    icon_files "$build" | sed "s|^|$prefix/share/icons/hicolor/|"
  } | sort
}

# compare_lists WHAT EXPECTED ACTUAL: fails with the difference when the sorted lists differ.
compare_lists() {
  local what=$1 expected=$2 actual=$3
  if ! diff -u "$expected" "$actual" >"$SCRATCH/list.diff"; then
    echo "$what differ from the expected files (- missing, + unexpected):" >&2
    cat "$SCRATCH/list.diff" >&2
    fail "$what"
  fi
}

# check_tree ROOT BUILD_DIR: the installed tree under ROOT/usr is complete and consistent.
check_tree() {
  local build=$2 usr=$1/usr
  [ -x "$usr/bin/telefongebuehren" ] || fail "$usr/bin/telefongebuehren is not executable"
  if readelf -d "$usr/bin/telefongebuehren" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "the installed binary still searches libraries in the build tree"
  fi
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$usr/share/applications/$APP_ID.desktop")
  [ "$exec" = telefongebuehren ] || fail "desktop entry starts '$exec', not telefongebuehren"
  icon=$(sed -n 's/^Icon=//p' "$usr/share/applications/$APP_ID.desktop")
  local f dir size scale
  while read -r f; do
    [ -n "$f" ] || continue
    case $f in
      scalable/apps/"$icon".svg) continue ;;
      */apps/"$icon".png) ;;
      *) fail "icon $f is not named after the desktop entry's Icon=$icon" ;;
    esac
    # A folder such as 32x32@2 holds the icon at 32 x 32 for twice the density: 64 pixels.
    dir=${f%%/*}
    size=${dir%@*}
    scale=1
    [ "$dir" = "$size" ] || scale=${dir#*@}
    size="$((${size%x*} * scale)) x $((${size#*x} * scale))"
    file "$usr/share/icons/hicolor/$f" | grep -q "PNG image data, $size," ||
      fail "icon $f is not a PNG of $size pixels"
  done < <(icon_files "$build")
  [ -n "$(icon_files "$build")" ] || echo "NOTE: the build has made no icons yet; none checked"
  # Also checks that the metainfo's launchable names a desktop entry of the tree.
  appstream_pruefen validate-tree "$usr"
}

# appstream_pruefen validate|validate-tree PATH: appstreamcli validates PATH strictly and
# reports no issue beyond the one each validator has of the metainfo for a reason of its own,
# checked by tag and hint:
# - AppStream 1.0 wants a homepage (url-homepage-missing). The program has none, and an
#   invented address would send software centres' users nowhere.
# - AppStream 0.16 (Debian 12) does not know the developer element yet (unknown-tag), which 1.0
#   asks for in place of developer_name; it reads the rest of the file as before.
# Pedantic notes (the upper-case letters of the reverse-DNS id) are not issues.
appstream_pruefen() {
  local bericht=$SCRATCH/appstream-$1.yaml validator erwartet befunde
  command -v appstreamcli >/dev/null || fail "appstreamcli is missing (scripts/setup.sh installs it)"
  appstreamcli "$1" --no-net --strict --format yaml "$2" >"$bericht" 2>&1 || true
  validator=$(sed -n 's/^Validator: *//p' "$bericht" | head -n1)
  [ -n "$validator" ] || fail "appstreamcli $1 gave no report: $(cat "$bericht")"
  # One line per issue: SEVERITY TAG HINT.
  befunde=$(awk '/^- tag:/ { if (tag != "") print schwere, tag, hinweis; tag = $3; schwere = ""; hinweis = "" }
                 /^  severity:/ { schwere = $2 }
                 /^  hint:/ { hinweis = $2 }
                 END { if (tag != "") print schwere, tag, hinweis }' "$bericht" |
    grep -v '^pedantic ' | sort || true)
  if [ "${validator%%.*}" -ge 1 ]; then
    erwartet="warning url-homepage-missing "
  else
    erwartet="info unknown-tag developer"
  fi
  if [ "$befunde" != "$erwartet" ]; then
    cat "$bericht" >&2
    fail "appstreamcli $validator $1: the issues are '${befunde//$'\n'/;}', not '$erwartet'"
  fi
  echo "appstreamcli $validator $1: only '$erwartet'"
}

# build_deb BUILD_DIR: builds the Debian package into the scratch directory (so the build tree's
# own package folder stays as is) and sets DEB to its path.
build_deb() {
  local build=$1 debs
  cpack -G DEB -B "$SCRATCH/out" --config "$build/CPackConfig.cmake" >"$SCRATCH/cpack.log" 2>&1 || {
    cat "$SCRATCH/cpack.log" >&2
    fail "cpack -G DEB"
  }
  debs=("$SCRATCH"/out/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
  DEB=${debs[0]}
}

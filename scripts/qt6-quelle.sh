# shellcheck shell=bash
# What the scripts that build Qt from Debian's qt6-base source package share; sourced by them.
# The caller sets `version` (qt6-base's version), `cache` (the machine's cache folder),
# `eigener` (the user's own) and `prefix` (the build's folder in `cache`).

# qt_fertig: prints the folder of a finished build of `prefix`'s name and ends the script. A
# build in the machine's cache serves every user, even one who cannot write there; a user who
# cannot builds into their own, and `cache` and `prefix` are moved there.
qt_fertig() {
  local ort
  for ort in "$cache" "$eigener"; do
    if [ -f "$ort/${prefix##*/}/.fertig" ]; then
      echo "$ort/${prefix##*/}"
      exit 0
    fi
  done
  if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
    cache=$eigener
    prefix="$cache/${prefix##*/}"
  fi
}

# qt_quelle ARBEIT: unpacks the source of qt6-base=$version into the folder ARBEIT and prints
# the folder it is in; fails when apt cannot fetch it.
qt_quelle() {
  local arbeit=$1 sudo="" spiegel codename
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  # apt-get source needs a deb-src entry: the mirror and suites the machine installs from.
  if ! apt-get source --print-uris -qq "qt6-base=$version" >/dev/null 2>&1; then
    spiegel=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [ -n "$spiegel" ] || spiegel=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n' \
      "${spiegel:-http://deb.debian.org/debian}" "$codename" "$codename" \
      /usr/share/keyrings/debian-archive-keyring.gpg |
      $sudo tee /etc/apt/sources.list.d/telefongebuehren-src.sources >/dev/null || return 1
    $sudo apt-get update -qq >&2 || return 1
  fi
  # apt drops to the _apt user for the download, which cannot write into root's scratch folder.
  chmod 755 "$arbeit" && (cd "$arbeit" && apt-get source -qq "qt6-base=$version" >&2) || return 1
  find "$arbeit" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*'
}

#!/usr/bin/env bash
# Builds Qt 6 for Windows from Debian's qt6-base source package with the mingw-w64 cross compiler,
# into a cache folder outside the tree keyed by the Qt version and the options; a later run reuses
# it. Prints the install prefix on the last line of standard output.
set -euo pipefail
hier="$(cd "$(dirname "$0")/.." && pwd)"
cache="${TG_WINDOWS_CACHE:-/var/cache/telefongebuehren}"
eigener="${XDG_CACHE_HOME:-$HOME/.cache}/telefongebuehren"
jobs="${TG_JOBS:-6}"
toolchain="$hier/cmake/mingw-w64-x86_64.cmake"

# Debian's own Qt supplies the host tools (moc, rcc, uic), so both must be the same version.
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
optionen=(
  -G Ninja -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  # Without OpenGL, its run-time choice goes too; left on, the windows platform does not build.
  -DFEATURE_dynamicgl=OFF
  # Debian's source leaves out wintab.h.
  -DFEATURE_tabletevent=OFF
)
schluessel="$( (echo "$version"; printf '%s\n' "${optionen[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)"
prefix="$cache/qt6-windows-${version%%+*}-$schluessel"

# A build in the machine's cache serves every user, even one who cannot write there; a user
# who cannot builds into their own.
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

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
# apt-get source needs a deb-src entry: the mirror and suites the machine installs from.
if ! apt-get source --print-uris -qq "qt6-base=$version" >/dev/null 2>&1; then
  spiegel=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$spiegel" ] || spiegel=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n' \
    "${spiegel:-http://deb.debian.org/debian}" "$codename" "$codename" \
    /usr/share/keyrings/debian-archive-keyring.gpg |
    $sudo tee /etc/apt/sources.list.d/telefongebuehren-src.sources >/dev/null
  $sudo apt-get update -qq >&2
fi

mkdir -p "$cache"
arbeit="$(mktemp -d "$cache/bau.XXXXXX")"
trap 'rm -rf "$arbeit"' EXIT
(
  cd "$arbeit"
  # apt drops to the _apt user for the download, which cannot write into root's scratch folder.
  chmod 755 "$arbeit"
  apt-get source -qq "qt6-base=$version" >&2
)
quelle="$(find "$arbeit" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')"
rm -rf "$prefix"
cmake -S "$quelle" -B "$arbeit/bau" "${optionen[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" >&2
cmake --build "$arbeit/bau" -j "$jobs" >&2
cmake --install "$arbeit/bau" >&2
touch "$prefix/.fertig"
echo "$prefix"

#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages needed to build and run the program; with "package" also
# what building and checking the Debian package needs (lintian); with "tests" also those its
# tests, benchmarks, fuzzing and packaging use; with "web" those of the browser build and its
# tests (scripts/web.sh). As root, or through sudo.
# A name may offer choices, since releases name some packages differently: "a|b" takes the first
# that apt offers, and an N in a name stands for a number, of which the highest offered is taken
# (libweston-N-dev: 10 on Debian 12, 14 on Debian 13). Where apt offers none of a name's choices,
# the release is one the script does not know: it says so in one line before installing anything.
# Usage: scripts/setup.sh [package] [tests] [web]
set -euo pipefail

# Building and running.
packages=(
  cmake g++ make pkg-config dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  libcanberra-dev sound-theme-freedesktop
  fonts-liberation2
  qt6-translations-l10n qt6-wayland
)
for liste in "$@"; do
  case "$liste" in
  package)
    packages+=(lintian)
    ;;
  tests)
  packages+=(
    libbenchmark-dev
    clang libclang-rt-dev
    xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick twm tesseract-ocr tesseract-ocr-eng
    adwaita-qt6 qt6-gtk-platformtheme
    at-spi2-core python3-pyatspi orca dbus-bin dbus-daemon procps
    desktop-file-utils appstream file
    lintian man-db bsdextrautils libxml2-utils librsvg2-bin
    weston libweston-N-dev
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev ninja-build 'wine64|wine' nsis
    pulseaudio pulseaudio-utils sox libcanberra-pulse python3-dbus python3-gi
  )
    ;;
  web)
    packages+=(
      emscripten ninja-build
      chromium firefox-esr python3-websocket xvfb xauth imagemagick
      brotli nginx-light libnginx-mod-http-brotli-static
    )
    ;;
  *)
    echo "usage: $0 [package] [tests] [web]" >&2
    exit 2
    ;;
  esac
done

# installiert NAME: whether one of NAME's choices is installed.
installiert() {
  local wahl p
  IFS='|' read -ra wahl <<<"${1//N/*}"
  for p in "${wahl[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" && return 0
  done
  return 1
}
# angeboten NAME: the package that apt would install for NAME, or nothing.
angeboten() {
  local wahl p nummer beste=-1 name=""
  IFS='|' read -ra wahl <<<"$1"
  for p in "${wahl[@]}"; do
    if [[ $p == *N* ]]; then
      while read -r kandidat; do
        [[ $kandidat =~ ^${p%%N*}([0-9]+)${p#*N}$ ]] || continue
        nummer=${BASH_REMATCH[1]}
        if ((10#$nummer > beste)) && apt-cache show --no-all-versions "$kandidat" >/dev/null 2>&1; then
          beste=$((10#$nummer)) name=$kandidat
        fi
      done < <(apt-cache pkgnames "${p%%N*}" 2>/dev/null)
      [ -z "$name" ] || break
    elif apt-cache show --no-all-versions "$p" >/dev/null 2>&1; then
      name=$p
      break
    fi
  done
  echo "$name"
}

missing=()
for p in "${packages[@]}"; do
  installiert "$p" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if ! command -v apt-get >/dev/null; then
  echo "$0: ${#missing[@]} packages are missing and this system has no apt-get: the scripts know Debian 12 and 13 and the systems built on them" >&2
  exit 1
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "$0: ${#missing[@]} packages are missing and sudo is not installed: run it as root, or install sudo as root (apt-get install sudo) and add yourself to the group sudo" >&2
    exit 1
  fi
  sudo="sudo"
fi
$sudo apt-get update
gewaehlt=() fehlen=()
for p in "${missing[@]}"; do
  name=$(angeboten "$p")
  if [ -n "$name" ]; then
    gewaehlt+=("$name")
  else
    fehlen+=("$p")
  fi
done
if [ ${#fehlen[@]} -gt 0 ]; then
  system=$( (. /etc/os-release && echo "${PRETTY_NAME:-$ID}") 2>/dev/null)
  echo "$0: apt offers no ${fehlen[*]} on ${system:-this system}: the scripts know Debian 12 and 13 and the systems built on them" >&2
  exit 1
fi
echo "Installing: ${gewaehlt[*]}"
# sudo would drop the variable from the environment: it goes on the command line.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${gewaehlt[@]}"

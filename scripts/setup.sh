#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages needed to build and run the program; with "package" also
# what building and checking the Debian package needs (lintian); with "tests" also those its
# tests, benchmarks, fuzzing and packaging use; with "web" those of the browser build and its
# tests (scripts/web.sh). As root, or through sudo.
# Usage: scripts/setup.sh [package] [tests] [web]
set -euo pipefail

# Building and running.
packages=(
  cmake g++ make pkg-config dpkg-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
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
    qt6-base-private-dev
    libbenchmark-dev
    clang libclang-rt-dev
    xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick twm tesseract-ocr tesseract-ocr-eng
    adwaita-qt6 qt6-gtk-platformtheme
    at-spi2-core python3-pyatspi orca dbus-bin dbus-daemon procps
    desktop-file-utils appstream file
    lintian man-db bsdextrautils libxml2-utils librsvg2-bin
    weston libweston-10-dev
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev ninja-build wine64 nsis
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

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "$0: ${#missing[@]} packages are missing and sudo is not installed: run it as root, or install sudo as root (apt-get install sudo) and add yourself to the group sudo" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
# sudo would drop the variable from the environment: it goes on the command line.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Builds Qt 6 for Windows from Debian's qt6-base source package with the mingw-w64 cross compiler,
# into a cache folder outside the tree keyed by the Qt version and the options; a later run reuses
# it. Prints the install prefix on the last line of standard output.
set -euo pipefail
source "$(dirname "$0")/qt6-quelle.sh"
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
  # Only what the program and its tests link and load is built: Core, Gui, Widgets and Test,
  # the windows and offscreen platforms and the style. The program reads its pictures itself,
  # so no image plugin; no Direct2D platform, no Vulkan, no Markdown, no PDF, no tray icon, and
  # none of the widgets and dialogs it never shows. Direct2D itself stays: Qt 6.8's DirectWrite
  # fonts do not build without it; only its 1.1 interface builds the platform. The graphics view
  # and the command link button stay too: Qt 6.8's Windows 11 style draws shadows with the view's
  # effects and includes the button's header.
  -DFEATURE_direct2d1_1=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_movie=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_pdf=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_wizard=OFF -DFEATURE_undoview=OFF -DFEATURE_columnview=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_errormessage=OFF
)
# From Qt 6.5 on, Qt compiles its sources in batches of files (a unity build), which takes a
# good part off the build's time.
case "$version" in
6.[0-4].*) ;;
*) optionen+=(-DQT_UNITY_BUILD=ON) ;;
esac
schluessel="$( (echo "$version"; printf '%s\n' "${optionen[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)"
prefix="$cache/qt6-windows-${version%%+*}-$schluessel"

qt_fertig

mkdir -p "$cache"
arbeit="$(mktemp -d "$cache/bau.XXXXXX")"
trap 'rm -rf "$arbeit"' EXIT
quelle="$(qt_quelle "$arbeit")"
rm -rf "$prefix"
cmake -S "$quelle" -B "$arbeit/bau" "${optionen[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" >&2
cmake --build "$arbeit/bau" -j "$jobs" >&2
cmake --install "$arbeit/bau" >&2
touch "$prefix/.fertig"
echo "$prefix"

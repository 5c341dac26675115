#!/usr/bin/env bash
# Builds Qt 6 for the browser (WebAssembly) from Debian's qt6-base source package with Debian's
# emscripten, into a cache folder outside the tree keyed by the Qt version, the emscripten version
# and the options; a later run reuses it. Prints the install prefix on the last line of standard
# output; the emsdk-shaped folder that Qt's CMake needs (EMSDK) is "<prefix>/emsdk".
set -euo pipefail
source "$(dirname "$0")/qt6-quelle.sh"
cache="${TG_WEB_CACHE:-/var/cache/telefongebuehren}"
eigener="${XDG_CACHE_HOME:-$HOME/.cache}/telefongebuehren"
jobs="${TG_JOBS:-6}"

# Debian's own Qt supplies the host tools (moc, rcc, uic), so both must be the same version.
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
emversion="$(tr -d '"\n' </usr/share/emscripten/emscripten-version.txt)"
optionen=(
  -G Ninja -DCMAKE_BUILD_TYPE=Release
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  # Smaller code for the whole of Qt: the page's size is its loading time.
  -DFEATURE_optimize_size=ON
  # What the program never shows or calls. The linker drops most unused code by itself, but
  # not what the accessibility factory, the styles, QLabel and QWidget reach through casts
  # and type checks: each widget type named there comes along with its whole class.
  -DFEATURE_style-stylesheet=OFF -DFEATURE_style-windows=OFF -DFEATURE_graphicsview=OFF
  -DFEATURE_graphicseffect=OFF -DFEATURE_textedit=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_spinbox=OFF -DFEATURE_combobox=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_splashscreen=OFF -DFEATURE_splitter=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_progressbar=OFF -DFEATURE_tabwidget=OFF
  -DFEATURE_tabbar=OFF -DFEATURE_stackedwidget=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF -DFEATURE_sizegrip=OFF -DFEATURE_scroller=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_tableview=OFF -DFEATURE_tablewidget=OFF
  -DFEATURE_treeview=OFF -DFEATURE_treewidget=OFF -DFEATURE_columnview=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_completer=OFF -DFEATURE_fscompleter=OFF
  -DFEATURE_undoview=OFF -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_progressdialog=OFF -DFEATURE_inputdialog=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF -DFEATURE_whatsthis=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_pdf=OFF -DFEATURE_picture=OFF -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_sessionmanager=OFF -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF
  -DFEATURE_undogroup=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_standarditemmodel=OFF -DFEATURE_stringlistmodel=OFF
  -DFEATURE_proxymodel=OFF -DFEATURE_sortfilterproxymodel=OFF -DFEATURE_identityproxymodel=OFF
  -DFEATURE_transposeproxymodel=OFF -DFEATURE_concatenatetablesproxymodel=OFF
  -DFEATURE_filesystemwatcher=OFF -DFEATURE_mimetype-database=OFF
)
# Qt 6.8's MIME type parser includes the XML stream reader even without the database.
case "$version" in
6.4.*) optionen+=(-DFEATURE_xmlstream=OFF -DFEATURE_xmlstreamreader=OFF -DFEATURE_xmlstreamwriter=OFF) ;;
esac
# The program embeds and draws with its own faces, so the web platform's three bundled fonts
# (about 1.1 MB) are left out of its resources; without them it falls back to the program's.
ohne_schriften=1
schluessel="$( (echo "$version $emversion ohne_schriften=$ohne_schriften"; printf '%s\n' "${optionen[@]}") | sha256sum | cut -c1-12)"
prefix="$cache/qt6-web-${version%%+*}-$schluessel"

# Qt's CMake finds emscripten through an emsdk layout: EMSDK/.emscripten names the root, and the
# root holds emcc, em++ and the CMake platform file. Debian's platform file finds its root from its
# own location, so a wrapper sets the root first instead of a link.
emsdk_anlegen() {
  local ziel="$1"
  mkdir -p "$ziel/emscripten/cmake/Modules/Platform"
  echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$ziel/.emscripten"
  ln -sf /usr/bin/emcc "$ziel/emscripten/emcc"
  ln -sf /usr/bin/em++ "$ziel/emscripten/em++"
  printf '%s\n' 'set(EMSCRIPTEN_ROOT_PATH /usr/share/emscripten)' \
    'include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)' \
    >"$ziel/emscripten/cmake/Modules/Platform/Emscripten.cmake"
}

qt_fertig

# Debian's emscripten runs on Debian's node modules (acorn and others); a node from elsewhere on
# PATH does not see them.
export NODE_PATH=/usr/share/nodejs

mkdir -p "$cache"
arbeit="$(mktemp -d "$cache/bau-web.XXXXXX")"
trap 'rm -rf "$arbeit"' EXIT
quelle="$(qt_quelle "$arbeit")"
if [ "$ohne_schriften" = 1 ]; then
  sed -i '/^set(wasmfonts_resource_files/,/^)/d; /^qt_internal_add_resource(QWasmIntegrationPlugin "wasmfonts"/,/^)/d' \
    "$quelle/src/plugins/platforms/wasm/CMakeLists.txt"
fi
emsdk_anlegen "$arbeit/emsdk"
rm -rf "$prefix"
EMSDK="$arbeit/emsdk" cmake -S "$quelle" -B "$arbeit/bau" "${optionen[@]}" \
  -DCMAKE_INSTALL_PREFIX="$prefix" >&2
cmake --build "$arbeit/bau" -j "$jobs" >&2
cmake --install "$arbeit/bau" >&2
emsdk_anlegen "$prefix/emsdk"
touch "$prefix/.fertig"
echo "$prefix"

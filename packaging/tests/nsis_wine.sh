#!/usr/bin/env bash
# The Windows installer in a fresh Wine prefix: installs silently, finds the program, its Qt
# plugins, the Start-menu entry and the uninstall key, runs telefonkosten.exe, starts the program
# from the Start-menu entry with nothing but the install folder to load DLLs from, ends it with
# "Ende" and Yes, and uninstalls silently, after which none of these is left.
# Usage: nsis_wine.sh INSTALLER.exe WORK_DIR
set -u
installer=$(realpath "$1") arbeit=$2
quellen="$(cd "$(dirname "$0")/../.." && pwd)"
schluessel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Telefongebuehren'

rm -rf "$arbeit" && mkdir -p "$arbeit"
export WINEPREFIX="$(realpath "$arbeit")/wine" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
wine=/usr/lib/wine/wine64
# Wine takes the Windows code page and the encoding of its X window titles from the locale:
# without a UTF-8 one (LANG unset, "C") the titles come out as the tools cannot match them.
# A caller's UTF-8 locale stands.
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
  *.UTF-8 | *.utf8 | *.utf-8) ;;
  *) export LC_ALL=C.UTF-8 ;;
esac

source "$quellen/scripts/e2e.sh"
source "$quellen/app/tests/wine_fenster.sh"
nachher() { /usr/lib/wine/wineserver -k 2>/dev/null; }
windows_pfad() { local p=${1//\//\\}; echo "Z:$p"; }
# Runs a Windows program and waits until every process of the prefix has ended, as the
# uninstaller goes on in a copy of itself.
ausfuehren() {
    "$wine" "$@" </dev/null >>"$arbeit/wine.log" 2>&1
    local status=$?
    /usr/lib/wine/wineserver -w
    return $status
}
# The Start menu's entries and folder of the program.
startmenue() { find "$WINEPREFIX/drive_c" -ipath '*/start menu/*' -iname '*telefongeb*' 2>/dev/null; }

xvfb_bereit 1024x768
ausfuehren wineboot -i || scheitern "no Wine prefix"

ausfuehren "$(windows_pfad "$installer")" /S || scheitern "the installer failed"
ordner="$WINEPREFIX/drive_c/Program Files/Telefongebühren"
for datei in bin/telefongebuehren.exe bin/telefonkosten.exe bin/Qt6Widgets.dll \
    bin/platforms/qwindows.dll bin/libstdc++-6.dll Uninstall.exe; do
    [ -f "$ordner/$datei" ] || scheitern "not installed: $datei"
done
# Without its style plugin the program would still start, in Qt's plain Windows style. From
# Qt 6.7 the Vista style comes in the plugin of the modern Windows styles.
[ -f "$ordner/bin/styles/qwindowsvistastyle.dll" ] || [ -f "$ordner/bin/styles/qmodernwindowsstyle.dll" ] ||
    scheitern "not installed: the Vista style (bin/styles/qwindowsvistastyle.dll or qmodernwindowsstyle.dll)"
eintrag=$(startmenue | grep -i '\.lnk$' | head -1)
[ -n "$eintrag" ] || scheitern "no Start-menu entry"
echo "installed $(find "$ordner" -type f | wc -l) files, $(du -sk "$ordner" | cut -f1) KiB; Start menu: ${eintrag#"$WINEPREFIX/drive_c/"}"
"$wine" reg query "$schluessel" /v DisplayName </dev/null 2>/dev/null | tr -d '\r' | grep -q Telefongeb ||
    scheitern "no uninstall key $schluessel"

# The command-line program from the install folder.
kosten=$("$wine" "$ordner/bin/telefonkosten.exe" --tagesart werktage --zeit 1 --zone "Region 200" \
    --minuten 30 </dev/null 2>>"$arbeit/wine.log")
[ "$kosten" = "16,68 DM" ] || scheitern "the installed telefonkosten.exe printed '$kosten'"

# The welcome dialog closed, the main window up.
bis_zum_hauptfenster() {
    warte_auf_fenster "Telefontarife" >/dev/null || scheitern "the installed program shows no welcome dialog ($1)"
    taste "Telefontarife" Return || scheitern "no welcome dialog to close ($1)"
    fenster=$(warte_auf_fenster "Telefongebühren") || scheitern "the installed program shows no main window ($1)"
    sleep 1
    fenster_ecke "$fenster" || scheitern "no window $fenster ($1)"
}
# The program from its Start-menu entry. Wine 10's start passes on no exit status of a program
# started through a link (it returns 4 whatever the program returned), so start returns at once
# and the program must leave the prefix after "Ende" and "Ja".
"$wine" start /unix "$eintrag" </dev/null >"$arbeit/programm.log" 2>&1 &
prog=$!
mitnehmen "$prog"
bis_zum_hauptfenster "from the Start menu"
beenden "$prog"
timeout 60 /usr/lib/wine/wineserver -w || scheitern "the program from the Start menu did not end after Ende and Ja"
# Its exit status from the installed program itself, which still finds nothing but its folder
# to load DLLs from.
"$wine" "$ordner/bin/telefongebuehren.exe" </dev/null >>"$arbeit/programm.log" 2>&1 &
prog=$!
mitnehmen "$prog"
bis_zum_hauptfenster "bin/telefongebuehren.exe"
beenden "$prog"
/usr/lib/wine/wineserver -w

ausfuehren "$(windows_pfad "$ordner")\\Uninstall.exe" /S || scheitern "the uninstaller failed"
if [ -e "$ordner" ]; then
    find "$ordner" >&2
    scheitern "left behind in the install folder"
fi
[ -z "$(startmenue)" ] || scheitern "Start-menu entry left behind: $(startmenue)"
"$wine" reg query "$schluessel" </dev/null >/dev/null 2>&1 && scheitern "uninstall key left behind"
echo "PASS"

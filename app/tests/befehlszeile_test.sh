#!/usr/bin/env bash
# The command line: --help and --version print to standard output and end with 0, without a
# display, and --help-all lists Qt's options too; an unknown option ends with 1, beside --help
# too; a failed write of the help ends with 1; Qt's own options are taken, and one without its
# value is named; without a display, or on a platform without a screen, the program says so in
# one line and ends with 1 instead of aborting.
# Usage: befehlszeile_test.sh PROGRAM VERSION
set -u
programm=$1 version=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -m 700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR=$arbeit/laufzeit
fehler=0
# vermerken MESSAGE: a failure, reported; the test goes on and fails at its end.
vermerken() {
    echo "FAIL: $*"
    sed 's/^/  stdout: /' "$arbeit/aus"
    sed 's/^/  stderr: /' "$arbeit/fehler"
    fehler=1
}
# lauf ENV... -- ARGS...: runs the program without a display, with ENV set.
lauf() {
    local umgebung=()
    while [ "$1" != "--" ]; do
        umgebung+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${umgebung[@]}" \
        timeout 10 "$programm" "$@" >"$arbeit/aus" 2>"$arbeit/fehler"
}

for option in --help -h; do
    lauf -- "$option"
    status=$?
    [ "$status" -eq 0 ] || vermerken "$option: exit status $status"
    for wort in --help --version Telefongebühren; do
        grep -q -- "$wort" "$arbeit/aus" || vermerken "$option: no '$wort' in the help"
    done
    [ -s "$arbeit/fehler" ] && vermerken "$option: wrote to standard error"
done
# In German where Qt's translations are installed, whatever the locale.
if [ -f /usr/share/qt6/translations/qtbase_de.qm ]; then
    lauf LANG=C LC_ALL=C -- --help
    grep -q "^Optionen:" "$arbeit/aus" || vermerken "--help: Qt's texts are not German"
fi

lauf -- --version
status=$?
[ "$status" -eq 0 ] || vermerken "--version: exit status $status"
[ "$(cat "$arbeit/aus")" = "telefongebuehren $version" ] || vermerken "--version prints '$(cat "$arbeit/aus")'"

# Without a display, three ways: nothing set, an X display that is not there, a Wayland one.
for art in "" "QT_QPA_PLATFORM=xcb DISPLAY=:$((90000 + RANDOM))" "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=keine-anzeige-$$"; do
    # shellcheck disable=SC2086
    lauf $art -- 
    status=$?
    [ "$status" -eq 1 ] || vermerken "without a display (${art:-nothing set}): exit status $status"
    [ -s "$arbeit/aus" ] && vermerken "without a display (${art:-nothing set}): wrote to standard output"
    zeilen=$(grep -c "^telefongebuehren: keine Anzeige erreichbar (.*xvfb-run" "$arbeit/fehler")
    [ "$zeilen" -eq 1 ] || vermerken "without a display (${art:-nothing set}): no line of its own"
    # libwayland writes of its own; from Qt and the program, only that line.
    if [[ $art != *wayland* ]] && [ "$(wc -l <"$arbeit/fehler")" -ne 1 ]; then
        vermerken "without a display (${art:-nothing set}): more than one line"
    fi
done

# Platforms that find no screen: one line with the cause, status 1, never an abort.
# "PLATFORM|CAUSE" (an extended regular expression).
for fall in "linuxfb|framebuffer device" "eglfs|DRM device" "vnc:size=0x0|keine Fläche"; do
    plattform=${fall%%|*} ursache=${fall#*|}
    lauf -u XDG_RUNTIME_DIR "QT_QPA_PLATFORM=$plattform" --
    status=$?
    [ "$status" -eq 1 ] || vermerken "$plattform: exit status $status"
    [ "$(wc -l <"$arbeit/fehler")" -eq 1 ] || vermerken "$plattform: not one line"
    grep -qE "^telefongebuehren: keine Anzeige erreichbar \(.*$ursache" "$arbeit/fehler" ||
        vermerken "$plattform: the cause /$ursache/ is not named"
done

# "ARGUMENTS|STATUS|STDERR|STDOUT": the exit status, the one line of standard error (an
# extended regular expression, empty for none) and lines that standard output holds (such
# expressions, separated by ";").
faelle=(
    "--help-all|0||^ +--platform ;^ +--qwindowgeometry ;^ +--help-all"
    "-style|1|^telefongebuehren: der Option -style fehlt ihr Wert$|"
    "-display|1|^telefongebuehren: der Option -display fehlt ihr Wert$|"
    "--platform|1|der Option --platform fehlt|"
    "--help --gibt-es-nicht|1|gibt-es-nicht|"
    "--gibt-es-nicht --version|1|gibt-es-nicht|"
)
for fall in "${faelle[@]}"; do
    IFS='|' read -r argumente soll fehler_soll aus_soll <<<"$fall"
    # shellcheck disable=SC2086
    lauf -- $argumente
    status=$?
    [ "$status" -eq "$soll" ] || vermerken "$argumente: exit status $status, not $soll"
    if [ -n "$fehler_soll" ]; then
        [ "$(wc -l <"$arbeit/fehler")" -eq 1 ] || vermerken "$argumente: not one line"
        grep -qE -- "$fehler_soll" "$arbeit/fehler" || vermerken "$argumente: no /$fehler_soll/"
    else
        [ -s "$arbeit/fehler" ] && vermerken "$argumente: wrote to standard error"
    fi
    IFS=';' read -r -a zeilen_soll <<<"$aus_soll"
    for zeile in "${zeilen_soll[@]}"; do
        grep -qE -- "$zeile" "$arbeit/aus" || vermerken "$argumente: no /$zeile/ in the output"
    done
done

# Help and the version written to a full disk: the failure is said, and the status is not 0.
for option in --help --version --help-all; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$programm" "$option" \
        >/dev/full 2>"$arbeit/fehler"
    status=$?
    [ "$status" -ne 0 ] || vermerken "$option >/dev/full: exit status 0"
    grep -q "Ausgabe" "$arbeit/fehler" || vermerken "$option >/dev/full: nothing said"
done

lauf QT_QPA_PLATFORM=offscreen -- --gibt-es-nicht
status=$?
[ "$status" -eq 1 ] || vermerken "an unknown option: exit status $status"
grep -q "gibt-es-nicht" "$arbeit/fehler" || vermerken "an unknown option is not named"

# Qt's own options are no error: the program runs (the welcome dialog waits, unseen).
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$programm" -platform offscreen \
    >"$arbeit/aus" 2>"$arbeit/fehler"
status=$?
[ "$status" -eq 124 ] || vermerken "-platform offscreen: exit status $status, not still running"

[ "$fehler" -eq 0 ] && echo "PASS"
exit "$fehler"

#!/usr/bin/env bash
# Starts the real program on a virtual X server with a private session bus and accessibility
# bus, as a screen reader finds it on a desktop.
#   atspi: runs zugang_atspi.py against it (roles, names, groups, actions through AT-SPI).
#   orca:  runs Orca headless, drives the program by keyboard alone and checks what Orca spoke
#          (its debug log has each utterance as a "SPEECH OUTPUT" line).
#   anfragen: runs anfragen_atspi.py against it (requests at the ends of the text, padded
#          insertions, presses behind a modal dialog, each answered at once).
#   fehlanfragen: runs fehlanfragen_atspi.py against it (table requests outside the list,
#          requests without their arguments, invisible characters set, pasted and typed).
#   warnung: runs warnung_atspi.py beside a desktop notification server of its own
#          (meldungsdienst.py): the limit passed behind another program's window.
# Both fail when the program writes an accessibility warning. ANORDNUNG, the build's table of
# the controls' positions, tells zugang_atspi.py where the controls must be.
# Usage: zugang_xvfb.sh PROGRAM ANORDNUNG WORK_DIR atspi|orca|warnung|anfragen|fehlanfragen
set -u
programm=$1 anordnung=$2 arbeit=$3 art=$4
hier=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TG_PRIVATER_BUS:-}" ]; then
    command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
    for werkzeug in dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
        command -v "$werkzeug" >/dev/null || { echo "FAIL: $werkzeug is missing"; exit 1; }
    done
    /usr/bin/python3 -c "import pyatspi" || { echo "FAIL: python3-pyatspi is missing"; exit 1; }
    rm -rf "$arbeit" && mkdir -p "$arbeit"
    if [ "$art" = orca ]; then
        command -v orca >/dev/null || { echo "FAIL: orca is missing"; exit 1; }
        # Orca refuses to start beside another Orca of the same user, even on another display:
        # runs of this test (of the dev and asan builds, say) take turns.
        TG_PRIVATER_BUS=1 flock -E 75 -w 150 "${TMPDIR:-/tmp}/telefongebuehren-orca-$(id -u).lock" \
            dbus-run-session -- bash "$0" "$@" 2>"$arbeit/bus.log"
        status=$?
        [ "$status" -eq 75 ] && echo "FAIL: another run of this test kept Orca for 150 s"
        exit "$status"
    fi
    TG_PRIVATER_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2>"$arbeit/bus.log"
fi

source "$hier/../../scripts/e2e.sh"
prog="" orca=""
xvfb_bereit
mkdir -m 700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR=$arbeit/laufzeit XDG_CONFIG_HOME=$arbeit/config XDG_DATA_HOME=$arbeit/daten
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

starten() {
    "$programm" >"$arbeit/programm.log" 2>&1 &
    prog=$!
    mitnehmen "$prog"
}
# Qt 6.8's bridge names one event that Orca 48 asks for and Qt does not send, whatever the
# program: that line alone is Qt's and Orca's.
# ohneWarnungen [PATTERN]: PATTERN, an extended regular expression, names further lines that a
# test's own requests may cause.
ohneWarnungen() {
    ! grep -vxF 'qt.accessibility.atspi: Subscription string not handled: "Window:Destroy:"' \
        "$arbeit/programm.log" | grep -vxE "${1:-^$}" | grep -iE "accessib|fix my children" ||
        scheitern "the program wrote accessibility warnings"
}

if [ "$art" = warnung ]; then
    # A notification server of the test's own on the private session bus.
    /usr/bin/python3 "$hier/meldungsdienst.py" "$arbeit/meldungen" 2>"$arbeit/meldungsdienst.log" &
    dienst=$!
    mitnehmen "$dienst"
    for _ in $(seq 100); do
        [ -e "$arbeit/meldungen.bereit" ] && break
        sleep 0.1
    done
    [ -e "$arbeit/meldungen.bereit" ] || scheitern "the notification server did not start"
    starten
    /usr/bin/python3 "$hier/warnung_atspi.py" "$prog" "$arbeit/meldungen" 2>&1 ||
        scheitern "AT-SPI checks of the warning at the limit"
    ohneWarnungen
    echo "PASS"
    exit 0
fi

if [ "$art" = atspi ]; then
    starten
    /usr/bin/python3 "$hier/zugang_atspi.py" "$prog" "$anordnung" 2>&1 || scheitern "AT-SPI checks"
    ohneWarnungen
    echo "PASS"
    exit 0
fi

if [ "$art" = anfragen ] || [ "$art" = fehlanfragen ]; then
    # The registry starts at the first request on the bus; on a busy machine that request may
    # time out and leave its client without the desktop. A client of its own takes that.
    /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" \
        >/dev/null 2>&1 || true
    starten
    /usr/bin/python3 "$hier/${art}_atspi.py" "$prog" 2>&1 ||
        scheitern "AT-SPI requests at the edges ($art)"
    if [ "$art" = fehlanfragen ]; then
        # The requests on a list item hold its path while Qt may already have made the list's
        # items anew; Qt then answers that path with an error and this line.
        ohneWarnungen 'qt\.accessibility\.atspi: Could not find accessible on path: "/org/a11y/atspi/accessible/[0-9]+"'
    else
        ohneWarnungen
    fi
    echo "PASS"
    exit 0
fi

# Orca: what it spoke since the last mark; each step waits for the words expected.
log=$arbeit/orca.log
gesprochen() { grep -a "SPEECH OUTPUT" "$log" 2>/dev/null | sed 's/.*SPEECH OUTPUT: //; s/\r$//'; }
marke=0
markieren() { marke=$(gesprochen | wc -l); }
seitMarke() { gesprochen | tail -n +"$((marke + 1))"; }
# The announcements since the mark, one a line, each as the program's text. An announcement is
# an utterance of its own: Orca 43 speaks it as '16,68 DM.'{...} (and flat review reads a line
# as 'text'[...]), Orca 48 as the word 'notification' and then '16,68 DM' {...}.
ansagen() {
    if [ "$orca_48" = ja ]; then
        seitMarke | sed -n "/^'notification' /{n;s/^'\([^']*\)' .*/\1/p}"
    else
        seitMarke | sed -n "s/^'\([^']*\)\.'{.*/\1/p"
    fi
}
warte() { # PATTERN [SECONDS [SOURCE]]: waits until Orca spoke an utterance matching PATTERN
    local i
    for ((i = 0; i < ${2:-10} * 10; i++)); do
        "${3:-seitMarke}" | grep -qE "$1" && return 0
        sleep 0.1
    done
    echo "Orca spoke since the last step:"
    seitMarke | sed 's/^/  /'
    [ "$marke" -eq 0 ] && tail -n 5 "$log"
    scheitern "Orca did not speak /$1/"
}
warte_ansage() { warte "^($1)\$" 10 ansagen; } # TEXT: waits for that announcement
taste() { # KEY...: each key, then the time Orca takes for it
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.4
    done
}

# An Orca of this user outside these tests (a desktop session, say) must end first.
for _ in $(seq 100); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.5
done
pgrep -u "$(id -u)" -x orca >/dev/null && scheitern "another Orca of this user keeps running"
# Orca writes its debug file through a buffer, flushed only now and then, but line by line to
# a terminal: it writes to the terminal of `script`, which copies every line to the log at once.
SHELL=/bin/sh script -qfec "exec orca --debug-file=/dev/stdout" "$log" >/dev/null 2>&1 &
skript=$!
mitnehmen "$skript"
orca=$skript
warte "Screen reader on" 20
orca=$(pgrep -P "$skript" -x orca) || scheitern "Orca did not start"
# Orca 48 counts only the items a list shows (the time windows' list shows four of its six),
# and calls a push button a button.
orca_version=$(orca --version 2>/dev/null | awk '{print $3; exit}')
orca_48=nein
[ "${orca_version%%.*}" -ge 48 ] 2>/dev/null && orca_48=ja
if [ "$orca_48" = ja ]; then
    liste_gesprochen="Uhrzeit List with 4 items"
    knopf_gesprochen="Start button"
else
    liste_gesprochen="List with 6 items"
    knopf_gesprochen="Start push button"
fi
mitnehmen "$orca"
starten
warte "Telefontarife ab 1. Juli 1996 dialog" 20
markieren
xdotool key Return
# No window manager gives the main window the focus: give it as one would, once Orca has
# taken the key. Orca 48 looks for the focus itself as it presents a key, and says nothing of
# what it finds there.
fenster=$(wait_for_window "$prog" 10 "Alle Angaben ohne") || scheitern "no main window"
warte "^'return ?'"
sleep 0.5
xdotool windowfocus --sync "$fenster"
warte "Alle Angaben ohne Gewähr frame"
# The focus starts on the day types.
warte "Werktage"
# No announcement while the welcome dialog is in front, nor as the window appears.
ansagen | grep -qE "DM|Stoppuhr" && scheitern "an announcement before any request"

# A request by keyboard alone, in the order of the Tab stops: Werktage, 30 minutes,
# Region 200 (the arrows choose), "1) 9-12 Uhr" (the first Down).
markieren
taste space
markieren
taste Tab
warte "^'Dauer in Minuten: +text"
xdotool type --delay 100 30
taste Tab Tab Tab
warte "Zone"
taste Down Down
warte "Region 200"
taste Tab
warte "$liste_gesprochen"
markieren
taste Down
warte "1\) 9-12 Uhr"
warte_ansage "16,68 DM"
sleep 1
[ "$(seitMarke | grep -c "16,68 DM")" -eq 1 ] || scheitern "16,68 DM not spoken exactly once"

# Another zone, Region 50, from the list by Shift+Tab and an arrow key.
taste shift+Tab
warte "Region 200"
markieren
taste Up
warte "Region 50"
warte_ansage "8,40 DM"
seitMarke | grep -q "16,68 DM" && scheitern "the old cost spoken again after the zone change"

# The stopwatch: Start says so, the running figures are not spoken but read in flat review,
# Stop tells where it stood.
markieren
taste Tab Tab space
warte_ansage "Stoppuhr gestartet"
sleep 2.2
ansagen | grep -q " S\." && scheitern "the running stopwatch announced"
# Flat review, line by line upwards from the focus on Stop, to the stopwatch's two lines.
markieren
for _ in $(seq 10); do
    taste KP_Home
    seitMarke | grep -qE "[0-9]+ M\. [0-9]+ S\." && seitMarke | grep -qE "'[^']*0,[0-9][0-9] DM" &&
        break
done
warte "[0-9]+ M\. [0-9]+ S\."
warte "'[^']*0,[0-9][0-9] DM"
markieren
taste space
warte_ansage "Stoppuhr angehalten bei [0-9]+ M\. [0-9]+ S\., 0,[0-9][0-9] DM"
# The focus went back to "Start"; from there back into the duration field, which holds 30
# now: announced with its label as well.
warte "$knopf_gesprochen"
markieren
taste shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
warte "^'Dauer in Minuten: +text"
ohneWarnungen
echo "PASS"

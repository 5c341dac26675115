#!/usr/bin/env bash
# The warning at the limit with the real program on a virtual X server: Werktage, "1) 9-12 Uhr",
# Region 200 and 1 minute, Start just after a whole second of the program's clock
# (CLOCK_BOOTTIME), then:
#   stillstand: the program itself stopped with SIGSTOP from 59.5 s to 61.5 s, across the
#               limit; its tones are logged by a stand-in for the sound library preloaded into
#               it (PROTOKOLL_LIB). It sounds three, one after the other, after it continues,
#               and never again.
#   glocke:     undisturbed, with a sound library that cannot connect: three tones from 60 s,
#               all as the platform's beep.
#   pulse:      a real PulseAudio with a null sink, stopped with SIGSTOP from 59.3 s to 62 s:
#               the program still shows the limit second, follows a click on "+" within half a
#               second, and after the server continues, the next run's three tones are heard
#               on the null sink's monitor.
# The positions come from the build's table of them, the tool ANORDNUNG.
# Usage: warnung_xvfb.sh PROGRAM PROTOKOLL_LIB ZEILENLESER ANORDNUNG WORK_DIR stillstand|glocke|pulse
set -u
programm=$1 protokoll_lib=$2 zeilenleser=$3 arbeit=$5 art=$6
export ANORDNUNG=$4
hier=$(cd "$(dirname "$0")" && pwd)

rm -rf "$arbeit" && mkdir -p "$arbeit"
source "$hier/../../scripts/e2e.sh"
source "$hier/../../scripts/anordnung.sh"
werkzeuge xdotool xwininfo import python3
[ "$art" = pulse ] && werkzeuge pulseaudio pactl parec sox
orte_pruefen Werktage Uhrzeit-Liste "Region 200" Dauer Start Stop + - kosten stoppuhr-zeit
prog="" pulse=""
# Whatever the test stopped goes on, so that it can end.
nachher() {
    [ -n "$pulse" ] && kill -CONT "$pulse" 2>/dev/null
    [ -n "$prog" ] && kill -CONT "$prog" 2>/dev/null
}

# The seconds of CLOCK_BOOTTIME, the program's clock, and a wait until a given such time.
jetzt() { python3 -c 'import time; print("%.3f" % time.clock_gettime(time.CLOCK_BOOTTIME))'; }
bis() {
    python3 -c 'import sys, time
t = float(sys.argv[1])
while time.clock_gettime(time.CLOCK_BOOTTIME) < t:
    time.sleep(0.002)' "$1"
}
plus() { python3 -c "import sys; print('%.3f' % (float(sys.argv[1]) + float(sys.argv[2])))" "$1" "$2"; }

xvfb_bereit
mkdir -m 700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR=$arbeit/laufzeit HOME=$arbeit QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS

if [ "$art" = pulse ]; then
    # A server of this test's own, found through PULSE_SERVER alone; its only sink is silent.
    sockel=$arbeit/pulse.sock
    pulseaudio --daemonize=no -n --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
        -L "module-native-protocol-unix socket=$sockel auth-anonymous=1" \
        -L "module-null-sink sink_name=stumm" >"$arbeit/pulse.log" 2>&1 &
    pulse=$!
    mitnehmen "$pulse"
    export PULSE_SERVER=unix:$sockel
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl set-default-sink stumm || scheitern "PulseAudio did not start"
    vorspiel=()
else
    export TG_PIEP_PROTOKOLL=$arbeit/piepe
    [ "$art" = glocke ] && export TG_PIEP_OHNE_KLANG=1
    # A sound server to be found, which the stand-in stands for.
    export PULSE_SERVER=unix:$arbeit/kein-pulse.sock
    : >"$TG_PIEP_PROTOKOLL"
    vorspiel=(env "LD_PRELOAD=$protokoll_lib"
              "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
fi

"${vorspiel[@]}" "$programm" >"$arbeit/programm.log" 2>&1 &
prog=$!
mitnehmen "$prog"
wait_for_window "$prog" 20 "Telefontarife" >/dev/null || scheitern "no welcome dialog"
xdotool key Return
fenster=$(wait_for_window "$prog" 10 "Alle Angaben ohne") || scheitern "no main window"
xdotool windowfocus --sync "$fenster"
sleep 0.5
innen=$(xwininfo -id "$fenster")
ox=$(wert "Absolute upper-left X" <<<"$innen") oy=$(wert "Absolute upper-left Y" <<<"$innen")
# klick "X Y": a click at a point of the client area.
klick() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove $((ox + x)) $((oy + y)) click 1
}
start=$(mitte Start) stop=$(mitte Stop) plus=$(mitte +) minus=$(mitte -)
for ziel in "$(marke Werktage)" "$(erste_zeile Uhrzeit-Liste)" "$(marke "Region 200")" \
    "$(mitte Dauer)"; do
    klick "$ziel"
    sleep 0.2
done
xdotool type --delay 50 1
sleep 0.5

# Start a tenth of a second after a whole second: the run counts from that second, N. On a
# busy machine the click may go out late, in the next second: then Stop and start again.
starten() {
    local n
    for _ in 1 2 3 4 5; do
        n=$(python3 -c "import math, sys; print(math.floor(float(sys.argv[1])) + 1)" "$(jetzt)")
        bis "$(plus "$n" 0.1)"
        klick "$start"
        if python3 -c "import sys; sys.exit(not float(sys.argv[1]) < float(sys.argv[2]) + 0.7)" \
            "$(jetzt)" "$n"; then
            echo "$n"
            return 0
        fi
        sleep 0.3
        klick "$stop"
        sleep 0.3
    done
    return 1
}
lesen() { # NAME: the cost and time lines as they show now, in $arbeit/NAME.png
    import -window root "$arbeit/$1.png" || scheitern "no screenshot"
    "$zeilenleser" "$arbeit/$1.png" "$ox" "$oy" "$(ort kosten)" "$(ort stoppuhr-zeit)" ||
        scheitern "the lines cannot be read"
}
n=$(starten) || scheitern "no start within its second"
echo "run started in second $n"

# toene ART FROM: the log holds three tones of ART (klang or glocke), the first at FROM s of the
# run or later, each at least 0.3 s after the one before and all within 2 s of the first.
toene() {
    echo "tones: $(tr '\n' ' ' <"$TG_PIEP_PROTOKOLL")"
    [ "$(grep -c . "$TG_PIEP_PROTOKOLL")" -eq 3 ] || scheitern "not three tones"
    [ "$(grep -c "^$1 " "$TG_PIEP_PROTOKOLL")" -eq 3 ] || scheitern "not all tones were $1"
    python3 - "$TG_PIEP_PROTOKOLL" "$n" "$2" <<'ENDE' || scheitern "the tones came at the wrong times"
import sys
zeiten = [int(z.split()[1]) / 1000 for z in open(sys.argv[1])]
n, ab = float(sys.argv[2]), float(sys.argv[3])
abstaende = [b - a for a, b in zip(zeiten, zeiten[1:])]
print("from %.3f s of the run, %s s apart" % (zeiten[0] - n, ", ".join("%.3f" % a for a in abstaende)))
sys.exit(not (zeiten[0] >= n + ab and all(a >= 0.3 for a in abstaende) and
              zeiten[-1] - zeiten[0] <= 2))
ENDE
}

if [ "$art" = glocke ]; then
    bis "$(plus "$n" 59.8)"
    [ -s "$TG_PIEP_PROTOKOLL" ] && scheitern "a tone before the limit: $(cat "$TG_PIEP_PROTOKOLL")"
    bis "$(plus "$n" 64)"
    toene glocke 60
    echo "PASS"
    exit 0
fi

if [ "$art" = stillstand ]; then
    bis "$(plus "$n" 59.5)"
    kill -STOP "$prog"
    [ -s "$TG_PIEP_PROTOKOLL" ] && scheitern "a beep before the limit: $(cat "$TG_PIEP_PROTOKOLL")"
    bis "$(plus "$n" 61.5)"
    kill -CONT "$prog"
    bis "$(plus "$n" 65)"
    toene klang 61.5
    zeilen=$(lesen danach)
    echo "$zeilen"
    grep -qx "zeit=1 M\. [3-5] S\." <<<"$zeilen" || scheitern "the stopwatch does not go on"
    echo "PASS"
    exit 0
fi

# pulse: the server hangs across the limit.
bis "$(plus "$n" 59.3)"
kill -STOP "$pulse"
# The limit second on screen: screenshots through that second until one shows it (a screenshot
# takes a while on a busy machine).
bis "$(plus "$n" 60.1)"
gezeigt=""
while python3 -c "import sys, time
sys.exit(not time.clock_gettime(time.CLOCK_BOOTTIME) < float(sys.argv[1]))" "$(plus "$n" 60.9)"; do
    zeilen=$(lesen grenze)
    echo "in the limit second: $(tr '\n' ' ' <<<"$zeilen")"
    grep -qx "zeit=1 M\. 0 S\." <<<"$zeilen" && grep -qx "kosten=0,60 DM" <<<"$zeilen" &&
        { gezeigt=1; break; }
done
[ -n "$gezeigt" ] || scheitern "the stopwatch does not show the limit second"
bis "$(plus "$n" 61)"
klick "$plus"
# The screenshot itself is taken a moment after the tool starts.
bis "$(plus "$n" 61.35)"
zeilen=$(lesen plus)
echo "half a second after +: $(tr '\n' ' ' <<<"$zeilen")"
grep -qx "kosten=1,20 DM" <<<"$zeilen" || scheitern "the window did not follow the click on +"
grep -qx "zeit=1 M\. [12] S\." <<<"$zeilen" || scheitern "the stopwatch stands still"
bis "$(plus "$n" 62)"
kill -CONT "$pulse"
sleep 1
kill -0 "$prog" 2>/dev/null || scheitern "the program ended"

# The next run, of 1 minute again: its tones through the server, recorded from the monitor.
klick "$stop"
sleep 0.3
klick "$minus"
sleep 0.3
n=$(starten) || scheitern "no start within its second"
echo "next run started in second $n"
bis "$(plus "$n" 56)"
parec -d stumm.monitor --raw --format=s16le --rate=44100 --channels=1 >"$arbeit/aufnahme.raw" \
    2>"$arbeit/parec.log" &
aufnahme=$!
mitnehmen "$aufnahme"
bis "$(plus "$n" 64)"
stop_process "$aufnahme"
aufnahme=""
stat=$(sox -t raw -r 44100 -e signed -b 16 -c 1 "$arbeit/aufnahme.raw" -n stat 2>&1)
laenge=$(awk -F: '/^Length/ {gsub(/ /, "", $2); print $2}' <<<"$stat")
spitze=$(awk -F: '/^Maximum amplitude/ {gsub(/ /, "", $2); print $2}' <<<"$stat")
echo "recorded ${laenge:-0} s from the monitor, peak amplitude ${spitze:-0}"
python3 -c "import sys; sys.exit(not float(sys.argv[1]) >= 4)" "${laenge:-0}" ||
    scheitern "the monitor was not recorded"
python3 -c "import sys; sys.exit(not float(sys.argv[1]) > 0.01)" "${spitze:-0}" ||
    scheitern "the beep of the next run was not heard"
# The tones as heard: stretches of sound, apart by more than 0.15 s of silence.
python3 - "$arbeit/aufnahme.raw" <<'ENDE' || scheitern "not three separate tones heard"
import array, sys
proben = array.array("h")
with open(sys.argv[1], "rb") as f:
    proben.frombytes(f.read())
rate, schwelle, stille = 44100, 300, int(0.15 * 44100)
toene, letzte = [], None
for i, p in enumerate(proben):
    if abs(p) > schwelle:
        if letzte is None or i - letzte > stille:
            toene.append([i, i])
        toene[-1][1] = i
        letzte = i
print("heard %d tones: %s" % (len(toene), ", ".join(
    "%.2f-%.2f s" % (a / rate, b / rate) for a, b in toene)))
sys.exit(len(toene) != 3)
ENDE
echo "PASS"

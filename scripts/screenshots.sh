#!/usr/bin/env bash
# Makes the README's pictures: builds the program, runs it on a private Xvfb display, makes one
# request per day type with the mouse and keyboard, and saves the window of each as a PNG.
# Usage: scripts/screenshots.sh [OUTPUT_DIR]   (default docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
source scripts/xvfb.sh
source scripts/anordnung.sh

scripts/setup.sh tests
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target telefongebuehren anordnung >/dev/null
export ANORDNUNG=build/release/window/anordnung
orte_pruefen Werktage "Sa./So." "Feiertage, 24.12-26.12, 1.1" "Werktage v. 27.12-30.12" \
  "Region 200" Dauer Uhrzeit-Liste bild

scratch=$(mktemp -d "${TMPDIR:-/tmp}/telefongebuehren-shots.XXXXXX")
pid=
cleanup() {
  [ -n "$pid" ] && stop_process "$pid"
  xvfb_stop
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "screenshots: $*" >&2
  [ -s "$scratch/program.log" ] && cat "$scratch/program.log" >&2
  exit 1
}

xvfb_start "$scratch" || fail "no Xvfb display"
mkdir -m 700 "$scratch/runtime"
XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb build/release/app/telefongebuehren \
  >"$scratch/program.log" 2>&1 &
pid=$!

# Without a window manager nothing moves the focus: give it to the window before each key.
focus() { xdotool windowfocus --sync "$1"; }
# click WINDOW "X Y": a left click at a client pixel; without a window manager the window
# has no frame, so its origin is the client's.
click() {
  local x y
  read -r x y <<<"$2"
  xdotool mousemove --sync --window "$1" "${x:?}" "${y:?}" click 1
  sleep 0.2
}

welcome=$(wait_for_window "$pid" 30) || fail "the program showed no window within 30 s"
focus "$welcome"
xdotool key Return
window=$(wait_for_window "$pid" 10 "Alle Angaben ohne") || {
  echo "screenshots: WARNING: no main window with the program's caption; taking the window" \
    "the program shows instead" >&2
  window=$welcome
}
focus "$window"
sleep 0.5

# The picture's name, and its day type's radio button.
daytypes=(
  "werktage:Werktage"
  "samstag-sonntag:Sa./So."
  "feiertage:Feiertage, 24.12-26.12, 1.1"
  "werktage-27-30-dezember:Werktage v. 27.12-30.12"
)
mkdir -p "$out"
for entry in "${daytypes[@]}"; do
  name=${entry%%:*}
  # The zone first: its radio button may share one group with the day types, and the day
  # type's button is the one each picture should show checked.
  click "$window" "$(marke "Region 200")"
  click "$window" "$(marke "${entry#*:}")"
  click "$window" "$(mitte Dauer)"
  focus "$window"
  xdotool key ctrl+a
  xdotool type --delay 40 30
  click "$window" "$(erste_zeile Uhrzeit-Liste)" # the first time window of the list
  read -r x y <<<"$(mitte bild)"
  xdotool mousemove --window "$window" "$x" "$y" # rest the pointer on the picture
  sleep 0.5                                  # several ticks draw the cost
  kill -0 "$pid" 2>/dev/null || fail "the program ended while taking the pictures"
  import -window "$window" -strip -define png:exclude-chunks=date,time "png:$out/$name.png"
  echo "$out/$name.png: $(identify -format '%w x %h' "$out/$name.png")"
done

#!/usr/bin/env bash
# Sets up, builds and runs every test, stage by stage: a normal build (dev), a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (asan), a minute of fuzzing (fuzz), the
# Windows build with its tests under Wine and its installer (windows, scripts/windows.sh), and
# every further stage whose script is there. Every stage runs even when one before it failed;
# each one's output is also kept in build/test/STAGE.log. Ends with a table of the stages and
# exits non-zero when any failed. TG_JOBS=N limits the parallel jobs (default: every core).
# Usage: scripts/test.sh [STAGE...]
set -uo pipefail
cd "$(dirname "$0")/.."
export TG_JOBS=${TG_JOBS:-$(nproc)}
scripts/setup.sh tests || exit 1

# NAME|COMMAND: a command that starts with a script of scripts/ runs only where it exists.
stufen=(
  "dev|bauen_und_testen dev"
  "asan|bauen_und_testen asan"
  "fuzz|scripts/fuzz.sh 60"
  "windows|scripts/windows.sh"
  "web|scripts/web.sh"
)
bauen_und_testen() {
  cmake --preset "$1" >/dev/null &&
    cmake --build --preset "$1" -j"$TG_JOBS" &&
    ctest --preset "$1" -j"$TG_JOBS"
}
# zaehlen LOG: "PASSED FAILED" summed over CTest's summaries in LOG, or "- -" without one.
zaehlen() {
  awk '/tests passed, [0-9]+ tests? failed out of [0-9]+/ {
         for (i = 1; i <= NF; i++) if ($i == "out") gesamt += $(i + 2)
         for (i = 1; i <= NF; i++) if ($i ~ /^failed$/) fehl += $(i - 2)
         gefunden = 1
       }
       END { if (gefunden) print gesamt - fehl, fehl + 0; else print "- -" }' "$1"
}
dauer() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

mkdir -p build/test
gewaehlt=("$@")
tabelle=()
fehlgeschlagen=0
for stufe in "${stufen[@]}"; do
  name=${stufe%%|*} befehl=${stufe#*|}
  if [ ${#gewaehlt[@]} -gt 0 ] && ! printf '%s\n' "${gewaehlt[@]}" | grep -qxF "$name"; then
    continue
  fi
  skript=${befehl%% *}
  if [[ $skript == scripts/* ]] && [ ! -e "$skript" ]; then
    tabelle+=("$name|not here ($skript)|-|-|-")
    continue
  fi
  echo "== $name"
  log=build/test/$name.log
  beginn=$(date +%s)
  # shellcheck disable=SC2086
  (eval "$befehl") 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  zeit=$(($(date +%s) - beginn))
  read -r bestanden gescheitert <<<"$(zaehlen "$log")"
  if [ "$status" -eq 0 ]; then
    ergebnis=passed
  else
    ergebnis="FAILED ($status)"
    fehlgeschlagen=1
  fi
  tabelle+=("$name|$ergebnis|$bestanden|$gescheitert|$(dauer "$zeit")")
done

echo
printf '%-8s  %-28s  %6s  %6s  %s\n' stage result passed failed time
for zeile in "${tabelle[@]}"; do
  IFS='|' read -r name ergebnis bestanden gescheitert zeit <<<"$zeile"
  printf '%-8s  %-28s  %6s  %6s  %s\n' "$name" "$ergebnis" "$bestanden" "$gescheitert" "$zeit"
done
exit "$fehlgeschlagen"

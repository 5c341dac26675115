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
# zaehlen LOG: "PASSED SKIPPED FAILED" summed over CTest's summaries in LOG, or "- - -" without
# one. CTest counts a skipped test among the passed ones; its list of tests that did not run
# names them.
zaehlen() {
  awk '/^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+/ {
         for (i = 1; i <= NF; i++) if ($i == "out") gesamt += $(i + 2)
         for (i = 1; i <= NF; i++) if ($i ~ /^failed$/) fehl += $(i - 2)
         gefunden = 1
       }
       /^\t *[0-9]+ - .* \(Skipped\)$/ { ueber++ }
       END {
         if (gefunden) print gesamt - fehl - ueber, ueber + 0, fehl + 0
         else print "- - -"
       }' "$1"
}
# gruende LOG TESTLOG: "TEST: REASON" for each test that LOG lists as skipped, the reason from
# its lines beginning with SKIP in TESTLOG, CTest's record of every test's output (CTest shows
# a skipped test's output nowhere else).
gruende() {
  awk 'FNR == NR {
         if (/^\t *[0-9]+ - .* \(Skipped\)$/) {
           sub(/^\t *[0-9]+ - /, ""); sub(/ \(Skipped\)$/, ""); ueber[$0] = 1
         }
         next
       }
       /^[0-9]+\/[0-9]+ Test: / { test = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", test) }
       (test in ueber) && /^SKIP/ { sub(/^SKIP *: */, ""); print test ": " $0 }' "$1" "$2"
}
dauer() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

mkdir -p build/test
gewaehlt=("$@")
tabelle=()
skips=()
fehlgeschlagen=0
for stufe in "${stufen[@]}"; do
  name=${stufe%%|*} befehl=${stufe#*|}
  if [ ${#gewaehlt[@]} -gt 0 ] && ! printf '%s\n' "${gewaehlt[@]}" | grep -qxF "$name"; then
    continue
  fi
  skript=${befehl%% *}
  if [[ $skript == scripts/* ]] && [ ! -e "$skript" ]; then
    tabelle+=("$name|not here ($skript)|-|-|-|-")
    continue
  fi
  echo "== $name"
  log=build/test/$name.log
  beginn=$(date +%s)
  # shellcheck disable=SC2086
  (eval "$befehl") 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  zeit=$(($(date +%s) - beginn))
  read -r bestanden uebersprungen gescheitert <<<"$(zaehlen "$log")"
  testlog=build/$name/Testing/Temporary/LastTest.log
  if [ -f "$testlog" ]; then
    while IFS= read -r grund; do
      skips+=("$name: $grund")
    done < <(gruende "$log" "$testlog")
  fi
  if [ "$status" -eq 0 ]; then
    ergebnis=passed
  else
    ergebnis="FAILED ($status)"
    fehlgeschlagen=1
  fi
  tabelle+=("$name|$ergebnis|$bestanden|$uebersprungen|$gescheitert|$(dauer "$zeit")")
done

echo
printf '%-8s  %-28s  %6s  %7s  %6s  %s\n' stage result passed skipped failed time
for zeile in "${tabelle[@]}"; do
  IFS='|' read -r name ergebnis bestanden uebersprungen gescheitert zeit <<<"$zeile"
  printf '%-8s  %-28s  %6s  %7s  %6s  %s\n' "$name" "$ergebnis" "$bestanden" "$uebersprungen" \
    "$gescheitert" "$zeit"
done
if [ ${#skips[@]} -gt 0 ]; then
  echo
  echo "skipped:"
  printf '  %s\n' "${skips[@]}"
fi
exit "$fehlgeschlagen"

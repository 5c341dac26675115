#!/usr/bin/env bash
# Prints how long telefonkosten takes for a list of 10 000 calls, beside a reference that only
# reads the same file and writes it with a column added (awk), and beside the program's bare
# start (--version). Medians of interleaved rounds; it measures, it never fails.
# Usage: liste_bench.sh TELEFONKOSTEN [ROUNDS]
set -euo pipefail
programm=$1 runden=${2:-9}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# Every day type and time window, every zone, durations spread over 0 to 545 minutes, by
# tagesart and zeit.
liste=$arbeit/anrufe.csv
awk 'BEGIN {
  print "Name;tagesart;zeit;zone;minuten"
  split("werktage:6 wochenende:2 feiertage:2 jahresende:5", arten, " ")
  split("city;Region 50;region200;Fern", zonen, ";")
  for (i = 0; i < 10000; i++) {
    split(arten[i % 4 + 1], a, ":")
    printf "Anruf %d;%s;%d;%s;%d\n", i, a[1], i % a[2] + 1, zonen[int(i / 4) % 4 + 1], (i * 37) % 546
  }
}' >"$liste"

ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }
: >"$arbeit/programm" >"$arbeit/referenz" >"$arbeit/start"
for ((r = 0; r < runden; r++)); do
  t=$(ms); "$programm" --liste "$liste" >"$arbeit/aus.csv"; echo $(($(ms) - t)) >>"$arbeit/programm"
  t=$(ms); awk -F';' -v OFS=';' '{ print $0, "0,00" }' "$liste" >"$arbeit/awk.csv"
  echo $(($(ms) - t)) >>"$arbeit/referenz"
  t=$(ms); "$programm" --version >/dev/null; echo $(($(ms) - t)) >>"$arbeit/start"
done
echo "telefonkosten --liste, 10 000 calls ($(stat -c %s "$liste") bytes), median of $runden rounds:"
echo "  telefonkosten --liste:            $(median <"$arbeit/programm") ms"
echo "  awk, a column added (reference): $(median <"$arbeit/referenz") ms"
echo "  telefonkosten --version (start): $(median <"$arbeit/start") ms"
echo "  $(tail -n1 "$arbeit/aus.csv")"

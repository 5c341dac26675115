#!/usr/bin/env bash
# A monkey run that fails says why: the program is killed after a few seconds of random input,
# as a crash would end it, and the monkey test must fail with its seed, its last actions and
# the probe that failed, well before its own limit.
# Usage: monkey_scheitern_test.sh MONKEY_SCRIPT PROGRAM REFERENCE_TOOL ANORDNUNG WORK_DIR
set -u
monkey=$1 programm=$2 referenz=$3 anordnung=$4 arbeit=$5
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
mkdir -p "$arbeit"
# The program as the monkey starts it, killed 8 s after its start.
cat >"$arbeit/kurzlebig.sh" <<EOS
#!/bin/sh
exec timeout -s KILL 8 "$programm" "\$@"
EOS
chmod +x "$arbeit/kurzlebig.sh"

status=0
TG_MONKEY_SEED=4711 timeout 120 bash "$monkey" "$arbeit/kurzlebig.sh" "$referenz" "$anordnung" \
    "$arbeit/lauf" 60 >"$arbeit/ausgabe.log" 2>&1 || status=$?
sed 's/^/monkey: /' "$arbeit/ausgabe.log"
fehler() { echo "FAIL: $*"; exit 1; }
[ "$status" -eq 1 ] || fehler "the monkey test ended with status $status, not 1"
grep -q "seed 4711" "$arbeit/ausgabe.log" || fehler "no seed in its report"
# Which probe meets the dead program first depends on the moment of the kill: a probe after
# the action, or the wait for the dialog that a click on "Ende" opens.
grep -qE "^FAIL: .+ \(seed 4711, after [1-9][0-9]* actions\)" "$arbeit/ausgabe.log" ||
    fehler "its report does not say what failed, after how many actions"
grep -qE "^-- failed probe: .+" "$arbeit/ausgabe.log" || fehler "its report names no failed probe"
sed -n '/^-- last actions:/,/^-- program output:/p' "$arbeit/ausgabe.log" |
    grep -qE "^[0-9]+ s, [0-9]+: (click|key|type|wheel)" || fehler "its report lists no last actions"
echo "PASS: the failed run printed its seed, its last actions and the failed probe"

#!/usr/bin/env bash
# scripts/test.sh in a scratch tree whose stage scripts, cmake and ctest are stand-ins that pass
# or fail as each case says: every stage runs even after one failed, the closing table names
# each stage with its result and CTest's counts, skipped tests apart from passed ones and each
# with its reason below the table, a stage without its script is "not here", and the exit
# status is non-zero when any stage failed.
# Usage: stufen_test.sh TEST_SCRIPT WORK_DIR
set -u
skript=$1 arbeit=$2
rm -rf "$arbeit" && mkdir -p "$arbeit"
status_gesamt=0

# NAME#FAILING (dev,asan: their ctest; fuzz,windows: their script)#SKIPPING (dev,asan,windows:
# one test of theirs)#STATUS#TABLE ROWS (";"), then the skipped tests below it ("STAGE: ...")
ns="window.uhr_test_namensraum: UhrTest::zaehltDenSchlaf() no time namespace: Operation not permitted"
faelle=(
  "all pass###0#dev passed 64 0 0;asan passed 64 0 0;fuzz passed - - -;windows passed 12 0 0;web not here (scripts/web.sh) - - -"
  "fuzzing fails#fuzz##1#dev passed 64 0 0;asan passed 64 0 0;fuzz FAILED - - -;windows passed 12 0 0"
  "sanitizer tests fail#asan##1#dev passed 64 0 0;asan FAILED 62 0 2;fuzz passed - - -;windows passed 12 0 0"
  "first and last fail#dev,windows##1#dev FAILED 62 0 2;asan passed 64 0 0;fuzz passed - - -;windows FAILED 10 0 2"
  "a test skips#dev#dev,asan#1#dev FAILED 61 1 2;asan passed 63 1 0;fuzz passed - - -;windows passed 12 0 0;dev: $ns;asan: $ns"
)
for fall in "${faelle[@]}"; do
  IFS='#' read -r name scheitern ueberspringen soll zeilen <<<"$fall"
  baum="$arbeit/${name//[^a-z]/_}"
  mkdir -p "$baum/scripts" "$baum/bin"
  cp "$skript" "$baum/scripts/test.sh"
  printf '#!/bin/sh\nexit 0\n' >"$baum/scripts/setup.sh"
  # A stand-in for CTest's summary: all of TOTAL pass, or two fail, one of them showing a
  # summary of its own in its output; one may be skipped, which CTest counts as passed, beside
  # a disabled one, which it counts not at all. Its record of the tests' output holds the
  # skip's reason, and a passed test's skip of one function.
  cat >"$baum/bin/zusammenfassung" <<EOS
#!/bin/sh
status=0
if echo ",$scheitern," | grep -q ",\$1,"; then
  echo "  100% tests passed, 0 tests failed out of 64"
  echo "97% tests passed, 2 tests failed out of \$2"; status=8
else
  echo "100% tests passed, 0 tests failed out of \$2"
fi
if echo ",$ueberspringen," | grep -q ",\$1,"; then
  printf 'The following tests did not run:\n\t 37 - window.uhr_test_namensraum (Skipped)\n'
  printf '\t 40 - window.figuren_test_1.5fach (Disabled)\n'
  mkdir -p "build/\$1/Testing/Temporary"
  cat >"build/\$1/Testing/Temporary/LastTest.log" <<EOL
1/2 Testing: app.tastatur_test
1/2 Test: app.tastatur_test
Output:
SKIP   : TastaturTest::deutsch() Qt's German translations are not installed
Test Passed.
2/2 Testing: window.uhr_test_namensraum
2/2 Test: window.uhr_test_namensraum
Output:
neither root nor sudo without a password: the test cannot make a time namespace
SKIP   : UhrTest::zaehltDenSchlaf() no time namespace: Operation not permitted
   Loc: [window/tests/uhr_test.cpp(67)]
Test Pass Reason:
EOL
fi
exit \$status
EOS
  printf '#!/bin/sh\nexit 0\n' >"$baum/bin/cmake"
  printf '#!/bin/sh\necho "$2" >>"%s/gelaufen"\nexec zusammenfassung "$2" 64\n' "$baum" \
    >"$baum/bin/ctest"
  cat >"$baum/scripts/fuzz.sh" <<EOS
#!/bin/sh
echo fuzz >>"$baum/gelaufen"
echo ",$scheitern," | grep -q ",fuzz," && exit 1
exit 0
EOS
  printf '#!/bin/sh\necho windows >>"%s/gelaufen"\nexec zusammenfassung windows 12\n' "$baum" \
    >"$baum/scripts/windows.sh"
  chmod +x "$baum"/bin/* "$baum"/scripts/*
  status=0
  PATH="$baum/bin:$PATH" bash "$baum/scripts/test.sh" >"$baum/aus" 2>&1 || status=$?
  fehler=()
  [ "$status" = "$soll" ] || fehler+=("exit status $status, not $soll")
  [ "$(tr '\n' ' ' <"$baum/gelaufen" 2>/dev/null)" = "dev asan fuzz windows " ] ||
    fehler+=("stages run: $(tr '\n' ' ' <"$baum/gelaufen" 2>/dev/null)")
  # The table: the lines after its heading, the time column left out.
  tabelle=$(sed -n '/^stage  *result  *passed  *skipped  *failed  *time$/,$p' "$baum/aus" |
    tail -n +2 | sed -E 's/^ +//; s/  +/ /g; s/ \([0-9]+\)//; s/ ([0-9]+ min [0-9]+ s|-)$//')
  IFS=';' read -ra erwartet <<<"$zeilen"
  for z in "${erwartet[@]}"; do
    grep -qxF "$z" <<<"$tabelle" || fehler+=("no row \"$z\"")
  done
  # The skipped tests below it, those only.
  gruende=$(sed -n '/^skipped:$/,$p' "$baum/aus" | tail -n +2 | sed 's/^ *//')
  erwartet_gruende=$(printf '%s\n' "${erwartet[@]}" | grep ': ')
  [ "$gruende" = "$erwartet_gruende" ] || fehler+=("skipped below the table: \"$gruende\"")
  if [ ${#fehler[@]} -eq 0 ]; then
    echo "PASS: $name"
  else
    echo "FAIL: $name: $(IFS=';'; echo "${fehler[*]}")"
    sed 's/^/  /' "$baum/aus"
    status_gesamt=1
  fi
done
exit "$status_gesamt"

#!/usr/bin/env bash
# A manual page, telefongebuehren(1) or telefonkosten(1), renders without a warning from man
# and groff, names the program for whatis, and has the sections a user looks for.
# Usage: manpage_test.sh SOURCE_DIR [PROGRAM]
here=$(dirname "$0")
source "$here/common.sh"
program=${2:-telefongebuehren}
page=$1/packaging/$program.1
case $program in
  telefongebuehren)
    sections=(NAME SYNOPSIS DESCRIPTION OPTIONS KEYS ENVIRONMENT "EXIT STATUS" FILES)
    texts=(--help --version Ctrl+C Ctrl+Q F1 QT_QPA_PLATFORM QT_SCALE_FACTOR "below the tariff") ;;
  telefonkosten)
    sections=(NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES)
    texts=(--tagesart --zeit --zone --minuten --sekunden --beginn --liste --ohne-summe --help
      --version "priced by their weekday" Windows-1252 summe kosten) ;;
esac

make_scratch
# Bold and underline as overstrikes, which col takes out: groff 1.23's grotty writes escape
# sequences instead unless told.
LC_ALL=C.UTF-8 GROFF_NO_SGR=1 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" >"$SCRATCH/page.raw" \
  2>"$SCRATCH/warnings.txt" || fail "man cannot render $page"
col -bx <"$SCRATCH/page.raw" | tr -s " " >"$SCRATCH/page.txt"
if [ -s "$SCRATCH/warnings.txt" ]; then
  cat "$SCRATCH/warnings.txt" >&2
  fail "man and groff warn about $page"
fi
whatis=$(lexgrog "$page") || fail "lexgrog finds no NAME line in $page"
[[ $whatis == *": \"$program - "* ]] || fail "whatis entry: $whatis"
for section in "${sections[@]}"; do
  grep -qx "$section" "$SCRATCH/page.txt" || fail "no section $section"
done
# What the program does and takes, as the page tells it.
for text in "${texts[@]}"; do
  grep -qF -- "$text" "$SCRATCH/page.txt" || fail "the page does not tell of $text"
done
echo "manual page: $whatis"

#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for id, dpkg-query, apt-get and sudo, case by case: who
# runs it (root or a user), whether sudo is there, whether packages are missing, which set.
# Usage: setup_test.sh SETUP_SCRIPT WORK_DIR
set -u
setup=$1 arbeit=$2
rm -rf "$arbeit" && mkdir -p "$arbeit"
status_gesamt=0

# NAME#UID#SUDO (ja/nein)#INSTALLED (ja/nein)#ARGUMENT#STATUS#MUST (regexes, ";")#MUST NOT (";")
faelle=(
  "user without sudo#1000#nein#nein##1#^FEHLER: .*(as root).*(install sudo)#^apt-get;^sudo"
  "user without sudo, nothing missing#1000#nein#ja##0##^apt-get;^sudo;^FEHLER"
  "user with sudo#1000#ja#nein##0#^sudo apt-get update$;^sudo env DEBIAN_FRONTEND=noninteractive apt-get install .* qt6-base-dev( |$)#^apt-get;lintian;wine64"
  "root#0#nein#nein##0#^apt-get update$;^apt-get install .* cmake( |$)#^sudo"
  "package#0#nein#nein#package#0#^apt-get install .* lintian( |$);qt6-base-dev#wine64;mingw;orca;weston;xvfb"
  "tests#0#nein#nein#tests#0#^apt-get install .* wine64 ;weston;orca;lintian#^sudo"
  "unknown set#0#nein#nein#alles#2#^FEHLER: usage#^apt-get"
)
for fall in "${faelle[@]}"; do
  IFS='#' read -r name uid mit_sudo installiert argument soll muss darf_nicht <<<"$fall"
  dir="$arbeit/${name//[^a-z]/_}"
  mkdir -p "$dir/bin"
  for werkzeug in env bash grep; do
    ln -s "$(command -v "$werkzeug")" "$dir/bin/$werkzeug"
  done
  printf '#!/bin/sh\n[ "$1" = -u ] && echo %s\n' "$uid" >"$dir/bin/id"
  if [ "$installiert" = ja ]; then
    printf '#!/bin/sh\nprintf "install ok installed"\n' >"$dir/bin/dpkg-query"
  else
    printf '#!/bin/sh\nexit 1\n' >"$dir/bin/dpkg-query"
  fi
  printf '#!/bin/sh\necho "apt-get $*" >>%s/log\n' "$dir" >"$dir/bin/apt-get"
  if [ "$mit_sudo" = ja ]; then
    printf '#!/bin/sh\necho "sudo $*" >>%s/log\n' "$dir" >"$dir/bin/sudo"
  fi
  chmod +x "$dir"/bin/*
  : >"$dir/log"
  status=0
  PATH="$dir/bin" "$dir/bin/bash" "$setup" ${argument:+"$argument"} >"$dir/aus" 2>"$dir/fehler" ||
    status=$?
  sed 's/^/FEHLER: /' "$dir/fehler" >>"$dir/log"
  fehler=()
  [ "$status" = "$soll" ] || fehler+=("exit status $status, not $soll")
  zeilen=$(wc -l <"$dir/fehler")
  [ "$soll" != 1 ] || [ "$zeilen" -eq 1 ] || fehler+=("$zeilen lines on standard error, not one")
  IFS=';' read -ra muster <<<"$muss"
  for m in "${muster[@]}"; do
    grep -qE -- "$m" "$dir/log" || fehler+=("nothing matches /$m/")
  done
  IFS=';' read -ra muster <<<"$darf_nicht"
  for m in "${muster[@]}"; do
    grep -qE -- "$m" "$dir/log" && fehler+=("/$m/ matches")
  done
  if [ ${#fehler[@]} -eq 0 ]; then
    echo "PASS: $name"
  else
    echo "FAIL: $name: $(IFS=';'; echo "${fehler[*]}")"
    sed 's/^/  /' "$dir/log"
    status_gesamt=1
  fi
done
exit "$status_gesamt"

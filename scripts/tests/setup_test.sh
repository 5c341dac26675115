#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for id, dpkg-query, apt-get, apt-cache and sudo, case by
# case: who runs it (root or a user), whether sudo is there, whether packages are missing, which
# set, and what the release's apt offers.
# Usage: setup_test.sh SETUP_SCRIPT WORK_DIR
set -u
setup=$1 arbeit=$2
rm -rf "$arbeit" && mkdir -p "$arbeit"
status_gesamt=0

# The releases' apt: APT|the names apt-cache pkgnames lists|the names it offers no version of
# ("alle": none at all). "ohne" has no apt-get.
bookworm="apt|libweston-10-0 libweston-10-dev|"
trixie="apt|libweston-14-0 libweston-14-dev libweston-9-dev|libweston-9-dev"
spaeter="apt|libweston-14-dev libweston-15-dev|wine64"
unbekannt="apt||alle"
ohne_apt="ohne||"
# NAME#UID#SUDO (ja/nein)#INSTALLED (ja/nein)#ARGUMENT#APT#STATUS#MUST (regexes, ";")#MUST NOT (";")
faelle=(
  "user without sudo#1000#nein#nein##$bookworm#1#^FEHLER: .*(as root).*(install sudo)#^apt-get;^sudo"
  "user without sudo, nothing missing#1000#nein#ja##$bookworm#0##^apt-get;^sudo;^FEHLER"
  "user with sudo#1000#ja#nein##$bookworm#0#^sudo apt-get update$;^sudo env DEBIAN_FRONTEND=noninteractive apt-get install .* qt6-base-dev( |$)#^apt-get;lintian;wine64"
  "root#0#nein#nein##$bookworm#0#^apt-get update$;^apt-get install .* cmake( |$)#^sudo"
  "package#0#nein#nein#package#$bookworm#0#^apt-get install .* lintian( |$);qt6-base-dev#wine64;mingw;orca;weston;xvfb"
  "tests on Debian 12#0#nein#nein#tests#$bookworm#0#^apt-get install .* wine64 ;libweston-10-dev( |$);orca;lintian#^sudo;libweston-N;libweston-14;wine[|]"
  "tests on Debian 13#0#nein#nein#tests#$trixie#0#^apt-get install .* wine64 ;libweston-14-dev( |$)#libweston-(10|9|N)"
  "tests where wine64 is gone and weston newer#0#nein#nein#tests#$spaeter#0#^apt-get install .* wine ;libweston-15-dev( |$)#wine64;libweston-14"
  "an unknown release#1000#ja#nein#tests#$unbekannt#1#^FEHLER: .*apt offers no cmake .*qt6-base-dev.*libweston-N-dev.*Debian 12 and 13#install"
  "no apt#0#nein#nein##$ohne_apt#1#^FEHLER: .*no apt-get.*Debian 12 and 13#^apt-get;^sudo"
  "unknown set#0#nein#nein#alles#$bookworm#2#^FEHLER: usage#^apt-get"
)
for fall in "${faelle[@]}"; do
  IFS='#' read -r name uid mit_sudo installiert argument apt soll muss darf_nicht <<<"$fall"
  IFS='|' read -r apt_da namen ohne_version <<<"$apt"
  dir="$arbeit/${name//[^a-z0-9]/_}"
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
  if [ "$apt_da" = apt ]; then
    printf '#!/bin/sh\necho "apt-get $*" >>%s/log\n' "$dir" >"$dir/bin/apt-get"
    printf '%s\n' $namen >"$dir/namen"
    printf '%s\n' $ohne_version >"$dir/ohne_version"
    # pkgnames PREFIX, and show --no-all-versions NAME.
    cat >"$dir/bin/apt-cache" <<EOF
#!/bin/sh
case "\$1" in
pkgnames) grep "^\$2" "$dir/namen" ;;
show) ! grep -qxF -e "\$3" -e alle "$dir/ohne_version" ;;
*) exit 100 ;;
esac
EOF
  fi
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

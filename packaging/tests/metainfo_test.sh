#!/usr/bin/env bash
# The AppStream metainfo validates strictly, with no issue beyond the one each validator
# reports of it for a reason of its own, checked by tag and hint:
# - AppStream 1.0 wants a homepage (url-homepage-missing). The program has none, and an
#   invented address would send software centres' users nowhere.
# - AppStream 0.16 (Debian 12) does not know the developer element yet (unknown-tag), which 1.0
#   asks for in place of developer_name; it reads the rest of the file as before.
# Pedantic notes (the upper-case letters of the reverse-DNS id) are not issues.
# Usage: metainfo_test.sh METAINFO_FILE
here=$(dirname "$0")
source "$here/common.sh"
metainfo=$1

make_scratch
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (scripts/setup.sh installs it)"
appstreamcli validate --no-net --strict --format yaml "$metainfo" >"$SCRATCH/bericht.yaml" || true
validator=$(sed -n 's/^Validator: *//p' "$SCRATCH/bericht.yaml")
[ -n "$validator" ] || fail "appstreamcli validate gave no report: $(cat "$SCRATCH/bericht.yaml")"
# One line per issue: SEVERITY TAG HINT.
awk '/^- tag:/ { if (tag != "") print schwere, tag, hinweis; tag = $3; schwere = ""; hinweis = "" }
     /^  severity:/ { schwere = $2 }
     /^  hint:/ { hinweis = $2 }
     END { if (tag != "") print schwere, tag, hinweis }' "$SCRATCH/bericht.yaml" |
  grep -v '^pedantic ' | sort >"$SCRATCH/befunde" || true
if [ "${validator%%.*}" -ge 1 ]; then
  erwartet="warning url-homepage-missing "
else
  erwartet="info unknown-tag developer"
fi
if [ "$(cat "$SCRATCH/befunde")" != "$erwartet" ]; then
  cat "$SCRATCH/bericht.yaml" >&2
  fail "appstreamcli $validator: the issues are '$(tr '\n' ';' <"$SCRATCH/befunde")', not '$erwartet'"
fi
echo "metainfo: appstreamcli $validator reports only '$erwartet'"

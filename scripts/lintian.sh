#!/usr/bin/env bash
# Runs lintian on a package as the project holds its packages against it: any error or warning
# fails (status 2). Left out, where this release's lintian knows the tag:
# - appstream-metadata-validation-failed: AppStream 1.0 (Debian 13) fails the metainfo for its
#   missing homepage alone (url-homepage-missing). The program has none, and an invented
#   address would send users nowhere; an override in the package would be an unknown tag, an
#   error, to Debian 12's lintian. The package's tests validate the metainfo strictly
#   themselves and accept that one issue alone.
# Usage: scripts/lintian.sh [LINTIAN_OPTION...] DEB
set -uo pipefail
optionen=(--fail-on error,warning)
for tag in appstream-metadata-validation-failed; do
  if lintian-explain-tags "$tag" >/dev/null 2>&1; then
    optionen+=(--suppress-tags "$tag")
  fi
done
exec lintian "${optionen[@]}" "$@"

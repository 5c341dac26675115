#!/usr/bin/env bash
# The AppStream metainfo validates strictly, with only the issue each validator has a reason
# for (common.sh's appstream_pruefen).
# Usage: metainfo_test.sh METAINFO_FILE
here=$(dirname "$0")
source "$here/common.sh"

make_scratch
appstream_pruefen validate "$1"

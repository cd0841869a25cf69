#!/usr/bin/env bash
# The manual pages of the build render without a single warning and name the
# project's version.
# usage: manual-pages.sh VERSION PAGE...
set -euo pipefail
version=$1
shift
for page in "$@"; do
    warnings=$(groff -ww -man -z "$page" 2>&1)
    [ -z "$warnings" ] || { echo "FAIL: $page: $warnings" >&2; exit 1; }
    head -n 1 "$page" | grep -q "\"fiverow $version\"" || { echo "FAIL: $page: no version" >&2; exit 1; }
done
echo "the manual pages render cleanly"

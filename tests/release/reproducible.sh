#!/usr/bin/env bash
# Two runs of scripts/release give the same bytes: the downloads in DIST
# (made in this clone) against those that a second, fresh clone of the same
# commit makes in another directory, compared byte for byte.
# usage: tests/release/reproducible.sh [DIST]   (default: dist/)
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
dist=$(cd "${1:-$source/dist}" && pwd)
fail() { echo "reproducible: FAIL: $*" >&2; exit 1; }

[ -z "$(git -C "$source" status --porcelain --untracked-files=no)" ] ||
    fail "the working tree has changes that no commit holds; commit them first"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
clone="$tmp/a-second-clone"
git clone -q "$source" "$clone"
git -C "$clone" checkout -q "$(git -C "$source" rev-parse HEAD)"
echo "reproducible: a second release in $clone ..."
"$clone/scripts/release" >"$tmp/release.txt" 2>&1 || { cat "$tmp/release.txt"; fail "the second release"; }

same=0
while read -r _ file; do
    if cmp -s "$dist/$file" "$clone/dist/$file"; then
        echo "reproducible: $file: the same bytes"
        same=$((same + 1))
    else
        fail "$file differs between the two releases"
    fi
done <"$dist/SHA256SUMS"
[ "$same" -eq 5 ] || fail "$same downloads compared; 5 expected"
cmp -s "$dist/SHA256SUMS" "$clone/dist/SHA256SUMS" || fail "SHA256SUMS differs"
echo "reproducible: both releases are byte for byte the same"

#!/usr/bin/env bash
# The trap of a build directory whose cache still holds an option from an
# earlier configure (a by-hand build with the tests off, say): the presets set
# every option themselves, and the guide's by-hand build has a directory that
# no preset uses.
# usage: presets-reset-options.sh SOURCE_DIR
set -euo pipefail
cd "$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

by_hand=$(grep -o 'cmake -S \. -B [^ ]*' docs/engine-authors.md | head -n 1 | awk '{print $5}')
[ -n "$by_hand" ] || fail "docs/engine-authors.md has no by-hand cmake -S . -B command"
while read -r dir; do
    [ "$dir" != "$by_hand" ] || fail "the by-hand build uses $dir, the directory of a preset"
done < <(grep -o '"binaryDir": "${sourceDir}/[^"]*"' CMakePresets.json | sed 's|.*/\([^"]*\)"|\1|')

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The presets build with Ninja, and a directory keeps the generator it was
# first configured with.
cmake -S . -B "$tmp" -G Ninja -DFIVEROW_TESTS=OFF -DFIVEROW_BENCH=OFF -DFIVEROW_WARNINGS_AS_ERRORS=ON >/dev/null
FIVEROW_WARNINGS_AS_ERRORS= cmake --preset default -B "$tmp" >/dev/null
for expected in FIVEROW_TESTS:BOOL=ON FIVEROW_BENCH:BOOL=ON; do
    grep -qx "$expected" "$tmp/CMakeCache.txt" || fail "after the preset, not $expected"
done
grep -q '^FIVEROW_WARNINGS_AS_ERRORS:BOOL=\(OFF\)\?$' "$tmp/CMakeCache.txt" ||
    fail "the default preset keeps warnings as errors outside CI"
echo "the presets reset every option; the by-hand build is in $by_hand/"

#!/usr/bin/env bash
# What a person who downloads a release gets: the checksums verify; in a clean
# temporary folder the Linux archive unpacks into one folder, its programs need
# no library, say the project's version, bench to the pinned signature, and its
# brain plays a game through scripts/match; its manual pages render without a
# warning; the Windows ZIP holds the two programs and README.txt at its root
# (and, where Wine is, fiverow64.exe benches to the pinned signature); the web
# archive unpacks into one folder that, served, passes the module's tests and
# the browser test; the npm package installs and plays (npm-package.sh), and
# the Debian package installs, plays and is removed (deb-package.sh). Every
# download carries the licence: the MIT text of LICENSE, and in the Debian
# package the copyright file's Expat licence with the same text.
# usage: tests/release/check-downloads.sh [DIST]   (default: dist/)
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
dist=$(cd "${1:-$source/dist}" && pwd)
fail() { echo "check-downloads: FAIL: $*" >&2; exit 1; }

version=$(head -n 1 "$source/VERSION")
signature=$(head -n 1 "$source/tests/data/bench-signature.txt")
linux=fiverow-$version-linux-x86_64
windows=fiverow-$version-win64
web=fiverow-$version-web
npm=fiverow-$version.tgz
deb=fiverow_$version-1_amd64.deb
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not verify"
for f in "$linux.tar.gz" "$windows.zip" "$web.zip" "$npm" "$deb"; do
    grep -q "  $f\$" "$dist/SHA256SUMS" || fail "SHA256SUMS has no line for $f"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

# Linux
tar -xzf "$dist/$linux.tar.gz"
[ "$(ls -A)" = "$linux" ] || fail "the Linux archive unpacks into more than $linux/: $(ls -A)"
for program in fiverow pbrain-fiverow pbrain-fiverow-strong; do
    file="$linux/bin/$program"
    [ -x "$file" ] || fail "$file is missing"
    if readelf -lW "$file" | grep -q INTERP || readelf -dW "$file" | grep -q NEEDED; then
        fail "$file is not linked statically"
    fi
    readelf -SW "$file" | grep -q '\.debug_\|\.symtab' && fail "$file is not stripped"
done
[ "$("$linux/bin/fiverow" --version)" = "fiverow $version" ] ||
    fail "fiverow --version: $("$linux/bin/fiverow" --version)"
echo ABOUT | "$linux/bin/pbrain-fiverow" | grep -q "version=\"$version\"" ||
    fail "the brain's ABOUT does not say $version"
echo ABOUT | "$linux/bin/pbrain-fiverow-strong" | grep -q "name=\"fiverow strong\"" ||
    fail "the strong brain's ABOUT does not name its level"
bench=$("$linux/bin/fiverow" --bench)
grep -qx "signature: $signature" <<<"$bench" || fail "the bench signature is not $signature: $bench"
"$source/scripts/match" 15 "$linux/bin/pbrain-fiverow" --moves 30 >match.txt ||
    fail "the brain's game: $(tail -n 3 match.txt)"
grep -q '^ *30\. \|wins$' match.txt || fail "the brain's game has no move 30 and no winner"
for page in fiverow pbrain-fiverow pbrain-fiverow-strong; do
    file="$linux/share/man/man6/$page.6"
    [ -f "$file" ] || fail "$file is missing"
    warnings=$(groff -ww -man -z "$file" 2>&1)
    [ -z "$warnings" ] || fail "$file: $warnings"
    man -l "$file" 2>/dev/null | grep -q "fiverow $version" || fail "man -l $file shows no version"
done
[ -f "$linux/share/doc/fiverow/README.md" ] || fail "the README is missing"
cmp -s "$linux/share/doc/fiverow/LICENSE" "$source/LICENSE" || fail "the Linux archive lacks the licence"
# Every picture, guide and file the README and the guides link to is in the
# archive beside them.
doc="$linux/share/doc/fiverow"
for page in "$doc/README.md" "$doc"/docs/*.md; do
    [ -f "$page" ] || fail "$page is missing"
    for target in $(grep -o '](\(\.\./\)\{0,1\}\(examples\|docs\)/[^)#]*' "$page" | sed 's/^](//'); do
        [ -f "$(dirname "$page")/$target" ] || fail "${page#"$doc"/} links $target, which the archive lacks"
    done
    for target in $(grep -o '](\(players\|tournament\|analysts\|engine-authors\|figures\)\.md' "$page" | sed 's/^](//'); do
        [ -f "$(dirname "$page")/$target" ] || fail "${page#"$doc"/} links $target, which the archive lacks"
    done
done

# Windows
listing=$(unzip -Z1 "$dist/$windows.zip" | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "LICENSE.txt README.txt fiverow64.exe pbrain-fiverow-strong64.exe pbrain-fiverow64.exe " ] ||
    fail "the Windows ZIP holds: $listing"
unzip -p "$dist/$windows.zip" LICENSE.txt | cmp -s - "$source/LICENSE" || fail "the Windows ZIP's LICENSE.txt is not the licence"
if command -v wine >/dev/null && [ -d "$source/build-windows/wine-prefix" ]; then
    mkdir win && (cd win && unzip -q "$dist/$windows.zip")
    winbench=$("$source/cmake/wine-run" "$source/build-windows/wine-prefix" win/fiverow64.exe --bench |
        tr -d '\r')
    grep -qx "signature: $signature" <<<"$winbench" || fail "fiverow64.exe --bench: $winbench"
    echo "check-downloads: fiverow64.exe benched under Wine"
else
    echo "check-downloads: no Wine prefix (scripts/test-windows makes one): fiverow64.exe not run"
fi

# The site
mkdir site && (cd site && unzip -q "$dist/$web.zip")
[ "$(ls -A site)" = "$web" ] || fail "the web archive unpacks into more than $web/"
[ -f "site/$web/index.html" ] && [ -f "site/$web/fiverow.wasm" ] || fail "the site is incomplete"
cmp -s "site/$web/LICENSE" "$source/LICENSE" || fail "the web archive lacks the licence"
export NODE_PATH=/usr/share/nodejs
FIVEROW_WEB="$tmp/site/$web" FIVEROW_SOURCE_DIR="$source" node --test "$source/tests/web/module.test.js" \
    >module.txt 2>&1 || { cat module.txt; fail "the module's tests on the unpacked site"; }
[ -d "$source/tests/web/node_modules" ] || (cd "$source/tests/web" && npm ci --no-audit --no-fund >/dev/null)
FIVEROW_SITE="$tmp/site/$web" PBRAIN_UNDER_TEST="$tmp/$linux/bin/pbrain-fiverow" \
    node --test "$source/tests/web/browser.test.js" >browser.txt 2>&1 ||
    { cat browser.txt; fail "the browser test on the unpacked site"; }

# The packages: the npm package's licence, and the Debian copyright file's.
tar -xzOf "$dist/$npm" package/LICENSE | cmp -s - "$source/LICENSE" || fail "the npm package lacks the licence"
tar -xzOf "$dist/$npm" package/package.json | grep -q '"license": "MIT"' ||
    fail "the npm package.json does not say MIT"
dpkg-deb --fsys-tarfile "$dist/$deb" | tar -xOf - ./usr/share/doc/fiverow/copyright >copyright.txt
grep -qx "License: Expat" copyright.txt || fail "the Debian copyright file names no Expat licence"
sed -n 's/^ \(.*\)$/\1/p' copyright.txt | sed 's/^\.$//' >expat.txt
tail -n +5 "$source/LICENSE" | cmp -s - expat.txt ||
    fail "the Debian copyright file's licence is not the text of LICENSE"
"$source/tests/release/npm-package.sh" "$dist/$npm" || fail "the npm package"
"$source/tests/release/deb-package.sh" "$dist/$deb" || fail "the Debian package"
echo "check-downloads: the downloads of fiverow $version are whole and work"

#!/usr/bin/env bash
# The Debian package as a Linux user gets it: it holds the programs in
# /usr/games, the manual pages in section 6 gzipped without a name or a
# time, the copyright file and changelog.Debian.gz; lintian finds no error
# and no warning; installed with dpkg, the programs bench to the pinned
# signature, the brain answers and man finds the pages; removed, nothing of
# it is left. Installing needs root (or sudo), and a machine where no
# fiverow package is installed already.
# usage: tests/release/deb-package.sh DEB
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tests/release/deb-package.sh DEB" >&2; exit 2; }
source=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fail() { echo "deb-package: FAIL: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no package $1"
version=$(head -n 1 "$source/VERSION")
signature=$(head -n 1 "$source/tests/data/bench-signature.txt")
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

[ "$(dpkg-deb -f "$deb" Package Version Architecture Section | tr '\n' ' ')" = \
    "Package: fiverow Version: $version-1 Architecture: amd64 Section: games " ] ||
    fail "the control fields: $(dpkg-deb -f "$deb" Package Version Architecture Section)"
[ -z "$(dpkg-deb -f "$deb" Depends)" ] || fail "static programs depend on $(dpkg-deb -f "$deb" Depends)"
listing=$(dpkg-deb -c "$deb" | awk '{print $2, $6}')
for file in usr/games/fiverow usr/games/pbrain-fiverow usr/games/pbrain-fiverow-strong \
    usr/share/man/man6/fiverow.6.gz usr/share/man/man6/pbrain-fiverow.6.gz \
    usr/share/man/man6/pbrain-fiverow-strong.6.gz \
    usr/share/doc/fiverow/copyright usr/share/doc/fiverow/changelog.Debian.gz \
    usr/share/doc/fiverow/README.md; do
    grep -q " \./$file\$" <<<"$listing" || fail "the package has no /$file"
done
grep -v '^root/root ' <<<"$listing" && fail "a file not owned by root"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
for page in "$tmp"/root/usr/share/man/man6/*.6.gz "$tmp/root/usr/share/doc/fiverow/changelog.Debian.gz"; do
    [ -L "$page" ] && continue
    # The gzip header: no file name (flag 8), no time (bytes 4 to 7).
    header=$(od -An -tx1 -N8 "$page" | tr -d ' \n')
    [ "${header:6:2}" = 00 ] && [ "${header:8:8}" = 00000000 ] ||
        fail "${page#"$tmp/root"} keeps a name or a time in its gzip header: $header"
    gzip -t "$page" || fail "${page#"$tmp/root"} is not whole"
done

# Root's run of lintian warns that it runs as root, which is no tag.
status=0
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$tmp/lintian-all.txt" 2>&1 || status=$?
grep -v '^running with root privileges' "$tmp/lintian-all.txt" >"$tmp/lintian.txt" || true
[ "$status" -eq 0 ] || { cat "$tmp/lintian.txt"; fail "lintian"; }
if [ -s "$tmp/lintian.txt" ]; then sed 's/^/deb-package: lintian: /' "$tmp/lintian.txt"; fi

if dpkg-query -W -f='${Status}' fiverow 2>/dev/null | grep -q "installed"; then
    fail "a fiverow package is installed on this machine already: not installing over it"
fi
$sudo dpkg -i "$deb" >"$tmp/install.txt" 2>&1 || { cat "$tmp/install.txt"; fail "dpkg -i"; }
removed=""
remove() { [ -n "$removed" ] || $sudo dpkg --purge fiverow >/dev/null 2>&1 || true; }
trap 'remove; rm -rf "$tmp"' EXIT
bench=$(/usr/games/fiverow --bench)
grep -qx "signature: $signature" <<<"$bench" || fail "the installed fiverow --bench: $bench"
printf 'START 15\nBEGIN\nEND\n' | /usr/games/pbrain-fiverow | grep -Eq '^[0-9]+,[0-9]+$' ||
    fail "the installed pbrain-fiverow does not play"
echo ABOUT | /usr/games/pbrain-fiverow-strong | grep -q "version=\"$version\"" ||
    fail "the installed pbrain-fiverow-strong does not answer ABOUT"
for page in fiverow pbrain-fiverow pbrain-fiverow-strong; do
    MANPAGER=cat man "$page" 2>/dev/null | grep -q "fiverow $version" || fail "man $page"
done
$sudo dpkg --purge fiverow >"$tmp/remove.txt" 2>&1 || { cat "$tmp/remove.txt"; fail "dpkg --purge"; }
removed=yes
left=$(dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | grep -v '/$' |
    while read -r file; do [ ! -e "$file" ] && [ ! -L "$file" ] || echo "$file"; done)
[ -z "$left" ] || fail "left after removal: $left"
echo "deb-package: $(basename "$deb") installs, benches, plays, and is removed whole"

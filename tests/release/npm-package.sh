#!/usr/bin/env bash
# The npm package as a web developer gets it: installed from its tarball into
# an empty project (no network, no dependency), it holds only its own files;
# the README's example runs as written and plays a move in node; every
# declared function is type-checked by tsc against fiverow.d.ts and called;
# and a page and a module worker in Debian's chromium import it and play.
# usage: tests/release/npm-package.sh TARBALL
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tests/release/npm-package.sh TARBALL" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
tarball=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fail() { echo "npm-package: FAIL: $*" >&2; exit 1; }
[ -f "$tarball" ] || fail "no tarball $1"

listing=$(tar -tzf "$tarball" | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "package/LICENSE package/README.md package/fiverow.d.ts package/fiverow.mjs package/fiverow.wasm package/package.json " ] ||
    fail "the tarball holds: $listing"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
printf '{"name": "an-empty-project", "private": true, "type": "module"}\n' >package.json
npm install --offline --no-audit --no-fund "$tarball" >install.txt 2>&1 ||
    { cat install.txt; fail "npm install of the tarball"; }
[ "$(ls node_modules | tr '\n' ' ')" = "fiverow " ] ||
    fail "the install brought more than fiverow: $(ls node_modules)"
grep -q '"dependencies"\|"prepack"\|"scripts"' node_modules/fiverow/package.json &&
    fail "the package has dependencies or scripts"

# The README's node example, as written.
awk '/^```js$/ {on = 1; next} /^```$/ && on {exit} on' node_modules/fiverow/README.md >example.mjs
[ -s example.mjs ] || fail "the README has no js example"
out=$(node example.mjs) || fail "the README's example: $out"
grep -Eq '^o plays \[ [0-9]+, [0-9]+ \]$' <<<"$out" || fail "the README's example printed: $out"
# Its CommonJS example, as written: the second js block.
awk '/^```js$/ {n++; if (n == 2) {on = 1; next}} /^```$/ && on {exit} on' node_modules/fiverow/README.md >example.cjs
[ -s example.cjs ] || fail "the README has no CommonJS example"
out=$(node example.cjs) || fail "the README's CommonJS example: $out"
[ -n "$out" ] || fail "the README's CommonJS example printed nothing"

# Every function through its declarations: type-checked, then run.
cp "$here/npm-calls.ts" calls.ts
options=(--strict --target es2022 --module node16 --moduleResolution node16 calls.ts)
tsc --noEmit "${options[@]}" || fail "tsc --noEmit over the calls of every function"
tsc "${options[@]}" || fail "tsc over the calls"
node calls.js || fail "the calls of every function"

export NODE_PATH=/usr/share/nodejs
[ -d "$here/../web/node_modules" ] || (cd "$here/../web" && npm ci --no-audit --no-fund >/dev/null)
node "$here/npm-page.js" "$tmp" || fail "the package in a page and a worker"
echo "npm-package: $(basename "$tarball") installs, type-checks and plays in node, a page and a worker"

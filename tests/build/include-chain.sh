#!/usr/bin/env bash
# The folders of src/ and the chain of their includes:
#   platform <- engine <- formats <- solver <- play <- analysis <- {cli, brain, wasm}
# Every include line of the project's own headers names a folder that the
# including file's folder may use: its own or one below it in the chain. The
# three front ends never include each other, and src/ holds these nine
# folders and nothing else. Prints every line that breaks the chain.
set -euo pipefail
src=${1:?usage: include-chain.sh SRC_DIR}

declare -A allowed=(
    [platform]="platform"
    [engine]="engine platform"
    [formats]="formats engine platform"
    [solver]="solver formats engine platform"
    [play]="play solver formats engine platform"
    [analysis]="analysis play solver formats engine platform"
    [cli]="cli analysis play solver formats engine platform"
    [brain]="brain analysis play solver formats engine platform"
    [wasm]="wasm analysis play solver formats engine platform"
)

status=0
for entry in "$src"/*; do
    name=$(basename "$entry")
    if [ ! -d "$entry" ] || [ -z "${allowed[$name]+set}" ]; then
        echo "src/$name: not one of the folders platform, engine, formats, solver, play, analysis, cli, brain, wasm"
        status=1
    fi
done
for folder in "${!allowed[@]}"; do
    [ -d "$src/$folder" ] || { echo "src/$folder: missing"; status=1; continue; }
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        included=$(sed -E 's/^[^"]*"([^"]*)".*/\1/' <<<"${rest#*:}")
        target=${included%%/*}
        [ "$target" = "$included" ] && continue # a file beside it, or a generated one
        if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
            echo "${file#"$src"/}:$line: $folder/ may not include $included"
            status=1
        fi
    done < <(grep -rn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src/$folder" || true)
done
[ $status -eq 0 ] && echo "include chain: every include of src/ follows platform <- engine <- formats <- solver <- play <- analysis <- {cli, brain, wasm}"
exit $status

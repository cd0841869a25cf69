#!/usr/bin/env bash
# The training of the learned values, short: self-play makes the same games
# whatever its threads, the fit lowers its loss and writes the same file
# whatever its threads, the brain plays with that file, and the brain refuses
# a values file that is missing, cut short or changed, naming it, with
# status 2.
set -euo pipefail
selfplay=$1 train=$2 brain=$3 repository=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$repository"
"$selfplay" --games 12 --nodes 300 --jobs 1 > "$work/one.txt" 2>/dev/null
"$selfplay" --games 12 --nodes 300 --jobs 3 > "$work/three.txt" 2>/dev/null
cmp -s "$work/one.txt" "$work/three.txt" || { echo "the self-play differs with the threads"; diff "$work/one.txt" "$work/three.txt" | head; exit 1; }
[ "$(wc -l < "$work/one.txt")" -eq 12 ] || { echo "not 12 games: $(head -c 300 "$work/one.txt")"; exit 1; }
grep -Eq '^15 freestyle [xo-] [0-9]+ [0-9]+,[0-9]+ ' "$work/one.txt" || { echo "no game line: $(head -c 300 "$work/one.txt")"; exit 1; }
out=$("$train" --steps 80 --jobs 1 --out "$work/a.values" "$work/one.txt" 2>/dev/null)
"$train" --steps 80 --jobs 3 --out "$work/b.values" "$work/one.txt" >/dev/null 2>&1
cmp -s "$work/a.values" "$work/b.values" || { echo "the fit differs with the threads"; exit 1; }
line=$(grep '^fitted log loss against the targets' <<<"$out") || { echo "no loss of the fit: $out"; exit 1; }
read -r start fitted < <(sed -E 's/.*start ([0-9.]+), fitted ([0-9.]+)/\1 \2/' <<<"$line")
awk -v s="$start" -v f="$fitted" 'BEGIN { exit !(f < s) }' || { echo "the loss did not fall: $line"; exit 1; }
# The brain plays with the file written, a move on the board.
move=$(printf 'START 15\nBEGIN\nTURN 8,8\nEND\n' | "$brain" --level strong --values "$work/a.values" | grep -Ev '^(OK|MESSAGE)' | tail -n 2)
grep -Eq '^[0-9]+,[0-9]+$' <<<"$move" || { echo "no move with the values: $move"; exit 1; }
# Refused: missing, cut short, changed.
head -c 2000 "$work/a.values" > "$work/short.values"
sed '5s/ -\{0,1\}[0-9]\+$/ 123/' "$work/a.values" > "$work/changed.values"
for bad in "$work/none.values" "$work/short.values" "$work/changed.values"; do
    status=0
    said=$(echo END | "$brain" --level strong --values "$bad" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 2 ] || { echo "$bad gave status $status, not 2"; exit 1; }
    grep -q "$bad" <<<"$said" || { echo "the refusal does not name $bad: $said"; exit 1; }
done
status=0
"$train" --out "$work/c.values" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "no games gave status $status, not 2"; exit 1; }
echo "eval train: ok"

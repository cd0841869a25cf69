#!/usr/bin/env bash
# The evaluation's fit: the same numbers whatever the threads that play the
# games, integer weights printed, a held-out check beside the share of wins,
# the win chance's fit and its checks told, and bad usage refused with status 2.
set -euo pipefail
fit=$1
one=$("$fit" --games 5 --nodes 200 --steps 30 --jobs 1)
three=$("$fit" --games 5 --nodes 200 --steps 30 --jobs 3)
[ "$one" = "$three" ] || { echo "the fit differs with the threads:"; diff <(echo "$one") <(echo "$three"); exit 1; }
grep -Eq '^  Line = \{-?[0-9]+(, -?[0-9]+){7}\}$' <<<"$one" || { echo "no integer line weights: $one"; exit 1; }
grep -Eq '^  Threat = \{-?[0-9]+(, -?[0-9]+){7}\}$' <<<"$one" || { echo "no integer threat weights: $one"; exit 1; }
grep -q 'the share of wins, always' <<<"$one" || { echo "no baseline of the held-out check: $one"; exit 1; }
grep -Eq '^K = [0-9.]+$' <<<"$one" || { echo "no K: $one"; exit 1; }
# The win chance's fit (the same games; once, as it judges every position
# with the strong level's solver): its calibration, its check by the side
# to move and the mover's change of chance a move.
chance=$("$fit" --games 5 --nodes 200 --judge 300 --jobs 2)
for told in '^calibration = \{[0-9]+(, [0-9]+){20}\}$' '^the same, x to move:$' '^the same, o to move:$' \
    "^the mover's chance after his move less before it, held out, on average over [1-9][0-9]* moves: [+-][0-9]+\.[0-9]{2} points$"; do
    grep -Eq "$told" <<<"$chance" || { echo "the chance's fit does not tell /$told/: $chance"; exit 1; }
done
status=0
"$fit" --games 2 >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "--games 2 gave status $status, not 2"; exit 1; }
status=0
"$fit" line.9=4 >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "a weight out of range gave status $status, not 2"; exit 1; }
echo "texel fit: ok"

#!/usr/bin/env bash
# The review of an archive spread over hosts: GNU parallel on its local host
# (-S :) reviews each .psq file of a folder alone, and scripts/review-merge
# makes of their lines exactly the review of the whole folder, every game's
# lines and the summary; a refused file among them counts as refused.
#
#   review-archive.sh FIVEROW SOURCE_DIR
set -euo pipefail
fiverow="$1" source="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source"/tests/data/psq-games/*.psq "$work"/
printf 'Piskvorky 15x15, 11:11, 0\n8,8,0\n16,1,4\n' > "$work/game-0-off.psq"
cd "$work"
"$fiverow" --review . --json > whole.json 2> /dev/null || [ $? -eq 3 ]
# parallel's status is the number of jobs that failed: the refused file's.
LC_ALL=C parallel -k --tag -S : "$fiverow" --review {} --json ::: ./*.psq > tagged.txt \
    2> /dev/null || [ $? -eq 1 ]
"$source"/scripts/review-merge < tagged.txt > merged.json
if ! cmp -s whole.json merged.json; then
    echo "review-archive: the merged review differs from the folder's review:" >&2
    diff whole.json merged.json | head -20 >&2
    exit 1
fi
games=$(grep -c '"type":"game"' merged.json)
refused=$(tail -n 1 merged.json | sed -n 's/.*"refused":\([0-9]*\).*/\1/p')
if [ "$games" -ne 3 ] || [ "$refused" -ne 1 ]; then
    echo "review-archive: $games games reviewed and $refused refused, not 3 and 1" >&2
    exit 1
fi
# Lines that are no tagged review are refused.
if echo '{"type":"move"}' | "$source"/scripts/review-merge > /dev/null 2>&1; then
    echo "review-archive: an untagged line was taken" >&2
    exit 1
fi
echo "review-archive: the merged review of $games games and $refused refused is the folder's"

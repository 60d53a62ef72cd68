#!/bin/sh
# Throughput of the whole pipeline: `sudoku-helper-cli solve` over each puzzle
# collection, without and with --continue on one thread (--jobs 1), without
# --continue on every core (the default --jobs), and `check` (the solution
# counter) on every core, in puzzles per second, beside `qqwing --solve` on
# the very same input, measured in the same run.
#
#   scripts/cli_throughput.sh [COLLECTION.txt...]
#
# Environment:
#   CLI          the program to measure (default build/cli-release/app/cli/sudoku-helper-cli;
#                built there as a Release build when missing)
#   PUZZLES      folder of the collections (default puzzles, the collections the project ships)
#   MIN_PUZZLES  a small collection is repeated until the input holds at least
#                this many puzzles, so that start-up does not dominate (default 3000)
#
# The figures are not like for like: qqwing solves every puzzle, by logic and
# then by guessing with backtracking, while the helper applies its fixed
# techniques after every given and, with --continue, only its two-candidate
# trial; the "solved" columns say how far the helper gets.
set -eu

cd "$(dirname "$0")/.."
CLI=${CLI:-build/cli-release/app/cli/sudoku-helper-cli}
PUZZLES=${PUZZLES:-puzzles}
MIN_PUZZLES=${MIN_PUZZLES:-3000}

if [ ! -x "$CLI" ]; then
    echo "building $CLI (Release)" >&2
    cmake -S . -B build/cli-release -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BUILD_TESTS=OFF \
        -DSUDOKU_BUILD_GUI=OFF >/dev/null
    cmake --build build/cli-release -j2 --target sudoku-helper-cli >/dev/null
fi
if ! command -v qqwing >/dev/null 2>&1; then
    echo "qqwing is not installed (apt-get install qqwing); its column stays empty" >&2
fi

if [ $# -eq 0 ]; then
    set -- "$PUZZLES"/*.txt
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }

# Puzzles per second for a command reading $work/input on standard input.
rate() {
    start=$(now)
    "$@" <"$work/input" >"$work/output" 2>/dev/null || true
    end=$(now)
    awk -v n="$count" -v ns="$((end - start))" 'BEGIN { printf "%.0f", n / (ns / 1e9) }'
}

printf '%-24s %7s %9s %9s %11s %11s %11s %10s %10s\n' collection puzzles solved "+continue" "solve-j1/s" "solve/s" \
    "+continue/s" "check/s" "qqwing/s"
for file in "$@"; do
    name=$(basename "$file")
    puzzles=$(grep -c . "$file" || true)
    [ "$puzzles" -gt 0 ] || continue

    # The outcome counts, from one pass over the collection itself.
    solved=$("$CLI" solve "$file" | grep -c ' solved$' || true)
    solvedContinue=$("$CLI" solve --continue "$file" | grep -c ' solved$' || true)

    : >"$work/input"
    count=0
    while [ "$count" -lt "$MIN_PUZZLES" ]; do
        grep . "$file" >>"$work/input"
        count=$((count + puzzles))
    done

    plain=$(rate "$CLI" solve --jobs 1)
    everyCore=$(rate "$CLI" solve)
    withContinue=$(rate "$CLI" solve --continue --jobs 1)
    counted=$(rate "$CLI" check)
    qq=-
    if command -v qqwing >/dev/null 2>&1; then
        qq=$(rate qqwing --solve --one-line)
    fi
    printf '%-24s %7d %9d %9d %11s %11s %11s %10s %10s\n' "$name" "$puzzles" "$solved" "$solvedContinue" \
        "$plain" "$everyCore" "$withContinue" "$counted" "$qq"
done
echo "(rates over at least $MIN_PUZZLES puzzles per run; solve/s and check/s on $(nproc) cores;" \
    "qqwing solves every puzzle, by logic and guessing, on one)"

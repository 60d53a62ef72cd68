#!/bin/sh
# Holds `sudoku-helper-cli check` (the helper's own solution counter) against
# `qqwing --solve --count-solutions` puzzle by puzzle, on every collection and
# on "one cell filled" variants of it: for each puzzle with one solution, its
# first empty cell with at least two open digits (digits that clash with
# nothing on their face), filled once with each of the two lowest: at most
# one of them is the cell's digit in the solution, and a wrong one leaves no
# solution that only the search can tell; and "rectangle" variants: the
# solution (as qqwing prints it) with the four cells of its first unique
# rectangle emptied (two rows of one band, two columns of different boxes,
# holding a b / b a), which has exactly two solutions.
#
#   scripts/check_counter_qqwing.sh [COLLECTION.txt...]
#
# Environment:
#   CLI      the program (default build/cli-release/app/cli/sudoku-helper-cli;
#            built there as a Release build when missing)
#   PUZZLES  folder of the collections (default puzzles, the collections the project ships)
#
# qqwing prints, for each puzzle read, the puzzle and then "The solution to
# the puzzle is unique.", "There are no solutions to the puzzle." or "There
# are N solutions to the puzzle."; it prints no count for a puzzle whose
# givens clash, which counts as "none" here. qqwing counts every solution, so
# boards with very many (nearly empty ones) are left out: it would not finish.
# Exit status 1 when any puzzle disagrees.
set -eu

cd "$(dirname "$0")/.."
CLI=${CLI:-build/cli-release/app/cli/sudoku-helper-cli}
PUZZLES=${PUZZLES:-puzzles}

if [ ! -x "$CLI" ]; then
    echo "building $CLI (Release)" >&2
    cmake -S . -B build/cli-release -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BUILD_TESTS=OFF \
        -DSUDOKU_BUILD_GUI=OFF >/dev/null
    cmake --build build/cli-release -j2 --target sudoku-helper-cli >/dev/null
fi
command -v qqwing >/dev/null 2>&1 || { echo "qqwing is not installed (apt-get install qqwing)" >&2; exit 2; }

if [ $# -eq 0 ]; then
    set -- "$PUZZLES"/*.txt
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# qqwing's answers, one word per puzzle read: unique, none or multiple.
qqwing_counts() {
    qqwing --solve --count-solutions --one-line --nosolution --puzzle <"$1" | awk '
        function flush() { if (pending) print "none"; pending = 0 }
        length($0) == 81 { flush(); pending = 1; next }
        /is unique/ { print "unique"; pending = 0; next }
        /no solutions/ { print "none"; pending = 0; next }
        /There are [0-9]+ solutions/ { print "multiple"; pending = 0; next }
        END { flush() }'
}

wrong_digit_variants() {
    # $1: the lines "PUZZLE unique|none|multiple" of check.
    awk '
        $2 == "unique" {
            p = $1
            for (i = 0; i < 81; i++) {
                if (substr(p, i + 1, 1) != ".") continue
                r = int(i / 9); c = i % 9; br = int(r / 3) * 3; bc = int(c / 3) * 3
                split("", used)
                for (j = 0; j < 81; j++) {
                    d = substr(p, j + 1, 1)
                    if (d == ".") continue
                    rj = int(j / 9); cj = j % 9
                    if (rj == r || cj == c || (int(rj / 3) * 3 == br && int(cj / 3) * 3 == bc)) used[d] = 1
                }
                open = ""
                for (d = 1; d <= 9; d++) if (!((d "") in used)) open = open d
                if (length(open) >= 2) {
                    print substr(p, 1, i) substr(open, 1, 1) substr(p, i + 2)
                    print substr(p, 1, i) substr(open, 2, 1) substr(p, i + 2)
                    break
                }
            }
        }' "$1"
}

# $1: solved boards, one per line. Prints each with its first rectangle emptied.
rectangle_variants() {
    awk '
        length($0) == 81 {
            s = $0; done = 0
            for (r1 = 0; r1 < 9 && !done; r1++)
            for (r2 = r1 + 1; r2 < 9 && !done; r2++) {
                if (int(r1 / 3) != int(r2 / 3)) continue
                for (c1 = 0; c1 < 9 && !done; c1++)
                for (c2 = c1 + 1; c2 < 9 && !done; c2++) {
                    if (int(c1 / 3) == int(c2 / 3)) continue
                    a = substr(s, r1 * 9 + c1 + 1, 1); b = substr(s, r1 * 9 + c2 + 1, 1)
                    if (substr(s, r2 * 9 + c1 + 1, 1) != b || substr(s, r2 * 9 + c2 + 1, 1) != a) continue
                    t = s
                    t = substr(t, 1, r1 * 9 + c1) "." substr(t, r1 * 9 + c1 + 2)
                    t = substr(t, 1, r1 * 9 + c2) "." substr(t, r1 * 9 + c2 + 2)
                    t = substr(t, 1, r2 * 9 + c1) "." substr(t, r2 * 9 + c1 + 2)
                    t = substr(t, 1, r2 * 9 + c2) "." substr(t, r2 * 9 + c2 + 2)
                    print t; done = 1
                }
            }
        }' "$1"
}

total=0
agreed=0
printf '%-42s %7s %7s %7s %8s %9s\n' input puzzles unique none multiple disagree
compare() {
    label=$1
    input=$2
    "$CLI" check --jobs 1 "$input" >"$work/check.out"
    cut -d' ' -f2 "$work/check.out" >"$work/ours"
    qqwing_counts "$input" >"$work/theirs"
    n=$(wc -l <"$work/ours")
    if [ "$n" -ne "$(wc -l <"$work/theirs")" ]; then
        echo "$label: check gave $n answers, qqwing $(wc -l <"$work/theirs")" >&2
    fi
    same=$(paste -d' ' "$work/ours" "$work/theirs" | awk '$1 == $2' | wc -l)
    differ=$(paste -d' ' "$work/ours" "$work/theirs" | awk '$1 != $2' | wc -l)
    paste -d' ' "$work/check.out" "$work/theirs" | awk '$2 != $3 { print "  differs: " $0 }' >&2
    printf '%-42s %7d %7d %7d %8d %9d\n' "$label" "$n" "$(grep -c '^unique$' "$work/ours" || true)" \
        "$(grep -c '^none$' "$work/ours" || true)" "$(grep -c '^multiple$' "$work/ours" || true)" "$differ"
    total=$((total + n))
    agreed=$((agreed + same))
}

for file in "$@"; do
    name=$(basename "$file")
    grep -E '^.{81}' "$file" | cut -c1-81 >"$work/input"
    [ -s "$work/input" ] || continue
    compare "$name" "$work/input"
    "$CLI" check --jobs 1 "$work/input" >"$work/unique"
    wrong_digit_variants "$work/unique" >"$work/variants"
    [ -s "$work/variants" ] && compare "$name (one cell filled)" "$work/variants"
    qqwing --solve --one-line <"$work/input" | grep -E '^[1-9]{81}$' >"$work/solutions" || true
    rectangle_variants "$work/solutions" >"$work/variants"
    [ -s "$work/variants" ] && compare "$name (rectangle)" "$work/variants"
done
echo "agreement: $agreed of $total puzzles"
[ "$agreed" -eq "$total" ]

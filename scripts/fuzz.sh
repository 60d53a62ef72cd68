#!/bin/sh
# Bounded libFuzzer runs, one after the other, each for FUZZ_SECONDS:
#   puzzle_file_fuzz  the puzzle file reader and writer, through real files
#   puzzle_text_fuzz  the puzzle text readers: paste, file arguments, and the
#                     puzzle input of `solve` and `check`
#   FUZZ_SECONDS=60 scripts/fuzz.sh [TARGET...]
set -eu
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
targets="${*:-puzzle_file_fuzz puzzle_text_fuzz}"
build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDOKU_BUILD_FUZZ=ON \
    -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_GUI=OFF -DSUDOKU_SANITIZE=ON
for target in $targets; do
    cmake --build "$build" -j2 --target "$target"
done

# Seeds: the files under fuzz/corpus/, and a puzzle file as Save writes it.
mkdir -p "$build/corpus/file" "$build/corpus/text"
cp fuzz/corpus/file/* "$build/corpus/file/"
cp fuzz/corpus/text/* "$build/corpus/text/"
saved="$build/corpus/file/new.sdk"
printf -- '---------\r\n%.0s' 1 2 3 4 5 6 7 8 9 > "$saved"
for row in 1 2 3 4 5 6 7 8 9; do
    printf -- '123456789 %.0s' 1 2 3 4 5 6 7 8 9 >> "$saved"
    printf '\r\n' >> "$saved"
done
cp "$saved" "$build/corpus/text/saved.sdk"

for target in $targets; do
    case "$target" in
        puzzle_file_fuzz) corpus="$build/corpus/file" ;;
        *) corpus="$build/corpus/text" ;;
    esac
    echo "== $target, $seconds s"
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 "$corpus"
done

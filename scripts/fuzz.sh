#!/bin/sh
# A bounded libFuzzer run on the puzzle file reader and writer, through real files.
#   FUZZ_SECONDS=60 scripts/fuzz.sh
set -eu
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDOKU_BUILD_FUZZ=ON \
    -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_GUI=OFF -DSUDOKU_SANITIZE=ON
cmake --build "$build" -j2 --target puzzle_file_fuzz
corpus="$build/corpus"
mkdir -p "$corpus"
cp fuzz/corpus/* "$corpus"/
# A file as Save writes it, as a seed.
printf -- '---------\r\n%.0s' 1 2 3 4 5 6 7 8 9 > "$corpus/new.sdk"
for row in 1 2 3 4 5 6 7 8 9; do
    printf -- '123456789 %.0s' 1 2 3 4 5 6 7 8 9 >> "$corpus/new.sdk"
    printf '\r\n' >> "$corpus/new.sdk"
done
"$build/fuzz/puzzle_file_fuzz" -max_total_time="$seconds" -max_len=4096 "$corpus"

#pragma once

// `sudoku-helper-cli hint`: the next deduction for each board, as the
// window's Extra > Hint gives it.

#include "technique.h"

#include <cstddef>
#include <iosfwd>

namespace sudoku::cli {

// No list of boards to hint at comes near this; endless input is refused.
inline constexpr std::size_t MaximumHintInput = 64 * 1024 * 1024;

// Reads `in` to its end: one pencil-mark grid (so the candidates in it
// count), or puzzles as `check` reads them (each board's candidates then are
// what its box, row and column leave open). One line per board on `out`:
// the hint's text, in `words`. Bad lines are reported on `err` as by
// `check`. Returns 0, 1 if a line was bad, 2 if the input is not one grid and
// larger than the bound.
int hintStream(std::istream& in, std::ostream& out, std::ostream& err, Words words = Words::Compact);

} // namespace sudoku::cli

#pragma once

// `sudoku-helper-cli check`: how many solutions each puzzle has, counted by
// the helper's own solution counter (not by its techniques), up to two.

#include "puzzle_line.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace sudoku::cli {

// "none", "unique" or "multiple".
std::string_view checkOutcome(const Givens& givens);

// The longest input read as one pencil-mark grid: a grid of nine digits in
// every cell, framed, takes less than a tenth of it.
inline constexpr std::size_t MaximumPencilMarkInput = 16 * 1024;

// Reads puzzles from `in` until its end, in either layout of puzzle_input.h,
// or one pencil-mark grid as `hint` reads it (pencil_marks.h), whose cells of
// one digit are the puzzle and whose candidates are not counted:
// one line per puzzle on `out`, the puzzle as 81 characters ('.' for an
// empty cell), a space and its outcome; one `line <n>: <what>` per bad line
// (or grid) on `err`; both in input order whatever `jobs`. Returns 0, or 1
// if a line was bad.
int checkStream(std::istream& in, std::ostream& out, std::ostream& err, int jobs);

} // namespace sudoku::cli

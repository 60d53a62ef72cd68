#pragma once

// `sudoku-helper-cli rate`: for each puzzle, the hardest technique needed
// when the helper's own techniques and the human ones are applied simplest
// first, its score, and how many solutions the counter finds.

#include <iosfwd>

namespace sudoku::cli {

// Reads puzzles from `in` as `check` does: one line per puzzle on `out`, the
// puzzle as 81 characters ('.' for an empty cell), then the technique (or
// "Trial" when the ladder got stuck), its score and none|unique|multiple;
// one `line <n>: <what>` per bad line on `err`; both in input order whatever
// `jobs`. Returns 0, or 1 if a line was bad.
int rateStream(std::istream& in, std::ostream& out, std::ostream& err, int jobs);

} // namespace sudoku::cli

#pragma once

// Extra > Hint asked again and again on an unchanged board says more each
// time: first where to look and which technique, no digit named; then the
// whole deduction; then the same with the way to carry it out.

#include "hint.h"

namespace sudoku {

inline constexpr int HintLevelCount = 3;
inline constexpr const char* ApplyHintAdvice = "Apply it with Extra > Apply Hint";

// The hint as said at `level` (1..HintLevelCount; others are clamped). A hint
// with a deduction that changes the board:
//   1. "Look at box 5: Pointing": the first unit of its pattern, else its
//      pattern cells (the cells it changes where it has none), outlined as
//      the pattern; no cell is marked as changed.
//   2. The hint as findHint gives it.
//   3. The same, then ". Apply it with Extra > Apply Hint".
// Any other hint (stuck, solved, a contradiction, a change of the user's own)
// is the same at every level. Level 1 names its cells in `words`, the words
// the hint was found in.
Hint hintAtLevel(Hint hint, int level, Words words);

} // namespace sudoku

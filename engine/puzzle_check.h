#pragma once

// The answer of Extra > Check Puzzle: can the digits on the board be right?
// It counts the solutions of the puzzle with the helper's own solution
// counter (never with its techniques), up to two, and compares the board
// with the solution when there is exactly one.

#include <string>
#include <string_view>

namespace sudoku {

// `puzzle` holds the digits whose solutions are counted, `board` the digits
// compared with the solution; both 81 characters as the window holds a
// board (' ' an empty cell, '1'..'9'). Usually they are the same board. The
// answer is one of
//   "no solution", or "no solution: " + the plain reason where there is one
//       ("no solution: r1c1 and r1c5 both hold 3", "no solution: r5c3 has no
//       possible digit", "no solution: r2c2 holds '0', not a digit");
//   "exactly one solution; every digit on the board agrees with it";
//   "exactly one solution; r4c7 holds 3, the solution has 8" (the first
//       cell in reading order whose digit differs);
//   "more than one solution".
// Throws RangeError when either is not 81 characters long.
std::string checkReport(std::string_view puzzle, std::string_view board);

} // namespace sudoku

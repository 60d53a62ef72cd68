#pragma once

// The answer of Extra > Check Puzzle: can the digits on the board be right?
// It counts the solutions of the puzzle with the helper's own solution
// counter (never with its techniques), up to two, and compares the board
// with the solution when there is exactly one. For a puzzle without a
// solution it looks for the given that is wrong: each given taken out in
// turn and the rest counted.

#include "sudoku_types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// `puzzle` holds the digits whose solutions are counted, `board` the digits
// compared with the solution; both 81 characters as the window holds a
// board (' ' an empty cell, '1'..'9'). Usually they are the same board. The
// answer is one of
//   "no solution", or "no solution: " + the plain reason where there is one
//       ("no solution: r1c1 and r1c5 both hold 3", "no solution: r5c3 has no
//       possible digit", "no solution: r2c2 holds '0', not a digit"),
//       followed by ". " and the sentence of blameSentence on the givens of
//       `puzzle` ("no solution: r1c1 and r5c1 both hold 4. Without the 4 in
//       r1c1 it has exactly one.");
//   "exactly one solution; every digit on the board agrees with it";
//   "exactly one solution; r4c7 holds 3, the solution has 8" (the first
//       cell in reading order whose digit differs);
//   "more than one solution".
// Throws RangeError when either is not 81 characters long.
std::string checkReport(std::string_view puzzle, std::string_view board);

// The same, and where every digit on the board agrees with the only
// solution, the first empty cell in reading order whose candidates lack the
// solution's digit: "exactly one solution; r1c3 has lost its candidate 4,
// the solution has 4 there". `candidates` holds the 81 cells' candidates,
// or nothing (then none are compared).
std::string checkReport(
    std::string_view puzzle, std::string_view board, std::span<const CandidateMask> candidates);

// What taking out each given of a puzzle in turn leaves. The givens are the
// cells of `puzzle` (81 characters as for checkReport) that are not empty,
// tried in reading order; each is counted once with the solution counter
// (up to two), except that a removal that still leaves one of the plain
// reasons (plainImpossibility) needs no count: it has no solution. For a
// puzzle without a solution, the givens whose removal leaves one are the
// suspects: a single wrong given is always among them.
struct GivenRemovals
{
    // The givens without which the puzzle has exactly one solution, in
    // reading order.
    std::vector<int> unique;
    // The givens without which it has more than one, in reading order.
    std::vector<int> multiple;
};

// At most one count of the solution counter for each given. Throws
// RangeError when `puzzle` is not 81 characters long.
GivenRemovals removeEachGiven(std::string_view puzzle);

// The givens of `puzzle` whose removal leaves at least one solution (both
// lists of removeEachGiven), in reading order.
std::vector<int> suspectGivens(std::string_view puzzle);

// The sentence that names the suspects of a puzzle without a solution,
// from what removeEachGiven found on it: those whose removal leaves exactly
// one solution first, then those whose removal leaves more than one, each
// group in reading order with its first given outside the brackets:
//   "Without the 1 in r1c4 (or the 5 in r5c9) it has exactly one."
//   "Without the 3 in r2c2 it has more than one."
//   "Without the 1 in r1c4 it has exactly one; without the 3 in r2c2 (or the
//       7 in r4c1) more than one."
// and when no single given is to blame,
//   "No single given is to blame: without any one of them it still has none."
// A given that is not a digit (a file can load one) is named in quotes:
// "the '0' in r2c2".
std::string blameSentence(std::string_view puzzle, const GivenRemovals& removals);

// A given changed to another digit.
struct GivenChange
{
    int cell = 0;
    int digit = 0;
    friend bool operator==(const GivenChange&, const GivenChange&) = default;
};

// For a puzzle with more than one solution: the changes of one given to
// another digit after which it has exactly one, cells in reading order and
// digits ascending. A change that leaves a plain reason (plainImpossibility)
// needs no count. Throws RangeError when `puzzle` is not 81 characters long.
std::vector<GivenChange> changesToUnique(std::string_view puzzle);

// The sentence that names them:
//   "With the 4 in r1c1 changed to 3 it has exactly one."
//   "With the 4 in r1c1 changed to 3 (or the 7 in r5c5 changed to 2) it has
//       exactly one."
//   "No change of a single given makes it unique."
std::string changeSentence(std::string_view puzzle, const std::vector<GivenChange>& changes);

} // namespace sudoku

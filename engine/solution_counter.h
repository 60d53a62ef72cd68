#pragma once

// Does the board have a solution, exactly one, or more? A compact search of
// its own, independent of the helper's techniques (so it can judge them):
// digits present in each row, column and box kept as bit masks, always the
// empty cell with the fewest possible digits next, counting stops at two.
//
// A board is 81 characters in reading order as the window holds it: ' ' an
// empty cell, '1'..'9' a digit. Any other character (a puzzle file can load a
// '0' or a letter into a cell) cannot be part of a solution: such a board has
// none, and plainImpossibility names the cell.

#include "cell_geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

enum class SolutionKind { None, Unique, Multiple };

struct SolutionCount
{
    SolutionKind kind = SolutionKind::None;
    // The solved board (81 digits) when kind is Unique, otherwise empty.
    std::string solution;
};

// Counts solutions up to two. A board that is not 81 characters long throws
// RangeError.
SolutionCount countSolutions(std::string_view board);

// The plain reason why the board has no solution, where there is one, in
// this order: a cell holding something other than a digit or a space
// ("r3c4 holds '0', not a digit"), a digit twice in a row, column or box
// ("r1c1 and r1c5 both hold 3", the first such pair in reading order of the
// later cell), an empty cell for which the digits of its row, column and box
// leave nothing ("r5c3 has no possible digit"). Nothing (std::nullopt) when
// none of these holds, even if the search finds no solution. A board that is
// not 81 characters long throws RangeError.
std::optional<std::string> plainImpossibility(std::string_view board);

} // namespace sudoku

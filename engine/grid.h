#pragma once

// A grid: the board and the candidates of every cell, as a plain value (a
// position of the puzzle; not named so, for the band pattern's Grid).
// What a puzzle file keeps, what a step log replays, and what the techniques
// outside the solving loop read.

#include "sudoku_types.h"

#include <array>

namespace sudoku {

struct Grid
{
    std::array<char, CellCount> board {}; // ' ' or '1'..'9', by cell - 1
    std::array<CandidateMask, CellCount> candidates {}; // by cell - 1; empty for a filled cell

    // 1-based views, for code that speaks in cells 1..81.
    int digit(int cell) const { return isDigitChar(board[cell - 1]) ? board[cell - 1] - '0' : 0; }
    bool isEmpty(int cell) const { return digit(cell) == 0; }
    CandidateMask candidatesOf(int cell) const { return candidates[cell - 1]; }
    bool hasCandidate(int cell, int digit) const { return (candidates[cell - 1] & digitBit(digit)) != 0; }

    friend bool operator==(const Grid&, const Grid&) = default;
};

} // namespace sudoku

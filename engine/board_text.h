#pragma once

// The board as 81 characters, row by row from the top left, '.' for an empty
// cell: how tests, the command-line companion and the benchmarks show and
// compare boards.

#include "puzzle_state.h"

#include <concepts>
#include <string>

namespace sudoku {

// The board as 81 characters, '.' for an empty cell, appended to `out`.
void appendBoard(std::string& out, const PuzzleState& state);
std::string boardString(const PuzzleState& state);

// The same from any other keeper of a board (the reference solver):
// `contents(cell)` is the character in cell 1..81, EmptyCell when empty.
template<std::invocable<int> CellContents> void appendBoard(std::string& out, CellContents contents)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = contents(cell);
        out.push_back(ch == EmptyCell ? '.' : ch);
    }
}
template<std::invocable<int> CellContents> std::string boardString(CellContents contents)
{
    std::string board;
    board.reserve(CellCount);
    appendBoard(board, contents);
    return board;
}

} // namespace sudoku

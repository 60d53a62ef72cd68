/*
 * Lines the marks up with the board: markBoard overwrites every cell's mark, dropEmptyCells
 * touches only those of empty cells.
 */
#include "user_digits.h"

#include "puzzle_state.h"

namespace sudoku {

void UserDigits::markBoard(const PuzzleState& state)
{
    for (int cell = 1; cell <= CellCount; ++cell)
        mark(cell, state.Board(cell));
}

void UserDigits::dropEmptyCells(const PuzzleState& state)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (state.isEmpty(cell))
            drop(cell);
    }
}

} // namespace sudoku

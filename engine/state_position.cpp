/*
 * Converts between a live puzzle state and a plain Grid, and builds a Grid from puzzle text,
 * mapping cells 1..81 to array positions 0..80 throughout.
 */
#include "state_position.h"

#include "cell_geometry.h"

#include <stdexcept>
#include <string_view>

namespace sudoku {

Grid positionOf(const PuzzleState& state)
{
    Grid position;
    for (int cell = 1; cell <= CellCount; ++cell) {
        position.board[cell - 1] = state.Board(cell);
        position.candidates[cell - 1] = state.candidateMask(cell);
    }
    return position;
}

void loadPosition(PuzzleState& state, const Grid& position)
{
    state.ClearPuzzle();
    for (int cell = 1; cell <= CellCount; ++cell)
        state.SetBoard(cell, position.board[cell - 1]);
    for (int cell = 1; cell <= CellCount; ++cell)
        state.setCandidateMask(cell, position.candidates[cell - 1]);
}

// Throws std::invalid_argument unless the text has 81 characters. Clashing givens are not
// rejected: a repeated digit just sets the same bit again.
Grid givensPosition(std::string_view puzzle)
{
    if (puzzle.size() != CellCount)
        throw std::invalid_argument("a puzzle needs 81 characters");
    Grid position;
    std::array<CandidateMask, 9> rows {}, columns {}, boxes {};
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = puzzle[static_cast<std::size_t>(cell - 1)];
        position.board[cell - 1] = isDigitChar(ch) ? ch : EmptyCell;
        if (isDigitChar(ch)) {
            const CandidateMask bit = digitBit(ch - '0');
            rows[rowOf(cell)] |= bit;
            columns[columnOf(cell)] |= bit;
            boxes[boxIndexOf(cell)] |= bit;
        }
    }
    // A second pass, since a given further on also limits earlier cells. With 1 and 2 in the row,
    // 2 and 3 in the column and 9 in the box, the cell keeps 4..8.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (position.isEmpty(cell))
            position.candidates[cell - 1] = static_cast<CandidateMask>(
                AllCandidates & ~(rows[rowOf(cell)] | columns[columnOf(cell)] | boxes[boxIndexOf(cell)]));
    }
    return position;
}

} // namespace sudoku

#include "engine_fixtures.h"

#include "calcs.h"

#include <stdexcept>

namespace sudoku::test {

void loadBoard(PuzzleState& state, std::string_view board)
{
    if (board.size() != CellCount)
        throw std::invalid_argument("a board needs 81 characters");
    state.ClearPuzzle();
    state.MoveCount = 1;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = board[cell - 1];
        state.SetBoard(cell, isDigitChar(ch) ? ch : EmptyCell);
    }
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!state.isEmpty(cell)) {
            state.SetCellCandidates(cell, false);
            continue;
        }
        const CandidateMask present = static_cast<CandidateMask>(
            state.rowDigits(cell) | state.columnDigits(cell) | state.boxDigits(cell));
        state.setCandidateMask(cell, static_cast<CandidateMask>(AllCandidates & ~present));
    }
}

CandidateMask mask(std::string_view digits)
{
    CandidateMask result = 0;
    for (const char ch : digits)
        result |= digitBit(ch - '0');
    return result;
}

void setCandidateDigits(PuzzleState& state, int cell, std::string_view digits)
{
    state.setCandidateMask(cell, mask(digits));
}

std::string candidateString(CandidateMask candidates)
{
    std::string text;
    for (int d = 1; d <= DigitCount; ++d) {
        if ((candidates & digitBit(d)) != 0)
            text += digitChar(d);
    }
    return text;
}

} // namespace sudoku::test

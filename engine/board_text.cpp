/*
 * Adapts PuzzleState to the header's templates through a lambda that reads one cell's character.
 */
#include "board_text.h"

namespace sudoku {

void appendBoard(std::string& out, const PuzzleState& state)
{
    appendBoard(out, [&state](int cell) { return state.Board(cell); });
}

std::string boardString(const PuzzleState& state)
{
    return boardString([&state](int cell) { return state.Board(cell); });
}

} // namespace sudoku

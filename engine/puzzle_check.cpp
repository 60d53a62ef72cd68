/*
 * Counts the solutions of one board and, when there is exactly one, holds a second board against
 * it, turning the outcome into one line of text.
 */
#include "puzzle_check.h"

#include "errors.h"
#include "solution_counter.h"
#include "sudoku_types.h"

namespace sudoku {

std::string checkReport(std::string_view puzzle, std::string_view board)
{
    // The loop below indexes board up to 80, so a wrong length is refused first.
    if (board.size() != static_cast<std::size_t>(CellCount))
        throw RangeError();
    const SolutionCount count = countSolutions(puzzle);
    switch (count.kind) {
    case SolutionKind::None: {
        const std::optional<std::string> reason = plainImpossibility(puzzle);
        return reason ? "no solution: " + *reason : "no solution";
    }
    case SolutionKind::Multiple:
        return "more than one solution";
    case SolutionKind::Unique:
        break;
    }
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char onBoard = board[static_cast<std::size_t>(cell - 1)];
        const char solved = count.solution[static_cast<std::size_t>(cell - 1)];
        // Blanks never count as a mismatch, so a half-filled board can still agree.
        if (isDigitChar(onBoard) && onBoard != solved)
            return "exactly one solution; " + cellName(cell) + " holds " + onBoard + ", the solution has "
                + solved;
    }
    return "exactly one solution; every digit on the board agrees with it";
}

} // namespace sudoku

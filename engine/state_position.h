#pragma once

// A puzzle state as a plain position and back: for the look-aheads that
// work on positions (the ladder of the hint, the rating) and for boards that
// arrive as text with their candidates.

#include "grid.h"
#include "puzzle_state.h"

namespace sudoku {

// The board and the candidates of the state.
Grid positionOf(const PuzzleState& state);

// The state holds the position and nothing else: no history, no row segment
// marks, flags as they were. Nothing is painted and no solving run starts.
void loadPosition(PuzzleState& state, const Grid& position);

// The position of a puzzle's givens (81 characters: '1'..'9' a given,
// anything else an empty cell) with every empty cell holding the digits its
// box, row and column leave open.
Grid givensPosition(std::string_view puzzle);

} // namespace sudoku

#pragma once

// Extra > Hint without its window: the next step the techniques would take
// from the board as it is, without taking it. The solving loop runs on a
// detached copy of the puzzle and stops at the first change it would make;
// the puzzle itself is not touched. In Manual mode the candidates may lag
// behind the digits, so the hint is then often a candidate the scan removes.

#include "puzzle_state.h"
#include "step_log.h"

#include <optional>
#include <string>
#include <vector>

namespace sudoku {

struct Hint
{
    enum class Kind {
        Step, // `step` is what the techniques do next
        Stuck, // the techniques find nothing; `trialCell` is what Continue tries first (0: none)
        Solved, // every cell is filled
        Contradiction, // `deadCell` is empty and has no candidate left
    };
    Kind kind = Kind::Stuck;
    std::optional<Step> step;
    int trialCell = 0;
    int trialDigits[2] {};
    int deadCell = 0;
    // What the window shows, e.g. "r3c5=7 Hidden Single (row): the only place
    // for 7 in row 3", or "Stuck: no technique applies; Continue tries r2c3
    // with 4, then 7".
    std::string text;
    // The cells to mark: the one the hint changes (or Continue tries, or the
    // dead cell) and those that justify it.
    int changedCell = 0;
    std::vector<int> justifyingCells;
};

Hint findHint(const PuzzleState& state);

} // namespace sudoku

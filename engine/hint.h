#pragma once

// Extra > Hint without its window: the next deduction the techniques would
// make from the board as it is, without making it. The solving loop runs on a
// detached copy of the puzzle; its first deduction, with every change of that
// use of the technique, is the hint. The puzzle itself is not touched. In Manual mode the candidates may lag
// behind the digits, so the hint is then often a candidate the scan removes.

#include "explain_steps.h"
#include "puzzle_state.h"
#include "step_log.h"

#include <optional>
#include <string>
#include <vector>

namespace sudoku {

struct Hint
{
    enum class Kind {
        Step, // the techniques' next deduction; `step` is its first change
        Stuck, // the techniques find nothing; `trialCell` is what Continue tries first (0: none)
        Solved, // every cell is filled
        Contradiction, // `deadCell` is empty and has no candidate left
    };
    Kind kind = Kind::Stuck;
    std::optional<Step> step;
    int trialCell = 0;
    int trialDigits[2] {};
    int deadCell = 0;
    // What the window shows, e.g. "r3c5=7 Hidden Single: the only place for 7
    // in row 3", or "Stuck: no technique applies; Continue tries r2c3 with 4,
    // then 7".
    std::string text;
    // The cells to mark: those the hint changes (or the one Continue tries,
    // or the dead cell; changedCell is the first) and the cells of its pattern.
    int changedCell = 0;
    std::vector<int> changedCells;
    std::vector<int> justifyingCells;
};

Hint findHint(const PuzzleState& state);

} // namespace sudoku

#pragma once

// The ladder that the hint and the rating share: from a position, the next
// deduction a person makes, simplest first.
//
//   1. the solving loop's own next step (its scan, singles and techniques,
//      in the order it takes them);
//   2. else the simplest human technique that changes something (the ones
//      that assume a single solution only for a puzzle proved unique);
//   3. else the ladder is stuck: what is left is a trial (the hint explains
//      one) or, for a puzzle with one solution, the solution itself.

#include "deduction.h"
#include "grid.h"
#include "puzzle_state.h"
#include "solution_counter.h"
#include "step_log.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// The solving loop's look-ahead: run on a detached copy of the state, its
// entry modes cleared (a hint is wanted most where nothing is applied), and
// halted at its first step. The technique at work finishes its sweep, so the
// log holds the first use of a technique with every change it makes, and
// nothing that follows from them.
StepLog lookAhead(const PuzzleState& state);

// The solving loop's first step on the position.
std::optional<Step> ownNextStep(const Grid& position);

// Applies a step or a deduction to a position the way the helper's candidate
// scan follows up: a placed digit also leaves the candidates of the cells
// that see it.
void applyWithScan(Grid& position, const Step& step);
void applyWithScan(Grid& position, const Deduction& deduction);

// --- The rating ---

struct Rating
{
    SolutionKind solutions = SolutionKind::None;
    // The technique of the hardest deduction made when the ladder is climbed
    // from the givens, by the deductions' own scores; nullptr when nothing
    // beyond the givens was needed.
    const TechniqueInfo* hardest = nullptr;
    bool needsTrial = false; // the ladder got stuck before the board was solved
    int score = 0; // tenths: the hardest deduction's, or the trial's
    std::vector<const TechniqueInfo*> used; // each technique used, in the order first used
};

// The trial's place on the scale: beyond every technique of the ladder.
inline constexpr int TrialScore = 90;

// Sees each rung climbed: the grid before it and the deduction made there
// (a step of the solving loop read as its deduction).
using LadderObserver = std::function<void(const Grid& before, const Deduction& deduction)>;

// Climbs the ladder from the givens of a puzzle (81 characters, '1'..'9' a
// given, anything else empty) until the board is solved or the ladder is
// stuck. A puzzle without exactly one solution is not climbed (no climb
// could finish it): it needs a trial, and nothing is observed.
Rating ratePuzzle(std::string_view puzzle, const LadderObserver& observe = {});

// "XY-Chain 6.6 unique", "Trial 9.0 unique", "Trial 9.0 multiple".
std::string ratingText(const Rating& rating);

} // namespace sudoku

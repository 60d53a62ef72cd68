#include "hint.h"

#include "bit_tricks.h"
#include "ladder.h"
#include "loop_techniques.h"
#include "solution_counter.h"
#include "solving_loop.h"
#include "state_position.h"
#include "techniques/technique_table.h"
#include "trial_proof.h"

#include <memory>

namespace sudoku {

namespace {

// The techniques' next deduction: the look-ahead read as deductions; only
// the first is kept.
std::optional<LogLine> nextDeduction(const PuzzleState& state)
{
    const StepLog log = lookAhead(state);
    if (log.steps().empty())
        return std::nullopt;
    std::vector<LogLine> lines = explainSteps(log.steps(), 0, log.trialPositions());
    return std::move(lines.front());
}

std::string solutionReason(const Deduction& d)
{
    const Change& change = d.changes.at(0);
    return std::string("the puzzle has exactly one solution, with ") + digitChar(change.digit) + " in "
        + cellName(change.cell) + "; no technique of the helper's finds the next step";
}

// The trial of a two-candidate cell whose one digit singles refute, the
// shortest proof of all; cells in reading order, the lower digit first.
std::optional<Deduction> refutedTrial(const Grid& grid)
{
    std::optional<Deduction> best;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const CandidateMask mask = grid.candidatesOf(cell);
        if (!grid.isEmpty(cell) || bits::NumBitsSet(mask) != 2)
            continue;
        const int low = bits::LowDigit(mask);
        const int high = bits::LowDigit(bits::ClearLowBit(mask));
        for (const auto& [tried, kept] : { std::pair { low, high }, std::pair { high, low } }) {
            std::vector<Link> proof = singlesRefutation(grid, cell, tried);
            if (proof.empty() || (best && proof.size() >= best->links.size()))
                continue;
            Deduction trial { .technique = &TrialTechnique };
            trial.changes = { { Change::Kind::Elimination, static_cast<std::uint8_t>(cell),
                static_cast<std::uint8_t>(tried) } };
            trial.cells = { static_cast<std::uint8_t>(cell) };
            trial.digits = { static_cast<std::uint8_t>(tried), static_cast<std::uint8_t>(kept) };
            trial.links = std::move(proof);
            best = std::move(trial);
        }
    }
    return best;
}

// The solution's digit for the empty cell with the fewest candidates (the
// first in reading order among equals).
Deduction solutionDigit(const Grid& grid, const std::string& solution)
{
    int chosen = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (grid.isEmpty(cell)
            && (chosen == 0
                || bits::NumBitsSet(grid.candidatesOf(cell)) < bits::NumBitsSet(grid.candidatesOf(chosen))))
            chosen = cell;
    }
    Deduction deduction { .technique = &SolutionTechnique };
    deduction.changes = { { Change::Kind::Placement, static_cast<std::uint8_t>(chosen),
        static_cast<std::uint8_t>(solution.at(static_cast<std::size_t>(chosen - 1)) - '0') } };
    return deduction;
}

} // namespace

const TechniqueInfo SolutionTechnique { .name = "Solution", .score = 100, .reason = solutionReason };

Hint findHint(const PuzzleState& state)
{
    Hint hint;
    const int placed = state.PlacedCount();
    if (placed == Solved) {
        hint.kind = Hint::Kind::Solved;
        hint.text = "Solved: every cell is filled";
        return hint;
    }
    if (placed == Contradiction) {
        hint.kind = Hint::Kind::Contradiction;
        hint.deadCell = state.firstDeadCell();
        hint.changedCell = hint.deadCell;
        hint.changedCells = { hint.deadCell };
        hint.text = "Contradiction: " + cellName(hint.deadCell) + " has no candidate left";
        return hint;
    }
    if (const std::optional<LogLine> next = nextDeduction(state)) {
        hint.kind = Hint::Kind::Step;
        hint.step = next->step;
        hint.text = lineText(*next);
        hint.changedCells = lineChangedCells(*next);
        hint.changedCell = changedCell(next->step);
        hint.justifyingCells = linePatternCells(*next);
        if (next->isDeduction())
            hint.deduction = next->deduction;
        return hint;
    }
    const Grid grid = positionOf(state);
    const SolutionCount count = countSolutions(std::string_view(grid.board.data(), grid.board.size()));
    const bool unique = count.kind == SolutionKind::Unique;
    std::optional<Deduction> deduction = human::simplestHumanDeduction(grid, unique);
    hint.kind = Hint::Kind::Technique;
    if (!deduction) {
        deduction = refutedTrial(grid);
        hint.kind = Hint::Kind::Trial;
    }
    if (!deduction && unique) {
        deduction = solutionDigit(grid, count.solution);
        hint.kind = Hint::Kind::Solution;
    }
    if (deduction) {
        hint.text = deductionText(*deduction);
        hint.changedCells = changedCells(*deduction);
        hint.changedCell = hint.changedCells.front();
        hint.justifyingCells = patternCells(*deduction);
        hint.deduction = std::move(deduction);
        return hint;
    }
    hint.kind = Hint::Kind::Stuck;
    // The cell Continue tries first: the first with exactly two candidates.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (state.CandidateCount(cell) == 2) {
            const CandidateMask mask = state.candidateMask(cell);
            hint.trialCell = cell;
            hint.trialDigits[0] = bits::LowDigit(mask);
            hint.trialDigits[1] = bits::LowDigit(bits::ClearLowBit(mask));
            break;
        }
    }
    hint.changedCell = hint.trialCell;
    if (hint.trialCell != 0)
        hint.changedCells = { hint.trialCell };
    if (hint.trialCell == 0) {
        hint.text = "Stuck: no technique applies, and no cell has two candidates for Continue to try";
    } else {
        hint.text = "Stuck: no technique applies; Continue tries " + cellName(hint.trialCell) + " with "
            + digitChar(hint.trialDigits[0]) + ", then " + digitChar(hint.trialDigits[1]);
    }
    return hint;
}

} // namespace sudoku

/*
 * Turns a board into a single hint by trying sources in a fixed order and returning at the first
 * that answers. boardFault comes first, so that nothing is taught from a position already known to
 * be wrong. After it come the solving loop's next step, a human technique, a trial refuted by
 * singles and the solution's own digit, each used where the one before gives nothing. The last
 * three are built as a Deduction, so one block in findHint fills the text and the marked cells for
 * them.
 */
#include "hint.h"

#include "bit_tricks.h"
#include "ladder.h"
#include "loop_techniques.h"
#include "puzzle_check.h"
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
    // With no step logged there is no line to take, and front() on an empty vector is undefined,
    // so this returns first.
    if (log.steps().empty())
        return std::nullopt;
    std::vector<LogLine> lines = explainSteps(log.steps(), 0, log.trialPositions());
    return std::move(lines.front());
}

std::string solutionReason(const Deduction& d, Words)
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
        // With candidates 4 and 7, low is 4 and clearing that bit leaves 7 as high. The pairs are
        // then (4, 7) and (7, 4): the first digit is assumed, the second is what remains if it
        // fails.
        const int low = bits::LowDigit(mask);
        const int high = bits::LowDigit(bits::ClearLowBit(mask));
        for (const auto& [tried, kept] : { std::pair { low, high }, std::pair { high, low } }) {
            InferenceGraph proof = singlesRefutation(grid, cell, tried);
            // An empty proof means singles did not refute the digit. With >= a proof of equal
            // length does not replace the earlier one, so a tie goes to the first cell and its
            // lower digit.
            if (proof.empty() || (best && proof.size() >= best->graph.size()))
                continue;
            Deduction trial { .technique = &TrialTechnique };
            trial.changes = { { Change::Kind::Elimination, static_cast<std::uint8_t>(cell),
                static_cast<std::uint8_t>(tried) } };
            trial.cells = { static_cast<std::uint8_t>(cell) };
            // The order matters: trialReason takes the first digit as the tried one and the last
            // as the one kept.
            trial.digits = { static_cast<std::uint8_t>(tried), static_cast<std::uint8_t>(kept) };
            trial.graph = std::move(proof);
            best = std::move(trial);
        }
    }
    return best;
}

// The solution's digit for the empty cell with the fewest candidates (the
// first in reading order among equals).
Deduction solutionDigit(const Grid& grid, const std::string& solution)
{
    // 0 stands for no cell found yet, as cells count from 1, and the strict < keeps the earlier
    // cell on a tie. The board must have an empty cell, or the index below wraps and at() throws;
    // findHint returns for a filled board before it calls this.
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

Hint mistakeAt(int cell, std::string text)
{
    Hint hint;
    hint.kind = Hint::Kind::Mistake;
    hint.changedCell = cell;
    hint.changedCells = { cell };
    hint.text = std::move(text);
    return hint;
}

// The first digit or lost candidate of the board that the puzzle's only
// solution contradicts (see findHint).
std::optional<Hint> firstMistake(
    const PuzzleState& state, const HintPuzzle& puzzle, const std::string& solution)
{
    const auto solved = [&solution](int cell) { return solution[static_cast<std::size_t>(cell - 1)]; };
    const auto wrongDigit
        = [&](int cell) { return !state.isEmpty(cell) && state.Board(cell) != solved(cell); };
    const auto usersDigit = [&puzzle](int cell) { return !puzzle.usersDigit || puzzle.usersDigit(cell); };
    const auto differs = [&](int cell) {
        return cellName(cell) + " holds " + state.Board(cell) + ", but the solution has " + solved(cell)
            + " there: ";
    };
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (wrongDigit(cell) && usersDigit(cell))
            return mistakeAt(cell, differs(cell) + "you typed it. Undo or Delete it first");
    }
    // A wrong digit also takes its digit from the candidates of the cells it
    // sees: the digits come first.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (wrongDigit(cell))
            return mistakeAt(
                cell, differs(cell) + "the helper placed it after an earlier mistake. Undo it first");
    }
    // Each filled cell now agrees with the solution, so what remains is an empty cell that lacks
    // the digit it needs. Extra candidates are no mistake.
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char digit = solved(cell);
        if (state.isEmpty(cell) && !state.Candidates(cell, digit - '0')) {
            return mistakeAt(cell,
                cellName(cell) + " has lost its candidate " + digit + ", but the solution has " + digit
                    + " there. Undo, or switch " + digit + " on again in candidate entry, first");
        }
    }
    return std::nullopt;
}

// What is wrong with the board before anything can be taught from it, if
// anything is (see findHint).
std::optional<Hint> boardFault(const PuzzleState& state, const HintPuzzle& puzzle)
{
    std::string board(CellCount, EmptyCell);
    for (int cell = 1; cell <= CellCount; ++cell)
        board[static_cast<std::size_t>(cell - 1)] = state.Board(cell);
    // The view points into one of two strings that both outlive it. Givens of any length but 81
    // give way to the board's own digits; a solution then agrees with those digits by
    // construction, so firstMistake can find only a lost candidate.
    const std::string_view givens
        = puzzle.givens.size() == static_cast<std::size_t>(CellCount) ? puzzle.givens : board;
    // Counted from the givens rather than the current board, where a wrong digit could leave no
    // solution and hide the mistake.
    const SolutionCount count = countSolutions(givens);
    if (count.kind == SolutionKind::Unique) {
        if (std::optional<Hint> mistake = firstMistake(state, puzzle, count.solution))
            return mistake;
    }
    // This looks at the digits on the board now, while the no-solution answer below concerns the
    // givens. With several solutions and no broken rule, neither applies and teaching goes on.
    if (const std::optional<std::string> reason = plainImpossibility(board)) {
        Hint hint;
        hint.kind = Hint::Kind::Broken;
        hint.text = "The board breaks the rules: " + *reason;
        return hint;
    }
    if (count.kind == SolutionKind::None) {
        Hint hint;
        hint.kind = Hint::Kind::NoSolution;
        hint.text = "The puzzle has no solution. " + blameSentence(givens, removeEachGiven(givens));
        return hint;
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo SolutionTechnique { .name = "Solution", .score = 100, .reason = solutionReason };

Hint findHint(const PuzzleState& state, const HintPuzzle& puzzle, Words words)
{
    if (std::optional<Hint> fault = boardFault(state, puzzle))
        return std::move(*fault);
    Hint hint;
    // The count doubles as a status: Solved and Contradiction are values of the same result, and
    // both are ruled out before a technique is sought.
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
        hint.text = lineText(*next, words);
        hint.changedCells = lineChangedCells(*next);
        hint.changedCell = changedCell(next->step);
        hint.justifyingCells = linePatternCells(*next);
        if (next->isDeduction())
            hint.deduction = next->deduction;
        return hint;
    }
    const Grid grid = positionOf(state);
    // Counted from the digits on the board now, not from the pasted givens: techniques that assume
    // a single solution argue from this position, and solutionDigit needs a solution that fits it.
    const SolutionCount count = countSolutions(std::string_view(grid.board.data(), grid.board.size()));
    const bool unique = count.kind == SolutionKind::Unique;
    std::optional<Deduction> deduction = human::simplestHumanDeduction(grid, unique);
    hint.kind = Hint::Kind::Technique;
    // The kind set above holds only if a human technique was found; each fallback overwrites it,
    // and Stuck replaces it below when all fail.
    if (!deduction) {
        deduction = refutedTrial(grid);
        hint.kind = Hint::Kind::Trial;
    }
    if (!deduction && unique) {
        deduction = solutionDigit(grid, count.solution);
        hint.kind = Hint::Kind::Solution;
    }
    if (deduction) {
        hint.text = deductionText(*deduction, words);
        // Beyond the named rungs: said in plain words (the solution's own
        // reason says it).
        if (hint.kind == Hint::Kind::Trial)
            hint.text += "; no technique of the helper's finds the next step, so this is a trial";
        // The cell lists are read from the deduction before the move below takes its contents
        // away. front() relies on the deduction having at least one change.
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
    // Without a two-candidate cell trialCell is still 0, so changedCell is 0 and the list stays
    // empty rather than holding a cell 0.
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

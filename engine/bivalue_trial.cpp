#include "bit_tricks.h"
#include "solving_loop.h"
#include "state_position.h"

#include <array>

namespace sudoku {

namespace {

// Writes a digit for trial: painting is off, the solving loop still runs.
// What the trial does is rolled back or kept as a whole, and is recorded as
// what it proved, so nothing is recorded on the way.
int tryDigit(PuzzleState& state, int cell, int digit)
{
    const RecordingPause pause(state);
    state.SetBoard(cell, digitChar(digit));
    state.TrialActive = true;
    state.Changed = true;
    state.DrawCell(cell);
    return state.PlacedCount();
}

std::uint8_t small(int value)
{
    return static_cast<std::uint8_t>(value);
}

// The tried digit failed; the other one is written next.
void recordContradiction(PuzzleState& state, const Grid& before, int cell, int failed, int other)
{
    if (!state.recording())
        return;
    state.stepRecorder()->recordTrialPosition(before);
    const int dead = state.firstDeadCell();
    state.recordStep([&] {
        Step step { .kind = StepKind::Elimination,
            .technique = StepCause::TrialContradiction,
            .cell = small(cell),
            .digit = small(failed) };
        step.cells[0] = small(dead);
        return step;
    });
    state.recordStep([&] {
        Step step { .kind = StepKind::Placement,
            .technique = StepCause::TrialOtherDigit,
            .cell = small(cell),
            .digit = small(other) };
        step.cells[0] = small(dead);
        step.digits[0] = small(failed);
        return step;
    });
}

// The tried digit solved the board: the tried cell first, then every cell
// that the trial filled, in order.
void recordSolution(PuzzleState& state, const Grid& before, int cell, int digit)
{
    if (!state.recording())
        return;
    state.stepRecorder()->recordTrialPosition(before);
    const auto placement = [&](int filled) {
        Step step { .kind = StepKind::Placement,
            .technique = StepCause::TrialSolution,
            .cell = small(filled),
            .digit = small(state.Board(filled) - '0') };
        step.cells[0] = small(cell);
        step.digits[0] = small(digit);
        return step;
    };
    state.recordStep([&] { return placement(cell); });
    for (int filled = 1; filled <= CellCount; ++filled) {
        if (filled != cell && before.board[filled - 1] == EmptyCell && !state.isEmpty(filled))
            state.recordStep([&] { return placement(filled); });
    }
}

// Whether a unit holds the digit already. Candidates can be stale (Undo
// switches on those of the move it takes back, Manual never updates them),
// so a two-candidate cell may offer a digit that cannot go there.
bool unitsHold(const PuzzleState& state, int cell, int digit)
{
    const char ch = digitChar(digit);
    return BoxHasDigit(state, cell, ch) || RowHasDigit(state, cell, ch) || ColumnHasDigit(state, cell, ch);
}

// A full board is solved only if no row, column or box holds a digit twice.
bool breaksTheRules(const PuzzleState& state)
{
    std::array<CandidateMask, 27> seen {};
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!isDigitChar(state.Board(cell)))
            continue;
        const CandidateMask bit = digitBit(state.Board(cell) - '0');
        for (const int unit : { rowOf(cell), 9 + columnOf(cell), 18 + boxIndexOf(cell) }) {
            CandidateMask& digits = seen[static_cast<std::size_t>(unit)];
            if ((digits & bit) != 0)
                return true;
            digits |= bit;
        }
    }
    return false;
}

// A trial's outcome when it decides nothing (PlacedCount is never negative).
constexpr int Undecided = -1;

// The outcome of a trial: a board that the trial filled with a digit twice
// in a unit decides nothing.
int trialOutcome(const PuzzleState& state, int placed)
{
    return placed == Solved && breaksTheRules(state) ? Undecided : placed;
}

void keepSolution(PuzzleState& state)
{
    state.TrialActive = false;
    state.Changed = true;
    state.RedrawAll();
}

} // namespace

void TrialStep(PuzzleState& state)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (state.CandidateCount(cell) != 2)
            continue;
        const CandidateMask mask = state.candidateMask(cell);
        const int lower = bits::LowDigit(mask);
        const int higher = bits::LowDigit(bits::ClearLowBit(mask));
        state.TakeSnapshot();
        Grid before;
        if (state.recording())
            before = positionOf(state);

        // A proven digit is written for real only if no unit holds it.
        const bool lowerHeld = unitsHold(state, cell, lower);
        const bool higherHeld = unitsHold(state, cell, higher);
        int placed = trialOutcome(state, tryDigit(state, cell, lower));
        if (placed == Solved) {
            recordSolution(state, before, cell, lower);
            keepSolution(state);
            return;
        }
        if (placed == Contradiction && higherHeld)
            placed = Undecided;
        if (placed == Contradiction)
            recordContradiction(state, before, cell, lower, higher);
        state.RestoreSnapshot();
        if (placed == Contradiction) {
            // The higher digit is proven: painted (and propagated) while the
            // cell still holds both candidates, which are cleared afterwards.
            state.TrialActive = false;
            state.SetBoard(cell, digitChar(higher));
            state.Changed = true;
            state.DrawCell(cell);
            state.SetCellCandidates(cell, false);
            return;
        }

        placed = trialOutcome(state, tryDigit(state, cell, higher));
        if (placed == Solved) {
            recordSolution(state, before, cell, higher);
            keepSolution(state);
            return;
        }
        if (placed == Contradiction && lowerHeld)
            placed = Undecided;
        if (placed == Contradiction)
            recordContradiction(state, before, cell, higher, lower);
        state.RestoreSnapshot();
        if (placed == Contradiction) {
            state.TrialActive = false;
            state.SetBoard(cell, digitChar(lower));
            state.SetCellCandidates(cell, false);
            state.Changed = true;
            state.DrawCell(cell);
            return;
        }
        state.TrialActive = false;
    }
}

void ContinueCommand(PuzzleState& state)
{
    for (;;) {
        const int before = state.PlacedCount();
        TrialStep(state);
        const int after = state.PlacedCount();
        if (after == Solved || after == before)
            return;
    }
}

} // namespace sudoku

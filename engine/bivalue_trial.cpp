#include "bit_tricks.h"
#include "calcs.h"

namespace sudoku {

namespace {

// Writes a digit for trial: painting is off, the solving loop still runs.
int tryDigit(PuzzleState& state, int cell, int digit)
{
    state.SetBoard(cell, digitChar(digit));
    state.TrialActive = true;
    state.Changed = true;
    state.DrawCell(cell);
    return state.PlacedCount();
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

        int placed = tryDigit(state, cell, lower);
        if (placed == Solved) {
            keepSolution(state);
            return;
        }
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

        placed = tryDigit(state, cell, higher);
        if (placed == Solved) {
            keepSolution(state);
            return;
        }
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

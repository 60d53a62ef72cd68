#include "hint.h"

#include "bit_tricks.h"
#include "calcs.h"

#include <memory>

namespace sudoku {

namespace {

// Keeps the look-ahead's first step and halts the copy's solving there.
class FirstStepCatcher : public StepRecorder
{
public:
    explicit FirstStepCatcher(PuzzleState& copy)
        : m_copy(copy)
    { }
    void record(const Step& step) override
    {
        if (!taken)
            taken = step;
        m_copy.haltSolving();
    }
    std::optional<Step> taken;

private:
    PuzzleState& m_copy;
};

std::optional<Step> nextStep(const PuzzleState& state)
{
    const auto copy = std::make_unique<PuzzleState>(state, PuzzleState::Detached::Copy);
    // The techniques run whatever the entry mode: a hint is wanted most
    // where nothing is applied.
    copy->ManualMode = false;
    copy->ManualScan = false;
    copy->TrialActive = false;
    copy->RebuildCandidates = false;
    FirstStepCatcher catcher(*copy);
    copy->setStepRecorder(&catcher);
    RunScan(*copy);
    return catcher.taken;
}

} // namespace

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
        hint.text = "Contradiction: " + cellName(hint.deadCell) + " has no candidate left";
        return hint;
    }
    if (const std::optional<Step> step = nextStep(state)) {
        hint.kind = Hint::Kind::Step;
        hint.step = step;
        hint.text = stepText(*step);
        hint.changedCell = changedCell(*step);
        hint.justifyingCells = justifyingCells(*step);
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
    if (hint.trialCell == 0) {
        hint.text = "Stuck: no technique applies, and no cell has two candidates for Continue to try";
    } else {
        hint.text = "Stuck: no technique applies; Continue tries " + cellName(hint.trialCell) + " with "
            + digitChar(hint.trialDigits[0]) + ", then " + digitChar(hint.trialDigits[1]);
    }
    return hint;
}

} // namespace sudoku

#include "hint.h"

#include "bit_tricks.h"
#include "calcs.h"

#include <memory>

namespace sudoku {

namespace {

// Keeps the look-ahead's steps and halts the copy's solving at the first:
// the technique at work finishes its sweep, so its first use is told with
// every change it makes, and nothing that follows from them is worked out.
class FirstDeductionLog : public StepLog
{
public:
    explicit FirstDeductionLog(PuzzleState& copy)
        : m_copy(copy)
    {
    }
    void record(const Step& step) override
    {
        StepLog::record(step);
        m_copy.haltSolving();
    }

private:
    PuzzleState& m_copy;
};

// The techniques' next deduction: the solving loop run on a detached copy,
// read as deductions; only the first is kept.
std::optional<LogLine> nextDeduction(const PuzzleState& state)
{
    const auto copy = std::make_unique<PuzzleState>(state, PuzzleState::Detached::Copy);
    // The techniques run whatever the entry mode: a hint is wanted most
    // where nothing is applied.
    copy->ManualMode = false;
    copy->ManualScan = false;
    copy->TrialActive = false;
    copy->RebuildCandidates = false;
    FirstDeductionLog log(*copy);
    copy->setStepRecorder(&log);
    RunScan(*copy);
    copy->setStepRecorder(nullptr);
    if (log.steps().empty())
        return std::nullopt;
    std::vector<LogLine> lines = explainSteps(log.steps(), 0, log.trialPositions());
    return std::move(lines.front());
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

#include "solving_loop.h"

namespace sudoku {

namespace {

CandidateMask presentDigits(const PuzzleState& state, int cell)
{
    return static_cast<CandidateMask>(
        state.boxDigits(cell) | state.rowDigits(cell) | state.columnDigits(cell));
}

// The first cell of `cell`'s unit holding ch, in the order the unit tests
// walk it: the one that the scan names as the reason.
int firstCellHolding(const PuzzleState& state, UnitKind unit, int cell, char ch)
{
    UnitCells cells {};
    switch (unit) {
    case UnitKind::Box:
        cells = boxCellsByColumn(boxStartOf(cell));
        break;
    case UnitKind::Row:
        cells = rowCells(rowOf(cell));
        break;
    case UnitKind::Column:
        cells = columnCells(columnOf(cell));
        break;
    case UnitKind::None:
        return 0;
    }
    for (const int holder : cells) {
        if (state.Board(holder) == ch)
            return holder;
    }
    return 0;
}

// Records why the scan removes d from a cell: the unit holds it. Kept out of
// line, off the scan's hot loop.
[[gnu::noinline]] void recordSeen(PuzzleState& state, int cell, int digit, UnitKind unit)
{
    // The removals of a rebuild are the rebuild's own step.
    if (state.RebuildCandidates || !state.removes(cell, digit))
        return;
    Step step { .kind = StepKind::Elimination, .technique = StepCause::CandidateScan, .unit = unit };
    step.cell = static_cast<std::uint8_t>(cell);
    step.digit = static_cast<std::uint8_t>(digit);
    step.cells[0] = static_cast<std::uint8_t>(firstCellHolding(state, unit, cell, digitChar(digit)));
    state.stepRecorder()->record(step);
}

// Removes d from an empty cell because the unit holds it.
template<bool Recording> void removeSeen(PuzzleState& state, int cell, int digit, UnitKind unit)
{
    if constexpr (Recording)
        recordSeen(state, cell, digit, unit);
    state.RemoveCandidate(cell, digit);
}

// The scan proper, once as it is and once recording its reasons: the
// recorder stays attached or detached for a whole scan (a trial detaches it
// only around its own solving runs), and the scan is the solver's hottest
// loop.
template<bool Recording> void recomputeCandidates(PuzzleState& state)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        state.Changed = false;
        if (!state.isEmpty(cell))
            continue;
        // Without a rebuild and with nothing to remove, the three tests per
        // digit would only call RemoveCandidate on absent candidates, which
        // clears the already clear Changed and nothing else.
        if (state.RebuildCandidates || (state.candidateMask(cell) & presentDigits(state, cell)) != 0) {
            for (int d = 1; d <= DigitCount; ++d) {
                const char ch = digitChar(d);
                if (state.RebuildCandidates)
                    state.switchCandidate(cell, d, true);
                if (BoxHasDigit(state, cell, ch))
                    removeSeen<Recording>(state, cell, d, UnitKind::Box);
                if (RowHasDigit(state, cell, ch))
                    removeSeen<Recording>(state, cell, d, UnitKind::Row);
                if (ColumnHasDigit(state, cell, ch))
                    removeSeen<Recording>(state, cell, d, UnitKind::Column);
            }
        }
        state.DrawCell(cell);
    }
    state.RebuildCandidates = false;
}

[[gnu::noinline]] void recomputeRecording(PuzzleState& state)
{
    // A rebuild is one flat sweep (DrawCell starts no run while the flag is
    // set): every empty cell ends with exactly the digits its box, row and
    // column leave open. It is recorded as that one step.
    if (state.RebuildCandidates)
        state.stepRecorder()->record(
            { .kind = StepKind::CandidatesRebuilt, .technique = StepCause::Rebuild });
    recomputeCandidates<true>(state);
}

} // namespace

bool BoxHasDigit(const PuzzleState& state, int cell, char ch)
{
    if (ch == EmptyCell)
        return state.boxHasEmpty(cell);
    return isDigitChar(ch) && (state.boxDigits(cell) & digitBit(ch - '0')) != 0;
}

bool RowHasDigit(const PuzzleState& state, int cell, char ch)
{
    if (ch == EmptyCell)
        return state.rowHasEmpty(cell);
    return isDigitChar(ch) && (state.rowDigits(cell) & digitBit(ch - '0')) != 0;
}

bool ColumnHasDigit(const PuzzleState& state, int cell, char ch)
{
    if (ch == EmptyCell)
        return state.columnHasEmpty(cell);
    return isDigitChar(ch) && (state.columnDigits(cell) & digitBit(ch - '0')) != 0;
}

void RecomputeCandidates(PuzzleState& state)
{
    if (state.recording())
        recomputeRecording(state);
    else
        recomputeCandidates<false>(state);
}

namespace {

// Each technique starts by clearing Changed, and one that finds nothing
// does nothing else; on a state where it already found nothing, that is
// all it would do again.
void applyTechnique(PuzzleState& state, int index)
{
    SolverMemo& memo = state.solverMemo();
    if (memo.isQuiet(index, state.changeCount())) {
        state.Changed = false;
        return;
    }
    const std::uint64_t before = state.changeCount();
    PassTechniques[index](state);
    if (state.changeCount() == before)
        memo.setQuiet(index, before);
}

struct DepthGuard
{
    explicit DepthGuard(SolverMemo& memo)
        : m_memo(memo)
    {
        m_memo.enterScan();
    }
    ~DepthGuard() { m_memo.leaveScan(); }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    SolverMemo& m_memo;
};

} // namespace

void RunScan(PuzzleState& state)
{
    if (state.solvingHalted())
        return;
    const DepthGuard depth(state.solverMemo());
    state.Changed = false;
    RecomputeCandidates(state);
    if (state.ManualScan)
        return;
    for (int index = 0; index < PassTechniqueCount && !state.solvingHalted(); ++index)
        applyTechnique(state, index);
}

} // namespace sudoku

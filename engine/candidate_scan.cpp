#include "calcs.h"

namespace sudoku {

namespace {

CandidateMask presentDigits(const PuzzleState& state, int cell)
{
    return static_cast<CandidateMask>(
        state.boxDigits(cell) | state.rowDigits(cell) | state.columnDigits(cell));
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
                    state.RemoveCandidate(cell, d);
                if (RowHasDigit(state, cell, ch))
                    state.RemoveCandidate(cell, d);
                if (ColumnHasDigit(state, cell, ch))
                    state.RemoveCandidate(cell, d);
            }
        }
        state.DrawCell(cell);
    }
    state.RebuildCandidates = false;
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
    const DepthGuard depth(state.solverMemo());
    state.Changed = false;
    RecomputeCandidates(state);
    if (state.ManualScan)
        return;
    for (int index = 0; index < PassTechniqueCount; ++index)
        applyTechnique(state, index);
}

} // namespace sudoku

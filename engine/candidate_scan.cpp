#include "calcs.h"

#include <array>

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
        if (state.RebuildCandidates || (state.candidates(cell) & presentDigits(state, cell)) != 0) {
            for (int d = 1; d <= DigitCount; ++d) {
                const char ch = digitChar(d);
                if (state.RebuildCandidates)
                    state.SetCandidate(cell, d, true);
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

using Technique = void (*)(PuzzleState&);

// The techniques of one pass, in their order.
constexpr std::array<Technique, 9> PassTechniques {
    NakedSingles,
    HiddenSingleRows,
    HiddenSingleColumns,
    HiddenSingleBoxes,
    NakedPairRows,
    NakedPairColumns,
    NakedPairBoxes,
    BandPatterns,
    BoxPairDigits,
};

// Each technique starts by clearing Changed, and one that finds nothing
// does nothing else; on a state where it already found nothing, that is
// all it would do again.
void applyTechnique(PuzzleState& state, int index)
{
    if (state.isQuiet(index)) {
        state.Changed = false;
        return;
    }
    const std::uint64_t before = state.changeCount();
    PassTechniques[index](state);
    if (state.changeCount() == before)
        state.setQuiet(index, before);
}

struct DepthGuard
{
    explicit DepthGuard(PuzzleState& state)
        : m_state(state)
    {
        if (++m_state.scanDepth > m_state.maxScanDepth)
            m_state.maxScanDepth = m_state.scanDepth;
    }
    ~DepthGuard() { --m_state.scanDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    PuzzleState& m_state;
};

} // namespace

void RunScan(PuzzleState& state)
{
    const DepthGuard depth(state);
    state.Changed = false;
    RecomputeCandidates(state);
    if (state.ManualScan)
        return;
    for (int index = 0; index < static_cast<int>(PassTechniques.size()); ++index)
        applyTechnique(state, index);
}

} // namespace sudoku

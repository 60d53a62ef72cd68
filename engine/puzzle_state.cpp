/*
 * Carries out the changes to the puzzle state and drives the solving loop through painting. Board
 * writes go through SetBoard, which keeps the digit counts, presence masks and filled counts of
 * each unit in step. RemoveCandidate sets Changed and calls DrawCell, which may start RunScan, and
 * that run can remove further candidates by the same path, so the calls nest. StampMove must
 * follow a move's changes for UndoMove to find them by number.
 */
#include "puzzle_state.h"

#include "bit_tricks.h"
#include "solving_loop.h"

#include <limits>

namespace sudoku {

std::array<char, CellCount> PuzzleState::emptyBoard()
{
    std::array<char, CellCount> board {};
    board.fill(EmptyCell);
    return board;
}

std::int32_t PuzzleState::checkedIncrement(std::int32_t value)
{
    if (value == std::numeric_limits<std::int32_t>::max())
        throw OverflowError();
    return value + 1;
}

std::int32_t PuzzleState::checkedDecrement(std::int32_t value)
{
    if (value == std::numeric_limits<std::int32_t>::min())
        throw OverflowError();
    return value - 1;
}

namespace {

using DigitCounts = std::array<std::array<std::uint8_t, DigitCount>, UnitSize>;

void addDigit(DigitCounts& counts, std::array<CandidateMask, UnitSize>& present, int unit, int digit)
{
    if (counts[unit][digit - 1]++ == 0)
        present[unit] |= digitBit(digit);
}

// The bit goes only with the last copy: with two 3s in a row the count falls from 2 to 1 and 3
// stays marked as present.
void removeDigit(DigitCounts& counts, std::array<CandidateMask, UnitSize>& present, int unit, int digit)
{
    if (--counts[unit][digit - 1] == 0)
        present[unit] &= static_cast<CandidateMask>(~digitBit(digit));
}

} // namespace

void PuzzleState::SetBoard(int cell, char ch)
{
    const int index = checkedCell(cell);
    if (ch != EmptyCell && !isDigitChar(ch))
        throw RangeError();
    const char old = m_board[index];
    if (old == ch)
        return;
    const int row = rowOf(cell);
    const int column = columnOf(cell);
    const int box = boxIndexOf(cell);
    // The old digit leaves before the new one enters, so overwriting 3 with 5 lowers and raises
    // each filled count by one and it ends unchanged.
    if (old != EmptyCell) {
        const int digit = old - '0';
        removeDigit(m_rowCounts, m_rowDigits, row, digit);
        removeDigit(m_columnCounts, m_columnDigits, column, digit);
        removeDigit(m_boxCounts, m_boxDigits, box, digit);
        --m_rowFilled[row];
        --m_columnFilled[column];
        --m_boxFilled[box];
    }
    if (ch != EmptyCell) {
        const int digit = ch - '0';
        addDigit(m_rowCounts, m_rowDigits, row, digit);
        addDigit(m_columnCounts, m_columnDigits, column, digit);
        addDigit(m_boxCounts, m_boxDigits, box, digit);
        ++m_rowFilled[row];
        ++m_columnFilled[column];
        ++m_boxFilled[box];
    }
    m_board[index] = ch;
    ++m_changeCount;
}

void PuzzleState::switchCandidate(int cell, int digit, bool on)
{
    const int index = checkedCell(cell);
    const CandidateMask bit = checkedBit(digit);
    const CandidateMask old = m_candidates[index];
    m_candidates[index] = on ? (old | bit) : (old & static_cast<CandidateMask>(~bit));
    if (m_candidates[index] != old)
        ++m_changeCount;
}

void PuzzleState::setCandidateMask(int cell, CandidateMask mask)
{
    const int index = checkedCell(cell);
    // Bits beyond digit 9 are dropped before comparing, so they are neither stored nor taken for a
    // change.
    mask &= AllCandidates;
    if (m_candidates[index] != mask) {
        m_candidates[index] = mask;
        ++m_changeCount;
    }
}

void PuzzleState::RemoveCandidate(int cell, int digit)
{
    Changed = false;
    const int index = checkedCell(cell);
    const CandidateMask bit = checkedBit(digit);
    if (m_board[index] != EmptyCell)
        return;
    if ((m_candidates[index] & bit) == 0)
        return;
    m_candidates[index] &= static_cast<CandidateMask>(~bit);
    ++m_changeCount;
    // The mask is already updated here, because DrawCell may run the solving loop on this very
    // state before it returns.
    Changed = true;
    DrawCell(cell);
}

void PuzzleState::SetCellCandidates(int cell, bool value)
{
    setCandidateMask(cell, value ? AllCandidates : CandidateMask { 0 });
}

int PuzzleState::CandidateCount(int cell) const
{
    return bits::NumBitsSet(m_candidates[checkedCell(cell)]);
}

// A dead cell ends the count at once: with 30 digits placed and one empty cell without candidates,
// the result is Contradiction, not 30.
int PuzzleState::PlacedCount() const
{
    int count = 0;
    for (int index = 0; index < CellCount; ++index) {
        if (m_board[index] != EmptyCell)
            ++count;
        else if (m_candidates[index] == 0)
            return Contradiction;
    }
    return count;
}

int PuzzleState::firstDeadCell() const
{
    for (int index = 0; index < CellCount; ++index) {
        if (m_board[index] == EmptyCell && m_candidates[index] == 0)
            return index + 1;
    }
    return 0;
}

bool PuzzleState::SameCandidates(int a, int b) const
{
    return m_candidates[checkedCell(a)] == m_candidates[checkedCell(b)];
}

void PuzzleState::TakeSnapshot()
{
    m_savedBoard = m_board;
    m_savedCandidates = m_candidates;
}

// Needs an earlier TakeSnapshot or ClearPuzzle: the saved board starts as zero characters, which
// SetBoard refuses with RangeError. Stamps and the move number are not part of the snapshot.
void PuzzleState::RestoreSnapshot()
{
    for (int cell = 1; cell <= CellCount; ++cell)
        SetBoard(cell, m_savedBoard[cell - 1]);
    m_candidates = m_savedCandidates;
    ++m_changeCount;
}

// Going from move 4 to 5, a digit typed since the last stamping gets 5, while one stamped 2 keeps
// it. The candidates of a filled cell are stamped too once painting has cleared them.
void PuzzleState::StampMove()
{
    MoveCount = checkedIncrement(MoveCount);
    for (int index = 0; index < CellCount; ++index) {
        if (m_board[index] != EmptyCell && m_cellStamp[index] == 0)
            m_cellStamp[index] = MoveCount;
        for (int d = 0; d < DigitCount; ++d) {
            if ((m_candidates[index] & (1u << d)) == 0 && m_candidateStamp[index][d] == 0)
                m_candidateStamp[index][d] = MoveCount;
        }
    }
}

// Finds the move by comparing stamps with MoveCount, so the number is lowered only after the
// sweep. As 0 also means no stamp, a move must have been stamped first.
UndoneMove PuzzleState::UndoMove()
{
    UndoneMove undone;
    undone.move = MoveCount;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const int index = cell - 1;
        if (m_cellStamp[index] == MoveCount) {
            const char held = m_board[index];
            if (held != EmptyCell && m_recorder)
                m_recorder->record({ .kind = StepKind::CellEmptied,
                    .technique = StepCause::Undone,
                    .cell = std::uint8_t(cell) });
            undone.cells[index] = true;
            undone.removed[index] = held;
            SetBoard(cell, EmptyCell);
            m_cellStamp[index] = 0;
        }
        // A candidate brought back to a filled cell is cleared again when the
        // cell is painted: only those of empty cells are recorded.
        const bool emptyNow = m_board[index] == EmptyCell;
        for (int d = 1; d <= DigitCount; ++d) {
            if (m_candidateStamp[index][d - 1] == MoveCount) {
                // A candidate that is already back on is not reported as restored, but its stamp
                // is still cleared.
                if (!Candidates(cell, d)) {
                    undone.restored[index] |= digitBit(d);
                    if (emptyNow && m_recorder)
                        m_recorder->record({ .kind = StepKind::CandidateRestored,
                            .technique = StepCause::Undone,
                            .cell = std::uint8_t(cell),
                            .digit = std::uint8_t(d) });
                }
                switchCandidate(cell, d, true);
                m_candidateStamp[index][d - 1] = 0;
            }
        }
    }
    MoveCount = checkedDecrement(MoveCount);
    RedrawAll();
    return undone;
}

PuzzleState::History PuzzleState::history() const
{
    return { .board = m_board,
        .candidates = m_candidates,
        .cellStamps = m_cellStamp,
        .candidateStamps = m_candidateStamp,
        .moveCount = MoveCount };
}

// The change counter rises only for cells whose digit or mask differs; replacing the stamps does
// not move it.
void PuzzleState::restoreHistory(const History& history)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (m_board[static_cast<std::size_t>(cell - 1)] != history.board[static_cast<std::size_t>(cell - 1)])
            SetBoard(cell, history.board[static_cast<std::size_t>(cell - 1)]);
        setCandidateMask(cell, history.candidates[static_cast<std::size_t>(cell - 1)]);
    }
    m_cellStamp = history.cellStamps;
    m_candidateStamp = history.candidateStamps;
    MoveCount = history.moveCount;
}

// Resets the snapshot as well, so a later RestoreSnapshot gives an empty board with all nine
// candidates. MoveCount, the flags and the selected cell stay as they were.
void PuzzleState::ClearPuzzle()
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        const int index = cell - 1;
        SetBoard(cell, EmptyCell);
        m_savedBoard[index] = EmptyCell;
        m_rowSegmentFull[index] = false;
        m_cellStamp[index] = 0;
        setCandidateMask(cell, AllCandidates);
        m_savedCandidates[index] = AllCandidates;
        m_candidateStamp[index].fill(0);
    }
    ++m_changeCount;
}

// The scan comes before the board is read, so the painter gets what the scan left in the cell.
// During a trial the early return skips the clearing of Changed and of a filled cell's candidates.
void PuzzleState::DrawCell(int cell)
{
    checkedCell(cell);
    if (Changed && !ManualMode && !RebuildCandidates)
        RunScan(*this);
    if (TrialActive)
        return;
    const char ch = m_board[cell - 1];
    CellLook look;
    if (ch != EmptyCell) {
        look.kind = CellLook::Kind::Digit;
        look.digit = ch;
        if (m_painter)
            m_painter->paintCell(cell, look);
        // SetBoard leaves the candidates of a cell it fills switched on; they are cleared here,
        // with or without a painter attached.
        SetCellCandidates(cell, false);
        Changed = false;
    } else if (!BoardBlank) {
        look.kind = CellLook::Kind::Candidates;
        look.candidates = m_candidates[cell - 1];
        if (m_painter)
            m_painter->paintCell(cell, look);
        Changed = false;
    } else if (m_painter) {
        // On an untouched board the painter gets the default look for an empty cell, and Changed
        // keeps its value.
        m_painter->paintCell(cell, look);
    }
}

void PuzzleState::RedrawAll()
{
    for (int cell = 1; cell <= CellCount; ++cell)
        DrawCell(cell);
}

} // namespace sudoku

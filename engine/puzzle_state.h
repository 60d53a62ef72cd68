#pragma once

// The one puzzle state and its primitive operations: board, candidates,
// snapshot, undo stamps, move counter, mode flags and the selected cell.
//
// All indices are 1-based and range-checked: a cell outside 1..81 or a digit
// outside 1..9 throws RangeError before any memory is touched.
//
// The history is kept by stamping, not by a log:
//
//     CellStamp[c]         0 = no stamp, else the move under which c was first found filled
//     CandidateStamp[c][d] 0 = no stamp, else the move under which d was first found absent in c
//
// StampMove raises MoveCount and stamps everything filled or absent that has no
// stamp yet; UndoMove reverts whatever carries the current number and says
// what that was (UndoneMove). A cell keeps its first stamp while it is typed
// over or emptied and filled again, so Undo may leave a later digit in it.

#include "cell_geometry.h"
#include "cell_painter.h"
#include "errors.h"
#include "solver_memo.h"
#include "step_log.h"
#include "sudoku_types.h"

#include <array>
#include <cstdint>

namespace sudoku {

class PuzzleState;

// Detaches a state's step recorder for as long as it lives: for changes
// that are recorded as a whole, or not at all.
class RecordingPause
{
public:
    explicit RecordingPause(PuzzleState& state);
    ~RecordingPause();
    RecordingPause(const RecordingPause&) = delete;
    RecordingPause& operator=(const RecordingPause&) = delete;

private:
    PuzzleState& m_state;
    StepRecorder* m_saved;
};

// What one UndoMove took back: everything that carried the move's stamp.
struct UndoneMove
{
    std::int32_t move = 0; // the move number taken back
    // Cells whose stamp was the move's: empty now. `removed` is the digit
    // each held just before (EmptyCell for one that was empty already).
    std::array<bool, CellCount> cells {};
    std::array<char, CellCount> removed {};
    // Candidates whose stamp was the move's and that were absent: back now.
    std::array<CandidateMask, CellCount> restored {};
};

class PuzzleState
{
public:
    PuzzleState() = default;
    PuzzleState& operator=(const PuzzleState&) = delete;
    // A copy of the puzzle (board, candidates, stamps, flags, the solver's
    // memo) that paints nothing and records nothing: for looking ahead
    // without touching the puzzle.
    enum class Detached { Copy };
    PuzzleState(const PuzzleState& other, Detached)
        : PuzzleState(other)
    {
        m_painter = nullptr;
        m_recorder = nullptr;
        m_halted = false;
    }

    // --- Flags (all start clear) ---

    // Changed: the board or the candidates changed and the consequences have
    // not been worked out yet. It is the solving loop's trigger, and DrawCell
    // is its one reader: painting a cell with Changed set (and neither
    // ManualMode nor RebuildCandidates) runs RunScan first.
    //   Set by:     RemoveCandidate after a removal; the placing techniques
    //               when they write a digit; key entry before it paints the
    //               cell it changed; the bivalue trial before it paints the
    //               cell it tried or decided.
    //   Cleared by: RemoveCandidate on entry; RecomputeCandidates at every
    //               cell; RunScan on entry; every technique on entry;
    //               DrawCell after it has painted a cell; a repaint of the
    //               window; the Delete key.
    // So a solving run always ends with Changed clear, and whoever writes a
    // digit sets it just before painting that digit's cell.
    bool Changed = false;
    bool TrialActive = false; // the bivalue trial is testing a digit: nothing is painted
    bool ManualMode = false; // DrawCell never starts the solving loop
    bool ManualScan = false; // the solving loop only recomputes candidates
    bool RebuildCandidates = false; // next RecomputeCandidates starts every empty cell from all nine
    bool BoardBlank = false; // untouched new puzzle: empty cells are not painted
    bool CandidateEntry = false; // typed digits toggle candidates

    // --- Board ---
    char Board(int cell) const { return m_board[checkedCell(cell)]; }
    // The one function that writes the board: keeps the unit masks in step.
    // ch is ' ' or '1'..'9'; anything else throws RangeError.
    void SetBoard(int cell, char ch);
    bool isEmpty(int cell) const { return Board(cell) == EmptyCell; }

    // --- Candidates ---
    bool Candidates(int cell, int digit) const
    {
        return (m_candidates[checkedCell(cell)] & checkedBit(digit)) != 0;
    }
    // Switches one candidate on or off; draws nothing and leaves Changed alone.
    void switchCandidate(int cell, int digit, bool on);
    // All nine candidates of a cell at once, as a mask (bit d - 1 for digit d).
    CandidateMask candidateMask(int cell) const { return m_candidates[checkedCell(cell)]; }
    void setCandidateMask(int cell, CandidateMask mask);

    // --- Presence of a digit in a unit (Board kept in masks) ---
    CandidateMask rowDigits(int cell) const { return m_rowDigits[rowOf(checkedCellNumber(cell))]; }
    CandidateMask columnDigits(int cell) const { return m_columnDigits[columnOf(checkedCellNumber(cell))]; }
    CandidateMask boxDigits(int cell) const { return m_boxDigits[boxIndexOf(checkedCellNumber(cell))]; }
    bool rowHasEmpty(int cell) const { return m_rowFilled[rowOf(checkedCellNumber(cell))] != UnitSize; }
    bool columnHasEmpty(int cell) const
    {
        return m_columnFilled[columnOf(checkedCellNumber(cell))] != UnitSize;
    }
    bool boxHasEmpty(int cell) const { return m_boxFilled[boxIndexOf(checkedCellNumber(cell))] != UnitSize; }

    // --- History ---
    std::int32_t CellStamp(int cell) const { return m_cellStamp[checkedCell(cell)]; }
    std::int32_t CandidateStamp(int cell, int digit) const
    {
        return m_candidateStamp[checkedCell(cell)][checkedDigit(digit)];
    }
    std::int32_t MoveCount = 0;

    // --- Band technique working marks ---
    bool RowSegmentFull(int cell) const { return m_rowSegmentFull[checkedCell(cell)]; }
    void SetRowSegmentFull(int cell, bool full) { m_rowSegmentFull[checkedCell(cell)] = full; }

    // --- Selection ---
    std::int32_t CurrentCell = 0;

    // --- Operations on the state ---
    void RemoveCandidate(int cell, int digit);
    // The same, recording why: `why()` gives the Step, and is called only
    // while a recorder is attached and only when the candidate is really
    // removed, before it is.
    template<typename Why> void RemoveCandidate(int cell, int digit, const Why& why)
    {
        if (m_recorder && removes(cell, digit))
            m_recorder->record(why());
        RemoveCandidate(cell, digit);
    }
    void SetCellCandidates(int cell, bool value);
    int CandidateCount(int cell) const;
    int PlacedCount() const;
    // The first empty cell without any candidate (what makes PlacedCount
    // report a contradiction), or 0.
    int firstDeadCell() const;
    bool SameCandidates(int a, int b) const;
    void TakeSnapshot();
    void RestoreSnapshot();
    void StampMove();
    // Reverts the current move, records each digit it takes off and each
    // candidate it brings back to an empty cell (StepCause::Undone) on
    // the attached recorder, then repaints every cell.
    UndoneMove UndoMove();
    void ClearPuzzle();

    // What UndoMove changes, taken as a whole: board, candidates, stamps and
    // the move number. Edit > Redo puts back the one an Undo replaced.
    struct History
    {
        std::array<char, CellCount> board {};
        std::array<CandidateMask, CellCount> candidates {};
        std::array<std::int32_t, CellCount> cellStamps {};
        std::array<std::array<std::int32_t, DigitCount>, CellCount> candidateStamps {};
        std::int32_t moveCount = 0;
        friend bool operator==(const History&, const History&) = default;
    };
    History history() const;
    // Writes the board through SetBoard, then candidates, stamps and move
    // number; draws nothing and leaves the flags alone.
    void restoreHistory(const History& history);

    // --- Painting (the engine half; pixels go to the painter) ---
    // Runs the solving loop first when Changed is set and neither ManualMode nor
    // RebuildCandidates is; then paints the cell unless a trial is active.
    void DrawCell(int cell);
    void RedrawAll();
    void setPainter(CellPainter* painter) { m_painter = painter; }

    // Whether RemoveCandidate(cell, digit) would remove something; an index
    // out of range is left for RemoveCandidate itself to report.
    bool removes(int cell, int digit) const
    {
        return cell >= 1 && cell <= CellCount && digit >= 1 && digit <= DigitCount
            && m_board[cell - 1] == EmptyCell && (m_candidates[cell - 1] & digitBit(digit)) != 0;
    }

    // --- Recording the steps ---
    // Null (the default) records nothing. The recorder is not owned.
    void setStepRecorder(StepRecorder* recorder) { m_recorder = recorder; }
    StepRecorder* stepRecorder() const { return m_recorder; }
    bool recording() const { return m_recorder != nullptr; }
    // Records `why()` when a recorder is attached; callers record a change
    // just before they make it.
    template<typename Why> void recordStep(const Why& why)
    {
        if (m_recorder)
            m_recorder->record(why());
    }

    // --- Stopping a look-ahead ---
    // Once halted, no solving run starts and a run under way starts no
    // further technique: the technique at work finishes its sweep, and
    // whatever it still changes starts nothing more. For a detached copy
    // that has seen what it was asked (the hint stops at the first step);
    // there is no way back.
    void haltSolving() { m_halted = true; }
    bool solvingHalted() const { return m_halted; }

    // Rises with every change of Board or Candidates; lets a technique skip
    // an examination that it has already made on the very same state.
    std::uint64_t changeCount() const { return m_changeCount; }

    // The solving loop's own bookkeeping on this state (quiet techniques, nesting).
    SolverMemo& solverMemo() { return m_solverMemo; }
    const SolverMemo& solverMemo() const { return m_solverMemo; }

private:
    PuzzleState(const PuzzleState&) = default;

    static int checkedCell(int cell)
    {
        if (cell < 1 || cell > CellCount)
            throw RangeError();
        return cell - 1;
    }
    static int checkedCellNumber(int cell) { return checkedCell(cell) + 1; }
    static int checkedDigit(int digit)
    {
        if (digit < 1 || digit > DigitCount)
            throw RangeError();
        return digit - 1;
    }
    static CandidateMask checkedBit(int digit)
    {
        return static_cast<CandidateMask>(1u << checkedDigit(digit));
    }
    static std::int32_t checkedIncrement(std::int32_t value);
    static std::int32_t checkedDecrement(std::int32_t value);

    std::array<char, CellCount> m_board = emptyBoard();
    std::array<CandidateMask, CellCount> m_candidates {};
    std::array<char, CellCount> m_savedBoard {};
    std::array<CandidateMask, CellCount> m_savedCandidates {};
    std::array<std::int32_t, CellCount> m_cellStamp {};
    std::array<std::array<std::int32_t, DigitCount>, CellCount> m_candidateStamp {};
    std::array<bool, CellCount> m_rowSegmentFull {};

    // Digits present in each row, column and box, and how often: a board
    // loaded from a file, or written by a trial under Manual, may hold a digit
    // twice in a unit, and emptying one of them must not forget the other.
    std::array<CandidateMask, UnitSize> m_rowDigits {};
    std::array<CandidateMask, UnitSize> m_columnDigits {};
    std::array<CandidateMask, UnitSize> m_boxDigits {};
    using DigitCounts = std::array<std::array<std::uint8_t, DigitCount>, UnitSize>;
    DigitCounts m_rowCounts {};
    DigitCounts m_columnCounts {};
    DigitCounts m_boxCounts {};
    std::array<std::uint8_t, UnitSize> m_rowFilled {};
    std::array<std::uint8_t, UnitSize> m_columnFilled {};
    std::array<std::uint8_t, UnitSize> m_boxFilled {};

    std::uint64_t m_changeCount = 0;
    SolverMemo m_solverMemo;
    CellPainter* m_painter = nullptr;
    StepRecorder* m_recorder = nullptr;
    bool m_halted = false;

    static std::array<char, CellCount> emptyBoard();
};

inline RecordingPause::RecordingPause(PuzzleState& state)
    : m_state(state)
    , m_saved(state.stepRecorder())
{
    m_state.setStepRecorder(nullptr);
}

inline RecordingPause::~RecordingPause()
{
    m_state.setStepRecorder(m_saved);
}

} // namespace sudoku

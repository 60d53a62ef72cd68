// The puzzle state's primitives and the stamped history.

#include "board_text.h"
#include "engine_fixtures.h"
#include "puzzle_state.h"
#include "solving_loop.h"

#include <gtest/gtest.h>

#include <limits>

namespace sudoku {
namespace {

// A state as New leaves it: empty board, all candidates, move 1.
void newPuzzle(PuzzleState& s)
{
    s.ClearPuzzle();
    s.MoveCount = 1;
    s.CurrentCell = 1;
}

// A digit placed by hand with its cell's candidates cleared, no solving.
void place(PuzzleState& s, int cell, char digit)
{
    s.SetBoard(cell, digit);
    s.SetCellCandidates(cell, false);
}

TEST(BoxCell, WalksTheBoxRowByRow)
{
    EXPECT_EQ(BoxCell(1, 9), 21);
    EXPECT_EQ(BoxCell(31, 5), 41);
    EXPECT_EQ(BoxCell(61, 1), 61);
    EXPECT_EQ(BoxCell(1, 4), 10);
}

TEST(PlacedCount, CountsFilledCellsOrReportsAContradiction)
{
    PuzzleState s;
    newPuzzle(s);
    EXPECT_EQ(s.PlacedCount(), 0);
    test::loadBoard(s, "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    EXPECT_EQ(s.PlacedCount(), 81);
    s.SetCellCandidates(40, true); // candidates of a filled cell do not matter
    EXPECT_EQ(s.PlacedCount(), 81);
    s.SetBoard(81, EmptyCell);
    s.SetCellCandidates(81, false); // 80 filled and one empty cell without candidates
    EXPECT_EQ(s.PlacedCount(), Contradiction);
}

TEST(StampMove, FirstMoveIsStampedTwoWithItsRemovedCandidates)
{
    PuzzleState s;
    newPuzzle(s);
    place(s, 1, '5');
    s.switchCandidate(2, 5, false);
    s.StampMove();
    EXPECT_EQ(s.MoveCount, 2);
    EXPECT_EQ(s.CellStamp(1), 2);
    EXPECT_EQ(s.CandidateStamp(1, 3), 2); // filled cells lose their candidates with the digit
    EXPECT_EQ(s.CandidateStamp(2, 5), 2);
    EXPECT_EQ(s.CandidateStamp(2, 4), 0);
    EXPECT_EQ(s.CellStamp(2), 0);
}

TEST(StampMove, StampsAreWrittenOnce)
{
    PuzzleState s;
    newPuzzle(s);
    place(s, 1, '3');
    s.StampMove(); // move 2
    s.SetBoard(1, '7'); // typed over
    s.switchCandidate(9, 1, false);
    s.StampMove(); // move 3
    EXPECT_EQ(s.CellStamp(1), 2);
    EXPECT_EQ(s.CandidateStamp(9, 1), 3);
    // Undoing move 3 leaves the new digit; undoing move 2 empties the cell.
    s.UndoMove();
    EXPECT_EQ(s.Board(1), '7');
    EXPECT_TRUE(s.Candidates(9, 1));
    s.UndoMove();
    EXPECT_EQ(s.Board(1), EmptyCell);
    EXPECT_EQ(s.MoveCount, 1);
}

TEST(UndoMove, AfterNewChangesNothingThenTakesBackEverythingUnstamped)
{
    PuzzleState s;
    newPuzzle(s);
    s.UndoMove();
    EXPECT_EQ(s.MoveCount, 0);
    EXPECT_EQ(boardString(s), std::string(81, '.'));
    // At 0, unstamped digits and absent candidates belong to the move.
    place(s, 5, '4');
    s.switchCandidate(6, 2, false);
    s.UndoMove();
    EXPECT_EQ(s.MoveCount, -1);
    EXPECT_EQ(s.Board(5), EmptyCell);
    EXPECT_TRUE(s.Candidates(6, 2));
    EXPECT_EQ(s.candidateMask(5), AllCandidates);
    // Further Undos only lower the counter; the next stamp brings it up by one.
    s.UndoMove();
    EXPECT_EQ(s.MoveCount, -2);
    place(s, 7, '1');
    s.StampMove();
    EXPECT_EQ(s.MoveCount, -1);
    EXPECT_EQ(s.CellStamp(7), -1);
}

TEST(UndoMove, AStampOfZeroCountsAsNoStamp)
{
    PuzzleState s;
    newPuzzle(s);
    s.MoveCount = -1;
    place(s, 7, '1');
    s.StampMove(); // stamps 0
    EXPECT_EQ(s.CellStamp(7), 0);
    place(s, 8, '2');
    s.StampMove(); // the cell of move 0 is still unstamped, and gets 1 now
    EXPECT_EQ(s.CellStamp(7), 1);
    EXPECT_EQ(s.CellStamp(8), 1);
}

// The report and the recorded steps name exactly what carried the move's
// stamp: not a digit typed over one of an earlier move, not a candidate
// already back, and a candidate of a filled cell only in the report.
TEST(UndoMove, SaysWhatItTookBackAndRecordsIt)
{
    PuzzleState s;
    StepLog log;
    newPuzzle(s);
    place(s, 1, '3');
    s.StampMove(); // move 2: cell 1
    s.SetBoard(1, '7'); // typed over: cell 1 keeps stamp 2
    place(s, 2, '5');
    s.SetBoard(3, '6'); // filled with its candidates left on
    s.switchCandidate(3, 4, false);
    s.switchCandidate(9, 1, false);
    s.switchCandidate(10, 2, false);
    s.StampMove(); // move 3
    s.switchCandidate(10, 2, true); // back before the Undo
    s.setStepRecorder(&log);
    const UndoneMove undone = s.UndoMove();

    EXPECT_EQ(undone.move, 3);
    EXPECT_EQ(s.Board(1), '7');
    EXPECT_FALSE(undone.cells[0]);
    EXPECT_TRUE(undone.cells[1]);
    EXPECT_EQ(undone.removed[1], '5');
    EXPECT_TRUE(undone.cells[2]);
    EXPECT_EQ(undone.removed[2], '6');
    EXPECT_EQ(undone.restored[8], digitBit(1));
    EXPECT_EQ(undone.restored[9], 0) << "candidate 2 of cell 10 was back already";
    EXPECT_EQ(undone.restored[1], AllCandidates);
    std::vector<std::string> steps;
    for (const Step& step : log.steps())
        steps.push_back(stepText(step));
    std::vector<std::string> expected = { "r1c2 emptied (Undo)" };
    for (int d = 1; d <= DigitCount; ++d)
        expected.push_back("r1c2+" + std::to_string(d) + " (Undo)");
    expected.push_back("r1c3 emptied (Undo)");
    expected.push_back("r1c3+4 (Undo)");
    expected.push_back("r1c9+1 (Undo)");
    EXPECT_EQ(steps, expected);
}

TEST(UndoMove, RepaintsEveryCell)
{
    PuzzleState s;
    test::RecordingPainter painter;
    newPuzzle(s);
    s.setPainter(&painter);
    s.UndoMove();
    ASSERT_EQ(painter.events.size(), 81u);
    EXPECT_EQ(painter.events.front().cell, 1);
    EXPECT_EQ(painter.events.back().cell, 81);
}

TEST(RemoveCandidate, DoesNothingOnAFilledCellOrAnAbsentCandidate)
{
    PuzzleState s;
    test::RecordingPainter painter;
    newPuzzle(s);
    s.setPainter(&painter);
    s.ManualMode = true;
    place(s, 1, '5');
    s.switchCandidate(1, 3, true); // even with a candidate left over
    s.Changed = true;
    s.RemoveCandidate(1, 3);
    EXPECT_FALSE(s.Changed);
    EXPECT_TRUE(s.Candidates(1, 3));
    s.switchCandidate(2, 4, false);
    s.Changed = true;
    s.RemoveCandidate(2, 4);
    EXPECT_FALSE(s.Changed);
    EXPECT_TRUE(painter.events.empty());
    // An effective removal paints its cell.
    s.RemoveCandidate(2, 6);
    EXPECT_FALSE(s.Candidates(2, 6));
    ASSERT_EQ(painter.events.size(), 1u);
    EXPECT_EQ(painter.events[0].cell, 2);
}

TEST(SameCandidates, ComparesCandidatesOnly)
{
    PuzzleState s;
    newPuzzle(s);
    EXPECT_TRUE(s.SameCandidates(3, 3));
    s.SetCellCandidates(3, false);
    s.SetCellCandidates(4, false);
    place(s, 4, '9');
    EXPECT_TRUE(s.SameCandidates(3, 4));
    s.switchCandidate(3, 1, true);
    EXPECT_FALSE(s.SameCandidates(3, 4));
}

TEST(Snapshot, RestoresBoardAndCandidatesOnly)
{
    PuzzleState s;
    newPuzzle(s);
    place(s, 1, '5');
    s.TakeSnapshot();
    place(s, 2, '6');
    s.switchCandidate(3, 1, false);
    s.StampMove();
    s.RestoreSnapshot();
    EXPECT_EQ(s.Board(2), EmptyCell);
    EXPECT_TRUE(s.Candidates(3, 1));
    EXPECT_EQ(s.MoveCount, 2);
    EXPECT_EQ(s.CellStamp(2), 2); // stamps are not part of the snapshot
    // The unit masks follow the restored board.
    EXPECT_FALSE(RowHasDigit(s, 9, '6'));
    EXPECT_TRUE(RowHasDigit(s, 9, '5'));
}

TEST(SetBoard, ADigitTwiceInAUnitIsStillThereWhenOneCopyGoes)
{
    PuzzleState s;
    newPuzzle(s);
    s.SetBoard(1, '5');
    s.SetBoard(5, '5'); // twice in row 0, as a loaded file may have it
    s.SetBoard(1, EmptyCell);
    EXPECT_TRUE(RowHasDigit(s, 9, '5'));
    s.SetBoard(5, '6');
    EXPECT_FALSE(RowHasDigit(s, 9, '5'));
    EXPECT_TRUE(RowHasDigit(s, 9, '6'));
    EXPECT_TRUE(RowHasDigit(s, 9, EmptyCell));
}

TEST(ClearPuzzle, LeavesCounterFlagsAndSelection)
{
    PuzzleState s;
    s.MoveCount = 7;
    s.CurrentCell = 40;
    s.Changed = s.TrialActive = s.ManualMode = s.ManualScan = s.RebuildCandidates = s.BoardBlank
        = s.CandidateEntry = true;
    place(s, 12, '8');
    s.SetRowSegmentFull(12, true);
    s.ClearPuzzle();
    EXPECT_EQ(s.MoveCount, 7);
    EXPECT_EQ(s.CurrentCell, 40);
    EXPECT_TRUE(s.Changed && s.TrialActive && s.ManualMode && s.ManualScan && s.RebuildCandidates
        && s.BoardBlank && s.CandidateEntry);
    EXPECT_EQ(s.Board(12), EmptyCell);
    EXPECT_FALSE(s.RowSegmentFull(12));
    EXPECT_EQ(s.candidateMask(12), AllCandidates);
    EXPECT_EQ(s.CellStamp(12), 0);
}

TEST(RangeChecks, CellsOutside1To81AndDigitsOutside1To9Throw)
{
    PuzzleState s;
    newPuzzle(s);
    for (const int cell : { 0, 82, -1 }) {
        EXPECT_THROW(s.Board(cell), RangeError) << cell;
        EXPECT_THROW(s.RemoveCandidate(cell, 1), RangeError) << cell;
        EXPECT_THROW(s.SetCellCandidates(cell, true), RangeError) << cell;
        EXPECT_THROW(s.CandidateCount(cell), RangeError) << cell;
        EXPECT_THROW(s.DrawCell(cell), RangeError) << cell;
        EXPECT_THROW(s.SetBoard(cell, '1'), RangeError) << cell;
    }
    for (const int digit : { 0, 10 }) {
        EXPECT_THROW(s.Candidates(1, digit), RangeError) << digit;
        EXPECT_THROW(s.RemoveCandidate(1, digit), RangeError) << digit;
        EXPECT_THROW(s.switchCandidate(1, digit, true), RangeError) << digit;
        EXPECT_THROW(s.CandidateStamp(1, digit), RangeError) << digit;
    }
    EXPECT_THROW(s.SetBoard(1, '0'), RangeError);
    EXPECT_THROW(s.SetBoard(1, 'x'), RangeError);
    EXPECT_EQ(s.candidateMask(1), AllCandidates); // nothing was touched
}

TEST(MoveCount, IsOverflowChecked)
{
    PuzzleState s;
    newPuzzle(s);
    s.MoveCount = std::numeric_limits<std::int32_t>::max();
    EXPECT_THROW(s.StampMove(), OverflowError);
    s.MoveCount = std::numeric_limits<std::int32_t>::min();
    EXPECT_THROW(s.UndoMove(), OverflowError);
}

} // namespace
} // namespace sudoku

// The candidate scan, the solving loop and Continue on boards set up
// directly in the puzzle state.

#include "calcs.h"
#include "engine_fixtures.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

const std::string Euler1
    = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."; // euler96.txt #1

TEST(RecomputeCandidates, KeepsRemovalsUnlessRebuilding)
{
    PuzzleState s;
    test::loadBoard(s, Euler1);
    s.ManualMode = true;
    int target = 0; // an empty cell whose box, row and column hold no 5
    for (int c = 1; c <= CellCount && target == 0; ++c) {
        if (s.isEmpty(c) && s.Candidates(c, 5))
            target = c;
    }
    ASSERT_NE(target, 0);
    s.switchCandidate(target, 5, false);
    RecomputeCandidates(s);
    EXPECT_FALSE(s.Candidates(target, 5));
    s.RebuildCandidates = true;
    RecomputeCandidates(s);
    EXPECT_TRUE(s.Candidates(target, 5));
    EXPECT_FALSE(s.RebuildCandidates);
}

TEST(UnitPredicates, AskForDigitsAndForEmptyCells)
{
    PuzzleState s;
    test::loadBoard(s, "........................................7........................................");
    EXPECT_TRUE(BoxHasDigit(s, 41, EmptyCell));
    for (int cell = 37; cell <= 45; ++cell)
        EXPECT_TRUE(RowHasDigit(s, cell, '7')) << cell;
    EXPECT_FALSE(RowHasDigit(s, 46, '7'));
    EXPECT_TRUE(ColumnHasDigit(s, 5, '7'));
    EXPECT_TRUE(BoxHasDigit(s, 31, '7'));
    EXPECT_FALSE(BoxHasDigit(s, 1, '7'));
    test::loadBoard(s, "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    EXPECT_FALSE(BoxHasDigit(s, 41, EmptyCell));
    EXPECT_FALSE(RowHasDigit(s, 41, EmptyCell));
    EXPECT_FALSE(ColumnHasDigit(s, 41, EmptyCell));
}

TEST(SolvingLoop, OnACompleteBoardMakesOnePassAndChangesNothing)
{
    PuzzleState s;
    test::RecordingPainter paints;
    test::loadBoard(s, "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    s.setPainter(&paints);
    s.Changed = true;
    s.DrawCell(1);
    EXPECT_EQ(s.solverMemo().maxDepth(), 1);
    EXPECT_EQ(paints.events.size(), 1u);
    EXPECT_FALSE(s.Changed);
}

TEST(Continue, OnAContradictoryBoardTakesOneStepThenStops)
{
    PuzzleState s;
    test::loadBoard(s, std::string(81, '.'));
    s.setCandidateMask(80, 0); // an empty cell without candidates
    test::setCandidateDigits(s, 5, "27");
    test::setCandidateDigits(s, 60, "13");
    ContinueCommand(s);
    EXPECT_EQ(s.Board(5), '7'); // the first trial reports 99, so the higher digit is written
    EXPECT_EQ(s.PlacedCount(), Contradiction);
    EXPECT_TRUE(s.isEmpty(60)) << "one step only: the next two-candidate cell was not tried";
}

} // namespace
} // namespace sudoku

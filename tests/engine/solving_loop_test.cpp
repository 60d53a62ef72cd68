// The candidate scan, the solving loop and Continue on boards set up
// directly in the puzzle state.

#include "board_text.h"
#include "engine_fixtures.h"
#include "solving_loop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

// A halted look-ahead starts no solving run: the run that solves the whole
// easy puzzle on one copy changes nothing on a halted one.
TEST(HaltSolving, NoRunStartsOnceHalted)
{
    PuzzleState live;
    test::loadBoard(live, Euler1);
    const std::string before = boardString(live);
    PuzzleState halted(live, PuzzleState::Detached::Copy);
    halted.haltSolving();
    for (PuzzleState* s : { &live, &halted }) {
        s->Changed = true;
        RunScan(*s);
    }
    EXPECT_EQ(live.PlacedCount(), Solved);
    EXPECT_EQ(boardString(halted), before);
    // A detached copy of a halted state solves again.
    PuzzleState again(halted, PuzzleState::Detached::Copy);
    again.Changed = true;
    RunScan(again);
    EXPECT_EQ(again.PlacedCount(), Solved);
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

// What the solving run started by a decided trial cell sees of that cell. A
// painter that looks at the state whenever it is asked to paint records the
// decided cell's candidates at the first paint after the decision (nothing
// is painted during the trial itself): the higher digit, written after the
// lower one contradicted, is painted while the cell still holds both
// candidates; the lower digit, written after the higher one contradicted,
// has its candidates cleared first.
class CandidatesAtFirstPaint : public CellPainter
{
public:
    CandidatesAtFirstPaint(const PuzzleState& state, int cell)
        : m_state(state)
        , m_cell(cell)
    { }
    void paintCell(int, const CellLook&) override
    {
        if (!seen)
            seen = m_state.candidateMask(m_cell);
    }
    std::optional<CandidateMask> seen;

private:
    const PuzzleState& m_state;
    int m_cell;
};

struct TrialOrderCase
{
    const char* name;
    std::string cell2; // the candidates of cell 2; cell 1 holds 1 and 2
    char written; // what the step writes into cell 1
    std::string seenByTheRun; // cell 1's candidates when the run after the decision paints
    friend void PrintTo(const TrialOrderCase& c, std::ostream* out) { *out << c.name; }
};

class TrialOrder : public ::testing::TestWithParam<TrialOrderCase>
{
};

TEST_P(TrialOrder, DecidedDigitIsPaintedBeforeOrAfterItsCandidatesAreCleared)
{
    const TrialOrderCase& c = GetParam();
    PuzzleState s;
    test::loadBoard(s, std::string(81, '.'));
    test::setCandidateDigits(s, 1, "12");
    test::setCandidateDigits(s, 2, c.cell2);
    CandidatesAtFirstPaint painter(s, 1);
    s.setPainter(&painter);
    TrialStep(s);
    EXPECT_EQ(s.Board(1), c.written);
    ASSERT_TRUE(painter.seen.has_value()) << "the decision is painted";
    EXPECT_EQ(test::candidateString(*painter.seen), c.seenByTheRun);
    EXPECT_EQ(s.candidateMask(1), 0) << "and in the end the cell has no candidates";
}

INSTANTIATE_TEST_SUITE_P(TrialStep, TrialOrder,
    // Cell 2 {1}: trying 1 in cell 1 leaves it nothing, so 2 is written.
    // Cell 2 {2}: 1 in cell 1 is undecided, 2 leaves cell 2 nothing, so 1 is written.
    ::testing::Values(TrialOrderCase { "lower_contradicts", "1", '2', "12" },
        TrialOrderCase { "higher_contradicts", "2", '1', "" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sudoku

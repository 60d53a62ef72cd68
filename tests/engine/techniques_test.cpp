// Each technique on small fixtures. Manual mode keeps the nested solving runs
// out of the way, so a test sees exactly what the technique itself did;
// Manual + Scan lets only the candidate scan follow.

#include "board_text.h"
#include "engine_fixtures.h"
#include "solving_loop.h"

#include <gtest/gtest.h>

#include <array>

namespace sudoku {
namespace {

using test::mask;

constexpr std::string_view EmptyBoard
    = ".................................................................................";

class Technique : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::loadBoard(s, EmptyBoard);
        s.ManualMode = true;
        s.setPainter(&paints);
    }
    // Takes digit d out of every cell listed.
    void removeEverywhere(std::initializer_list<int> cells, int digit)
    {
        for (const int cell : cells)
            s.switchCandidate(cell, digit, false);
    }
    std::array<CandidateMask, 81> allCandidates() const
    {
        std::array<CandidateMask, 81> result {};
        for (int cell = 1; cell <= 81; ++cell)
            result[cell - 1] = s.candidateMask(cell);
        return result;
    }
    // Cells painted with a digit, in painting order.
    std::vector<int> digitPaints() const
    {
        std::vector<int> cells;
        for (const auto& event : paints.events) {
            if (event.look.kind == CellLook::Kind::Digit)
                cells.push_back(event.cell);
        }
        return cells;
    }

    PuzzleState s;
    test::RecordingPainter paints;
};

// --- Single placements ---

TEST_F(Technique, HiddenSingleRowPlacesAndTheNestedScanClearsColumnAndBox)
{
    s.ManualMode = false;
    s.ManualScan = true;
    removeEverywhere({ 10, 11, 12, 14, 15, 16, 17, 18 }, 5); // row 1: only cell 13 keeps 5
    HiddenSingleRows(s);
    EXPECT_EQ(s.Board(13), '5');
    EXPECT_EQ(s.candidateMask(13), 0);
    for (const int cell : { 4, 22, 31, 76, 5, 24 })
        EXPECT_FALSE(s.Candidates(cell, 5)) << cell;
    EXPECT_TRUE(s.Candidates(1, 5));
    EXPECT_TRUE(s.Candidates(28, 5));
}

TEST_F(Technique, HiddenSingleRowTakesLowerDigitFirstWhereverItStands)
{
    removeEverywhere({ 1, 2, 3, 4, 5, 6, 7, 9 }, 2); // 2 only in cell 8
    removeEverywhere({ 1, 2, 4, 5, 6, 7, 8, 9 }, 7); // 7 only in cell 3
    HiddenSingleRows(s);
    EXPECT_EQ(s.Board(8), '2');
    EXPECT_EQ(s.Board(3), '7');
    EXPECT_EQ(digitPaints(), (std::vector<int> { 8, 3 }));
}

TEST_F(Technique, HiddenSingleRowWithTwoDigitsInOneCellWritesTheLower)
{
    removeEverywhere({ 1, 2, 3, 4, 6, 7, 8, 9 }, 3);
    removeEverywhere({ 1, 2, 3, 4, 6, 7, 8, 9 }, 8);
    HiddenSingleRows(s);
    EXPECT_EQ(s.Board(5), '3');
    EXPECT_EQ(boardString(s).find('8'), std::string::npos);
}

TEST_F(Technique, HiddenSingleColumnsPlacesOnlyTheFirstSingle)
{
    // Column 0: 4 only in cell 10, and no other cell of its row or box
    // holds 4, so the placement removes nothing. Column 5: 6 only in cell 42.
    removeEverywhere({ 1, 19, 28, 37, 46, 55, 64, 73 }, 4);
    removeEverywhere({ 2, 3, 11, 12, 20, 21, 13, 14, 15, 16, 17, 18 }, 4);
    removeEverywhere({ 6, 15, 24, 33, 51, 60, 69, 78 }, 6);
    const auto before = allCandidates();
    HiddenSingleColumns(s);
    EXPECT_EQ(s.Board(10), '4');
    EXPECT_TRUE(s.isEmpty(42));
    EXPECT_TRUE(s.Candidates(42, 6));
    auto after = allCandidates();
    after[9] = before[9];
    EXPECT_EQ(after, before) << "only the filled cell lost its candidates";
}

TEST_F(Technique, HiddenSingleBoxPlacesWhereRowAndColumnStillHaveOtherPlaces)
{
    removeEverywhere({ 1, 2, 3, 10, 12, 19, 20, 21 }, 4); // box 1: 4 only in cell 11
    const auto before = allCandidates();
    HiddenSingleBoxes(s);
    EXPECT_EQ(s.Board(11), '4');
    EXPECT_EQ(s.candidateMask(11), 0);
    auto after = allCandidates();
    after[10] = before[10];
    EXPECT_EQ(after, before);
}

TEST_F(Technique, SoleCandidate)
{
    s.setCandidateMask(1, 0);
    test::setCandidateDigits(s, 2, "29");
    test::setCandidateDigits(s, 3, "6");
    s.SetBoard(4, '1');
    test::setCandidateDigits(s, 4, "6");
    EXPECT_EQ(SoleCandidate(s, 1), 0);
    EXPECT_EQ(SoleCandidate(s, 2), 0);
    EXPECT_EQ(SoleCandidate(s, 3), 6);
    EXPECT_EQ(SoleCandidate(s, 4), 6);
}

TEST_F(Technique, NakedSinglesInCellOrderAndChangedLeftSet)
{
    test::setCandidateDigits(s, 70, "8");
    test::setCandidateDigits(s, 10, "3");
    s.setCandidateMask(5, 0); // an empty cell without candidates stays empty
    NakedSingles(s);
    EXPECT_EQ(s.Board(10), '3');
    EXPECT_EQ(s.Board(70), '8');
    EXPECT_TRUE(s.isEmpty(5));
    EXPECT_EQ(digitPaints(), (std::vector<int> { 10, 70 }));
    EXPECT_TRUE(s.Changed);
    // The recomputation after each placement took the digit out of its units.
    EXPECT_FALSE(s.Candidates(1, 3));
    EXPECT_FALSE(s.Candidates(79, 8));
}

TEST_F(Technique, NakedSinglesWithoutPlacementLeavesChangedClear)
{
    s.Changed = true;
    NakedSingles(s);
    EXPECT_FALSE(s.Changed);
}

// --- Pair eliminations ---

TEST_F(Technique, NakedPairInARow)
{
    test::setCandidateDigits(s, 20, "38");
    test::setCandidateDigits(s, 24, "38");
    s.SetBoard(22, '5');
    test::setCandidateDigits(s, 22, "3"); // a filled cell is never touched
    NakedPairRows(s);
    for (const int cell : { 19, 21, 23, 25, 26, 27 }) {
        EXPECT_FALSE(s.Candidates(cell, 3)) << cell;
        EXPECT_FALSE(s.Candidates(cell, 8)) << cell;
        EXPECT_TRUE(s.Candidates(cell, 5)) << cell;
    }
    EXPECT_EQ(s.candidateMask(20), mask("38"));
    EXPECT_EQ(s.candidateMask(24), mask("38"));
    EXPECT_EQ(s.candidateMask(22), mask("3"));
    EXPECT_TRUE(s.Candidates(11, 3)); // outside the row
}

TEST_F(Technique, ColumnPairIsComparedOnlyWithTheFirstTwoCandidateCellBelow)
{
    test::setCandidateDigits(s, 10, "47"); // rows 1, 3 and 6 of column 0
    test::setCandidateDigits(s, 28, "49");
    test::setCandidateDigits(s, 55, "47");
    const auto before = allCandidates();
    NakedPairColumns(s);
    EXPECT_EQ(allCandidates(), before);
}

TEST_F(Technique, TheSameCellsAlongARowFormAPair)
{
    test::setCandidateDigits(s, 38, "47"); // row 4, columns 1, 3 and 6
    test::setCandidateDigits(s, 40, "49");
    test::setCandidateDigits(s, 43, "47");
    NakedPairRows(s);
    EXPECT_EQ(s.candidateMask(40), mask("9"));
    EXPECT_EQ(s.candidateMask(37), mask("1235689"));
    EXPECT_EQ(s.candidateMask(38), mask("47"));
    EXPECT_EQ(s.candidateMask(43), mask("47"));
}

TEST_F(Technique, ColumnPairInTheBottomTwoRows)
{
    test::setCandidateDigits(s, 66, "15");
    test::setCandidateDigits(s, 75, "15");
    NakedPairColumns(s);
    for (const int cell : { 3, 12, 21, 30, 39, 48, 57 }) {
        EXPECT_FALSE(s.Candidates(cell, 1)) << cell;
        EXPECT_FALSE(s.Candidates(cell, 5)) << cell;
    }
    EXPECT_EQ(s.candidateMask(66), mask("15"));
}

TEST_F(Technique, BoxPairClearsOnlyTheBox)
{
    test::setCandidateDigits(s, 1, "26");
    test::setCandidateDigits(s, 21, "26");
    NakedPairBoxes(s);
    for (const int cell : { 2, 3, 10, 11, 12, 19, 20 })
        EXPECT_EQ(s.candidateMask(cell), mask("1345789")) << cell;
    EXPECT_TRUE(s.Candidates(4, 2));
    EXPECT_TRUE(s.Candidates(28, 6));
}

struct PointingCase
{
    const char* name;
    std::vector<int> placesOf6; // cells of box 1 that keep 6
    std::vector<int> cleared; // cells outside box 1 that lose 6
};

class Pointing : public Technique, public ::testing::WithParamInterface<PointingCase>
{
};

TEST_P(Pointing, DigitWithTwoPlacesInALine)
{
    const PointingCase& c = GetParam();
    for (const int cell : { 1, 2, 3, 10, 11, 12, 19, 20, 21 }) {
        if (std::find(c.placesOf6.begin(), c.placesOf6.end(), cell) == c.placesOf6.end())
            s.switchCandidate(cell, 6, false);
    }
    BoxPairDigits(s);
    for (int cell = 1; cell <= 81; ++cell) {
        const bool inBox = boxStartOf(cell) == 1;
        const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), cell) != c.cleared.end();
        const bool keeps
            = inBox ? std::find(c.placesOf6.begin(), c.placesOf6.end(), cell) != c.placesOf6.end() : !cleared;
        EXPECT_EQ(s.Candidates(cell, 6), keeps) << c.name << ", cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(BoxPairDigits, Pointing,
    ::testing::Values(PointingCase { "row", { 1, 3 }, { 4, 5, 6, 7, 8, 9 } },
        PointingCase { "column", { 1, 19 }, { 28, 37, 46, 55, 64, 73 } },
        PointingCase { "neither", { 1, 11 }, {} }, PointingCase { "three places", { 1, 2, 3 }, {} }),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(Technique, HiddenPairKeepsOnlyItsTwoDigits)
{
    for (const int cell : { 2, 3, 10, 12, 19, 20, 21 })
        test::setCandidateDigits(s, cell, "1246789");
    test::setCandidateDigits(s, 1, "3579");
    test::setCandidateDigits(s, 11, "358");
    BoxPairDigits(s);
    EXPECT_EQ(s.candidateMask(1), mask("35"));
    EXPECT_EQ(s.candidateMask(11), mask("35"));
    EXPECT_EQ(s.candidateMask(2), mask("1246789"));
}

// --- Band patterns ---

TEST(Grid, MovesWithinTheBand)
{
    EXPECT_EQ(Position(1, 11), 13);
    EXPECT_EQ(Position(1, 23), 25);
    EXPECT_EQ(Position(41, 11), 53);
    EXPECT_EQ(Position(41, 23), 29);
    EXPECT_EQ(Position(81, 11), 57);
}

struct BandCase
{
    const char* name;
    std::string board;
    int source;
    std::vector<int> targets;
    int digit;
    bool removes;
};

class Band : public ::testing::TestWithParam<BandCase>
{
};

std::string boardWith(std::initializer_list<std::pair<int, char>> digits)
{
    std::string board(81, '.');
    for (const auto& [cell, digit] : digits)
        board[cell - 1] = digit;
    return board;
}

TEST_P(Band, PatternFromFullSegment)
{
    const BandCase& c = GetParam();
    PuzzleState s;
    test::loadBoard(s, c.board);
    s.ManualMode = true;
    for (const int cell : c.targets)
        ASSERT_TRUE(s.Candidates(cell, c.digit)) << c.name << " fixture, cell " << cell;
    MarkFullRowSegments(s);
    BandPattern(s, c.source, 11, 23);
    for (const int cell : c.targets)
        EXPECT_EQ(s.Candidates(cell, c.digit), !c.removes) << c.name << ", cell " << cell;
}

INSTANTIATE_TEST_SUITE_P(BandPatterns, Band,
    ::testing::Values(BandCase { "removes", boardWith({ { 1, '5' }, { 13, '1' }, { 14, '2' }, { 15, '3' } }),
                          1, { 25, 26, 27 }, 5, true },
        BandCase { "probe_holds_the_digit", boardWith({ { 1, '5' }, { 13, '1' }, { 14, '5' }, { 15, '3' } }),
            1, { 25, 26, 27 }, 5, false },
        BandCase { "probe_not_full", boardWith({ { 1, '5' }, { 13, '1' }, { 15, '3' } }), 1, { 25, 26, 27 },
            5, false },
        BandCase { "middle_band", boardWith({ { 41, '7' }, { 52, '1' }, { 53, '2' }, { 54, '3' } }), 41,
            { 28, 29, 30 }, 7, true }),
    [](const auto& info) { return std::string(info.param.name); });

// One fixture per offset pair of the pass: a 5 in cell 1 and a full probe
// segment without a 5 where the pair looks. Only that pair applies (no other
// pair finds its probe segment full, and the probe's own digits stand in a
// full segment), and the whole pass must take the 5 from exactly the target
// segment, nothing else.
//
//     pair      probe segment   target segment
//     (11, 23)  13-15           25-27
//     (14, 20)  16-18           22-24
//     (20, 14)  22-24           16-18
//     (23, 11)  25-27           13-15
struct OffsetPairCase
{
    const char* name;
    int probeStart;
    int targetStart;
    friend void PrintTo(const OffsetPairCase& c, std::ostream* out) { *out << c.name; }
};

class BandOffsetPair : public ::testing::TestWithParam<OffsetPairCase>
{
};

TEST_P(BandOffsetPair, PassRemovesTheDigitFromTheTargetSegmentOnly)
{
    const OffsetPairCase& c = GetParam();
    PuzzleState s;
    test::loadBoard(s,
        boardWith(
            { { 1, '5' }, { c.probeStart, '1' }, { c.probeStart + 1, '2' }, { c.probeStart + 2, '3' } }));
    s.ManualMode = true;
    std::array<CandidateMask, CellCount> expected {};
    for (int cell = 1; cell <= CellCount; ++cell)
        expected[cell - 1] = s.candidateMask(cell);
    for (int cell = c.targetStart; cell < c.targetStart + 3; ++cell) {
        ASSERT_TRUE(s.Candidates(cell, 5)) << c.name << " fixture, cell " << cell;
        expected[cell - 1] &= static_cast<CandidateMask>(~digitBit(5));
    }
    BandPatterns(s);
    for (int cell = 1; cell <= CellCount; ++cell)
        EXPECT_EQ(test::candidateString(s.candidateMask(cell)), test::candidateString(expected[cell - 1]))
            << c.name << ", cell " << cell;
}

INSTANTIATE_TEST_SUITE_P(BandPatterns, BandOffsetPair,
    ::testing::Values(OffsetPairCase { "pair_11_23", 13, 25 }, OffsetPairCase { "pair_14_20", 16, 22 },
        OffsetPairCase { "pair_20_14", 22, 16 }, OffsetPairCase { "pair_23_11", 25, 13 }),
    [](const auto& info) { return std::string(info.param.name); });

// The full-segment marks are worked out afresh by every pass: after a digit
// of a full segment is taken back (Undo) or deleted, the segment's old mark
// must neither make it a probe that finds the pattern nor keep its own
// digits from being sources.
TEST(BandPatterns, MarksFollowADigitTakenBackByUndo)
{
    PuzzleState s;
    test::loadBoard(s, boardWith({ { 1, '5' }, { 13, '1' }, { 14, '2' } }));
    s.ManualMode = true;
    s.StampMove();
    // The move that fills segment 13-15; the pass then finds the pattern.
    s.SetBoard(15, '3');
    s.SetCellCandidates(15, false);
    BandPatterns(s);
    ASSERT_TRUE(s.RowSegmentFull(13));
    ASSERT_FALSE(s.Candidates(25, 5));
    s.StampMove();
    s.UndoMove();
    ASSERT_TRUE(s.isEmpty(15));
    ASSERT_TRUE(s.Candidates(25, 5));
    BandPatterns(s);
    for (const int cell : { 25, 26, 27 })
        EXPECT_TRUE(s.Candidates(cell, 5)) << "segment 13-15 is not full any more, cell " << cell;
    EXPECT_FALSE(s.RowSegmentFull(13));
}

TEST(BandPatterns, MarksFollowADeletedDigit)
{
    PuzzleState s;
    // Segment 1-3 full: cell 1 is no source. Segment 13-15 full: the probe.
    test::loadBoard(
        s, boardWith({ { 1, '5' }, { 2, '8' }, { 3, '9' }, { 13, '1' }, { 14, '2' }, { 15, '3' } }));
    s.ManualMode = true;
    BandPatterns(s);
    ASSERT_TRUE(s.Candidates(25, 5));
    // Empties a cell as the Delete key does: all candidates rebuilt, no solving.
    const auto deleteDigit = [&s](int cell) {
        s.SetBoard(cell, EmptyCell);
        s.SetCellCandidates(cell, true);
        s.RebuildCandidates = true;
        RecomputeCandidates(s);
    };
    deleteDigit(3); // cell 1 becomes a source
    BandPatterns(s);
    for (const int cell : { 25, 26, 27 })
        EXPECT_FALSE(s.Candidates(cell, 5)) << "cell 1 is a source again, cell " << cell;
    // Delete cell 14: the probe segment is no longer full, so after the
    // rebuild the 5 stays in the target segment.
    deleteDigit(14);
    ASSERT_TRUE(s.Candidates(25, 5));
    BandPatterns(s);
    for (const int cell : { 25, 26, 27 })
        EXPECT_TRUE(s.Candidates(cell, 5)) << "segment 13-15 is not full any more, cell " << cell;
}

TEST(BandPatterns, NoPatternFromASourceInAFullSegment)
{
    PuzzleState s;
    test::loadBoard(
        s, boardWith({ { 1, '5' }, { 2, '8' }, { 3, '9' }, { 13, '1' }, { 14, '2' }, { 15, '3' } }));
    s.ManualMode = true;
    BandPatterns(s);
    for (const int cell : { 25, 26, 27 })
        EXPECT_TRUE(s.Candidates(cell, 5)) << cell;
    // With cell 3 empty again the pattern from cell 1 applies.
    test::loadBoard(s, boardWith({ { 1, '5' }, { 2, '8' }, { 13, '1' }, { 14, '2' }, { 15, '3' } }));
    BandPatterns(s);
    for (const int cell : { 25, 26, 27 })
        EXPECT_FALSE(s.Candidates(cell, 5)) << cell;
}

TEST(BandPatterns, NothingWithoutAFullSegmentOrWithNothingToRemove)
{
    PuzzleState s;
    test::RecordingPainter paints;
    test::loadBoard(s, boardWith({ { 1, '5' }, { 13, '1' }, { 14, '2' }, { 41, '7' }, { 80, '3' } }));
    s.ManualMode = true;
    s.setPainter(&paints);
    BandPatterns(s);
    EXPECT_TRUE(paints.events.empty());
    // A target segment without the digit: nothing changes and nothing is repainted.
    test::loadBoard(s, boardWith({ { 1, '5' }, { 13, '1' }, { 14, '2' }, { 15, '3' } }));
    for (const int cell : { 25, 26, 27 })
        s.switchCandidate(cell, 5, false);
    MarkFullRowSegments(s);
    BandPattern(s, 1, 11, 23);
    EXPECT_TRUE(paints.events.empty());
}

} // namespace
} // namespace sudoku

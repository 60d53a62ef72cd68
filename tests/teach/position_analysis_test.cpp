// The analysis every finder reads: strong links, bivalue cells and box-line
// groups, on a board small enough to check by hand.

#include "engine_fixtures.h"
#include "techniques/chain_network.h"
#include "techniques/technique_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace sudoku::human {
namespace {

// An empty board whose candidates are all open, but for digit 5: it lies
// only in r1c2 and r1c7 of row 1 (and nowhere else in columns 2 and 7 but
// r4c2 and r6c7), and r9c9 holds just 1 and 2.
Grid analysedBoard()
{
    Grid grid = test::positionFrom(std::string(CellCount, '.'));
    const CandidateMask withoutFive = static_cast<CandidateMask>(AllCandidates & ~digitBit(5));
    for (int cell = 1; cell <= CellCount; ++cell)
        grid.candidates[cell - 1] = withoutFive;
    for (const int cell : { 2, 7, 29, 52 })
        grid.candidates[cell - 1] = AllCandidates;
    grid.candidates[80] = static_cast<CandidateMask>(digitBit(1) | digitBit(2));
    return grid;
}

TEST(PositionAnalysis, HoldsTheStrongLinksBivalueCellsAndGroupsOfThePosition)
{
    const PositionAnalysis analysis(analysedBoard());
    const auto& links = analysis.strongLinksOf(5);
    // Row 1, column 2 (r1c2, r4c2) and column 7 (r1c7, r6c7); box 1 holds 5
    // only in r1c2, box 4 only in r4c2: no link there.
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].unit, rowUnit(1));
    EXPECT_EQ(links[0].from, 2);
    EXPECT_EQ(links[0].to, 7);
    EXPECT_EQ(links[1].unit, columnUnit(2));
    EXPECT_EQ(links[1].to, 29);
    EXPECT_EQ(links[2].unit, columnUnit(7));
    EXPECT_EQ(links[2].to, 52);
    EXPECT_TRUE(analysis.strongLinksOf(3).empty());

    EXPECT_EQ(analysis.bivalueCells().count(), 1);
    EXPECT_TRUE(analysis.bivalueCells().has(81));

    // Box 1 meets row 1 in r1c123: 5 only in r1c2 there; column 2 of box 4
    // holds it only in r4c2.
    EXPECT_EQ(analysis.groups[0][0][4], singleCell(2));
    EXPECT_EQ(analysis.groups[3][3 + 1][4], singleCell(29));
    EXPECT_EQ(analysis.groups[0][0][0].count(), 3);
    EXPECT_EQ(analysis.groups[8][2][2].count(), 2) << "r9c9 holds only 1 and 2";
    EXPECT_FALSE(analysis.groups[8][2][2].has(81));
}

// r1c1 holds 1 and 2, r1c2 2 and 3, r2c3 3 and 4; every other cell all nine.
TEST(PositionAnalysis, HoldsEveryAlmostLockedSetOnceUnderItsFirstUnit)
{
    const PositionAnalysis analysis(
        test::positionFrom(std::string(CellCount, '.'), { "r1c1:12", "r1c2:23", "r2c3:34" }));
    struct Expected
    {
        std::string_view cells;
        std::string_view digits;
        int unit;
    };
    // Row 1: two cells alone and together; row 2: r2c3; box 1: the sets not
    // in one line. Columns hold no set of their own: a single cell is kept
    // under its row. r1c1 with r2c3 holds four digits: no set.
    const std::vector<Expected> expected { { "r1c1", "12", rowUnit(1) }, { "r1c2", "23", rowUnit(1) },
        { "r1c1 r1c2", "123", rowUnit(1) }, { "r2c3", "34", rowUnit(12) }, { "r1c2 r2c3", "234", boxUnit(1) },
        { "r1c1 r1c2 r2c3", "1234", boxUnit(1) } };
    ASSERT_EQ(analysis.almostLockedSets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const AlmostLockedSet& set = analysis.almostLockedSets[i];
        SCOPED_TRACE(std::string(expected[i].cells));
        CellSet cells;
        for (const int cell : test::cellsNamed(expected[i].cells))
            cells.add(cell);
        EXPECT_EQ(set.cells, cells);
        EXPECT_EQ(set.digits, test::mask(expected[i].digits));
        EXPECT_EQ(set.unit, expected[i].unit);
        EXPECT_EQ(set.size() + 1, candidateCount(set.digits));
        for (int digit = 1; digit <= DigitCount; ++digit) {
            EXPECT_EQ(set.with(digit), cells & analysis.withDigit(digit)) << digit;
            EXPECT_EQ(set.seeing(digit), seenByAll(set.with(digit))) << digit;
        }
    }
    EXPECT_EQ(analysis.almostLockedSets[4].with(3).count(), 2);
    EXPECT_EQ(analysis.almostLockedSets[4].with(2), singleCell(test::cellNamed("r1c2")));
}

TEST(PositionAnalysis, SeenByAllIsWhatEveryCellOfASetSees)
{
    CellSet pair;
    pair.add(test::cellNamed("r1c1"));
    pair.add(test::cellNamed("r1c5"));
    CellSet row;
    for (const int cell : test::cellsNamed("r1c2346789"))
        row.add(cell);
    EXPECT_EQ(seenByAll(pair), row);
    EXPECT_EQ(seenByAll(singleCell(41)), peersOf(41));
    EXPECT_TRUE(seenByAll(CellSet {}).empty());
}

// The network is built once and points into its own analysis: a copy of
// the analysis, outliving the original, walks a network of its own.
TEST(PositionAnalysis, ACopyWalksItsOwnChainNetwork)
{
    auto original = std::make_unique<PositionAnalysis>(analysedBoard());
    const ChainNetwork& network = original->chainNetwork(false);
    EXPECT_EQ(&original->chainNetwork(false), &network);
    EXPECT_EQ(&network.grid(), original.get());
    const PositionAnalysis copy = *original;
    original.reset();
    EXPECT_EQ(&copy.chainNetwork(false).grid(), &copy);
    // A node per candidate: four cells of nine, r9c9's two, 76 cells of eight.
    EXPECT_EQ(copy.chainNetwork(false).nodeCount(), 4 * 9 + 2 + 76 * 8);
}

} // namespace
} // namespace sudoku::human

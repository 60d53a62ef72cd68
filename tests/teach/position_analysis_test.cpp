// The analysis every finder reads: strong links, bivalue cells and box-line
// groups, on a board small enough to check by hand.

#include "engine_fixtures.h"
#include "techniques/technique_support.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace sudoku::human

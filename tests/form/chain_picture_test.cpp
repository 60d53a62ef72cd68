// A deduction's inference graph as drawn over the board at CellSize 63
// (CandidateStep 21): spots at the small digits, arrows between their edges.

#include "chain_picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sudoku {
namespace {

const Metrics M = Metrics::fromOuterHeight(671);
// A small digit's ink 6 wide and 9 high, half a pixel right of and 2.5
// below the point its text is written at.
constexpr GlyphBox Glyph { 0.5, 2.5, 6, 9 };

double distance(PointF a, PointF b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// How far a point lies from the straight line through two others.
double offLine(PointF p, PointF a, PointF b)
{
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return std::abs(cross) / distance(a, b);
}

bool onEdge(PointF p, const RectF& r)
{
    constexpr double e = 1e-6;
    const bool inside = p.x >= r.left - e && p.x <= r.right + e && p.y >= r.top - e && p.y <= r.bottom + e;
    return inside
        && (std::abs(p.x - r.left) < e || std::abs(p.x - r.right) < e || std::abs(p.y - r.top) < e
            || std::abs(p.y - r.bottom) < e);
}

int cellOf(int row, int column)
{
    return (row - 1) * 9 + column;
}

TEST(ChainPicture, SpotsSitOnTheSmallDigitsOfTheBoard)
{
    ASSERT_EQ(M.CellSize, 63);
    ASSERT_EQ(M.CandidateStep, 21);
    // Cell 1's candidate 5 is written at (36, 33), cell 81's 9 at (561, 558).
    EXPECT_EQ(candidateCentre(M, 1, 5, Glyph), (PointF { 39.5, 40 }));
    EXPECT_EQ(candidateCentre(M, 81, 9, Glyph), (PointF { 564.5, 565 }));
    EXPECT_EQ(candidateCentre(M, 1, 1, Glyph), (PointF { 18.5, 19 }));
    // The ring clears the ink and stays within the digit's share of the cell.
    const double radius = candidateRingRadius(M, Glyph);
    EXPECT_GT(radius, std::hypot(3.0, 4.5));
    EXPECT_LE(radius, M.CandidateStep / 2.0);
}

// A Skyscraper on 4 read as a chain: r2c3 is not 4, so r2c7 is; then r6c7
// is not, and r6c9 is.
TEST(ChainPicture, ArrowsRunBetweenTheRingsOfTheLinkedCandidates)
{
    InferenceGraph graph;
    graph.chain(cellOf(2, 3), 4, false, LinkKind::Premise);
    graph.chain(cellOf(2, 7), 4, true, LinkKind::Strong, { UnitKind::Row, 1 });
    graph.chain(cellOf(6, 7), 4, false, LinkKind::Weak, { UnitKind::Column, 6 });
    graph.chain(cellOf(6, 9), 4, true, LinkKind::Strong, { UnitKind::Row, 5 });
    const ChainPicture picture = chainPicture(graph, M, Glyph);

    ASSERT_EQ(picture.spots.size(), 4u);
    const double radius = candidateRingRadius(M, Glyph);
    const int cells[] = { cellOf(2, 3), cellOf(2, 7), cellOf(6, 7), cellOf(6, 9) };
    for (int i = 0; i < 4; ++i) {
        const ChainSpot& spot = picture.spots[i];
        EXPECT_EQ(spot.shape, ChainSpot::Shape::Ring);
        ASSERT_EQ(spot.areas.size(), 1u);
        EXPECT_EQ(spot.areas[0].centre(), candidateCentre(M, cells[i], 4, Glyph));
        EXPECT_NEAR(spot.areas[0].width(), 2 * radius, 1e-9);
        EXPECT_EQ(spot.on, i % 2 == 1);
        EXPECT_EQ(spot.end, i == 0 || i == 3) << "the ends are marked: node " << i;
    }

    const LinkKind kinds[] = { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong };
    ASSERT_EQ(picture.arrows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const ChainArrow& arrow = picture.arrows[i];
        const PointF source = candidateCentre(M, cells[i], 4, Glyph);
        const PointF target = candidateCentre(M, cells[i + 1], 4, Glyph);
        EXPECT_EQ(arrow.link, kinds[i]);
        // From the source's ring to the target's: neither digit is covered.
        EXPECT_NEAR(distance(arrow.from, source), radius, 1e-9) << i;
        EXPECT_NEAR(distance(arrow.to, target), radius, 1e-9) << i;
        // Between cells the arrow bends away from the straight line, which
        // would run over the small 4s of the cells between.
        EXPECT_GT(offLine(arrow.bend, source, target), M.CellSize / 4.0) << i;
        EXPECT_LE(offLine(arrow.bend, source, target), 0.6 * M.CellSize + 1e-9) << i;
        // The tip points into the target: the curve's last direction aims at it.
        EXPECT_LT(offLine(target, arrow.bend, arrow.to), 1e-6) << i;
    }
    const RectF bounds = picture.bounds();
    for (const ChainArrow& arrow : picture.arrows)
        EXPECT_TRUE(bounds.contains(arrow.bend) && bounds.contains(arrow.to));
}

// An XY-Chain's link inside a cell joins two small digits side by side: it
// is straight and still long enough to show, its tip clear of the ink.
TEST(ChainPicture, ALinkWithinACellIsStraightAndStaysVisible)
{
    InferenceGraph graph;
    graph.chain(cellOf(1, 1), 1, false, LinkKind::Premise);
    graph.chain(cellOf(1, 1), 2, true, LinkKind::Strong);
    graph.chain(cellOf(1, 6), 2, false, LinkKind::Weak, { UnitKind::Row, 0 });
    const ChainPicture picture = chainPicture(graph, M, Glyph);
    ASSERT_EQ(picture.arrows.size(), 2u);
    const ChainArrow& inCell = picture.arrows[0];
    EXPECT_NEAR(offLine(inCell.bend, inCell.from, inCell.to), 0, 1e-9);
    EXPECT_GE(distance(inCell.from, inCell.to), M.CandidateStep / 2.0 - 1e-9);
    const PointF two = candidateCentre(M, 1, 2, Glyph);
    EXPECT_GT(std::abs(inCell.to.x - two.x), Glyph.width / 2) << "the tip stops before the 2's ink";
    const PointF one = candidateCentre(M, 1, 1, Glyph);
    EXPECT_GT(std::abs(inCell.from.x - one.x), Glyph.width / 2) << "and starts after the 1's";
    EXPECT_GT(offLine(picture.arrows[1].bend, picture.arrows[1].from, picture.arrows[1].to), 1);
}

// A group is an outline round its digit's small digits; an almost locked
// set an outline round its cells, one per run of neighbouring cells; the
// arrow ends at the outline, at the part nearest to where it comes from.
TEST(ChainPicture, GroupsAndAlmostLockedSetsAreOutlined)
{
    InferenceGraph graph;
    graph.chain(cellOf(5, 2), 1, true, LinkKind::Premise);
    graph.add({ .kind = NodeKind::Group,
        .digit = 1,
        .cells = { std::uint8_t(cellOf(1, 1)), std::uint8_t(cellOf(1, 2)), std::uint8_t(cellOf(1, 3)) },
        .on = false,
        .link = LinkKind::Weak,
        .from = 0,
        .unit = { UnitKind::Column, 1 } });
    graph.add({ .kind = NodeKind::AlmostLockedSet,
        .digit = 7,
        .cells = { std::uint8_t(cellOf(3, 1)), std::uint8_t(cellOf(3, 5)), std::uint8_t(cellOf(3, 6)) },
        .on = true,
        .link = LinkKind::Strong,
        .from = 1 });
    const ChainPicture picture = chainPicture(graph, M, Glyph);
    ASSERT_EQ(picture.spots.size(), 3u);

    const ChainSpot& group = picture.spots[1];
    EXPECT_EQ(group.shape, ChainSpot::Shape::Outline);
    ASSERT_EQ(group.areas.size(), 1u);
    for (const int column : { 1, 2, 3 })
        EXPECT_TRUE(group.areas[0].contains(candidateCentre(M, cellOf(1, column), 1, Glyph))) << column;
    EXPECT_FALSE(group.areas[0].contains(candidateCentre(M, cellOf(1, 1), 4, Glyph)))
        << "only the row of the 1s";

    const ChainSpot& set = picture.spots[2];
    EXPECT_EQ(set.shape, ChainSpot::Shape::Outline);
    ASSERT_EQ(set.areas.size(), 2u) << "r3c1 alone, r3c56 one run";
    EXPECT_EQ(set.areas[0], cellOutlineArea(M, cellOf(3, 1)));
    EXPECT_EQ(set.areas[1], cellOutlineArea(M, cellOf(3, 5)).united(cellOutlineArea(M, cellOf(3, 6))));
    // Inside the cells, clear of the outline a marked cell gets at 2 and 3
    // pixels from its grid lines.
    EXPECT_DOUBLE_EQ(set.areas[0].left, M.GridMargin + 4.5);

    ASSERT_EQ(picture.arrows.size(), 2u);
    EXPECT_TRUE(onEdge(picture.arrows[0].to, group.areas[0]));
    EXPECT_EQ(picture.arrows[0].link, LinkKind::Weak);
    EXPECT_NEAR(distance(picture.arrows[0].from, candidateCentre(M, cellOf(5, 2), 1, Glyph)),
        candidateRingRadius(M, Glyph), 1e-9);
    // From the group in row 1 the arrow goes to r3c1, the nearer part of the set.
    EXPECT_TRUE(onEdge(picture.arrows[1].from, group.areas[0]));
    EXPECT_TRUE(onEdge(picture.arrows[1].to, set.areas[0]));
}

// A trial's proof: forced placements in turn, then a unit without a place
// for a digit. The unit's outline takes in the placement that emptied it, so
// no arrow leads into it; the outline itself marks the end.
TEST(ChainPicture, AProofsForcedLinksEndInTheContradictionsOutline)
{
    InferenceGraph graph;
    graph.chain(cellOf(3, 5), 6, true, LinkKind::Premise);
    graph.chain(cellOf(3, 7), 1, true, LinkKind::Forced);
    graph.chain(cellOf(4, 7), 8, true, LinkKind::Forced, { UnitKind::Column, 6 });
    graph.add({ .kind = NodeKind::Contradiction,
        .digit = 7,
        .on = false,
        .link = LinkKind::Forced,
        .from = 2,
        .unit = { UnitKind::Column, 6 } });
    graph.add({ .kind = NodeKind::Contradiction,
        .cells = { std::uint8_t(cellOf(9, 1)) },
        .on = false,
        .link = LinkKind::Forced,
        .from = 2 });
    const ChainPicture picture = chainPicture(graph, M, Glyph);
    ASSERT_EQ(picture.spots.size(), 5u);
    const ChainSpot& column = picture.spots[3];
    EXPECT_TRUE(column.contradiction);
    EXPECT_TRUE(column.end);
    ASSERT_EQ(column.areas.size(), 1u);
    EXPECT_EQ(column.areas[0], cellOutlineArea(M, cellOf(1, 7)).united(cellOutlineArea(M, cellOf(9, 7))));
    EXPECT_EQ(picture.spots[4].areas, std::vector<RectF> { cellOutlineArea(M, cellOf(9, 1)) });

    ASSERT_EQ(picture.arrows.size(), 3u) << "two placements, and the dead cell r9c1";
    for (const ChainArrow& arrow : picture.arrows)
        EXPECT_EQ(arrow.link, LinkKind::Forced);
    EXPECT_TRUE(onEdge(picture.arrows[2].to, picture.spots[4].areas[0]));
    EXPECT_FALSE(picture.spots[1].end);
    EXPECT_TRUE(picture.spots[0].end);
}

TEST(ChainPicture, NothingToDrawMakesNoPicture)
{
    EXPECT_TRUE(chainPicture({}, M, Glyph).empty());
    InferenceGraph broken;
    broken.chain(0, 4, false, LinkKind::Premise); // no cell
    broken.chain(cellOf(1, 1), 0, true, LinkKind::Strong); // no digit
    const ChainPicture picture = chainPicture(broken, M, Glyph);
    ASSERT_EQ(picture.spots.size(), 2u);
    EXPECT_EQ(picture.spots[0].shape, ChainSpot::Shape::None);
    EXPECT_EQ(picture.spots[1].shape, ChainSpot::Shape::None);
    EXPECT_TRUE(picture.arrows.empty());
    EXPECT_TRUE(chainPicture(broken, Metrics {}, Glyph).empty()) << "no board laid out yet";
}

} // namespace
} // namespace sudoku

/*
 * Turns an inference graph into plain geometry, spots and curved arrows, without drawing anything
 * or keeping state between calls. chainPicture first notes which nodes lead on to others, then has
 * spotOf make one spot per node, and only then joins the spots with arrowBetween, which needs both
 * ends finished. A node that cannot be placed still gets a spot, with no areas, so that spot and
 * node indices stay equal; arrows to or from it are left out.
 */
#include "chain_picture.h"

#include "cell_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace sudoku {

namespace {

constexpr int CellCount = 81;

PointF operator+(PointF a, PointF b)
{
    return { a.x + b.x, a.y + b.y };
}
PointF operator-(PointF a, PointF b)
{
    return { a.x - b.x, a.y - b.y };
}
PointF operator*(PointF a, double k)
{
    return { a.x * k, a.y * k };
}
double lengthOf(PointF v)
{
    return std::hypot(v.x, v.y);
}
PointF unitVector(PointF v)
{
    const double length = lengthOf(v);
    // A vector of length zero has no direction and comes back as zero instead of being divided by
    // its length.
    return length > 0 ? v * (1 / length) : PointF {};
}

bool validCell(int cell)
{
    return cell >= 1 && cell <= CellCount;
}

RectF squareAround(PointF centre, double radius)
{
    return { centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius };
}

// How far from a spot's area centre its edge lies in a direction.
double edgeDistance(const ChainSpot& spot, const RectF& area, PointF direction)
{
    // A ring's area is its bounding square, so half the width is the radius, the same in every
    // direction.
    if (spot.shape == ChainSpot::Shape::Ring)
        return area.width() / 2;
    const double halfWidth = area.width() / 2;
    const double halfHeight = area.height() / 2;
    // The way out of a rectangle ends at the side it meets first. With half sizes 10 and 20 and
    // direction (0.6, 0.8), the sides lie 16.7 across and 25 down, so the edge is 16.7 away. A
    // component near zero never meets its side and counts as infinite.
    const double across = std::abs(direction.x) > 1e-9 ? halfWidth / std::abs(direction.x)
                                                       : std::numeric_limits<double>::infinity();
    const double down = std::abs(direction.y) > 1e-9 ? halfHeight / std::abs(direction.y)
                                                     : std::numeric_limits<double>::infinity();
    return std::min(across, down);
}

// The area of a spot nearest to a point: the end its arrows take.
const RectF* areaNearest(const ChainSpot& spot, PointF point)
{
    // Stays null when the spot has no areas, so callers check that first. The result points into
    // the spot's own vector and holds only while that is unchanged.
    const RectF* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const RectF& area : spot.areas) {
        const double distance = lengthOf(area.centre() - point);
        if (distance < best) {
            best = distance;
            nearest = &area;
        }
    }
    return nearest;
}

PointF spotCentre(const ChainSpot& spot)
{
    // Needs at least one area; starting from the first keeps the origin out of the union.
    RectF all = spot.areas.front();
    for (const RectF& area : spot.areas)
        all = all.united(area);
    return all.centre();
}

// The cells of a set as rectangles: each run of neighbouring cells in one
// row (or, when all of them stand in one column, one run down it) is one.
std::vector<RectF> cellRuns(const Metrics& metrics, std::vector<int> cells)
{
    // Runs are found by comparing neighbours in the list, which takes sorted cells without
    // duplicates.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    std::vector<RectF> runs;
    const bool oneColumn = std::all_of(
        cells.begin(), cells.end(), [&](int cell) { return columnOf(cell) == columnOf(cells.front()); });
    // Cells 5, 14 and 23 share a column and are joined in steps of 9; a single cell is a run
    // either way.
    const int step = oneColumn && cells.size() > 1 ? 9 : 1;
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t last = i;
        // The row check parts cells such as 9 and 10, which follow each other in number but stand
        // at the end of one row and the start of the next.
        while (last + 1 < cells.size() && cells[last + 1] == cells[last] + step
            && (step == 9 || rowOf(cells[last + 1]) == rowOf(cells[i])))
            ++last;
        runs.push_back(cellOutlineArea(metrics, cells[i]).united(cellOutlineArea(metrics, cells[last])));
        i = last + 1;
    }
    return runs;
}

ChainSpot spotOf(const Inference& node, const Metrics& metrics, const GlyphBox& glyph)
{
    ChainSpot spot;
    spot.on = node.on;
    std::vector<int> cells;
    // Numbers outside 1..81 are dropped here, so the geometry below gets real cells only.
    for (const auto cell : node.cells) {
        if (validCell(cell))
            cells.push_back(cell);
    }
    const double radius = candidateRingRadius(metrics, glyph);
    const bool digit = node.digit >= 1 && node.digit <= 9;
    switch (node.kind) {
    case NodeKind::Candidate:
        if (!cells.empty() && digit) {
            spot.shape = ChainSpot::Shape::Ring;
            spot.areas.push_back(
                squareAround(candidateCentre(metrics, cells.front(), node.digit, glyph), radius));
        }
        break;
    case NodeKind::Group:
        if (!cells.empty() && digit) {
            spot.shape = ChainSpot::Shape::Outline;
            // One rectangle spans the ring squares of all the group's digits, where an almost
            // locked set gets one per run of cells.
            RectF all = squareAround(candidateCentre(metrics, cells.front(), node.digit, glyph), radius);
            for (const int cell : cells)
                all = all.united(squareAround(candidateCentre(metrics, cell, node.digit, glyph), radius));
            spot.areas.push_back(all);
        }
        break;
    case NodeKind::AlmostLockedSet:
        if (!cells.empty()) {
            spot.shape = ChainSpot::Shape::Outline;
            spot.areas = cellRuns(metrics, cells);
        }
        break;
    case NodeKind::Contradiction:
        spot.contradiction = true;
        // The unit is outlined only when the node names no valid cells of its own; otherwise those
        // cells are.
        if (cells.empty() && node.unit.kind != UnitKind::None) {
            for (const auto cell : unitCells(node.unit))
                cells.push_back(static_cast<int>(cell));
            spot.shape = ChainSpot::Shape::Outline;
            // The lowest and highest cell of a row, column or box are its opposite corners, so
            // their union covers it: cells 1 and 21 span the first box.
            const auto [first, last] = std::minmax_element(cells.begin(), cells.end());
            spot.areas.push_back(cellOutlineArea(metrics, *first).united(cellOutlineArea(metrics, *last)));
        } else if (!cells.empty()) {
            spot.shape = ChainSpot::Shape::Outline;
            spot.areas = cellRuns(metrics, cells);
        }
        break;
    }
    return spot;
}

// Both ends of a link in one cell: the arrow goes straight from one small
// digit to the other.
bool withinOneCell(const Inference& a, const Inference& b)
{
    // The test against 0 keeps two nodes that both report no cell from passing as neighbours in
    // one.
    return a.kind == NodeKind::Candidate && b.kind == NodeKind::Candidate && a.cell() != 0
        && a.cell() == b.cell();
}

std::optional<ChainArrow> arrowBetween(
    const ChainSpot& from, const ChainSpot& to, bool straight, LinkKind link, const Metrics& metrics)
{
    if (from.areas.empty() || to.areas.empty())
        return std::nullopt;
    // The target's area is chosen first, from the middle of the whole source spot; the source's
    // area is then the one nearest to that choice. Both spots have areas by now, so neither
    // pointer is null.
    const RectF& toArea = *areaNearest(to, spotCentre(from));
    const RectF& fromArea = *areaNearest(from, toArea.centre());
    const PointF start = fromArea.centre();
    const PointF end = toArea.centre();
    // An outline round the other end (a unit's contradiction round the
    // placement that empties it) is reached already.
    if ((to.shape == ChainSpot::Shape::Outline && toArea.contains(start))
        || (from.shape == ChainSpot::Shape::Outline && fromArea.contains(end)))
        return std::nullopt;
    const PointF along = end - start;
    const double length = lengthOf(along);
    // Centres less than a pixel apart give no usable direction.
    if (length < 1)
        return std::nullopt;
    const PointF middle = start + along * 0.5;
    PointF bend = middle;
    if (!straight) {
        // To the left of the way the arrow goes, by a share of its length.
        const PointF direction = unitVector(along);
        // With y growing downwards, an arrow going right, (1, 0), gets (0, -1) and bows upwards.
        const PointF left { direction.y, -direction.x };
        // An arrow 100 long is bent by 18. At CellSize 63 the bend stops growing at 37.8, reached
        // at length 210.
        bend = middle + left * std::min(0.18 * length, 0.6 * metrics.CellSize);
    }
    // A quadratic curve leaves and reaches its ends in the direction of its control point, so the
    // gaps are measured towards the bend, not along the straight line.
    const PointF leaving = unitVector(bend - start);
    const PointF arriving = unitVector(bend - end);
    double startGap = edgeDistance(from, fromArea, leaving);
    double endGap = edgeDistance(to, toArea, arriving);
    // A short link (two small digits side by side) keeps a visible arrow:
    // its ends then reach into the rings, never onto the digits' ink.
    const double shortest = std::max(4.0, 0.5 * metrics.CandidateStep);
    // At CandidateStep 20 the shortest arrow is 10. Centres 20 apart with gaps of 9 leave 2, so
    // both gaps are scaled by 10 / 18 to 5 and the arrow is 10 long. The second condition prevents
    // a division by zero, and the lower limit of 0 keeps gaps from turning negative.
    if (length - startGap - endGap < shortest && startGap + endGap > 0) {
        const double scale = std::max(0.0, (length - shortest) / (startGap + endGap));
        startGap *= scale;
        endGap *= scale;
    }
    return ChainArrow { start + leaving * startGap, bend, end + arriving * endGap, link };
}

} // namespace

RectF RectF::united(const RectF& other) const
{
    return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
        std::max(bottom, other.bottom) };
}

RectF ChainPicture::bounds() const
{
    std::optional<RectF> all;
    // The first area is taken as it is; a union with a default rectangle would pull the bounds to
    // the origin.
    const auto add = [&](const RectF& area) { all = all ? all->united(area) : area; };
    for (const ChainSpot& spot : spots) {
        for (const RectF& area : spot.areas)
            add(area);
    }
    for (const ChainArrow& arrow : arrows) {
        // Points join as rectangles without size. The line width is not counted.
        for (const PointF& p : { arrow.from, arrow.bend, arrow.to })
            add({ p.x, p.y, p.x, p.y });
    }
    return all.value_or(RectF {});
}

PointF candidateCentre(const Metrics& metrics, int cell, int digit, const GlyphBox& glyph)
{
    // The same position at which BoardPainter::drawCellPixels writes the candidate, so the two
    // must change together. The glyph box then moves it from the text's corner to the middle of
    // the ink.
    const int x = CellLeft(metrics, cell) + metrics.CandidateLeft + ((digit - 1) % 3) * metrics.CandidateStep;
    const int y = CellTop(metrics, cell) + metrics.CandidateTop + ((digit - 1) / 3) * metrics.CandidateStep;
    return { x + glyph.left + glyph.width / 2, y + glyph.top + glyph.height / 2 };
}

double candidateRingRadius(const Metrics& metrics, const GlyphBox& glyph)
{
    // Half the ink's diagonal plus one pixel. At step 20, ink of 6 by 8 needs 6, so 0.42 of the
    // step, 8.4, wins; ink of 12 by 16 needs 11 and is held to 10, where neighbouring rings just
    // touch.
    const double clear = std::hypot(glyph.width, glyph.height) / 2 + 1;
    return std::min(std::max(0.42 * metrics.CandidateStep, clear), 0.5 * metrics.CandidateStep);
}

RectF cellOutlineArea(const Metrics& metrics, int cell)
{
    // CellSize 63 gives an inset of 4.5, already the upper limit; 28 gives 2.
    const double inset = std::clamp(metrics.CellSize / 14.0, 1.5, 4.5);
    const double left = metrics.GridMargin + CellLeft(metrics, cell);
    const double top = metrics.GridMargin + CellTop(metrics, cell);
    return { left + inset, top + inset, left + metrics.CellSize - inset, top + metrics.CellSize - inset };
}

ChainPicture chainPicture(const InferenceGraph& graph, const Metrics& metrics, const GlyphBox& glyph)
{
    ChainPicture picture;
    if (metrics.CellSize <= 0)
        return picture;
    picture.lineWidth = std::clamp(metrics.CandidateStep / 10.0, 1.0, 3.0);
    // Filled before any spot is made, because whether a node is an end depends on the nodes after
    // it.
    std::vector<bool> leadsOn(graph.size(), false);
    for (const Inference& node : graph.nodes) {
        if (node.link != LinkKind::Premise && node.from >= 0 && std::size_t(node.from) < graph.size())
            leadsOn[std::size_t(node.from)] = true;
    }
    for (std::size_t i = 0; i < graph.size(); ++i) {
        ChainSpot spot = spotOf(graph[i], metrics, glyph);
        spot.end = graph[i].link == LinkKind::Premise || !leadsOn[i] || spot.contradiction;
        picture.spots.push_back(std::move(spot));
    }
    for (std::size_t i = 0; i < graph.size(); ++i) {
        const Inference& node = graph[i];
        // Arrows are drawn only from an earlier node, which also rules out a node that names
        // itself.
        if (node.link == LinkKind::Premise || node.from < 0 || std::size_t(node.from) >= i)
            continue;
        const auto from = std::size_t(node.from);
        if (auto arrow = arrowBetween(
                picture.spots[from], picture.spots[i], withinOneCell(graph[from], node), node.link, metrics))
            picture.arrows.push_back(*arrow);
    }
    return picture;
}

} // namespace sudoku

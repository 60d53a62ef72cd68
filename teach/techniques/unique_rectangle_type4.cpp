// Unique Rectangle, type 4: two corners of a rectangle on one side hold only
// x and y; the other two (the roofs) hold more, and in a unit they share x
// lies only in them. One roof is x, so were the other y, all four would
// hold only x and y, a pattern with two solutions: for a puzzle with one
// solution neither roof is y.

#include "rectangle_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// cells: the two floors, then the two roofs, each floor sharing a row or a
// column with the roof of the same rank; digits: x (the linked digit), y;
// units: the rectangle's rows and columns, then the unit of the link.
std::string reason(const Deduction& d, Words words)
{
    const std::vector<std::uint8_t> roofs { d.cells.at(2), d.cells.at(3) };
    return floorsText(d, 2, words) + ", and " + digitChar(d.digits.at(0)) + " lies only in "
        + groupName(roofs, words) + " in " + unitName(d.units.at(4)) + ": " + cellName(roofs[0]) + " or "
        + cellName(roofs[1]) + " is " + digitChar(d.digits[0]) + ", and were the other "
        + digitChar(d.digits[1]) + ", " + swapText(d) + ", so neither is " + digitChar(d.digits[1])
        + std::string(AssumingOneSolution);
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    std::optional<Deduction> found;
    forEachRectangle([&](const Rectangle& rectangle) {
        return forEachRectanglePair(grid, rectangle, [&](int a, int b) {
            const CandidateMask pair = pairMask(a, b);
            auto [floors, roofs] = storeysOf(grid, rectangle, pair);
            if (roofs.size() != 2 || opposite(roofs[0], roofs[1]))
                return false;
            if (opposite(floors[0], roofs[0]))
                std::swap(floors[0], floors[1]);
            const std::vector<int> units = roofUnits(roofs[0], roofs[1]);
            const CellSet both = singleCell(roofs[0]) | singleCell(roofs[1]);
            for (const int x : { a, b }) {
                const int y = x == a ? b : a;
                for (const int unit : units) {
                    if (cellsAt(unit, grid.placesOf(unit, x)) != both)
                        continue;
                    Deduction deduction = rectangleDeduction(
                        UniqueRectangleType4, { floors[0], floors[1], roofs[0], roofs[1] }, x, y, rectangle);
                    deduction.units.push_back(unitAt(unit));
                    eliminate(deduction, both, y);
                    // Were the first roof y, the second would be x, its floor y
                    // and the first roof's floor x: the four could swap.
                    InferenceGraph& graph = deduction.graph;
                    graph.chain(roofs[0], y, true, LinkKind::Premise);
                    graph.chain(roofs[0], x, false, LinkKind::Weak);
                    graph.chain(roofs[1], x, true, LinkKind::Strong, unitAt(unit));
                    graph.chain(floors[1], x, false, LinkKind::Weak, unitAt(sharedUnit(roofs[1], floors[1])));
                    graph.chain(floors[1], y, true, LinkKind::Strong);
                    graph.add(candidateNode(
                        floors[0], y, false, LinkKind::Weak, 0, unitAt(sharedUnit(roofs[0], floors[0]))));
                    graph.chain(floors[0], x, true, LinkKind::Strong);
                    found = std::move(deduction);
                    return true;
                }
            }
            return false;
        });
    });
    return found;
}

} // namespace

const TechniqueInfo UniqueRectangleType4 {
    .name = "Unique Rectangle Type 4",
    .family = Family::Uniqueness,
    .score = 45,
    .level = Level::Expert,
    .assumesUniqueness = true,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Four cells in two rows, two columns and two boxes hold the same two candidates; two of them on "
      "one side hold nothing else, and in a unit the other two share, one of the two digits has no other "
      "place. One of those two takes that digit; were the other to take the second digit, the two "
      "digits could be swapped round the rectangle and the puzzle would have two solutions. So neither "
      "of them takes the second digit.",
};

} // namespace sudoku::human

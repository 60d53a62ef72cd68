// Unique Rectangle, type 6: two opposite corners of a rectangle hold only x
// and y, the other two (the roofs) hold more, and in both rows of the
// rectangle (or both columns) x lies only in its corners. Were a roof x, so
// would the other be, both floors y, and the four could swap x and y, a
// second solution: for a puzzle with one solution neither roof is x.

#include "rectangle_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// cells: the two floors, then the two roofs; digits: x, y; units: the two
// lines where x lies only in the corners, then the other two.
std::string reason(const Deduction& d, Words words)
{
    const std::vector<std::uint8_t> roofs { d.cells.at(2), d.cells.at(3) };
    const char x = digitChar(d.digits.at(0));
    return floorsText(d, 2, words) + ", and in " + unitList({ d.units.at(0), d.units.at(1) }) + ", "
        + theDigits(digitBit(d.digits[0]), words) + " lies only in "
        + unitList({ d.units.at(2), d.units.at(3) }) + "; were " + cellName(roofs[0]) + " or "
        + cellName(roofs[1]) + " " + x + ", both would be and " + cellName(d.cells[0]) + " and "
        + cellName(d.cells[1]) + " would be " + digitChar(d.digits[1]) + ": " + swapText(d)
        + "; so neither is " + x + std::string(AssumingOneSolution);
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    std::optional<Deduction> found;
    forEachRectangle([&](const Rectangle& rectangle) {
        return forEachRectanglePair(grid, rectangle, [&](int a, int b) {
            const CandidateMask pair = pairMask(a, b);
            auto [floors, roofs] = storeysOf(grid, rectangle, pair);
            if (roofs.size() != 2 || !opposite(roofs[0], roofs[1]))
                return false;
            std::vector<Unit> units = rectangleUnits(rectangle);
            const std::array<CellSet, 4> sides { singleCell(rectangle.corners[0])
                    | singleCell(rectangle.corners[1]),
                singleCell(rectangle.corners[2]) | singleCell(rectangle.corners[3]),
                singleCell(rectangle.corners[0]) | singleCell(rectangle.corners[2]),
                singleCell(rectangle.corners[1]) | singleCell(rectangle.corners[3]) };
            const std::array<int, 4> lines { rectangle.row1, rectangle.row2, 9 + rectangle.column1,
                9 + rectangle.column2 };
            for (const int x : { a, b }) {
                const int y = x == a ? b : a;
                for (const bool rows : { true, false }) {
                    const int first = rows ? 0 : 2;
                    if (cellsAt(lines[first], grid.placesOf(lines[first], x)) != sides[first]
                        || cellsAt(lines[first + 1], grid.placesOf(lines[first + 1], x)) != sides[first + 1])
                        continue;
                    if (!rows)
                        std::swap_ranges(units.begin(), units.begin() + 2, units.begin() + 2);
                    Deduction deduction = rectangleDeduction(
                        UniqueRectangleType6, { floors[0], floors[1], roofs[0], roofs[1] }, x, y, rectangle);
                    deduction.units = units;
                    eliminate(deduction, singleCell(roofs[0]) | singleCell(roofs[1]), x);
                    // Were the first roof x, neither floor would be (both y),
                    // and the second roof would be x: its line holds x only
                    // there and in a floor.
                    const int linked = (rows ? rowOf(floors[1]) == rowOf(roofs[1])
                                             : columnOf(floors[1]) == columnOf(roofs[1]))
                        ? floors[1]
                        : floors[0];
                    InferenceGraph& graph = deduction.graph;
                    graph.chain(roofs[0], x, true, LinkKind::Premise);
                    const int firstFloor = graph.add(candidateNode(
                        floors[0], x, false, LinkKind::Weak, 0, unitAt(sharedUnit(roofs[0], floors[0]))));
                    const int secondFloor = graph.add(candidateNode(
                        floors[1], x, false, LinkKind::Weak, 0, unitAt(sharedUnit(roofs[0], floors[1]))));
                    graph.add(candidateNode(roofs[1], x, true, LinkKind::Strong,
                        linked == floors[0] ? firstFloor : secondFloor,
                        unitAt(rows ? rowUnit(roofs[1]) : columnUnit(roofs[1]))));
                    graph.add(candidateNode(floors[0], y, true, LinkKind::Strong, firstFloor));
                    graph.add(candidateNode(floors[1], y, true, LinkKind::Strong, secondFloor));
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

const TechniqueInfo UniqueRectangleType6 {
    .name = "Unique Rectangle Type 6",
    .family = Family::Uniqueness,
    .score = 45,
    .level = Level::Expert,
    .assumesUniqueness = true,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Four cells in two rows, two columns and two boxes hold the same two candidates; two opposite "
      "ones hold nothing else, and in both rows (or both columns) one of the two digits lies only in "
      "the four cells, as in an X-Wing. Were either of the other two corners to take that digit, both "
      "would, the first two would take the second digit, and the digits could be swapped round the "
      "rectangle: two solutions. So neither of those corners takes it.",
};

} // namespace sudoku::human

// Hidden Rectangle: a corner of a rectangle holds only x and y, and in the
// row and the column of the opposite corner x lies only in the rectangle.
// Were the opposite corner y, the two other corners would be x, the first
// corner y, and the four could swap x and y, a second solution: for a
// puzzle with one solution the opposite corner is not y.

#include "rectangle_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// cells: the corner holding only x and y, the corner in the row of the
// opposite one, the corner in its column, then the opposite corner;
// digits: x (the linked digit), y.
std::string reason(const Deduction& d, Words words)
{
    const int corner = d.cells.at(3);
    const char x = digitChar(d.digits.at(0));
    const char y = digitChar(d.digits.at(1));
    const std::vector<std::uint8_t> inRow { d.cells.at(1), d.cells[3] };
    const std::vector<std::uint8_t> inColumn { d.cells.at(2), d.cells[3] };
    return floorsText(d, 1, words) + ", and " + x + " lies only in " + groupName(inRow, words) + " in "
        + unitName(unitAt(rowUnit(corner))) + " and only in " + groupName(inColumn, words) + " in "
        + unitName(unitAt(columnUnit(corner))) + "; were " + cellName(corner) + " " + y + ", "
        + cellName(d.cells[1]) + " and " + cellName(d.cells[2]) + " would be " + x + " and "
        + cellName(d.cells[0]) + " " + y + ": " + swapText(d) + "; so " + cellName(corner) + " is not " + y
        + std::string(AssumingOneSolution);
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    std::optional<Deduction> found;
    forEachRectangle([&](const Rectangle& rectangle) {
        return forEachRectanglePair(grid, rectangle, [&](int a, int b) {
            for (int k = 0; k < 4; ++k) {
                const int floor = rectangle.corners[k];
                if (grid.at(floor) != pairMask(a, b))
                    continue;
                const int corner = rectangle.corners[3 - k];
                const int inRow = cellAt(rowOf(corner), columnOf(floor));
                const int inColumn = cellAt(rowOf(floor), columnOf(corner));
                for (const int x : { a, b }) {
                    const int y = x == a ? b : a;
                    if (cellsAt(rowUnit(corner), grid.placesOf(rowUnit(corner), x))
                            != (singleCell(corner) | singleCell(inRow))
                        || cellsAt(columnUnit(corner), grid.placesOf(columnUnit(corner), x))
                            != (singleCell(corner) | singleCell(inColumn)))
                        continue;
                    Deduction deduction = rectangleDeduction(
                        HiddenRectangle, { floor, inRow, inColumn, corner }, x, y, rectangle);
                    eliminate(deduction, corner, y);
                    // Were the corner y: the two beside it x, the floor y.
                    InferenceGraph& graph = deduction.graph;
                    graph.chain(corner, y, true, LinkKind::Premise);
                    graph.chain(corner, x, false, LinkKind::Weak);
                    const int rowMate
                        = graph.chain(inRow, x, true, LinkKind::Strong, unitAt(rowUnit(corner)));
                    graph.add(
                        candidateNode(inColumn, x, true, LinkKind::Strong, 1, unitAt(columnUnit(corner))));
                    graph.add(
                        candidateNode(floor, x, false, LinkKind::Weak, rowMate, unitAt(columnUnit(floor))));
                    graph.chain(floor, y, true, LinkKind::Strong);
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

const TechniqueInfo HiddenRectangle {
    .name = "Hidden Rectangle",
    .family = Family::Uniqueness,
    .score = 45,
    .level = Level::Expert,
    .assumesUniqueness = true,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Four cells in two rows, two columns and two boxes hold the same two candidates, and one of them "
      "holds nothing else. In the row and the column of the opposite corner, one of the two digits lies "
      "only in the rectangle. Were that corner to take the other digit, the rest would follow and the "
      "two digits could be swapped round the rectangle: two solutions. So that corner loses the other "
      "digit.",
};

} // namespace sudoku::human

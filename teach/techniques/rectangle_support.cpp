/*
 * Supplies the parts the rectangle techniques have in common. Corners are sorted into floors and
 * roofs, a Deduction is started with its cells, digits and units in a fixed order, and the text
 * functions read that order back. A caller still has to add the changes itself.
 */
#include "rectangle_support.h"

namespace sudoku::human {

std::vector<Unit> rectangleUnits(const Rectangle& rectangle)
{
    // Rows are units 0..8 and columns 9..17, so column1 = 4 becomes unit 13.
    return { unitAt(rectangle.row1), unitAt(rectangle.row2), unitAt(9 + rectangle.column1),
        unitAt(9 + rectangle.column2) };
}

Storeys storeysOf(const PositionAnalysis& grid, const Rectangle& rectangle, CandidateMask pair)
{
    Storeys storeys;
    for (const int cell : rectangle.corners)
        (grid.at(cell) == pair ? storeys.floors : storeys.roofs).push_back(cell);
    return storeys;
}

std::vector<int> roofUnits(int a, int b)
{
    std::vector<int> units { sharedUnit(a, b) };
    // Roofs r1c1 and r1c2 give row 1, then box 1; the second test keeps the box from being listed
    // twice.
    if (boxUnit(a) == boxUnit(b) && units[0] != boxUnit(a))
        units.push_back(boxUnit(a));
    return units;
}

Deduction rectangleDeduction(
    const TechniqueInfo& technique, const std::vector<int>& corners, int x, int y, const Rectangle& rectangle)
{
    Deduction deduction { &technique, {}, {}, {}, rectangleUnits(rectangle), {} };
    for (const int cell : corners)
        deduction.cells.push_back(static_cast<std::uint8_t>(cell));
    deduction.digits = { static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y) };
    return deduction;
}

std::string floorsText(const Deduction& d, int floors, Words words)
{
    const std::vector<std::uint8_t> cells(d.cells.begin(), d.cells.begin() + floors);
    return groupName(cells, words) + (floors == 1 ? " holds only " : " hold only ")
        + digitList(pairMask(d.digits.at(0), d.digits.at(1)));
}

std::string swapText(const Deduction& d)
{
    return "the four cells could swap " + digitList(pairMask(d.digits.at(0), d.digits.at(1)))
        + " in a second solution";
}

} // namespace sudoku::human

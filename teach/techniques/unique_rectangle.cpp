// Unique Rectangle, type 1: four cells in two rows, two columns and two
// boxes; three hold only x and y and the fourth holds them among others. If
// the fourth were x or y as well, the four could swap x and y and the puzzle
// would have two solutions, so for a puzzle with one solution it is neither.

#include "rectangle_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// cells: the three cells holding only x and y, then the fourth; digits: x, y.
std::string reason(const Deduction& d, Words words)
{
    const std::string fourth = cellName(d.cells.at(3));
    return groupName({ d.cells.begin(), d.cells.begin() + 3 }, words) + " hold only "
        + digitList(digitMask(d)) + "; were " + fourth + " " + digitList(digitMask(d), "or")
        + " too, the four cells could swap " + digitList(digitMask(d)) + " in a second solution, so " + fourth
        + " is neither, assuming the puzzle has one solution";
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    std::optional<Deduction> found;
    forEachRectangle([&](const Rectangle& rectangle) {
        int fourth = 0;
        CandidateMask pair = 0;
        int pairs = 0;
        for (const int cell : rectangle.corners) {
            if (candidateCount(grid.at(cell)) == 2 && (pair == 0 || grid.at(cell) == pair)) {
                pair = grid.at(cell);
                ++pairs;
            } else {
                fourth = cell;
            }
        }
        if (pairs != 3 || (grid.at(fourth) & pair) != pair)
            return false;
        Deduction deduction { &UniqueRectangle, {}, {}, {}, rectangleUnits(rectangle), {} };
        for (const int cell : rectangle.corners) {
            if (cell != fourth)
                deduction.cells.push_back(static_cast<std::uint8_t>(cell));
        }
        deduction.cells.push_back(static_cast<std::uint8_t>(fourth));
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if ((pair & digitBit(digit)) != 0) {
                eliminate(deduction, fourth, digit);
                deduction.digits.push_back(static_cast<std::uint8_t>(digit));
            }
        }
        found = std::move(deduction);
        return true;
    });
    return found;
}

} // namespace

const TechniqueInfo UniqueRectangle {
    .name = "Unique Rectangle",
    .family = Family::Uniqueness,
    .score = 45,
    .level = Level::Expert,
    .assumesUniqueness = true,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Four cells in two rows, two columns and two boxes, three of them holding only the same two "
      "candidates. If the fourth took one of those two digits as well, the two digits could be "
      "swapped round the rectangle and the puzzle would have two solutions. For a puzzle with one "
      "solution the fourth cell loses both digits.",
};

} // namespace sudoku::human

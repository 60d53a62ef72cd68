// Unique Rectangle, type 2: two corners of a rectangle on one side hold only
// x and y, the other two (the roofs) only x, y and the same third digit z.
// Were neither roof z, all four would hold only x and y, a pattern with two
// solutions; so for a puzzle with one solution one roof is z, and every
// cell that sees both roofs loses z.

#include "rectangle_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// cells: the two floors, then the two roofs; digits: x, y, z.
std::string reason(const Deduction& d, Words words)
{
    const int z = d.digits.at(2);
    const std::vector<std::uint8_t> roofs { d.cells.at(2), d.cells.at(3) };
    return floorsText(d, 2, words) + " and " + groupName(roofs, words) + " only "
        + digitList(static_cast<CandidateMask>(pairMask(d.digits[0], d.digits[1]) | digitBit(z)))
        + "; were neither " + digitChar(z) + ", " + swapText(d) + ", so " + cellName(roofs[0]) + " or "
        + cellName(roofs[1]) + " is " + digitChar(z) + std::string(AssumingOneSolution);
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    std::optional<Deduction> found;
    forEachRectangle([&](const Rectangle& rectangle) {
        return forEachRectanglePair(grid, rectangle, [&](int x, int y) {
            const CandidateMask pair = pairMask(x, y);
            auto [floors, roofs] = storeysOf(grid, rectangle, pair);
            if (roofs.size() != 2 || opposite(roofs[0], roofs[1]) || grid.at(roofs[0]) != grid.at(roofs[1])
                || candidateCount(grid.at(roofs[0])) != 3)
                return false;
            const int z = bits::LowDigit(static_cast<CandidateMask>(grid.at(roofs[0]) & ~pair));
            const CellSet removed = peersOf(roofs[0]) & peersOf(roofs[1]) & grid.withDigit(z);
            if (removed.empty())
                return false;
            Deduction deduction = rectangleDeduction(
                UniqueRectangleType2, { floors[0], floors[1], roofs[0], roofs[1] }, x, y, rectangle);
            deduction.digits.push_back(static_cast<std::uint8_t>(z));
            eliminate(deduction, removed, z);
            found = std::move(deduction);
            return true;
        });
    });
    return found;
}

} // namespace

const TechniqueInfo UniqueRectangleType2 {
    .name = "Unique Rectangle Type 2",
    .family = Family::Uniqueness,
    .score = 45,
    .level = Level::Expert,
    .assumesUniqueness = true,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Four cells in two rows, two columns and two boxes hold the same two candidates; two of them on "
      "one side hold nothing else, the other two just one more candidate, the same in both. Were "
      "neither of those two to take it, the two digits could be swapped round the rectangle and the "
      "puzzle would have two solutions. So one of them takes the extra digit, and a cell that sees "
      "both loses it.",
};

} // namespace sudoku::human

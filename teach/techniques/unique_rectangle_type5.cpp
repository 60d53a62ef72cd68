// Unique Rectangle, type 5: the corners of a rectangle that do not hold only
// x and y (the roofs: two opposite corners, or three) all hold only x, y
// and the same third digit z. Were no roof z, all four would hold only x and
// y, a pattern with two solutions; so for a puzzle with one solution a roof
// is z, and every cell that sees all of them loses z.

#include "rectangle_support.h"
#include "technique_table.h"

#include <algorithm>

namespace sudoku::human {

namespace {

// cells: the floors (two opposite corners, or one), then the roofs (the
// other two, or three, the one opposite the floor last: so the second and
// third cells share a row or a column only when there are two floors);
// digits: x, y, z.
std::string reason(const Deduction& d, Words words)
{
    const int z = d.digits.at(2);
    const int floors = opposite(d.cells.at(1), d.cells.at(2)) ? 1 : 2;
    std::vector<std::uint8_t> roofs(d.cells.begin() + floors, d.cells.end());
    std::sort(roofs.begin(), roofs.end());
    std::string either;
    for (std::size_t i = 0; i < roofs.size(); ++i)
        either += (i == 0 ? "" : i + 1 == roofs.size() ? " or " : ", ") + cellName(roofs[i]);
    return floorsText(d, floors, words) + " and " + groupName(roofs, words) + " only "
        + digitList(static_cast<CandidateMask>(pairMask(d.digits[0], d.digits[1]) | digitBit(z))) + "; were "
        + (roofs.size() == 2 ? "neither " : "none of them ") + digitChar(z) + ", " + swapText(d) + ", so "
        + either + " is " + digitChar(z) + std::string(AssumingOneSolution);
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    std::optional<Deduction> found;
    forEachRectangle([&](const Rectangle& rectangle) {
        return forEachRectanglePair(grid, rectangle, [&](int x, int y) {
            const CandidateMask pair = pairMask(x, y);
            auto [corners, roofs] = storeysOf(grid, rectangle, pair);
            // Two roofs on one side are type 2.
            if (roofs.size() < 2 || roofs.size() > 3 || (roofs.size() == 2 && !opposite(roofs[0], roofs[1]))
                || candidateCount(grid.at(roofs[0])) != 3)
                return false;
            CellSet removed
                = grid.withDigit(bits::LowDigit(static_cast<CandidateMask>(grid.at(roofs[0]) & ~pair)));
            for (const int roof : roofs) {
                if (grid.at(roof) != grid.at(roofs[0]))
                    return false;
                removed = removed & peersOf(roof);
            }
            if (removed.empty())
                return false;
            const int z = bits::LowDigit(static_cast<CandidateMask>(grid.at(roofs[0]) & ~pair));
            if (roofs.size() == 3) {
                // The roof opposite the floor last.
                std::stable_partition(
                    roofs.begin(), roofs.end(), [&](int roof) { return !opposite(roof, corners[0]); });
            }
            corners.insert(corners.end(), roofs.begin(), roofs.end());
            Deduction deduction = rectangleDeduction(UniqueRectangleType5, corners, x, y, rectangle);
            deduction.digits.push_back(static_cast<std::uint8_t>(z));
            eliminate(deduction, removed, z);
            found = std::move(deduction);
            return true;
        });
    });
    return found;
}

} // namespace

const TechniqueInfo UniqueRectangleType5 {
    .name = "Unique Rectangle Type 5",
    .family = Family::Uniqueness,
    .score = 45,
    .level = Level::Expert,
    .assumesUniqueness = true,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Four cells in two rows, two columns and two boxes hold the same two candidates; one of them, or "
      "two opposite ones, hold nothing else, and the others just one more candidate, the same in all. "
      "Were none of those to take it, the two digits could be swapped round the rectangle and the "
      "puzzle would have two solutions. So one of them takes the extra digit, and a cell that sees all "
      "of them loses it.",
};

} // namespace sudoku::human

// Unique Rectangle, type 3: two corners of a rectangle on one side hold only
// x and y; the other two (the roofs, which share a unit) hold x, y and
// more. Were both roofs x or y, the four could swap x and y, a second
// solution; so for a puzzle with one solution one roof takes one of its
// other digits. The roofs' other digits then act as one cell: with n - 1
// further cells of the unit that hold only n digits among them all, they
// lock those n digits, and the unit's other cells lose them.

#include "rectangle_support.h"
#include "technique_table.h"

#include <algorithm>
#include <utility>

namespace sudoku::human {

namespace {

constexpr std::array<std::string_view, 3> SubsetNames { "a naked pair", "a naked triple", "a naked quad" };

// cells: the two floors, the two roofs, then the other cells of the subset;
// digits: x, y, then the subset's; units: the rectangle's rows and columns,
// then the unit of the subset.
std::string reason(const Deduction& d, Words words)
{
    const std::vector<std::uint8_t> roofs { d.cells.at(2), d.cells.at(3) };
    const std::vector<std::uint8_t> others(d.cells.begin() + 4, d.cells.end());
    CandidateMask subset = 0;
    for (std::size_t i = 2; i < d.digits.size(); ++i)
        subset = static_cast<CandidateMask>(subset | digitBit(d.digits[i]));
    return floorsText(d, 2, words) + "; were " + groupName(roofs, words) + " both "
        + digitList(pairMask(d.digits[0], d.digits[1]), "or") + ", " + swapText(d)
        + ", so one of them is neither, and that one and " + groupName(others, words) + " hold only "
        + digitList(subset) + " in " + unitName(d.units.at(4)) + ": "
        + std::string(SubsetNames.at(others.size() - 1)) + std::string(AssumingOneSolution);
}

// The smallest subset first: the roofs' other digits and `others` further
// cells of a unit the roofs share.
std::optional<Deduction> findWith(const PositionAnalysis& grid, int others)
{
    std::optional<Deduction> found;
    forEachRectangle([&](const Rectangle& rectangle) {
        return forEachRectanglePair(grid, rectangle, [&](int x, int y) {
            const CandidateMask pair = pairMask(x, y);
            auto [floors, roofs] = storeysOf(grid, rectangle, pair);
            if (roofs.size() != 2 || opposite(roofs[0], roofs[1]))
                return false;
            const auto extra = static_cast<CandidateMask>((grid.at(roofs[0]) | grid.at(roofs[1])) & ~pair);
            const std::vector<int> units = roofUnits(roofs[0], roofs[1]);
            for (const int unit : units) {
                std::vector<int> members;
                for (const int cell : UnitCellTable[unit]) {
                    if (cell != roofs[0] && cell != roofs[1] && grid.emptyCells.has(cell)
                        && candidateCount(static_cast<CandidateMask>(grid.at(cell) | extra)) <= others + 1)
                        members.push_back(cell);
                }
                const bool hit = forEachCombination(
                    static_cast<int>(members.size()), others, [&](const std::array<int, 4>& chosen) {
                        CandidateMask subset = extra;
                        CellSet cells;
                        for (int i = 0; i < others; ++i) {
                            subset = static_cast<CandidateMask>(subset | grid.at(members[chosen[i]]));
                            cells.add(members[chosen[i]]);
                        }
                        if (candidateCount(subset) != others + 1)
                            return false;
                        Deduction deduction = rectangleDeduction(UniqueRectangleType3,
                            { floors[0], floors[1], roofs[0], roofs[1] }, x, y, rectangle);
                        const CellSet rest = unitSet(unit).without(cells).without(
                            singleCell(roofs[0]) | singleCell(roofs[1]));
                        for (int digit = 1; digit <= DigitCount; ++digit) {
                            if ((subset & digitBit(digit)) == 0)
                                continue;
                            deduction.digits.push_back(static_cast<std::uint8_t>(digit));
                            eliminate(deduction, rest & grid.withDigit(digit), digit);
                        }
                        if (deduction.changes.empty())
                            return false;
                        std::sort(deduction.changes.begin(), deduction.changes.end(),
                            [](const Change& a, const Change& b) {
                                return std::pair(a.cell, a.digit) < std::pair(b.cell, b.digit);
                            });
                        addCells(deduction, cells);
                        deduction.units.push_back(unitAt(unit));
                        if (others > 1)
                            deduction.score = UniqueRectangleType3.score + others - 1;
                        found = std::move(deduction);
                        return true;
                    });
                if (hit)
                    return true;
            }
            return false;
        });
    });
    return found;
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    for (int others = 1; others <= 3; ++others) {
        if (std::optional<Deduction> deduction = findWith(grid, others))
            return deduction;
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo UniqueRectangleType3 {
    .name = "Unique Rectangle Type 3",
    .family = Family::Uniqueness,
    .score = 45,
    .level = Level::Expert,
    .assumesUniqueness = true,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Four cells in two rows, two columns and two boxes hold the same two candidates; two of them on "
      "one side hold nothing else. Were the other two to take only those two digits, they could be "
      "swapped round the rectangle and the puzzle would have two solutions, so one of them takes one of "
      "its other candidates. Those extra candidates act as one cell: with other cells of a unit the two "
      "share they can form a naked subset, and the rest of that unit loses its digits.",
};

} // namespace sudoku::human

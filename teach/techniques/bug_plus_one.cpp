// BUG+1: every empty cell but one holds two candidates, and every candidate
// lies exactly twice in each of its units except one digit of that one cell,
// which lies three times in its row, column and box. Without that digit there
// the board is a pattern with no single solution, so for a puzzle with one
// solution the cell holds it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::string reason(const Deduction& d, Words)
{
    const std::string cell = cellName(d.cells.at(0));
    const char digit = digitChar(d.digits.at(0));
    return "every empty cell but " + cell + " holds two candidates, and " + digit + " lies three times in "
        + unitName(d.units.at(0)) + ", " + unitName(d.units.at(1)) + " and " + unitName(d.units.at(2))
        + "; any other digit there would leave every candidate twice in each unit, a pattern with two "
          "solutions or none; so, assuming the puzzle has one solution, "
        + cell + " is " + digit;
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    int extra = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!grid.emptyCells.has(cell))
            continue;
        const int count = candidateCount(grid.at(cell));
        if (count == 2)
            continue;
        if (count != 3 || extra != 0)
            return std::nullopt;
        extra = cell;
    }
    if (extra == 0)
        return std::nullopt;
    const std::array<int, 3> units { rowUnit(extra), columnUnit(extra), boxUnit(extra) };
    int digit = 0;
    for (int d = 1; d <= DigitCount; ++d) {
        if (!grid.has(extra, d))
            continue;
        bool thrice = true;
        for (const int unit : units)
            thrice = thrice && bits::NumBitsSet(grid.placesOf(unit, d)) == 3;
        if (thrice) {
            if (digit != 0)
                return std::nullopt;
            digit = d;
        }
    }
    if (digit == 0)
        return std::nullopt;
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (int d = 1; d <= DigitCount; ++d) {
            const int count = bits::NumBitsSet(grid.placesOf(unit, d));
            const bool extraPlace = d == digit && (unit == units[0] || unit == units[1] || unit == units[2]);
            const bool allowed = extraPlace ? count == 3 : count == 0 || count == 2;
            if (!allowed)
                return std::nullopt;
        }
    }
    const auto cell = static_cast<std::uint8_t>(extra);
    const auto placed = static_cast<std::uint8_t>(digit);
    return Deduction { &BugPlusOne, { { Change::Kind::Placement, cell, placed } }, { cell }, { placed },
        { unitAt(units[0]), unitAt(units[1]), unitAt(units[2]) }, {} };
}

} // namespace

const TechniqueInfo BugPlusOne {
    .name = "BUG+1",
    .family = Family::Uniqueness,
    .score = 56,
    .level = Level::Expert,
    .assumesUniqueness = true,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Every empty cell holds two candidates but one, which holds three: a bivalue universal grave "
      "plus one. Were that cell to take either of the digits that appear there only twice in its "
      "units, every cell would be left with a pair that could be swapped, and the puzzle would have "
      "more than one solution. So for a puzzle with one solution the cell takes its third digit.",
};

} // namespace sudoku::human

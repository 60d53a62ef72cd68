// 2-String Kite: a digit lies in exactly two cells of a row and exactly two
// cells of a column, and one end of each stands in the same box. Those two
// ends cannot both hold the digit, so one of the far ends does: the cell
// that sees both far ends loses it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    for (int digit = 1; digit <= DigitCount; ++digit) {
        for (int row = 0; row < 9; ++row) {
            const CellSet rowCells = cellsAt(row, grid.placesOf(row, digit));
            if (rowCells.count() != 2)
                continue;
            for (int column = 9; column < 18; ++column) {
                const CellSet columnCells = cellsAt(column, grid.placesOf(column, digit));
                if (columnCells.count() != 2 || !(rowCells & columnCells).empty())
                    continue;
                for (const int nearA : { rowCells.first(), rowCells.last() }) {
                    for (const int nearB : { columnCells.first(), columnCells.last() }) {
                        if (boxIndexOf(nearA) != boxIndexOf(nearB))
                            continue;
                        const int farA = nearA == rowCells.first() ? rowCells.last() : rowCells.first();
                        const int farB
                            = nearB == columnCells.first() ? columnCells.last() : columnCells.first();
                        const CellSet removed = peersOf(farA) & peersOf(farB) & grid.withDigit(digit);
                        if (removed.empty())
                            continue;
                        return twoStrongLinks(TwoStringKite, digit, removed, { farA, nearA, nearB, farB },
                            unitAt(row), unitAt(column), unitAt(boxUnit(nearA)));
                    }
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo TwoStringKite {
    .name = "2-String Kite",
    .family = Family::SingleDigitPatterns,
    .score = 41,
    .level = Level::Hard,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &twoStrongLinksReason,
    .find = &find,
    .description
    = "A digit with only two places in a row and only two in a column, one end of each inside the "
      "same box. The box holds the digit once, so at most one of those two ends has it and one of "
      "the two far ends does: a cell that sees both far ends loses the digit.",
};

} // namespace sudoku::human

// Claiming (box-line reduction): in a row or column, a digit lies only in
// cells of one box, so the rest of that box loses it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::string reason(const Deduction& d)
{
    return "in " + unitName(d.units.at(0)) + ", " + digitChar(d.digits.at(0)) + " lies only in "
        + groupName(d.cells) + (d.cells.size() == 2 ? ", both in " : ", all in ") + unitName(d.units.at(1));
}

std::optional<Deduction> find(const Grid& position)
{
    const CandidateGrid grid(position);
    for (int line = 0; line < 18; ++line) {
        for (int digit = 1; digit <= DigitCount; ++digit) {
            const CellSet cells = cellsAt(line, grid.placesOf(line, digit));
            if (cells.count() < 2)
                continue;
            const int box = boxUnit(cells.first());
            const CellSet boxCells = unitSet(box);
            if (!cells.without(boxCells).empty())
                continue;
            const CellSet removed = (boxCells & grid.withDigit(digit)).without(cells);
            if (removed.empty())
                continue;
            Deduction deduction { &Claiming, {}, {}, { static_cast<std::uint8_t>(digit) },
                { unitAt(line), unitAt(box) }, {} };
            eliminate(deduction, removed, digit);
            addCells(deduction, cells);
            return deduction;
        }
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo Claiming { "Claiming", 2, 28, false, false, &reason, &find };

} // namespace sudoku::human

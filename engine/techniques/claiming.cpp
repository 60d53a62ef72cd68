// Claiming (box-line reduction): in a row or column, a digit lies only in
// cells of one box, so the rest of that box loses it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    const CandidateGrid grid(position);
    for (int line = 0; line < 18; ++line) {
        for (int digit = 1; digit <= DigitCount; ++digit) {
            const CellSet cells = cellsAt(line, grid.placesOf(line, digit));
            if (cells.count() < 2)
                continue;
            if (auto deduction = lockedCandidates(grid, Claiming, line, boxUnit(cells.first()), digit, cells))
                return deduction;
        }
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo Claiming { "Claiming", 2, 28, false, false, &lockedCandidatesReason, &find };

} // namespace sudoku::human

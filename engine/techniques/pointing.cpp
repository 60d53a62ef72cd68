// Pointing: in a box, a digit lies only in two or three cells of one row or
// column, so the rest of that line loses it. (The solving loop's own pointing
// takes two cells only.)

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    const CandidateGrid grid(position);
    for (int box = 18; box < UnitCount; ++box) {
        for (int digit = 1; digit <= DigitCount; ++digit) {
            const CellSet cells = cellsAt(box, grid.placesOf(box, digit));
            if (cells.count() < 2)
                continue;
            const int first = cells.first();
            for (const int line : { rowUnit(first), columnUnit(first) }) {
                if (auto deduction = lockedCandidates(grid, Pointing, box, line, digit, cells))
                    return deduction;
            }
        }
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo Pointing { "Pointing", 1, 26, false, false, &lockedCandidatesReason, &find };

} // namespace sudoku::human

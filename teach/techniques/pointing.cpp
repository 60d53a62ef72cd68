// Pointing: in a box, a digit lies only in two or three cells of one row or
// column, so the rest of that line loses it. (The solving loop's own pointing
// takes two cells only.)

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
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

// The solving loop's pointing names its two cells one by one.
std::string reason(const Deduction& d, Words words)
{
    if (!d.byLoop)
        return lockedCandidatesReason(d, words);
    return "in " + unitName(d.units.at(0)) + ", " + theDigits(digitMask(d), words) + " lies only in "
        + cellName(d.cells.at(0)) + " and " + cellName(d.cells.at(1)) + ", both in "
        + unitName(d.units.at(1));
}

} // namespace

const TechniqueInfo Pointing {
    .name = "Pointing",
    .family = Family::Intersections,
    .score = 26,
    .level = Level::Medium,
    .assumesUniqueness = false,
    .inSolvingLoop = true,
    .reason = &reason,
    .find = &find,
    .description = "When a digit's places in a box all lie in one row (or one column), the box's copy of the "
                   "digit sits in that line. So no cell of that line outside the box can hold it.",
};

} // namespace sudoku::human

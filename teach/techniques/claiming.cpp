// Claiming (box-line reduction): in a row or column, a digit lies only in
// cells of one box, so the rest of that box loses it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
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

const TechniqueInfo Claiming {
    .name = "Claiming",
    .family = Family::Intersections,
    .score = 28,
    .level = Level::Medium,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &lockedCandidatesReason,
    .find = &find,
    .description
    = "When a digit's places in a row (or a column) all lie inside one box, the row gets its copy "
      "of the digit from that box. The box then has its copy in that row, so the box's cells off "
      "the row lose the digit.",
};

} // namespace sudoku::human

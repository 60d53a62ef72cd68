// Naked Triple: three cells of one unit hold only three digits between them, so
// the unit's other cells lose those digits. Any three cells of the unit, not
// only neighbours.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findNakedSubset(grid, 3, NakedTriple);
}

} // namespace

const TechniqueInfo NakedTriple {
    .name = "Naked Triple",
    .family = Family::Subsets,
    .score = 36,
    .level = Level::Hard,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &nakedSubsetReason,
    .find = &find,
    .description
    = "Three cells of a row, column or box that hold only three digits between them (a cell need "
      "not hold all three) take those three digits. The unit's other cells lose them.",
};

} // namespace sudoku::human

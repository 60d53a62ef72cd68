// Naked Quad: four cells of one unit hold only four digits between them, so
// the unit's other cells lose those digits. Any four cells of the unit, not
// only neighbours.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findNakedSubset(grid, 4, NakedQuad);
}

} // namespace

const TechniqueInfo NakedQuad {
    .name = "Naked Quad",
    .family = Family::Subsets,
    .score = 50,
    .level = Level::Expert,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &nakedSubsetReason,
    .find = &find,
    .description
    = "Four cells of a row, column or box that hold only four digits between them take those four "
      "digits. The unit's other cells lose them.",
};

} // namespace sudoku::human

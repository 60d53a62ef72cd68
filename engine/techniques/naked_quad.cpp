// Naked Quad: four cells of one unit hold only four digits between them, so
// the unit's other cells lose those digits. Any four cells of the unit, not
// only neighbours.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    return findNakedSubset(position, 4, NakedQuad);
}

} // namespace

const TechniqueInfo NakedQuad { "Naked Quad", 15, 50, false, false, &nakedSubsetReason, &find };

} // namespace sudoku::human

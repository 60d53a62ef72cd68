// Naked Pair: two cells of one unit hold only two digits between them, so
// the unit's other cells lose those digits. Any two cells of the unit, not
// only neighbours.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    return findNakedSubset(position, 2, NakedPair);
}

} // namespace

const TechniqueInfo NakedPair { "Naked Pair", 3, 30, false, false, &nakedSubsetReason, &find };

} // namespace sudoku::human

// Naked Triple: three cells of one unit hold only three digits between them, so
// the unit's other cells lose those digits. Any three cells of the unit, not
// only neighbours.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    return findNakedSubset(position, 3, NakedTriple);
}

} // namespace

const TechniqueInfo NakedTriple { "Naked Triple", 6, 36, false, false, &nakedSubsetReason, &find };

} // namespace sudoku::human

// Hidden Pair: in one unit, two digits lie only in the same two cells, so
// those cells lose every other candidate. Rows, columns and boxes.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    return findHiddenSubset(position, 2, HiddenPair);
}

} // namespace

const TechniqueInfo HiddenPair { "Hidden Pair", 5, 34, false, false, &hiddenSubsetReason, &find };

} // namespace sudoku::human

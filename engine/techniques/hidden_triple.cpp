// Hidden Triple: in one unit, three digits lie only in the same three cells, so
// those cells lose every other candidate. Rows, columns and boxes.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    return findHiddenSubset(position, 3, HiddenTriple);
}

} // namespace

const TechniqueInfo HiddenTriple { "Hidden Triple", 8, 40, false, false, &hiddenSubsetReason, &find };

} // namespace sudoku::human

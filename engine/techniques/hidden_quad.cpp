// Hidden Quad: in one unit, four digits lie only in the same four cells, so
// those cells lose every other candidate. Rows, columns and boxes.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    return findHiddenSubset(position, 4, HiddenQuad);
}

} // namespace

const TechniqueInfo HiddenQuad { "Hidden Quad", 17, 54, false, false, &hiddenSubsetReason, &find };

} // namespace sudoku::human

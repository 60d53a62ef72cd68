// X-Wing: a digit lies in two rows only within the same two columns (or
// in two columns only within two rows); it fills those columns from
// these rows, so the columns' other cells lose it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    return findFish(position, 2, XWing);
}

} // namespace

const TechniqueInfo XWing { "X-Wing", 4, 32, false, false, &fishReason, &find };

} // namespace sudoku::human

// Swordfish: a digit lies in three rows only within the same three columns (or
// in three columns only within three rows); it fills those columns from
// these rows, so the columns' other cells lose it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    return findFish(position, 3, Swordfish);
}

} // namespace

const TechniqueInfo Swordfish { "Swordfish", 7, 38, false, false, &fishReason, &find };

} // namespace sudoku::human

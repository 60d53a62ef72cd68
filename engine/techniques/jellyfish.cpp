// Jellyfish: a digit lies in four rows only within the same four columns (or
// in four columns only within four rows); it fills those columns from
// these rows, so the columns' other cells lose it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const Grid& position)
{
    return findFish(position, 4, Jellyfish);
}

} // namespace

const TechniqueInfo Jellyfish { "Jellyfish", 16, 52, false, false, &fishReason, &find };

} // namespace sudoku::human

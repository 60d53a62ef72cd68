// X-Wing: a digit lies in two rows only within the same two columns (or
// in two columns only within two rows); it fills those columns from
// these rows, so the columns' other cells lose it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findFish(grid, 2, XWing);
}

} // namespace

const TechniqueInfo XWing {
    .name = "X-Wing",
    .family = Family::Fish,
    .score = 32,
    .level = Level::Medium,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &fishReason,
    .find = &find,
    .description
    = "A digit with only two places in each of two rows, in the same two columns: the digit fills "
      "two opposite corners of that rectangle. Either way each of the two columns has its copy in "
      "those rows, so the other cells of the two columns lose the digit. The same holds with rows "
      "and columns swapped.",
};

} // namespace sudoku::human

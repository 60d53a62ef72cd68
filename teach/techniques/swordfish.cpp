// Swordfish: a digit lies in three rows only within the same three columns (or
// in three columns only within three rows); it fills those columns from
// these rows, so the columns' other cells lose it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findFish(grid, 3, Swordfish);
}

} // namespace

const TechniqueInfo Swordfish {
    .name = "Swordfish",
    .family = Family::Fish,
    .score = 38,
    .level = Level::Hard,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &fishReason,
    .find = &find,
    .description
    = "An X-Wing with three lines: a digit whose places in three rows all lie in the same three "
      "columns. The three rows take their copies of the digit in those columns, so the other cells "
      "of the three columns lose it. The same holds with rows and columns swapped.",
};

} // namespace sudoku::human

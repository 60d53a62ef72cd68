// Jellyfish: a digit lies in four rows only within the same four columns (or
// in four columns only within four rows); it fills those columns from
// these rows, so the columns' other cells lose it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findFish(grid, 4, Jellyfish);
}

} // namespace

const TechniqueInfo Jellyfish {
    .name = "Jellyfish",
    .family = Family::Fish,
    .score = 52,
    .level = Level::Expert,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &fishReason,
    .find = &find,
    .description
    = "The fish of four lines: a digit whose places in four rows all lie in the same four columns. "
      "The four rows take their copies of the digit in those columns, one each, so the other cells "
      "of the four columns lose it. The same holds with rows and columns swapped.",
};

} // namespace sudoku::human

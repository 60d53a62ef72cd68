// Hidden Triple: in one unit, three digits lie only in the same three cells, so
// those cells lose every other candidate. Rows, columns and boxes.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findHiddenSubset(grid, 3, HiddenTriple);
}

} // namespace

const TechniqueInfo HiddenTriple {
    .name = "Hidden Triple",
    .family = Family::Subsets,
    .score = 40,
    .level = Level::Hard,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &hiddenSubsetReason,
    .find = &find,
    .description = "Three digits that can go only in the same three cells of a row, column or box must fill "
                   "those cells (a cell need not hold all three). The three cells' other candidates can go.",
};

} // namespace sudoku::human

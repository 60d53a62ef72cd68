// Hidden Quad: in one unit, four digits lie only in the same four cells, so
// those cells lose every other candidate. Rows, columns and boxes.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findHiddenSubset(grid, 4, HiddenQuad);
}

} // namespace

const TechniqueInfo HiddenQuad {
    .name = "Hidden Quad",
    .family = Family::Subsets,
    .score = 54,
    .level = Level::Expert,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &hiddenSubsetReason,
    .find = &find,
    .description
    = "Four digits that can go only in the same four cells of a row, column or box must fill those "
      "cells. The four cells' other candidates can go.",
};

} // namespace sudoku::human

// Sashimi X-Wing: a finned X-Wing one of whose rows keeps only one place in the
// two columns besides its fins; the fins stand in for the missing corner.
// Scored as the X-chain through its base lines, two nodes a line.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findFish(grid, 2, SashimiXWing, Fins::Sashimi);
}

} // namespace

const TechniqueInfo SashimiXWing {
    .name = "Sashimi X-Wing",
    .family = Family::Fish,
    .score = 66,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &finnedFishReason,
    .find = &find,
    .description
    = "A finned X-Wing with a corner missing: one of the two rows has only one place in the two "
      "columns, and its other places (the fins) lie in one box. If no fin holds the digit that row "
      "takes it in its one column and the other row takes the other column; if a fin does, every "
      "cell that sees the fin loses it. So a cell of the two columns inside the fins' box loses the "
      "digit either way; the same holds with rows and columns swapped.",
};

} // namespace sudoku::human

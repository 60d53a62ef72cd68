// Sashimi Swordfish: a finned Swordfish one of whose rows keeps only one place
// in the covering columns besides its fins.
// Scored as the X-chain through its base lines, two nodes a line.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findFish(grid, 3, SashimiSwordfish, Fins::Sashimi);
}

} // namespace

const TechniqueInfo SashimiSwordfish {
    .name = "Sashimi Swordfish",
    .family = Family::Fish,
    .score = 66,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &finnedFishReason,
    .find = &find,
    .description
    = "A finned Swordfish with a place missing: one of the three rows has only one place in the "
      "three columns besides its fins, which lie in one box. If no fin holds the digit the three "
      "rows fill the three columns; if a fin does, every cell that sees the fin loses it. So a cell "
      "of the three columns inside the fins' box loses the digit either way; the same holds with "
      "rows and columns swapped.",
};

} // namespace sudoku::human

// Sashimi Jellyfish: a finned Jellyfish one of whose rows keeps only one place
// in the covering columns besides its fins.
// Scored as the X-chain through its base lines, two nodes a line.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findFish(grid, 4, SashimiJellyfish, Fins::Sashimi);
}

} // namespace

const TechniqueInfo SashimiJellyfish {
    .name = "Sashimi Jellyfish",
    .family = Family::Fish,
    .score = 66,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &finnedFishReason,
    .find = &find,
    .description
    = "A finned Jellyfish with a place missing: one of the four rows has only one place in the four "
      "columns besides its fins, which lie in one box. If no fin holds the digit the four rows fill "
      "the four columns; if a fin does, every cell that sees the fin loses it. So a cell of the "
      "four columns inside the fins' box loses the digit either way; the same holds with rows and "
      "columns swapped.",
};

} // namespace sudoku::human

// Finned Jellyfish: a Jellyfish whose rows hold the digit in a few more cells
// (the fins), all inside one box. Either a fin holds the digit or the
// Jellyfish does; a cell of the covering columns inside the fins' box loses it.
// Scored as the X-chain through its base lines, two nodes a line.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findFish(grid, 4, FinnedJellyfish, Fins::Finned);
}

} // namespace

const TechniqueInfo FinnedJellyfish {
    .name = "Finned Jellyfish",
    .family = Family::Fish,
    .score = 66,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &finnedFishReason,
    .find = &find,
    .description
    = "A Jellyfish with extra places, the fins: in four rows a digit lies only in the same four "
      "columns, except for a few more places all inside one box. If no fin holds the digit the "
      "Jellyfish stands and the four columns lose it elsewhere; if a fin does, every cell that sees "
      "the fin loses it. So a cell of the four columns inside the fins' box loses the digit either "
      "way; the same holds with rows and columns swapped.",
};

} // namespace sudoku::human

// Finned X-Wing: an X-Wing whose two rows hold a digit in the same two columns and, in one
// row, in a few more cells (the fins) all inside one box. Either a fin holds
// the digit or the X-Wing does; a cell of the two columns inside the fins'
// box sees both, so it loses the digit.
// Scored as the X-chain through its base lines, two nodes a line.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findFish(grid, 2, FinnedXWing, Fins::Finned);
}

} // namespace

const TechniqueInfo FinnedXWing {
    .name = "Finned X-Wing",
    .family = Family::Fish,
    .score = 66,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &finnedFishReason,
    .find = &find,
    .description
    = "An X-Wing with extra places, the fins: in two rows a digit lies only in the same two "
      "columns, except for a few more places all inside one box. If no fin holds the digit the "
      "X-Wing stands and the two columns lose it elsewhere; if a fin does, every cell that sees the "
      "fin loses it. So a cell of the two columns that also lies in the fins' box loses the digit "
      "either way; the same holds with rows and columns swapped.",
};

} // namespace sudoku::human

// Grouped X-Chain: an X-Chain whose nodes may be groups, the places of the
// digit where a box meets a row or column (written r4c45): a group holds the
// digit when one of its cells does. The shortest chain with a group is given.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findDigitChain(grid, GroupedXChain, true);
}

} // namespace

const TechniqueInfo GroupedXChain {
    .name = "Grouped X-Chain",
    .family = Family::SingleDigitPatterns,
    .score = 66,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &digitChainText,
    .find = &find,
    .description
    = "An X-Chain in which a link may join a group: the places of the digit where a box meets a row "
      "or column, written r4c45, which holds the digit when one of its cells does. '=' joins two "
      "nodes that are together the digit's only places in a unit, '-' two nodes in one unit. One of "
      "the chain's two ends holds the digit, so a cell that sees every cell of both ends loses it.",
};

} // namespace sudoku::human

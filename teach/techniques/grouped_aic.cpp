// Grouped AIC: an alternating inference chain that also passes through
// groups (a digit's places where a box meets a line, taken together) and
// almost locked sets (n cells holding n + 1 digits: kept from one of them,
// they hold each of the others). The shortest chain with at least one such
// node is given; chains of single candidates alone are AICs.

#include "chain_network.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// graph: the chain, first node off (the premise) to last node on; digits:
// the ends' digits. Its words are chainReason's.
std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return shortestEndChain(grid, GroupedAIC, true);
}

std::optional<Deduction> findBelow(const PositionAnalysis& grid, int below)
{
    return shortestEndChain(grid, GroupedAIC, true, longestChainBelow(GroupedAIC, below));
}

} // namespace

const TechniqueInfo GroupedAIC {
    .name = "Grouped AIC",
    .family = Family::Chains,
    .score = 71,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &chainReason,
    .find = &find,
    .findBelow = &findBelow,
    .description
    = "An alternating inference chain whose links may also join groups, a digit's two or three places where "
      "a box meets a line, taken together, and almost locked sets, n cells holding n + 1 digits. A set "
      "kept from one of its digits holds each of the others, so it passes the chain on from one digit to "
      "another. As in any such chain one of the two ends is true, and a candidate that sees both loses.",
};

} // namespace sudoku::human

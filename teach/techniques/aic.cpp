// AIC, an alternating inference chain: candidates joined by links that
// alternate strong (one of the two is true) and weak (not both are true).
// If the first candidate is false, the strong link after it makes the next
// one true, the weak link after that the next false, and so on to the last,
// which is true. So the first or the last is true, and a candidate that
// cannot stand beside either loses. The shortest such chain is given.

#include "chain_network.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// graph: the chain, first node off (the premise) to last node on; digits:
// the ends' digits. Its words are chainReason's.
std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return shortestEndChain(grid, AIC, false);
}

std::optional<Deduction> findBelow(const PositionAnalysis& grid, int below)
{
    return shortestEndChain(grid, AIC, false, longestChainBelow(AIC, below));
}

} // namespace

const TechniqueInfo AIC {
    .name = "AIC",
    .family = Family::Chains,
    .score = 70,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &chainReason,
    .find = &find,
    .findBelow = &findBelow,
    .description
    = "An alternating inference chain: candidates joined by links that are in turn strong (if one is false "
      "the other is true: a digit's two places in a unit, a cell's two candidates) and weak (they cannot "
      "both be true). If the first candidate is false, each link in turn decides the next, and the last "
      "candidate is true. So one of the two ends is true, and a candidate that cannot stand beside either "
      "end is removed.",
};

} // namespace sudoku::human

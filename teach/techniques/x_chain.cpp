// X-Chain: places of one digit linked strongly (the digit's only two places
// in a unit) and weakly (two places in one unit) by turns, starting and
// ending with a strong link. If the first is not the digit the second is,
// so the third is not, and so on to the last: one of the two ends holds it,
// and a cell that sees both loses it. Skyscraper and 2-String Kite are its
// shortest cases; the shortest chain is given.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findDigitChain(grid, XChain, false);
}

} // namespace

const TechniqueInfo XChain {
    .name = "X-Chain",
    .family = Family::SingleDigitPatterns,
    .score = 66,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &digitChainText,
    .find = &find,
    .description
    = "A chain of places of one digit, read as 7 r1c1=r1c8-r5c8=r5c5: '=' joins the digit's only "
      "two places in a row, column or box, so if one is not 7 the other is; '-' joins two places "
      "in one unit, so if one is 7 the other is not. Starting and ending with '=', the chain shows "
      "that if its first cell is not the digit its last cell is. So one of the two ends holds the "
      "digit, and a cell that sees both loses it.",
};

} // namespace sudoku::human

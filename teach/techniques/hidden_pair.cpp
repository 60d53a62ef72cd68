// Hidden Pair: in one unit, two digits lie only in the same two cells, so
// those cells lose every other candidate. Rows, columns and boxes.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findHiddenSubset(grid, 2, HiddenPair);
}

// The solving loop's pair names its two digits and cells one by one.
std::string reason(const Deduction& d, Words words)
{
    if (!d.byLoop)
        return hiddenSubsetReason(d, words);
    return "in " + unitName(d.units.at(0)) + ", " + (words == Words::Plain ? "the digits " : "")
        + digitChar(d.digits.at(0)) + " and " + digitChar(d.digits.at(1)) + " lie only in "
        + cellName(d.cells.at(0)) + " and " + cellName(d.cells.at(1));
}

} // namespace

const TechniqueInfo HiddenPair {
    .name = "Hidden Pair",
    .family = Family::Subsets,
    .score = 34,
    .level = Level::Medium,
    .assumesUniqueness = false,
    .inSolvingLoop = true,
    .reason = &reason,
    .find = &find,
    .description
    = "When two digits can go only in the same two cells of a row, column or box, those two cells "
      "must hold them, one each. Whatever else the two cells hold can go.",
};

} // namespace sudoku::human

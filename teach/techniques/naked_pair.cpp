// Naked Pair: two cells of one unit hold only two digits between them, so
// the unit's other cells lose those digits. Any two cells of the unit, not
// only neighbours.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    return findNakedSubset(grid, 2, NakedPair);
}

// The solving loop's pair names its two cells and digits one by one.
std::string reason(const Deduction& d, Words words)
{
    if (!d.byLoop)
        return nakedSubsetReason(d, words);
    return cellName(d.cells.at(0)) + " and " + cellName(d.cells.at(1)) + " hold only "
        + digitChar(d.digits.at(0)) + " and " + digitChar(d.digits.at(1)) + " in " + unitName(d.units.at(0));
}

} // namespace

const TechniqueInfo NakedPair {
    .name = "Naked Pair",
    .family = Family::Subsets,
    .score = 30,
    .level = Level::Medium,
    .assumesUniqueness = false,
    .inSolvingLoop = true,
    .reason = &reason,
    .find = &find,
    .description = "Two cells of a row, column or box that hold only the same two candidates take those two "
                   "digits between them, one each. No other cell of that unit can hold either digit.",
};

} // namespace sudoku::human

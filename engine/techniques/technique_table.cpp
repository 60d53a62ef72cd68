/*
 * Holds one fixed array of technique pointers and serves it two ways: whole, as a span, or
 * searched from the top for the first technique that finds a deduction.
 */
#include "technique_table.h"

#include <array>

namespace sudoku::human {

namespace {

// Size and rows must change together: a row too few leaves a null pointer for the search to
// dereference.
const std::array<const TechniqueInfo*, 20> Table {
    &Pointing,
    &Claiming,
    &NakedPair,
    &XWing,
    &HiddenPair,
    &NakedTriple,
    &Swordfish,
    &HiddenTriple,
    &Skyscraper,
    &TwoStringKite,
    &XYWing,
    &WWing,
    &XYZWing,
    &UniqueRectangle,
    &NakedQuad,
    &Jellyfish,
    &HiddenQuad,
    &BugPlusOne,
    &SimpleColouring,
    &XYChain,
};

} // namespace

std::span<const TechniqueInfo* const> humanTechniques()
{
    return Table;
}

std::optional<Deduction> simplestHumanDeduction(const Grid& position, bool uniquenessAllowed)
{
    for (const TechniqueInfo* technique : Table) {
        if (technique->assumesUniqueness && !uniquenessAllowed)
            continue;
        if (std::optional<Deduction> deduction = technique->find(position))
            return deduction;
    }
    return std::nullopt;
}

} // namespace sudoku::human

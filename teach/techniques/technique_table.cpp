#include "technique_table.h"

#include "technique_registry.h"
#include "technique_support.h"

#include <vector>

namespace sudoku::human {

std::span<const TechniqueInfo* const> humanTechniques()
{
    static const std::vector<const TechniqueInfo*> withFinders = [] {
        std::vector<const TechniqueInfo*> techniques;
        for (const TechniqueInfo* technique : techniqueRegistry()) {
            if (technique->find != nullptr)
                techniques.push_back(technique);
        }
        return techniques;
    }();
    return withFinders;
}

std::optional<Deduction> simplestHumanDeduction(const Grid& position, bool uniquenessAllowed)
{
    // Simplest by the deduction's own score (a chain's grows with its
    // length). Base scores never fall along the registry and a deduction
    // never scores below its technique; among equal scores the earlier
    // technique keeps its place. So once the next technique's base reaches
    // the best found, nothing after it can take that place.
    const PositionAnalysis analysis(position);
    std::optional<Deduction> best;
    int bestScore = 0;
    for (const TechniqueInfo* technique : humanTechniques()) {
        if (best && technique->score >= bestScore)
            break;
        if ((technique->assumesUniqueness || technique->onlyWithOneSolution) && !uniquenessAllowed)
            continue;
        std::optional<Deduction> deduction = best && technique->findBelow != nullptr
            ? technique->findBelow(analysis, bestScore)
            : technique->find(analysis);
        if (deduction) {
            if (!best || scoreOf(*deduction) < bestScore) {
                bestScore = scoreOf(*deduction);
                best = std::move(deduction);
            }
        }
    }
    return best;
}

} // namespace sudoku::human

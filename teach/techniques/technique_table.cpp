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
    const PositionAnalysis analysis(position);
    for (const TechniqueInfo* technique : humanTechniques()) {
        if (technique->assumesUniqueness && !uniquenessAllowed)
            continue;
        if (std::optional<Deduction> deduction = technique->find(analysis))
            return deduction;
    }
    return std::nullopt;
}

} // namespace sudoku::human

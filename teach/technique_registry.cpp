/*
 * Keeps the one ordered list of techniques and answers lookups in it by address, by name and by
 * position, along with the texts for levels and families and the score a chain gains from its
 * length. The list holds pointers to constants defined elsewhere, so a technique is recognised by
 * its identity and a copy of its TechniqueInfo would not be found.
 */
#include "technique_registry.h"

#include "loop_techniques.h"
#include "techniques/technique_table.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace sudoku {

namespace {

// The order of rows is data: techniqueOrder returns the index, so a row put in the middle raises
// the order of all those after it.
const auto Registry = std::to_array<const TechniqueInfo*>({
    &CandidateScanTechnique,
    &HiddenSingleTechnique,
    &NakedSingleTechnique,
    &human::Pointing,
    &BandSegmentTechnique,
    &human::Claiming,
    &human::NakedPair,
    &human::XWing,
    &human::HiddenPair,
    &human::NakedTriple,
    &human::Swordfish,
    &human::HiddenTriple,
    &human::Skyscraper,
    &human::TwoStringKite,
    &human::XYWing,
    &human::XYZWing,
    &human::UniqueRectangle,
    &human::UniqueRectangleType2,
    &human::UniqueRectangleType3,
    &human::UniqueRectangleType4,
    &human::UniqueRectangleType5,
    &human::UniqueRectangleType6,
    &human::HiddenRectangle,
    &human::NakedQuad,
    &human::SueDeCoq,
    &human::Jellyfish,
    &human::HiddenQuad,
    &human::BugPlusOne,
    &human::SimpleColouring,
    &human::XYChain,
    &human::EmptyRectangle,
    &human::FinnedXWing,
    &human::SashimiXWing,
    &human::FinnedSwordfish,
    &human::SashimiSwordfish,
    &human::FinnedJellyfish,
    &human::SashimiJellyfish,
    &human::XChain,
    &human::GroupedXChain,
    &human::WWing,
    &human::AIC,
    &human::NiceLoop,
    &human::ALSXZ,
    &human::GroupedAIC,
    &human::ALSXYWing,
    &human::DeathBlossom,
    &human::ContradictionForcingChain,
    &human::CellForcingChain,
    &human::UnitForcingChain,
    &human::DynamicForcingChain,
    &human::NestedForcingChain,
    &TrialTechnique,
});

// Indexed by the value of Level, so the names must stay in the order of the enum; levelFromName
// turns an index back into a Level the same way.
constexpr std::array<std::string_view, LevelCount> LevelNames { "easy", "medium", "hard", "expert", "extreme",
    "master", "nightmare" };

} // namespace

std::span<const TechniqueInfo* const> techniqueRegistry()
{
    return Registry;
}

int techniqueOrder(const TechniqueInfo& technique)
{
    const auto found = std::find(Registry.begin(), Registry.end(), &technique);
    return found == Registry.end() ? -1 : static_cast<int>(found - Registry.begin());
}

const TechniqueInfo* techniqueNamed(std::string_view name)
{
    // The name must match exactly, case included, unlike in levelFromName.
    const auto found = std::find_if(Registry.begin(), Registry.end(),
        [&](const TechniqueInfo* technique) { return technique->name == name; });
    return found == Registry.end() ? nullptr : *found;
}

int chainLengthIncrement(int length)
{
    int added = 0;
    int ceiling = 4;
    bool half = true; // the next ceiling is half again, else a third again
    while (length > ceiling) {
        ++added;
        // Multiplying before dividing keeps the ceilings whole: 4, 6, 8, 12, 16. A length of 9
        // exceeds 4, 6 and 8 and adds 3, while a length of 6 exceeds only 4 and adds 1.
        ceiling = half ? ceiling * 3 / 2 : ceiling * 4 / 3;
        half = !half;
    }
    return added;
}

std::string_view levelName(Level level)
{
    return LevelNames[static_cast<std::size_t>(level)];
}

std::optional<Level> levelFromName(std::string_view name)
{
    // In any case: "Expert" as the menu writes it, "expert" as the help does.
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        // The sizes are compared first because this form of std::equal reads as many characters of
        // b as a has. The casts are needed because std::tolower is undefined for negative values
        // other than EOF.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    for (std::size_t i = 0; i < LevelNames.size(); ++i) {
        if (sameLetters(LevelNames[i], name))
            return static_cast<Level>(i);
    }
    return std::nullopt;
}

std::string_view familyName(Family family)
{
    switch (family) {
    case Family::Singles:
        return "Singles";
    case Family::Intersections:
        return "Intersections";
    case Family::Subsets:
        return "Subsets";
    case Family::Fish:
        return "Fish";
    case Family::SingleDigitPatterns:
        return "Single-digit patterns";
    case Family::Wings:
        return "Wings";
    case Family::Uniqueness:
        return "Uniqueness";
    case Family::Colouring:
        return "Colouring";
    case Family::Chains:
        return "Chains";
    case Family::AlmostLockedSets:
        return "Almost locked sets";
    case Family::ForcingChains:
        return "Forcing chains";
    case Family::Trial:
        return "Trial";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

} // namespace sudoku

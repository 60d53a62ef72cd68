// The registry: every technique once, in difficulty order, with the facts
// the docs and the generator read from it.

#include "explain_steps.h"
#include "loop_techniques.h"
#include "technique_registry.h"
#include "techniques/technique_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sudoku {
namespace {

int sentences(std::string_view text)
{
    int count = 0;
    for (std::size_t at = text.find_first_of(".!?"); at != std::string_view::npos;
         at = text.find_first_of(".!?", at + 1)) {
        if (at + 1 == text.size() || text[at + 1] == ' ')
            ++count;
    }
    return count;
}

TEST(TechniqueRegistry, HoldsEveryTechniqueOnceWithScoresAndLevelsThatNeverFall)
{
    const auto registry = techniqueRegistry();
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const TechniqueInfo& technique = *registry[i];
        SCOPED_TRACE(std::string(technique.name));
        EXPECT_TRUE(names.insert(technique.name).second);
        EXPECT_EQ(techniqueOrder(technique), static_cast<int>(i));
        EXPECT_EQ(techniqueNamed(technique.name), &technique);
        EXPECT_NE(technique.reason, nullptr);
        const int count = sentences(technique.description);
        EXPECT_TRUE(count >= 2 && count <= 4) << count << " sentences: " << technique.description;
        if (i == 0)
            continue;
        const TechniqueInfo& before = *registry[i - 1];
        EXPECT_GE(technique.score, before.score);
        if (technique.level && before.level) {
            EXPECT_GE(*technique.level, *before.level);
        }
    }
    // The trial ends it, beyond every level.
    EXPECT_EQ(registry.back(), &TrialTechnique);
    EXPECT_FALSE(TrialTechnique.level.has_value());
    for (const TechniqueInfo* technique : registry.first(registry.size() - 1))
        EXPECT_TRUE(technique->level.has_value()) << technique->name;
    EXPECT_EQ(techniqueNamed("Solution"), nullptr);
}

TEST(TechniqueRegistry, EveryStepOfTheLoopOrOfATrialIsOneOfItsRowsAndAUsersChangeNone)
{
    struct Case
    {
        StepCause cause;
        const TechniqueInfo* technique;
    };
    const Case cases[] = {
        { StepCause::CandidateScan, &CandidateScanTechnique },
        { StepCause::NakedSingle, &NakedSingleTechnique },
        { StepCause::HiddenSingle, &HiddenSingleTechnique },
        { StepCause::NakedPair, &human::NakedPair },
        { StepCause::Pointing, &human::Pointing },
        { StepCause::HiddenPair, &human::HiddenPair },
        { StepCause::BandSegment, &BandSegmentTechnique },
        { StepCause::TrialContradiction, &TrialTechnique },
        { StepCause::TrialOtherDigit, &TrialTechnique },
        { StepCause::TrialSolution, &TrialTechnique },
        { StepCause::Typed, nullptr },
        { StepCause::TypedOver, nullptr },
        { StepCause::Toggled, nullptr },
        { StepCause::Deleted, nullptr },
        { StepCause::Undone, nullptr },
        { StepCause::Rebuild, nullptr },
    };
    for (const Case& c : cases) {
        const Step step { .technique = c.cause };
        EXPECT_EQ(stepTechnique(step), c.technique) << static_cast<int>(c.cause);
        if (c.technique != nullptr) {
            EXPECT_TRUE(c.technique->inSolvingLoop) << c.technique->name;
            EXPECT_GE(techniqueOrder(*c.technique), 0) << c.technique->name;
        }
    }
}

TEST(TechniqueRegistry, LevelNamesReadBackAndAnUnknownNameIsNothing)
{
    for (int i = 0; i < LevelCount; ++i) {
        const Level level = static_cast<Level>(i);
        EXPECT_EQ(levelFromName(levelName(level)), level);
    }
    EXPECT_FALSE(levelFromName("impossible").has_value());
}

} // namespace
} // namespace sudoku

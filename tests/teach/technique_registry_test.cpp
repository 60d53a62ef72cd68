// The registry: every technique once, in difficulty order, with the facts
// the docs and the generator read from it.

#include "explain_steps.h"
#include "loop_techniques.h"
#include "technique_registry.h"
#include "techniques/technique_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace sudoku {
namespace {

// Counts a '.', '!' or '?' only when a space or the end of the text follows, so "Scores 1.5 here.
// Done!" counts 2: the point inside 1.5 is passed over.
int sentences(std::string_view text)
{
    int count = 0;
    for (std::size_t at = text.find_first_of(".!?"); at != std::string_view::npos;
         at = text.find_first_of(".!?", at + 1)) {
        // The end is tested first, which keeps text[at + 1] inside the view.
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
        // A technique's order is its index in the registry, counted from 0, and the name lookup
        // must give back the very same object, not an equal copy.
        EXPECT_EQ(techniqueOrder(technique), static_cast<int>(i));
        EXPECT_EQ(techniqueNamed(technique.name), &technique);
        EXPECT_NE(technique.reason, nullptr);
        const int count = sentences(technique.description);
        EXPECT_TRUE(count >= 2 && count <= 4) << count << " sentences: " << technique.description;
        if (i == 0)
            continue;
        // Comparing neighbours is enough: if no row falls below the one before it, none falls
        // below any earlier row.
        const TechniqueInfo& before = *registry[i - 1];
        EXPECT_GE(technique.score, before.score);
        // The level comparison needs both levels. The checks after the loop allow only the last
        // row to lack one, so no pair in the middle is skipped unnoticed.
        if (technique.level && before.level) {
            EXPECT_GE(*technique.level, *before.level);
        }
    }
    // The trial ends it, beyond every level.
    EXPECT_EQ(registry.back(), &TrialTechnique);
    EXPECT_FALSE(TrialTechnique.level.has_value());
    for (const TechniqueInfo* technique : registry.first(registry.size() - 1))
        EXPECT_TRUE(technique->level.has_value()) << technique->name;
    // A name that belongs to no row must give null, not some default row.
    EXPECT_EQ(techniqueNamed("Solution"), nullptr);
}

// Walks a table from step cause to expected row. Rows are compared by address, and the causes from
// Typed to Rebuild must give null. The three trial causes share one row, so that row too must be
// marked as part of the solving loop.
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
            // An order of 0 or more shows that the row stands in the registry itself and is not
            // just a loose object.
            EXPECT_GE(techniqueOrder(*c.technique), 0) << c.technique->name;
        }
    }
}

TEST(TechniqueRegistry, EveryLevelHasTechniquesAndScoresAboveEveryEasierLevel)
{
    // Strictly above: a tie across two levels would let the order in which a
    // puzzle's steps come name the hardest technique of the easier level.
    std::array<int, LevelCount> lowest {};
    std::array<int, LevelCount> highest {};
    // -1 marks a level for which no technique has been met yet; the first score met replaces it,
    // whatever its size.
    lowest.fill(-1);
    for (const TechniqueInfo* technique : techniqueRegistry()) {
        // A row without a level, such as the trial, must not count towards any level's range.
        if (!technique->level)
            continue;
        const auto at = static_cast<std::size_t>(*technique->level);
        if (lowest[at] < 0 || technique->score < lowest[at])
            lowest[at] = technique->score;
        highest[at] = std::max(highest[at], technique->score);
    }
    for (std::size_t level = 0; level < lowest.size(); ++level) {
        SCOPED_TRACE(std::string(levelName(static_cast<Level>(level))));
        EXPECT_GE(lowest[level], 0) << "no technique";
        // The easiest level has no level below it to compare with.
        if (level > 0) {
            EXPECT_GT(lowest[level], highest[level - 1]);
        }
    }
}

TEST(TechniqueRegistry, LevelNamesReadBackAndAnUnknownNameIsNothing)
{
    for (int i = 0; i < LevelCount; ++i) {
        const Level level = static_cast<Level>(i);
        EXPECT_EQ(levelFromName(levelName(level)), level);
    }
    // One name has a single capital and the other is all capitals: letter case must not decide
    // whether a name is known.
    EXPECT_EQ(levelFromName("Master"), Level::Master);
    EXPECT_EQ(levelFromName("NIGHTMARE"), Level::Nightmare);
    EXPECT_FALSE(levelFromName("impossible").has_value());
}

TEST(TechniqueRegistry, AChainsLengthAddsATenthForEachCeilingItPasses)
{
    // The ceilings run 4, 6, 8, 12, 16, 24, 32, 48, 64, 96: a chain adds a
    // tenth for each one it is longer than.
    const std::vector<std::pair<int, int>> cases { { 0, 0 }, { 4, 0 }, { 5, 1 }, { 6, 1 }, { 7, 2 }, { 8, 2 },
        { 9, 3 }, { 12, 3 }, { 13, 4 }, { 16, 4 }, { 17, 5 }, { 24, 5 }, { 25, 6 }, { 32, 6 }, { 33, 7 },
        { 48, 7 }, { 49, 8 }, { 64, 8 }, { 65, 9 }, { 96, 9 }, { 97, 10 } };
    // The pairs stand on both sides of each ceiling, which fixes that a ceiling itself is not yet
    // passed: 4 adds 0 and 5 adds 1, 96 adds 9 and 97 adds 10.
    for (const auto& [length, added] : cases)
        EXPECT_EQ(chainLengthIncrement(length), added) << "length " << length;
}

} // namespace
} // namespace sudoku

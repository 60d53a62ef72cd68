// The ladder of the hint and the rating: what it rates a puzzle, and that
// every change it makes on the way is true of the solution.

#include "deduction_verifier.h"
#include "ladder.h"
#include "puzzle_collection.h"
#include "solution_counter.h"
#include "technique_registry.h"
#include "techniques/technique_support.h"
#include "techniques/technique_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace sudoku {
namespace {

struct RatingCase
{
    const char* name;
    std::string puzzle;
    std::string expected;
};

class Rate : public ::testing::TestWithParam<RatingCase>
{
};

TEST_P(Rate, NamesTheHardestTechniqueItsScoreAndTheCount)
{
    EXPECT_EQ(ratingText(ratePuzzle(GetParam().puzzle)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, Rate,
    ::testing::Values(RatingCase { "hidden_singles",
                          "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
                          "Hidden Single 1.2 unique" },
        // top95 no. 4, 5 and 15: stuck for the loop's own techniques.
        RatingCase { "xy_chain",
            "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....",
            "XY-Chain 6.6 unique" },
        // sudoku17 no. 522: a W-Wing scores as its chain, a six-node AIC.
        RatingCase { "w_wing",
            ".......614...7.....2........615.........3.74.5..........51.8...7.....4...........",
            "W-Wing 7.1 unique" },
        // top1465 no. 217: the AIC's chain is a W-Wing's, and the W-Wing's
        // row, before the AIC's, names it at the same score.
        RatingCase { "w_wing_before_aic",
            ".2..5...9..618..73............5....8...938....1.....6...1....2......4....973..4..",
            "W-Wing 7.1 unique" },
        RatingCase { "two_string_kite",
            "....14....3....2...7..........9...3.6.1.............8.2.....1.4....5.6.....7.8...",
            "2-String Kite 4.1 unique" },
        RatingCase { "naked_triple",
            "1.....3.8.7.4..............2.3.1...........958.........5.6...7.....8.2...4.......",
            "Naked Triple 3.6 unique" },
        // top95 no. 7: a chain through a group or an almost locked set,
        // its score grown with its length.
        RatingCase { "grouped_aic",
            "6.2.5.........3.4..........43...8....1....2........7..5..27...........81...6.....",
            "Grouped AIC 7.4 unique" },
        // top95 no. 12: beyond every pattern, a forcing chain.
        RatingCase { "forcing_chain",
            ".6.5.1.9.1...9..539....7....4.8...7.......5.8.817.5.3.....5.2............76..8...",
            "Contradiction Forcing Chain 7.6 unique" },
        // hardest no. 2 and 6: beyond the dynamic chains, a nested one; its
        // inner proofs take its score past the trial's base.
        RatingCase { "nested_forcing_chain",
            "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..",
            "Nested Forcing Chain 9.7 unique" },
        RatingCase { "nested_forcing_chain_again",
            "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
            "Nested Forcing Chain 9.7 unique" },
        RatingCase { "solved",
            "534678912672195348198342567859761423426853791713924856961537284287419635345286179",
            "Givens 0.0 unique" },
        RatingCase { "no_solution",
            "531.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
            "Trial 9.0 none" },
        RatingCase { "empty", std::string(81, '.'), "Trial 9.0 multiple" }),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return info.param.name; });

// A technique's bounded search, as the ladder asks for it once it holds a
// deduction of some score: exactly the unbounded search's deduction when
// that scores below the bound, and never another one scoring below it. At
// the first points of some of top95's puzzles where the ladder needs a
// chain or more, bounds around the technique's base and the deduction's own
// score.
TEST(LadderBound, ABoundedSearchGivesTheSameDeductionOrNoneBelowTheBound)
{
    int same = 0;
    int none = 0;
    const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, "top95.txt");
    for (std::size_t i = 0; i < puzzles.size(); i += 8) {
        int points = 0;
        ratePuzzle(puzzles[i], [&](const Grid& before, const Deduction& deduction) {
            if (deduction.technique->score < human::XChain.score || ++points > 3)
                return;
            const human::PositionAnalysis analysis(before);
            for (const TechniqueInfo* technique : techniqueRegistry()) {
                if (technique->findBelow == nullptr)
                    continue;
                SCOPED_TRACE(std::string(technique->name) + " at top95 " + std::to_string(i + 1));
                const std::optional<Deduction> whole = technique->find(analysis);
                std::vector<int> bounds { technique->score, technique->score + 1, technique->score + 2,
                    1000 };
                if (whole) {
                    bounds.push_back(scoreOf(*whole));
                    bounds.push_back(scoreOf(*whole) + 1);
                }
                for (const int below : bounds) {
                    const std::optional<Deduction> bounded = technique->findBelow(analysis, below);
                    if (whole && scoreOf(*whole) < below) {
                        ASSERT_TRUE(bounded) << below;
                        EXPECT_EQ(*bounded, *whole) << below;
                        ++same;
                    } else {
                        EXPECT_FALSE(bounded && scoreOf(*bounded) < below) << below;
                        ++none;
                    }
                }
            }
        });
    }
    EXPECT_GT(same, 20);
    EXPECT_GT(none, 20);
}

// Every rung climbed, over whole collections: each deduction valid by the
// verifier on the grid before it (a forcing chain's branches replayed), each change true of the solution,
// each change on an empty cell holding that candidate; the rating's score is the highest of the deductions'
// own scores (a chain's grows with its length, so a technique of a lower base score may be the hardest), and
// its hardest technique is the one of that deduction.
TEST(RateCollections, EveryChangeIsTrueOfTheSolution)
{
    for (const char* collection : { "top95.txt", "top1465.txt", "sudoku17-first1000.txt" }) {
        const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, collection);
        ASSERT_FALSE(puzzles.empty()) << collection;
        for (std::size_t i = 0; i < puzzles.size(); i += 5) {
            std::string board = puzzles[i];
            std::replace(board.begin(), board.end(), '.', EmptyCell);
            const SolutionCount count = countSolutions(board);
            ASSERT_EQ(count.kind, SolutionKind::Unique) << collection << " " << i + 1;
            int changes = 0;
            int highest = 0;
            std::vector<const TechniqueInfo*> hardest;
            const Rating rating = ratePuzzle(puzzles[i], [&](const Grid& before, const Deduction& deduction) {
                ASSERT_EQ(test::deductionFault(before, deduction), "") << deductionText(deduction);
                ASSERT_EQ(test::proofFault(before, deduction), "") << deductionText(deduction);
                if (scoreOf(deduction) > highest)
                    hardest.clear();
                if (scoreOf(deduction) >= highest) {
                    highest = scoreOf(deduction);
                    hardest.push_back(deduction.technique);
                }
                for (const Change& change : deduction.changes) {
                    ++changes;
                    const int truth = count.solution[static_cast<std::size_t>(change.cell - 1)] - '0';
                    ASSERT_TRUE(before.isEmpty(change.cell));
                    ASSERT_TRUE(before.hasCandidate(change.cell, change.digit));
                    if (change.kind == Change::Kind::Placement)
                        ASSERT_EQ(change.digit, truth) << collection << " " << i + 1;
                    else
                        ASSERT_NE(change.digit, truth) << collection << " " << i + 1;
                }
            });
            // A ladder stuck at once has climbed nothing: that is a trial.
            ASSERT_TRUE(changes > 0 || rating.needsTrial) << collection << " " << i + 1;
            if (!rating.needsTrial) {
                ASSERT_EQ(rating.score, highest) << collection << " " << i + 1;
                ASSERT_NE(std::find(hardest.begin(), hardest.end(), rating.hardest), hardest.end())
                    << collection << " " << i + 1;
            }
        }
    }
}

} // namespace
} // namespace sudoku

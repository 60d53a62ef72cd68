// The forcing chains: each finder on a small fixture where it applies (its
// exact line, its score, its branches judged by the verifier) and on a near
// miss where it must not; faults planted in a branch and caught; the trial
// of a two-candidate cell as the contradiction chain's own case; and every
// forcing chain the ladder reaches over real puzzles, valid by the verifier.
// Boards are 81-character strings with the candidates of a few cells
// edited, as in human_techniques_test.cpp.

#include "deduction.h"
#include "deduction_verifier.h"
#include "engine_fixtures.h"
#include "ladder.h"
#include "puzzle_collection.h"
#include "solution_counter.h"
#include "technique_registry.h"
#include "techniques/forcing_propagation.h"
#include "techniques/technique_support.h"
#include "techniques/technique_table.h"
#include "trial_proof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace sudoku {
namespace {

using test::positionFrom;

constexpr std::string_view Empty
    = "................................................................................."; // 81

struct Found
{
    const char* name;
    const TechniqueInfo* technique;
    Grid position;
    std::string text; // deductionText
    int score;
};

void PrintTo(const Found& found, std::ostream* os)
{
    *os << found.name;
}

std::vector<Found> foundCases()
{
    using namespace human;
    return {
        // r1c1 holds three candidates: not a trial's cell.
        { "ContradictionFromACellOfThree", &ContradictionForcingChain,
            positionFrom(Empty, { "r1c1:123", "r1c2 r1c3:14" }),
            "r1c1-1 Contradiction Forcing Chain: 1 in r1c1 => r1c2 is 4 (Naked Single) => r1c3 has no "
            "candidate",
            75 },
        { "CellOfTwoCandidates", &CellForcingChain, positionFrom(Empty, { "r5c5:12", "r5c1:13", "r5c9:23" }),
            "r5c2-1 Cell Forcing Chain: whichever digit r5c1 holds, r5c2 is not 1: 1 in r5c1 => r5c2 is "
            "not 1; 3 in r5c1 => r5c9 is 2 (Naked Single) => r5c5 is 1 (Naked Single) => r5c2 is not 1",
            81 },
        { "UnitOfTwoPlaces", &UnitForcingChain, positionFrom(Empty, { "r1c2345678:-7", "r4c1 r4c9:47" }),
            "r2c1-7 Unit Forcing Chain: wherever 7 lies in row 1, r2c1 is not 7: 7 in r1c1 => r2c1 is not 7; "
            "7 in r1c9 => r4c9 is 4 (Naked Single) => r4c1 is 7 (Naked Single) => r2c1 is not 7",
            81 },
        { "DynamicThroughANakedPair", &DynamicForcingChain,
            positionFrom(Empty, { "r1c1:123", "r1c2 r1c3 r1c4:145" }),
            "r1c1-1 Dynamic Forcing Chain: 1 in r1c1 => r1c4 is not 4 (Naked Pair in row 1) => r1c4 is not 5 "
            "(Naked Pair in row 1) => r1c4 has no candidate",
            85 },
    };
}

class ForcingChainFound : public ::testing::TestWithParam<Found>
{
};

TEST_P(ForcingChainFound, GivesItsLineAndScoreAndEveryBranchHolds)
{
    const Found& c = GetParam();
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    ASSERT_TRUE(deduction.has_value()) << test::pencilMarks(c.position);
    EXPECT_EQ(deduction->technique, c.technique);
    EXPECT_EQ(deductionText(*deduction), c.text);
    EXPECT_EQ(scoreOf(*deduction), c.score);
    EXPECT_EQ(scoreOf(*deduction),
        c.technique->score + chainLengthIncrement(static_cast<int>(deduction->graph.size())));
    EXPECT_EQ(test::deductionFault(c.position, *deduction), "");
    EXPECT_EQ(test::proofFault(c.position, *deduction), "");
    EXPECT_EQ(test::graphFault(c.position, *deduction), "");
    // Its branches read the same in plain words, with the changes plain.
    EXPECT_EQ(test::plainWordsFault(deductionText(*deduction, Words::Plain)), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ForcingChainFound, ::testing::ValuesIn(foundCases()),
    [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.name); });

struct NotFound
{
    const char* name;
    const TechniqueInfo* technique;
    Grid position;
};

void PrintTo(const NotFound& notFound, std::ostream* os)
{
    *os << notFound.name;
}

// Near misses: each breaks its fixture above.
std::vector<NotFound> notFoundCases()
{
    using namespace human;
    return {
        { "ContradictionCellKeepsACandidate", &ContradictionForcingChain,
            positionFrom(Empty, { "r1c1:123", "r1c2:14", "r1c3:45" }) },
        { "CellBranchesEndApart", &CellForcingChain,
            positionFrom(Empty, { "r5c5:12", "r5c1:13", "r5c9:24" }) },
        { "UnitBranchesEndApart", &UnitForcingChain,
            positionFrom(Empty, { "r1c2345678:-7", "r4c1:47", "r4c9:78" }) },
        { "DynamicPairLeavesACandidate", &DynamicForcingChain,
            positionFrom(Empty, { "r1c1:123", "r1c2 r1c3:145", "r1c4:456" }) },
    };
}

class ForcingChainNotFound : public ::testing::TestWithParam<NotFound>
{
};

TEST_P(ForcingChainNotFound, FindsNothing)
{
    const NotFound& c = GetParam();
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    EXPECT_FALSE(deduction.has_value()) << deductionText(*deduction);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ForcingChainNotFound, ::testing::ValuesIn(notFoundCases()),
    [](const ::testing::TestParamInfo<NotFound>& info) { return std::string(info.param.name); });

// --- Faults planted in a chain's branches ---

Deduction foundOn(const TechniqueInfo& technique, const Grid& position)
{
    std::optional<Deduction> deduction = technique.find(human::PositionAnalysis(position));
    if (!deduction)
        throw std::logic_error("no " + std::string(technique.name));
    return *deduction;
}

std::vector<std::size_t> premises(const InferenceGraph& graph)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < graph.size(); ++i) {
        if (graph[i].link == LinkKind::Premise)
            starts.push_back(i);
    }
    return starts;
}

TEST(ForcingChainFaults, AWrongForcedNodeIsCaught)
{
    const Found cell = foundCases()[1];
    Deduction broken = foundOn(*cell.technique, cell.position);
    // r5c9 is 2 by a naked single: said of 3 instead, or as a hidden single
    // of a row where 2 has other places, it is no single.
    const auto forced = std::find_if(broken.graph.nodes.begin(), broken.graph.nodes.end(),
        [](const Inference& node) { return node.link == LinkKind::Forced && node.on; });
    ASSERT_NE(forced, broken.graph.nodes.end());
    Deduction wrongDigit = broken;
    wrongDigit.graph.nodes[static_cast<std::size_t>(forced - broken.graph.nodes.begin())].digit = 3;
    EXPECT_NE(test::proofFault(cell.position, wrongDigit), "");
    forced->unit = { UnitKind::Row, 4 };
    EXPECT_NE(test::proofFault(cell.position, broken), "");
}

TEST(ForcingChainFaults, AMissingBranchIsCaught)
{
    for (const std::size_t which : { 1u, 2u }) {
        const Found c = foundCases()[which];
        Deduction broken = foundOn(*c.technique, c.position);
        const std::vector<std::size_t> starts = premises(broken.graph);
        ASSERT_EQ(starts.size(), 2u) << c.name;
        // Without its last branch it tries one candidate (one place) only.
        broken.graph.nodes.resize(starts.back());
        EXPECT_NE(test::proofFault(c.position, broken), "") << c.name;
    }
}

TEST(ForcingChainFaults, ABranchEndingElsewhereIsCaught)
{
    const Found unit = foundCases()[2];
    Deduction broken = foundOn(*unit.technique, unit.position);
    // The first branch ends by taking 7 from r3c1, not from r2c1.
    const std::vector<std::size_t> starts = premises(broken.graph);
    broken.graph.nodes[starts[1] - 1].cells = { static_cast<std::uint8_t>(test::cellNamed("r3c1")) };
    EXPECT_NE(test::proofFault(unit.position, broken), "");
    // And a contradiction chain whose branch ends before its contradiction.
    const Found contradiction = foundCases()[0];
    Deduction cut = foundOn(*contradiction.technique, contradiction.position);
    cut.graph.nodes.pop_back();
    EXPECT_NE(test::proofFault(contradiction.position, cut), "");
}

TEST(ForcingChainFaults, ATechniqueThatDoesNotRuleTheCandidateOutIsCaught)
{
    const Found dynamic = foundCases()[3];
    const Deduction found = foundOn(*dynamic.technique, dynamic.position);
    ASSERT_EQ(found.graph[1].technique, &human::NakedPair);
    for (const TechniqueInfo* named : { &human::HiddenPair, &human::Pointing, &human::Claiming }) {
        Deduction broken = found;
        broken.graph.nodes[1].technique = named;
        EXPECT_NE(test::proofFault(dynamic.position, broken), "") << named->name;
    }
    // Named by its pair's unit, but the cell is in no pair's unit there.
    Deduction elsewhere = found;
    elsewhere.graph.nodes[1].unit = { UnitKind::Column, 0 };
    EXPECT_NE(test::proofFault(dynamic.position, elsewhere), "");
}

// --- The trial's proof is the contradiction chain's case ---

// At every point of top95 where the ladder reaches a forcing chain, every
// candidate of a two-candidate cell that singles refute has the trial's
// very proof as its contradiction chain.
TEST(ContradictionForcingChain, ATrialOfATwoCandidateCellIsItsOwnCase)
{
    int compared = 0;
    for (const std::string& puzzle : loadPuzzleCollection(SUDOKU_PUZZLE_DIR, "top95.txt")) {
        bool first = true;
        ratePuzzle(puzzle, [&](const Grid& before, const Deduction& deduction) {
            if (!first || deduction.technique->family != Family::ForcingChains)
                return;
            first = false;
            const human::PositionAnalysis analysis(before);
            analysis.bivalueCells().forEach([&](int cell) {
                for (int digit = 1; digit <= DigitCount; ++digit) {
                    if (!analysis.has(cell, digit))
                        continue;
                    human::ForcingPropagation propagation(analysis, human::Propagation::Singles);
                    InferenceGraph chain;
                    if (propagation.run(cell, digit))
                        propagation.appendContradiction(chain);
                    EXPECT_EQ(chain, singlesRefutation(before, cell, digit))
                        << cellName(cell) << " " << digit;
                    ++compared;
                }
            });
        });
    }
    EXPECT_GT(compared, 100);
}

// --- Over real puzzles ---

// Every forcing chain of each kind at every point where the ladder reaches
// one, climbing top95 and hardest: valid by the verifier (each change true
// of every completion, each branch replayed), and true of the solution.
TEST(ForcingChainsOverCollections, EveryChainIsValidBranchByBranch)
{
    const std::vector<const TechniqueInfo*> forcing { &human::ContradictionForcingChain,
        &human::CellForcingChain, &human::UnitForcingChain, &human::DynamicForcingChain };
    std::map<std::string_view, int> found;
    int points = 0;
    for (const char* collection : { "top95.txt", "hardest.txt" }) {
        const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, collection);
        for (std::size_t i = 0; i < puzzles.size(); i += (collection == std::string("top95.txt") ? 3 : 1)) {
            std::string board = puzzles[i];
            std::replace(board.begin(), board.end(), '.', EmptyCell);
            const std::string solution = countSolutions(board).solution;
            ratePuzzle(puzzles[i], [&](const Grid& before, const Deduction& deduction) {
                if (deduction.technique->family != Family::ForcingChains)
                    return;
                ++points;
                const human::PositionAnalysis analysis(before);
                for (const TechniqueInfo* technique : forcing) {
                    const std::optional<Deduction> chain = technique->find(analysis);
                    if (!chain)
                        continue;
                    ++found[technique->name];
                    const std::string line = std::string(collection) + " " + std::to_string(i + 1) + ": "
                        + deductionText(*chain);
                    ASSERT_EQ(test::deductionFault(before, *chain), "") << line;
                    ASSERT_EQ(test::proofFault(before, *chain), "") << line;
                    for (const Change& change : chain->changes) {
                        const int truth = solution.at(static_cast<std::size_t>(change.cell - 1)) - '0';
                        ASSERT_EQ(change.kind == Change::Kind::Placement, change.digit == truth) << line;
                    }
                }
            });
        }
    }
    std::cout << points << " points where the ladder reaches a forcing chain\n";
    for (const TechniqueInfo* technique : forcing) {
        std::cout << "  " << technique->name << ": " << found[technique->name] << "\n";
        EXPECT_GT(found[technique->name], 0) << technique->name;
    }
}

} // namespace
} // namespace sudoku

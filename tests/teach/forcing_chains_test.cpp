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
#include <optional>
#include <stdexcept>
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
        // Nor does any candidate refuted inside a branch help there.
        { "NestedPairLeavesACandidate", &NestedForcingChain,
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

// --- Nested Forcing Chain ---

// The position where the ladder first reaches a nested forcing chain on a
// puzzle of hardest.txt (its line), where every other rung is stuck.
Grid nestedPoint(std::size_t line)
{
    const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, "hardest.txt");
    std::optional<Grid> point;
    ratePuzzle(puzzles.at(line - 1), [&](const Grid& before, const Deduction& deduction) {
        if (!point && deduction.technique == &human::NestedForcingChain)
            point = before;
    });
    if (!point)
        throw std::logic_error("no nested forcing chain on hardest.txt line " + std::to_string(line));
    return *point;
}

int nodesWithProofs(const InferenceGraph& graph)
{
    int nodes = static_cast<int>(graph.size());
    for (const InferenceGraph& proof : graph.proofs)
        nodes += static_cast<int>(proof.size());
    return nodes;
}

// The first node of the graph ruled out by an inner proof.
std::size_t firstNestedNode(const Deduction& d)
{
    for (std::size_t i = 0; i < d.graph.size(); ++i) {
        if (d.graph[i].proof >= 0)
            return i;
    }
    throw std::logic_error("no inner proof");
}

TEST(NestedForcingChain, FoundWhereEveryOtherRungOfHardestIsStuck)
{
    const Grid point = nestedPoint(2);
    const human::PositionAnalysis analysis(point);
    for (const TechniqueInfo* cheaper : { &human::ContradictionForcingChain, &human::CellForcingChain,
             &human::UnitForcingChain, &human::DynamicForcingChain })
        EXPECT_FALSE(cheaper->find(analysis).has_value()) << cheaper->name;
    const std::optional<Deduction> nested = human::NestedForcingChain.find(analysis);
    ASSERT_TRUE(nested.has_value());
    // Its one contradiction branch, through Claiming and the pairs, where
    // r1c2 loses its last two candidates to inner proofs of their own.
    EXPECT_EQ(deductionText(*nested),
        "r1c7-4 Nested Forcing Chain: 4 in r1c7 => r2c2 is 4 (Hidden Single in column 2) => r2c9 is 3 "
        "(Hidden "
        "Single in row 2) => r3c1 is 3 (Hidden Single in box 1) => r1c6 is not 7 (Claiming in row 2) => r6c9 "
        "is not 7 (Hidden Pair in box 6) => r6c1 is 7 (Hidden Single in row 6) => r1c1 is 6 (Hidden Single "
        "in "
        "column 1) => r2c3 is 1 (Hidden Single in box 1) => r1c8 is not 9 (Hidden Pair in row 1) => r1c2 is "
        "not 2 (Contradiction Forcing Chain: 2 in r1c2 => r3c3 is 9 (Naked Single) => r4c9 is 2 (Hidden "
        "Single in row 4) => r2c7 is 9 (Hidden Single in box 3) => r5c7 has no candidate) => r1c2 is not 9 "
        "(Contradiction Forcing Chain: 9 in r1c2 => r5c3 is 9 (Hidden Single in column 3) => r6c2 is 5 "
        "(Naked "
        "Single) => r5c1 is 2 (Naked Single) => r5c7 has no candidate) => r1c2 has no candidate");
    // 13 nodes and two inner proofs of 5: 23 in all.
    EXPECT_EQ(scoreOf(*nested), 95);
    EXPECT_EQ(scoreOf(*nested),
        human::NestedForcingChain.score + chainLengthIncrement(nodesWithProofs(nested->graph)));
    EXPECT_FALSE(nested->graph.proofs.empty());
    EXPECT_EQ(test::deductionFault(point, *nested), "");
    EXPECT_EQ(test::proofFault(point, *nested), "");
    EXPECT_EQ(test::plainWordsFault(deductionText(*nested, Words::Plain)), "");
}

// The costliest search waits for a board the counter proves to have one
// solution: the ladder takes it there, and passes it by on the same board
// when that is not proven. It is the registry's only row kept so.
TEST(NestedForcingChain, TriedOnlyWhereTheCounterProvesOneSolution)
{
    const Grid point = nestedPoint(2);
    const std::optional<Deduction> proven = human::simplestHumanDeduction(point, true);
    ASSERT_TRUE(proven.has_value());
    EXPECT_EQ(proven->technique, &human::NestedForcingChain);
    EXPECT_FALSE(human::simplestHumanDeduction(point, false).has_value());
    for (const TechniqueInfo* technique : techniqueRegistry())
        EXPECT_EQ(technique->onlyWithOneSolution, technique == &human::NestedForcingChain) << technique->name;
}

TEST(NestedForcingChain, NotTakenWhereADynamicChainSuffices)
{
    // The dynamic chain's fixture: the nested finder does not give that chain
    // again under its own name (it needs no inner proof). What it finds there
    // holds inner proofs and scores above it, so the ladder takes the
    // cheaper rung. (Its near miss, where neither finds a chain, is one of
    // the fixtures above.)
    const Found dynamic = foundCases()[3];
    const std::optional<Deduction> nested
        = human::NestedForcingChain.find(human::PositionAnalysis(dynamic.position));
    ASSERT_TRUE(nested.has_value());
    EXPECT_FALSE(nested->graph.proofs.empty()) << deductionText(*nested);
    EXPECT_GT(scoreOf(*nested), dynamic.score);
    const std::optional<Deduction> simplest = human::simplestHumanDeduction(dynamic.position, false);
    ASSERT_TRUE(simplest.has_value());
    EXPECT_NE(simplest->technique, &human::NestedForcingChain) << deductionText(*simplest);
    EXPECT_LT(scoreOf(*simplest), scoreOf(*nested));
}

TEST(NestedForcingChainFaults, AWrongInnerNodeOrAnInnerProofWithoutItsContradictionIsCaught)
{
    const Grid point = nestedPoint(2);
    const Deduction found = foundOn(human::NestedForcingChain, point);
    ASSERT_EQ(test::proofFault(point, found), "");
    const std::size_t at = firstNestedNode(found);
    const auto innerOf = [&](Deduction& d) -> InferenceGraph& {
        return d.graph.proofs[static_cast<std::size_t>(d.graph.nodes[at].proof)];
    };
    ASSERT_GE(found.graph.proofs.at(static_cast<std::size_t>(found.graph[at].proof)).size(), 3u);
    // A forced single of the inner proof said of another digit.
    Deduction wrongNode = found;
    InferenceGraph& inner = innerOf(wrongNode);
    inner.nodes[1].digit = static_cast<std::uint8_t>(inner.nodes[1].digit % 9 + 1);
    EXPECT_NE(test::proofFault(point, wrongNode), "");
    // The inner proof cut before its contradiction.
    Deduction cut = found;
    innerOf(cut).nodes.pop_back();
    EXPECT_NE(test::proofFault(point, cut), "");
    // An inner proof of another candidate than the node's.
    Deduction elsewhere = found;
    innerOf(elsewhere).nodes[0].digit = static_cast<std::uint8_t>(innerOf(elsewhere).nodes[0].digit % 9 + 1);
    EXPECT_NE(test::proofFault(point, elsewhere), "");
    // The node without its proof, or its proof using a simple technique
    // (an inner proof is singles only).
    Deduction missing = found;
    missing.graph.nodes[at].proof = -1;
    EXPECT_NE(test::proofFault(point, missing), "");
    Deduction beyond = found;
    innerOf(beyond).nodes[1].technique = &human::Pointing;
    EXPECT_NE(test::proofFault(point, beyond), "");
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
// one, climbing top95 and hardest (the nested one where the ladder takes it:
// hardest's points beyond every other rung): valid by the verifier (each
// change true of every completion, each branch and inner proof replayed),
// and true of the solution.
TEST(ForcingChainsOverCollections, EveryChainIsValidBranchByBranch)
{
    const std::vector<const TechniqueInfo*> forcing { &human::ContradictionForcingChain,
        &human::CellForcingChain, &human::UnitForcingChain, &human::DynamicForcingChain,
        &human::NestedForcingChain };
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
                    // The nested chain where nothing cheaper reaches: hardest's stuck points.
                    if (technique == &human::NestedForcingChain && deduction.technique != technique)
                        continue;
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

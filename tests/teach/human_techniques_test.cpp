// Each human technique on a small fixture where it applies (its exact line,
// the cells it changes, the pattern the panel outlines, its units) and on a
// near miss where it must not. Boards are 81-character strings ('.' for an
// empty cell) with the candidates of a few cells edited ("r1c1:37" gives r1c1
// exactly 3 and 7, "r2c1245689:-4" takes 4 out of those cells).

#include "deduction.h"
#include "deduction_verifier.h"
#include "engine_fixtures.h"
#include "technique_registry.h"
#include "techniques/technique_support.h"
#include "techniques/technique_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace sudoku {
namespace {

using test::positionFrom;

constexpr std::string_view Empty
    = "................................................................................."; // 81

// The BUG+1 state reached on a top95 puzzle by singles and simpler techniques:
// every empty cell holds two candidates except r5c1.
constexpr std::string_view BugGrid = R"(
 1   59  24 | 26  7   8  | 69  45  3
 58  6   24 | 3   49  1  | 7   58  29
 89  7   3  | 29  46  5  | 26  48  1
------------+------------+-----------
 2   1   5  | 7   36  34 | 8   9   46
 469 49  7  | 5   8   2  | 1   3   46
 46  3   8  | 69  1   49 | 5   2   7
------------+------------+-----------
 3   2   1  | 8   59  6  | 4   7   59
 45  45  9  | 1   2   7  | 3   6   8
 7   8   6  | 4   35  39 | 29  1   25
)";

std::vector<int> sortedCells(std::string_view names)
{
    std::vector<int> cells = test::cellsNamed(names);
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::string unitsText(const std::vector<Unit>& units)
{
    std::string text;
    for (const Unit unit : units)
        text += (text.empty() ? "" : ", ") + unitName(unit);
    return text;
}

struct Found
{
    const char* name;
    const TechniqueInfo* technique;
    Grid position;
    std::string text; // deductionText
    std::string changed; // the changed cells
    std::string pattern; // patternCells
    std::string units;
};

void PrintTo(const Found& found, std::ostream* os)
{
    *os << found.name;
}

std::vector<Found> foundCases()
{
    using namespace human;
    return {
        { "PointingThreeCells", &Pointing, positionFrom("...1234.6" + std::string(72, '.'), { "r23c123:-5" }),
            "r1c8-5 Pointing: in box 1, 5 lies only in r1c123, all in row 1", "r1c8", "r1c1 r1c2 r1c3",
            "box 1, row 1" },
        { "ClaimingInARow", &Claiming,
            positionFrom(
                std::string(27, '.') + "...124..." + std::string(9, '.') + "...56...." + std::string(27, '.'),
                { "r5c1236789:-3" }),
            "r6c6-3 Claiming: in row 5, 3 lies only in r5c45, both in box 5", "r6c6", "r5c4 r5c5",
            "row 5, box 5" },
        { "NakedPairAcrossAColumn", &NakedPair,
            positionFrom(".........1.................2........3.................5........6.................",
                { "r1c1:47", "r3c1:49", "r6c1:47" }),
            "r3c1-4, r9c1-4, r9c1-7 Naked Pair: r16c1 hold only 4 and 7 in column 1", "r3c1 r9c1",
            "r1c1 r6c1", "column 1" },
        { "XWingInRows", &XWing,
            positionFrom(Empty, { "r2c1245689:-4", "r6c1245689:-4", "r134578c3:-4", "r345789c7:-4" }),
            "r1c7-4, r9c3-4 X-Wing: in rows 2 and 6, 4 lies only in columns 3 and 7", "r1c7 r9c3",
            "r2c3 r2c7 r6c3 r6c7", "row 2, row 6, column 3, column 7" },
        { "HiddenPairInARow", &HiddenPair,
            positionFrom(
                std::string(27, '.') + "13.45.6.9" + std::string(45, '.'), { "r4c6:-27", "r4c8:27" }),
            "r4c3-8 Hidden Pair: in row 4, 2 and 7 lie only in r4c38", "r4c3", "r4c8", "row 4" },
        { "NakedTripleInARow", &NakedTriple,
            positionFrom(".45..678." + std::string(72, '.'), { "r1c1:12", "r1c5:23", "r1c9:13" }),
            "r1c4-1, r1c4-2, r1c4-3 Naked Triple: r1c159 hold only 1, 2 and 3 in row 1", "r1c4",
            "r1c1 r1c5 r1c9", "row 1" },
        { "SwordfishInRows", &Swordfish,
            positionFrom(Empty,
                { "r1c1346789:-6", "r5c1234679:-6", "r9c1345679:-6", "r234678c2:-6", "r24678c5:-6",
                    "r23468c8:-6" }),
            "r3c5-6, r7c8-6 Swordfish: in rows 1, 5 and 9, 6 lies only in columns 2, 5 and 8", "r3c5 r7c8",
            "r1c2 r1c5 r5c5 r5c8 r9c2 r9c8", "row 1, row 5, row 9, column 2, column 5, column 8" },
        { "HiddenTripleInABox", &HiddenTriple,
            positionFrom(
                std::string(27, '.') + "....23..." + "...5....." + "...7.9..." + std::string(27, '.'),
                { "r5c5:6", "r5c6:14", "r6c5:48" }),
            "r4c4-6 Hidden Triple: in box 5, 1, 4 and 8 lie only in r4c4, r5c6, r6c5", "r4c4", "r5c6 r6c5",
            "box 5" },
        { "SkyscraperOnColumn3", &Skyscraper, positionFrom(Empty, { "r2c1245689:-4", "r6c1245678:-4" }),
            "r1c9-4, r3c9-4, r4c7-4, r5c7-4 Skyscraper: 4 lies only in r2c37 in row 2 and only in r6c39 "
            "in row 6; as r2c3 and r6c3 share column 3, r2c7 or r6c9 is 4",
            "r1c9 r3c9 r4c7 r5c7", "r2c3 r2c7 r6c3 r6c9", "row 2, row 6, column 3" },
        { "TwoStringKiteThroughBox2", &TwoStringKite,
            positionFrom(Empty, { "r3c2346789:-5", "r2345689c6:-5" }),
            "r7c1-5 2-String Kite: 5 lies only in r3c15 in row 3 and only in r17c6 in column 6; as r3c5 "
            "and r1c6 share box 2, r3c1 or r7c6 is 5",
            "r7c1", "r1c6 r3c1 r3c5 r7c6", "row 3, column 6, box 2" },
        { "XYWing", &XYWing, positionFrom(Empty, { "r5c5:12", "r5c1:13", "r2c5:23" }),
            "r2c1-3 XY-Wing: r5c5 holds only 1 and 2, r2c5 only 2 and 3 and r5c1 only 1 and 3; whichever "
            "digit r5c5 takes, r2c5 or r5c1 is 3",
            "r2c1", "r2c5 r5c1 r5c5", "" },
        { "WWingLinkedInColumn4", &WWing, positionFrom(Empty, { "r1c1:37", "r5c6:37", "r2346789c4:-3" }),
            "r1c6-7, r5c1-7 W-Wing: r1c1 and r5c6 hold only 3 and 7; 3 lies only in r15c4 in column 4, "
            "where r1c4 sees r1c1 and r5c4 sees r5c6, so r1c1 or r5c6 is 7",
            "r1c6 r5c1", "r1c1 r1c4 r5c4 r5c6", "column 4" },
        { "XYZWing", &XYZWing, positionFrom(Empty, { "r5c5:123", "r5c2:13", "r4c6:23" }),
            "r5c4-3, r5c6-3 XYZ-Wing: r5c5 holds only 1, 2 and 3, r4c6 only 2 and 3 and r5c2 only 1 and "
            "3; one of the three is 3",
            "r5c4 r5c6", "r4c6 r5c2 r5c5", "" },
        { "UniqueRectangleType1", &UniqueRectangle, positionFrom(Empty, { "r1c1 r1c5 r2c1:37", "r2c5:379" }),
            "r2c5-3, r2c5-7 Unique Rectangle: r1c1, r1c5, r2c1 hold only 3 and 7; were r2c5 3 or 7 too, "
            "the four cells could swap 3 and 7 in a second solution, so r2c5 is neither, assuming the "
            "puzzle has one solution",
            "r2c5", "r1c1 r1c5 r2c1", "row 1, row 2, column 1, column 5" },
        { "NakedQuadInARow", &NakedQuad,
            positionFrom(std::string(72, '.') + "...6.789.", { "r9c1:12", "r9c2:23", "r9c3:34", "r9c9:14" }),
            "r9c5-1, r9c5-2, r9c5-3, r9c5-4 Naked Quad: r9c1239 hold only 1, 2, 3 and 4 in row 9", "r9c5",
            "r9c1 r9c2 r9c3 r9c9", "row 9" },
        { "JellyfishInRows", &Jellyfish,
            positionFrom(Empty,
                { "r1c2356789:-9", "r3c1235789:-9", "r6c1234578:-9", "r8c2345678:-9", "r24579c19:-9",
                    "r2479c4:-9", "r2457c6:-9" }),
            "r5c4-9, r9c6-9 Jellyfish: in rows 1, 3, 6 and 8, 9 lies only in columns 1, 4, 6 and 9",
            "r5c4 r9c6", "r1c1 r1c4 r3c4 r3c6 r6c6 r6c9 r8c1 r8c9",
            "row 1, row 3, row 6, row 8, column 1, column 4, column 6, column 9" },
        { "HiddenQuadInAColumn", &HiddenQuad,
            positionFrom(
                ".........|....5....|.........|....6....|....7....|.........|....8....|.........|.........",
                { "r3c5:12", "r6c5:34", "r9c5:14", "r8c5:9" }),
            "r1c5-9 Hidden Quad: in column 5, 1, 2, 3 and 4 lie only in r1369c5", "r1c5", "r3c5 r6c5 r9c5",
            "column 5" },
        { "BugPlusOne", &BugPlusOne, test::positionFromPencilMarks(BugGrid),
            "r5c1=4 BUG+1: every empty cell but r5c1 holds two candidates, and 4 lies three times in row "
            "5, column 1 and box 4; any other digit there would leave every candidate twice in each unit, "
            "a pattern with two solutions or none; so, assuming the puzzle has one solution, r5c1 is 4",
            "r5c1", "", "row 5, column 1, box 4" },
        { "SimpleColouringTrap", &SimpleColouring,
            positionFrom(Empty, { "r2345689c1:-2", "r7c2346789:-2", "r1245689c5:-2" }),
            "r1c4-2, r1c6-2, r3c2-2, r3c3-2 Simple Colouring: 2 alternates along its conjugate pairs, so "
            "it lies either in all of r1c1, r7c5 or in all of r3c5, r7c1; a cell that sees both groups "
            "cannot be 2",
            "r1c4 r1c6 r3c2 r3c3", "r1c1 r3c5 r7c1 r7c5", "" },
        { "SimpleColouringWrap", &SimpleColouring,
            positionFrom(Empty, { "r1c2346789:-8", "r2346789c5:-8", "r5c1346789:-8", "r1346789c2:-8" }),
            "r1c1-8, r2c2-8, r5c5-8 Simple Colouring: 8 alternates along its conjugate pairs, so it lies "
            "either in all of r1c1, r2c2, r5c5 or in all of r1c5, r5c2; r1c1 and r2c2 share box 1, so "
            "their group cannot be 8",
            "r1c1 r2c2 r5c5", "r1c5 r5c2", "box 1" },
        { "XYChainOfFourCells", &XYChain, positionFrom(Empty, { "r1c1:12", "r1c6:23", "r5c6:34", "r5c9:14" }),
            "r1c9-1, r5c1-1 XY-Chain: if r1c1 is not 1 it is 2, then r1c6 is 3, r5c6 is 4 and r5c9 is 1; "
            "so r1c1 or r5c9 is 1",
            "r1c9 r5c1", "r1c1 r1c6 r5c6 r5c9", "" },
        { "AICThroughTwoCellsOfTwoDigits", &AIC,
            positionFrom(Empty, { "r2346789c1:-4", "r5c1:46", "r5c2345678:-6", "r5c9:67", "r2346789c9:-7" }),
            "r1c1-7, r1c9-4 AIC: if r1c1 is not 4, then r5c1 is 4, r5c1 is not 6, r5c9 is 6, r5c9 is not 7, "
            "r1c9 is 7; so r1c1 is 4 or r1c9 is 7",
            "r1c1 r1c9", "r5c1 r5c9", "" },
        { "NiceLoopContinuous", &NiceLoop,
            positionFrom(Empty,
                { "r1c2346789:-4", "r5c1234678:-4", "r9c2345678:-4", "r2468c1:-4", "r2346789c5:-4",
                    "r23468c9:-4" }),
            "r3c1-4, r7c1-4, r7c9-4 Nice Loop: if r1c1 is not 4, then r1c5 is 4, r5c5 is not 4, r5c9 is 4, "
            "r9c9 is not 4, r9c1 is 4, r1c1 is not 4 again: the loop runs both ways round, so each of its "
            "weak "
            "links holds one true candidate, and a candidate that sees both of one loses",
            "r3c1 r7c1 r7c9", "r1c1 r1c5 r5c5 r5c9 r9c1 r9c9", "" },
        { "GroupedAICThroughABoxLineGroup", &GroupedAIC,
            positionFrom(Empty, { "r2345678c1:-4", "r2c456 r3c46:-4" }),
            "r9c5-4 Grouped AIC: if r3c5 is not 4, then 4 is in r1c456, r1c1 is not 4, r9c1 is 4; so r3c5 is "
            "4 or "
            "r9c1 is 4",
            "r9c5", "r1c1 r1c4 r1c5 r1c6 r3c5 r9c1", "" },
        { "ALSXZSinglyLinked", &ALSXZ, positionFrom(Empty, { "r1c1:12", "r1c2:23", "r4c1:14", "r5c1:34" }),
            "r2c1-3, r3c1-3, r4c2-3, r5c2-3, r6c2-3 ALS-XZ: r1c2 and r145c1 are almost locked sets, each of "
            "one "
            "cell fewer than its digits; every 2 of the one sees every 2 of the other, so they cannot both "
            "hold "
            "2, and one of them is locked without it and holds 3; so 3 is in r1c2 or in r145c1",
            "r2c1 r3c1 r4c2 r5c2 r6c2", "r1c1 r1c2 r4c1 r5c1", "row 1, column 1" },
    };
}

class HumanTechniqueFound : public ::testing::TestWithParam<Found>
{
};

TEST_P(HumanTechniqueFound, GivesItsLineCellsAndUnits)
{
    const Found& c = GetParam();
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    ASSERT_TRUE(deduction.has_value()) << test::pencilMarks(c.position);
    EXPECT_EQ(deduction->technique, c.technique);
    EXPECT_EQ(deductionText(*deduction), c.text);
    EXPECT_EQ(changedCells(*deduction), sortedCells(c.changed));
    EXPECT_EQ(patternCells(*deduction), sortedCells(c.pattern));
    EXPECT_EQ(unitsText(deduction->units), c.units);
}

// A chain's graph holds link by link on its position, and the verifier sees
// a link made false: a node whose truth no longer alternates.
TEST_P(HumanTechniqueFound, ItsGraphHoldsLinkByLink)
{
    const Found& c = GetParam();
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    ASSERT_TRUE(deduction.has_value());
    EXPECT_EQ(test::graphFault(c.position, *deduction), "");
    if (deduction->graph.size() < 2)
        return;
    Deduction broken = *deduction;
    broken.graph.nodes.back().on = !broken.graph.nodes.back().on;
    if (broken.graph.nodes.back().link == LinkKind::Weak && !broken.graph.nodes.back().on)
        return; // a weak link ending in a false node is no fault
    EXPECT_NE(test::graphFault(c.position, broken), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HumanTechniqueFound, ::testing::ValuesIn(foundCases()),
    [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.name); });

// Faults planted in the graphs of found deductions with groups and almost
// locked sets: the verifier names each one.
struct PlantedFault
{
    const char* name;
    std::string_view fixture; // a Found case
    void (*plant)(InferenceGraph& graph);
    std::string_view fault; // part of what the verifier says
};

void PrintTo(const PlantedFault& planted, std::ostream* os)
{
    *os << planted.name;
}

std::vector<PlantedFault> plantedFaults()
{
    // ALSXZSinglyLinked: r1c2 without 3, holding 2; r145c1 without 2, holding 3.
    // GroupedAICThroughABoxLineGroup: r3c5 off, r1c456 on, r1c1 off, r9c1 on.
    return {
        { "SetWithACellTooMany", "ALSXZSinglyLinked",
            [](InferenceGraph& g) {
                g.nodes[0].cells.push_back(static_cast<std::uint8_t>(test::cellNamed("r1c3")));
            },
            "not an almost locked set: 2 cells holding 9 digits" },
        { "SetDigitsJoinedByAWeakLink", "ALSXZSinglyLinked",
            [](InferenceGraph& g) { g.nodes[1].link = LinkKind::Weak; },
            "a link inside an almost locked set that is not strong" },
        { "StrongLinkBetweenTwoSets", "ALSXZSinglyLinked",
            [](InferenceGraph& g) { g.nodes[2].link = LinkKind::Strong; },
            "a strong link into or out of an almost locked set" },
        { "SetHeldWithoutALink", "ALSXZSinglyLinked", [](InferenceGraph& g) { g.nodes[1].on = false; },
            "a strong link not from a false node to a true node" },
        { "GroupMissingACell", "GroupedAICThroughABoxLineGroup",
            [](InferenceGraph& g) { g.nodes[1].cells.pop_back(); }, "not the digit's only places in box 2" },
        { "GroupAcrossTwoBoxes", "GroupedAICThroughABoxLineGroup",
            [](InferenceGraph& g) {
                g.nodes[1].cells.push_back(static_cast<std::uint8_t>(test::cellNamed("r1c7")));
            },
            "a group not within one box and one line" },
        { "GroupWeaklyLinkedOutOfSight", "GroupedAICThroughABoxLineGroup",
            [](InferenceGraph& g) {
                g.nodes[2].cells = { static_cast<std::uint8_t>(test::cellNamed("r7c4")) };
                g.nodes[2].unit = {};
            },
            "r1c5 does not see r7c4" },
    };
}

class PlantedGraphFault : public ::testing::TestWithParam<PlantedFault>
{
};

TEST_P(PlantedGraphFault, IsNamedByTheVerifier)
{
    const PlantedFault& c = GetParam();
    const std::vector<Found> found = foundCases();
    const auto fixture
        = std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.name == c.fixture; });
    ASSERT_NE(fixture, found.end()) << c.fixture;
    std::optional<Deduction> deduction = fixture->technique->find(human::PositionAnalysis(fixture->position));
    ASSERT_TRUE(deduction.has_value());
    ASSERT_EQ(test::graphFault(fixture->position, *deduction), "");
    c.plant(deduction->graph);
    const std::string fault = test::graphFault(fixture->position, *deduction);
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PlantedGraphFault, ::testing::ValuesIn(plantedFaults()),
    [](const ::testing::TestParamInfo<PlantedFault>& info) { return std::string(info.param.name); });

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

// Near misses: each breaks one condition of the fixture above it.
std::vector<NotFound> notFoundCases()
{
    using namespace human;
    return {
        { "PointingCellsInTwoRows", &Pointing,
            positionFrom("...1234.6" + std::string(72, '.'), { "r3c123:-5", "r2c13:-5" }) },
        { "ClaimingCellsInTwoBoxes", &Claiming,
            positionFrom(
                std::string(27, '.') + "...124..." + std::string(9, '.') + "...56...." + std::string(27, '.'),
                { "r5c236789:-3" }) },
        { "NakedPairThreeDigitsInThreeCells", &NakedPair,
            positionFrom(".........1.................2........3.................5........6.................",
                { "r1c1:47", "r3c1:49", "r6c1:79" }) },
        { "XWingThirdCellInARow", &XWing,
            positionFrom(Empty, { "r2c124689:-4", "r6c1245689:-4", "r134578c3:-4", "r345789c7:-4" }) },
        { "HiddenPairOneDigitInThreeCells", &HiddenPair,
            positionFrom(
                std::string(27, '.') + "13.45.6.9" + std::string(45, '.'), { "r4c6:-2", "r4c8:27" }) },
        { "NakedTripleFourDigits", &NakedTriple,
            positionFrom(".45..678." + std::string(72, '.'), { "r1c1:12", "r1c5:23", "r1c9:19" }) },
        { "SwordfishFourColumns", &Swordfish,
            positionFrom(Empty,
                { "r1c1346789:-6", "r5c1234679:-6", "r9c134567:-6", "r234678c2:-6", "r24678c5:-6",
                    "r23468c8:-6" }) },
        { "HiddenTripleOneDigitInFourCells", &HiddenTriple,
            positionFrom(
                std::string(27, '.') + "....23..." + "...5....." + "...7.9..." + std::string(27, '.'),
                { "r5c5:16", "r5c6:14", "r6c5:48" }) },
        { "SkyscraperIsAnXWing", &Skyscraper, positionFrom(Empty, { "r2c1245689:-4", "r6c1245689:-4" }) },
        { "TwoStringKiteNothingToRemove", &TwoStringKite,
            positionFrom(Empty, { "r3c2346789:-5", "r2345689c6:-5", "r7c1:-5" }) },
        { "XYWingWithoutCommonDigit", &XYWing, positionFrom(Empty, { "r5c5:12", "r5c1:14", "r2c5:23" }) },
        { "WWingLinkInThreeCells", &WWing, positionFrom(Empty, { "r1c1:37", "r5c6:37", "r234678c4:-3" }) },
        { "XYZWingWingOutOfSight", &XYZWing, positionFrom(Empty, { "r5c5:123", "r5c2:13", "r4c9:23" }) },
        { "UniqueRectangleInOneBox", &UniqueRectangle,
            positionFrom(Empty, { "r1c1 r1c2 r2c1:37", "r2c2:379" }) },
        { "NakedQuadFiveDigits", &NakedQuad,
            positionFrom(
                std::string(72, '.') + "...6.789.", { "r9c1:12", "r9c2:23", "r9c3:34", "r9c9:15" }) },
        { "JellyfishFiveColumns", &Jellyfish,
            positionFrom(Empty,
                { "r1c2356789:-9", "r3c1235789:-9", "r6c1234578:-9", "r8c234678:-9", "r24579c19:-9",
                    "r2479c4:-9", "r2457c6:-9" }) },
        { "HiddenQuadFiveCells", &HiddenQuad,
            positionFrom(
                ".........|....5....|.........|....6....|....7....|.........|....8....|.........|.........",
                { "r3c5:12", "r6c5:34", "r9c5:14", "r8c5:19" }) },
        { "BugTwoCellsWithThree", &BugPlusOne,
            [] {
                Grid position = test::positionFromPencilMarks(BugGrid);
                position.candidates[test::cellNamed("r9c9") - 1] |= digitBit(9);
                return position;
            }() },
        // 1 and 5 once each in row 9, column 9 and box 9.
        { "BugDigitsOnceInTheirUnits", &BugPlusOne,
            [] {
                Grid position = test::positionFromPencilMarks(BugGrid);
                position.candidates[test::cellNamed("r9c9") - 1] = test::mask("12");
                return position;
            }() },
        { "SimpleColouringNoCellSeesBoth", &SimpleColouring,
            positionFrom(Empty, { "r2345689c1:-2", "r7c2346789:-2", "r1245689c5:-2", "r1c46 r3c23:-2" }) },
        { "XYChainBroken", &XYChain, positionFrom(Empty, { "r1c1:12", "r1c6:23", "r5c6:34", "r5c9:15" }) },
        { "AICSevenThriceInColumn9", &AIC,
            positionFrom(Empty, { "r2346789c1:-4", "r5c1:46", "r5c2345678:-6", "r5c9:67", "r234689c9:-7" }) },
        { "NiceLoopOpenInRow9", &NiceLoop,
            positionFrom(Empty,
                { "r1c2346789:-4", "r5c1234678:-4", "r9c234567:-4", "r2468c1:-4", "r2346789c5:-4",
                    "r23468c9:-4" }) },
        { "GroupedAICGroupNotAloneInItsBox", &GroupedAIC,
            positionFrom(Empty, { "r2345678c1:-4", "r2c56 r3c46:-4" }) },
        { "ALSXZWithoutRestrictedCommon", &ALSXZ,
            positionFrom(Empty, { "r1c1:12", "r1c2:123", "r4c1:14", "r5c1:34" }) },
    };
}

class HumanTechniqueNotFound : public ::testing::TestWithParam<NotFound>
{
};

TEST_P(HumanTechniqueNotFound, FindsNothing)
{
    const NotFound& c = GetParam();
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    EXPECT_FALSE(deduction.has_value()) << deductionText(*deduction);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HumanTechniqueNotFound, ::testing::ValuesIn(notFoundCases()),
    [](const ::testing::TestParamInfo<NotFound>& info) { return std::string(info.param.name); });

TEST(HumanTechniqueTable, ListsEveryTechniqueTheHintLooksForOnceInDifficultyOrder)
{
    const auto table = human::humanTechniques();
    ASSERT_EQ(table.size(), 24u);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TechniqueInfo& technique = *table[i];
        EXPECT_TRUE(names.insert(technique.name).second) << technique.name;
        EXPECT_NE(technique.find, nullptr) << technique.name;
        EXPECT_NE(technique.reason, nullptr) << technique.name;
        if (i > 0) {
            EXPECT_GT(techniqueOrder(technique), techniqueOrder(*table[i - 1])) << technique.name;
        }
    }
    // The scale's fixed points.
    EXPECT_EQ(human::NakedPair.score, 30);
    EXPECT_EQ(human::XWing.score, 32);
    EXPECT_EQ(human::HiddenPair.score, 34);
    EXPECT_EQ(human::XYWing.score, 42);
    EXPECT_EQ(human::UniqueRectangle.score, 45);
    EXPECT_EQ(human::BugPlusOne.score, 56);
}

TEST(HumanTechniqueTable, OnlyUniqueRectangleAndBugAssumeOneSolutionAndSaySo)
{
    for (const TechniqueInfo* technique : human::humanTechniques()) {
        const bool expected = technique == &human::UniqueRectangle || technique == &human::BugPlusOne;
        EXPECT_EQ(technique->assumesUniqueness, expected) << technique->name;
    }
    for (const Found& c : foundCases()) {
        const bool says = c.text.find("assuming the puzzle has one solution") != std::string::npos;
        EXPECT_EQ(says, c.technique->assumesUniqueness) << c.name;
    }
}

TEST(SimplestHumanDeduction, TakesTheSimplestTechniqueThatApplies)
{
    // The rectangle's corners r1c1 and r1c5 are also a naked pair of row 1.
    const Grid rectangle = positionFrom(Empty, { "r1c1 r1c5 r2c1:37", "r2c5:379" });
    const std::optional<Deduction> deduction = human::simplestHumanDeduction(rectangle, true);
    ASSERT_TRUE(deduction.has_value());
    EXPECT_EQ(deduction->technique, &human::NakedPair);
    EXPECT_EQ(patternCells(*deduction), sortedCells("r1c1 r1c5"));
}

TEST(SimplestHumanDeduction, UsesUniquenessOnlyWhenAllowed)
{
    const Grid bug = test::positionFromPencilMarks(BugGrid);
    const std::optional<Deduction> allowed = human::simplestHumanDeduction(bug, true);
    ASSERT_TRUE(allowed.has_value());
    EXPECT_EQ(allowed->technique, &human::BugPlusOne);
    const std::optional<Deduction> without = human::simplestHumanDeduction(bug, false);
    ASSERT_TRUE(without.has_value());
    // Without the assumption a longer chain is the next step.
    EXPECT_EQ(deductionText(*without),
        "r3c4-9 XY-Chain: if r3c1 is not 9 it is 8, then r2c1 is 5, r8c1 is 4, r6c1 is 6 and r6c4 is 9; "
        "so r3c1 or r6c4 is 9");
}

TEST(SimplestHumanDeduction, NothingOnAFullCandidateBoard)
{
    EXPECT_EQ(human::simplestHumanDeduction(positionFrom(Empty), true), std::nullopt);
}

} // namespace
} // namespace sudoku

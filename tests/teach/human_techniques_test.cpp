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
#include <map>
#include <set>
#include <stdexcept>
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

// Reached on top95's fifth puzzle by singles and simpler techniques: the
// shortest grouped chain there runs through the almost locked set r7c56
// (3, 6 and 9 in two cells).
constexpr std::string_view AlmostLockedSetChainGrid = R"(
 589    25689  25689  | 23568  1      4     | 35789  569    3579
 14589  3      45689  | 568    6789   5679  | 2      14569  59
 14589  7      245689 | 23568  23689  23569 | 34589  14569  359
------------------------+---------------------+---------------------
 4578   2458   24578  | 9      24678  12567 | 457    3      12567
 6      24589  1      | 23458  23478  2357  | 4579   2459   2579
 34579  2459   234579 | 12456  2467   12567 | 4579   8      125679
------------------------+---------------------+---------------------
 2      5689   356789 | 36     369    369   | 1      579    4
 3479   49     3479   | 1234   5      1239  | 6      279    8
 459    1      4569   | 7      2469   8     | 359    259    2359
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
    int score = 0; // the deduction's own, when it has one (a chain's grows with its length)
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
        // Box 5 holds 3 only in row 4 and column 6; column 2 only in r4c2 and r8c2.
        { "EmptyRectangleInBox5", &EmptyRectangle, positionFrom(Empty, { "r56c45:-3", "r1235679c2:-3" }),
            "r8c6-3 Empty Rectangle: in box 5, 3 lies only in row 4 and column 6; 3 "
            "r8c2=r4c2-r4c456=r56c6, so r8c2 or r56c6 holds 3",
            "r8c6", "r4c2 r4c4 r4c5 r4c6 r5c6 r6c6 r8c2", "box 5, row 4, column 6, column 2", 66 },
        // The same with the pair in a row: row 2 holds 8 only in r2c1 and r2c6.
        { "EmptyRectangleWithAPairInARow", &EmptyRectangle,
            positionFrom(Empty, { "r45c45:-8", "r2c2345789:-8" }),
            "r6c1-8 Empty Rectangle: in box 5, 8 lies only in row 6 and column 6; 8 "
            "r2c1=r2c6-r456c6=r6c45, so r2c1 or r6c45 holds 8",
            "r6c1", "r2c1 r2c6 r4c6 r5c6 r6c4 r6c5 r6c6", "box 5, row 6, column 6, row 2", 66 },
        // The X-Wing of rows 2 and 6 in columns 3 and 7, with fins r6c89 in box 6.
        { "FinnedXWingInRows", &FinnedXWing, positionFrom(Empty, { "r2c1245689:-4", "r6c12456:-4" }),
            "r4c7-4, r5c7-4 Finned X-Wing: in rows 2 and 6, 4 lies only in columns 3 and 7, besides the "
            "fins r6c89 in box 6",
            "r4c7 r5c7", "r2c3 r2c7 r6c3 r6c7 r6c8 r6c9", "row 2, row 6, column 3, column 7", 66 },
        // Row 6 keeps only r6c3 of the corners.
        { "SashimiXWingInRows", &SashimiXWing, positionFrom(Empty, { "r2c1245689:-4", "r6c124567:-4" }),
            "r4c7-4, r5c7-4 Sashimi X-Wing: in rows 2 and 6, 4 lies only in columns 3 and 7, besides the "
            "fins r6c89 in box 6",
            "r4c7 r5c7", "r2c3 r2c7 r6c3 r6c8 r6c9", "row 2, row 6, column 3, column 7", 66 },
        { "FinnedSwordfishInRows", &FinnedSwordfish,
            positionFrom(Empty, { "r1c1346789:-6", "r5c1234679:-6", "r9c134567:-6" }),
            "r7c8-6, r8c8-6 Finned Swordfish: in rows 1, 5 and 9, 6 lies only in columns 2, 5 and 8, "
            "besides the fin r9c9 in box 9",
            "r7c8 r8c8", "r1c2 r1c5 r5c5 r5c8 r9c2 r9c8 r9c9",
            "row 1, row 5, row 9, column 2, column 5, column 8", 67 },
        // Row 5 keeps only r5c5 in the covers, and its fin r5c8 stands in box 6.
        { "SashimiSwordfishInRows", &SashimiSwordfish,
            positionFrom(Empty, { "r1c1346789:-6", "r5c1234679:-6", "r9c1345678:-6" }),
            "r4c9-6, r6c9-6 Sashimi Swordfish: in rows 1, 5 and 9, 6 lies only in columns 2, 5 and 9, "
            "besides the fin r5c8 in box 6",
            "r4c9 r6c9", "r1c2 r1c5 r5c5 r5c8 r9c2 r9c9", "row 1, row 5, row 9, column 2, column 5, column 9",
            67 },
        { "FinnedJellyfishInRows", &FinnedJellyfish,
            positionFrom(Empty, { "r1c2356789:-9", "r3c1235789:-9", "r6c1234578:-9", "r8c345678:-9" }),
            "r7c1-9, r9c1-9 Finned Jellyfish: in rows 1, 3, 6 and 8, 9 lies only in columns 1, 4, 6 and 9, "
            "besides the fin r8c2 in box 7",
            "r7c1 r9c1", "r1c1 r1c4 r3c4 r3c6 r6c6 r6c9 r8c1 r8c2 r8c9",
            "row 1, row 3, row 6, row 8, column 1, column 4, column 6, column 9", 68 },
        { "SashimiJellyfishInRows", &SashimiJellyfish,
            positionFrom(Empty, { "r1c2356789:-9", "r3c1235789:-9", "r6c1234578:-9", "r8c1345678:-9" }),
            "r2c2-9 Sashimi Jellyfish: in rows 1, 3, 6 and 8, 9 lies only in columns 2, 4, 6 and 9, besides "
            "the fin r1c1 in box 1",
            "r2c2", "r1c1 r1c4 r3c4 r3c6 r6c6 r6c9 r8c2 r8c9",
            "row 1, row 3, row 6, row 8, column 2, column 4, column 6, column 9", 68 },
        // Rows 1, 5 and 9 hold 7 twice each; columns 8 and 4 join them.
        { "XChainOfSixNodes", &XChain,
            positionFrom(Empty, { "r1c2345679:-7", "r5c1235679:-7", "r9c1356789:-7" }),
            "r2c2-7, r3c2-7, r7c1-7, r8c1-7 X-Chain: 7 r1c1=r1c8-r5c8=r5c4-r9c4=r9c2, so r1c1 or r9c2 "
            "holds 7",
            "r2c2 r3c2 r7c1 r8c1", "r1c1 r1c8 r5c4 r5c8 r9c2 r9c4", "", 67 },
        { "GroupedXChainThroughBox3", &GroupedXChain,
            positionFrom(Empty, { "r2c234569:-5", "r1245679c9:-5" }),
            "r8c1-5 Grouped X-Chain: 5 r2c1=r2c78-r3c9=r8c9, so r2c1 or r8c9 holds 5", "r8c1",
            "r2c1 r2c7 r2c8 r3c9 r8c9", "", 66 },
        { "AICThroughTwoCellsOfTwoDigits", &AIC,
            positionFrom(Empty, { "r2346789c1:-4", "r5c1:46", "r5c2345678:-6", "r5c9:67", "r2346789c9:-7" }),
            "r1c1-7, r1c9-4 AIC: if r1c1 is not 4, then r5c1 is 4, r5c1 is not 6, r5c9 is 6, r5c9 is not 7, "
            "r1c9 is 7; so r1c1 is 4 or r1c9 is 7",
            "r1c1 r1c9", "r5c1 r5c9", "", 71 },
        { "NiceLoopContinuous", &NiceLoop,
            positionFrom(Empty,
                { "r1c2346789:-4", "r5c1234678:-4", "r9c2345678:-4", "r2468c1:-4", "r2346789c5:-4",
                    "r23468c9:-4" }),
            "r3c1-4, r7c1-4, r7c9-4 Nice Loop: if r1c1 is not 4, then r1c5 is 4, r5c5 is not 4, r5c9 is 4, "
            "r9c9 is not 4, r9c1 is 4, r1c1 is not 4 again: the loop runs both ways round, so each of its "
            "weak links holds one true candidate, and a candidate that sees both of one loses",
            "r3c1 r7c1 r7c9", "r1c1 r1c5 r5c5 r5c9 r9c1 r9c9", "", 72 },
        { "GroupedAICThroughABoxLineGroup", &GroupedAIC,
            positionFrom(Empty, { "r2345678c1:-4", "r2c456 r3c46:-4" }),
            "r9c5-4 Grouped AIC: if r3c5 is not 4, then 4 is in r1c456, r1c1 is not 4, r9c1 is 4; so r3c5 is "
            "4 or r9c1 is 4",
            "r9c5", "r1c1 r1c4 r1c5 r1c6 r3c5 r9c1", "", 71 },
        { "GroupedAICThroughAnAlmostLockedSet", &GroupedAIC,
            test::positionFromPencilMarks(AlmostLockedSetChainGrid),
            "r1c4-6, r7c2-6 Grouped AIC: if r1c2 is not 6, then r7c2 is 6, the almost locked set r7c56 is "
            "without 6 and so holds 3, r7c4 is not 3, r7c4 is 6; so r1c2 is 6 or r7c4 is 6",
            "r1c4 r7c2", "r1c2 r7c4 r7c5 r7c6", "", 72 },
        { "ALSXZSinglyLinked", &ALSXZ, positionFrom(Empty, { "r1c1:12", "r1c2:23", "r4c1:14", "r5c1:34" }),
            "r2c1-3, r3c1-3, r4c2-3, r5c2-3, r6c2-3 ALS-XZ: r1c2 and r145c1 are almost locked sets, each of "
            "one cell fewer than its digits; every 2 of the one sees every 2 of the other, so they cannot "
            "both hold 2, and one of them is locked without it and holds 3; so 3 is in r1c2 or in r145c1",
            "r2c1 r3c1 r4c2 r5c2 r6c2", "r1c1 r1c2 r4c1 r5c1", "row 1, column 1", 70 },
    };
}

// Fixtures' lines in plain words, by fixture name: one of each way of
// saying a reason (a new technique's fixture is held to plainWordsFault in
// any case).
const std::map<std::string, std::string>& plainLines()
{
    static const std::map<std::string, std::string> lines {
        { "PointingThreeCells",
            "r1c8 \u2260 5 Pointing: in box 1, the digit 5 lies only in r1c1, r1c2 and r1c3, all in row 1" },
        { "ClaimingInARow",
            "r6c6 \u2260 3 Claiming: in row 5, the digit 3 lies only in r5c4 and r5c5, both in box 5" },
        { "NakedPairAcrossAColumn",
            "r3c1 \u2260 4, r9c1 \u2260 4, r9c1 \u2260 7 Naked Pair: r1c1 and r6c1 hold only 4 and 7 in "
            "column 1" },
        { "XWingInRows",
            "r1c7 \u2260 4, r9c3 \u2260 4 X-Wing: in rows 2 and 6, the digit 4 lies only in columns 3 and "
            "7" },
        { "HiddenPairInARow",
            "r4c3 \u2260 8 Hidden Pair: in row 4, the digits 2 and 7 lie only in r4c3 and r4c8" },
        { "SwordfishInRows",
            "r3c5 \u2260 6, r7c8 \u2260 6 Swordfish: in rows 1, 5 and 9, the digit 6 lies only in columns 2, "
            "5 and 8" },
        { "HiddenTripleInABox",
            "r4c4 \u2260 6 Hidden Triple: in box 5, the digits 1, 4 and 8 lie only in r4c4, r5c6 and r6c5" },
        { "SkyscraperOnColumn3",
            "r1c9 \u2260 4, r3c9 \u2260 4, r4c7 \u2260 4, r5c7 \u2260 4 Skyscraper: 4 lies only in r2c3 and "
            "r2c7 in row 2 and only in r6c3 and r6c9 in row 6; as r2c3 and r6c3 share column 3, r2c7 or r6c9 "
            "is 4" },
        { "WWingLinkedInColumn4",
            "r1c6 \u2260 7, r5c1 \u2260 7 W-Wing: r1c1 and r5c6 hold only 3 and 7; 3 lies only in r1c4 and "
            "r5c4 in column 4, where r1c4 sees r1c1 and r5c4 sees r5c6, so r1c1 or r5c6 is 7" },
        { "UniqueRectangleType1",
            "r2c5 \u2260 3, r2c5 \u2260 7 Unique Rectangle: r1c1, r1c5 and r2c1 hold only 3 and 7; were r2c5 "
            "3 or 7 too, the four cells could swap 3 and 7 in a second solution, so r2c5 is neither, "
            "assuming the puzzle has one solution" },
        { "HiddenQuadInAColumn",
            "r1c5 \u2260 9 Hidden Quad: in column 5, the digits 1, 2, 3 and 4 lie only in r1c5, r3c5, r6c5 "
            "and r9c5" },
        { "SimpleColouringTrap",
            "r1c4 \u2260 2, r1c6 \u2260 2, r3c2 \u2260 2, r3c3 \u2260 2 Simple Colouring: 2 alternates along "
            "its conjugate pairs, so it lies either in all of r1c1 and r7c5 or in all of r3c5 and r7c1; a "
            "cell that sees both groups cannot be 2" },
        { "BugPlusOne",
            "r5c1 = 4 BUG+1: every empty cell but r5c1 holds two candidates, and 4 lies three times in row "
            "5, column 1 and box 4; any other digit there would leave every candidate twice in each unit, a "
            "pattern with two solutions or none; so, assuming the puzzle has one solution, r5c1 is 4" },
    };
    return lines;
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
    EXPECT_EQ(scoreOf(*deduction), c.score != 0 ? c.score : c.technique->score);
    // Its changes follow from the candidates (a technique that assumes one
    // solution is judged over the collections, where the counter proves it).
    if (!c.technique->assumesUniqueness) {
        EXPECT_EQ(test::deductionFault(c.position, *deduction), "");
    }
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

// The same deduction in the window's plain words: every cell written out,
// every change spelled, no digit right after a unit's name; the compact line
// above is what the command line keeps.
TEST_P(HumanTechniqueFound, SaysItInPlainWords)
{
    const Found& c = GetParam();
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    ASSERT_TRUE(deduction.has_value());
    const std::string plain = deductionText(*deduction, Words::Plain);
    EXPECT_EQ(test::plainWordsFault(plain), "");
    EXPECT_NE(plain, c.text) << "every fixture names a change, which the plain words spell";
    if (const auto expected = plainLines().find(c.name); expected != plainLines().end()) {
        EXPECT_EQ(plain, expected->second);
    }
    EXPECT_EQ(deductionText(*deduction, Words::Compact), c.text);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HumanTechniqueFound, ::testing::ValuesIn(foundCases()),
    [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.name); });

const Found& foundCase(std::string_view name)
{
    static const std::vector<Found> cases = foundCases();
    const auto found
        = std::find_if(cases.begin(), cases.end(), [&](const Found& c) { return c.name == name; });
    if (found == cases.end())
        throw std::invalid_argument("no fixture " + std::string(name));
    return *found;
}

Inference& nodeAt(Deduction& deduction, std::size_t i)
{
    return deduction.graph.nodes.at(i);
}

// A fault planted in a chain's graph: the verifier names it.
struct PlantedChainFault
{
    const char* name;
    const char* fixture;
    void (*plant)(Deduction&);
    const char* fault;
};

void PrintTo(const PlantedChainFault& planted, std::ostream* os)
{
    *os << planted.name;
}

class ChainFault : public ::testing::TestWithParam<PlantedChainFault>
{
};

TEST_P(ChainFault, TheVerifierNamesIt)
{
    const PlantedChainFault& c = GetParam();
    const Found& fixture = foundCase(c.fixture);
    std::optional<Deduction> deduction = fixture.technique->find(human::PositionAnalysis(fixture.position));
    ASSERT_TRUE(deduction.has_value());
    ASSERT_EQ(test::graphFault(fixture.position, *deduction), "");
    c.plant(*deduction);
    EXPECT_EQ(test::graphFault(fixture.position, *deduction), c.fault);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ChainFault,
    ::testing::Values(
        // r4c456 without r4c4: the two groups leave a place of box 5 out.
        PlantedChainFault { "EmptyRectangleGroupMissesACell", "EmptyRectangleInBox5",
            [](Deduction& d) { std::erase(nodeAt(d, 2).cells, test::cellNamed("r4c4")); },
            "node 3 (r5c6 3): not the digit's only places in box 5" },
        // The weak link r1c8-r5c8 read as strong: column 8 holds 7 elsewhere.
        PlantedChainFault { "XChainWeakLinkCalledStrong", "XChainOfSixNodes",
            [](Deduction& d) { nodeAt(d, 2).link = LinkKind::Strong; },
            "node 2 (r5c8 7): not the digit's only places in column 8" },
        // The group r2c78 cut to r2c7: row 2 holds 5 in r2c8 as well.
        PlantedChainFault { "GroupedXChainGroupMissesACell", "GroupedXChainThroughBox3",
            [](Deduction& d) {
                nodeAt(d, 1).kind = NodeKind::Candidate;
                std::erase(nodeAt(d, 1).cells, test::cellNamed("r2c8"));
            },
            "node 1 (r2c7 5): not the digit's only places in row 2" },
        // A group that spans two boxes is no group.
        PlantedChainFault { "GroupedXChainGroupAcrossBoxes", "GroupedXChainThroughBox3",
            [](Deduction& d) {
                nodeAt(d, 1).cells.push_back(static_cast<std::uint8_t>(test::cellNamed("r2c5")));
            },
            "node 1 (r2c7 5): a group not within one box and one line" },
        // The last strong link said to end in a false node.
        PlantedChainFault { "EmptyRectangleStrongLinkToAFalseNode", "EmptyRectangleWithAPairInARow",
            [](Deduction& d) { nodeAt(d, 3).on = false; },
            "node 3 (r6c4 8): a strong link between nodes of the same truth" },
        // ALS-XZ: r1c2 without 3 holds 2; r145c1 without 2 holds 3.
        // r1c3 (all nine digits) added to r1c2: no almost locked set.
        PlantedChainFault { "SetWithACellTooMany", "ALSXZSinglyLinked",
            [](Deduction& d) {
                nodeAt(d, 0).cells.push_back(static_cast<std::uint8_t>(test::cellNamed("r1c3")));
            },
            "node 0 (r1c2 3): not an almost locked set: 2 cells holding 9 digits" },
        PlantedChainFault { "SetDigitsJoinedByAWeakLink", "ALSXZSinglyLinked",
            [](Deduction& d) { nodeAt(d, 1).link = LinkKind::Weak; },
            "node 1 (r1c2 2): a link inside an almost locked set that is not strong between two of its "
            "digits" },
        PlantedChainFault { "StrongLinkBetweenTwoSets", "ALSXZSinglyLinked",
            [](Deduction& d) { nodeAt(d, 2).link = LinkKind::Strong; },
            "node 2 (r1c1 2): a strong link into or out of an almost locked set" },
        PlantedChainFault { "SetHoldsADigitWhileHoldingTheOther", "ALSXZSinglyLinked",
            [](Deduction& d) { nodeAt(d, 0).on = true; },
            "node 1 (r1c2 2): a strong link not from a false node to a true node" },
        // Grouped AIC: r3c5 off, r1c456 on, r1c1 off, r9c1 on.
        PlantedChainFault { "GroupedAICGroupMissesACell", "GroupedAICThroughABoxLineGroup",
            [](Deduction& d) { std::erase(nodeAt(d, 1).cells, test::cellNamed("r1c6")); },
            "node 1 (r1c4 4): not the digit's only places in box 2" },
        // Grouped AIC through r7c56 (3, 6, 9): with r7c4 (3, 6) in it the
        // three cells hold three digits, locked, not almost locked.
        PlantedChainFault { "GroupedAICSetWithACellTooMany", "GroupedAICThroughAnAlmostLockedSet",
            [](Deduction& d) {
                nodeAt(d, 2).cells.push_back(static_cast<std::uint8_t>(test::cellNamed("r7c4")));
            },
            "node 2 (r7c5 6): not an almost locked set: 3 cells holding 3 digits" }),
    [](const ::testing::TestParamInfo<PlantedChainFault>& info) { return std::string(info.param.name); });

class FinOutsideTheBox : public ::testing::TestWithParam<const char*>
{
};

// A place of the digit in a base line, outside the covers and the fins' box,
// passed off as one more fin: the fish no longer holds, and the verifier
// says why.
TEST_P(FinOutsideTheBox, TheVerifierCatchesIt)
{
    const Found& fixture = foundCase(GetParam());
    std::optional<Deduction> deduction = fixture.technique->find(human::PositionAnalysis(fixture.position));
    ASSERT_TRUE(deduction.has_value());
    ASSERT_EQ(test::fishFault(fixture.position, *deduction), "");
    const std::vector<int> fins = human::fishFins(*deduction);
    ASSERT_FALSE(fins.empty());
    const int digit = deduction->digits.at(0);
    const std::size_t size = deduction->units.size() / 2;
    const auto inCovers = [&](int cell) {
        return std::any_of(deduction->units.begin() + static_cast<std::ptrdiff_t>(size),
            deduction->units.end(), [&](Unit u) {
                return u.kind == UnitKind::Row ? u.index == rowOf(cell) : u.index == columnOf(cell);
            });
    };
    int stray = 0;
    for (const int cell : unitCells(deduction->units.front())) {
        if (stray == 0 && !inCovers(cell) && boxIndexOf(cell) != boxIndexOf(fins[0])
            && !fixture.position.hasCandidate(cell, digit))
            stray = cell;
    }
    ASSERT_NE(stray, 0);
    Grid position = fixture.position;
    position.candidates[stray - 1] |= digitBit(digit);
    deduction->cells.push_back(static_cast<std::uint8_t>(stray));
    EXPECT_EQ(test::fishFault(position, *deduction),
        "the fin " + cellName(std::max(stray, fins[0])) + " is not in the box of "
            + cellName(std::min(stray, fins[0])));
    EXPECT_NE(test::deductionFault(position, *deduction), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FinOutsideTheBox,
    ::testing::Values("FinnedXWingInRows", "SashimiXWingInRows", "FinnedSwordfishInRows",
        "SashimiSwordfishInRows", "FinnedJellyfishInRows", "SashimiJellyfishInRows"));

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
        { "EmptyRectangleBoxOutsideOneRowAndColumn", &EmptyRectangle,
            positionFrom(Empty, { "r56c5 r6c4:-3", "r1235679c2:-3" }) },
        { "EmptyRectanglePairThroughTheBox", &EmptyRectangle,
            positionFrom(Empty, { "r56c45:-3", "r1235789c6:-3" }) },
        // The fins r6c1 and r6c9 lie in two boxes.
        { "FinnedXWingFinsInTwoBoxes", &FinnedXWing,
            positionFrom(Empty, { "r2c1245689:-4", "r6c24568:-4" }) },
        // Both rows keep both corners: a finned X-Wing, not a sashimi one.
        { "SashimiXWingWithBothCorners", &SashimiXWing,
            positionFrom(Empty, { "r2c1245689:-4", "r6c12456:-4" }) },
        // The fin r9c9 sees no cell of the covers that holds 6.
        { "FinnedSwordfishNothingSeesTheFin", &FinnedSwordfish,
            positionFrom(Empty, { "r1c1346789:-6", "r5c1234679:-6", "r9c134567:-6", "r78c8:-6" }) },
        { "SashimiSwordfishFourColumns", &SashimiSwordfish,
            positionFrom(Empty, { "r1c1346789:-6", "r5c1234679:-6", "r9c1345:-6" }) },
        { "FinnedJellyfishFinsInTwoBoxes", &FinnedJellyfish,
            positionFrom(Empty, { "r1c2356789:-9", "r3c1235789:-9", "r6c1234578:-9", "r8c34567:-9" }) },
        // The Jellyfish above: no line with fins.
        { "SashimiJellyfishWithoutFins", &SashimiJellyfish,
            positionFrom(Empty,
                { "r1c2356789:-9", "r3c1235789:-9", "r6c1234578:-9", "r8c2345678:-9", "r24579c19:-9",
                    "r2479c4:-9", "r2457c6:-9" }) },
        // Every chain of 7 is a Skyscraper with nothing to remove.
        { "XChainNothingToRemove", &XChain,
            positionFrom(Empty, { "r1c2345679:-7", "r5c1235679:-7", "r9c1356789:-7", "r23c2 r78c1:-7" }) },
        // Row 2 holds 5 in two boxes besides r2c1: no group is its partner.
        { "GroupedXChainRowInThreeBoxes", &GroupedXChain,
            positionFrom(Empty, { "r2c23469:-5", "r1245679c9:-5" }) },
        // Only single cells link: that is an X-Chain.
        { "GroupedXChainWithoutAGroup", &GroupedXChain,
            positionFrom(Empty, { "r1c2345679:-7", "r5c1235679:-7", "r9c1356789:-7" }) },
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
    ASSERT_EQ(table.size(), 38u);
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

// Every technique of the registry that the hint's ladder finds has a fixture
// above, so its words are held in both styles; the forcing chains have theirs
// in forcing_chains_test.cpp.
TEST(HumanTechniqueTable, EveryTechniqueWithAFinderHasAFixture)
{
    const std::vector<Found> cases = foundCases();
    for (const TechniqueInfo* technique : techniqueRegistry()) {
        if (technique->find == nullptr || technique->family == Family::ForcingChains)
            continue;
        const bool fixture = std::any_of(
            cases.begin(), cases.end(), [&](const Found& c) { return c.technique == technique; });
        EXPECT_TRUE(fixture) << technique->name;
    }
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

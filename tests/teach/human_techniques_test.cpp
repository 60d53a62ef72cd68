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

// No digit is placed, so the edits alone shape the position: "r2c1245689:-4" leaves row 2 the
// digit 4 only in columns 3 and 7, which is all an X-Wing needs to know of that row.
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

// Positions where the ladder stands on top95 puzzles, each with a
// uniqueness rectangle: puzzle 4 (Type 3, Hidden Rectangle), 7 (Type 4),
// 25 (Type 2), 32 (Type 6) and 81 (Type 5).
constexpr std::string_view Top95Puzzle4 = R"(
 4     8     7    | 3     12    12   | 569   59    569
 59    359   39   | 6     48    48   | 2     7     1
 1     2     6    | 57    9     57   | 3     48    48
------------------+------------------+------------------
 7     1349  5    | 189   1348  1489 | 19    6     2
 69    13469 349  | 2     1346  14579| 8     13459 34579
 28    13469 28   | 57    1346  14579| 1579  13459 34579
------------------+------------------+------------------
 2589  459   1    | 489   7     6    | 59    23589 3589
 3     5679  89   | 189   128   1289 | 4     1589  56789
 2689  4679  2489 | 1489  5     3    | 1679  1289  6789
)";

// The Type 4 rectangle: r9c1 and r9c3 hold 1 and 3, and in row 3 the digit 3 lies only in r3c1
// (13789) and r3c3 (13489). One of these two is 3, so neither may be 1. Giving r3c2 a 3 as well
// breaks the link; the near miss and a planted fault below do just that.
constexpr std::string_view Top95Puzzle7 = R"(
 6     478   2    | 1478  5     47   | 3     17    9
 1789  5789  15789| 1789  169   3    | 168   4     2
 13789 4789  13489| 14789 1469  2    | 168   1567  56
------------------+------------------+------------------
 4     3     57   | 1579  2     8    | 169   1569  56
 789   1     5679 | 34579 349   45679| 2     359   48
 289   2589  5689 | 13459 1349  4569 | 7     1359  48
------------------+------------------+------------------
 5     689   89   | 2     7     1    | 4     69    3
 279   24679 479  | 3459  349   459  | 569   8     1
 13    49    13   | 6     8     459  | 59    2     7
)";

// The Type 2 rectangle: r5c3 and r5c7 hold 4 and 8, r4c3 and r4c7 hold 4, 8 and 9. The two cells
// with 9 stand in different boxes and columns, so only cells of row 4 see both; of these r4c4 and
// r4c6 (589 each) hold a 9 to lose.
constexpr std::string_view Top95Puzzle25 = R"(
 1     25    36   | 24568 23568 24568| 7     358   9
 69    4     369  | 568   3568  7    | 2     358   1
 8     25    7    | 1259  2359  1259 | 6     35    4
------------------+------------------+------------------
 2     7     489  | 589   1     589  | 489   6     3
 3     19    48   | 267   267   26   | 48    19    5
 5     6     189  | 89    4     3    | 189   2     7
------------------+------------------+------------------
 469   139   169  |1245679 25679 124569| 1359 1359 8
 469   189   5    | 3     689   14689| 19    7     2
 7     1389  2    | 1589  589   1589 | 1359  4     6
)";

// The Type 6 rectangle: r1c2 and r4c1 hold 3 and 6, r1c1 holds 368 and r4c2 holds 369. The digit 3
// lies only in these corners in rows 1 and 4, and also only there in columns 1 and 2, so a third
// place must be added in a row and in a column before the pattern fails.
constexpr std::string_view Top95Puzzle32 = R"(
 368   36    68   | 5     2     1    | 9     4     7
 1     4     2    | 3     7     9    | 5     8     6
 9     7     5    | 46    48    68   | 3     2     1
------------------+------------------+------------------
 36    369   4    | 8     69    2    | 7     1     5
 2     5     69   | 1     46    7    | 48    3     489
 7     8     1    | 49    3     5    | 24    6     249
------------------+------------------+------------------
 5     69    689  | 2     1     4    | 68    7     3
 468   1     3    | 7     5     68   | 2468  9     248
 468   2     7    | 69    89    3    | 1     5     48
)";

// The Type 5 rectangle: r3c4 holds 1 and 5, while r2c4, r2c9 and r3c9 hold 1, 5 and 6. A cell
// loses 6 only if it sees all three of the latter: r2c8 does, by row 2 and box 3, whereas r3c7
// does not see r2c4 and keeps its 6.
constexpr std::string_view Top95Puzzle81 = R"(
 1     5     2    | 3     69    8    | 69    47    47
 389   7     369  | 156   4     1569 | 2     13568 156
 389   3689  4    | 15    7     2    | 3569  13568 156
------------------+------------------+------------------
 2459  2469  8    | 7     12356 1456 | 356   3456  2456
 2457  246   567  | 9     235   456  | 1     3456  8
 2345  1     356  | 2456  8     456  | 7     9     2456
------------------+------------------+------------------
 2457  24    1579 | 12456 12569 3    | 8     1567  15679
 234578 2348 13579| 12468 12569 14569| 56    1567  15679
 6     89    159  | 158   159   7    | 4     2     3
)";

// A pencil-mark position with the candidates of some cells set anew:
// { "r8c4", "1289" } gives r8c4 exactly 1, 2, 8 and 9.
Grid editedPencilMarks(
    std::string_view grid, std::initializer_list<std::pair<std::string_view, std::string_view>> edits)
{
    // The grid is parsed anew for each call, so the constants stay as they are and several near
    // misses can start from the same one.
    Grid position = test::positionFromPencilMarks(grid);
    for (const auto& [cells, digits] : edits) {
        // Assigned, not merged: the digits given replace whatever the cell held, so an edit has to
        // repeat the candidates that should stay. To give r3c2 (4789) a 3 as well, the edit reads
        // "34789". One entry may name several cells, and a later entry for the same cell wins.
        for (const int cell : test::cellsNamed(cells))
            position.candidates[cell - 1] = test::mask(digits);
    }
    return position;
}

// The first points where singles are stuck in three puzzles of top1465
// (numbers 8, 207 and 427), as the collection test reaches them.
constexpr std::string_view Top1465Puzzle8 = R"(
 7    46   5     | 89   3689  369   | 1389   1346   2
 689  26   2689  | 4    23689 1     | 35789  3567   356789
 3    246  1     | 25789 2689 25679 | 5789   4567   456789
-----------------+------------------+---------------------
 589  1    3789  | 6    2389  2379  | 4      2357   3578
 2    3467 346789 | 1789 5    3479  | 1378   1367   13678
 4568 34567 34678 | 1278 12348 2347 | 123578 9      135678
-----------------+------------------+---------------------
 1456 2456 246   | 3    7     8     | 1259   1245   1459
 145  8    2347  | 1259 1249  2459  | 6      123457 134579
 1456 9    23467 | 125  1246  2456  | 12357  8      13457
)";
// The Sue de Coq here: r4c4 (356) and r4c6 (3456) with r4c3 (35) and r5c5 (46) are four cells with
// the four digits 3 to 6. As r4c3 has the 3 and 5 and r5c5 the 4 and 6, row 4 loses 3 and 5
// elsewhere (r4c1, r4c2), and box 5 loses 4 and 6 elsewhere (r5c6, r6c4).
constexpr std::string_view Top1465Puzzle207 = R"(
 5     3     178  | 168    2    1467   | 9    14678 1468
 678   2     4    | 1689   3    1679   | 67   5     168
 678   1678  9    | 1568   4678 14567  | 2367 14678 123468
------------------+--------------------+---------------------
 3469  4569  35   | 356    1    3456   | 8    2     7
 23468 14568 1358 | 7      46   23456  | 356  9     3456
 23467 4567  357  | 2356   9    8      | 1    46    3456
------------------+--------------------+---------------------
 34789 45789 3578 | 123689 678  123679 | 2567 1678  12568
 378   578   6    | 4      78   1237   | 257  178   9
 1     789   2    | 689    5    679    | 4    3     68
)";
// The Death Blossom here: the stem r3c2 holds 2, 7 and 9. If it is 2, r123c1 (145, 1245, 12) are
// left with 1, 4 and 5; if 7, r6c2 (57) is 5; if 9, r4c2 (59) is 5. A 5 thus lies in one of the
// petals, and r2c2, r4c1 and r5c1 see all places it could have there.
constexpr std::string_view Top1465Puzzle427 = R"(
 145  6    145789  | 14579 2     15789 | 189  178   3
 1245 2579 1245789 | 3     145679 156789 | 1689 12678 6789
 12   279  3       | 1679  1679  16789 | 4    12678 5
-------------------+--------------------+-----------------
 3456 59   4569    | 8     1569  1569  | 7    1346  2
 2356 1    25679   | 5679  5679  4     | 3568 368   68
 8    57   4567    | 2     3     1567  | 156  9     46
-------------------+--------------------+-----------------
 126  4    126     | 1679  1679  3     | 689  5     6789
 7    8    56      | 4569  4569  2     | 369  346   1
 9    3    156     | 14567 8     1567  | 2    467   467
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

// The fixtures name cells in whatever order reads well, while vectors compare element by element,
// so both sides of the comparison have to be in ascending cell order. "r1c6 r5c1" becomes 6 and
// 37, as cells count row by row from 1.
std::vector<int> sortedCells(std::string_view names)
{
    std::vector<int> cells = test::cellsNamed(names);
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Joined in the deduction's own order and not sorted, so a fixture also holds that order: for a
// fish the base lines come first, then the covers, as in "row 2, row 6, column 3, column 7". A
// unit can appear twice when it plays two parts; UniqueRectangleType3 has row 8 as a side of the
// rectangle and as the unit of its naked pair.
std::string unitsText(const std::vector<Unit>& units)
{
    std::string text;
    // The separator goes before each name but the first, so there is none at the end, and no units
    // give an empty text.
    for (const Unit unit : units)
        text += (text.empty() ? "" : ", ") + unitName(unit);
    return text;
}

// One position where a technique applies, with all that its deduction must say. The fixtures fill
// it by position in the list, so a new field belongs at the end with a default, as score has, or
// each entry has to change.
struct Found
{
    // Serves three times: as the googletest name, so it must be unique and made of letters, digits
    // and underscores; as the key into plainLines(); and as the name by which the planted faults
    // fetch the fixture through foundCase().
    const char* name;
    // Points at the technique's own entry. The tests compare addresses, so a copy of the entry
    // would not count as the same technique.
    const TechniqueInfo* technique;
    Grid position;
    // The full compact line: the changes, the technique's name, a colon and the reason. It is
    // compared character by character, so a change of wording in a technique has to be made here
    // too.
    std::string text; // deductionText
    std::string changed; // the changed cells
    // Cells that lose a candidate may be missing here although the reason names them: the hidden
    // pair in r4c38 lists r4c8 alone, since r4c3 is among the changed cells.
    std::string pattern; // patternCells
    std::string units;
    // Zero stands for "the technique's own score". The chains need a number: the W-Wing and the
    // AIC of six nodes below both expect 71, the continuous loop of one node more 72.
    int score = 0; // the deduction's own, when it has one (a chain's grows with its length)
};

// googletest finds this function by the argument's namespace and prints the parameter with it.
// Without it a failing test would show the struct's raw bytes, whole grid included, instead of the
// fixture's name.
void PrintTo(const Found& found, std::ostream* os)
{
    *os << found.name;
}

// The fixtures of all techniques with a finder except the forcing chains;
// EveryTechniqueWithAFinderHasAFixture fails for a technique added without one. The list is built
// anew on each call, which is why foundCase() keeps its own copy to hand out references.
std::vector<Found> foundCases()
{
    using namespace human;
    // The first entry traced: row 1 holds 1, 2, 3 and 4 in columns 4 to 7 and 6 in column 9, so
    // its empty cells are r1c1, r1c2, r1c3 and r1c8. Taking 5 out of r23c123 leaves box 1 the 5
    // only in r1c123. Row 1 has its 5 there, and r1c8 loses it. The other entries follow the same
    // scheme: the edits make the pattern, and often also clear the digit elsewhere so that few
    // cells are left to change.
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
            "r1c6 r5c1", "r1c1 r1c4 r5c4 r5c6", "column 4", 71 },
        { "XYZWing", &XYZWing, positionFrom(Empty, { "r5c5:123", "r5c2:13", "r4c6:23" }),
            "r5c4-3, r5c6-3 XYZ-Wing: r5c5 holds only 1, 2 and 3, r4c6 only 2 and 3 and r5c2 only 1 and "
            "3; one of the three is 3",
            "r5c4 r5c6", "r4c6 r5c2 r5c5", "" },
        { "UniqueRectangleType1", &UniqueRectangle, positionFrom(Empty, { "r1c1 r1c5 r2c1:37", "r2c5:379" }),
            "r2c5-3, r2c5-7 Unique Rectangle: r1c1, r1c5, r2c1 hold only 3 and 7; were r2c5 3 or 7 too, "
            "the four cells could swap 3 and 7 in a second solution, so r2c5 is neither, assuming the "
            "puzzle has one solution",
            "r2c5", "r1c1 r1c5 r2c1", "row 1, row 2, column 1, column 5" },
        { "UniqueRectangleType2", &UniqueRectangleType2, test::positionFromPencilMarks(Top95Puzzle25),
            "r4c4-9, r4c6-9 Unique Rectangle Type 2: r5c37 hold only 4 and 8 and r4c37 only 4, 8 and 9; were "
            "neither 9, the four cells could swap 4 and 8 in a second solution, so r4c3 or r4c7 is 9, "
            "assuming the puzzle has one solution",
            "r4c4 r4c6", "r4c3 r4c7 r5c3 r5c7", "row 4, row 5, column 3, column 7" },
        { "UniqueRectangleType3", &UniqueRectangleType3, test::positionFromPencilMarks(Top95Puzzle4),
            "r8c2-9, r8c4-8, r8c4-9, r8c8-8, r8c8-9, r8c9-8, r8c9-9 Unique Rectangle Type 3: r1c56 hold only "
            "1 and 2; were r8c56 both 1 or 2, the four cells could swap 1 and 2 in a second solution, so one "
            "of them is neither, and that one and r8c3 hold only 8 and 9 in row 8: a naked pair, assuming "
            "the puzzle has one solution",
            "r8c2 r8c4 r8c8 r8c9", "r1c5 r1c6 r8c3 r8c5 r8c6", "row 1, row 8, column 5, column 6, row 8" },
        { "UniqueRectangleType4", &UniqueRectangleType4, test::positionFromPencilMarks(Top95Puzzle7),
            "r3c1-1, r3c3-1 Unique Rectangle Type 4: r9c13 hold only 1 and 3, and 3 lies only in r3c13 in "
            "row 3: r3c1 or r3c3 is 3, and were the other 1, the four cells could swap 1 and 3 in a second "
            "solution, so neither is 1, assuming the puzzle has one solution",
            "r3c1 r3c3", "r9c1 r9c3", "row 3, row 9, column 1, column 3, row 3" },
        { "UniqueRectangleType5", &UniqueRectangleType5, test::positionFromPencilMarks(Top95Puzzle81),
            "r2c8-6 Unique Rectangle Type 5: r3c4 holds only 1 and 5 and r2c4, r2c9, r3c9 only 1, 5 and 6; "
            "were none of them 6, the four cells could swap 1 and 5 in a second solution, so r2c4, r2c9 or "
            "r3c9 is 6, assuming the puzzle has one solution",
            "r2c8", "r2c4 r2c9 r3c4 r3c9", "row 2, row 3, column 4, column 9" },
        { "UniqueRectangleType6", &UniqueRectangleType6, test::positionFromPencilMarks(Top95Puzzle32),
            "r1c1-3, r4c2-3 Unique Rectangle Type 6: r1c2, r4c1 hold only 3 and 6, and in rows 1 and 4, 3 "
            "lies only in columns 1 and 2; were r1c1 or r4c2 3, both would be and r1c2 and r4c1 would be 6: "
            "the four cells could swap 3 and 6 in a second solution; so neither is 3, assuming the puzzle "
            "has one solution",
            "r1c1 r4c2", "r1c2 r4c1", "row 1, row 4, column 1, column 2" },
        { "HiddenRectangle", &HiddenRectangle, test::positionFromPencilMarks(Top95Puzzle4),
            "r8c6-1 Hidden Rectangle: r1c5 holds only 1 and 2, and 2 lies only in r8c56 in row 8 and only in "
            "r18c6 in column 6; were r8c6 1, r8c5 and r1c6 would be 2 and r1c5 1: the four cells could swap "
            "1 and 2 in a second solution; so r8c6 is not 1, assuming the puzzle has one solution",
            "r8c6", "r1c5 r1c6 r8c5", "row 1, row 8, column 5, column 6" },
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
        { "SueDeCoqRow4Box5", &SueDeCoq, test::positionFromPencilMarks(Top1465Puzzle207),
            "r4c1-3, r4c2-5, r5c6-4, r5c6-6, r6c4-6 Sue de Coq: r4c46 hold only 3, 4, 5 and 6 where row 4 "
            "meets "
            "box 5; r4c3 holds only 3 and 5 in the rest of the row, and r5c5 only 4 and 6 in the rest of the "
            "box, no digit in both: these 4 cells hold 4 digits, each at most once, so each once; in row 4, "
            "3 "
            "and 5 lie only in r4c346, and in box 5, 4 and 6 only in r4c4, r4c6, r5c5",
            "r4c1 r4c2 r5c6 r6c4", "r4c3 r4c4 r4c6 r5c5", "row 4, box 5" },
        { "ALSXYWingThroughColumn2", &ALSXYWing, test::positionFromPencilMarks(Top1465Puzzle8),
            "r2c1-6 ALS-XY-Wing: three almost locked sets, each of one cell fewer than its digits: the first "
            "r2c2, the second r137c2, the third r789c1; every 2 of the first sees every 2 of the second, and "
            "every 5 of the second every 5 of the third; if the first holds no 6, it is locked and holds 2, "
            "so "
            "the second holds no 2 and holds 5, and the third holds no 5 and holds 6; so 6 is in the first "
            "set "
            "or in the third",
            "r2c1", "r1c2 r2c2 r3c2 r7c1 r7c2 r8c1 r9c1", "row 2, column 2, column 1", 73 },
        { "DeathBlossomThreePetals", &DeathBlossom, test::positionFromPencilMarks(Top1465Puzzle427),
            "r2c2-5, r4c1-5, r5c1-5 Death Blossom: the stem r3c2 holds only 2, 7 and 9, and each of them has "
            "a "
            "petal, an almost locked set whose places of that digit all see the stem: for 2 the petal "
            "r123c1, "
            "for 7 the petal r6c2, for 9 the petal r4c2; whichever digit the stem holds, its petal is locked "
            "without it and holds 5, so 5 is in one of the petals",
            "r2c2 r4c1 r5c1", "r1c1 r2c1 r3c1 r3c2 r4c2 r6c2", "column 1, row 6, row 4", 77 },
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
        { "UniqueRectangleType2",
            "r4c4 \u2260 9, r4c6 \u2260 9 Unique Rectangle Type 2: r5c3 and r5c7 hold only 4 and 8 and r4c3 "
            "and r4c7 only 4, 8 and 9; were neither 9, the four cells could swap 4 and 8 in a second "
            "solution, so r4c3 or r4c7 is 9, assuming the puzzle has one solution" },
        { "UniqueRectangleType3",
            "r8c2 \u2260 9, r8c4 \u2260 8, r8c4 \u2260 9, r8c8 \u2260 8, r8c8 \u2260 9, r8c9 \u2260 8, r8c9 "
            "\u2260 9 Unique Rectangle Type 3: r1c5 and r1c6 hold only 1 and 2; were r8c5 and r8c6 both 1 or "
            "2, the four cells could swap 1 and 2 in a second solution, so one of them is neither, and that "
            "one and r8c3 hold only 8 and 9 in row 8: a naked pair, assuming the puzzle has one solution" },
        { "UniqueRectangleType4",
            "r3c1 \u2260 1, r3c3 \u2260 1 Unique Rectangle Type 4: r9c1 and r9c3 hold only 1 and 3, and 3 "
            "lies only in r3c1 and r3c3 in row 3: r3c1 or r3c3 is 3, and were the other 1, the four cells "
            "could swap 1 and 3 in a second solution, so neither is 1, assuming the puzzle has one "
            "solution" },
        { "UniqueRectangleType5",
            "r2c8 \u2260 6 Unique Rectangle Type 5: r3c4 holds only 1 and 5 and r2c4, r2c9 and r3c9 only 1, "
            "5 "
            "and 6; were none of them 6, the four cells could swap 1 and 5 in a second solution, so r2c4, "
            "r2c9 or r3c9 is 6, assuming the puzzle has one solution" },
        { "UniqueRectangleType6",
            "r1c1 \u2260 3, r4c2 \u2260 3 Unique Rectangle Type 6: r1c2 and r4c1 hold only 3 and 6, and in "
            "rows 1 and 4, the digit 3 lies only in columns 1 and 2; were r1c1 or r4c2 3, both would be and "
            "r1c2 and r4c1 would be 6: the four cells could swap 3 and 6 in a second solution; so neither is "
            "3, assuming the puzzle has one solution" },
        { "HiddenRectangle",
            "r8c6 \u2260 1 Hidden Rectangle: r1c5 holds only 1 and 2, and 2 lies only in r8c5 and r8c6 in "
            "row "
            "8 and only in r1c6 and r8c6 in column 6; were r8c6 1, r8c5 and r1c6 would be 2 and r1c5 1: the "
            "four cells could swap 1 and 2 in a second solution; so r8c6 is not 1, assuming the puzzle has "
            "one solution" },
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
        { "SueDeCoqRow4Box5",
            "r4c1 \u2260 3, r4c2 \u2260 5, r5c6 \u2260 4, r5c6 \u2260 6, r6c4 \u2260 6 Sue de Coq: r4c4 and "
            "r4c6 hold only 3, 4, 5 and 6 where row 4 meets box 5; r4c3 holds only 3 and 5 in the rest of "
            "the "
            "row, and r5c5 only 4 and 6 in the rest of the box, no digit in both: these 4 cells hold 4 "
            "digits, "
            "each at most once, so each once; in row 4, the digits 3 and 5 lie only in r4c3, r4c4 and r4c6, "
            "and "
            "in box 5, the digits 4 and 6 only in r4c4, r4c6 and r5c5" },
        { "ALSXYWingThroughColumn2",
            "r2c1 \u2260 6 ALS-XY-Wing: three almost locked sets, each of one cell fewer than its digits: "
            "the "
            "first r2c2, the second r1c2, r3c2 and r7c2, the third r7c1, r8c1 and r9c1; every 2 of the first "
            "sees every 2 of the second, and every 5 of the second every 5 of the third; if the first holds "
            "no "
            "6, it is locked and holds 2, so the second holds no 2 and holds 5, and the third holds no 5 and "
            "holds 6; so 6 is in the first set or in the third" },
        { "DeathBlossomThreePetals",
            "r2c2 \u2260 5, r4c1 \u2260 5, r5c1 \u2260 5 Death Blossom: the stem r3c2 holds only 2, 7 and 9, "
            "and each of them has a petal, an almost locked set whose places of that digit all see the stem: "
            "for 2 the petal r1c1, r2c1 and r3c1, for 7 the petal r6c2, for 9 the petal r4c2; whichever "
            "digit "
            "the stem holds, its petal is locked without it and holds 5, so 5 is in one of the petals" },
    };
    return lines;
}

// Three tests run on each fixture: the compact line with its cells, units and score, the links of
// the graph, and the plain words. An entry added to foundCases() gets all three without further
// code.
class HumanTechniqueFound : public ::testing::TestWithParam<Found>
{
};

// Runs the technique's own finder on the fixture, not the ladder, so a simpler technique that
// applies to the same position cannot get in the way.
TEST_P(HumanTechniqueFound, GivesItsLineCellsAndUnits)
{
    const Found& c = GetParam();
    // The analysis is a temporary that is gone after this statement, so the deduction is tested as
    // something that stands on its own.
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    // A fatal check, because the lines below read through the optional. On failure the message
    // shows the candidates, from which the missed pattern can be worked out by hand.
    ASSERT_TRUE(deduction.has_value()) << test::pencilMarks(c.position);
    // A deduction carries the entry of the technique that made it, and its name and reason are
    // taken from there; one finder passing off another's entry would show here.
    EXPECT_EQ(deduction->technique, c.technique);
    EXPECT_EQ(deductionText(*deduction), c.text);
    EXPECT_EQ(changedCells(*deduction), sortedCells(c.changed));
    EXPECT_EQ(patternCells(*deduction), sortedCells(c.pattern));
    EXPECT_EQ(unitsText(deduction->units), c.units);
    // A deduction's score can be above its technique's: where the fixture gives a number, that
    // number is expected, otherwise the table's.
    EXPECT_EQ(scoreOf(*deduction), c.score != 0 ? c.score : c.technique->score);
    // Its changes follow from the candidates (a technique that assumes one
    // solution only on a position with one completion, as the collections'
    // are; else it is judged over the collections, where the counter proves
    // it), and a rectangle has the shape its type says.
    if (!c.technique->assumesUniqueness || test::countCompletions(c.position, 2) == 1) {
        // Judges the changes by the candidates alone, without trusting the reason. For most
        // positions with a uniqueness technique this is left out, because their changes do not
        // follow from the candidates without the assumption.
        EXPECT_EQ(test::deductionFault(c.position, *deduction), "");
    }
    EXPECT_EQ(test::rectangleFault(c.position, *deduction), "");
}

// A chain's graph holds link by link on its position, and the verifier sees
// a link made false: a node whose truth no longer alternates.
TEST_P(HumanTechniqueFound, ItsGraphHoldsLinkByLink)
{
    // The deduction is found again for this test: googletest runs each TEST_P by itself, and the
    // graph is altered below.
    const Found& c = GetParam();
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    ASSERT_TRUE(deduction.has_value());
    // The control step: only if the graph holds as found does a fault after the flip prove that
    // the verifier noticed the flip.
    EXPECT_EQ(test::graphFault(c.position, *deduction), "");
    // Techniques without a chain leave the graph empty, and a single node has no link to make
    // false.
    if (deduction->graph.size() < 2)
        return;
    Deduction broken = *deduction;
    // Turning the last node round breaks a strong link, which has to lead from a false node to a
    // true one; afterwards both its ends are false. A weak link out of a true node breaks likewise
    // when its end becomes true.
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
    // Finds the deduction once and words it twice, so a difference between the two lines comes
    // from the style and not from the search.
    const Found& c = GetParam();
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    ASSERT_TRUE(deduction.has_value());
    const std::string plain = deductionText(*deduction, Words::Plain);
    // The general rules for plain words are checked for each fixture; the exact line is compared
    // further down only for those listed in plainLines().
    EXPECT_EQ(test::plainWordsFault(plain), "");
    EXPECT_NE(plain, c.text) << "every fixture names a change, which the plain words spell";
    // A fixture without an entry in the map is no failure here, since the rules above have already
    // judged its line.
    if (const auto expected = plainLines().find(c.name); expected != plainLines().end()) {
        EXPECT_EQ(plain, expected->second);
    }
    // The line test above asks for the text without naming a style. Asking for the compact one by
    // name must give the same text, which pins down the default as well.
    EXPECT_EQ(deductionText(*deduction, Words::Compact), c.text);
}

// The lambda makes the fixture's name part of the test's name, as in
// "Fixtures/HumanTechniqueFound.SaysItInPlainWords/XWingInRows", so that a single fixture can be
// picked with a filter. Two equal names, or one with a space or a hyphen, would be refused by
// googletest.
INSTANTIATE_TEST_SUITE_P(Fixtures, HumanTechniqueFound, ::testing::ValuesIn(foundCases()),
    [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.name); });

// Lets the planted faults start from a fixture that is known to work. The reference stays valid
// until the program ends, because it points into a static list that does not change after it is
// built.
const Found& foundCase(std::string_view name)
{
    static const std::vector<Found> cases = foundCases();
    const auto found
        = std::find_if(cases.begin(), cases.end(), [&](const Found& c) { return c.name == name; });
    // Throwing turns a misspelt fixture name into a failing test with the name in its message,
    // where reading through the end iterator would be undefined.
    if (found == cases.end())
        throw std::invalid_argument("no fixture " + std::string(name));
    return *found;
}

// Indices count from 0, as in the verifier's "node 3 (r5c6 3)". The checked access makes a plant
// fail with an exception if the technique should one day find a shorter chain. The reference must
// not be kept across an insertion into the nodes, which may move them.
Inference& nodeAt(Deduction& deduction, std::size_t i)
{
    return deduction.graph.nodes.at(i);
}

// A fault planted in a chain's graph: the verifier names it.
struct PlantedChainFault
{
    // The test's name; a fixture can carry several faults, so the fixture's name alone would not
    // be unique.
    const char* name;
    // A name from foundCases(), looked up by foundCase().
    const char* fixture;
    // A plain function pointer, so the lambdas in the list must not capture anything. It alters
    // the deduction in place; the position stays the fixture's, which means the fault has to lie
    // in the chain and not in the candidates.
    void (*plant)(Deduction&);
    // The verifier's whole answer, with the number, the first cell and the digit of the node.
    // Comparing all of it makes sure that the planted fault is found and not some other one that
    // came with it.
    const char* fault;
};

// Keeps failure messages to the name of the fault; the function pointer in the struct would say
// nothing to a reader.
void PrintTo(const PlantedChainFault& planted, std::ostream* os)
{
    *os << planted.name;
}

class ChainFault : public ::testing::TestWithParam<PlantedChainFault>
{
};

// Three steps: find the fixture's deduction, see that its graph has no fault, then plant one and
// compare the verifier's answer. The order matters, because a graph already at fault could give
// the expected text for the wrong reason.
TEST_P(ChainFault, TheVerifierNamesIt)
{
    const PlantedChainFault& c = GetParam();
    const Found& fixture = foundCase(c.fixture);
    // Not const, unlike in the tests above, as the plant writes into it. The fixture itself is
    // shared between tests and is not touched.
    std::optional<Deduction> deduction = fixture.technique->find(human::PositionAnalysis(fixture.position));
    ASSERT_TRUE(deduction.has_value());
    ASSERT_EQ(test::graphFault(fixture.position, *deduction), "");
    c.plant(*deduction);
    EXPECT_EQ(test::graphFault(fixture.position, *deduction), c.fault);
}

// Nodes are counted along the chain as its reason writes it. In the first case,
// "r8c2=r4c2-r4c456=r56c6", node 2 is the group r4c456 and node 3 the group r56c6. With r4c4
// erased from node 2, the last strong link leaves out a place of 3 in box 5. The verifier names
// the node where the faulty link arrives, hence node 3 and not the node that was changed.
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
                // The chain is "r2c1=r2c78-r3c9=r8c9", so node 1 is the group. Once cut to r2c7 it
                // is a single candidate, and its kind is changed along with its cells; what stays
                // wrong is then the strong link alone, which says that row 2 holds 5 only in r2c1
                // and r2c7.
                nodeAt(d, 1).kind = NodeKind::Candidate;
                std::erase(nodeAt(d, 1).cells, test::cellNamed("r2c8"));
            },
            "node 1 (r2c7 5): not the digit's only places in row 2" },
        // A group that spans two boxes is no group.
        PlantedChainFault { "GroupedXChainGroupAcrossBoxes", "GroupedXChainThroughBox3",
            [](Deduction& d) {
                // r2c7 and r2c8 lie in box 3 and r2c5 in box 2: all in one row, but not in one
                // box. Cells are stored in a byte, which has room for 81, and the cast makes the
                // narrowing from int explicit.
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
                // An almost locked set has one digit more than cells, so two cells must hold
                // three. r1c2 has 2 and 3, but r1c3 was never edited and still has all nine, which
                // makes nine digits in two cells.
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
        // ALS-XY-Wing: r2c2 without 6 holds 2, r137c2 without 2 holds 5,
        // r789c1 without 5 holds 6. r2c3 (2, 6, 8, 9) added to r2c2: no
        // almost locked set.
        PlantedChainFault { "ALSXYWingSetWithACellTooMany", "ALSXYWingThroughColumn2",
            [](Deduction& d) {
                // r2c2 holds 2 and 6, r2c3 holds 2, 6, 8 and 9: together four digits in two cells,
                // where an almost locked set of two cells has three.
                nodeAt(d, 0).cells.push_back(static_cast<std::uint8_t>(test::cellNamed("r2c3")));
            },
            "node 0 (r2c2 6): not an almost locked set: 2 cells holding 4 digits" },
        // 4 called a restricted common of r137c2 and r789c1: r1c2 holds 4
        // and sees none of column 1's 4s below.
        PlantedChainFault { "ALSXYWingLinkNotRestricted", "ALSXYWingThroughColumn2",
            [](Deduction& d) { nodeAt(d, 3).digit = nodeAt(d, 4).digit = 4; },
            "node 4 (r7c1 4): r1c2 does not see r7c1" },
        // Death Blossom: r3c2 = 2 leaves r123c1 without 2, and so with 5.
        // The petal of 2 swapped for r6c2, which holds 5 and 7 only.
        PlantedChainFault { "DeathBlossomPetalWithoutItsStemDigit", "DeathBlossomThreePetals",
            [](Deduction& d) {
                // Nodes 1 and 2 speak of the same petal, first without the stem's 2 and then with
                // 5, so both get the new cell. If only one of them changed, the two would no
                // longer describe one set, which is another fault than the one meant here.
                nodeAt(d, 1).cells = nodeAt(d, 2).cells
                    = { static_cast<std::uint8_t>(test::cellNamed("r6c2")) };
            },
            "node 1 (r6c2 2): the set does not hold the node's digit" },
        // Without the branch of 9 (petal r4c2), r3c2 = 9 is left untried.
        PlantedChainFault { "DeathBlossomStemDigitWithoutAPetal", "DeathBlossomThreePetals",
            [](Deduction& d) { d.graph.nodes.resize(6); },
            "the branches do not try every candidate of r3c2" },
        // Sue de Coq: r4c46 with r4c3 in row 4 and r5c5 in box 5. r4c1 (3,
        // 4, 6, 9) added to the row's set: two cells of five digits.
        PlantedChainFault { "SueDeCoqLineSetWithACellTooMany", "SueDeCoqRow4Box5",
            [](Deduction& d) {
                // Nodes 4 and 5 are the row's set, 3 and 5 in r4c3.
                std::vector<Inference>& nodes = d.graph.nodes;
                // r4c1 holds 3, 4, 6 and 9 and r4c3 holds 3 and 5, so the enlarged set has the
                // five digits 3, 4, 5, 6 and 9 in two cells, where three would be right.
                const std::vector<std::uint8_t> cells { static_cast<std::uint8_t>(test::cellNamed("r4c1")),
                    static_cast<std::uint8_t>(test::cellNamed("r4c3")) };
                // Both nodes of the set take the same cells, so that they still describe one set
                // and its size is the thing at fault.
                nodes.at(4).cells = nodes.at(5).cells = cells;
                // The set already has nodes for 3 and 5. The digits that r4c1 brings along get
                // nodes too, so that the graph lists all five digits of the larger set and is
                // wrong only in being no almost locked set.
                for (const int digit : { 4, 6, 9 }) {
                    // A copy, not a reference: the insertion below may move the vector's elements,
                    // and a reference into it would then dangle.
                    Inference node = nodes.at(5);
                    node.digit = static_cast<std::uint8_t>(digit);
                    // Each new node goes right behind node 5, so the last digit inserted ends up
                    // first: 9, 6, 4. Nodes 4 and 5 stay where they are, and node 5 can serve as
                    // the model again in the next round.
                    nodes.insert(nodes.begin() + 6, node);
                }
            },
            "not an almost locked set: r4c13" },
        // 9 is none of the pattern's digits.
        PlantedChainFault { "SueDeCoqRemovesADigitOutsideIt", "SueDeCoqRow4Box5",
            [](Deduction& d) {
                // r4c2 holds 4, 5, 6 and 9, so the change names a candidate that is really there.
                // It can be refused only because the pattern, whose digits are 3 to 6, gives no
                // ground for it.
                d.changes.push_back(
                    { Change::Kind::Elimination, static_cast<std::uint8_t>(test::cellNamed("r4c2")), 9 });
            },
            "r4c2-9 is not what the pattern removes" },
        // Grouped AIC: r3c5 off, r1c456 on, r1c1 off, r9c1 on.
        PlantedChainFault { "GroupedAICGroupMissesACell", "GroupedAICThroughABoxLineGroup",
            [](Deduction& d) { std::erase(nodeAt(d, 1).cells, test::cellNamed("r1c6")); },
            "node 1 (r1c4 4): not the digit's only places in box 2" },
        // Grouped AIC through r7c56 (3, 6, 9): with r7c4 (3, 6) in it the
        // three cells hold three digits, locked, not almost locked.
        PlantedChainFault { "GroupedAICSetWithACellTooMany", "GroupedAICThroughAnAlmostLockedSet",
            [](Deduction& d) {
                // r7c5 and r7c6 hold 3, 6 and 9: two cells, three digits. r7c4 adds a cell (3 and
                // 6) but no digit, and three cells with three digits have none to spare.
                nodeAt(d, 2).cells.push_back(static_cast<std::uint8_t>(test::cellNamed("r7c4")));
            },
            "node 2 (r7c5 6): not an almost locked set: 3 cells holding 3 digits" }),
    [](const ::testing::TestParamInfo<PlantedChainFault>& info) { return std::string(info.param.name); });

// The parameter is the name of a fixture in foundCases(). No name generator is given when the
// suite is set up, so these tests are told apart by their index.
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
    // The fish is checked before the stray fin is added, for the same reason as the graphs above:
    // the later fault has to come from the addition.
    ASSERT_EQ(test::fishFault(fixture.position, *deduction), "");
    const std::vector<int> fins = human::fishFins(*deduction);
    ASSERT_FALSE(fins.empty());
    // A fish is about one digit, the first in the deduction's list; the checked access throws if
    // the list is empty.
    const int digit = deduction->digits.at(0);
    // The units hold the base lines and then as many covers, so the covers start in the middle: at
    // index 2 of 4 for an X-Wing, at index 4 of 8 for a Jellyfish.
    const std::size_t size = deduction->units.size() / 2;
    // Whether a cell lies in one of the cover lines. It looks at the second half of the units
    // only, since each cell tried below lies in a base line anyway.
    const auto inCovers = [&](int cell) {
        return std::any_of(deduction->units.begin() + static_cast<std::ptrdiff_t>(size),
            deduction->units.end(), [&](Unit u) {
                // Any unit that is not a row is taken for a column, which holds as long as the
                // covers of a fish are lines and not boxes.
                return u.kind == UnitKind::Row ? u.index == rowOf(cell) : u.index == columnOf(cell);
            });
    };
    // Cells count from 1, so 0 can stand for "none found yet".
    int stray = 0;
    for (const int cell : unitCells(deduction->units.front())) {
        // Takes the first fitting cell of the first base line. It must lie outside the covers, or
        // it would be a corner and no fin; outside the fins' box, or it would be a proper further
        // fin; and it must lack the digit, or the fish would already have had to count it. In
        // FinnedXWingInRows, r2c1 meets all three.
        if (stray == 0 && !inCovers(cell) && boxIndexOf(cell) != boxIndexOf(fins[0])
            && !fixture.position.hasCandidate(cell, digit))
            stray = cell;
    }
    // Should the fixtures change so that no such cell is left, this stops the test before index -1
    // is used below.
    ASSERT_NE(stray, 0);
    // A copy, because the fixture is shared by other tests and its position is const.
    Grid position = fixture.position;
    // The digit is added to the position as well as the cell to the pattern. The stray cell is
    // then a true place of the digit in the base line, so its box is what makes the fish fail and
    // not a missing candidate.
    position.candidates[stray - 1] |= digitBit(digit);
    deduction->cells.push_back(static_cast<std::uint8_t>(stray));
    // The message speaks of the later cell as being outside the box of the earlier one, hence max
    // and min. With the fin r5c8 and the stray r1c1 (SashimiSwordfishInRows) it names r5c8 first;
    // with the fin r1c1 and the stray r1c5 (SashimiJellyfishInRows) it names the stray first.
    EXPECT_EQ(test::fishFault(position, *deduction),
        "the fin " + cellName(std::max(stray, fins[0])) + " is not in the box of "
            + cellName(std::min(stray, fins[0])));
    // The general judge must refuse the deduction too, not just the one for fish. Its wording is
    // left open, as the text was already compared above.
    EXPECT_NE(test::deductionFault(position, *deduction), "");
}

// The finned and the sashimi fixture of each size, from two base lines to four, and with them fins
// before and after the stray cell.
INSTANTIATE_TEST_SUITE_P(Fixtures, FinOutsideTheBox,
    ::testing::Values("FinnedXWingInRows", "SashimiXWingInRows", "FinnedSwordfishInRows",
        "SashimiSwordfishInRows", "FinnedJellyfishInRows", "SashimiJellyfishInRows"));

// A fault planted in a rectangle, on its position or in its deduction: the
// verifier names it (and the graph's judge too, for a link).
struct PlantedRectangleFault
{
    const char* name;
    const char* fixture;
    // Gets the position as well as the deduction, because a rectangle can be made false from
    // either side: by moving a corner or adding a change, or by giving a cell other candidates
    // after the search.
    void (*plant)(Grid&, Deduction&);
    const char* fault;
    // Stays empty where the links are still true or the rectangle's fault does not concern them;
    // then graphFault must find nothing. The two judges are thus kept apart: one looks at the
    // shape and the changes, the other at the links.
    const char* graph = ""; // what graphFault says
};

// Prints the fault's name when a test fails, for the same reason as the printers above.
void PrintTo(const PlantedRectangleFault& planted, std::ostream* os)
{
    *os << planted.name;
}

class RectangleFault : public ::testing::TestWithParam<PlantedRectangleFault>
{
};

// The deduction is found on the unaltered position and only then is the fault planted. Searching
// after the plant would not do: the technique would find another deduction or none.
TEST_P(RectangleFault, TheVerifierNamesIt)
{
    const PlantedRectangleFault& c = GetParam();
    const Found& fixture = foundCase(c.fixture);
    // A copy that the plant may change; the fixture's own position also serves the other faults
    // planted on it.
    Grid position = fixture.position;
    std::optional<Deduction> deduction = fixture.technique->find(human::PositionAnalysis(position));
    ASSERT_TRUE(deduction.has_value());
    ASSERT_EQ(test::rectangleFault(position, *deduction), "");
    c.plant(position, *deduction);
    EXPECT_EQ(test::rectangleFault(position, *deduction), c.fault);
    // Compared in each case, also where nothing is expected, so that a judge that complains
    // without cause is noticed as well.
    EXPECT_EQ(test::graphFault(position, *deduction), c.graph);
}

// Replaces all candidates of the cell, so the digits given are the full new set: "34789" for r3c2
// means the 4789 it had and a 3.
void setCandidates(Grid& position, std::string_view cell, std::string_view digits)
{
    position.candidates[test::cellNamed(cell) - 1] = test::mask(digits);
}

// The index counts the deduction's cells, not the board's; the first four are the corners of the
// rectangle. An index past the end throws.
void setCell(Deduction& deduction, std::size_t i, std::string_view cell)
{
    deduction.cells.at(i) = static_cast<std::uint8_t>(test::cellNamed(cell));
}

// Some of the plants touch the deduction, the others the position. An unnamed parameter in a
// lambda shows which of the two is left alone.
INSTANTIATE_TEST_SUITE_P(Fixtures, RectangleFault,
    ::testing::Values(
        // Columns 1 and 4 lie in two stacks, rows 3 and 9 in two bands.
        PlantedRectangleFault { "OverFourBoxes", "UniqueRectangleType4",
            [](Grid&, Deduction& d) {
                // Both corners in column 3 move to column 4. Moving one of them would leave no
                // rectangle at all, which is the fault of the next case. With rows 3 and 9 and
                // columns 1 and 4 the corners lie in boxes 1, 2, 7 and 8. Swapping the digits
                // could then clash within the boxes, so the argument needs exactly two boxes.
                setCell(d, 1, "r9c4");
                setCell(d, 3, "r3c4");
            },
            "a rectangle over 4 boxes" },
        PlantedRectangleFault { "NotARectangle", "UniqueRectangleType2",
            [](Grid&, Deduction& d) { setCell(d, 3, "r4c8"); },
            "the four cells are not the corners of a rectangle" },
        // r4c7 without 9: a third floor.
        PlantedRectangleFault { "RoofMissingZ", "UniqueRectangleType2",
            [](Grid& p, Deduction&) { setCandidates(p, "r4c7", "48"); },
            "3 corners hold only 4 and 8, not 2" },
        PlantedRectangleFault { "RoofWithAnotherDigitThanZ", "UniqueRectangleType5",
            [](Grid& p, Deduction&) { setCandidates(p, "r2c9", "157"); },
            "the roof r2c9 holds other than 1, 5 and 6" },
        PlantedRectangleFault { "ChangeOutOfSightOfARoof", "UniqueRectangleType2",
            [](Grid&, Deduction& d) {
                // Cell 56 is r7c2, as 6 full rows of 9 and 2 make 56. It holds 1, 3 and 9, so the
                // candidate exists, but it shares no row, column or box with r4c3 or r4c7, and a 9
                // in either of them says nothing about it.
                d.changes.push_back({ Change::Kind::Elimination, 56, 9 });
            },
            "r7c2-9 is not what the rectangle removes" },
        // 1 added to r8c3: the roofs' 8 and 9 and r8c3 are three digits in two cells.
        PlantedRectangleFault { "SubsetWithADigitTooMany", "UniqueRectangleType3",
            [](Grid& p, Deduction&) { setCandidates(p, "r8c3", "189"); },
            "the roofs' other digits and the further cells are no naked subset" },
        // 3 in r3c2 too: row 3 holds it in three cells.
        PlantedRectangleFault { "LinkCalledStrongThatIsNot", "UniqueRectangleType4",
            [](Grid& p, Deduction&) { setCandidates(p, "r3c2", "34789"); },
            "not the digit's only places in row 3", "node 2 (r3c3 3): not the digit's only places in row 3" },
        PlantedRectangleFault { "XWingWithAThirdPlace", "UniqueRectangleType6",
            [](Grid& p, Deduction&) {
                // Two edits are needed because either direction is enough for the pattern. The 3
                // in r1c3 gives row 1 a third place, but columns 1 and 2 would still hold 3 only
                // in the corners; the 3 in r8c1 takes that away in column 1.
                setCandidates(p, "r1c3", "368");
                setCandidates(p, "r8c1", "3468");
            },
            "x lies elsewhere than the corners in a row and in a column" },
        PlantedRectangleFault { "HiddenRectangleColumnLinkNotStrong", "HiddenRectangle",
            [](Grid& p, Deduction&) { setCandidates(p, "r5c6", "124579"); },
            "x lies elsewhere than the rectangle in the row or the column of r8c6",
            "node 3 (r1c6 2): not the digit's only places in column 6" },
        PlantedRectangleFault { "FloorsOnOneSide", "UniqueRectangleType6",
            [](Grid& p, Deduction&) {
                // The two edits swap the parts of r1c1 and r1c2. The cells with just 3 and 6 are
                // then r1c1 and r4c1, both in column 1, where Type 6 wants them diagonal. The
                // graph also fails, because its strong link inside r1c2 needs a cell of two
                // candidates and finds 3, 6 and 8.
                setCandidates(p, "r1c2", "368");
                setCandidates(p, "r1c1", "36");
            },
            "the floors are not opposite corners",
            "node 4 (r1c2 6): a strong link in a cell that holds more than its two digits" }),
    [](const ::testing::TestParamInfo<PlantedRectangleFault>& info) { return std::string(info.param.name); });

// A position on which one technique must stay silent. It says nothing about the others: several of
// these positions hold a pattern of a neighbouring technique.
struct NotFound
{
    // Becomes the test's name, so it follows the same rules as a fixture's name above; it is not
    // looked up anywhere else.
    const char* name;
    const TechniqueInfo* technique;
    Grid position;
};

// Shows the near miss by its name in a failure and spares the reader the bytes of the grid.
void PrintTo(const NotFound& notFound, std::ostream* os)
{
    *os << notFound.name;
}

// Near misses: each breaks one condition of the fixture above it.
std::vector<NotFound> notFoundCases()
{
    using namespace human;
    // Two entries traced: in XWingThirdCellInARow, row 2 keeps 4 in column 5 too, so it has three
    // places and is no base line of an X-Wing. In NakedPairThreeDigitsInThreeCells, the cells hold
    // 47, 49 and 79: a naked triple, but no two of them hold the same two digits. When a fixture
    // above is changed, its near miss should be changed with it, so that they still differ in the
    // one condition.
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
        // The roofs r4c3 and r4c7 hold different third digits.
        { "UniqueRectangleType2RoofsDiffer", &UniqueRectangleType2,
            editedPencilMarks(Top95Puzzle25, { { "r4c7", "478" } }) },
        // With 7 in r8c3 the roofs' 8 and 9 and r8c3 are three digits in two cells.
        { "UniqueRectangleType3NoSubset", &UniqueRectangleType3,
            editedPencilMarks(Top95Puzzle4, { { "r8c3", "789" } }) },
        // 3 lies in r3c2 as well, in row 3 and box 1.
        { "UniqueRectangleType4LinkInThreeCells", &UniqueRectangleType4,
            editedPencilMarks(Top95Puzzle7, { { "r3c2", "34789" } }) },
        // The roof r2c4 holds a fourth digit.
        { "UniqueRectangleType5RoofWithTwoMore", &UniqueRectangleType5,
            editedPencilMarks(Top95Puzzle81, { { "r2c4", "1569" } }) },
        // 3 lies in r1c3 and in r8c1 as well: in row 1 and in column 1.
        { "UniqueRectangleType6NoXWing", &UniqueRectangleType6,
            editedPencilMarks(Top95Puzzle32, { { "r1c3", "368" }, { "r8c1", "3468" } }) },
        // 2 lies in r8c4 as well, in the row of r8c6.
        { "HiddenRectangleRowWithThreePlaces", &HiddenRectangle,
            editedPencilMarks(Top95Puzzle4, { { "r8c4", "1289" } }) },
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
                // A lambda called on the spot, because the candidate is to be added to what the
                // cell already holds and the result is needed as a value within the list.
                Grid position = test::positionFromPencilMarks(BugGrid);
                // r9c9 goes from 2 and 5 to 2, 5 and 9. Now it has three candidates like r5c1, and
                // a BUG+1 allows one such cell only.
                position.candidates[test::cellNamed("r9c9") - 1] |= digitBit(9);
                return position;
            }() },
        // 1 and 5 once each in row 9, column 9 and box 9.
        { "BugDigitsOnceInTheirUnits", &BugPlusOne,
            [] {
                Grid position = test::positionFromPencilMarks(BugGrid);
                // Every empty cell but r5c1 still holds two candidates, so a check that merely
                // counts them would be content. It is the places of the digits in their units that
                // have to give the pattern away.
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
        // The fixtures' positions with one candidate more.
        // 7 in r4c4 as well: the four cells hold five digits.
        { "SueDeCoqOneDigitTooMany", &SueDeCoq,
            [] {
                Grid position = test::positionFromPencilMarks(Top1465Puzzle207);
                // r4c4 goes from 356 to 3567. The reasoning rests on four cells needing all of
                // their four digits; with a fifth, one digit may stay out, and none is certain to
                // lie in the pattern.
                position.candidates[test::cellNamed("r4c4") - 1] |= digitBit(7);
                return position;
            }() },
        // 5 in r1c2 as well, which sees no 5 of r789c1: 5 no longer links
        // r137c2 to it.
        { "ALSXYWingLinkNoLongerRestricted", &ALSXYWing,
            [] {
                Grid position = test::positionFromPencilMarks(Top1465Puzzle8);
                // r1c2 goes from 46 to 456. The cells r137c2 still hold 2, 4, 5 and 6 and remain
                // an almost locked set, so the finder has to notice the lost link itself and
                // cannot rely on the count of digits.
                position.candidates[test::cellNamed("r1c2") - 1] |= digitBit(5);
                return position;
            }() },
        // The stem r3c2 may hold 5 itself.
        { "DeathBlossomStemHoldsTheDigit", &DeathBlossom,
            [] {
                Grid position = test::positionFromPencilMarks(Top1465Puzzle427);
                // The stem goes from 279 to 2579. If it were 5, no petal would lose a digit and 5
                // might lie in none of them, so nothing could be concluded about the cells that
                // see the petals.
                position.candidates[test::cellNamed("r3c2") - 1] |= digitBit(5);
                return position;
            }() },
    };
}

class HumanTechniqueNotFound : public ::testing::TestWithParam<NotFound>
{
};

// Asks just the one technique of the near miss. What the ladder would offer on the position is of
// no interest here.
TEST_P(HumanTechniqueNotFound, FindsNothing)
{
    const NotFound& c = GetParam();
    const std::optional<Deduction> deduction = c.technique->find(human::PositionAnalysis(c.position));
    // The text after the check is made only if the check fails, that is, when there is a
    // deduction; on success the empty optional is not read. The line shown then tells which
    // pattern was wrongly accepted.
    EXPECT_FALSE(deduction.has_value()) << deductionText(*deduction);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HumanTechniqueNotFound, ::testing::ValuesIn(notFoundCases()),
    [](const ::testing::TestParamInfo<NotFound>& info) { return std::string(info.param.name); });

// Checks the table the ladder walks through: its size, distinct names, a finder and a reason in
// each entry, and a strictly rising order.
TEST(HumanTechniqueTable, ListsEveryTechniqueTheHintLooksForOnceInDifficultyOrder)
{
    const auto table = human::humanTechniques();
    // To be raised with each technique added to the table. A fatal check, although the loop below
    // would work with another size too.
    ASSERT_EQ(table.size(), 47u);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TechniqueInfo& technique = *table[i];
        // insert() reports in its second member whether the name was new. The names have to differ
        // because the collection test counts by name.
        EXPECT_TRUE(names.insert(technique.name).second) << technique.name;
        EXPECT_NE(technique.find, nullptr) << technique.name;
        EXPECT_NE(technique.reason, nullptr) << technique.name;
        if (i > 0) {
            // Strictly greater, so no two techniques share a place and "the earlier one among
            // equal scores" always has one answer. The first entry has none before it, hence the
            // test of i.
            EXPECT_GT(techniqueOrder(technique), techniqueOrder(*table[i - 1])) << technique.name;
        }
    }
    // The scale's fixed points.
    EXPECT_EQ(human::NakedPair.score, 30);
    // These scores are written out as numbers on purpose: most fixtures compare with the table's
    // own score, and a changed value in the table would pass there unnoticed.
    EXPECT_EQ(human::XWing.score, 32);
    EXPECT_EQ(human::HiddenPair.score, 34);
    EXPECT_EQ(human::XYWing.score, 42);
    EXPECT_EQ(human::UniqueRectangle.score, 45);
    EXPECT_EQ(human::HiddenRectangle.score, 45);
    EXPECT_EQ(human::BugPlusOne.score, 56);
}

// Every technique of the registry that the hint's ladder finds has a fixture
// above, so its words are held in both styles; the forcing chains have theirs
// in forcing_chains_test.cpp.
TEST(HumanTechniqueTable, EveryTechniqueWithAFinderHasAFixture)
{
    // Built once before the loop, as each call of foundCases() parses all positions again.
    const std::vector<Found> cases = foundCases();
    for (const TechniqueInfo* technique : techniqueRegistry()) {
        // The registry also has entries without a finder, which no fixture could exercise, since
        // the tests call find.
        if (technique->find == nullptr || technique->family == Family::ForcingChains)
            continue;
        // One fixture is enough; some techniques have two, such as Simple Colouring with its trap
        // and its wrap.
        const bool fixture = std::any_of(
            cases.begin(), cases.end(), [&](const Found& c) { return c.technique == technique; });
        EXPECT_TRUE(fixture) << technique->name;
    }
}

// Holds three things together: the flag on the entry, the technique's family, and the words in its
// line. A player who does not want to assume one solution must be able to rely on both the flag
// and the sentence.
TEST(HumanTechniqueTable, OnlyTheRectanglesAndBugAssumeOneSolutionAndSaySo)
{
    // The complete list, written out. A new technique that assumes one solution has to be added
    // here, or the comparison below fails for it.
    const std::set<const TechniqueInfo*> uniqueness { &human::UniqueRectangle, &human::UniqueRectangleType2,
        &human::UniqueRectangleType3, &human::UniqueRectangleType4, &human::UniqueRectangleType5,
        &human::UniqueRectangleType6, &human::HiddenRectangle, &human::BugPlusOne };
    for (const TechniqueInfo* technique : human::humanTechniques()) {
        // Checked both ways: a listed technique without the flag fails as well as an unlisted one
        // with it. The family is checked one way only, for techniques that have the flag.
        EXPECT_EQ(technique->assumesUniqueness, uniqueness.contains(technique)) << technique->name;
        if (technique->assumesUniqueness) {
            EXPECT_EQ(technique->family, Family::Uniqueness) << technique->name;
        }
    }
    for (const Found& c : foundCases()) {
        // Searches the line expected by the fixture, not one made here. GivesItsLineCellsAndUnits
        // compares that line with the real one, and the two tests together cover the technique's
        // words.
        const bool says = c.text.find("assuming the puzzle has one solution") != std::string::npos;
        EXPECT_EQ(says, c.technique->assumesUniqueness) << c.name;
    }
}

TEST(SimplestHumanDeduction, TakesTheSimplestTechniqueThatApplies)
{
    // The rectangle's corners r1c1 and r1c5 are also a naked pair of row 1.
    const Grid rectangle = positionFrom(Empty, { "r1c1 r1c5 r2c1:37", "r2c5:379" });
    // The position is that of the fixture UniqueRectangleType1, where the rectangle's own finder
    // succeeds. The naked pair scores 30 and the rectangle 45, so the ladder has to prefer the
    // pair.
    const std::optional<Deduction> deduction = human::simplestHumanDeduction(rectangle, true);
    ASSERT_TRUE(deduction.has_value());
    EXPECT_EQ(deduction->technique, &human::NakedPair);
    // r1c1 and r2c1 form a naked pair too, in column 1 and in box 1. The cells expected here show
    // that the pair in the row is the one reported.
    EXPECT_EQ(patternCells(*deduction), sortedCells("r1c1 r1c5"));
}

TEST(SimplestHumanDeduction, UsesUniquenessOnlyWhenAllowed)
{
    // The same position is asked twice, with and without the assumption, so the flag is the only
    // difference between the two answers.
    const Grid bug = test::positionFromPencilMarks(BugGrid);
    const std::optional<Deduction> allowed = human::simplestHumanDeduction(bug, true);
    ASSERT_TRUE(allowed.has_value());
    EXPECT_EQ(allowed->technique, &human::BugPlusOne);
    // With the flag off the ladder still has to find something, but from the techniques that need
    // no assumption. The chain traced on the grid: r3c1 holds 89, r2c1 58, r8c1 45, r6c1 46 and
    // r6c4 69, so without 9 in r3c1 the digits run 8, 5, 4, 6 and 9. r3c4 sees r3c1 in row 3 and
    // r6c4 in column 4, and loses its 9.
    const std::optional<Deduction> without = human::simplestHumanDeduction(bug, false);
    ASSERT_TRUE(without.has_value());
    // Without the assumption a longer chain is the next step.
    EXPECT_EQ(deductionText(*without),
        "r3c4-9 XY-Chain: if r3c1 is not 9 it is 8, then r2c1 is 5, r8c1 is 4, r6c1 is 6 and r6c4 is 9; "
        "so r3c1 or r6c4 is 9");
}

// A W-Wing is the six-node AIC y=x, x=x, x=y and scores as that chain: the
// AIC finds the same chain at the same score, and the W-Wing's row, just
// before the AIC's, names it.
TEST(SimplestHumanDeduction, AWWingScoresAsItsChainAndIsNamedBeforeTheAIC)
{
    // Equal base scores and neighbouring places belong together: the first makes the two tie on
    // chains of the same length, the second decides the tie for the W-Wing and leaves no room for
    // a third technique between them.
    EXPECT_EQ(human::WWing.score, human::AIC.score);
    EXPECT_EQ(techniqueOrder(human::WWing) + 1, techniqueOrder(human::AIC));
    // The six nodes on this position, starting from r1c1 without 7: r1c1 is 3, r1c4 is not 3, r5c4
    // is 3, r5c6 is not 3, r5c6 is 7. Either end is therefore 7, which takes 7 out of r1c6 and
    // r5c1.
    const Grid wing = positionFrom(Empty, { "r1c1:37", "r5c6:37", "r2346789c4:-3" });
    const human::PositionAnalysis analysis(wing);
    const std::optional<Deduction> asWing = human::WWing.find(analysis);
    const std::optional<Deduction> asChain = human::AIC.find(analysis);
    ASSERT_TRUE(asWing.has_value());
    ASSERT_TRUE(asChain.has_value());
    // Both graphs must have six nodes, since the score grows with the length and a shorter AIC
    // would win over the W-Wing.
    EXPECT_EQ(asWing->graph.size(), 6u);
    EXPECT_EQ(asChain->graph.size(), 6u);
    // The sum is taken from the code, not written as a number; the fixture WWingLinkedInColumn4,
    // on the same position, expects 71 for it.
    EXPECT_EQ(scoreOf(*asWing), human::AIC.score + chainLengthIncrement(6));
    EXPECT_EQ(scoreOf(*asChain), scoreOf(*asWing));
    // The same changes show that both found the same conclusion, not just chains of equal length.
    // The deductions as a whole differ, at least in the technique they carry.
    EXPECT_EQ(asChain->changes, asWing->changes);
    const std::optional<Deduction> simplest = human::simplestHumanDeduction(wing, true);
    ASSERT_TRUE(simplest.has_value());
    // The ladder sees two deductions of equal score and has to keep the one that comes first in
    // the table.
    EXPECT_EQ(simplest->technique, &human::WWing);
}

// With nine candidates in each cell no digit is confined to a part of a unit and no cell to a few
// digits, so no pattern has anything to start from. The ladder must then return an empty optional,
// even with uniqueness allowed.
TEST(SimplestHumanDeduction, NothingOnAFullCandidateBoard)
{
    EXPECT_EQ(human::simplestHumanDeduction(positionFrom(Empty), true), std::nullopt);
}

} // namespace
} // namespace sudoku

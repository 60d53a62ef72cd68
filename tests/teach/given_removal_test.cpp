// Finding the wrong given of a puzzle without a solution: each given taken
// out in turn (removeEachGiven), the suspects it leaves, and the sentence
// Check Puzzle adds to its "no solution" ('.' for an empty cell in the
// tables, a space on the board as the window holds it).

#include "errors.h"
#include "puzzle_check.h"
#include "solution_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sudoku {
namespace {

// A puzzle with one solution (30 givens).
constexpr std::string_view Puzzle
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

std::string board(std::string_view dotted)
{
    std::string result(dotted);
    std::replace(result.begin(), result.end(), '.', ' ');
    return result;
}
// The puzzle with cells (1..81) changed, on the board.
std::string puzzleWith(std::initializer_list<std::pair<int, char>> changes)
{
    std::string result = board(Puzzle);
    for (const auto& [cell, ch] : changes)
        result[static_cast<std::size_t>(cell - 1)] = ch;
    return result;
}

struct RemovalCase
{
    const char* name;
    std::string board;
    std::vector<int> unique; // without it: exactly one solution
    std::vector<int> multiple; // without it: more than one
    const char* report; // checkReport of the board against itself
};

std::vector<RemovalCase> removalCases()
{
    return {
        // r4c1 holds 1 instead of 8: nothing clashes on its face.
        { "one_wrong_given_alone", puzzleWith({ { 28, '1' } }), { 28 }, {},
            "no solution. Without the 1 in r4c1 it has exactly one." },
        // Two 4s in column 1: only the wrong one leaves a solution when taken out.
        { "one_wrong_given_of_a_plain_pair", puzzleWith({ { 1, '4' } }), { 1 }, {},
            "no solution: r1c1 and r5c1 both hold 4. Without the 4 in r1c1 it has exactly one." },
        // The 5 in r5c4 (for 8) leaves r5c5 no digit; the 3 in r5c6 is as much to blame.
        { "a_dead_cell_and_two_suspects", puzzleWith({ { 40, '5' } }), { 40, 42 }, {},
            "no solution: r5c5 has no possible digit. Without the 5 in r5c4 (or the 3 in r5c6) it has "
            "exactly one." },
        // The wrong 4 in r9c9 is named after a right given that comes first in reading order.
        { "the_wrong_given_named_second", puzzleWith({ { 81, '4' } }), { 37, 81 }, {},
            "no solution. Without the 4 in r5c1 (or the 4 in r9c9) it has exactly one." },
        { "suspects_with_one_and_with_several_solutions", puzzleWith({ { 56, '5' } }), { 50, 56, 61 }, { 21 },
            "no solution. Without the 2 in r6c5 (or the 5 in r7c2, or the 2 in r7c7) it has exactly one; "
            "without the 8 in r3c3 more than one." },
        // Without the wrong 4 in r9c8 (for 7) the puzzle has lost a given it needs.
        { "the_wrong_given_needed", puzzleWith({ { 80, '4' } }), {}, { 80 },
            "no solution. Without the 4 in r9c8 it has more than one." },
        { "two_wrong_givens", puzzleWith({ { 1, '2' }, { 5, '4' } }), {}, {},
            "no solution. No single given is to blame: without any one of them it still has none." },
        { "a_character_that_is_no_digit", puzzleWith({ { 22, '0' } }), { 22 }, {},
            "no solution: r3c4 holds '0', not a digit. Without the '0' in r3c4 it has exactly one." },
        { "a_solvable_puzzle", board(Puzzle), {}, {},
            "exactly one solution; every digit on the board agrees with it" },
        { "a_puzzle_with_several_solutions", puzzleWith({ { 1, ' ' }, { 2, ' ' }, { 5, ' ' } }), {}, {},
            "more than one solution" },
    };
}

class GivenRemoval : public ::testing::TestWithParam<RemovalCase>
{
};

TEST_P(GivenRemoval, NamesTheGivensWhoseRemovalLeavesASolution)
{
    const RemovalCase& c = GetParam();
    EXPECT_EQ(checkReport(c.board, c.board), c.report);
    if (countSolutions(c.board).kind != SolutionKind::None)
        return; // no search, no sentence
    const GivenRemovals removals = removeEachGiven(c.board);
    EXPECT_EQ(removals.unique, c.unique);
    EXPECT_EQ(removals.multiple, c.multiple);
    std::vector<int> suspects = c.unique;
    suspects.insert(suspects.end(), c.multiple.begin(), c.multiple.end());
    std::sort(suspects.begin(), suspects.end());
    EXPECT_EQ(suspectGivens(c.board), suspects);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, GivenRemoval, ::testing::ValuesIn(removalCases()),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

// Each one-digit typo of the puzzle that leaves no solution: taken out, the
// typo gives back a part of the puzzle, which has the puzzle's solution, so
// it is always a suspect; and the report names it.
TEST(GivenRemovalTypos, EveryTypoWithoutASolutionIsASuspect)
{
    const std::string puzzle = board(Puzzle);
    int typos = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        const char given = puzzle[static_cast<std::size_t>(cell - 1)];
        if (given == ' ')
            continue;
        for (char digit = '1'; digit <= '9'; ++digit) {
            std::string typo = puzzle;
            typo[static_cast<std::size_t>(cell - 1)] = digit;
            if (digit == given || countSolutions(typo).kind != SolutionKind::None)
                continue;
            ++typos;
            const std::vector<int> suspects = suspectGivens(typo);
            EXPECT_NE(std::find(suspects.begin(), suspects.end(), cell), suspects.end())
                << cellName(cell) << "=" << digit;
            const std::string name = std::string("the ") + digit + " in " + cellName(cell);
            EXPECT_NE(checkReport(typo, typo).find(name), std::string::npos) << name;
        }
    }
    EXPECT_GT(typos, 200) << "most of the 240 typos leave no solution";
}

// The sentence alone, from removals made up for it.
TEST(BlameSentence, SaysTheSuspectsInTheirGroups)
{
    const std::string puzzle = puzzleWith({ { 1, '0' } });
    const struct
    {
        GivenRemovals removals;
        const char* sentence;
    } cases[] = {
        { { { 2 }, {} }, "Without the 3 in r1c2 it has exactly one." },
        { { { 2, 5 }, {} }, "Without the 3 in r1c2 (or the 7 in r1c5) it has exactly one." },
        { { { 2, 5, 10 }, {} },
            "Without the 3 in r1c2 (or the 7 in r1c5, or the 6 in r2c1) it has exactly one." },
        { { {}, { 13, 81 } }, "Without the 1 in r2c4 (or the 9 in r9c9) it has more than one." },
        { { { 1 }, { 81 } },
            "Without the '0' in r1c1 it has exactly one; without the 9 in r9c9 more than one." },
        { { {}, {} }, "No single given is to blame: without any one of them it still has none." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(blameSentence(puzzle, c.removals), c.sentence);
}

TEST(GivenRemovalInput, BoardsOfAnotherLengthThrowRangeError)
{
    EXPECT_THROW(removeEachGiven(std::string(80, ' ')), RangeError);
    EXPECT_THROW(suspectGivens(std::string(82, ' ')), RangeError);
    EXPECT_THROW(blameSentence("", {}), RangeError);
}

} // namespace
} // namespace sudoku

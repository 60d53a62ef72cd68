// The solution counter and the plain reasons for no solution, on small
// fixtures ('.' for an empty cell in the tables, a space on the board as the
// window holds it).

#include "engine_fixtures.h"
#include "errors.h"
#include "solution_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sudoku {
namespace {

// A puzzle with one solution, and that solution.
constexpr std::string_view Puzzle
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr std::string_view Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The board as the window holds it: a space for an empty cell.
std::string board(std::string_view dotted)
{
    std::string result(dotted);
    std::replace(result.begin(), result.end(), '.', ' ');
    return result;
}
// The puzzle with one cell (1..81) changed.
std::string puzzleWith(int cell, char ch)
{
    std::string result(Puzzle);
    result[static_cast<std::size_t>(cell - 1)] = ch;
    return result;
}

struct CounterCase
{
    const char* name;
    std::string board; // '.' for an empty cell
    SolutionKind kind;
    std::string solution; // when Unique
    std::string plainReason; // empty: no plain reason
};

std::vector<CounterCase> counterCases()
{
    return {
        { "unique", std::string(Puzzle), SolutionKind::Unique, std::string(Solution), "" },
        { "full_valid_board", std::string(Solution), SolutionKind::Unique, std::string(Solution), "" },
        { "duplicate_in_row", puzzleWith(3, '5'), SolutionKind::None, "", "r1c1 and r1c3 both hold 5" },
        { "duplicate_in_column", puzzleWith(55, '8'), SolutionKind::None, "", "r4c1 and r7c1 both hold 8" },
        { "duplicate_in_box", puzzleWith(3, '9'), SolutionKind::None, "", "r1c3 and r3c2 both hold 9" },
        { "zero_in_a_cell", puzzleWith(22, '0'), SolutionKind::None, "", "r3c4 holds '0', not a digit" },
        { "letter_in_a_cell", puzzleWith(81, 'x'), SolutionKind::None, "", "r9c9 holds 'x', not a digit" },
        { "control_character_in_a_cell", puzzleWith(4, '\t'), SolutionKind::None, "",
            "r1c4 holds '\\x09', not a digit" },
        { "dead_cell", "12345678.........9" + std::string(63, '.'), SolutionKind::None, "",
            "r1c9 has no possible digit" },
        // Consistent on its face: the 1 in r1c3 is wrong only as far as the search can tell.
        { "none_found_only_by_search", puzzleWith(3, '1'), SolutionKind::None, "", "" },
        // The unique rectangle r4c6, r4c9, r5c6, r5c9 (1 and 3) left open.
        { "multiple_rectangle",
            "53467891267219534819834256785976.42.42685.79.713924856961537284287419635345286179",
            SolutionKind::Multiple, "", "" },
        { "empty_board", std::string(81, '.'), SolutionKind::Multiple, "", "" },
        { "one_given", "....5" + std::string(76, '.'), SolutionKind::Multiple, "", "" },
    };
}

class SolutionCounter : public ::testing::TestWithParam<CounterCase>
{
};

TEST_P(SolutionCounter, CountsAndExplains)
{
    const CounterCase& fixture = GetParam();
    const std::string onBoard = board(fixture.board);
    const SolutionCount count = countSolutions(onBoard);
    EXPECT_EQ(count.kind, fixture.kind);
    EXPECT_EQ(count.solution, fixture.solution);
    const std::optional<std::string> reason = plainImpossibility(onBoard);
    EXPECT_EQ(reason.value_or(""), fixture.plainReason);
    // A plain reason always means no solution.
    if (reason) {
        EXPECT_EQ(count.kind, SolutionKind::None);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SolutionCounter, ::testing::ValuesIn(counterCases()),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

TEST(SolutionCounterInput, BoardsOfAnotherLengthThrowRangeError)
{
    EXPECT_THROW(countSolutions(std::string(80, ' ')), RangeError);
    EXPECT_THROW(countSolutions(std::string(82, ' ')), RangeError);
    EXPECT_THROW(plainImpossibility(""), RangeError);
}

TEST(SolutionCounterInput, DotIsNotAnEmptyCellOnTheBoard)
{
    // The window's board uses a space for an empty cell; a '.' loaded from a
    // puzzle file is a character that no solution can hold.
    EXPECT_EQ(countSolutions(Puzzle).kind, SolutionKind::None);
    EXPECT_EQ(plainImpossibility(Puzzle).value_or(""), "r1c3 holds '.', not a digit");
}

TEST(SolutionCounterNames, CellNamesCountFromOne)
{
    EXPECT_EQ(cellName(1), "r1c1");
    EXPECT_EQ(cellName(9), "r1c9");
    EXPECT_EQ(cellName(10), "r2c1");
    EXPECT_EQ(cellName(81), "r9c9");
}

TEST(SolutionCounterFullBoard, AnyOneCellEmptiedHasTheFullBoardAsItsOneSolution)
{
    std::string onBoard(Solution);
    for (int cell = 1; cell <= 81; ++cell) {
        onBoard[static_cast<std::size_t>(cell - 1)] = ' ';
        const SolutionCount count = countSolutions(onBoard);
        ASSERT_EQ(count.kind, SolutionKind::Unique) << cell;
        ASSERT_EQ(count.solution, Solution) << cell;
        onBoard[static_cast<std::size_t>(cell - 1)] = Solution[static_cast<std::size_t>(cell - 1)];
    }
}

} // namespace
} // namespace sudoku

// Check Puzzle: the message for boards with no, one or several solutions, and
// the board compared with the one solution; then the form's own commands for
// Check Puzzle and Copy Puzzle on a puzzle typed in as a user types it.

#include "errors.h"
#include "form_fixtures.h"
#include "key_table.h"
#include "puzzle_check.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sudoku {
namespace {

constexpr std::string_view Puzzle
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr std::string_view Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// '.' in the tables, a space on the board as the window holds it.
std::string board(std::string_view dotted)
{
    std::string result(dotted);
    std::replace(result.begin(), result.end(), '.', ' ');
    return result;
}
std::string with(std::string_view dotted, int cell, char ch)
{
    std::string result(dotted);
    result[static_cast<std::size_t>(cell - 1)] = ch;
    return result;
}

// Without the 7 or the 8 of "12345678.........9" r1c9 still has no digit;
// without any other given there are many solutions.
const std::string DeadCellBlame
    = "Without the 1 in r1c1 (or the 2 in r1c2, or the 3 in r1c3, or the 4 in r1c4, or "
      "the 5 in r1c5, or the 6 in r1c6, or the 9 in r2c9) it has more than one.";

struct ReportCase
{
    const char* name;
    std::string puzzle; // the digits counted
    std::string onBoard; // the digits compared
    std::string report;
};

std::vector<ReportCase> reportCases()
{
    const std::string puzzle(Puzzle);
    return {
        { "unique_puzzle", puzzle, puzzle, "exactly one solution; every digit on the board agrees with it" },
        { "solved_board", std::string(Solution), std::string(Solution),
            "exactly one solution; every digit on the board agrees with it" },
        { "board_with_a_wrong_digit", puzzle, with(with(Puzzle, 34, '3'), 80, '1'),
            "exactly one solution; r4c7 holds 3, the solution has 4" },
        { "board_with_right_digits_only", puzzle, with(Puzzle, 34, '4'),
            "exactly one solution; every digit on the board agrees with it" },
        { "duplicate", with(Puzzle, 3, '5'), with(Puzzle, 3, '5'),
            "no solution: r1c1 and r1c3 both hold 5. Without the 5 in r1c3 it has exactly one." },
        { "dead_cell", "12345678.........9" + std::string(63, '.'),
            "12345678.........9" + std::string(63, '.'),
            "no solution: r1c9 has no possible digit. " + DeadCellBlame },
        { "none_only_by_search", with(Puzzle, 3, '1'), with(Puzzle, 3, '1'),
            "no solution. Without the 1 in r1c3 it has exactly one." },
        { "empty_board", std::string(81, '.'), std::string(81, '.'), "more than one solution" },
        { "rectangle_left_open",
            "53467891267219534819834256785976.42.42685.79.713924856961537284287419635345286179",
            "53467891267219534819834256785976.42.42685.79.713924856961537284287419635345286179",
            "more than one solution" },
    };
}

class CheckReport : public ::testing::TestWithParam<ReportCase>
{
};

TEST_P(CheckReport, SaysWhatTheBoardCanBe)
{
    EXPECT_EQ(checkReport(board(GetParam().puzzle), board(GetParam().onBoard)), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(Boards, CheckReport, ::testing::ValuesIn(reportCases()),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST(CheckReportInput, BoardsOfAnotherLengthThrowRangeError)
{
    EXPECT_THROW(checkReport(board(Puzzle), "123"), RangeError);
    EXPECT_THROW(checkReport("123", board(Puzzle)), RangeError);
}

// The form as the window leaves it after start, a puzzle typed in with
// clicks and digit keys.
class FormCheck : public ::testing::Test
{
protected:
    FormCheck()
    {
        form.FormCreate(768);
        form.FormActivate();
    }
    void type(int cell, int digit)
    {
        form.state().CurrentCell = cell;
        form.FormKeyUp(vk::Key1 + digit - 1);
    }
    void typeGivens(std::string_view dotted) { enterGivens(form, dotted, OnRefusal::GoOn); }
    SudokuForm form;
};

TEST_F(FormCheck, AfterStartTheEmptyBoardHasMoreThanOneSolution)
{
    EXPECT_EQ(form.checkPuzzleReport(), "more than one solution");
    EXPECT_EQ(form.puzzleLineText(), std::string(81, '.'));
}

TEST_F(FormCheck, ATypedPuzzleSolvedByTheHelperAgreesWithItsSolution)
{
    typeGivens(Puzzle);
    // The helper's techniques solve this one as it is typed.
    EXPECT_EQ(form.puzzleLineText(), Solution);
    EXPECT_EQ(form.checkPuzzleReport(), "exactly one solution; every digit on the board agrees with it");
}

TEST_F(FormCheck, ManualEntryCanLeaveADeadCellThatTheReportNames)
{
    // With Manual on nothing is solved, and a digit is refused only when it
    // already stands in the row, column or box.
    form.miManualClick();
    typeGivens("12345678.........9" + std::string(63, '.'));
    EXPECT_EQ(form.checkPuzzleReport(), "no solution: r1c9 has no possible digit. " + DeadCellBlame);
}

TEST_F(FormCheck, CopyTextsShowTheBoardAndItsCandidates)
{
    // Manual + Scan: the candidates follow the digits, nothing is placed.
    form.miManualPlusClick();
    typeGivens(Puzzle);
    EXPECT_EQ(form.puzzleLineText(), Puzzle);
    const std::string grid = form.pencilMarkText();
    EXPECT_EQ(grid.substr(0, grid.find('\n')), "+-----------------+--------------+-----------------+");
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 13);
    EXPECT_NE(grid.find("\n| 5   3    124    | 26   7  2468 | 1489  1249 248  |\n"), std::string::npos)
        << grid;
    EXPECT_EQ(form.checkPuzzleReport(), "exactly one solution; every digit on the board agrees with it");
}

} // namespace
} // namespace sudoku

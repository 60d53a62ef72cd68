// Puzzle text: the layouts read from the clipboard or a text file, the one
// message for text that is not one puzzle, and the two forms written for
// other programs.

#include "engine_fixtures.h"
#include "errors.h"
#include "puzzle_state.h"
#include "puzzle_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sudoku {
namespace {

constexpr std::string_view Puzzle
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr std::string_view Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

struct LayoutCase
{
    const char* name;
    std::string text;
};

std::vector<LayoutCase> layoutCases()
{
    return {
        { "line", std::string(Puzzle) },
        { "line_with_line_feed", std::string(Puzzle) + "\n" },
        { "line_with_cr_lf_and_blank_lines_around", "\r\n\r\n" + std::string(Puzzle) + "\r\n\r\n" },
        { "line_indented_with_tabs", "\t  " + std::string(Puzzle) + " \t" },
        { "line_of_zeros",
            "530070000600195000098000060800060003400803001700020006060000280000419005000080079" },
        { "line_of_dashes_underscores_and_stars",
            "53--7----6__195____98----6-8***6***34..8.3..17...2...6.6....28....419..5....8..79" },
        { "line_with_spaces_inside",
            "53..7.... 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 .6....28. "
            "...419..5 ....8..79" },
        { "nine_lines_of_nine",
            "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8.."
            "79\n" },
        { "nine_lines_cr_only",
            "53..7....\r6..195...\r.98....6.\r8...6...3\r4..8.3..1\r7...2...6\r.6....28.\r...419..5\r....8.."
            "79" },
        { "spaced_cells",
            "5 3 . . 7 . . . .\n6 . . 1 9 5 . . .\n. 9 8 . . . . 6 .\n8 . . . 6 . . . 3\n"
            "4 . . 8 . 3 . . 1\n7 . . . 2 . . . 6\n. 6 . . . . 2 8 .\n. . . 4 1 9 . . 5\n"
            ". . . . 8 . . 7 9\n" },
        { "pipes_and_dash_plus_separators",
            "5 3 . | . 7 . | . . .\n"
            "6 . . | 1 9 5 | . . .\n"
            ". 9 8 | . . . | . 6 .\n"
            "------+-------+------\n"
            "8 . . | . 6 . | . . 3\n"
            "4 . . | 8 . 3 | . . 1\n"
            "7 . . | . 2 . | . . 6\n"
            "------+-------+------\n"
            ". 6 . | . . . | 2 8 .\n"
            ". . . | 4 1 9 | . . 5\n"
            ". . . | . 8 . | . 7 9\n" },
        { "framed_grid",
            "+-------+-------+-------+\n"
            "| 5 3 . | . 7 . | . . . |\n"
            "| 6 . . | 1 9 5 | . . . |\n"
            "| . 9 8 | . . . | . 6 . |\n"
            "+-------+-------+-------+\n"
            "| 8 . . | . 6 . | . . 3 |\n"
            "| 4 . . | 8 . 3 | . . 1 |\n"
            "| 7 . . | . 2 . | . . 6 |\n"
            "+-------+-------+-------+\n"
            "| . 6 . | . . . | 2 8 . |\n"
            "| . . . | 4 1 9 | . . 5 |\n"
            "| . . . | . 8 . | . 7 9 |\n"
            "+-------+-------+-------+\n" },
        { "colons_and_double_lines",
            "53.:.7.:...\n6..:195:...\n.98:...:.6.\n===========\n8..:.6.:..3\n"
            "4..:8.3:..1\n7..:.2.:..6\n= = = = = =\n.6.:...:28.\n...:419:..5\n"
            "....:8.:.79\n" },
        { "dash_only_separators_and_zeros",
            "530|070|000\n600|195|000\n098|000|060\n-----------\n"
            "800|060|003\n400|803|001\n700|020|006\n-----------\n"
            "060|000|280\n000|419|005\n000|080|079\n" },
        { "boxes_apart_by_spaces_bands_by_blank_lines",
            "53.  .7.  ...\n6..  195  ...\n.98  ...  .6.\n\n"
            "8..  .6.  ..3\n4..  8.3  ..1\n7..  .2.  ..6\n\n"
            ".6.  ...  28.\n...  419  ..5\n...  .8.  .79\n" },
        { "dashes_as_empty_cells_in_a_grid",
            "53- -7- ---\n6-- 195 ---\n-98 --- -6-\n8-- -6- --3\n"
            "4-- 8-3 --1\n7-- -2- --6\n-6- --- 28-\n--- 419 --5\n"
            "--- -8- -79\n" },
        { "pipe_framed_dash_separators",
            "|-----------|\n|53.|.7.|...|\n|6..|195|...|\n|.98|...|.6.|\n"
            "|---+---+---|\n|8..|.6.|..3|\n|4..|8.3|..1|\n|7..|.2.|..6|\n"
            "|---+---+---|\n|.6.|...|28.|\n|...|419|..5|\n|...|.8.|.79|\n"
            "|-----------|\n" },
    };
}

class PuzzleTextLayouts : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(PuzzleTextLayouts, ReadTheSamePuzzle)
{
    EXPECT_EQ(parsePuzzleText(GetParam().text), Puzzle);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PuzzleTextLayouts, ::testing::ValuesIn(layoutCases()),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct BadTextCase
{
    const char* name;
    std::string text;
    const char* message;
};

std::string nineRows(int rows)
{
    std::string text;
    for (int row = 0; row < rows; ++row)
        text += "123456789\n";
    return text;
}

std::vector<BadTextCase> badTextCases()
{
    std::string tenCellsInRow3 = nineRows(9);
    tenCellsInRow3.insert(20, "5");
    std::string letterInRow2 = nineRows(9);
    letterInRow2[12] = 'x';
    return {
        { "empty", "", "no puzzle in the text" },
        { "only_whitespace", " \n\t\r\n  ", "no puzzle in the text" },
        { "only_separator_lines", "------+------+------\n=========\n", "no puzzle in the text" },
        { "line_too_short", std::string(Puzzle.substr(0, 80)), "81 cells expected, found 80" },
        { "line_too_long", std::string(Puzzle) + "1", "81 cells expected, found 82" },
        { "letter_in_the_line", std::string(Puzzle.substr(0, 40)) + "x" + std::string(Puzzle.substr(41)),
            "unexpected character 'x' in the line" },
        { "tab_separated_label", "puzzle: " + std::string(Puzzle), "unexpected character 'p' in the line" },
        { "seven_rows", nineRows(7), "9 rows expected, found 7" },
        { "ten_rows", nineRows(10), "9 rows expected, found 10" },
        { "row_with_ten_cells", tenCellsInRow3, "row 3 has 10 cells" },
        { "row_with_eight_cells", "12345678\n" + nineRows(8), "row 1 has 8 cells" },
        { "letter_in_a_row", letterInRow2, "unexpected character 'x' in row 2" },
        { "control_character_in_a_row",
            "12345\x01"
            "789\n"
                + nineRows(8),
            "unexpected character '\\x01' in row 1" },
        { "title_above_a_grid", "Puzzle 7\n" + nineRows(9), "unexpected character 'P' in row 1" },
        { "two_puzzles", std::string(Puzzle) + "\n" + std::string(Solution) + "\n",
            "2 puzzles in the text, one expected" },
        { "two_grids", nineRows(9) + "\n" + nineRows(9), "9 rows expected, found 18" },
    };
}

class PuzzleTextErrors : public ::testing::TestWithParam<BadTextCase>
{
};

TEST_P(PuzzleTextErrors, GiveOneClearMessage)
{
    try {
        const std::string puzzle = parsePuzzleText(GetParam().text);
        FAIL() << "read as " << puzzle;
    } catch (const PuzzleTextError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(BadTexts, PuzzleTextErrors, ::testing::ValuesIn(badTextCases()),
    [](const ::testing::TestParamInfo<BadTextCase>& info) { return std::string(info.param.name); });

TEST(PuzzleTextErrorType, IsARunTimeError)
{
    EXPECT_THROW(parsePuzzleText("x"), RunTimeError);
}

TEST(PuzzleTextSeparators, DashesAloneAreASeparatorUnlessThereAreExactlyNine)
{
    struct Case
    {
        std::string_view line;
        bool separator;
    };
    for (const Case& c : std::vector<Case> {
             { "------+-------+------", true },
             { "=====================", true },
             { "+-------+-------+-------+", true },
             { "|-------|-------|-------|", true },
             { "- - - + - - - + - - -", true },
             { "-----------", true },
             { "---------", false },
             { "- - - | - - - | - - -", false },
             { "53..7....", false },
             { "", false },
             { "   ", false },
         }) {
        EXPECT_EQ(isGridSeparatorLine(c.line), c.separator) << "'" << c.line << "'";
    }
}

class PuzzleTextFormatting : public ::testing::Test
{
protected:
    PuzzleState state;
};

TEST_F(PuzzleTextFormatting, LineHasADotForEveryEmptyCellAndReadsBack)
{
    test::loadBoard(state, Puzzle);
    EXPECT_EQ(formatPuzzleLine(state), Puzzle);
    EXPECT_EQ(parsePuzzleText(formatPuzzleLine(state)), Puzzle);
}

TEST_F(PuzzleTextFormatting, PencilMarksAlignEachColumnToItsWidestCell)
{
    // The solution with r1c1 and r1c2 open (candidates 58 and 3) and r5c5
    // open without any candidate left.
    test::loadBoard(state, Solution);
    state.SetBoard(1, EmptyCell);
    test::setCandidateDigits(state, 1, "58");
    state.SetBoard(2, EmptyCell);
    test::setCandidateDigits(state, 2, "3");
    state.SetBoard(41, EmptyCell);
    test::setCandidateDigits(state, 41, "");
    EXPECT_EQ(formatPencilMarks(state),
        "+--------+-------+-------+\n"
        "| 58 3 4 | 6 7 8 | 9 1 2 |\n"
        "| 6  7 2 | 1 9 5 | 3 4 8 |\n"
        "| 1  9 8 | 3 4 2 | 5 6 7 |\n"
        "+--------+-------+-------+\n"
        "| 8  5 9 | 7 6 1 | 4 2 3 |\n"
        "| 4  2 6 | 8 . 3 | 7 9 1 |\n"
        "| 7  1 3 | 9 2 4 | 8 5 6 |\n"
        "+--------+-------+-------+\n"
        "| 9  6 1 | 5 3 7 | 2 8 4 |\n"
        "| 2  8 7 | 4 1 9 | 6 3 5 |\n"
        "| 3  4 5 | 2 8 6 | 1 7 9 |\n"
        "+--------+-------+-------+\n");
}

TEST_F(PuzzleTextFormatting, PencilMarksOfAPuzzleShowEveryCandidateInOrder)
{
    test::loadBoard(state, Puzzle);
    const std::string grid = formatPencilMarks(state);
    // Every line is as long as the separator, whatever the candidates.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = grid.find('\n'); end != std::string::npos; end = grid.find('\n', start)) {
        lines.push_back(grid.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 13u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), lines.front().size()) << line;
    // Row 1 worked out by hand from its row, column and box.
    EXPECT_EQ(lines[1], "| 5   3    124    | 26   7  2468 | 1489  1249 248  |");
}

TEST_F(PuzzleTextFormatting, PencilMarksOfAFullBoardReadBackAsTheBoard)
{
    test::loadBoard(state, Solution);
    EXPECT_EQ(parsePuzzleText(formatPencilMarks(state)), Solution);
}

} // namespace
} // namespace sudoku

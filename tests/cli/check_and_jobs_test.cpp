// `check`, the grid layout of `solve` and `check` input, and --jobs: the
// output of any number of worker threads is byte for byte that of one.

#include "check_command.h"
#include "cli_fixtures.h"
#include "command_line.h"
#include "puzzle_input.h"
#include "solve_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace sudoku::cli {
namespace {

// Builds puzzle text in memory, runs it through the command line and compares what comes out with
// literal text. The constants below are the raw material: tests join them with line ends, frame
// them with framedGrid or cycle through them with mixedInput, then pass the result to commandLine,
// which returns status, output and messages as one Outcome. Two tests go beneath that level,
// calling startsGrid for the choice of layout and solveStream for the tally. The tests share
// nothing but constants, so they can run in any order.
const std::string Unique
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string UniqueSolved
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The 1 in r1c3 clashes with nothing on its face, yet leaves no solution.
const std::string NoSolution
    = "531.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Only r4c6, r4c9, r5c6 and r5c9 are empty. They form a rectangle over two rows, two columns and
// two boxes, so 1 and 3 can swap places: exactly two solutions.
const std::string Multiple
    = "53467891267219534819834256785976.42.42685.79.713924856961537284287419635345286179";
// The parentheses matter: with braces this would be a string of two characters instead of 81 dots.
const std::string Empty(81, '.');

// The puzzle as a framed grid, as other programs print it.
std::string framedGrid(const std::string& puzzle)
{
    // A framed grid has 13 lines, nine rows and four separators; the line numbers expected in the
    // error messages below depend on that.
    const std::string separator = "+-------+-------+-------+\n";
    std::string grid = separator;
    for (int row = 0; row < 9; ++row) {
        grid += "|";
        for (int column = 0; column < 9; ++column) {
            grid += ' ';
            grid += puzzle[static_cast<std::size_t>(row * 9 + column)];
            if (column % 3 == 2)
                grid += " |";
        }
        grid += "\n";
        if (row % 3 == 2)
            grid += separator;
    }
    return grid;
}

TEST(Check, EachPuzzleGivesItsCountOfSolutions)
{
    // Covers a CR LF ending, a blank line, a last line without a line feed, and zeros for empty
    // cells, which come back as dots. The two 5s in row 1 count as a puzzle without solutions, not
    // as a bad line, so the status stays 0.
    const Outcome result = commandLine({ "check", "--jobs", "1" },
        Unique + "\n" + NoSolution + "\r\n\n" + Multiple + "\n" + Empty + "\n" + UniqueSolved + "\n" + "55"
            + std::string(79, '.') + "\n" + std::string(Unique).replace(2, 2, "00"));
    EXPECT_EQ(result.out,
        Unique + " unique\n" + NoSolution + " none\n" + Multiple + " multiple\n" + Empty + " multiple\n"
            + UniqueSolved + " unique\n" + "55" + std::string(79, '.') + " none\n" + Unique + " unique\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

TEST(Check, BadLinesAreReportedSkippedAndMakeTheStatus1)
{
    // The third line has both a wrong character and a wrong length; the length is what gets
    // reported.
    const Outcome result = commandLine(
        { "check", "--jobs", "1" }, Unique + "\n" + std::string(80, '.') + "\n" + Multiple + "x\n" + Empty);
    EXPECT_EQ(result.out, Unique + " unique\n" + Empty + " multiple\n");
    EXPECT_EQ(result.err,
        "line 2: 80 characters, expected 81\n"
        "line 3: 82 characters, expected 81\n");
    EXPECT_EQ(result.status, 1);
}

TEST(GridInput, GridsSeparatedByBlankLinesReadAsTheirLines)
{
    // Blank lines before the first grid and doubled between grids must not produce empty records.
    const std::string grids
        = "\n" + framedGrid(Unique) + "\n\n" + framedGrid(Multiple) + "\n" + framedGrid(Empty);
    const Outcome fromGrids = commandLine({ "check", "--jobs", "1" }, grids);
    const Outcome fromLines
        = commandLine({ "check", "--jobs", "1" }, Unique + "\n" + Multiple + "\n" + Empty + "\n");
    EXPECT_EQ(fromGrids.out, fromLines.out);
    EXPECT_EQ(fromGrids.status, 0) << fromGrids.err;

    const Outcome solved = commandLine({ "solve", "--jobs", "1" }, framedGrid(Unique));
    EXPECT_EQ(solved.out, UniqueSolved + " solved\n");
}

TEST(GridInput, ABadGridIsReportedByItsFirstLineAndTheNextGridIsRead)
{
    std::string badGrid = framedGrid(Unique);
    // Row 1 has no "| 6", so the first match is the start of row 2.
    badGrid.replace(badGrid.find("| 6"), 3, "| 6 6"); // row 2 gets ten cells
    const Outcome result = commandLine({ "check", "--jobs", "1" },
        framedGrid(Multiple) + "\n" + badGrid + "\n"
            + "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n"
            + "\n" + framedGrid(Unique));
    EXPECT_EQ(result.out, Multiple + " multiple\n" + Unique + " unique\n");
    EXPECT_EQ(result.err,
        "line 15: row 2 has 10 cells\n"
        "line 29: 9 rows expected, found 8\n");
    EXPECT_EQ(result.status, 1);
}

TEST(GridInput, ALineTooLongIsReportedInEitherLayoutAndTheRestIsRead)
{
    const std::string endless(70000, '.');
    const Outcome lines
        = commandLine({ "check", "--jobs", "2" }, Unique + "\n" + endless + "\n" + Multiple + "\n");
    EXPECT_EQ(lines.out, Unique + " unique\n" + Multiple + " multiple\n");
    EXPECT_EQ(lines.err, "line 2: longer than 65536 bytes\n");
    EXPECT_EQ(lines.status, 1);

    std::string grid = framedGrid(Unique);
    grid.insert(grid.find('\n', grid.find('\n') + 1) + 1, endless + "\n"); // after row 1
    const Outcome grids = commandLine({ "check", "--jobs", "1" }, grid + "\n" + framedGrid(Multiple));
    EXPECT_EQ(grids.out, Multiple + " multiple\n");
    EXPECT_EQ(grids.err, "line 3: longer than 65536 bytes\n");
    EXPECT_EQ(grids.status, 1);
}

TEST(GridInput, TheFirstLineThatIsNotBlankDecidesTheLayout)
{
    struct Case
    {
        std::string line;
        bool grid;
    };
    // Nine cells, with or without dividers, or a separator line mean a grid. The 81 dashes look
    // like a separator but have the length of a puzzle line, so they do not.
    for (const Case& c : std::vector<Case> {
             { "53..7....", true },
             { "5 3 . | . 7 . | . . .", true },
             { "530:070:000\r", true },
             { "+-------+-------+-------+", true },
             { "------+-------+------", true },
             { "=====================", true },
             { Unique, false },
             { std::string(81, '-'), false },
             { std::string(80, '.'), false },
             { "53..7...", false },
             { "53..7....x", false },
             { "", false },
         }) {
        EXPECT_EQ(startsGrid(c.line), c.grid) << c.line;
    }
}

// Many records, bad ones among them, filling more than one batch.
std::string mixedInput(int puzzles)
{
    const std::string kinds[]
        = { Unique, NoSolution, Multiple, Empty, UniqueSolved, "55" + std::string(79, '.'), // refused given
              "1234567" + std::string(10, '.') + "8" + std::string(63, '.') }; // given taken back
    std::string input;
    for (int n = 0; n < puzzles; ++n) {
        input += kinds[static_cast<std::size_t>(n) % std::size(kinds)] + "\n";
        // The length n % 80 stays below 81, so these lines never pass as puzzles: n = 5 gives five
        // 7s, n = 42 gives 42.
        if (n % 37 == 5)
            input += std::string(static_cast<std::size_t>(n % 80), '7') + "\n";
        if (n % 53 == 0)
            input += "\n";
    }
    return input;
}

TEST(Jobs, AnyNumberOfJobsGivesTheOutputOfOne)
{
    for (const char* command : { "check", "solve", "rate" }) {
        SCOPED_TRACE(command);
        // The string_view makes this compare text; comparing the bare pointer with a literal would
        // compare addresses.
        const std::string input = mixedInput(std::string_view(command) == "check" ? 1500 : 300);
        const Outcome one = commandLine({ command, "--jobs", "1" }, input);
        // Makes sure the input really provokes messages; otherwise the comparisons of err below
        // would hold for empty text.
        EXPECT_EQ(one.status, 1);
        EXPECT_NE(one.err, "");
        for (const std::string_view jobs : { "2", "3", "8" }) {
            const Outcome many = commandLine({ command, "--jobs", jobs }, input);
            EXPECT_EQ(many.out, one.out) << jobs;
            // Messages must keep input order too, whichever worker met the bad line. Output and
            // messages are captured apart, so their interleaving is not compared.
            EXPECT_EQ(many.err, one.err) << jobs;
            EXPECT_EQ(many.status, one.status) << jobs;
        }
        const Outcome byDefault = commandLine({ command }, input);
        EXPECT_EQ(byDefault.out, one.out);
        EXPECT_EQ(byDefault.err, one.err);
    }
}

TEST(Jobs, TheTallyOfStatsCountsEveryWorker)
{
    const std::string input = mixedInput(300);
    SolveTally one;
    SolveTally three;
    // Takes both output and messages, since only the tallies matter here.
    std::ostringstream ignored;
    std::istringstream in1(input);
    std::istringstream in3(input);
    solveStream(in1, ignored, ignored, { .stats = true, .jobs = 1 }, one);
    solveStream(in3, ignored, ignored, { .stats = true, .jobs = 3 }, three);
    EXPECT_EQ(three.counts, one.counts);
    EXPECT_EQ(three.badLines, one.badLines);
    // Each puzzle counts under exactly one outcome, refused givens included, while short and blank
    // lines add nothing. The sum also rules out two tallies that agree only because both are
    // empty.
    int puzzles = 0;
    for (const int count : one.counts)
        puzzles += count;
    EXPECT_EQ(puzzles, 300);
}

TEST(Jobs, TheNumberOfJobsIsChecked)
{
    struct Case
    {
        std::vector<std::string_view> arguments;
        std::string message;
    };
    // Covers both ends of the range, text that is no number, a number with a trailing letter, a
    // missing value, and options that belong to another command.
    for (const Case& c : std::vector<Case> {
             { { "solve", "--jobs", "0" },
                 "sudoku-helper-cli: --jobs needs a whole number from 1 to 256, not '0'" },
             { { "check", "--jobs", "x" },
                 "sudoku-helper-cli: --jobs needs a whole number from 1 to 256, not 'x'" },
             { { "check", "--jobs=257" },
                 "sudoku-helper-cli: --jobs needs a whole number from 1 to 256, not '257'" },
             { { "solve", "--jobs", "2x" },
                 "sudoku-helper-cli: --jobs needs a whole number from 1 to 256, not '2x'" },
             { { "check", "--jobs" }, "sudoku-helper-cli: --jobs needs a number" },
             { { "replay", "--jobs", "2" }, "sudoku-helper-cli: unknown option '--jobs'" },
             { { "check", "--continue" }, "sudoku-helper-cli: unknown option '--continue'" },
         }) {
        const Outcome result = commandLine(c.arguments, Unique + "\n");
        EXPECT_EQ(result.status, 2) << c.message;
        // A valid puzzle is waiting on the input, yet nothing is printed: bad arguments end the
        // run before any result.
        EXPECT_EQ(result.out, "");
        // Compares the first line only, as more text may follow the message.
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message);
    }
    const Outcome equals = commandLine({ "check", "--jobs=2", "-" }, Unique + "\n");
    EXPECT_EQ(equals.out, Unique + " unique\n");
    EXPECT_EQ(commandLine({ "check", "--help" }).out, checkHelp());
}

} // namespace
} // namespace sudoku::cli

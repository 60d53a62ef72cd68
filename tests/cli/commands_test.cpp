// The two commands end to end through their streams: what `solve` prints for
// each kind of puzzle, how `replay` treats a malformed script, and the exit
// statuses and messages of the command line.

#include "cli_fixtures.h"
#include "command_line.h"
#include "form_driver.h"
#include "form_fixtures.h"
#include "hint_levels.h"
#include "reference_engine.h"
#include "replay_command.h"
#include "solve_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace sudoku::cli {
namespace {

namespace fs = std::filesystem;

// Euler 7 as the techniques leave it, and its solution.
const std::string StuckBoard
    = ".4398.25.6..425...2....1.949....4.7.3..6.8...41.2.9..382.5.............553489.71.";
const std::string StuckSolved
    = "143986257679425381285731694962354178357618942418279563821567439796143825534892716";
// A wrong given that the techniques cannot refute, but Continue runs into.
const std::string Unsolvable
    = "52...6.........7.13...........4..8.76......5...........418.........3..2...87.....";

std::string dots(int count)
{
    return std::string(std::size_t(count), '.');
}

Outcome solveText(const std::string& input, bool useContinue)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    SolveTally tally;
    const int status = solveStream(in, out, err, { useContinue, false }, tally);
    return { status, out.str(), err.str() };
}

struct SolveCase
{
    std::string name;
    std::string puzzle;
    bool useContinue;
    std::string expected; // the output line without its line feed
};

TEST(Solve, EachPuzzleGivesItsBoardAndOutcome)
{
    const SolveCase cases[] = {
        { "solved by the techniques", Easy, false, EasySolved + " solved" },
        { "zeros as empty cells", "00" + Easy.substr(2), false, EasySolved + " solved" },
        { "every cell given", EasySolved, false, EasySolved + " solved" },
        { "stuck", Stuck, false, StuckBoard + " stuck 36" },
        { "finished by Continue", Stuck, true, StuckSolved + " solved" },
        { "Continue on a solved board", Easy, true, EasySolved + " solved" },
        // No trial leaves a digit twice in a unit (a 7 in r3c4 and r9c4 once).
        { "contradiction found by Continue", Unsolvable, true,
            "527316489896542731314987562152463897689271354473.582169418256737651349282387.9145 "
            "contradiction" },
        // The second 5 of row 1 is refused: entering stops there.
        { "refused given", "55" + dots(79), true, "5" + dots(80) + " invalid r1c2" },
        // The 8 leaves cell 9 without a candidate and is taken back at once.
        { "given taken back", "1234567" + dots(10) + "8" + dots(63), false,
            "1234567" + dots(74) + " invalid r2c9" },
        { "empty puzzle", dots(81), true, dots(81) + " stuck 0" },
    };
    for (const SolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = solveText(c.puzzle + "\n", c.useContinue);
        EXPECT_EQ(run.out, c.expected + "\n");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
    }
}

TEST(Solve, BadLinesAreReportedAndSkippedAndTheRestIsWorked)
{
    const std::string input = Easy + "\r\n" // CR LF
        + "\n" // blank: skipped without a word
        + dots(80) + "\n" + Stuck + "\n" + dots(40) + "x" + dots(40) + "\n" + Easy; // no final line feed
    const Outcome run = solveText(input, false);
    EXPECT_EQ(run.out, EasySolved + " solved\n" + StuckBoard + " stuck 36\n" + EasySolved + " solved\n");
    EXPECT_EQ(run.err,
        "line 3: 80 characters, expected 81\n"
        "line 5: character 'x' at position 41 is not 1-9, '.' or '0'\n");
    EXPECT_EQ(run.status, 1);
}

TEST(Solve, StatsCountEachOutcome)
{
    SolveTally tally;
    tally.counts = { 3, 1, 2, 0 };
    tally.badLines = 1;
    EXPECT_EQ(statsLine(tally, 0.5),
        "solved 3, contradiction 1, stuck 2, invalid 0, bad lines 1: 6 puzzles in 0.500 s (12 per second)");
}

// A board of 81 characters is a complete, valid solution that keeps the givens.
::testing::AssertionResult solves(const std::string& board, const std::string& puzzle)
{
    for (int i = 0; i < CellCount; ++i) {
        if (puzzle[i] != '.' && puzzle[i] != board[i])
            return ::testing::AssertionFailure() << "given of cell " << i + 1 << " changed";
    }
    for (int unit = 0; unit < 9; ++unit) {
        std::set<char> row, column, box;
        for (int k = 0; k < 9; ++k) {
            row.insert(board[unit * 9 + k]);
            column.insert(board[k * 9 + unit]);
            box.insert(board[(unit / 3 * 3 + k / 3) * 9 + unit % 3 * 3 + k % 3]);
        }
        for (const auto& digits : { row, column, box }) {
            if (digits != std::set<char> { '1', '2', '3', '4', '5', '6', '7', '8', '9' })
                return ::testing::AssertionFailure() << "unit " << unit << " is not 1..9";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Solve, CollectionsGiveConsistentOutcomesAndMatchTheReferenceSolver)
{
    const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, "top95.txt");
    ASSERT_FALSE(puzzles.empty());
    SudokuForm form;
    startUp(form);
    reference::ReferenceEngine reference;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const std::string& puzzle = puzzles[i];
        SCOPED_TRACE("top95 line " + std::to_string(i + 1));
        const PuzzleLine line = parsePuzzleLine(puzzle);
        ASSERT_EQ(line.kind, PuzzleLine::Kind::Puzzle);
        const SolveResult result = solvePuzzle(form, line.givens, true);
        std::string board;
        appendBoard(board, form.state());

        ASSERT_NE(result.status, SolveStatus::Invalid) << "a valid puzzle's givens all stay";
        if (result.status == SolveStatus::Solved) {
            EXPECT_TRUE(solves(board, puzzle)) << board;
        }
        if (result.status == SolveStatus::Stuck) {
            EXPECT_EQ(result.value, CellCount - std::count(board.begin(), board.end(), '.'));
        }

        // The plain solver, typing the same givens, ends on the same board.
        // It is slow, so only every fifth puzzle is compared.
        if (i % 5 != 0)
            continue;
        reference.newPuzzle();
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (puzzle[cell - 1] != '.')
                reference.typeDigit(cell, puzzle[cell - 1] - '0');
        }
        reference.continueCommand();
        EXPECT_EQ(board, boardString([&reference](int cell) { return reference.board(cell); }));
    }
}

TEST(Replay, AClickInTheMiddleOfACellSelectsThatCell)
{
    SudokuForm form;
    startUp(form);
    for (int cell = CellCount; cell >= 1; --cell) {
        selectCell(form, cell);
        EXPECT_EQ(form.state().CurrentCell, cell);
    }
}

TEST(Replay, AMalformedLineStopsTheScriptBeforeAnythingRuns)
{
    const Outcome run = replayText("# start\ndump\n\nselect 99\ndump\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "") << "not even the first dump";
    EXPECT_EQ(run.err, "script error: line 4: '99' is not a cell number 1..81\n");
}

// Hint and CheckPuzzle print what the window shows; ApplyHint and
// RevealCell change the board as the window's items do.
TEST(Replay, TheHelpersMenuItemsPrintAndActAsInTheWindow)
{
    SudokuForm form;
    form.setActionLogEnabled(true);
    startUp(form);
    form.miManualClick();
    enterGivens(form, Stuck, OnRefusal::GoOn);
    const Hint first = form.hint();
    ASSERT_TRUE(first.deduction);
    form.miApplyHintClick();
    const std::string afterApply = dumpState(form);
    const std::string report = form.checkPuzzleReport();
    selectCell(form, 1);
    form.miRevealCellClick();
    const std::string afterReveal = dumpState(form);

    const Outcome run = replayText("menu Manual\ngivens " + Stuck
        + "\nmenu Hint\nmenu ApplyHint\ndump\nmenu CheckPuzzle\nselect 1\nmenu RevealCell\ndump\n"
          "steps\nnew\nmenu RevealCell\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string log;
    appendLogText(log, form.actionLog(), 0);
    EXPECT_EQ(run.out,
        "Hint: " + hintAtLevel(first, 1).text + "\n" + afterApply + report + "\n" + afterReveal + log
            + "error: Reveal Cell: this puzzle has more than one solution\n");
    EXPECT_NE(log.find("1 revealed in r1c1"), std::string::npos) << log;
    EXPECT_EQ(report, "exactly one solution; every digit on the board agrees with it");
}

// Hint repeated on an unchanged board says more each time, as the panel
// line does; a changed board starts again.
TEST(Replay, HintRepeatedSaysWhereThenTheDeductionThenHowToApplyIt)
{
    SudokuForm form;
    startUp(form);
    form.miManualClick();
    enterGivens(form, Stuck, OnRefusal::GoOn);
    const Hint whole = form.hint();
    ASSERT_TRUE(whole.deduction);

    const Outcome run = replayText("menu Manual\ngivens " + Stuck
        + "\nmenu Hint\nmenu Hint\nmenu Hint\nmenu Hint\nmenu ApplyHint\nmenu Hint\nmenu Hint\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 6U) << run.out;
    const std::string where = "Hint: Look at ";
    EXPECT_EQ(lines[0].rfind(where, 0), 0U) << lines[0];
    EXPECT_EQ(lines[0].find(changesText(whole.deduction->changes)), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "Hint: " + whole.text);
    EXPECT_EQ(lines[2], lines[1] + ". Apply it with Extra > Apply Hint");
    EXPECT_EQ(lines[3], lines[2]);
    // Applied: the board changed, the first level again.
    EXPECT_EQ(lines[4].rfind(where, 0), 0U) << lines[4];
    EXPECT_EQ(lines[5].rfind("Hint: ", 0), 0U);
    EXPECT_NE(lines[5], lines[4]);
}

// Mark Givens draws nothing in a replay; its dump says which digits are the
// user's while it is on, and is as before while it is off.
TEST(Replay, MarkGivensShowsTheUsersDigitsInTheDumpWhileOn)
{
    // The 1s of r2c4, r3c7, r4c2 and r7c3 (cells 13, 25, 29, 57) leave r1c1
    // the only place for a 1 in box 1, which the loop fills in.
    const std::string ones = "select 13\nkey 1\nselect 25\nkey 1\nselect 29\nkey 1\nselect 57\nkey 1\n";
    const Outcome plain = replayText(ones + "dump\n");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(plain.out.substr(0, 1), "1") << "the loop's 1 in r1c1";
    std::string users(81, '-');
    for (const int cell : { 13, 25, 29, 57 })
        users[std::size_t(cell - 1)] = '1';
    const Outcome run = replayText(ones + "menu MarkGivens\ndump\nmenu MarkGivens\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, plain.out + "ink " + users + "\n" + plain.out);

    // Pasted, every given is the user's, also those the loop filled in
    // before their keys came; typed, those stay the loop's.
    const fs::path folder = fs::path(::testing::TempDir()) / "cli_mark_givens_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "solved.txt").string();
    std::ofstream(path) << StuckSolved << "\n";
    const Outcome run2
        = replayText("menu MarkGivens\npaste " + path + "\ndump\nnew\ngivens " + StuckSolved + "\ndump\n");
    ASSERT_EQ(run2.status, 0) << run2.err;
    std::vector<std::string> inks;
    std::istringstream lines(run2.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ink ", 0) == 0)
            inks.push_back(line.substr(4));
    }
    ASSERT_EQ(inks.size(), 2U) << run2.out;
    EXPECT_EQ(inks[0], StuckSolved) << "pasted";
    for (std::size_t i = 0; i < 81; ++i)
        EXPECT_TRUE(inks[1][i] == StuckSolved[i] || inks[1][i] == '-') << i;
    EXPECT_EQ(inks[1].back(), '-') << "typed: the loop filled in the last cell before its key";
    fs::remove_all(folder);
}

TEST(Replay, SaveWritesWhatDumpShows)
{
    const fs::path folder = fs::path(::testing::TempDir()) / "cli_save_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "board.sdk").string();

    const Outcome run
        = replayText("select 1\nkey 5\nkey CapsLock\nselect 2\nkey 7\nsave " + path + "\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // The dump is the file with LF for CR LF, and one line of state after it.
    std::string expected;
    for (const char ch : run.out.substr(0, run.out.find("state ")))
        expected += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(written.size(), 927u);
    EXPECT_EQ(written, expected);
    fs::remove_all(folder);
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
    EXPECT_EQ(commandLine({ "--help" }).out, mainHelp());
    EXPECT_EQ(commandLine({ "solve", "--help" }).out, solveHelp());
    EXPECT_EQ(commandLine({ "solve", "--continue", "missing.txt", "--help" }).out, solveHelp());
    EXPECT_EQ(commandLine({ "replay", "--help" }).out, replayHelp());
    const Outcome version = commandLine({ "--version" });
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("sudoku-helper-cli ")) << version.out;
}

TEST(CommandLine, StandardInputIsReadWithoutAFileOrForADash)
{
    for (const std::vector<std::string_view>& arguments :
        { std::vector<std::string_view> { "solve" }, std::vector<std::string_view> { "solve", "-" } }) {
        const Outcome run = commandLine(arguments, Easy + "\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, EasySolved + " solved\n");
    }
    const Outcome replay = commandLine({ "replay" }, "select 1\nkey 5\nmenu Undo\nmenu Undo\nselect 999\n");
    EXPECT_EQ(replay.status, 2);
    EXPECT_EQ(replay.err, "script error: line 5: '999' is not a cell number 1..81\n");
}

struct UsageCase
{
    std::vector<std::string_view> arguments;
    std::string message; // first line on standard error
};

TEST(CommandLine, UsageErrorsAndUnreadableFilesExitWithStatus2)
{
    const std::string folder = ::testing::TempDir();
    const UsageCase cases[] = {
        { {},
            "sudoku-helper-cli: a command is needed: solve, check, rate, hint, generate, techniques, book or "
            "replay" },
        { { "play" }, "sudoku-helper-cli: unknown command 'play'" },
        { { "--verbose" }, "sudoku-helper-cli: unknown option '--verbose'" },
        { { "solve", "--fast" }, "sudoku-helper-cli: unknown option '--fast'" },
        { { "replay", "--continue" }, "sudoku-helper-cli: unknown option '--continue'" },
        { { "solve", "a.txt", "b.txt" }, "sudoku-helper-cli: only one FILE, please ('b.txt')" },
        { { "solve", "no-such-file.txt" },
            "sudoku-helper-cli: cannot open 'no-such-file.txt': No such file or directory" },
        { { "replay", "no-such-script" },
            "sudoku-helper-cli: cannot open 'no-such-script': No such file or directory" },
        { { "replay", folder }, "sudoku-helper-cli: cannot read '" + folder + "': Is a directory" },
    };
    for (const UsageCase& c : cases) {
        const Outcome run = commandLine(c.arguments, Easy + "\n");
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
    }
}

TEST(CommandLine, AFileAfterADoubleDashMayStartWithADash)
{
    const fs::path folder = fs::path(::testing::TempDir()) / "cli_dash_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "-puzzles.txt";
    std::ofstream(file) << Stuck << '\n';
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const Outcome run = commandLine({ "solve", "--continue", "--", "-puzzles.txt" });
    fs::current_path(previous);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, StuckSolved + " solved\n");
    fs::remove_all(folder);
}

// A file replay cannot open is said on standard output in the window's
// words, as the scripts' dumps have them; the system's reason goes to
// standard error.
TEST(CommandLine, ReplaySaysWhyAFileCannotBeOpened)
{
    const struct
    {
        const char* script;
        const char* out;
        const char* err;
    } cases[] = {
        { "open /nonexist.sdk\n", "error: Cannot open file /nonexist.sdk\n",
            "replay: line 1: Cannot open file /nonexist.sdk: No such file or directory\n" },
        { "# a folder\n\npaste /\n", "error: Cannot open file /\n",
            "replay: line 3: Cannot open file /: not a regular file\n" },
        { "open /dev/null\n", "error: Cannot open file /dev/null\n",
            "replay: line 1: Cannot open file /dev/null: not a regular file\n" },
    };
    for (const auto& c : cases) {
        const Outcome run = commandLine({ "replay" }, c.script);
        EXPECT_EQ(run.status, 0) << c.script;
        EXPECT_EQ(run.out, c.out) << c.script;
        EXPECT_EQ(run.err, c.err) << c.script;
    }
}

} // namespace
} // namespace sudoku::cli

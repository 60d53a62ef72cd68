// The story of a puzzle on the command line: `solve --explain` after each
// puzzle's line, and the `steps` action of `replay`.

#include "cli_fixtures.h"
#include "command_line.h"
#include "replay_command.h"
#include "solve_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace sudoku::cli {
namespace {

// Feeds puzzles and replay scripts to commandLine and checks the printed log of actions and their
// deduction steps line by line. Output is cut into lines by linesOf and then matched by position,
// by search or by count. Indentation carries the structure: under solve an action has two spaces
// and its steps four, while replay prints actions at the margin and steps with two. In a step, '='
// marks a placement and '-' a removed candidate, as in r1c1=5 and r9c9-4.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    // The newline that ends the output adds no empty last element, so the size is the number of
    // printed lines.
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& text, std::string_view prefix)
{
    // compare cuts the range at the end of text, so a line shorter than the prefix is unequal and
    // nothing throws.
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST(SolveExplain, EachPuzzleLineIsFollowedByItsActionsAndTheirSteps)
{
    const Outcome run = commandLine({ "solve", "--explain" }, Easy + "\n" + Easy + "\n");
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = linesOf(run.out);
    // The fixed indices 0 to 4 below need this many lines; a shorter output stops the test here.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], EasySolved + " solved");
    EXPECT_EQ(lines[1], "  New");
    EXPECT_EQ(lines[2], "  3 typed in r1c3");
    EXPECT_EQ(lines[3], "    r1c3=3 (typed)");
    // The 3 in r1c3 is struck from its 20 peers: 8 in the row, 6 more in the column and 6 in the
    // block's other two rows.
    EXPECT_EQ(lines[4],
        "    r1c1-3, r1c2-3, r1c4-3, r1c5-3, r1c6-3, r1c7-3, r1c8-3, r1c9-3, r2c1-3, r2c2-3, r2c3-3, r3c1-3, "
        "r3c2-3, r3c3-3, r4c3-3, r5c3-3, r6c3-3, r7c3-3, r8c3-3, r9c3-3 Candidate Scan: seen by the 3 in "
        "r1c3");
    // Every cell is placed once, by a key or by a technique; the second
    // puzzle starts afresh with New.
    int placements = 0;
    // Stays 0 if the second puzzle's line is not found, which the ASSERT_GT after the loop turns
    // into a failure.
    std::size_t second = 0;
    // Starts at 1 because lines[0] is the same text as the line that ends the search.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i] == EasySolved + " solved") {
            second = i;
            break;
        }
        ASSERT_TRUE(startsWith(lines[i], "  ")) << lines[i];
        // Both tests are needed: the prefix picks step lines over action lines, and '=' picks
        // placements over removals.
        if (lines[i].find('=') != std::string::npos && startsWith(lines[i], "    r"))
            ++placements;
    }
    EXPECT_EQ(placements, 81);
    ASSERT_GT(second, 0u);
    EXPECT_EQ(lines[second + 1], "  New");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  New"), 2);
}

TEST(SolveExplain, ContinueShowsWhatItsTrialsProved)
{
    const Outcome run = commandLine({ "solve", "--continue", "--explain" }, Stuck + "\n");
    const std::vector<std::string> lines = linesOf(run.out);
    const auto cont = std::find(lines.begin(), lines.end(), "  Continue");
    // Must come before cont + 1 is formed, since stepping past end() is undefined.
    ASSERT_NE(cont, lines.end());
    ASSERT_NE(cont + 1, lines.end());
    EXPECT_TRUE(startsWith(*(cont + 1), "    r")) << *(cont + 1);
    EXPECT_NE((cont + 1)->find(" Trial: "), std::string::npos) << *(cont + 1);
}

TEST(SolveExplain, TechniquesLeavesOutExactlyTheScanLines)
{
    const std::string input = Easy + "\n" + Stuck + "\n";
    const Outcome all = commandLine({ "solve", "--continue", "--explain" }, input);
    const Outcome techniques = commandLine({ "solve", "--continue", "--explain=techniques" }, input);
    EXPECT_EQ(techniques.status, 0);
    // The expected output is the full one with the scan lines filtered out, so action lines and
    // the order of the rest must survive too.
    std::vector<std::string> expected;
    for (const std::string& line : linesOf(all.out)) {
        if (line.find(" Candidate Scan: ") == std::string::npos)
            expected.push_back(line);
    }
    // Shows that the filter removed something; without it the comparison could pass on input that
    // has no scan lines.
    EXPECT_LT(expected.size(), linesOf(all.out).size());
    EXPECT_EQ(linesOf(techniques.out), expected);
    // The later option wins.
    EXPECT_EQ(
        commandLine({ "solve", "--continue", "--explain=techniques", "--explain" }, input).out, all.out);
    const Outcome unknown = commandLine({ "solve", "--explain=steps" }, input);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown option '--explain=steps'"), std::string::npos);
    EXPECT_NE(solveHelp().find("--explain=techniques"), std::string_view::npos);
}

TEST(SolveExplain, WithoutItOneLinePerPuzzle)
{
    const Outcome run = commandLine({ "solve" }, Easy + "\n" + Stuck + "\n");
    EXPECT_EQ(linesOf(run.out).size(), 2u);
}

TEST(SolveExplain, IsInTheHelpAndOnlyForSolve)
{
    EXPECT_NE(solveHelp().find("--explain"), std::string_view::npos);
    const Outcome run = commandLine({ "replay", "--explain" }, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("unknown option '--explain'"), std::string::npos);
}

TEST(ReplaySteps, PrintsTheLogOfThePuzzleSoFar)
{
    // The first CapsLock turns on candidate entry, so key 4 toggles a candidate in r9c9. The Undo
    // then takes back the 5 in r1c1, which stays in the log marked as undone, with Undo as an
    // entry of its own.
    const Outcome run = commandLine({ "replay" },
        "steps\nselect 1\nkey 5\nkey CapsLock\nselect 81\nkey 4\nkey CapsLock\nmenu "
        "Undo\nsteps\nnew\nsteps\n");
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "New");
    EXPECT_EQ(lines[1], "New");
    EXPECT_EQ(lines[2], "5 typed in r1c1 (undone)");
    EXPECT_EQ(lines[3], "  r1c1=5 (typed)");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "candidate 4 switched off in r9c9"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  r9c9-4 (toggled)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Undo"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  r1c1 emptied (Undo)"), lines.end());
    EXPECT_EQ(lines.back(), "New");
    // One New from each of the three steps actions. Had the log outlived `new`, the last one would
    // print two and the count would be 4.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "New"), 3);
}

TEST(ReplaySteps, IsAnActionWithoutArguments)
{
    EXPECT_EQ(parseScriptLine("steps").action.kind, ActionKind::Steps);
    EXPECT_EQ(parseScriptLine("steps now").kind, ScriptLine::Kind::Malformed);
    EXPECT_NE(replayHelp().find("  steps "), std::string_view::npos);
}

} // namespace
} // namespace sudoku::cli

// `generate`: puzzles that `check` and `rate` agree with, the same lines for
// a seed whatever --jobs, and its usage errors.

#include "cli_fixtures.h"
#include "command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace sudoku::cli {
namespace {

// Runs generate with fixed seeds and compares its output with that of other runs, or pipes it into
// check, hint and rate. No puzzle is spelled out here: the tests hold relations between outputs,
// so they depend on the seed, the level and the job count acting as promised. The last test is a
// table of bad argument lists with the exact message for each.
TEST(Generate, TheSameSeedGivesTheSamePuzzlesWithOneJobOrTwo)
{
    for (const std::string_view level : { "easy", "medium" }) {
        SCOPED_TRACE(std::string(level));
        const Outcome one
            = commandLine({ "generate", "--level", level, "--count", "5", "--seed", "11", "--jobs", "1" });
        // Differs from the first run in the job count and in writing options as --name=value.
        // Equal output then shows that neither the spelling nor the split of work between two jobs
        // changes the puzzles or their order.
        const Outcome two
            = commandLine({ "generate", "--level", level, "--count=5", "--seed=11", "--jobs=2" });
        EXPECT_EQ(one.status, 0);
        EXPECT_EQ(one.err, "");
        EXPECT_EQ(linesOf(one.out).size(), 5u);
        EXPECT_EQ(two.out, one.out);
        // Puzzle k of a run is puzzle k of any longer run with the seed.
        const Outcome three
            = commandLine({ "generate", "--level", level, "--count", "3", "--seed", "11", "--jobs", "2" });
        // A puzzle line is 81 cells and a newline, 82 characters, so the first three puzzles are
        // the first 246 characters.
        EXPECT_EQ(three.out, one.out.substr(0, 3 * 82));
        const Outcome otherSeed
            = commandLine({ "generate", "--level", level, "--count", "3", "--seed", "12", "--jobs", "1" });
        // Compares the whole output, so one differing puzzle among the three is enough.
        EXPECT_NE(otherSeed.out, three.out);
    }
}

// Levels in any case, as the menu writes them or the help does; generate's
// lines, rated or not, are what check and hint read.
TEST(Generate, LevelsInAnyCaseAndItsLinesFeedCheckAndHint)
{
    const Outcome lower
        = commandLine({ "generate", "--level", "expert", "--count", "1", "--seed", "5", "--jobs", "1" });
    const Outcome upper
        = commandLine({ "generate", "--level", "Expert", "--count", "1", "--seed", "5", "--jobs", "1" });
    // Fatal because the other run is compared with this one; two runs failing alike would
    // otherwise have equal output.
    ASSERT_EQ(lower.status, 0) << lower.err;
    EXPECT_EQ(upper.status, 0) << upper.err;
    EXPECT_EQ(upper.out, lower.out);
    // With --rate there is text after the 81 cells, which check and hint below have to read past.
    const Outcome rated = commandLine(
        { "generate", "--level", "easy", "--count", "2", "--seed", "5", "--jobs", "1", "--rate" });
    ASSERT_EQ(rated.status, 0);
    const Outcome check = commandLine({ "check", "--jobs", "1" }, rated.out);
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.err, "");
    const Outcome hint = commandLine({ "hint" }, rated.out);
    EXPECT_EQ(hint.status, 0) << hint.err;
    EXPECT_EQ(linesOf(hint.out).size(), 2u) << hint.out;
}

TEST(Generate, CheckFindsOneSolutionAndRateAppendsWhatRateSays)
{
    const Outcome plain
        = commandLine({ "generate", "--level", "hard", "--count", "2", "--seed", "3", "--jobs", "1" });
    // Same seed and level as the plain run, so --rate may add to the lines but must not alter
    // which puzzles come out.
    const Outcome rated = commandLine(
        { "generate", "--level", "hard", "--count", "2", "--seed", "3", "--jobs", "1", "--rate" });
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(rated.status, 0);
    const std::vector<std::string> puzzles = linesOf(plain.out);
    // Guards the loop below: with no puzzles the expected text would be empty, and an empty check
    // output would match it.
    ASSERT_EQ(puzzles.size(), 2u);

    const Outcome check = commandLine({ "check", "--jobs", "1" }, plain.out);
    std::string unique;
    for (const std::string& puzzle : puzzles)
        unique += puzzle + " unique\n";
    EXPECT_EQ(check.out, unique);

    const Outcome rate = commandLine({ "rate", "--jobs", "1" }, plain.out);
    // Rating while generating and rating the plain lines afterwards must agree to the byte.
    EXPECT_EQ(rated.out, rate.out);
    for (const std::string& line : linesOf(rated.out))
        EXPECT_TRUE(line.ends_with(" unique")) << line;
}

TEST(Generate, UsageErrorsExitWithStatus2)
{
    // An argument list and the first line that it must put on standard error.
    struct Case
    {
        std::vector<std::string_view> arguments;
        std::string message;
    };
    // Numbers are tried at the edge of their range: 0 for --count and --jobs, which start at 1,
    // and 18446744073709551616 for --seed, one more than 64 bits hold. A seed of -1 has to be
    // refused rather than wrapped round to the largest value. In the second row --level already
    // has a value, yet its repeat at the end still needs one.
    const Case cases[] = {
        { { "generate" }, "sudoku-helper-cli: generate needs --level" },
        { { "generate", "--level", "easy", "--count", "2", "--level" },
            "sudoku-helper-cli: --level needs a value" },
        { { "generate", "--level", "simple" },
            "sudoku-helper-cli: --level needs easy, medium, hard, expert, extreme, master or nightmare, not "
            "'simple'" },
        { { "generate", "--level", "easy", "--count", "0" },
            "sudoku-helper-cli: --count needs a whole number from 1 to 1000000, not '0'" },
        { { "generate", "--level", "easy", "--seed", "-1" },
            "sudoku-helper-cli: --seed needs a whole number from 0 to 18446744073709551615, not '-1'" },
        { { "generate", "--level", "easy", "--seed=18446744073709551616" },
            "sudoku-helper-cli: --seed needs a whole number from 0 to 18446744073709551615, not "
            "'18446744073709551616'" },
        { { "generate", "--level", "easy", "--symmetry", "flip" },
            "sudoku-helper-cli: --symmetry needs none, rotate180, rotate90, mirror or diagonal, not 'flip'" },
        { { "generate", "--level", "easy", "--jobs", "0" },
            "sudoku-helper-cli: --jobs needs a whole number from 1 to 256, not '0'" },
        { { "generate", "--level", "easy", "--fast" }, "sudoku-helper-cli: unknown option '--fast'" },
        { { "generate", "--level", "easy", "puzzles.txt" },
            "sudoku-helper-cli: generate reads no FILE ('puzzles.txt')" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome run = commandLine(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The full text is compared, so one mistake gives one message and then the pointer to
        // generate's own help.
        EXPECT_EQ(run.err, c.message + "\nTry 'sudoku-helper-cli generate --help'.\n");
    }
}

} // namespace
} // namespace sudoku::cli

// --words: `solve --explain` and `hint` keep their compact lines unless
// asked for the window's plain words, which then say every deduction with
// its cells written out and its changes spelled.

#include "cli_fixtures.h"
#include "deduction_verifier.h"
#include "form_driver.h"
#include "technique_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sudoku::cli {
namespace {

const std::string Hardest = std::string(SUDOKU_PUZZLE_DIR) + "/hardest.txt";
const std::string Top95 = std::string(SUDOKU_PUZZLE_DIR) + "/top95.txt";

// The technique a deduction line names: the words before the first ':' after
// its changes, e.g. "Hidden Single" of "r3c5 = 7 Hidden Single: ...".
std::string techniqueOf(const std::string& line)
{
    for (const TechniqueInfo* technique : techniqueRegistry()) {
        const std::string named = " " + std::string(technique->name) + ":";
        if (line.find(named) != std::string::npos)
            return std::string(technique->name);
    }
    return "";
}

TEST(Words, CompactIsTheDefaultAndPlainChangesOnlyTheDeductions)
{
    const Outcome standard = commandLine({ "solve", "--continue", "--explain", "--jobs", "1", Hardest });
    const Outcome compact
        = commandLine({ "solve", "--continue", "--explain", "--words=compact", "--jobs", "1", Hardest });
    const Outcome plain
        = commandLine({ "solve", "--continue", "--explain", "--words=plain", "--jobs", "1", Hardest });
    ASSERT_EQ(standard.status, 0) << standard.err;
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(compact.out, standard.out);

    const std::vector<std::string> compactLines = linesOf(standard.out);
    const std::vector<std::string> plainLines = linesOf(plain.out);
    ASSERT_EQ(plainLines.size(), compactLines.size());
    std::set<std::string> said;
    int changed = 0;
    for (std::size_t i = 0; i < plainLines.size(); ++i) {
        const std::string& line = plainLines[i];
        if (!line.starts_with("    ")) {
            // A puzzle's line and its actions are no deductions.
            EXPECT_EQ(line, compactLines[i]);
            continue;
        }
        EXPECT_EQ(test::plainWordsFault(line), "");
        EXPECT_EQ(techniqueOf(line), techniqueOf(compactLines[i])) << line;
        said.insert(techniqueOf(line));
        changed += line != compactLines[i] ? 1 : 0;
    }
    // Every technique of the solving loop, and its trial, said plainly.
    for (const TechniqueInfo* technique : techniqueRegistry()) {
        if (technique->inSolvingLoop) {
            EXPECT_TRUE(said.contains(std::string(technique->name))) << technique->name;
        }
    }
    EXPECT_GT(changed, 0);
}

TEST(Words, TheSameForAnyNumberOfJobs)
{
    const Outcome one
        = commandLine({ "solve", "--continue", "--explain", "--words=plain", "--jobs", "1", Top95 });
    const Outcome four
        = commandLine({ "solve", "--continue", "--explain", "--words", "plain", "--jobs", "4", Top95 });
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(four.out, one.out);
}

TEST(Words, HintSaysTheSameDeductionInPlainWords)
{
    const Outcome compact = commandLine({ "hint", Top95 });
    const Outcome plain = commandLine({ "hint", "--words=plain", Top95 });
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::vector<std::string> compactLines = linesOf(compact.out);
    const std::vector<std::string> plainLines = linesOf(plain.out);
    ASSERT_EQ(plainLines.size(), compactLines.size());
    for (std::size_t i = 0; i < plainLines.size(); ++i) {
        EXPECT_EQ(test::plainWordsFault(plainLines[i]), "");
        EXPECT_EQ(techniqueOf(plainLines[i]), techniqueOf(compactLines[i])) << plainLines[i];
    }
    EXPECT_EQ(plainLines.front(), "r6c2 = 4 Hidden Single: the only place for 4 in column 2");
}

// A human technique, on the board the window shows after typing a puzzle
// the loop leaves stuck, copied as pencil marks: the window's plain words.
TEST(Words, HintOfAPencilMarkGridSaysWhatTheWindowSays)
{
    SudokuForm form;
    startUp(form);
    enterGivens(form, Stuck);
    const std::string grid = form.pencilMarkText();
    const Outcome compact = commandLine({ "hint" }, grid);
    const Outcome plain = commandLine({ "hint", "--words=plain" }, grid);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(form.hint().kind, Hint::Kind::Technique);
    EXPECT_EQ(compact.out, form.hint(Words::Compact).text + "\n");
    EXPECT_EQ(plain.out, form.hint().text + "\n");
    EXPECT_NE(plain.out, compact.out);
    EXPECT_EQ(test::plainWordsFault(plain.out), "");
}

TEST(Words, ABadValueIsAUsageError)
{
    struct Case
    {
        std::vector<std::string_view> arguments;
        std::string message;
    };
    const Case cases[] = {
        { { "solve", "--explain", "--words=fancy" }, "--words takes compact or plain, not 'fancy'" },
        { { "solve", "--explain", "--words=" }, "--words takes compact or plain, not ''" },
        { { "hint", "--words=Plain" }, "--words takes compact or plain, not 'Plain'" },
        { { "hint", "--words" }, "--words needs compact or plain" },
        { { "check", "--words=plain" }, "unknown option '--words=plain'" },
        { { "rate", "--words=plain" }, "unknown option '--words=plain'" },
    };
    for (const Case& c : cases) {
        const Outcome run = commandLine(c.arguments, Easy + "\n");
        SCOPED_TRACE(std::string(c.arguments.front()) + " " + std::string(c.arguments.back()));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace sudoku::cli

// The window program's command line, read before and after Qt takes out
// its own options.

#include "program_arguments.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

using Action = ProgramArguments::Action;

// Feeds a table of command lines to the parser and compares the action, file and error it returns,
// then checks the fixed usage and version texts. The arguments come without the program's own
// name, so an empty list means a plain start. In the table a file name comes only with Run and an
// error text only with UsageError; the other rows expect both to be empty.
TEST(ProgramArguments, HelpVersionOneFileOrAUsageError)
{
    const struct
    {
        std::vector<std::string> arguments;
        Action action;
        std::string file;
        std::string error;
    } cases[] = {
        { {}, Action::Run, "", "" },
        { { "puzzle.sdk" }, Action::Run, "puzzle.sdk", "" },
        { { "--help" }, Action::Help, "", "" },
        { { "-h" }, Action::Help, "", "" },
        { { "--version" }, Action::Version, "", "" },
        // Help wins wherever it stands, even among Qt's options not yet taken out.
        { { "-platform", "offscreen", "--version", "--help" }, Action::Help, "", "" },
        { { "puzzle.sdk", "--version" }, Action::Version, "", "" },
        { { "--", "-odd name.txt" }, Action::Run, "-odd name.txt", "" },
        { { "--", "--help" }, Action::Run, "--help", "" },
        { { "-" }, Action::Run, "-", "" },
        { { "--bogus" }, Action::UsageError, "", "unknown option '--bogus'" },
        { { "a.sdk", "b.sdk" }, Action::UsageError, "", "one FILE at most, found 'a.sdk' and 'b.sdk'" },
        { { "" }, Action::UsageError, "", "empty FILE name" },
    };
    for (const auto& c : cases) {
        const ProgramArguments parsed = parseProgramArguments(c.arguments);
        // Brackets keep the arguments apart in a failure message: an empty one shows as [], and a
        // space inside a name is not taken for a separator.
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "[" + argument + "]";
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_EQ(parsed.file, c.file) << shown;
        EXPECT_EQ(parsed.error, c.error) << shown;
    }
}

TEST(ProgramArguments, UsageNamesTheOptionsAndVersionTheProgram)
{
    const std::string usage = programUsageText();
    // rfind() with position 0 can match only at the very start, so this means "begins with".
    EXPECT_EQ(usage.rfind("Usage: sudoku-helper [FILE]\n", 0), 0u);
    for (const char* option : { "--help", "--version", ".sdk", "Paste Puzzle" })
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(programVersionText(), std::string("sudoku-helper ") + SUDOKU_VERSION + "\n");
}

} // namespace
} // namespace sudoku

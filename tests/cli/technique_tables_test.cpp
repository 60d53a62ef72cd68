// The docs and help texts list the techniques of each level; none keeps a
// table of its own that could drift from the registry.

#include "cli_fixtures.h"
#include "command_line.h"
#include "generate_command.h"
#include "technique_registry.h"
#include "technique_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sudoku::cli {
namespace {

// A file that cannot be opened records a failure naming its path, but the test goes on: the text
// is then empty, so the comparison of its rows fails as well. SUDOKU_SOURCE_DIR makes the path
// independent of the working directory.
std::string readDoc(const std::string& path)
{
    std::ifstream in(std::string(SUDOKU_SOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using Rows = std::vector<std::pair<std::string, std::string>>;

// The rows "| `level` | techniques |" of a Markdown table, in order.
Rows markdownRows(const std::string& text)
{
    Rows rows;
    for (const std::string& line : linesOf(text)) {
        for (int i = 0; i < LevelCount; ++i) {
            const std::string_view level = levelName(static_cast<Level>(i));
            const std::string start = "| `" + std::string(level) + "` | ";
            // The closing backtick in `start` makes the level match as a whole word. For a level
            // L, the line "| `L` | A, B |" has 14 characters, 8 of them in `start` and 2 in the
            // closing " |", which leaves the 4 of "A, B".
            if (line.starts_with(start) && line.ends_with(" |"))
                rows.emplace_back(level, line.substr(start.size(), line.size() - start.size() - 2));
        }
    }
    return rows;
}

// The man page's items ".TP", ".B level", then the techniques on one line.
Rows manRows(const std::string& text)
{
    Rows rows;
    const std::vector<std::string> lines = linesOf(text);
    // Starting at 1 and stopping before the last line keeps both lines[i - 1] and lines[i + 1] in
    // range; a text of fewer than three lines gives no rows.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        for (int l = 0; l < LevelCount; ++l) {
            const std::string_view level = levelName(static_cast<Level>(l));
            if (lines[i - 1] == ".TP" && lines[i] == ".B " + std::string(level))
                rows.emplace_back(level, lines[i + 1]);
        }
    }
    return rows;
}

// What the docs are measured against, in the order of the Level values. The rows are compared as
// whole vectors, so a missing, repeated or reordered level fails just as a changed technique does.
Rows registryRows()
{
    Rows rows;
    for (int i = 0; i < LevelCount; ++i)
        rows.emplace_back(
            std::string(levelName(static_cast<Level>(i))), levelTechniques(static_cast<Level>(i)));
    return rows;
}

// White space run together, so that a wrapped help text reads as one line.
std::string oneLine(const std::string& text)
{
    std::string line;
    for (const char ch : text) {
        // Only blanks and newlines are merged: "a\n   b" becomes "a b", and a newline at the very
        // end becomes one blank.
        const bool space = ch == ' ' || ch == '\n';
        if (!space)
            line += ch;
        else if (line.empty() || line.back() != ' ')
            line += ' ';
    }
    return line;
}

TEST(TechniqueTables, EveryDocListsEachLevelWithTheRegistrysTechniques)
{
    EXPECT_EQ(markdownRows(readDoc("docs/cli.md")), registryRows());
    EXPECT_EQ(markdownRows(readDoc("README.md")), registryRows());
    EXPECT_EQ(manRows(readDoc("docs/sudoku-helper-cli.1")), registryRows());
    const std::string help = oneLine(generateHelp());
    // The blank after the techniques keeps a list from matching when the help goes on with more:
    // "A, B" is not found in "A, B, C".
    for (const auto& [level, techniques] : registryRows())
        EXPECT_NE(help.find(" " + level + " " + techniques + " "), std::string::npos) << level << '\n'
                                                                                      << help;
}

TEST(TechniqueTables, TheTechniquesCommandListsTheRegistryOneLineEach)
{
    const Outcome listed = commandLine({ "techniques" });
    ASSERT_EQ(listed.status, 0) << listed.err;
    const std::vector<std::string> lines = linesOf(listed.out);
    const auto registry = techniqueRegistry();
    // Fatal, because the loop uses the same index for the lines and the registry.
    ASSERT_EQ(lines.size(), registry.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TechniqueInfo& technique = *registry[i];
        std::vector<std::string> fields;
        std::istringstream split(lines[i]);
        // getline yields no field after a final tab, so a line with an empty description splits
        // into three fields and fails the count below.
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 4u) << lines[i];
        EXPECT_EQ(fields[0], technique.name);
        EXPECT_EQ(fields[1], technique.level ? std::string(levelName(*technique.level)) : "-");
        EXPECT_EQ(fields[2], scoreText(technique.score));
        EXPECT_EQ(fields[3], technique.description);
    }
    // The loop compares the output with the registry alone; this pins the first name to a literal,
    // and with it the start of the registry's order.
    EXPECT_EQ(lines.front().substr(0, lines.front().find('\t')), "Candidate Scan");

    EXPECT_EQ(commandLine({ "techniques", "all" }).status, 2);
}

} // namespace
} // namespace sudoku::cli

// The replay action `paste PATH`: Edit > Paste Puzzle of a text file.

#include "cli_fixtures.h"
#include "form_driver.h"
#include "replay_command.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sudoku::cli {
namespace {

namespace fs = std::filesystem;

class PasteAction : public ::testing::Test
{
protected:
    PasteAction()
        // A folder of each test's own: ctest runs the tests side by side.
        : m_folder(fs::path(::testing::TempDir())
            / ("cli_paste_action_"
                + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    ~PasteAction() override { fs::remove_all(m_folder); }
    std::string file(const std::string& name, const std::string& text) const
    {
        const fs::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

private:
    fs::path m_folder;
};

TEST_F(PasteAction, PastesLikeNewAndTheGivensTyped)
{
    std::string grid;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            grid += Stuck[static_cast<std::size_t>(row * 9 + column)];
            grid += column % 3 == 2 && column < 8 ? " | " : " ";
        }
        grid += "\r\n";
        if (row == 2 || row == 5)
            grid += "------+-------+------\r\n";
    }
    const std::string path = file("grid.txt", grid);
    const Outcome pasted = replayText("select 5\nkey 3\npaste " + path + "\ndump\n");
    const Outcome typed = replayText("select 5\nkey 3\nnew\ngivens " + Stuck + "\ndump\n");
    EXPECT_EQ(pasted.status, 0);
    EXPECT_EQ(pasted.out, typed.out);
    EXPECT_NE(pasted.out.find("state move=27 "), std::string::npos) << pasted.out;
}

// A pencil-mark grid is pasted as a position: the board the techniques left,
// with candidates switched off by the user in Manual + Scan, comes back the
// same, and the candidates are one move Undo takes back.
TEST_F(PasteAction, APencilMarkGridGivesBackTheBoardAndItsCandidates)
{
    SudokuForm form;
    startUp(form);
    enterGivens(form, Stuck);
    const std::string solvedAlong = dumpState(form);
    form.miManualPlusClick();
    form.miGmodeClick();
    // The highest candidate of the first three open cells with three or more.
    int switched = 0;
    for (int cell = 1; cell <= 81 && switched < 3; ++cell) {
        int count = 0;
        for (int digit = 1; digit <= 9; ++digit)
            count += form.state().Candidates(cell, digit) ? 1 : 0;
        if (!form.state().isEmpty(cell) || count < 3)
            continue;
        int digit = 9;
        while (!form.state().Candidates(cell, digit))
            --digit;
        typeInto(form, cell, digit);
        ++switched;
    }
    ASSERT_EQ(switched, 3);
    form.miNumbersClick();
    const std::string path = file("pencil.txt", form.pencilMarkText());
    const auto position = [](const std::string& dump) { return dump.substr(0, dump.find("state ")); };

    const Outcome run = replayText("menu ManualScan\npaste " + path + "\ndump\nmenu Undo\ndump\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::size_t second = run.out.find("state ");
    ASSERT_NE(second, std::string::npos) << run.out;
    const std::string pasted = run.out.substr(0, run.out.find('\n', second) + 1);
    EXPECT_EQ(position(pasted), position(dumpState(form)));
    EXPECT_NE(pasted.find("entry=numbers manual=0 scan=1"), std::string::npos) << pasted;
    // Undone, the candidates the scan leaves with the board's digits.
    const Outcome digitsOnly
        = replayText("menu ManualScan\ngivens " + boardString(form.state()) + "\ndump\n");
    EXPECT_EQ(position(run.out.substr(pasted.size())), position(digitsOnly.out));
    EXPECT_NE(position(pasted), position(solvedAlong));
}

TEST_F(PasteAction, FailuresPrintAnErrorAndTheScriptGoesOn)
{
    const std::string sevenRows = file("seven.txt",
        "123456789\n456789123\n789123456\n234567891\n"
        "567891234\n891234567\n345678912\n");
    const std::string refused = file("refused.txt", "55" + std::string(79, '.') + "\n");
    const std::string missing = (fs::path(refused).parent_path() / "none.txt").string();
    const Outcome run = replayText("select 1\nkey 9\ndump\npaste " + sevenRows + "\ndump\npaste " + missing
        + "\npaste " + refused + "\ndump\n");
    // Bad text and a missing file change nothing; the refused given leaves
    // what New and typing the givens up to it leave.
    const std::string before = replayText("select 1\nkey 9\ndump\n").out;
    const std::string afterRefusal = replayText("new\nselect 1\nkey 5\nselect 2\nkey 5\ndump\n").out;
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
        before + "error: 9 rows expected, found 7\n" + before + "error: Cannot open file " + missing + "\n"
            + "error: r1c2: 5 cannot be entered here: the pasted 5 in r1c1 is in its row and box\n"
            + afterRefusal);
}

// A typo in a pasted puzzle: the paste's message and menu CheckPuzzle print
// what the window's boxes say, naming the typo among the suspects.
TEST_F(PasteAction, ATypoIsNamedByThePasteMessageAndByCheckPuzzle)
{
    const std::string easy
        = "3..........5..9...2..5.4....2....7..16.....587.431.6.....89.1......67.8......5437";
    std::string contradicted = easy; // the board contradicts itself at the given 7 in r9c9
    contradicted[45] = '5';
    std::string alone = easy; // in Manual, the givens stand alone
    alone[28] = '5';
    SudokuForm form;
    startUp(form);
    std::string expected;
    for (const std::string& typo : { contradicted, alone }) {
        try {
            form.pastePuzzle(typo);
        } catch (const std::exception& error) {
            expected += "error: " + std::string(error.what()) + "\n";
        }
        expected += dumpState(form) + form.checkPuzzleReport() + "\n";
        if (typo == contradicted)
            form.miManualClick();
    }
    const Outcome run
        = replayText("paste " + file("contradicted.txt", contradicted) + "\ndump\nmenu CheckPuzzle\n"
            + "menu Manual\npaste " + file("alone.txt", alone) + "\ndump\nmenu CheckPuzzle\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
    EXPECT_NE(
        run.out.find("error: The board contradicted itself when the 7 in r9c9 was entered: the puzzle has "
                     "no solution. Without the 5 in r6c1 (or the 7 in r8c6) it has exactly one;"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nno solution. Without the 5 in r6c1 (or the 7 in r8c6) it has exactly one;"),
        std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("\nno solution. Without the 5 in r4c2 it has exactly one; without the 5 in r5c8 (or "
                     "the 1 in r6c5) more than one.\n"),
        std::string::npos)
        << run.out;
}

// A text file is read whole or not at all: a second puzzle past the first
// 64 KiB is not cut off, nor is a puzzle lost after 64 KiB of whitespace.
TEST_F(PasteAction, AFileLargerThan64KiBIsRefusedNotReadInPart)
{
    const std::string padding(70 * 1000, ' ');
    const std::string before = replayText("select 1\nkey 9\ndump\n").out;
    for (const std::string& text : { Stuck + padding + Stuck, padding + Stuck }) {
        const std::string path = file("large.txt", text);
        const Outcome run = replayText("select 1\nkey 9\npaste " + path + "\ndump\n");
        EXPECT_EQ(run.out, "error: The file " + path + " is larger than 64 KiB\n" + before);
    }
}

TEST(PasteActionScript, NeedsOnePath)
{
    const Outcome run = replayText("paste\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "script error: line 1: 'paste' needs an argument\n");
    const ScriptLine line = parseScriptLine("paste puzzle.txt");
    ASSERT_EQ(line.kind, ScriptLine::Kind::Action);
    EXPECT_EQ(line.action.kind, ActionKind::Paste);
    EXPECT_EQ(line.action.path, "puzzle.txt");
}

} // namespace
} // namespace sudoku::cli

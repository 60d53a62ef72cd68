// The puzzle file: its exact format, the reading rules, the checks that
// refuse a bad file before anything is loaded, the proposed save names and
// saves that replace a file only when they are complete.

#include "errors.h"
#include "form_fixtures.h"
#include "puzzle_file.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed at the end.
class TempFolder
{
public:
    // The path holds the seed and the running test's name, so an object can be made only while a
    // test runs. Two alive at once in the same test would share one folder, and the second would
    // empty the first.
    TempFolder()
        : m_path(fs::temp_directory_path()
            / ("puzzle-file-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Files left by a run that ended before its destructor would upset the directory count and
        // the proposed names, so the folder is emptied first.
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempFolder() { fs::remove_all(m_path); }
    // Builds a path without creating anything, so it also serves for files that must be missing.
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    // The stream is a temporary, closed at the end of the statement, so the file exists on disk
    // when this returns.
    void touch(const std::string& name) const { std::ofstream(file(name)) << "x"; }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// The grid New leaves behind: blank cells with all nine candidates each. The Undo test below
// compares the form with it.
Grid newPuzzle()
{
    Grid contents;
    contents.board.fill(' ');
    contents.candidates.fill(AllCandidates);
    return contents;
}

TEST(PuzzleFileFormat, TheExampleRowAndItsCandidateLine)
{
    Grid contents = newPuzzle();
    const std::string row = "5 3  7   ";
    // One entry per cell of row 1, with no candidates where the row holds a digit: cells 1, 3 and
    // 6.
    const char* candidates[9] = { "", "124", "", "2689", "1268", "", "12489", "124689", "2468" };
    for (int c = 0; c < 9; ++c) {
        contents.board[c] = row[c];
        contents.candidates[c] = test::mask(candidates[c]);
    }
    const std::string text = formatPuzzleFile(contents);
    // Nine board lines of 9 + 2 bytes make 99; nine candidate lines of 9 * 10 + 2 bytes make 828;
    // together 927.
    EXPECT_EQ(text.size(), 927u);
    EXPECT_EQ(text.substr(0, 11), "5-3--7---\r\n");
    // Skips the 99 bytes of board lines. Digit d stands at place d of its cell's nine characters,
    // a dash marks a missing one, and a space follows each cell, the last included: "124" gives
    // "12-4----- ".
    EXPECT_EQ(text.substr(9 * 11, 92),
        "--------- 12-4----- --------- -2---6-89 12---6-8- --------- 12-4---89 12-4-6-89 -2-4-6-8- \r\n");
}

TEST(PuzzleFileFormat, ANewPuzzleIsDashesAndEveryCandidate)
{
    const std::string text = formatPuzzleFile(newPuzzle());
    std::string expected;
    for (int i = 0; i < 9; ++i)
        expected += "---------\r\n";
    for (int i = 0; i < 9; ++i) {
        for (int c = 0; c < 9; ++c)
            expected += "123456789 ";
        expected += "\r\n";
    }
    EXPECT_EQ(text, expected);
    EXPECT_EQ(parsePuzzleFile(text), newPuzzle());
}

TEST(PuzzleFileReading, LineEndsExtraLinesNulAndShortLines)
{
    Grid contents = newPuzzle();
    // The first, middle and last cells differ from a new puzzle, so a line or column read out of
    // place shows up in the comparison.
    contents.board[0] = '4';
    contents.board[80] = '9';
    contents.candidates[0] = 0;
    contents.candidates[40] = test::mask("37");
    contents.candidates[80] = 0;
    const std::string crlf = formatPuzzleFile(contents);
    std::string lf, cr;
    // Dropping one half of each CR LF pair leaves the same lines with the other half as their end.
    for (char c : crlf) {
        if (c != '\r')
            lf += c;
        if (c != '\n')
            cr += c;
    }
    // The NUL is added as a counted string because a plain literal would stop at it. The last
    // variant loses just its final CR LF.
    const struct
    {
        const char* what;
        std::string text;
    } variants[] = {
        { "CR LF", crlf },
        { "LF only", lf },
        { "CR only", cr },
        { "20 lines", crlf + "junk\r\nmore junk\r\n" },
        { "text after a NUL", crlf + std::string(1, '\0') + "---------\r\n" },
        { "no end after the last line", crlf.substr(0, crlf.size() - 2) },
    };
    for (const auto& v : variants)
        EXPECT_EQ(parsePuzzleFile(v.text), contents) << v.what;
}

TEST(PuzzleFileReading, AnyCharacterButADashIsACandidateAndSeparatorsAreNeverRead)
{
    std::string text;
    for (int i = 0; i < 9; ++i)
        text += "---------\n";
    // Row 1: 'x' and '*' count, the separators are dashes (never read), and
    // a line cut short after cell 2 reads as no candidates.
    text += "x--------*--------*-----\n";
    // Here each X stands in a separator place, the tenth of every cell's ten characters, so rows 2
    // to 9 must read as having no candidates.
    for (int i = 1; i < 9; ++i)
        text
            += "---------X---------X---------X---------X---------X---------X---------X---------X---------X\n";
    const Grid contents = parsePuzzleFile(text);
    // Cell n starts at position (n - 1) * 10 + 1. The 'x' at 1 is digit 1 of cell 1, the '*' at 10
    // is a separator and is skipped, and the '*' at 19 is the ninth place of cell 2, digit 9.
    EXPECT_EQ(test::candidateString(contents.candidates[0]), "1");
    EXPECT_EQ(test::candidateString(contents.candidates[1]), "9");
    EXPECT_EQ(test::candidateString(contents.candidates[2]), "") << "position 19 belongs to cell 2";
    for (int cell = 3; cell < 81; ++cell)
        EXPECT_EQ(contents.candidates[cell], 0) << cell;
    EXPECT_EQ(contents.board, newPuzzle().board);
}

TEST(PuzzleFileReading, BadFilesAreRefusedWithTheirMessage)
{
    const std::string good = formatPuzzleFile(newPuzzle());
    std::string fiveLines;
    for (int i = 0; i < 5; ++i)
        fiveLines += "---------\r\n";
    std::string withZero = good;
    withZero[3] = '0';
    std::string withLetter = good;
    withLetter[2 * 11 + 8] = 'a';
    // The number in the index messages is the zero-based index of the first missing line, which
    // equals the number of lines present. The third text has nine board lines and a cut candidate
    // line, hence 10.
    const struct
    {
        std::string text;
        const char* message;
    } cases[] = {
        { "", "List index out of bounds (0)" },
        { fiveLines, "List index out of bounds (5)" },
        { good.substr(0, good.find("123456789")) + "1", "List index out of bounds (10)" },
        { withZero, "Invalid character '0' in line 1, position 4" },
        { withLetter, "Invalid character 'a' in line 3, position 9" },
    };
    for (const auto& c : cases) {
        try {
            parsePuzzleFile(c.text);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// The lowest unused number wins, so a gap is filled before the end is extended. Save10.sdk does
// not occupy number 1, nor does a file with another extension.
TEST(PuzzleFileNames, TheFirstFreeSaveNameIgnoringCase)
{
    const struct
    {
        std::vector<std::string> present;
        const char* proposed;
    } cases[] = {
        { {}, "Save1.sdk" },
        { { "Save1.sdk", "Save2.sdk" }, "Save3.sdk" },
        { { "Save1.sdk", "Save3.sdk" }, "Save2.sdk" },
        { { "SAVE1.SDK", "save2.Sdk", "Save10.sdk" }, "Save3.sdk" },
        { { "Save1.txt" }, "Save1.sdk" },
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that each case starts empty; the path is the same every
        // time, and files of earlier cases would otherwise pile up.
        TempFolder folder;
        for (const std::string& name : c.present)
            folder.touch(name);
        EXPECT_EQ(proposedSaveName(folder.path().string()), c.proposed);
    }
}

TEST(PuzzleFileWriting, ReplacesTheFileAsAWholeAndLeavesNoTemporary)
{
    TempFolder folder;
    const std::string path = folder.file("Save1.sdk");
    writeFileSafely(path, "old contents");
    // A reader of the old file keeps the old contents: the new file is put in
    // its place complete, the old one is never emptied and written over.
    std::ifstream oldReader(path);
    writeFileSafely(path, formatPuzzleFile(newPuzzle()));
    EXPECT_EQ(readFileHead(path), formatPuzzleFile(newPuzzle()));
    std::string oldText;
    // The first read through this stream comes after the second write, so the text must come from
    // the file it opened earlier.
    std::getline(oldReader, oldText);
    EXPECT_EQ(oldText, "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";

    // The parent folder does not exist, so creating and opening both fail, each with its own
    // message and the full path.
    const std::string nowhere = folder.file("no such folder/Save1.sdk");
    try {
        writeFileSafely(nowhere, "x");
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + nowhere);
    }
    try {
        readFileHead(nowhere);
        ADD_FAILURE() << "read a missing file";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + nowhere);
    }
}

// Save and Open through the form: the puzzle comes back exactly, Undo takes
// back the whole load, and a refused file leaves everything as it was.
class FormFiles : public ::testing::Test
{
protected:
    FormFiles() { startUp(form); }
    void type(int cell, int digit) { typeInto(form, cell, digit); }
    SudokuForm form;
    TempFolder folder;
};

TEST_F(FormFiles, SaveThenOpenRestoresBoardAndCandidatesAndUndoTakesBackTheLoad)
{
    type(1, 5);
    type(11, 3);
    // Switches typing from digits to candidates, so the next key changes a candidate of cell 81
    // and places no digit.
    form.miGmodeClick();
    type(81, 4); // a candidate switched off by hand
    const Grid saved = form.currentGrid();
    const std::string path = folder.file("Save1.sdk");
    form.savePuzzleFile(path);
    EXPECT_EQ(readFileHead(path).size(), 927u);

    // Clears the form first, so whatever matches the saved grid afterwards was brought back by the
    // file.
    form.miNewClick();
    form.openPuzzleFile(path);
    EXPECT_EQ(form.currentGrid(), saved);
    EXPECT_EQ(form.caption(), "Varlen Sudoku Helper ( Save1.sdk )");
    EXPECT_FALSE(form.state().BoardBlank);
    // New leaves the count at 1 and the whole load adds a single move, which is why one Undo
    // returns to 1 and a blank grid.
    EXPECT_EQ(form.state().MoveCount, 2);

    form.miUndoClick();
    EXPECT_EQ(form.currentGrid(), newPuzzle());
    EXPECT_EQ(form.state().MoveCount, 1);
}

TEST_F(FormFiles, ARefusedFileLeavesThePuzzleItsHistoryAndCaptionAsTheyWere)
{
    type(1, 5);
    type(2, 7);
    // A cell other than the two typed into, so a refused load that moved the selection would be
    // noticed.
    form.state().CurrentCell = 40;
    const Grid before = form.currentGrid();
    const int moveBefore = form.state().MoveCount;

    // One line where 18 are needed.
    std::ofstream(folder.file("short.sdk")) << "5--------\r\n";
    std::string zero = formatPuzzleFile(before);
    zero[5] = '0';
    // Binary mode keeps the CR LF ends byte for byte, leaving the '0' as the sole difference from
    // a good file.
    std::ofstream(folder.file("zero.sdk"), std::ios::binary) << zero;
    // Three ways to fail: a file never written, too few lines, and a bad character. All run on the
    // same form, so each refusal must also leave it fit for the next.
    for (const char* name : { "missing.sdk", "short.sdk", "zero.sdk" }) {
        EXPECT_THROW(form.openPuzzleFile(folder.file(name)), FileError) << name;
        EXPECT_EQ(form.currentGrid(), before) << name;
        EXPECT_EQ(form.state().MoveCount, moveBefore) << name;
        EXPECT_EQ(form.state().CurrentCell, 40) << name;
        EXPECT_EQ(form.caption(), "Varlen Sudoku Helper ") << name;
    }
    form.miUndoClick();
    // Had a refused load recorded a move, this Undo would have taken back that move and left the 7
    // in cell 2.
    EXPECT_EQ(form.state().Board(2), ' ') << "the history is intact: Undo takes back the 7";
}

} // namespace
} // namespace sudoku

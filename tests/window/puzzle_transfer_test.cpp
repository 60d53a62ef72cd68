// Puzzles in and out of the real window: the clipboard (Qt's own, which
// works on the offscreen platform), files and text dropped on the window, a
// file named at start, and Extra > Check Puzzle's message.

#include "board_surface.h"
#include "fake_dialogs.h"
#include "form_driver.h"
#include "puzzle_file.h"
#include "tfrm_sudoku.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace sudoku {
namespace {

// A full board, row by row: cell n, counted from 1, is the character at index n - 1.
constexpr std::string_view Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Shows a real window for each test, with its dialogs replaced by an object that the test fills
// with answers and reads messages from. Files are written to a temporary folder that goes away
// with the fixture.
class PuzzleTransfer : public ::testing::Test
{
protected:
    PuzzleTransfer()
        : window(dialogs, DriverScreenHeight)
    {
        // The window must be on screen before a test types: typeGivens sends its keys to
        // windowHandle(), which is null until the native window exists.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(folder.isValid());
    }

    // Gives null for a name that no action has, so the names used in the tests must match the
    // window's object names exactly.
    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    std::string board() { return boardString(window.form().state()); }
    // Each given as the user types it: a click in its cell, then its digit key.
    static void typeGivens(TFrmSudoku& into, std::string_view givens)
    {
        for (int cell = 1; cell <= CellCount; ++cell) {
            const char given = givens[static_cast<std::size_t>(cell - 1)];
            if (given < '1' || given > '9')
                continue;
            // The click point comes from the form's current metrics, so the clicks still land in
            // the right cells if the layout or scale changes.
            const Point point = clickPoint(into.form().metrics(), cell);
            QTest::mouseClick(&into.surface(), Qt::LeftButton, {}, QPoint(point.x, point.y));
            // The key goes to the window after the click has chosen the cell; the given '5'
            // becomes Qt::Key_0 + 5, which is Qt::Key_5.
            QTest::keyRelease(into.windowHandle(), Qt::Key(Qt::Key_0 + (given - '0')));
        }
    }
    QString writeFile(const QString& name, const std::string& bytes)
    {
        const QString path = folder.filePath(name);
        // The file is closed when this local object is destroyed on return, so its bytes are
        // flushed before the window opens the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
        return path;
    }
    // A puzzle file as Save writes it: `board` ('.' empty), and for each
    // empty cell the candidates listed in `candidates`, all others none.
    static std::string puzzleFile(
        std::string_view board, std::initializer_list<std::pair<int, const char*>> candidates)
    {
        PuzzleFileContents contents;
        for (int cell = 1; cell <= CellCount; ++cell) {
            const char ch = board[static_cast<std::size_t>(cell - 1)];
            contents.board[static_cast<std::size_t>(cell - 1)] = ch == '.' ? EmptyCell : ch;
        }
        for (const auto& [cell, digits] : candidates) {
            CandidateMask mask = 0;
            // Digit d sets bit d - 1: "58" sets bits 4 and 7, which gives the mask 16 + 128 = 144.
            for (const char* d = digits; *d; ++d)
                mask |= CandidateMask(1u << (*d - '1'));
            contents.candidates[static_cast<std::size_t>(cell - 1)] = mask;
        }
        return formatPuzzleFile(contents);
    }

    // Declared before the window, which is constructed with it, so the dialogs exist first and are
    // destroyed last.
    FakeDialogs dialogs;
    TFrmSudoku window;
    QTemporaryDir folder;
};

// The solution with r1c1 and r1c2 open (candidates 5 8 and 3) and r5c5 open
// without any candidate left, opened from a file.
TEST_F(PuzzleTransfer, CopyPuzzleAndCopyPencilMarksGiveTheLineAndTheGrid)
{
    std::string open(Solution);
    // Indexes 0, 1 and 40 are r1c1, r1c2 and r5c5, since 40 = 4 * 9 + 4.
    open[0] = open[1] = open[40] = '.';
    // The answer must be in place before Open is triggered. Cell 41 is not listed in the
    // candidates and so gets an empty mask.
    dialogs.openAnswers = { writeFile("open.sdk", puzzleFile(open, { { 1, "58" }, { 2, "3" } })) };
    action("miOpen")->trigger();
    // Stops the test here if the file was refused, as the copies below would then show some other
    // board.
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Emptied first, so that the text found below can only come from the copy action.
    clipboard->clear();

    action("miCopyPuzzle")->trigger();
    EXPECT_EQ(clipboard->text().toStdString(),
        "..46789126721953481983425678597614234268.3791713924856961537284287419635345286179");
    EXPECT_EQ(clipboard->mimeData()->formats(), QStringList({ "text/plain" }));

    action("miCopyPencilMarks")->trigger();
    // A column is as wide as its widest cell: "58" makes the first one two characters wide, so "6"
    // is padded there. The lone candidate 3 in r1c2 looks like a placed digit, and r5c5 without
    // candidates shows as '.'.
    EXPECT_EQ(clipboard->text().toStdString(),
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
    EXPECT_EQ(board(), open) << "copying changes nothing";
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(PuzzleTransfer, CheckPuzzleShowsWhetherTheBoardCanBeRight)
{
    const struct
    {
        const char* name;
        bool manual; // typed with Entry > Manual on: nothing is solved
        std::string givens;
        const char* report;
    } cases[] = {
        { "empty board", false, std::string(81, '.'), "more than one solution" },
        { "unique puzzle, solved by the helper", false,
            "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
            "exactly one solution; every digit on the board agrees with it" },
        { "a few givens", true, "53..7....6..195....98....6.8" + std::string(53, '.'),
            "more than one solution" },
        { "a cell without a possible digit", true, "12345678.........9" + std::string(63, '.'),
            "no solution: r1c9 has no possible digit" },
    };
    // In the last case row 1 holds 1 to 8 and the 9 at index 17 is r2c9. Together they take all
    // nine digits from r1c9, the cell the report must name.
    for (const auto& c : cases) {
        action("miNew")->trigger();
        if (c.manual)
            action("miManual")->trigger();
        typeGivens(window, c.givens);
        // Taken after typing, because without Manual the helper may have filled in more than the
        // givens.
        const std::string before = board();
        // Cleared for each case, so that the comparison below also proves that exactly one report
        // was shown.
        dialogs.checkReports.clear();
        action("miCheckPuzzle")->trigger();
        EXPECT_EQ(dialogs.checkReports, QStringList({ c.report })) << c.name;
        EXPECT_EQ(board(), before) << c.name << ": checking changes nothing";
    }
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

TEST_F(PuzzleTransfer, CheckPuzzleNamesTwoEqualDigitsOfAnOpenedFile)
{
    std::string clash(81, '.');
    // Indexes 0 and 2 are r1c1 and r1c3, in one row and one box. The file still opens, because
    // parsing checks the characters and not the sudoku rules. All its candidate masks are empty,
    // yet the report must name the clash and not a cell without digits.
    clash[0] = clash[2] = '5';
    dialogs.openAnswers = { writeFile("clash.sdk", puzzleFile(clash, {})) };
    action("miOpen")->trigger();
    action("miCheckPuzzle")->trigger();
    EXPECT_EQ(dialogs.checkReports, QStringList({ "no solution: r1c1 and r1c3 both hold 5" }));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

} // namespace
} // namespace sudoku

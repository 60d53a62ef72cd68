// Puzzles in and out of the real window: the clipboard (Qt's own, which
// works on the offscreen platform), files and text dropped on the window, a
// file named at start, and Extra > Check Puzzle's message.

#include "board_surface.h"
#include "fake_dialogs.h"
#include "form_driver.h"
#include "puzzle_file.h"
#include "puzzle_state.h"
#include "tfrm_sudoku.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <string>
#include <string_view>

namespace sudoku {
namespace {

constexpr std::string_view Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The helper's techniques solve this one as it is typed ...
constexpr std::string_view SolvesItself
    = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// ... and stop on this one with many candidates left.
constexpr std::string_view StopsEarly
    = "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..";

// A puzzle as other programs write it.
std::string asNineLinesWithZeros(std::string_view puzzle)
{
    std::string text;
    for (int row = 0; row < 9; ++row) {
        for (char ch : puzzle.substr(std::size_t(row) * 9, 9))
            text += ch == '.' ? '0' : ch;
        text += '\n';
    }
    return text;
}
std::string asPrintedGrid(std::string_view puzzle)
{
    std::string text = "\r\n";
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6)
            text += "------+-------+------\r\n";
        for (int column = 0; column < 9; ++column) {
            if (column == 3 || column == 6)
                text += "| ";
            text += puzzle[std::size_t(row) * 9 + std::size_t(column)];
            text += column == 8 ? "\r\n" : " ";
        }
    }
    return text + "\r\n";
}

class PuzzleTransfer : public ::testing::Test
{
protected:
    PuzzleTransfer()
        : window(dialogs, DriverScreenHeight)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(folder.isValid());
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    std::string board() { return boardString(window.form().state()); }
    // Everything a user can tell about the puzzle: the board and candidates,
    // the history, the selection and modes, the caption and the pixels.
    struct Seen
    {
        std::string dump;
        QString caption;
        QImage surface;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    static Seen seen(TFrmSudoku& of)
    {
        return { dumpState(of.form()), of.windowTitle(), of.surface().image() };
    }
    Seen seen() { return seen(window); }
    // A window of its own with `givens` typed after start, after the menu
    // items `ticked` (Entry > Manual, ...).
    static Seen typedInto(std::string_view givens, const QStringList& ticked = {})
    {
        FakeDialogs otherDialogs;
        TFrmSudoku typed(otherDialogs, DriverScreenHeight);
        typed.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&typed));
        for (const QString& name : ticked)
            typed.findChild<QAction*>(name)->trigger();
        typeGivens(typed, givens);
        EXPECT_TRUE(otherDialogs.errors.isEmpty());
        return seen(typed);
    }
    // Some work on the board that pasting or opening replaces or keeps.
    void typeSomething()
    {
        typeGivens(window, "7" + std::string(39, '.') + "4" + std::string(40, '.'));
        ASSERT_EQ(window.form().state().MoveCount, 3);
    }
    void paste(const std::string& text)
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        action("miPastePuzzle")->trigger();
    }
    // A drag that enters the middle of the board and is dropped there, sent
    // to the window's native window as the platform sends it; true when the
    // window took it. What a drop starts runs once the drop has ended.
    bool drop(const QMimeData& data)
    {
        const QPoint at(window.width() / 2, window.height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &dropped);
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }
    static QMimeData* files(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        return data;
    }
    // Each given as the user types it: a click in its cell, then its digit key.
    static void typeGivens(TFrmSudoku& into, std::string_view givens)
    {
        for (int cell = 1; cell <= CellCount; ++cell) {
            const char given = givens[static_cast<std::size_t>(cell - 1)];
            if (given < '1' || given > '9')
                continue;
            const Point point = clickPoint(into.form().metrics(), cell);
            QTest::mouseClick(&into.surface(), Qt::LeftButton, {}, QPoint(point.x, point.y));
            QTest::keyClick(into.windowHandle(), Qt::Key(Qt::Key_0 + (given - '0')));
        }
    }
    QString writeFile(const QString& name, const std::string& bytes)
    {
        const QString path = folder.filePath(name);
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
        Grid contents;
        for (int cell = 1; cell <= CellCount; ++cell) {
            const char ch = board[static_cast<std::size_t>(cell - 1)];
            contents.board[static_cast<std::size_t>(cell - 1)] = ch == '.' ? EmptyCell : ch;
        }
        for (const auto& [cell, digits] : candidates) {
            CandidateMask mask = 0;
            for (const char* d = digits; *d; ++d)
                mask |= CandidateMask(1u << (*d - '1'));
            contents.candidates[static_cast<std::size_t>(cell - 1)] = mask;
        }
        return formatPuzzleFile(contents);
    }

    FakeDialogs dialogs;
    TFrmSudoku window;
    QTemporaryDir folder;
};

// The solution with r1c1 and r1c2 open (candidates 5 8 and 3) and r5c5 open
// without any candidate left, opened from a file.
TEST_F(PuzzleTransfer, CopyPuzzleAndCopyPencilMarksGiveTheLineAndTheGrid)
{
    std::string open(Solution);
    open[0] = open[1] = open[40] = '.';
    dialogs.openAnswers = { writeFile("open.sdk", puzzleFile(open, { { 1, "58" }, { 2, "3" } })) };
    action("miOpen")->trigger();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();

    action("miCopyPuzzle")->trigger();
    EXPECT_EQ(clipboard->text().toStdString(),
        "..46789126721953481983425678597614234268.3791713924856961537284287419635345286179");
    EXPECT_EQ(clipboard->mimeData()->formats(), QStringList({ "text/plain" }));

    action("miCopyPencilMarks")->trigger();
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
            "no solution: r1c9 has no possible digit. Without the 1 in r1c1 (or the 2 in r1c2, or the 3 in "
            "r1c3, "
            "or the 4 in r1c4, or the 5 in r1c5, or the 6 in r1c6, or the 9 in r2c9) it has more than one." },
    };
    for (const auto& c : cases) {
        action("miNew")->trigger();
        if (c.manual)
            action("miManual")->trigger();
        typeGivens(window, c.givens);
        const std::string before = board();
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
    clash[0] = clash[2] = '5';
    dialogs.openAnswers = { writeFile("clash.sdk", puzzleFile(clash, {})) };
    action("miOpen")->trigger();
    action("miCheckPuzzle")->trigger();
    EXPECT_EQ(dialogs.checkReports,
        QStringList(
            { "no solution: r1c1 and r1c3 both hold 5. Without the 5 in r1c1 (or the 5 in r1c3) it has "
              "more than one." }));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// One-digit typos of an easy puzzle pasted from the clipboard, then Extra >
// Check Puzzle: the error box of the paste, if any, and the Check Puzzle box.
// In Manual the givens stand alone and Check Puzzle names the typo among the
// givens whose removal leaves a solution; without it the helper solves along,
// and a paste that made the board contradict itself says so, after which
// Check Puzzle names the same suspects.
TEST_F(PuzzleTransfer, CheckPuzzleNamesTheTypoOfAPastedPuzzle)
{
    const std::string easy
        = "3..........5..9...2..5.4....2....7..16.....587.431.6.....89.1......67.8......5437";
    const struct
    {
        const char* name;
        bool manual;
        int cell; // the typo
        char digit;
        QStringList errors;
        QString report;
    } cases[] = {
        // In Manual the paste goes through; the count says at once that there is no solution.
        { "a typo alone to blame", true, 29, '5',
            { "The puzzle has no solution. Without the 5 in r4c2 it has exactly one; without the 5 in r5c8 "
              "(or "
              "the 1 in r6c5) more than one." },
            "no solution. Without the 5 in r4c2 it has exactly one; without the 5 in r5c8 (or the 1 in r6c5) "
            "more "
            "than one." },
        { "a typo named with others", true, 38, '3',
            { "The puzzle has no solution. Without the 3 in r5c2 it has exactly one; without the 7 in r4c7 "
              "(or "
              "the 4 in r6c3, or the 3 in r6c4, or the 1 in r6c5, or the 4 in r9c7) more than one." },
            "no solution. Without the 3 in r5c2 it has exactly one; without the 7 in r4c7 (or the 4 in r6c3, "
            "or the "
            "3 in r6c4, or the 1 in r6c5, or the 4 in r9c7) more than one." },
        { "the board contradicted itself", false, 46, '5',
            { "The board contradicted itself when the 7 in r9c9 was entered: the puzzle has no solution. "
              "Without "
              "the 5 in r6c1 (or the 7 in r8c6) it has exactly one; without the 3 in r1c1 (or the 2 in r3c1, "
              "or "
              "the 1 in r5c1, or the 8 in r7c4, or the 9 in r7c5, or the 6 in r8c5, or the 4 in r9c7, or the "
              "3 in "
              "r9c8, or the 7 in r9c9) more than one." },
            "no solution. Without the 5 in r6c1 (or the 7 in r8c6) it has exactly one; without the 3 in r1c1 "
            "(or "
            "the 2 in r3c1, or the 1 in r5c1, or the 8 in r7c4, or the 9 in r7c5, or the 6 in r8c5, or the 4 "
            "in "
            "r9c7, or the 3 in r9c8, or the 7 in r9c9) more than one." },
        // The paste stops; Check Puzzle checks the pasted puzzle, and says so.
        { "a given taken back", false, 34, '6',
            { "r6c5: 1 cannot be entered here: the board contradicted itself and took it back; the puzzle "
              "has no "
              "solution. Without the 6 in r4c7 it has more than one." },
            "The pasted puzzle (the paste stopped; the board holds only part of it): no solution: r4c7 and "
            "r6c7 "
            "both hold 6. Without the 6 in r4c7 it has more than one." },
        { "a clash with a pasted given", false, 1, '7',
            { "r6c1: 7 cannot be entered here: the pasted 7 in r1c1 is in its column" },
            "The pasted puzzle (the paste stopped; the board holds only part of it): no solution: r1c1 and "
            "r6c1 "
            "both hold 7. Without the 7 in r1c1 it has more than one." },
    };
    for (const auto& c : cases) {
        action("miNew")->trigger();
        if (c.manual)
            action("miManual")->trigger();
        std::string typo = easy;
        typo[static_cast<std::size_t>(c.cell - 1)] = c.digit;
        dialogs.errors.clear();
        dialogs.checkReports.clear();
        paste(asNineLinesWithZeros(typo));
        EXPECT_EQ(dialogs.errors, c.errors) << c.name;
        const std::string pasted = board();
        action("miCheckPuzzle")->trigger();
        EXPECT_EQ(dialogs.checkReports, QStringList({ c.report })) << c.name;
        EXPECT_EQ(board(), pasted) << c.name << ": checking changes nothing";
    }
}

TEST_F(PuzzleTransfer, PastePuzzleEntersTheGivensAsTypingThemDoes)
{
    for (const std::string_view puzzle : { SolvesItself, StopsEarly }) {
        const Seen typed = typedInto(puzzle);
        const struct
        {
            const char* name;
            std::string text;
        } layouts[] = {
            { "line", std::string(puzzle) },
            { "nine lines of nine, 0 for empty", asNineLinesWithZeros(puzzle) },
            { "printed grid with CR LF", asPrintedGrid(puzzle) },
        };
        for (const auto& layout : layouts) {
            action("miNew")->trigger();
            typeSomething(); // pasting starts with New
            paste(layout.text);
            EXPECT_TRUE(dialogs.errors.isEmpty())
                << layout.name << ": " << dialogs.errors.join('\n').toStdString();
            const Seen pasted = seen();
            EXPECT_EQ(pasted.dump, typed.dump) << layout.name;
            EXPECT_EQ(pasted.caption, typed.caption) << layout.name;
            EXPECT_TRUE(pasted.surface == typed.surface) << layout.name << ": the window shows the same";
        }
    }
}

// New clears Manual and Manual + Scan; a paste or dropped text ticks again
// what was ticked before it, so the givens stand alone and the user works
// the puzzle from there.
TEST_F(PuzzleTransfer, PasteAndDroppedTextKeepManualAndManualPlusScan)
{
    const QStringList cases[] = { { "miManual" }, { "miManualPlus" }, { "miManual", "miManualPlus" } };
    for (const QStringList& ticked : cases) {
        const std::string name = ticked.join('+').toStdString();
        const Seen typed = typedInto(SolvesItself, ticked);
        for (const bool dropped : { false, true }) {
            action("miNew")->trigger();
            for (const QString& item : ticked)
                action(item.toLatin1().constData())->trigger();
            typeSomething();
            action("miGmode")->trigger();
            const std::string text = asNineLinesWithZeros(SolvesItself);
            if (dropped) {
                QMimeData data;
                data.setText(QString::fromStdString(text));
                ASSERT_TRUE(drop(data)) << name;
            } else {
                paste(text);
            }
            EXPECT_TRUE(dialogs.errors.isEmpty()) << name << ": " << dialogs.errors.join('\n').toStdString();
            EXPECT_EQ(action("miManual")->isChecked(), ticked.contains("miManual")) << name;
            EXPECT_EQ(action("miManualPlus")->isChecked(), ticked.contains("miManualPlus")) << name;
            EXPECT_TRUE(action("miNumbers")->isChecked()) << name << ": New ends candidate entry";
            EXPECT_EQ(board(), SolvesItself) << name << ": the givens alone";
            EXPECT_TRUE(seen() == typed) << name << (dropped ? ", dropped" : ", pasted")
                                         << ": as New, the same ticks and typing the givens";
        }
    }
}

TEST_F(PuzzleTransfer, PasteOfTextThatIsNotOnePuzzleChangesNothingAndSaysWhy)
{
    const std::string rows = asNineLinesWithZeros(StopsEarly);
    const struct
    {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        { "seven rows", rows.substr(0, 70), "9 rows expected, found 7" },
        { "a row of ten cells", rows.substr(0, 20) + "1" + rows.substr(20), "row 3 has 10 cells" },
        { "a letter", rows.substr(0, 12) + "x" + rows.substr(13), "unexpected character 'x' in row 2" },
        { "an empty clipboard", "", "no puzzle in the text" },
    };
    typeSomething();
    const Seen before = seen();
    for (const auto& c : cases) {
        dialogs.errors.clear();
        paste(c.text);
        EXPECT_EQ(dialogs.errors,
            QStringList({ QStringLiteral("The clipboard does not hold one puzzle: ") + c.message }))
            << c.name;
        EXPECT_TRUE(seen() == before) << c.name << ": nothing changed";
    }
}

TEST_F(PuzzleTransfer, PasteStopsAtAGivenThatCannotBeEnteredAndNamesIt)
{
    // Two 5s in the top row: the second is refused as a typed one is.
    paste("55" + std::string(79, '.'));
    EXPECT_EQ(dialogs.errors,
        QStringList({ "r1c2: 5 cannot be entered here: the pasted 5 in r1c1 is in its row and box" }));
    EXPECT_EQ(board(), "5" + std::string(80, '.'));
}

TEST_F(PuzzleTransfer, ADroppedFileOpensAndDroppedTextIsPasted)
{
    const QString saved = writeFile("dropped.sdk", puzzleFile(StopsEarly, { { 1, "129" }, { 2, "26" } }));
    typeSomething();
    std::unique_ptr<QMimeData> data(files({ saved }));
    ASSERT_TRUE(drop(*data));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Varlen Sudoku Helper ( dropped.sdk )"));
    EXPECT_EQ(board(), StopsEarly);
    EXPECT_TRUE(window.form().state().Candidates(1, 9));
    EXPECT_FALSE(window.form().state().Candidates(1, 3));

    const Seen typed = typedInto(SolvesItself);
    data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(asPrintedGrid(SolvesItself)));
    ASSERT_TRUE(drop(*data));
    EXPECT_TRUE(seen() == typed) << "dropped text is pasted";

    const QString text = writeFile("grid.txt", asNineLinesWithZeros(StopsEarly));
    data.reset(files({ text }));
    ASSERT_TRUE(drop(*data));
    EXPECT_TRUE(seen() == typedInto(StopsEarly)) << "a text file is pasted";
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();

    // Two files at once, or a place that is not a local file, are not taken.
    const Seen before = seen();
    data.reset(files({ saved, text }));
    EXPECT_FALSE(drop(*data));
    data = std::make_unique<QMimeData>();
    data->setUrls({ QUrl(QStringLiteral("https://example.org/puzzle.sdk")) });
    EXPECT_FALSE(drop(*data));
    EXPECT_TRUE(seen() == before);

    // Text that is not one puzzle is shown as an error and changes nothing.
    data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("hello"));
    ASSERT_TRUE(drop(*data));
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(
        dialogs.errors.value(0).startsWith(QStringLiteral("The dropped text does not hold one puzzle: ")))
        << dialogs.errors.value(0).toStdString();
    EXPECT_TRUE(seen() == before);
}

// The file named on the command line, opened once the window is up.
// Copy Pencil Marks, then Paste Puzzle: the same board and candidates, the
// user's own candidates switched off in Manual + Scan included. The puzzle is
// the one the techniques stop early on, so no open cell has a single
// candidate (which would be copied as its digit, and pasted as a given).
TEST_F(PuzzleTransfer, PencilMarksCopiedThenPastedGiveBackTheBoardAndCandidates)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto position = [this] { return window.form().currentGrid(); };
    const auto releaseKey
        = [this](int digit) { QTest::keyClick(window.windowHandle(), Qt::Key(Qt::Key_0 + digit)); };
    const auto selectCell = [this](int cell) {
        const Point point = clickPoint(window.form().metrics(), cell);
        QTest::mouseClick(&window.surface(), Qt::LeftButton, {}, QPoint(point.x, point.y));
    };
    clipboard->setText(QString::fromStdString(std::string(StopsEarly)));
    action("miPastePuzzle")->trigger();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();

    // Plain mode: the board the techniques left.
    const Grid solvedAlong = position();
    action("miCopyPencilMarks")->trigger();
    action("miNew")->trigger();
    action("miPastePuzzle")->trigger();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_TRUE(position() == solvedAlong) << window.form().pencilMarkText();
    EXPECT_TRUE(action("miNumbers")->isChecked());

    // Manual + Scan, three candidates switched off by the user's keys.
    action("miManualPlus")->trigger();
    action("miGmode")->trigger();
    int switched = 0;
    for (int cell = 1; cell <= 81 && switched < 3; ++cell) {
        const CandidateMask mask = window.form().state().candidateMask(cell);
        if (!window.form().state().isEmpty(cell) || std::popcount(static_cast<unsigned>(mask)) < 3)
            continue;
        selectCell(cell);
        releaseKey(std::countr_zero(static_cast<unsigned>(mask)) + 1); // its lowest candidate
        ++switched;
    }
    action("miNumbers")->trigger();
    const Grid usersOwn = position();
    ASSERT_FALSE(usersOwn == solvedAlong) << "candidates were switched off";
    action("miCopyPencilMarks")->trigger();
    action("miNew")->trigger();
    action("miManualPlus")->trigger();
    action("miPastePuzzle")->trigger();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_TRUE(position() == usersOwn) << window.form().pencilMarkText();
    EXPECT_TRUE(action("miManualPlus")->isChecked());
    EXPECT_TRUE(action("miNumbers")->isChecked()) << "number entry as before";
    // Undo takes the switched-off candidates back in one move.
    action("miUndo")->trigger();
    EXPECT_TRUE(position().board == solvedAlong.board) << board();
    EXPECT_FALSE(position() == usersOwn);
}

TEST_F(PuzzleTransfer, AFileNamedAtStartIsOpenedByNameThenByContent)
{
    const std::string saved = puzzleFile(StopsEarly, { { 1, "129" } });
    const std::string savedSolution = puzzleFile(Solution, {});
    const QString missing = folder.filePath("missing.sdk");
    const struct
    {
        const char* name;
        QString file;
        std::string board; // '.' empty
        QString caption;
        QString error;
    } cases[] = {
        { "puzzle file", writeFile("start.sdk", saved), std::string(StopsEarly),
            "Varlen Sudoku Helper ( start.sdk )", "" },
        { "puzzle file, capital extension", writeFile("START.SDK", savedSolution), std::string(Solution),
            "Varlen Sudoku Helper ( START.SDK )", "" },
        { "puzzle file under another name", writeFile("saved.txt", saved), std::string(StopsEarly),
            "Varlen Sudoku Helper ( saved.txt )", "" },
        { "a line of text", writeFile("line.txt", std::string(Solution) + "\n"), std::string(Solution),
            "Varlen Sudoku Helper ", "" },
        { "a printed grid, no extension", writeFile("grid", asPrintedGrid(Solution)), std::string(Solution),
            "Varlen Sudoku Helper ", "" },
        // .sdk is read as Open reads it, whatever it holds.
        { "a line in a .sdk file", writeFile("line.sdk", std::string(Solution)), std::string(81, '.'),
            "Varlen Sudoku Helper ", "List index out of bounds (1)" },
        { "missing file", missing, std::string(81, '.'), "Varlen Sudoku Helper ",
            "Cannot open file " + missing },
        { "no puzzle in a text file", writeFile("notes.txt", "buy milk\n"), std::string(81, '.'),
            "Varlen Sudoku Helper ",
            "The file " + folder.filePath("notes.txt")
                + " does not hold one puzzle: unexpected character 'b' in the line" },
    };
    for (const auto& c : cases) {
        FakeDialogs startDialogs;
        TFrmSudoku started(startDialogs, DriverScreenHeight);
        started.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));
        started.openPuzzleSourceFile(c.file);
        EXPECT_EQ(boardString(started.form().state()), c.board) << c.name;
        EXPECT_EQ(started.windowTitle(), c.caption) << c.name;
        EXPECT_EQ(startDialogs.errors, c.error.isEmpty() ? QStringList() : QStringList({ c.error }))
            << c.name;
        // The window goes on: a key still types.
        if (c.board == std::string(81, '.')) {
            typeGivens(started, "6" + std::string(80, '.'));
            EXPECT_EQ(started.form().state().Board(1), '6') << c.name;
        }
    }
}

// The name as the command line gives it: bytes, whatever the locale makes of
// them. A name that is not UTF-8 opens as well as any other.
TEST_F(PuzzleTransfer, AFileNamedAtStartIsOpenedByTheBytesOfItsName)
{
    for (const std::string& name : { std::string("plain.txt"), std::string("bad\xFF\xFEname.txt"),
             std::string("Latin1-\xE9t\xE9.sdk") }) {
        const std::string path = QFile::encodeName(folder.path()).toStdString() + "/" + name;
        const std::string bytes = name.ends_with(".sdk") ? puzzleFile(StopsEarly, {}) : std::string(Solution);
        {
            std::FILE* file = std::fopen(path.c_str(), "wb");
            ASSERT_NE(file, nullptr) << name;
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        FakeDialogs startDialogs;
        TFrmSudoku started(startDialogs, DriverScreenHeight);
        started.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));
        started.openFileNamedAtStart(path);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        EXPECT_EQ(startDialogs.errors, QStringList()) << name;
        EXPECT_EQ(boardString(started.form().state()), name.ends_with(".sdk") ? StopsEarly : Solution)
            << name;
        std::remove(path.c_str()); // the temporary folder cannot remove a name Qt cannot decode
    }
}

// A file that cannot be opened is named by its full path, whether it was
// named at start relative to the working folder or dropped.
TEST_F(PuzzleTransfer, CannotOpenFileNamesTheFullPathAtStartAndAfterADrop)
{
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString full = QDir(folder.path()).absoluteFilePath(QStringLiteral("missing.txt"));
    for (const char* given : { "missing.txt", "./missing.txt" }) {
        FakeDialogs startDialogs;
        TFrmSudoku started(startDialogs, DriverScreenHeight);
        started.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));
        started.openFileNamedAtStart(given);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        EXPECT_EQ(startDialogs.errors, QStringList({ "Cannot open file " + full })) << given;
    }
    std::unique_ptr<QMimeData> data(files({ full }));
    typeSomething();
    const Seen before = seen();
    ASSERT_TRUE(drop(*data));
    EXPECT_EQ(dialogs.errors, QStringList({ "Cannot open file " + full }));
    EXPECT_TRUE(seen() == before) << "the board stays as it was";
    QDir::setCurrent(working);
}

} // namespace
} // namespace sudoku

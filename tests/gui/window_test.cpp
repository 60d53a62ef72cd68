// The real main window on the offscreen platform: keys and clicks go in as
// Qt events, the surface's pixels, the menus and the dialogs' questions come out.

#include "board_surface.h"
#include "fake_dialogs.h"
#include "form_driver.h"
#include "help_picture.h"
#include "key_table.h"
#include "qt_keys.h"
#include "qt_printers.h"
#include "tfrm_sudoku.h"
#include "window_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace sudoku {
namespace {

constexpr int ScreenHeight = 768; // CellSize 63, outer size 611 x 671

class Window : public ::testing::Test
{
protected:
    Window()
        : window(dialogs, ScreenHeight)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    PuzzleState& state() { return window.form().state(); }
    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    template<typename T> T* child(const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }

    // A key pressed and released on the board, as the user types it.
    void tapKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    void click(int x, int y) { QTest::mouseClick(&window.surface(), Qt::LeftButton, {}, QPoint(x, y)); }
    // A click in the middle of a cell, as the user selects it.
    void selectCell(int cell)
    {
        const Point middle = clickPoint(window.form().metrics(), cell);
        click(middle.x, middle.y);
    }
    void typeGivens(std::string_view board)
    {
        for (int cell = 1; cell <= 81; ++cell) {
            if (isDigitChar(board[cell - 1])) {
                selectCell(cell);
                tapKey(Qt::Key(Qt::Key_0 + (board[cell - 1] - '0')));
            }
        }
    }
    std::string boardText() { return boardString(state()); }

    // A logical pixel of the surface: its top-left device pixel.
    QColor pixel(int x, int y)
    {
        const QImage& image = window.surface().image();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(qRound(x * ratio), qRound(y * ratio));
    }
    // How many device pixels of a logical rectangle have this colour.
    int count(const QRect& area, const QColor& color)
    {
        const QImage& image = window.surface().image();
        const qreal ratio = image.devicePixelRatio();
        int n = 0;
        for (int y = qRound(area.top() * ratio); y < qRound((area.bottom() + 1) * ratio); ++y)
            for (int x = qRound(area.left() * ratio); x < qRound((area.right() + 1) * ratio); ++x)
                n += image.pixelColor(x, y) == color;
        return n;
    }
    // How many device pixels of a logical rectangle are dark (text is smoothed).
    int countDark(const QRect& area)
    {
        const QImage& image = window.surface().image();
        const qreal ratio = image.devicePixelRatio();
        int n = 0;
        for (int y = qRound(area.top() * ratio); y < qRound((area.bottom() + 1) * ratio); ++y)
            for (int x = qRound(area.left() * ratio); x < qRound((area.right() + 1) * ratio); ++x)
                n += image.pixelColor(x, y).lightness() < 100;
        return n;
    }
    // The inside of a cell, clear of its grid lines and frame.
    static QRect inside(int cell)
    {
        return QRect(10 + ((cell - 1) % 9) * 63 + 3, 10 + ((cell - 1) / 9) * 63 + 3, 57, 57);
    }

    FakeDialogs dialogs;
    TFrmSudoku window;
};

const QColor White(255, 255, 255), Black(0, 0, 0), Red(255, 0, 0), Green(0, 128, 0);

TEST(WindowKeys, QtKeysBecomeTheBoardsKeyCodes)
{
    const struct
    {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        int expected;
    } cases[] = {
        { Qt::Key_1, Qt::NoModifier, 0, vk::Key1 },
        { Qt::Key_9, Qt::NoModifier, 0, vk::Key9 },
        { Qt::Key_0, Qt::NoModifier, 0, vk::Key0 },
        { Qt::Key_5, Qt::KeypadModifier, 0, vk::Numpad0 + 5 }, // keypad, Num Lock on: no digit
        { Qt::Key_Home, Qt::KeypadModifier, 0, vk::Home }, // keypad 7, Num Lock off
        { Qt::Key_Clear, Qt::KeypadModifier, 0, vk::Clear }, // keypad 5, Num Lock off
        { Qt::Key_PageUp, Qt::NoModifier, 0, vk::PageUp },
        { Qt::Key_PageDown, Qt::NoModifier, 0, vk::PageDown },
        { Qt::Key_End, Qt::NoModifier, 0, vk::End },
        { Qt::Key_Left, Qt::NoModifier, 0, vk::Left },
        { Qt::Key_Up, Qt::NoModifier, 0, vk::Up },
        { Qt::Key_Right, Qt::NoModifier, 0, vk::Right },
        { Qt::Key_Down, Qt::NoModifier, 0, vk::Down },
        { Qt::Key_Delete, Qt::NoModifier, 0, vk::Delete },
        { Qt::Key_CapsLock, Qt::NoModifier, 0, vk::CapsLock },
        { Qt::Key_Space, Qt::NoModifier, 0, vk::Space },
        { Qt::Key_A, Qt::NoModifier, 38, vk::Unknown },
        // The digit row on a layout whose unshifted row types symbols.
        { Qt::Key_Ampersand, Qt::NoModifier, 10, vk::Key1 },
        { Qt::Key_Eacute, Qt::NoModifier, 11, vk::Key1 + 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(virtualKeyFromQt(c.qtKey, c.modifiers, c.scanCode), c.expected) << "Qt key " << c.qtKey;
}

// Real key events at the window: the digit each key types in number entry,
// or none ('.').
TEST_F(Window, KeyEventsTypeTheDigitsOfTheKeyTable)
{
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        char typed;
    } cases[] = {
        { Qt::Key_3, Qt::NoModifier, '3' },
        { Qt::Key_3, Qt::KeypadModifier, '.' }, // keypad digit, Num Lock on
        { Qt::Key_Home, Qt::KeypadModifier, '7' }, // keypad with Num Lock off
        { Qt::Key_Up, Qt::KeypadModifier, '8' },
        { Qt::Key_PageUp, Qt::NoModifier, '9' },
        { Qt::Key_Left, Qt::NoModifier, '4' },
        { Qt::Key_Clear, Qt::KeypadModifier, '5' },
        { Qt::Key_Right, Qt::NoModifier, '6' },
        { Qt::Key_End, Qt::KeypadModifier, '1' },
        { Qt::Key_Down, Qt::NoModifier, '2' },
        { Qt::Key_PageDown, Qt::KeypadModifier, '3' },
        { Qt::Key_4, Qt::ShiftModifier, '4' },
        { Qt::Key_0, Qt::NoModifier, '.' },
        { Qt::Key_A, Qt::NoModifier, '.' },
    };
    for (const auto& c : cases) {
        action("miNew")->trigger();
        selectCell(41);
        tapKey(c.key, c.modifiers);
        EXPECT_EQ(state().isEmpty(41) ? '.' : state().Board(41), c.typed) << "Qt key " << c.key;
    }
}

TEST_F(Window, StartsWithNewDoneTheFullMenuAndHiddenHelp)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Varlen Sudoku Helper "));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Sudoku"));
    EXPECT_EQ(window.outerHeight(), 671);
    EXPECT_EQ(window.outerWidth(), 611);
    EXPECT_EQ(window.form().metrics().CellSize, 63);

    // Menu tree: captions in order, "-" for a separator, "*" after a checked item.
    QStringList menus;
    for (QAction* top : window.menuBar()->actions()) {
        QString line = top->text() + ":";
        for (QAction* item : top->menu()->actions())
            line += " "
                + (item->isSeparator() ? QStringLiteral("-") : item->text() + (item->isChecked() ? "*" : ""));
        menus << line;
    }
    EXPECT_EQ(menus,
        QStringList({ "File: &New &Open... &Save... &Print... - &Exit - Print Puzzles... Print Puzzle...",
            "Edit: &Undo &Redo - Paste Puzzle Copy Puzzle Copy Pencil Marks",
            "Entry: Manual Manual + Scan - Numbers* Candidates",
            "Extra: Continue Check Puzzle Show Steps Hint Apply Hint Reveal Cell Mark Givens New Puzzle",
            "Help: About the software... Instructions... Commands and Techniques..." }));
    for (const char* name : { "miNew", "miOpen", "miSave", "miprint", "miQuit", "miUndo", "miRedo", "miCont",
             "miPastePuzzle", "miCopyPuzzle", "miCopyPencilMarks", "miCheckPuzzle", "miShowSteps", "miHint",
             "miApplyHint", "miRevealCell", "miMarkGivens" })
        EXPECT_TRUE(action(name)->shortcut().isEmpty()) << name;

    EXPECT_FALSE(child<QWidget>("ImgAbout")->isVisible());
    EXPECT_FALSE(child<QWidget>("ImgInstr")->isVisible());
    EXPECT_FALSE(child<QWidget>("btnClose")->isVisible());
    EXPECT_EQ(state().MoveCount, 1);
    EXPECT_TRUE(state().BoardBlank);
}

TEST_F(Window, PixelsOfGridDigitsCandidatesAndFrame)
{
    const QImage& image = window.surface().image();
    EXPECT_EQ(image.deviceIndependentSize().toSize(), window.surface().size());
    // Grid lines at 10, 73, ..., 577; thick ones cover a pixel each side.
    for (int i = 0; i <= 9; ++i) {
        const int at = 10 + i * 63;
        EXPECT_EQ(pixel(at, 40), Black) << at;
        EXPECT_EQ(pixel(40, at), Black) << at;
        EXPECT_EQ(pixel(at - 1, 40), i % 3 == 0 ? Black : White) << at;
        EXPECT_EQ(pixel(at + 2, 40), White) << at;
    }
    // A bare grid until the first key.
    const QRect cell2 = inside(2);
    const qreal r = image.devicePixelRatio();
    const int devicePixels = (qRound((cell2.right() + 1) * r) - qRound(cell2.left() * r))
        * (qRound((cell2.bottom() + 1) * r) - qRound(cell2.top() * r));
    EXPECT_EQ(count(cell2, White), devicePixels);

    selectCell(1);
    EXPECT_EQ(pixel(10 + 63 / 2, 9), Red); // the frame along the top of cell 1
    tapKey(Qt::Key_5);
    EXPECT_EQ(state().Board(1), '5');
    EXPECT_GT(count(inside(1), Red), 20); // the placed digit
    EXPECT_GT(countDark(inside(2)), 20); // candidates of the next cell
    // The frame went on to cell 2: red along its top edge, gone from cell 1's left edge.
    EXPECT_EQ(pixel(73 + 30, 9), Red);
    EXPECT_EQ(pixel(10, 40), Black);
    EXPECT_EQ(pixel(9, 40), Black);

    tapKey(Qt::Key_CapsLock);
    EXPECT_EQ(pixel(73 + 30, 9), Green);
    EXPECT_TRUE(action("miGmode")->isChecked());
    EXPECT_FALSE(action("miNumbers")->isChecked());
}

TEST_F(Window, KeysActOnceOnReleaseAndNotWhileHeld)
{
    selectCell(41);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), true);
    QCoreApplication::sendEvent(window.windowHandle(), &repeated);
    EXPECT_TRUE(state().isEmpty(41));
    QTest::keyPress(window.windowHandle(), Qt::Key_7);
    EXPECT_TRUE(state().isEmpty(41)) << "a press alone does nothing";
    QTest::keyRelease(window.windowHandle(), Qt::Key_7);
    EXPECT_EQ(state().Board(41), '7');
    EXPECT_EQ(state().MoveCount, 2);
}

// A key whose press the board never saw does nothing when it is released
// over the board: Enter held to confirm File > Open, keys that worked the
// menu bar. Pressed on the board, the same keys act.
TEST_F(Window, AReleaseActsOnlyWhenItsPressReachedTheBoard)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("one.sdk"));
    tapKey(Qt::Key_5); // r1c1
    dialogs.saveAnswers = { path };
    action("miSave")->trigger();
    action("miNew")->trigger();
    dialogs.openAnswers = { path };
    action("miOpen")->trigger();
    ASSERT_EQ(state().Board(1), '5');
    ASSERT_TRUE(dialogs.errors.isEmpty());

    selectCell(41);
    const std::string opened = dumpState(window.form());
    const QImage image = window.surface().image().copy();
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_7, Qt::Key_Right, Qt::Key_Delete, Qt::Key_CapsLock }) {
        QTest::keyRelease(window.windowHandle(), key);
        EXPECT_EQ(dumpState(window.form()), opened) << "key " << key;
    }
    EXPECT_TRUE(window.surface().image() == image);

    // Alt, then Right and Left work the menu bar, not the board.
    selectCell(41);
    const std::string beforeMenu = dumpState(window.form());
    tapKey(Qt::Key_Alt);
    if (QApplication::focusWidget() != window.menuBar())
        window.menuBar()->setFocus(Qt::MenuBarFocusReason); // where the style offers no Alt navigation
    ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
    tapKey(Qt::Key_Right);
    tapKey(Qt::Key_Left);
    EXPECT_TRUE(state().isEmpty(41));
    EXPECT_EQ(dumpState(window.form()), beforeMenu);
    tapKey(Qt::Key_Escape);
    window.menuBar()->clearFocus();
    QTest::keyPress(window.windowHandle(), Qt::Key_Right);
    QTest::keyRelease(window.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(state().Board(41), '6') << "pressed on the board, Right types 6";
}

// A screen reader finds the board by its name and hears the selected cell.
TEST_F(Window, TheBoardHasANameAndSaysTheSelectedCell)
{
    EXPECT_EQ(window.surface().accessibleName(), "Sudoku board");
    selectCell(22);
    EXPECT_EQ(window.surface().accessibleDescription(), "r3c4, empty") << "a new board shows no candidates";
    tapKey(Qt::Key_5); // r3c4; the selection moves on to r3c5
    EXPECT_EQ(window.surface().accessibleDescription(), "r3c5, empty, candidates 1 2 3 4 6 7 8 9");
    selectCell(22);
    EXPECT_EQ(window.surface().accessibleDescription(), "r3c4, 5");
}

TEST_F(Window, TypedPuzzleSolvesItselfAndUndoTakesBackAMove)
{
    const std::string puzzle
        = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
    typeGivens(puzzle);
    EXPECT_EQ(
        boardText(), "483921657967345821251876493548132976729564138136798245372689514814253769695417382");
    EXPECT_GT(count(inside(81), Red), 0);
    action("miUndo")->trigger();
    EXPECT_NE(state().PlacedCount(), Solved);
}

// Edit > Redo is offered only right after an Undo, and brings the board back.
TEST_F(Window, RedoIsGreyedUnlessTheLastChangeWasAnUndo)
{
    EXPECT_FALSE(action("miRedo")->isEnabled()) << "at start";
    typeGivens("..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..");
    EXPECT_FALSE(action("miRedo")->isEnabled()) << "after typing";
    const std::string solved = boardText();
    action("miUndo")->trigger();
    ASSERT_NE(boardText(), solved);
    const QImage undone = window.surface().image().copy();
    ASSERT_TRUE(action("miRedo")->isEnabled());
    action("miRedo")->trigger();
    EXPECT_EQ(boardText(), solved);
    EXPECT_GT(count(inside(81), Red), 0) << "the digits are painted again";
    EXPECT_FALSE(action("miRedo")->isEnabled());
    action("miUndo")->trigger();
    EXPECT_EQ(window.surface().image(), undone) << "the same Undo again";
    EXPECT_TRUE(action("miRedo")->isEnabled());
    action("miNew")->trigger();
    EXPECT_FALSE(action("miRedo")->isEnabled()) << "after New";
}

TEST_F(Window, ResizeKeepsTheWidthSixtyBelowTheHeightAndAMinimumOf600)
{
    window.resize(800, 599 - NominalFrameHeight);
    EXPECT_EQ(window.outerHeight(), 600);
    EXPECT_EQ(window.outerWidth(), 540);
    EXPECT_EQ(window.form().metrics().CellSize, 55);

    window.resize(900, 887 - NominalFrameHeight); // dragging both edges: the width snaps back
    EXPECT_EQ(window.outerHeight(), 887);
    EXPECT_EQ(window.outerWidth(), 827);
    EXPECT_EQ(window.form().metrics().CellSize, 87);
    QCoreApplication::processEvents();
    window.surface().repaint();
    EXPECT_EQ(pixel(14 + 9 * 87, 100), Black) << "the grid is drawn at the new size";
}

TEST_F(Window, HelpPicturesReplaceEachOtherAndCloseHidesThem)
{
    auto* about = child<HelpPictureWidget>("ImgAbout");
    auto* instructions = child<HelpPictureWidget>("ImgInstr");
    auto* close = child<QPushButton>("btnClose");
    action("miAbout")->trigger();
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(about->geometry(), QRect(155, 120, 458, 302));
    EXPECT_EQ(instructions->geometry(), QRect(155, 130, 458, 320));
    EXPECT_EQ(close->text(), QStringLiteral("Close"));

    action("miInstr")->trigger();
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(instructions->isVisible());
    // The picture is drawn: black text and frame on white.
    const QImage picture = instructions->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 1), Black);
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2 + 40), White);

    const std::string before = boardText();
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(instructions->isVisible());
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(close->isVisible());
    EXPECT_EQ(boardText(), before);
}

TEST_F(Window, AClickOnAShownPictureSelectsNoCellUnderIt)
{
    const struct
    {
        const char* menuItem;
        const char* picture;
    } pictures[] = { { "miInstr", "ImgInstr" }, { "miAbout", "ImgAbout" } };
    for (const auto& shown : pictures) {
        SCOPED_TRACE(shown.picture);
        action("miNew")->trigger();
        selectCell(2);
        action(shown.menuItem)->trigger();
        auto* picture = child<HelpPictureWidget>(shown.picture);
        ASSERT_TRUE(picture->isVisible());
        // The middle of the picture lies over cell 41 (r5c5), the corners over other cells.
        for (const QPoint at :
            { picture->rect().center(), QPoint(2, 2), QPoint(picture->width() - 3, picture->height() - 3) }) {
            QTest::mouseClick(picture, Qt::LeftButton, {}, at);
            EXPECT_EQ(state().CurrentCell, 2) << "click at " << at.x() << ", " << at.y();
        }
        tapKey(Qt::Key_7);
        EXPECT_EQ(boardText(),
            "."
            "7" + std::string(79, '.'))
            << "the digit lands in the selected cell";
        QTest::mouseClick(child<QPushButton>("btnClose"), Qt::LeftButton);
    }
}

TEST_F(Window, MaximizedTheBoardFollowsTheHeightAndRestoreReturns)
{
    const QSize normal = window.size();
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() != normal; }));
    QCoreApplication::processEvents();
    const QRect room = window.screen()->availableGeometry();
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.frameGeometry(), room) << "the window manager's size stands";
    EXPECT_EQ(window.form().metrics(),
        Metrics::fromOuterHeight(std::max(window.outerHeight(), window.form().minimumOuterHeight())));
    window.surface().repaint();
    const Metrics& m = window.form().metrics();
    EXPECT_EQ(pixel(m.GridMargin + 9 * m.CellSize, m.GridMargin + 5), Black) << "the grid's right edge";
    EXPECT_EQ(pixel(window.surface().width() - 2, m.GridMargin + 5), White) << "the extra width is white";

    window.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == normal; }));
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.form().metrics().CellSize, 63);
}

TEST_F(Window, ExitClosesAtOnceWithoutAQuestion)
{
    selectCell(1);
    tapKey(Qt::Key_6); // unsaved work
    action("miQuit")->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs.overwriteQuestions.isEmpty());
    EXPECT_TRUE(dialogs.proposedNames.isEmpty());
}

TEST_F(Window, SaveProposesAFreeNameAndAsksBeforeOverwriting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString start = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const QString first = folder.filePath("Save1.sdk");

    selectCell(1);
    tapKey(Qt::Key_4);
    dialogs.saveAnswers = { first };
    action("miSave")->trigger();
    ASSERT_TRUE(QFile::exists(first));
    // Each save replaces the file as a whole, so it is read afresh each time.
    const auto contents = [&first] {
        QFile file(first);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray written = contents();
    EXPECT_EQ(written.size(), 927);
    EXPECT_TRUE(written.startsWith("4--------\r\n"));
    EXPECT_TRUE(dialogs.overwriteQuestions.isEmpty());

    // Save1.sdk is taken now; No and Cancel leave it as it was.
    tapKey(Qt::Key_9);
    for (OverwriteAnswer answer : { OverwriteAnswer::No, OverwriteAnswer::Cancel }) {
        dialogs.saveAnswers = { first };
        dialogs.overwriteAnswer = answer;
        action("miSave")->trigger();
        EXPECT_EQ(contents(), written);
    }
    dialogs.saveAnswers = { first };
    dialogs.overwriteAnswer = OverwriteAnswer::Yes;
    action("miSave")->trigger();
    EXPECT_TRUE(contents().startsWith("49-------\r\n"));
    EXPECT_EQ(dialogs.proposedNames, QStringList({ "Save1.sdk", "Save2.sdk", "Save2.sdk", "Save2.sdk" }));
    EXPECT_EQ(dialogs.overwriteQuestions, QStringList({ "Save1.sdk", "Save1.sdk", "Save1.sdk" }));

    // Opening it back shows its name; the open dialog remembers the name.
    action("miNew")->trigger();
    dialogs.openAnswers = { first, std::nullopt };
    action("miOpen")->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Varlen Sudoku Helper ( Save1.sdk )"));
    EXPECT_EQ(state().Board(1), '4');
    action("miOpen")->trigger(); // cancelled
    EXPECT_EQ(dialogs.askedOpen, QStringList({ QString(), first }));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Varlen Sudoku Helper ( Save1.sdk )"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    QDir::setCurrent(start);
}

TEST_F(Window, AnErrorInAHandlerIsShownAndTheWindowGoesOn)
{
    selectCell(1);
    tapKey(Qt::Key_3);
    const std::string before = boardText();

    dialogs.openAnswers = { QStringLiteral("/nonexistent/folder/puzzle.sdk") };
    action("miOpen")->trigger();
    EXPECT_EQ(dialogs.errors, QStringList({ "Cannot open file /nonexistent/folder/puzzle.sdk" }));
    EXPECT_EQ(boardText(), before) << "a file that cannot be read leaves the puzzle as it was";

    state().CurrentCell = 0; // no such cell: the next key fails its range check
    tapKey(Qt::Key_5);
    EXPECT_EQ(dialogs.errors.size(), 2);
    EXPECT_EQ(dialogs.errors.value(1), QStringLiteral("Range check error"));

    selectCell(2);
    tapKey(Qt::Key_5);
    EXPECT_EQ(state().Board(2), '5');
}

TEST_F(Window, PrintErasesTheFrameAndSendsOnePage)
{
    selectCell(1);
    tapKey(Qt::Key_8);
    ASSERT_EQ(pixel(73 + 30, 9), Red);
    action("miprint")->trigger(); // cancelled
    EXPECT_EQ(pixel(73 + 30, 9), Black) << "the frame is erased before the dialog";

    const QImage bitmap = window.printBitmap();
    const qreal ratio = window.surface().image().devicePixelRatio();
    EXPECT_EQ(bitmap.width(), qRound((611 - 10) * ratio));
    EXPECT_EQ(bitmap.height(), bitmap.width());
    EXPECT_EQ(bitmap.colorCount(), 16);
    EXPECT_EQ(bitmap.pixelColor(qRound(40 * ratio), qRound(10 * ratio)), Black);
    EXPECT_EQ(bitmap.pixelColor(bitmap.width() - 1, bitmap.height() - 1), White);

    // A help picture shown over the board is printed with it: the
    // Instructions picture's black frame runs along its top, here over the
    // gap between two candidate columns of cell 15.
    action("miInstr")->trigger();
    const QPoint onFrame(353, 132);
    ASSERT_TRUE(child<QWidget>("ImgInstr")->geometry().adjusted(0, 0, 0, -300).contains(onFrame));
    const QPoint device(qRound(onFrame.x() * ratio), qRound(onFrame.y() * ratio));
    EXPECT_EQ(window.printBitmap().pixelColor(device), Black);
    EXPECT_EQ(bitmap.pixelColor(device), White);
    QTest::mouseClick(child<QPushButton>("btnClose"), Qt::LeftButton);

    QTemporaryDir folder;
    dialogs.pdfFile = folder.filePath("board.pdf");
    action("miprint")->trigger();
    QFile pdf(dialogs.pdfFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(state().Board(1), '8');
}

TEST_F(Window, CellsLeftUndrawnShowWhatDrawingEveryCellShows)
{
    // The same keys in a window that draws every cell the solver paints.
    FakeDialogs otherDialogs;
    TFrmSudoku everyCell(otherDialogs, ScreenHeight);
    everyCell.form().painter().setSkipUnchanged(false);
    everyCell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&everyCell));

    // Hard enough to stop with many candidates left: most cells are
    // painted many times over while the solver works.
    const std::string_view puzzle
        = "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..";
    for (int cell = 1; cell <= 81; ++cell) {
        if (!isDigitChar(puzzle[cell - 1]))
            continue;
        for (TFrmSudoku* w : { &window, &everyCell }) {
            const Metrics& m = w->form().metrics();
            QTest::mouseClick(&w->surface(), Qt::LeftButton, {},
                QPoint(m.GridMargin + ((cell - 1) % 9) * m.CellSize + 5,
                    m.DigitTop + ((cell - 1) / 9) * m.CellSize + 5));
            QTest::keyClick(w->windowHandle(), Qt::Key(Qt::Key_0 + (puzzle[cell - 1] - '0')));
        }
        ASSERT_TRUE(window.surface().image() == everyCell.surface().image())
            << "after the given in cell " << cell;
    }
    EXPECT_LT(state().PlacedCount(), Solved);
}

// The window on the screen it is started on, whatever its size and scale
// factor: never higher than the screen has room for, and wholly on it.
TEST(WindowOnSmallScreen, FitsTheAvailableHeightAndLiesWhollyOnTheScreen)
{
    FakeDialogs dialogs;
    TFrmSudoku window(dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect room = window.screen()->availableGeometry();
    const int wouldBe
        = constrainedWindowSize(initialOuterHeight(window.screen()->geometry().height())).outerHeight;
    EXPECT_EQ(window.outerHeight(), std::min(wouldBe, room.height()));
    EXPECT_EQ(window.outerWidth(), window.outerHeight() - 60);
    EXPECT_EQ(window.form().metrics(), Metrics::fromOuterHeight(window.outerHeight()));
    EXPECT_TRUE(room.contains(window.frameGeometry()))
        << "frame " << window.frameGeometry().y() << " to " << window.frameGeometry().bottom() << ", room "
        << room.y() << " to " << room.bottom();
}

// The printed page, rendered back from the PDF: the whole grid at the
// bitmap's scale, and no selection frame.
class WindowPrint : public ::testing::TestWithParam<int>
{
};

TEST_P(WindowPrint, PageShowsTheWholeGridWithoutTheFrame)
{
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (renderer.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    FakeDialogs dialogs;
    TFrmSudoku window(dialogs, GetParam());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const Metrics& m = window.form().metrics();
    QTest::mouseClick(&window.surface(), Qt::LeftButton, {}, QPoint(m.GridMargin + 4 * m.CellSize + 5, 200));

    QTemporaryDir folder;
    dialogs.pdfFile = folder.filePath(QStringLiteral("board.pdf"));
    window.findChild<QAction*>(QStringLiteral("miprint"))->trigger();
    ASSERT_TRUE(dialogs.errors.isEmpty());
    const int dpi = 150;
    ASSERT_EQ(QProcess::execute(renderer,
                  { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), dialogs.pdfFile,
                      folder.filePath(QStringLiteral("page")) }),
        0);
    const QImage page(folder.filePath(QStringLiteral("page-1.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("page-2.png")))) << "one page";

    QRect ink;
    int red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.lightness() < 128)
                ink |= QRect(x, y, 1, 1);
            red += c.red() > 160 && c.green() < 100 && c.blue() < 100;
        }
    }
    // Thick outer lines cover a pixel each side of 9 cells. The 2000-pixel
    // square is printed at 300 pixels per inch, whatever resolution the
    // dialog left (600 here): 6 2/3 inches.
    const double gridSide = 9 * m.CellSize + 3;
    const double scale = 2000.0 / (window.outerWidth() - 10) * dpi / 300;
    EXPECT_NEAR(ink.width(), gridSide * scale, 3);
    EXPECT_NEAR(ink.height(), gridSide * scale, 3);
    EXPECT_EQ(red, 0) << "the selection frame is not printed";

    // The picture on the page is the 16-colour bitmap, stored losslessly.
    const QString extractor = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    ASSERT_FALSE(extractor.isEmpty()) << "pdfimages comes with pdftoppm (poppler-utils)";
    QProcess list;
    list.start(extractor, { QStringLiteral("-list"), dialogs.pdfFile });
    ASSERT_TRUE(list.waitForFinished());
    const QStringList rows
        = QString::fromLocal8Bit(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << "a header of two lines and one image: " << rows.join('\n').toStdString();
    const QStringList columns = rows[2].simplified().split(' ');
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
    ASSERT_GE(columns.size(), 14);
    EXPECT_EQ(columns[8], QStringLiteral("image")) << "not jpeg: " << rows[2].toStdString();
    const qreal bitmapSide = qRound((window.outerWidth() - 10) * window.surface().image().devicePixelRatio());
    EXPECT_EQ(columns[3].toInt(), bitmapSide);
    EXPECT_NEAR(columns[12].toDouble(), bitmapSide / (2000.0 / 300), 1) << "pixels per inch of the picture";
    ASSERT_EQ(QProcess::execute(extractor,
                  { QStringLiteral("-png"), dialogs.pdfFile, folder.filePath(QStringLiteral("picture")) }),
        0);
    const QImage picture(folder.filePath(QStringLiteral("picture-000.png")));
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    EXPECT_LE(colours.size(), 16) << "the page's picture has the 16 standard colours at most";
    EXPECT_GE(colours.size(), 2);
}

// A 768-pixel screen, and a 1440-pixel one whose grid is wider than PrintRect.
INSTANTIATE_TEST_SUITE_P(ScreenHeights, WindowPrint, ::testing::Values(768, 1440));

} // namespace
} // namespace sudoku

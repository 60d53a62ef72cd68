// Extra > Show Steps and Hint in the real window on the offscreen platform:
// the panel beside the board, its lines, the cells a selected step marks,
// and the board's pixels, size and print left as they were.

#include "board_surface.h"
#include "fake_dialogs.h"
#include "form_driver.h"
#include "guide_window.h"
#include "key_table.h"
#include "loop_techniques.h"
#include "qt_printers.h"
#include "steps_panel.h"
#include "technique_registry.h"
#include "techniques/technique_table.h"
#include "tfrm_sudoku.h"
#include "window_dialogs.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QWindow>

#include <cmath>

#include <gtest/gtest.h>

namespace sudoku {
namespace {

// The steps panel needs no dialog; an error box would be a fault.
constexpr int ScreenHeight = 768; // CellSize 63, outer size 611 x 671

// The scan after a 5 typed into r1c1 on an empty board: the 20 cells that
// see it, in the panel's plain words.
const QString ScanOfTheFive
    = QString::fromUtf8("r1c2 ≠ 5, r1c3 ≠ 5, r1c4 ≠ 5, r1c5 ≠ 5, r1c6 ≠ 5, r1c7 ≠ 5, r1c8 ≠ 5, r1c9 ≠ 5, "
                        "r2c1 ≠ 5, r2c2 ≠ 5, r2c3 ≠ 5, r3c1 ≠ 5, r3c2 ≠ 5, r3c3 ≠ 5, r4c1 ≠ 5, r5c1 ≠ 5, "
                        "r6c1 ≠ 5, r7c1 ≠ 5, r8c1 ≠ 5, r9c1 ≠ 5 Candidate Scan: seen by the 5 in r1c1");

// Stops with many candidates left: the techniques are stuck.
constexpr std::string_view StuckPuzzle
    = "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..";

class StepsPanelWindow : public ::testing::Test
{
protected:
    StepsPanelWindow()
        : window(dialogs, ScreenHeight)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~StepsPanelWindow() override
    {
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QTreeView* view() { return window.findChild<QTreeView*>(QStringLiteral("stepsView")); }
    QAbstractItemModel* model() { return view()->model(); }
    QWidget* panel() { return window.findChild<QWidget*>(QStringLiteral("stepsPanel")); }

    // A key pressed and released on the board, as the user types it.
    void tapKey(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
    void selectCell(int cell)
    {
        QTest::mouseClick(&window.surface(), Qt::LeftButton, {},
            QPoint(10 + ((cell - 1) % 9) * 63 + 31, 10 + ((cell - 1) / 9) * 63 + 31));
    }
    void type(int cell, int digit)
    {
        selectCell(cell);
        tapKey(Qt::Key(Qt::Key_0 + digit));
    }
    void typeGivens(std::string_view board)
    {
        for (int cell = 1; cell <= 81; ++cell) {
            if (isDigitChar(board[cell - 1]))
                type(cell, board[cell - 1] - '0');
        }
    }

    // The panel's lines: the entries, or the steps of one entry.
    QStringList lines(const QModelIndex& parent = {})
    {
        QStringList texts;
        for (int row = 0; row < model()->rowCount(parent); ++row)
            texts << model()->index(row, 0, parent).data().toString();
        return texts;
    }
    QModelIndex entry(int row) { return model()->index(row, 0); }
    QModelIndex step(int entryRow, int row) { return model()->index(row, 0, entry(entryRow)); }
    // A click on a line, as the user selects it.
    void clickLine(const QModelIndex& index)
    {
        view()->scrollTo(index);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(index).center());
    }

    // What the board shows, marks included, against what its surface holds.
    QImage shown() { return window.surface().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage surfaceImage() { return window.surface().image().convertToFormat(QImage::Format_RGB32); }
    static QColor at(const QImage& image, double x, double y)
    {
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
    }
    // The middle of the outline's left and top sides in a cell.
    static std::array<QColor, 2> outline(const QImage& image, int cell)
    {
        const int left = 10 + ((cell - 1) % 9) * 63;
        const int top = 10 + ((cell - 1) / 9) * 63;
        return { at(image, left + 3, top + 31), at(image, left + 31, top + 3) };
    }
    static int count(const QImage& image, const QColor& color)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == color;
        return n;
    }

    FakeDialogs dialogs; // answers no question: every dialog is cancelled
    TFrmSudoku window;
};

TEST_F(StepsPanelWindow, ShowStepsGrowsTheWindowBesideAnUnchangedBoard)
{
    EXPECT_FALSE(panel()->isVisible()) << "hidden at start";
    EXPECT_FALSE(action("miShowSteps")->isChecked());
    type(1, 5); // a digit, candidates and the selection frame on cell 2
    QCoreApplication::processEvents();
    const QImage board = surfaceImage();
    const QSize windowSize = window.size();
    const QRect surface = window.surface().geometry();

    action("miShowSteps")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(action("miShowSteps")->isChecked());
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(window.size(), windowSize + QSize(StepsPanelWidth, 0));
    EXPECT_EQ(window.outerWidth(), 611) << "the resize rule's width is the board's";
    EXPECT_EQ(window.outerHeight(), 671);
    EXPECT_EQ(window.form().metrics().CellSize, 63);
    EXPECT_EQ(window.surface().geometry(), surface);
    EXPECT_EQ(
        panel()->geometry(), QRect(surface.right() + 1, surface.top(), StepsPanelWidth, surface.height()));
    window.surface().repaint();
    EXPECT_TRUE(surfaceImage() == board) << "the frame on cell 2 and every other pixel stay";
    EXPECT_TRUE(shown() == board);

    // The resize rule still holds for the board's part.
    window.resize(900 + StepsPanelWidth, 887 - NominalFrameHeight);
    EXPECT_EQ(window.outerHeight(), 887);
    EXPECT_EQ(window.outerWidth(), 827);
    EXPECT_EQ(window.width(), 827 - NominalFrameWidth + StepsPanelWidth);
    EXPECT_EQ(window.surface().width(), 827 - NominalFrameWidth);
    window.resize(windowSize + QSize(StepsPanelWidth, 0));
    EXPECT_EQ(window.outerWidth(), 611);

    type(3, 7);
    QCoreApplication::processEvents();
    const QImage typed = surfaceImage();
    action("miShowSteps")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(action("miShowSteps")->isChecked());
    EXPECT_EQ(window.size(), windowSize);
    EXPECT_EQ(window.surface().geometry(), surface);
    window.surface().repaint();
    EXPECT_TRUE(surfaceImage() == typed);
}

TEST_F(StepsPanelWindow, ListsEveryActionSinceStartWithItsSteps)
{
    type(1, 5);
    tapKey(Qt::Key_CapsLock);
    selectCell(11);
    tapKey(Qt::Key_3); // candidate 3 off
    tapKey(Qt::Key_CapsLock);
    type(41, 7);

    // Opened afterwards, the panel tells the story from the start.
    action("miShowSteps")->trigger();
    EXPECT_EQ(lines(),
        QStringList({ "New", "5 typed in r1c1", "candidate 3 switched off in r2c2", "7 typed in r5c5" }));
    const QStringList typed = lines(entry(1));
    ASSERT_GE(typed.size(), 2);
    EXPECT_EQ(typed[0], "r1c1 = 5 (typed)");
    EXPECT_EQ(typed[1],
        QString::fromUtf8(
            "r1c2 ≠ 5, r1c3 ≠ 5, r1c4 ≠ 5, \u2026 (20 changes) Candidate Scan: seen by the 5 in r1c1"));
    EXPECT_EQ(typed.size(), 1 + 1) << "the 5, and one line for the 20 cells that see it";
    // The full list is one selection (or tooltip) away.
    EXPECT_EQ(step(1, 1).data(Qt::ToolTipRole).toString(), ScanOfTheFive);
    EXPECT_EQ(lines(entry(2)), QStringList({ QString::fromUtf8("r2c2 ≠ 3 (toggled)") }));

    // Further actions are added while the panel is open.
    type(81, 9);
    EXPECT_EQ(lines().size(), 5);
    EXPECT_EQ(lines().back(), "9 typed in r9c9");
    EXPECT_EQ(lines(entry(4)).value(0), "r9c9 = 9 (typed)");

    action("miNew")->trigger();
    EXPECT_EQ(lines(), QStringList({ "New" }));
}

TEST_F(StepsPanelWindow, TheNewestLineStaysInView)
{
    action("miShowSteps")->trigger();
    typeGivens(StuckPuzzle);
    view()->expandAll(); // each key with its lines
    action("miCont")->trigger();
    const QModelIndex last = entry(model()->rowCount() - 1);
    ASSERT_GT(view()->verticalScrollBar()->maximum(), 0) << "more lines than the panel holds";
    EXPECT_EQ(view()->verticalScrollBar()->value(), view()->verticalScrollBar()->maximum());
    EXPECT_TRUE(view()->viewport()->rect().contains(view()->visualRect(last)));
}

// The hint line and the box of the selected line take room from the list:
// the newest lines stay in view all the same, and so does the selected one.
TEST_F(StepsPanelWindow, TheNewestLineStaysInViewWhenTheHintOrTheSelectedLineComes)
{
    action("miShowSteps")->trigger();
    typeGivens(StuckPuzzle);
    view()->expandAll();
    view()->scrollToBottom();
    QCoreApplication::processEvents();
    // The bottom line: the last step of the last entry.
    const QModelIndex lastEntry = entry(model()->rowCount() - 1);
    ASSERT_GT(model()->rowCount(lastEntry), 0);
    const QModelIndex last = model()->index(model()->rowCount(lastEntry) - 1, 0, lastEntry);
    const auto newestInView = [&] {
        QCoreApplication::processEvents();
        return view()->verticalScrollBar()->value() == view()->verticalScrollBar()->maximum()
            && view()->viewport()->rect().contains(view()->visualRect(last));
    };
    ASSERT_GT(view()->verticalScrollBar()->maximum(), 0) << "more lines than the panel holds";
    ASSERT_TRUE(newestInView());

    action("miHint")->trigger();
    action("miHint")->trigger(); // the whole deduction: a longer line
    ASSERT_FALSE(window.stepsPanel().hintText().isEmpty());
    EXPECT_TRUE(newestInView()) << "after the hint line came";

    // A line near the bottom selected: its box comes below the list.
    const QModelIndex lastStep = step(model()->rowCount() - 2, 0);
    ASSERT_TRUE(lastStep.isValid());
    clickLine(lastStep);
    ASSERT_FALSE(window.stepsPanel().selectedText().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(view()->viewport()->rect().contains(view()->visualRect(lastStep)));
    EXPECT_TRUE(newestInView()) << "after the selected line's box came";
}

// Entries an Undo took back are grey, yet as readable as text must be.
TEST_F(StepsPanelWindow, UndoneEntriesAreGreyAndReadable)
{
    const auto luminance = [](const QColor& c) {
        const auto linear
            = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    action("miShowSteps")->trigger();
    type(1, 5);
    action("miUndo")->trigger();
    const QVariant ink = entry(1).data(Qt::ForegroundRole);
    ASSERT_TRUE(ink.canConvert<QBrush>());
    const QColor grey = ink.value<QBrush>().color();
    const QColor text = view()->palette().color(QPalette::Text);
    const QColor base = view()->palette().color(QPalette::Base);
    const double contrast = (std::max(luminance(grey), luminance(base)) + 0.05)
        / (std::min(luminance(grey), luminance(base)) + 0.05);
    EXPECT_GE(contrast, 4.5);
    EXPECT_NE(grey, text) << "still told apart from the entries that stand";
    EXPECT_GT(luminance(grey), luminance(text) + 0.05);
}

// The list can take the keyboard (Tab) and is then worked by keys: they move
// the selection and leave the board alone. Escape gives the board its keys
// back; a click on a line leaves them with the board.
TEST_F(StepsPanelWindow, TheListTakesTheKeyboardWithTabAndGivesItBack)
{
    action("miShowSteps")->trigger();
    type(1, 5);
    type(41, 7);
    clickLine(entry(0));
    EXPECT_NE(QApplication::focusWidget(), view()) << "a click leaves the keys with the board";
    EXPECT_TRUE(view()->focusPolicy() & Qt::TabFocus);
    const std::string before = dumpState(window.form());
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view());
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(view()->currentIndex(), entry(2)) << "Down moves down the list";
    EXPECT_EQ(dumpState(window.form()), before) << "and types nothing on the board";
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_NE(QApplication::focusWidget(), view());
    tapKey(Qt::Key_3);
    EXPECT_NE(dumpState(window.form()), before) << "the board has its keys again";
}

// The panel's parts have names a screen reader says.
TEST_F(StepsPanelWindow, ThePanelsPartsHaveNames)
{
    action("miShowSteps")->trigger();
    for (QWidget* part : panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(part->accessibleName().isEmpty()) << part->objectName().toStdString();
    EXPECT_FALSE(panel()->accessibleName().isEmpty());
}

// Maximized, the window is wider than board and panel: the panel lies
// against the board and takes the rest, with no white band between.
TEST_F(StepsPanelWindow, MaximizedThePanelLiesAgainstTheBoard)
{
    action("miShowSteps")->trigger();
    const QSize normal = window.size();
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() != normal; }));
    QCoreApplication::processEvents();
    const int boardWidth
        = constrainedWindowSize(window.outerHeight(), window.form().minimumOuterHeight()).outerWidth
        - NominalFrameWidth;
    const int expected = std::min(boardWidth, window.width() - StepsPanelWidth);
    EXPECT_EQ(window.surface().width(), expected);
    EXPECT_EQ(panel()->geometry().left(), expected);
    EXPECT_EQ(panel()->geometry().right(), window.width() - 1);
    EXPECT_EQ(window.outerWidth(), expected + NominalFrameWidth);

    window.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == normal; }));
    EXPECT_EQ(panel()->geometry().width(), StepsPanelWidth);
    EXPECT_EQ(window.outerWidth(), 611);
}

TEST_F(StepsPanelWindow, PixelsOfTheCellsASelectedStepMarks)
{
    type(1, 5);
    type(81, 9);
    action("miShowSteps")->trigger();
    QCoreApplication::processEvents();
    const QImage board = surfaceImage();
    const QImage printed = window.printBitmap();

    view()->expand(entry(1));
    clickLine(step(1, 1)); // r1c2-5, ... seen by the 5 in r1c1
    ASSERT_EQ(view()->currentIndex(), step(1, 1));
    EXPECT_EQ(window.stepsPanel().selectedText(), ScanOfTheFive);
    QImage marked = shown();
    for (const int cell : { 2, 3, 9, 10, 21, 73 }) // every cell it changes
        EXPECT_EQ(outline(marked, cell), (std::array { ChangedCellMark, ChangedCellMark })) << cell;
    EXPECT_EQ(outline(marked, 1), (std::array { JustifyingCellMark, JustifyingCellMark }));
    EXPECT_EQ(outline(marked, 13), outline(board, 13)) << "no other cell is marked";
    for (const int cell : { 1, 2 }) { // grid lines and frame are left as they are
        const int left = 10 + (cell - 1) * 63;
        for (const int x : { left, left + 1, left + 62, left + 63, left + 64 })
            EXPECT_EQ(at(marked, x, 40), at(board, x, 40)) << x;
        EXPECT_EQ(at(marked, left + 30, 9), at(board, left + 30, 9));
        EXPECT_EQ(at(marked, left + 30, 11), at(board, left + 30, 11));
    }
    EXPECT_TRUE(surfaceImage() == board) << "the marks are not drawn into the surface";

    // Never printed.
    const QImage print = window.printBitmap();
    EXPECT_TRUE(print == printed);
    EXPECT_EQ(count(print, ChangedCellMark), 0);

    // Another line moves the marks.
    view()->expand(entry(2));
    clickLine(step(2, 1)); // the 9 in r9c9 seen from its row, column and box
    marked = shown();
    EXPECT_TRUE(step(2, 1).data().toString().endsWith("Candidate Scan: seen by the 9 in r9c9"));
    EXPECT_EQ(outline(marked, 80), (std::array { ChangedCellMark, ChangedCellMark }));
    EXPECT_EQ(outline(marked, 81), (std::array { JustifyingCellMark, JustifyingCellMark }));
    EXPECT_EQ(outline(marked, 2), outline(board, 2));
    EXPECT_EQ(outline(marked, 1), outline(board, 1));

    // An entry's own line marks nothing.
    clickLine(entry(0));
    EXPECT_TRUE(shown() == board);

    // Closing the panel takes the marks away for good.
    clickLine(step(1, 1));
    ASSERT_FALSE(shown() == board);
    action("miShowSteps")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown() == board);
    EXPECT_TRUE(window.surface().marks().empty());
    action("miShowSteps")->trigger();
    EXPECT_FALSE(view()->selectionModel()->hasSelection());
    EXPECT_TRUE(shown() == board);
}

TEST_F(StepsPanelWindow, ALinkOfATrialsProofMarksItsCellAndThoseBeforeIt)
{
    typeGivens(".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.");
    action("miCont")->trigger();
    action("miShowSteps")->trigger();
    QCoreApplication::processEvents();
    const QImage board = surfaceImage();
    const QModelIndex cont = entry(model()->rowCount() - 1);
    view()->expand(cont);
    const QModelIndex trial = model()->index(0, 0, cont);
    view()->expand(trial);
    const QModelIndex link = model()->index(2, 0, trial);
    clickLine(link);
    ASSERT_EQ(view()->currentIndex(), link);
    EXPECT_EQ(window.stepsPanel().selectedText(), "r8c1 = 1 (Naked Single)");
    const QImage marked = shown();
    EXPECT_EQ(outline(marked, 64), (std::array { ChangedCellMark, ChangedCellMark })); // r8c1
    EXPECT_EQ(outline(marked, 1), (std::array { JustifyingCellMark, JustifyingCellMark })); // r1c1
    EXPECT_EQ(outline(marked, 22), (std::array { JustifyingCellMark, JustifyingCellMark })); // r3c4
    EXPECT_EQ(outline(marked, 67), outline(board, 67)) << "a link after it is not marked";

    // The trial's own line marks the cell it decided and every cell of its proof.
    clickLine(trial);
    EXPECT_EQ(outline(shown(), 1), (std::array { ChangedCellMark, ChangedCellMark }));
    for (const int cell : { 22, 64, 67 })
        EXPECT_EQ(outline(shown(), cell), (std::array { JustifyingCellMark, JustifyingCellMark })) << cell;
}

TEST_F(StepsPanelWindow, MarksStayWhileTheLogGrowsAndGoWithANewPuzzle)
{
    action("miShowSteps")->trigger();
    type(1, 5);
    view()->expand(entry(1));
    clickLine(step(1, 1));
    type(41, 7);
    EXPECT_EQ(view()->currentIndex(), step(1, 1));
    EXPECT_TRUE(view()->isExpanded(entry(1))) << "the list grows; it does not start over";
    EXPECT_EQ(outline(shown(), 2)[0], ChangedCellMark);

    action("miNew")->trigger();
    EXPECT_FALSE(view()->selectionModel()->hasSelection());
    EXPECT_EQ(window.stepsPanel().selectedText(), QString());
    EXPECT_TRUE(window.surface().marks().empty());
    EXPECT_TRUE(shown() == surfaceImage());
}

// Qt's model checker watches every change of the list while the log grows
// (also within the last entry), Undo marks entries and New starts over.
QStringList modelFailures;

void collectModelFailures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && QLatin1String(context.category ? context.category : "") == "qt.modeltest")
        modelFailures << message;
}

TEST_F(StepsPanelWindow, TheListKeepsQtsModelRulesAsTheLogChanges)
{
    modelFailures.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectModelFailures);
    {
        QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        action("miShowSteps")->trigger();
        type(1, 5);
        view()->expand(entry(1));
        typeGivens(StuckPuzzle.substr(0, 40));
        action("miUndo")->trigger();
        action("miCont")->trigger();
        action("miNew")->trigger();
        type(81, 9);
        EXPECT_EQ(lines(), QStringList({ "New", "9 typed in r9c9" }));
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(modelFailures.isEmpty()) << modelFailures.join("\n").toStdString();
}

// The list follows the log by inserting what was added, steps of an entry
// shown before included, and starts over only when the log did.
TEST(StepsModel, InsertsWhatTheLogAddedAndStartsOverOnlyWithIt)
{
    ActionLog log;
    log.setEnabled(true);
    log.startFresh({ .action = UserAction::New });
    StepsModel model(log);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const auto placed = [](int cell, int digit) {
        return Step { .kind = StepKind::Placement,
            .technique = StepCause::Typed,
            .cell = std::uint8_t(cell),
            .digit = std::uint8_t(digit) };
    };

    EXPECT_TRUE(model.refresh());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_FALSE(model.refresh()) << "nothing changed";

    log.begin({ .action = UserAction::Digit, .cell = 1, .digit = 5 });
    log.record(placed(1, 5));
    EXPECT_TRUE(model.refresh());
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_FALSE(inserted.at(0).at(0).value<QModelIndex>().isValid()) << "an entry";
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 1);

    // More steps for the entry already shown.
    log.record(placed(2, 6));
    EXPECT_TRUE(model.refresh());
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted.at(1).at(0).value<QModelIndex>(), model.index(1, 0));
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 1);
    EXPECT_EQ(model.index(1, 0, model.index(1, 0)).data().toString(), "r1c2 = 6 (typed)");
    EXPECT_EQ(resets.count(), 1);

    log.startFresh({ .action = UserAction::New });
    EXPECT_TRUE(model.refresh());
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
}

TEST_F(StepsPanelWindow, KeysStillTypeOnTheBoardWhileALineIsSelected)
{
    action("miShowSteps")->trigger();
    type(1, 5);
    view()->expand(entry(1));
    clickLine(step(1, 1));
    selectCell(41);
    QTest::keyClick(window.windowHandle(), Qt::Key_Down); // types 2, as keypad 2 with Num Lock off
    QTest::keyClick(window.windowHandle(), Qt::Key_4);
    EXPECT_EQ(window.form().state().Board(41), '2');
    EXPECT_EQ(window.form().state().Board(42), '4');
    EXPECT_EQ(view()->currentIndex(), step(1, 1)) << "the list takes no keys";
}

TEST_F(StepsPanelWindow, UndoGreysTheEntriesItTookBack)
{
    action("miShowSteps")->trigger();
    type(1, 5);
    type(41, 7);
    action("miUndo")->trigger();
    EXPECT_EQ(lines(), QStringList({ "New", "5 typed in r1c1", "7 typed in r5c5", "Undo" }));
    const auto colour
        = [](const QModelIndex& index) { return index.data(Qt::ForegroundRole).value<QBrush>().color(); };
    EXPECT_EQ(colour(entry(2)), UndoneText);
    EXPECT_EQ(colour(step(2, 0)), UndoneText);
    EXPECT_FALSE(entry(1).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(entry(3).data(Qt::ForegroundRole).isValid());
    EXPECT_TRUE(window.form().state().isEmpty(41));
}

// The outlines of a selected step go when an Undo takes its entry back;
// those of a step the Undo leaves stay.
TEST_F(StepsPanelWindow, UndoDropsTheOutlinesOfTheSelectedStepItTookBack)
{
    type(1, 5);
    type(81, 9);
    action("miShowSteps")->trigger();
    QCoreApplication::processEvents();
    const QImage board = surfaceImage();

    view()->expand(entry(1));
    clickLine(step(1, 1)); // the scan of the 5 in r1c1, which the Undo leaves
    const QImage kept = shown();
    ASSERT_EQ(outline(kept, 1)[0], JustifyingCellMark);
    action("miUndo")->trigger(); // takes back the 9 in r9c9
    EXPECT_EQ(outline(shown(), 1)[0], JustifyingCellMark) << "not its step: the outlines stay";
    EXPECT_FALSE(window.surface().marks().empty());

    type(81, 9);
    view()->expand(entry(4));
    clickLine(step(4, 1)); // the scan of the 9 in r9c9
    ASSERT_EQ(outline(shown(), 81)[0], JustifyingCellMark);
    action("miUndo")->trigger();
    EXPECT_TRUE(window.surface().marks().empty()) << "its step was undone";
    EXPECT_EQ(outline(shown(), 81), outline(board, 81));
}

TEST_F(StepsPanelWindow, HintOpensThePanelAndMarksTheNextStep)
{
    action("miManual")->trigger(); // nothing is applied: the candidates lag behind
    type(1, 5);
    EXPECT_FALSE(panel()->isVisible());
    action("miHint")->trigger();
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(action("miShowSteps")->isChecked());
    // The first Hint says where to look and which technique, and outlines
    // that place only.
    EXPECT_EQ(window.stepsPanel().hintText(), "Hint: Look at r1c1: Candidate Scan");
    EXPECT_EQ(outline(shown(), 1)[0], JustifyingCellMark);
    EXPECT_NE(outline(shown(), 2)[0], ChangedCellMark);
    // Asked again, the whole deduction.
    action("miHint")->trigger();
    const QString hint = window.stepsPanel().hintText();
    EXPECT_EQ(hint, "Hint: " + ScanOfTheFive);
    EXPECT_EQ(outline(shown(), 2)[0], ChangedCellMark);
    EXPECT_EQ(outline(shown(), 73)[0], ChangedCellMark);
    EXPECT_EQ(outline(shown(), 1)[0], JustifyingCellMark);
    EXPECT_TRUE(window.form().state().Candidates(2, 5)) << "a hint takes no step";

    // The board changes: the hint is out of date and goes with its marks.
    type(41, 7);
    EXPECT_EQ(window.stepsPanel().hintText(), QString());
    EXPECT_TRUE(window.surface().marks().empty());
}

// Where the solving loop is stuck, the hint names the simplest human
// technique that gives a move, and marks its cells.
TEST_F(StepsPanelWindow, HintNamesAHumanTechniqueWhereTheLoopIsStuck)
{
    typeGivens(StuckPuzzle);
    action("miHint")->trigger();
    action("miHint")->trigger(); // the second says the whole deduction
    const QString hint = window.stepsPanel().hintText();
    const Hint expected = window.form().hint();
    ASSERT_EQ(expected.kind, Hint::Kind::Technique);
    ASSERT_TRUE(expected.deduction.has_value());
    EXPECT_FALSE(expected.deduction->byLoop);
    EXPECT_EQ(hint, QString::fromStdString("Hint: " + expected.text));
    EXPECT_EQ(outline(shown(), expected.changedCells.front())[0], ChangedCellMark);
    ASSERT_FALSE(expected.justifyingCells.empty());
    EXPECT_EQ(outline(shown(), expected.justifyingCells.front())[0], JustifyingCellMark);
    // Closing the panel takes the hint and its marks away.
    action("miShowSteps")->trigger();
    EXPECT_TRUE(window.surface().marks().empty());
    EXPECT_EQ(window.stepsPanel().hintText(), QString());
}

// The list folds a long change list and a chain of more than one single;
// the whole line stays one selection (or tooltip) away.
TEST(StepsModel, FoldsLongChangeListsAndChainsOnly)
{
    const auto eliminations = [](std::initializer_list<int> cells) {
        std::vector<Change> changes;
        for (const int cell : cells)
            changes.push_back({ Change::Kind::Elimination, std::uint8_t(cell), 6 });
        return changes;
    };
    LogLine pointing;
    pointing.deduction = { .technique = &human::Pointing,
        .changes = eliminations({ 4, 5, 6, 7, 8, 9 }),
        .cells = { 1, 3 },
        .digits = { 6 },
        .units = { { UnitKind::Box, 0 }, { UnitKind::Row, 0 } },
        .byLoop = true };
    EXPECT_EQ(foldedLineText(pointing),
        "r1c4 \u2260 6, r1c5 \u2260 6, r1c6 \u2260 6, \u2026 (6 changes) Pointing: in box 1, the digit 6 "
        "lies only in r1c1 and r1c3, both in row 1");
    // Five changes stay whole: "…" and "(5 changes)" take more room than
    // the two changes they would stand for.
    for (const auto& few : { eliminations({ 4, 5, 6, 7 }), eliminations({ 4, 5, 6, 7, 8 }) }) {
        pointing.deduction.changes = few;
        EXPECT_EQ(foldedLineText(pointing), lineText(pointing, Words::Plain));
    }

    // 3 in r1c1 => r1c2=5 => r1c4=7 => r1c3 has no candidate.
    LogLine trial;
    trial.deduction = { .technique = &TrialTechnique,
        .changes = { { Change::Kind::Elimination, 1, 3 }, { Change::Kind::Placement, 1, 8 } },
        .cells = { 1 },
        .digits = { 3, 8 } };
    InferenceGraph& proof = trial.deduction.graph;
    proof.chain(1, 3, true, LinkKind::Premise);
    proof.chain(2, 5, true, LinkKind::Forced);
    proof.chain(4, 7, true, LinkKind::Forced, { UnitKind::Row, 0 });
    proof.add({ .kind = NodeKind::Contradiction,
        .cells = { 3 },
        .on = false,
        .link = LinkKind::Forced,
        .from = 2 });
    EXPECT_EQ(lineText(trial),
        "r1c1-3, r1c1=8 Trial: 3 in r1c1 => r1c2=5 (Naked Single) => r1c4=7 (Hidden Single in row 1) => r1c3 "
        "has no candidate");
    EXPECT_EQ(lineText(trial, Words::Plain),
        "r1c1 \u2260 3, r1c1 = 8 Trial: 3 in r1c1 => r1c2 = 5 (Naked Single) => r1c4 = 7 (Hidden Single in "
        "row 1) => r1c3 has no candidate");
    EXPECT_EQ(foldedLineText(trial),
        "r1c1 \u2260 3, r1c1 = 8 Trial: 3 in r1c1 => \u2026 2 singles \u2026 => r1c3 has no candidate");
    proof.nodes.erase(proof.nodes.begin() + 2);
    EXPECT_EQ(foldedLineText(trial), lineText(trial, Words::Plain));

    LogLine typed;
    typed.step = { .kind = StepKind::Placement, .technique = StepCause::Typed, .cell = 1, .digit = 5 };
    EXPECT_EQ(foldedLineText(typed), "r1c1 = 5 (typed)");
    EXPECT_EQ(lineText(typed), "r1c1=5 (typed)");
}

// A line too long for the list is cut with one "…" at its end, even where
// the cut falls just after the fold's own "…" (where Qt's plain cut ends in
// two).
TEST(StepsModel, ALineCutShortEndsInOneEllipsis)
{
    const QString line = QString::fromUtf8("r1c1=1, r2c3=4, r4c5=6, \u2026 (12 changes) Trial: 7 in r1c1 => "
                                           "\u2026 3 singles \u2026 => column 6 has "
                                           "no place for 3");
    const QFontMetrics metrics(QApplication::font());
    const QChar ellipsis(0x2026);
    const auto endsInTwo = [&](QString text) {
        if (!text.endsWith(ellipsis))
            return false;
        text.chop(1);
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return text.endsWith(ellipsis);
    };
    bool plainEndsInTwo = false;
    for (int room = 2 * metrics.horizontalAdvance(ellipsis); room < metrics.horizontalAdvance(line); ++room) {
        plainEndsInTwo = plainEndsInTwo || endsInTwo(metrics.elidedText(line, Qt::ElideRight, room));
        const QString cut = lineCutToFit(line, metrics, room);
        EXPECT_FALSE(endsInTwo(cut)) << room << ": " << cut.toStdString();
        EXPECT_TRUE(cut.endsWith(ellipsis)) << room;
        EXPECT_LE(metrics.horizontalAdvance(cut), room) << room;
    }
    EXPECT_TRUE(plainEndsInTwo) << "the fault this guards against";
    EXPECT_EQ(lineCutToFit(line, metrics, metrics.horizontalAdvance(line)), line)
        << "a line that fits stays whole";
}

// A trial's proof folds open under its line, one link a row, and the list
// keeps Qt's model rules with the third level.
TEST(StepsModel, ATrialsProofLiesUnderItsLine)
{
    SudokuForm form;
    form.setActionLogEnabled(true);
    startUp(form);
    // Euler's puzzle 7: the techniques stop, Continue's first trial solves it.
    enterGivens(form, ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.");
    form.miContClick();
    modelFailures.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectModelFailures);
    {
        StepsModel model(form.actionLog());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        model.refresh();
        const QModelIndex cont = model.index(model.rowCount() - 1, 0);
        ASSERT_EQ(cont.data().toString(), "Continue");
        const QModelIndex trial = model.index(0, 0, cont);
        EXPECT_EQ(trial.data().toString(),
            "r1c1 = 1 Trial: 7 in r1c1 => \u2026 3 singles \u2026 => column 6 has no place for 3");
        QStringList links;
        for (int row = 0; row < model.rowCount(trial); ++row)
            links << model.index(row, 0, trial).data().toString();
        EXPECT_EQ(links,
            QStringList({ "7 in r1c1", "r3c4 = 7 (Hidden Single in row 3)", "r8c1 = 1 (Naked Single)",
                "r8c4 = 3 (Naked Single)", "column 6 has no place for 3" }));
        const QModelIndex link = model.index(2, 0, trial);
        EXPECT_EQ(model.parent(link), trial);
        std::size_t at = 0;
        EXPECT_EQ(model.proofAt(link, &at), model.lineAt(trial));
        EXPECT_EQ(at, 2u);
        EXPECT_EQ(model.lineAt(link), nullptr);
        // The rest of the solution has no proof to fold.
        EXPECT_EQ(model.rowCount(model.index(1, 0, cont)), 0);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(modelFailures.isEmpty()) << modelFailures.join("\n").toStdString();
}

} // namespace
} // namespace sudoku

namespace sudoku {
namespace {

// Help > Commands and Techniques: the added commands and every technique of
// the registry with its description, on a page that leaves the window free.
TEST_F(StepsPanelWindow, TheGuideListsTheCommandsAndEveryTechnique)
{
    action("miGuide")->trigger();
    GuideWindow* guide = window.guideWindow();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->isModal());
    const QString text = guide->browser()->toPlainText();
    for (const char* command :
        { "File > Print Puzzles", "File > Print Puzzle", "Edit > Paste Puzzle", "Edit > Copy Puzzle",
            "Edit > Copy Pencil Marks", "Extra > Check Puzzle", "Extra > Show Steps", "Extra > Hint",
            "Extra > Apply Hint", "Extra > Reveal Cell", "Extra > Mark Givens", "Extra > New Puzzle" })
        EXPECT_TRUE(text.contains(QString::fromLatin1(command))) << command;
    for (const TechniqueInfo* technique : techniqueRegistry()) {
        EXPECT_TRUE(
            text.contains(QString::fromUtf8(technique->name.data(), qsizetype(technique->name.size()))))
            << technique->name;
        EXPECT_TRUE(text.contains(
            QString::fromUtf8(technique->description.data(), qsizetype(technique->description.size()))))
            << technique->name;
    }
}

// A hint that names a technique offers its description; the link opens the
// guide at it. A hint of the solving loop's singles does too; a Solved hint
// names none.
TEST_F(StepsPanelWindow, TheHintAsksWhatItsTechniqueIsAndTheLinkOpensTheGuideThere)
{
    typeGivens(StuckPuzzle);
    action("miHint")->trigger();
    const Hint expected = window.form().hint();
    ASSERT_EQ(expected.kind, Hint::Kind::Technique);
    const std::string name(expected.deduction->technique->name);
    EXPECT_TRUE(window.stepsPanel().whatIsText().contains(QString::fromStdString("What is " + name + "?")))
        << window.stepsPanel().whatIsText().toStdString();
    auto* link = window.findChild<QLabel*>(QStringLiteral("whatIsLink"));
    ASSERT_NE(link, nullptr);
    emit link->linkActivated(QString::fromStdString(name));
    ASSERT_NE(window.guideWindow(), nullptr);
    EXPECT_TRUE(window.guideWindow()->isVisible());
    // Scrolled down to the technique, past the commands.
    EXPECT_GT(window.guideWindow()->browser()->verticalScrollBar()->value(), 0);

    action("miShowSteps")->trigger(); // closing the panel takes the hint away
    EXPECT_TRUE(window.stepsPanel().whatIsText().isEmpty());
}

} // namespace
} // namespace sudoku

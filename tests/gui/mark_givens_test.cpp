// Extra > Mark Givens in the real window on the offscreen platform: digits
// typed with key events, pasted, dropped or opened are drawn in navy while it
// is on, the helper's stay red; off, the surface is pixel for pixel that of a
// window that never had it; the printed picture shows what the screen shows.

#include "board_surface.h"
#include "fake_dialogs.h"
#include "form_driver.h"
#include "puzzle_file.h"
#include "qt_canvas.h"
#include "tfrm_sudoku.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

namespace sudoku {
namespace {

// The helper solves this one while its givens are typed; it fills the 5 of
// r9c3 and the 3 of r9c7 before their keys come.
constexpr std::string_view Easy
    = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
constexpr std::string_view EasySolved
    = "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
// The helper stops on this one (top95 no. 4); Continue solves it.
constexpr std::string_view NeedsContinue
    = "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....";

const QColor Red(255, 0, 0), Navy(0, 0, 128);

// A window as the user has it, with the user's own events.
struct UsersWindow
{
    UsersWindow()
        : window(dialogs, DriverScreenHeight)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    void selectCell(int cell)
    {
        const Point point = clickPoint(window.form().metrics(), cell);
        QTest::mouseClick(&window.surface(), Qt::LeftButton, {}, QPoint(point.x, point.y));
    }
    // A key pressed and released on the board, as the user types it.
    void tapKey(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
    void typeGivens(std::string_view givens)
    {
        for (int cell = 1; cell <= CellCount; ++cell) {
            const char given = givens[static_cast<std::size_t>(cell - 1)];
            if (!isDigitChar(given))
                continue;
            selectCell(cell);
            tapKey(Qt::Key(Qt::Key_0 + (given - '0')));
        }
    }
    void paste(std::string_view text)
    {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
        action("miPastePuzzle")->trigger();
    }
    // Text dragged onto the middle of the board and dropped there.
    void dropText(std::string_view text)
    {
        QMimeData data;
        data.setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
        const QPoint at(window.width() / 2, window.height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &dropped);
        QCoreApplication::processEvents();
    }
    const QImage& image() { return window.surface().image(); }
    bool placedByUser(int cell) { return window.form().placedByUser(cell); }
    bool filled(int cell) { return !window.form().state().isEmpty(cell); }

    // The device pixels of a cell's inside, clear of its grid lines and frame.
    QRect insideDevicePixels(int cell)
    {
        const Metrics& m = window.form().metrics();
        const QRect logical(m.GridMargin + CellLeft(m, cell) + 3, m.GridMargin + CellTop(m, cell) + 3,
            m.CellSize - 5, m.CellSize - 5);
        const qreal ratio = image().devicePixelRatio();
        return QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
            QPoint(qRound((logical.right() + 1) * ratio) - 1, qRound((logical.bottom() + 1) * ratio) - 1));
    }
    // The cell whose inside holds a device pixel, or 0.
    int cellAt(const QPoint& device)
    {
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (insideDevicePixels(cell).contains(device))
                return cell;
        }
        return 0;
    }

    FakeDialogs dialogs;
    TFrmSudoku window;
};

int count(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Each filled cell shows its digit in navy when it is the user's and in red
// when it is the helper's, and never in the other colour.
void expectInkOfWhoPlacedIt(UsersWindow& w, const QImage& image, const char* when)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!w.filled(cell))
            continue;
        const QRect inside = w.insideDevicePixels(cell);
        const bool users = w.placedByUser(cell);
        EXPECT_GT(count(image, inside, users ? Navy : Red), 20) << when << ": " << cellName(cell);
        EXPECT_EQ(count(image, inside, users ? Red : Navy), 0) << when << ": " << cellName(cell);
    }
}

TEST(MarkGivensWindow, PixelsOfTheUsersDigitsTurnNavyAndNoOthers)
{
    UsersWindow w;
    QAction* item = w.action("miMarkGivens");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked()) << "off at start";

    w.typeGivens(Easy);
    ASSERT_EQ(boardString(w.window.form().state()), EasySolved);
    const QImage off = w.image().copy();
    // A typed given and the helper's cells beside it: r1c3 typed, r1c1 the
    // helper's, r9c3 the helper's though its given's key came later.
    ASSERT_TRUE(w.placedByUser(3));
    ASSERT_FALSE(w.placedByUser(1));
    ASSERT_FALSE(w.placedByUser(75));
    EXPECT_EQ(count(off, w.insideDevicePixels(3), Navy), 0);
    EXPECT_GT(count(off, w.insideDevicePixels(3), Red), 20);

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    const QImage on = w.image().copy();
    expectInkOfWhoPlacedIt(w, on, "on");
    // Only the user's digits changed: every pixel that differs lies inside
    // a cell of the user's, and each of those cells changed.
    ASSERT_EQ(on.size(), off.size());
    QSet<int> changed;
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x) {
            if (on.pixel(x, y) == off.pixel(x, y))
                continue;
            const int cell = w.cellAt(QPoint(x, y));
            ASSERT_TRUE(cell != 0 && w.placedByUser(cell)) << "pixel " << x << "," << y;
            changed.insert(cell);
        }
    }
    for (int cell = 1; cell <= CellCount; ++cell)
        EXPECT_EQ(changed.contains(cell), w.placedByUser(cell)) << cellName(cell);

    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(w.image() == off) << "off again: exactly as before";
}

// The same events in a window that switches Mark Givens on and off again
// and in one that never does: the surfaces are the same after every step.
TEST(MarkGivensWindow, PixelsWithItOffAreThoseOfAWindowThatNeverHadIt)
{
    UsersWindow never;
    UsersWindow switched;
    switched.action("miMarkGivens")->trigger();
    const auto both = [&](const std::function<void(UsersWindow&)>& step, const char* what) {
        step(never);
        step(switched);
        switched.action("miMarkGivens")->trigger(); // off
        EXPECT_TRUE(switched.image() == never.image()) << what;
        switched.action("miMarkGivens")->trigger(); // on for the next step
    };
    both([](UsersWindow& w) { w.typeGivens(Easy.substr(0, 40)); }, "typed givens");
    both(
        [](UsersWindow& w) {
            w.selectCell(3);
            w.tapKey(Qt::Key_Delete);
        },
        "Delete");
    both([](UsersWindow& w) { w.action("miUndo")->trigger(); }, "Undo");
    both([](UsersWindow& w) { w.paste(NeedsContinue); }, "paste");
    both([](UsersWindow& w) { w.action("miCont")->trigger(); }, "Continue");
    ASSERT_EQ(never.window.form().state().PlacedCount(), Solved);

    // Switched off for good, the events that follow draw the same.
    switched.action("miMarkGivens")->trigger();
    for (UsersWindow* w : { &never, &switched }) {
        w->action("miNew")->trigger();
        w->typeGivens(Easy);
        w->action("miUndo")->trigger();
    }
    EXPECT_TRUE(switched.image() == never.image()) << "after New, typing and Undo";
}

// The board of a form drawn on the window's canvas at one cell size and
// device pixel ratio, as the window draws it.
struct CanvasBoard
{
    CanvasBoard(int cellSize, qreal ratio)
    {
        const int outerHeight = 100 + 9 * cellSize;
        form.painter().setCanvas(&canvas);
        form.setAvailableOuterHeight(outerHeight);
        form.FormCreate(DriverScreenHeight);
        canvas.resize(outerHeight, outerHeight, ratio);
        form.FormActivate();
        form.FormPaint(Rect { 0, 0, outerHeight, outerHeight });
    }
    QImage image()
    {
        canvas.finish();
        return canvas.image();
    }
    QtCanvas canvas;
    SudokuForm form;
};

// Where a digit's box reaches into the thick grid line above its cell
// (DigitTop no more than a pixel below GridMargin: cell sizes 42-44, 48-49,
// 54), switching the ink leaves the line whole, on and off.
TEST(MarkGivensCanvas, PixelsOfTheGridStayWholeWhereADigitsBoxTouchesIt)
{
    for (const qreal ratio : { 1.0, 2.0 }) {
        for (const int cellSize : { 42, 43, 44, 48, 49, 54, 63 }) {
            CanvasBoard never(cellSize, ratio);
            CanvasBoard switched(cellSize, ratio);
            ASSERT_EQ(never.form.metrics().CellSize, cellSize);
            for (CanvasBoard* board : { &never, &switched })
                enterGivens(board->form, Easy);
            ASSERT_EQ(boardString(never.form.state()), EasySolved);
            const QImage before = never.image();
            switched.form.miMarkGivensClick();
            const QImage on = switched.image();
            // Only the insides of the cells change; the lines and the frame stay.
            const Metrics& m = never.form.metrics();
            int changedOutside = 0;
            for (int y = 0; y < on.height(); ++y) {
                for (int x = 0; x < on.width(); ++x) {
                    if (on.pixel(x, y) == before.pixel(x, y))
                        continue;
                    const double lx = x / ratio - m.GridMargin;
                    const double ly = y / ratio - m.GridMargin;
                    const double inCellX = lx - std::floor(lx / m.CellSize) * m.CellSize;
                    const double inCellY = ly - std::floor(ly / m.CellSize) * m.CellSize;
                    changedOutside += inCellX < 2 || inCellY < 2 || inCellX >= m.CellSize - 1
                        || inCellY >= m.CellSize - 1;
                }
            }
            EXPECT_EQ(changedOutside, 0) << "cell size " << cellSize << ", ratio " << ratio;
            switched.form.miMarkGivensClick();
            EXPECT_TRUE(switched.image() == before) << "off: cell size " << cellSize << ", ratio " << ratio;
        }
    }
}

// Printing shows what the screen shows: the print bitmap holds the navy and
// the red of the surface where they are, in its 16 colours.
TEST(MarkGivensWindow, PixelsPrintedAsTheScreenShowsThem)
{
    UsersWindow w;
    w.typeGivens(Easy);
    w.action("miMarkGivens")->trigger();
    w.action("miprint")->trigger(); // cancelled: the frame is erased
    const QImage bitmap = w.window.printBitmap();
    expectInkOfWhoPlacedIt(w, bitmap, "printed");
    const QImage& screen = w.image();
    for (int cell = 1; cell <= CellCount; ++cell) {
        const QRect inside = w.insideDevicePixels(cell);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor shown = screen.pixelColor(x, y);
                if (shown == Navy || shown == Red) {
                    ASSERT_EQ(bitmap.pixelColor(x, y), shown) << cellName(cell) << " at " << x << "," << y;
                }
            }
        }
    }
}

// What reaches the board from outside is the user's: a puzzle opened,
// pasted or dropped. A puzzle file does not say who placed a digit, so all
// of an opened board is the user's.
TEST(MarkGivensWindow, OpenedPastedAndDroppedPuzzlesAreTheUsers)
{
    UsersWindow w;
    w.action("miMarkGivens")->trigger();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("solved.sdk"));
    {
        Grid solved;
        for (int cell = 1; cell <= CellCount; ++cell)
            solved.board[std::size_t(cell - 1)] = EasySolved[std::size_t(cell - 1)];
        const std::string bytes = formatPuzzleFile(solved);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    w.dialogs.openAnswers = { path };
    w.action("miOpen")->trigger();
    ASSERT_EQ(boardString(w.window.form().state()), EasySolved);
    for (int cell = 1; cell <= CellCount; ++cell)
        EXPECT_TRUE(w.placedByUser(cell)) << "opened: " << cellName(cell);
    expectInkOfWhoPlacedIt(w, w.image(), "opened");

    w.paste(Easy);
    ASSERT_EQ(boardString(w.window.form().state()), EasySolved);
    EXPECT_TRUE(w.placedByUser(75)) << "pasted: r9c3, filled by the helper before its key";
    expectInkOfWhoPlacedIt(w, w.image(), "pasted");

    w.action("miNew")->trigger();
    w.dropText(Easy);
    ASSERT_EQ(boardString(w.window.form().state()), EasySolved);
    EXPECT_TRUE(w.placedByUser(3));
    EXPECT_FALSE(w.placedByUser(1));
    expectInkOfWhoPlacedIt(w, w.image(), "dropped");
    EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join('\n').toStdString();
}

} // namespace
} // namespace sudoku

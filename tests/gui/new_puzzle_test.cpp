// Extra > New Puzzle in the real window on the offscreen platform: each
// level from its menu item, the progress dialog of a long making and its
// Cancel, and closing the window while a puzzle is being made.

#include "fake_dialogs.h"
#include "form_driver.h"
#include "generator.h"
#include "solution_counter.h"
#include "tfrm_sudoku.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace sudoku {
namespace {

// The 81 cells row by row, with a dot for an empty one: the 5 is r1c1, the 3 is r1c2 and the 7 is
// r1c5.
const std::string EasyLine
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string EasySolved
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The making takes as long as the test wants: it waits for its stop.
struct WaitingMaker
{
    // Shared flags, because the maker runs off the test's thread and may be held by a window that
    // lives longer or shorter than this object.
    std::shared_ptr<std::atomic<bool>> asked = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);

    TFrmSudoku::PuzzleMaker maker() const
    {
        // The pointers are captured by value, so every copy of the maker sets the same two flags.
        return [asked = asked, stopped = stopped](Level, const std::function<bool()>& stop) {
            asked->store(true);
            while (!stop())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // Set only after the loop has ended, so it proves that the stop request reached the
            // maker, not just that one was made.
            stopped->store(true);
            // A puzzle comes back even after a stop, which leaves it to the window to drop it.
            return std::optional<std::string>(EasyLine);
        };
    }
};

// Counts the progress dialogs shown anywhere in the application, even those
// gone again by the time the test looks.
class ProgressDialogsShown : public QObject
{
public:
    // A filter on the application object sees the events of its widgets, whoever their parent is.
    // Counting starts here, so the object must exist before a dialog can be shown.
    ProgressDialogsShown() { qApp->installEventFilter(this); }
    ~ProgressDialogsShown() override { qApp->removeEventFilter(this); }
    ProgressDialogsShown(const ProgressDialogsShown&) = delete;
    ProgressDialogsShown& operator=(const ProgressDialogsShown&) = delete;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched))
            ++count;
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }
    int count = 0;
};

class NewPuzzleMenu : public ::testing::Test
{
protected:
    NewPuzzleMenu()
        : window(dialogs, 768)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    // The entry that opens the submenu; disabling it puts all the levels out of reach at once.
    QAction* levelsItem() { return window.findChild<QMenu*>(QStringLiteral("MnNewPuzzle"))->menuAction(); }
    std::string board() { return boardString(window.form().state()); }
    // Null when the window has no progress dialog among its children, so callers check it before
    // use.
    QProgressDialog* progress() { return window.findChild<QProgressDialog*>(); }

    // Declared before the window, which is constructed with it, and therefore destroyed after it.
    FakeDialogs dialogs;
    TFrmSudoku window;
};

TEST_F(NewPuzzleMenu, EachLevelEntersAPuzzleOfThatLevelKeepingManual)
{
    const struct
    {
        const char* item;
        Level level;
    } levels[] = {
        { "miNewEasy", Level::Easy },
        { "miNewMedium", Level::Medium },
        { "miNewHard", Level::Hard },
        { "miNewExpert", Level::Expert },
        // Extreme and Nightmare puzzles are rare among the minimal ones and
        // take hundreds of grids: the generator's own tests make them, and
        // EachItemAsksTheMakerForItsLevel holds their items to their levels.
        { "miNewMaster", Level::Master },
    };
    QStringList items;
    for (QAction* item : window.findChild<QMenu*>(QStringLiteral("MnNewPuzzle"))->actions())
        items << item->text();
    EXPECT_EQ(items, QStringList({ "Easy", "Medium", "Hard", "Expert", "Extreme", "Master", "Nightmare" }));
    // With Manual ticked the board holds the givens alone.
    action("miManual")->trigger();
    for (const auto& level : levels) {
        SCOPED_TRACE(level.item);
        action(level.item)->trigger();
        // Checked before any event is processed: the item is greyed by the trigger itself, so a
        // second making cannot be started from the menu.
        EXPECT_FALSE(levelsItem()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!window.makingPuzzle(), 60000);
        EXPECT_TRUE(levelsItem()->isEnabled());
        EXPECT_TRUE(action("miManual")->isChecked());
        std::string givens = board();
        // The board text has dots for empty cells, while the counter and the rating below are
        // given EmptyCell.
        std::replace(givens.begin(), givens.end(), '.', EmptyCell);
        EXPECT_EQ(countSolutions(givens).kind, SolutionKind::Unique) << givens;
        // The givens form a pattern that looks the same after half a turn: index 0 (r1c1) pairs
        // with 80 (r9c9), and 40, the centre, with itself.
        for (std::size_t cell = 0; cell < givens.size(); ++cell)
            EXPECT_EQ(givens[cell] == EmptyCell, givens[80 - cell] == EmptyCell) << givens;
        EXPECT_EQ(puzzleLevel(ratePuzzle(givens)), level.level) << givens;
        EXPECT_TRUE(dialogs.errors.isEmpty());
    }
}

TEST_F(NewPuzzleMenu, EachItemAsksTheMakerForItsLevel)
{
    const struct
    {
        const char* item;
        Level level;
    } levels[] = {
        { "miNewEasy", Level::Easy },
        { "miNewMedium", Level::Medium },
        { "miNewHard", Level::Hard },
        { "miNewExpert", Level::Expert },
        { "miNewExtreme", Level::Extreme },
        { "miNewMaster", Level::Master },
        { "miNewNightmare", Level::Nightmare },
    };
    // Shared with the maker, which the window keeps; it is read only once the making is over.
    auto asked = std::make_shared<std::vector<Level>>();
    window.setPuzzleMaker([asked](Level level, const std::function<bool()>&) {
        asked->push_back(level);
        return std::optional<std::string>(EasyLine);
    });
    for (const auto& level : levels) {
        SCOPED_TRACE(level.item);
        ASSERT_NE(action(level.item), nullptr);
        action(level.item)->trigger();
        QTRY_VERIFY(!window.makingPuzzle());
        // Ends the test before back() is called on an empty list.
        ASSERT_FALSE(asked->empty());
        EXPECT_EQ(asked->back(), level.level);
    }
    // Seven items and seven calls: no item asked the maker twice.
    EXPECT_EQ(asked->size(), std::size(levels));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(NewPuzzleMenu, AQuickMakingShowsNoDialogAndEntersThePuzzleAsPasteDoes)
{
    // Made before the trigger, so that even a dialog that came and went at once is counted.
    const ProgressDialogsShown shown;
    window.setPuzzleMaker(
        [](Level, const std::function<bool()>&) { return std::optional<std::string>(EasyLine); });
    action("miNewEasy")->trigger();
    QTRY_VERIFY(!window.makingPuzzle());
    // Past the dialog's delay, it has still not come up.
    QTest::qWait(TFrmSudoku::NewPuzzleDialogDelayMs * 2);
    EXPECT_EQ(shown.count, 0);
    EXPECT_EQ(progress(), nullptr);
    // Manual was off, so the solving loop filled the board in as the givens went in.
    EXPECT_EQ(board(), EasySolved);
    EXPECT_EQ(
        window.form().checkPuzzleReport(), "exactly one solution; every digit on the board agrees with it");
}

// The dialog names the level as the menu does.
TEST_F(NewPuzzleMenu, TheDialogNamesTheLevelAsTheMenuDoes)
{
    const WaitingMaker waiting;
    window.setPuzzleMaker(waiting.maker());
    for (const char* item : { "miNewEasy", "miNewExtreme" }) {
        action(item)->trigger();
        // The null check comes first, since the dialog may not exist yet while this is polled.
        QTRY_VERIFY(progress() != nullptr && progress()->isVisible());
        const QString label = progress()->labelText();
        EXPECT_TRUE(label.contains(QStringLiteral(" ") + action(item)->text() + QStringLiteral(" puzzle")))
            << label.toStdString();
        QTest::mouseClick(progress()->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!window.makingPuzzle());
        // The dialog can outlast the making for a moment; without this wait the next round could
        // find the old one and read its label.
        QTRY_VERIFY(progress() == nullptr);
    }
}

TEST_F(NewPuzzleMenu, CancelDuringALongMakingLeavesTheBoardAsItWas)
{
    action("miManual")->trigger();
    window.form().pastePuzzle(EasyLine);
    const std::string before = dumpState(window.form());
    const WaitingMaker waiting;
    window.setPuzzleMaker(waiting.maker());
    action("miNewExpert")->trigger();
    // The window goes on answering: the dialog comes up after its delay.
    const ProgressDialogsShown shown;
    QTRY_VERIFY(progress() != nullptr && progress()->isVisible());
    // The counter was made after the trigger but before events ran, so it still saw the dialog's
    // one showing.
    EXPECT_EQ(shown.count, 1);
    EXPECT_TRUE(waiting.asked->load());
    EXPECT_TRUE(progress()->windowTitle() == QStringLiteral("New Puzzle"));
    EXPECT_FALSE(levelsItem()->isEnabled());
    QPushButton* cancel = progress()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY(!window.makingPuzzle());
    // Can be read at once, because the making counts as over only when the maker has returned.
    EXPECT_TRUE(waiting.stopped->load());
    EXPECT_EQ(dumpState(window.form()), before);
    EXPECT_TRUE(levelsItem()->isEnabled());
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(NewPuzzleMenu, AMakerThatFailsIsReportedAndTheBoardKept)
{
    window.form().pastePuzzle(EasyLine);
    const std::string before = dumpState(window.form());
    // The return type is spelled out because a body that only throws would be deduced as void and
    // not fit the maker's type.
    window.setPuzzleMaker(
        [](Level, const std::function<bool()>&) -> std::optional<std::string> { throw std::bad_alloc(); });
    action("miNewHard")->trigger();
    QTRY_VERIFY(!window.makingPuzzle());
    EXPECT_EQ(dumpState(window.form()), before);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.front().toStdString(), "New Puzzle: no puzzle could be made");
}

TEST(NewPuzzleClosing, ClosingTheWindowWhileMakingStopsTheMaking)
{
    // The dialogs and the flags live outside the inner block, so they outlast the window and can
    // be read after it is destroyed.
    FakeDialogs dialogs;
    const WaitingMaker waiting;
    {
        TFrmSudoku window(dialogs, 768);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setPuzzleMaker(waiting.maker());
        window.findChild<QAction*>(QStringLiteral("miNewExtreme"))->trigger();
        // Leaving the block earlier could stop the making before the maker was called, and its
        // flag would then stay false.
        QTRY_VERIFY(waiting.asked->load());
    }
    // Read without waiting: the window's destructor has to stop the maker and also wait for it to
    // finish.
    EXPECT_TRUE(waiting.stopped->load());
}

} // namespace
} // namespace sudoku

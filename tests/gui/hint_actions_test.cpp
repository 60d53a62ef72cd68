// Extra > Apply Hint and Extra > Reveal Cell in the real window on the
// offscreen platform: the puzzle pasted through the clipboard, cells clicked,
// the Extra menu opened (which is when Apply Hint learns whether there is a
// deduction to carry out), the items triggered as a click on them does.

#include "board_surface.h"
#include "fake_dialogs.h"
#include "form_driver.h"
#include "hint_levels.h"
#include "steps_panel.h"
#include "tfrm_sudoku.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {
namespace {

// An easy puzzle as nine lines of text, its solution, and one with two.
const std::string Easy = "53..7....\n"
                         "6..195...\n"
                         ".98....6.\n"
                         "8...6...3\n"
                         "4..8.3..1\n"
                         "7...2...6\n"
                         ".6....28.\n"
                         "...419..5\n"
                         "....8..79\n";
const std::string EasySolved
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const std::string TwoSolutions = "53..7....6..195....98....6.8" + std::string(53, '.');

class HintActions : public ::testing::Test
{
protected:
    HintActions()
        : window(dialogs, DriverScreenHeight)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    std::string board() { return boardString(window.form().state()); }
    void paste(const std::string& text)
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        action("miPastePuzzle")->trigger();
    }
    void selectCell(int cell)
    {
        const Point point = clickPoint(window.form().metrics(), cell);
        QTest::mouseClick(&window.surface(), Qt::LeftButton, {}, QPoint(point.x, point.y));
    }
    // Opens the Extra menu as the user does before choosing an item, and
    // closes it again; true when Apply Hint is offered.
    bool applyHintOffered()
    {
        auto* extra = window.findChild<QMenu*>(QStringLiteral("MnExtra"));
        extra->popup(window.mapToGlobal(QPoint(0, 0)));
        const bool enabled = action("miApplyHint")->isEnabled();
        extra->hide();
        return enabled;
    }
    // Board and candidates as Save writes them.
    std::string position()
    {
        const std::string dump = dumpState(window.form());
        return dump.substr(0, dump.find("state "));
    }

    FakeDialogs dialogs;
    TFrmSudoku window;
};

TEST_F(HintActions, TheNewItemsComeAfterTheExtraMenusOwn)
{
    QStringList items;
    for (QAction* item : window.findChild<QMenu*>(QStringLiteral("MnExtra"))->actions())
        items << item->text();
    EXPECT_EQ(items,
        QStringList({ "Continue", "Check Puzzle", "Show Steps", "Hint", "Apply Hint", "Reveal Cell",
            "Mark Givens", "New Puzzle" }));
    EXPECT_FALSE(action("miApplyHint")->isEnabled()) << "greyed at start";
    EXPECT_FALSE(applyHintOffered()) << "an empty board has no deduction";
}

// With Manual kept by the paste, the puzzle is worked step by step: Hint,
// then Apply Hint, two actions a step, to the solved board; each applied
// hint is one move Undo takes back.
TEST_F(HintActions, HintThenApplyHintWorksAPastedPuzzleToTheEnd)
{
    action("miManual")->trigger();
    paste(Easy);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_TRUE(action("miManual")->isChecked());
    EXPECT_EQ(board(), "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79")
        << "the givens alone";

    // The first hint, applied and taken back.
    action("miHint")->trigger();
    const Hint hint = window.form().hint();
    ASSERT_TRUE(hint.deduction);
    EXPECT_TRUE(window.stepsPanel().hintText().startsWith("Hint: Look at "));
    const std::string before = position();
    const int moves = window.form().state().MoveCount;
    ASSERT_TRUE(applyHintOffered());
    action("miApplyHint")->trigger();
    EXPECT_NE(position(), before);
    EXPECT_EQ(window.form().state().MoveCount, moves + 1);
    EXPECT_TRUE(action("miNumbers")->isChecked()) << "number entry as before";
    action("miUndo")->trigger();
    EXPECT_EQ(position(), before) << "Undo takes the applied hint back";

    // Each step: Hint, then Apply Hint; every applied hint changes the board.
    int steps = 0;
    while (board() != EasySolved && steps < 400) {
        action("miHint")->trigger();
        ASSERT_TRUE(applyHintOffered()) << window.stepsPanel().hintText().toStdString();
        const std::string at = position();
        action("miApplyHint")->trigger();
        ASSERT_NE(position(), at) << "step " << steps << ": " << window.form().hint().text;
        ++steps;
    }
    EXPECT_EQ(board(), EasySolved);
    RecordProperty("hintSteps", steps);
    EXPECT_FALSE(applyHintOffered()) << "nothing left to apply";
    EXPECT_TRUE(action("miManual")->isChecked()) << "still Manual";
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// A solved board is said so under the list of steps, and no longer once a
// digit is taken back.
TEST_F(HintActions, TheStepsPanelSaysWhenTheBoardIsSolved)
{
    action("miShowSteps")->trigger();
    auto* solvedLine = window.stepsPanel().findChild<QLabel*>(QStringLiteral("solvedLine"));
    ASSERT_NE(solvedLine, nullptr);
    EXPECT_TRUE(solvedLine->isHidden()) << "an empty board";
    action("miManualPlus")->trigger();
    paste(Easy);
    EXPECT_TRUE(window.stepsPanel().solvedText().isEmpty());
    while (board() != EasySolved && applyHintOffered())
        action("miApplyHint")->trigger();
    ASSERT_EQ(board(), EasySolved);
    EXPECT_EQ(window.stepsPanel().solvedText(), QStringLiteral("Solved: every cell is filled"));
    EXPECT_TRUE(solvedLine->isVisible());
    action("miUndo")->trigger();
    EXPECT_TRUE(window.stepsPanel().solvedText().isEmpty()) << "the last digit taken back";
    EXPECT_TRUE(solvedLine->isHidden());
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// Hint repeated on an unchanged board: where to look and which technique,
// with that place outlined and no digit named; then the whole deduction with
// its changes outlined; then the same with how to carry it out. A changed
// board starts again at the first.
TEST_F(HintActions, HintRepeatedSaysWhereThenTheDeductionThenHowToApplyIt)
{
    const auto marked = [this](const QColor& color) {
        std::vector<int> cells;
        for (const CellMark& mark : window.surface().marks()) {
            if (mark.color == color)
                cells.push_back(mark.cell);
        }
        std::sort(cells.begin(), cells.end());
        return cells;
    };
    // Manual + Scan: the candidates are up to date, the hint is a single.
    action("miManualPlus")->trigger();
    paste(Easy);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    const Hint whole = window.form().hint();
    ASSERT_TRUE(whole.deduction);
    std::vector<int> changed = whole.changedCells;
    std::sort(changed.begin(), changed.end());

    action("miHint")->trigger();
    const std::string first = window.stepsPanel().hintText().toStdString();
    const Hint where = hintAtLevel(whole, 1);
    EXPECT_EQ(first, "Hint: " + where.text);
    EXPECT_EQ(first.rfind("Hint: Look at ", 0), 0U) << first;
    EXPECT_EQ(first.find(changesText(whole.deduction->changes)), std::string::npos) << first;
    EXPECT_TRUE(marked(ChangedCellMark).empty()) << "no change shown";
    std::vector<int> outlined = where.justifyingCells;
    std::sort(outlined.begin(), outlined.end());
    ASSERT_FALSE(outlined.empty());
    EXPECT_EQ(marked(JustifyingCellMark), outlined) << "the place outlined";

    action("miHint")->trigger();
    EXPECT_EQ(window.stepsPanel().hintText().toStdString(), "Hint: " + whole.text);
    EXPECT_EQ(marked(ChangedCellMark), changed);

    for (int again = 0; again < 2; ++again) {
        action("miHint")->trigger();
        EXPECT_EQ(window.stepsPanel().hintText().toStdString(),
            "Hint: " + whole.text + ". Apply it with Extra > Apply Hint");
        EXPECT_EQ(marked(ChangedCellMark), changed);
    }

    ASSERT_TRUE(applyHintOffered());
    action("miApplyHint")->trigger();
    EXPECT_EQ(window.stepsPanel().hintText(), QString()) << "the board changed";
    action("miHint")->trigger();
    EXPECT_TRUE(window.stepsPanel().hintText().startsWith("Hint: Look at "))
        << window.stepsPanel().hintText().toStdString();
    // Undo changes the board too.
    action("miHint")->trigger();
    action("miUndo")->trigger();
    action("miHint")->trigger();
    EXPECT_EQ(window.stepsPanel().hintText().toStdString(), first);
}

TEST_F(HintActions, RevealCellTypesTheSolutionsDigitOrSaysWhyNot)
{
    action("miManual")->trigger();
    paste(Easy);
    selectCell(3);
    const std::string before = position();
    action("miRevealCell")->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(window.form().state().Board(3), EasySolved[2]);
    const auto& entries = window.form().actionLog().entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(actionText(entries.back()), std::string("4 revealed in r1c3"));
    action("miUndo")->trigger();
    EXPECT_EQ(position(), before);

    const struct
    {
        const char* name;
        std::string givens;
        int cell;
        const char* message;
    } refusals[] = {
        { "no solution", "12345678.........9" + std::string(63, '.'), 20,
            "Reveal Cell: this puzzle has no solution" },
        { "more than one", TwoSolutions, 3, "Reveal Cell: this puzzle has more than one solution" },
    };
    for (const auto& c : refusals) {
        action("miNew")->trigger();
        action("miManual")->trigger();
        paste(c.givens);
        selectCell(c.cell);
        dialogs.errors.clear();
        const std::string dump = dumpState(window.form());
        const QImage pixels = window.surface().image();
        action("miRevealCell")->trigger();
        EXPECT_EQ(dialogs.errors, QStringList({ c.message })) << c.name;
        EXPECT_EQ(dumpState(window.form()), dump) << c.name << ": nothing changes";
        EXPECT_TRUE(window.surface().image() == pixels) << c.name;
    }
}

} // namespace
} // namespace sudoku

// The log of user actions kept by the form, and the hint: what each action
// is called, which steps it brought, which entries an Undo took back, and
// that keeping the log changes nothing the user sees.

#include "form_driver.h"
#include "form_fixtures.h"
#include "key_table.h"
#include "puzzle_collection.h"
#include "state_position.h"
#include "step_words.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace sudoku {
namespace {

constexpr std::string_view Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Actions run through act(), type(), key() and undo() are checked against their log entries by
// replay, on top of what a test itself expects. Calls made straight on the form, such as
// form.miNewClick(), skip that check.
class ActionLogTest : public ::testing::Test
{
protected:
    ActionLogTest()
    {
        // The log goes on before start-up so that start-up itself is recorded: a test begins with
        // the entry "New" at index 0, and its first logged action is entry 1.
        form.setActionLogEnabled(true);
        startUp(form);
    }
    PuzzleState& s() { return form.state(); }
    const ActionLog& log() const { return form.actionLog(); }
    // Runs an action and checks that its steps, replayed on the position
    // before it, give the position after it; and so do its lines (the steps
    // read as deductions and the user's own changes).
    template<typename Action> void act(const Action& action)
    {
        const Grid before = positionOf(s());
        const std::size_t firstEntry = log().entries().size();
        action();
        Grid replayed = before;
        Grid told = before;
        // An action that leaves fewer entries than before has begun a fresh log, so the replay
        // starts at entry 0. Otherwise it covers each entry added, as there can be two: a digit
        // that contradicts the board brings its own entry and that of an Undo.
        const std::size_t from = log().entries().size() < firstEntry ? 0 : firstEntry;
        for (std::size_t i = from; i < log().entries().size(); ++i) {
            for (const Step& step : log().steps(i))
                applyStep(replayed, step);
            for (const LogLine& line : log().lines(i))
                applyLine(told, line);
        }
        EXPECT_TRUE(replayed == positionOf(s())) << "replaying " << lastEntryText();
        EXPECT_TRUE(told == positionOf(s())) << "replaying the lines of " << lastEntryText();
    }
    // The cell is selected before act() takes its starting position, so only the keystroke is
    // measured. After miGmodeClick() the same call switches a candidate instead of writing a
    // digit.
    void type(int cell, int digit)
    {
        selectCell(form, cell);
        act([&] { typeDigit(form, digit); });
    }
    void key(int virtualKey)
    {
        act([&] { form.FormKeyUp(virtualKey); });
    }
    void undo()
    {
        act([&] { form.miUndoClick(); });
    }
    void loadWithoutSolving(std::string_view board)
    {
        test::loadBoard(s(), board);
        s().BoardBlank = false;
    }
    std::string lastEntryText() const
    {
        return log().entries().empty() ? "" : actionText(log().entries().back());
    }
    // The undone mark becomes part of the text, so comparing one list checks the order, the
    // wording and the marks together.
    std::vector<std::string> entryTexts() const
    {
        std::vector<std::string> texts;
        for (const ActionEntry& entry : log().entries())
            texts.push_back(actionText(entry) + (entry.undone ? " (undone)" : ""));
        return texts;
    }
    std::vector<std::string> stepTexts(std::size_t entry) const
    {
        std::vector<std::string> texts;
        for (const Step& step : log().steps(entry))
            texts.push_back(test::stepWords(step));
        return texts;
    }

    SudokuForm form;
};

TEST_F(ActionLogTest, EveryKindOfActionIsAnEntryWithItsSteps)
{
    EXPECT_EQ(entryTexts(), std::vector<std::string> { "New" });
    type(1, 5);
    ASSERT_EQ(log().entries().size(), 2u);
    const std::vector<std::string> typed = stepTexts(1);
    ASSERT_FALSE(typed.empty());
    // The placement must come before the candidates it removes: the first cell to lose its 5 is
    // r1c2, the neighbour of r1c1.
    EXPECT_EQ(typed[0], "r1c1=5 (typed)");
    EXPECT_EQ(typed[1], "r1c2-5 Candidate Scan: seen by the 5 in r1c1");

    form.miGmodeClick();
    type(81, 4);
    EXPECT_EQ(stepTexts(2).front(), "r9c9-4 (toggled)");
    type(81, 4);
    EXPECT_EQ(stepTexts(3).front(), "r9c9+4 (toggled)");
    // Back to number entry, so that the 3 is written in cell 11 (r2c2) as entry 4. The Delete that
    // follows is then entry 5.
    form.miNumbersClick();
    type(11, 3);
    selectCell(form, 11);
    key(vk::Delete);
    EXPECT_EQ(stepTexts(5),
        (std::vector<std::string> { "r2c2 emptied (Delete)",
            "candidates rebuilt: every empty cell holds the digits its row, column "
            "and box leave open" }));
    act([&] { form.miContClick(); });
    // This Undo takes back the move that wrote the 3, and with it the two toggles made before it,
    // which carry no stamp of their own. The 5 belongs to an earlier move and keeps its entry
    // unmarked, as does the Delete.
    undo();
    EXPECT_EQ(entryTexts(),
        (std::vector<std::string> { "New", "5 typed in r1c1", "candidate 4 switched off in r9c9 (undone)",
            "candidate 4 switched on in r9c9 (undone)", "3 typed in r2c2 (undone)", "r2c2 deleted",
            "Continue", "Undo" }));
}

TEST_F(ActionLogTest, TypingOverADigitEmptiesTheCellAndRebuildsFirst)
{
    type(1, 3);
    type(1, 7);
    // Entry 2 is the second digit, after "New" and the 3. The rebuild has to follow the emptying,
    // because only then are the places open again that the 3 had closed. At least three steps are
    // asked for since candidate removals may follow the placement.
    const std::vector<std::string> steps = stepTexts(2);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0], "r1c1 emptied (typed over)");
    EXPECT_EQ(
        steps[1], "candidates rebuilt: every empty cell holds the digits its row, column and box leave open");
    EXPECT_EQ(steps[2], "r1c1=7 (typed)");
}

TEST_F(ActionLogTest, UndoMarksTheEntriesOfTheMoveItTakesBack)
{
    type(1, 5); // move 2
    form.miGmodeClick();
    type(81, 4); // unstamped: joins the next move
    form.miNumbersClick();
    type(41, 6); // move 3, with the toggle
    undo();
    EXPECT_EQ(entryTexts(),
        (std::vector<std::string> { "New", "5 typed in r1c1", "candidate 4 switched off in r9c9 (undone)",
            "6 typed in r5c5 (undone)", "Undo" }));
    // Entry 4 is the Undo. Its steps are searched rather than compared whole, because they also
    // bring back the candidates the 6 had removed.
    const std::vector<std::string> undone = stepTexts(4);
    EXPECT_NE(std::find(undone.begin(), undone.end(), "r5c5 emptied (Undo)"), undone.end());
    EXPECT_NE(std::find(undone.begin(), undone.end(), "r9c9+4 (Undo)"), undone.end());
    // The first of these Undos takes back the 7, the second the 5 of move 2. Entries marked by the
    // earlier Undo keep their mark, and an Undo entry is not marked itself.
    type(41, 7); // move 3 again
    undo();
    undo();
    EXPECT_EQ(entryTexts(),
        (std::vector<std::string> { "New", "5 typed in r1c1 (undone)",
            "candidate 4 switched off in r9c9 (undone)", "6 typed in r5c5 (undone)", "Undo",
            "7 typed in r5c5 (undone)", "Undo", "Undo" }));
}

// A cell keeps the stamp of the move that first filled it: a digit typed over
// another, or typed again after Delete, stays on the board through the Undo
// of its own move, and its entry is not undone; Delete is never taken back.
TEST_F(ActionLogTest, UndoMarksOnlyWhatItTookBack)
{
    const struct
    {
        const char* name;
        std::vector<std::string> afterFirstUndo;
        std::vector<std::string> afterSecondUndo;
        bool deleteFirst;
    } cases[] = {
        { "typed over", { "New", "5 typed in r1c1", "7 typed in r1c1", "Undo" },
            { "New", "5 typed in r1c1 (undone)", "7 typed in r1c1 (undone)", "Undo", "Undo" }, false },
        { "deleted and typed again", { "New", "5 typed in r1c1", "r1c1 deleted", "7 typed in r1c1", "Undo" },
            { "New", "5 typed in r1c1 (undone)", "r1c1 deleted", "7 typed in r1c1 (undone)", "Undo", "Undo" },
            true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New starts the log afresh, so both cases count their entries from a single "New".
        form.miNewClick();
        type(1, 5);
        if (c.deleteFirst) {
            selectCell(form, 1);
            key(vk::Delete);
        }
        type(1, 7);
        // The cell still carries the stamp of the 5's move, so undoing the 7's move finds nothing
        // to empty there and leaves the 7's entry unmarked.
        undo();
        EXPECT_EQ(s().Board(1), '7');
        EXPECT_EQ(entryTexts(), c.afterFirstUndo);
        // The Undo's steps are the candidates it brought back; the cell is not among them.
        for (const std::string& step : stepTexts(log().entries().size() - 1))
            EXPECT_EQ(step.find("r1c1"), std::string::npos) << step;
        // Now the move whose stamp the cell carries is undone. The cell is emptied although it
        // holds the later 7, and the entries of both digits are marked at once.
        undo();
        EXPECT_TRUE(s().isEmpty(1));
        EXPECT_EQ(entryTexts(), c.afterSecondUndo);
        EXPECT_EQ(stepTexts(log().entries().size() - 1).front(), "r1c1 emptied (Undo)");
    }
}

TEST_F(ActionLogTest, ADigitThatContradictsIsTakenBackByAnUndoOfItsOwn)
{
    for (int cell = 1; cell <= 7; ++cell)
        type(cell, cell); // cells 8 and 9 are left with {8, 9}
    // Cell 17 is r2c8, in the same box as r1c8 and r1c9. A 9 there leaves both of them with 8
    // alone, which one row cannot hold, so the form takes the digit back without miUndoClick()
    // being called.
    type(17, 9);
    ASSERT_TRUE(s().isEmpty(17));
    const std::vector<std::string> texts = entryTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "9 typed in r2c8 (undone)");
    EXPECT_EQ(texts.back(), "Undo (the board contradicted itself)");
}

TEST_F(ActionLogTest, NewAndOpenStartAFreshLog)
{
    type(1, 5);
    form.miNewClick();
    EXPECT_EQ(entryTexts(), std::vector<std::string> { "New" });
    type(1, 5);
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "ActionLogOpen.sdk";
    form.savePuzzleFile(path.string());
    form.openPuzzleFile(path.string());
    // Opening replaces the earlier entries, and the entry shows the file name without its
    // directory.
    EXPECT_EQ(entryTexts(), std::vector<std::string> { "Open ActionLogOpen.sdk" });
    // Opening a file is a move as well, so it can be undone and its entry marked.
    undo();
    EXPECT_EQ(entryTexts(), (std::vector<std::string> { "Open ActionLogOpen.sdk (undone)", "Undo" }));
    // Reached even when a check above fails, because EXPECT does not end the test.
    std::filesystem::remove(path);
}

TEST_F(ActionLogTest, KeysThatChangeNothingAreNoEntries)
{
    type(1, 5);
    const std::size_t entries = log().entries().size();
    type(2, 5); // refused: 5 stands in the row
    form.miGmodeClick();
    key(0x41); // a letter in candidate entry: the solver finds nothing more
    EXPECT_EQ(log().entries().size(), entries);
}

// On a full board a key without a digit in number entry gets past the
// board's checks and runs the solver, which finds nothing: no entry either.
TEST_F(ActionLogTest, AKeyWithoutADigitOnAFullBoardIsNoEntry)
{
    enterGivens(form, Solution);
    ASSERT_EQ(boardString(s()), Solution);
    const std::size_t entries = log().entries().size();
    // Escape, a letter, a keypad digit with Num Lock on.
    for (const int code : { 0x1B, 0x41, vk::Numpad0 + 5 }) {
        selectCell(form, 41);
        key(code);
        EXPECT_EQ(log().entries().size(), entries) << "key " << code;
    }
    EXPECT_EQ(boardString(s()), Solution);
}

TEST_F(ActionLogTest, TheRevisionRisesWithEveryChange)
{
    std::uint64_t revision = log().revision();
    type(1, 5);
    EXPECT_GT(log().revision(), revision);
    revision = log().revision();
    form.miNewClick();
    // New shortens the list from two entries to one, so the entry count could not tell a reader
    // that something changed. The revision has to go on rising across a fresh log.
    EXPECT_GT(log().revision(), revision);
}

// Uses no fixture, since ActionLogTest switches the log on. The state's recording flag has to
// follow the form's switch in both directions.
TEST(ActionLogSwitch, OffUntilSwitchedOnAndOffAgain)
{
    SudokuForm form;
    startUp(form);
    selectCell(form, 1);
    typeDigit(form, 5);
    EXPECT_FALSE(form.actionLog().enabled());
    EXPECT_TRUE(form.actionLog().entries().empty());
    EXPECT_FALSE(form.state().recording());
    form.setActionLogEnabled(true);
    EXPECT_TRUE(form.state().recording());
    form.setActionLogEnabled(false);
    EXPECT_FALSE(form.state().recording());
}

TEST(ActionLogText, EntriesThenTheirStepsIndented)
{
    SudokuForm form;
    form.setActionLogEnabled(true);
    startUp(form);
    // Row 1 holds 1 to 8 and leaves only r1c9 empty; the 72 dots fill the other eight rows.
    test::loadBoard(form.state(), "12345678." + std::string(72, '.'));
    form.state().BoardBlank = false;
    form.miContClick(); // nothing to try: an entry without steps
    selectCell(form, 10);
    typeDigit(form, 9);
    std::string text;
    appendLogText(text, form.actionLog(), 2);
    const std::string scan = "seen by the 9 in r2c1\n";
    // The text is compared up to the end of the first scan, so whatever the solver finds later is
    // left open. The 9 in r2c1 removes 17 candidates: eight in its row, three in row 3 of its box
    // and six further down its column. Cells r1c1 to r1c3 are missing because they are filled.
    // Steps with the same reason share one line, indented two spaces deeper than their entry.
    EXPECT_EQ(text.substr(0, text.find(scan) + scan.size()),
        "  New\n  Continue\n  9 typed in r2c1\n    r2c1=9 (typed)\n    r2c2-9, r2c3-9, r2c4-9, r2c5-9, "
        "r2c6-9, "
        "r2c7-9, r2c8-9, r2c9-9, r3c1-9, r3c2-9, r3c3-9, r4c1-9, r5c1-9, r6c1-9, r7c1-9, r8c1-9, r9c1-9 "
        "Candidate "
        "Scan: seen by the 9 in r2c1\n");
}

// --- Recording changes nothing ---

struct Watched
{
    Watched(bool logOn)
    {
        form.setActionLogEnabled(logOn);
        form.FormCreate(DriverScreenHeight);
        // The painter is set before FormActivate() so that anything painted during activation is
        // recorded too.
        form.state().setPainter(&paints);
        form.FormActivate();
    }
    void type(const std::string& puzzle)
    {
        // Character 0 of the puzzle is cell 1, so the string needs at least CellCount characters.
        // Those that are not digits are skipped as empty cells.
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (isDigitChar(puzzle[cell - 1])) {
                selectCell(form, cell);
                typeDigit(form, puzzle[cell - 1] - '0');
            }
        }
    }
    SudokuForm form;
    test::RecordingPainter paints;
};

TEST(ActionLogChangesNothing, SamePaintsAndStatesWithTheLogOnAndOff)
{
    const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, "top95.txt");
    // Guards the loop below, which reads the first 20 puzzles by index.
    ASSERT_GE(puzzles.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        Watched off(false);
        Watched on(true);
        // Both forms get exactly the same actions, covering solving, Undo, Delete and a candidate
        // toggle, so that any difference in state or painting can come only from the log.
        for (Watched* w : { &off, &on }) {
            w->type(puzzles[i]);
            w->form.miContClick();
            w->form.miUndoClick();
            w->form.state().CurrentCell = 5;
            w->form.FormKeyUp(vk::Delete);
            w->form.miGmodeClick();
            w->form.FormKeyUp(vk::Key1 + 2);
        }
        EXPECT_EQ(dumpState(on.form), dumpState(off.form)) << "puzzle " << i + 1;
        EXPECT_TRUE(on.paints.events == off.paints.events) << "puzzle " << i + 1;
        // Shows that the log really recorded something; otherwise the two comparisons would pass
        // without testing anything.
        EXPECT_FALSE(on.form.actionLog().allSteps().empty());
    }
}

} // namespace
} // namespace sudoku

// Keyboard and mouse entry, the entry modes and Undo, through the form
// exactly as the window forwards its events.

#include "key_table.h"
#include "sudoku_form.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

// A valid full grid read row by row. Cells are numbered from 1, so cell n holds Solution[n - 1];
// cell 41, the centre, holds the 5 at index 40.
constexpr std::string_view Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Each test gets a fresh form with a new puzzle. The helpers set the selection directly and send
// keys through FormKeyUp, so the selection itself draws nothing into the recording.
class Entry : public ::testing::Test
{
protected:
    Entry()
    {
        form.FormCreate(768); // CellSize 63
        form.FormActivate();
        // Starting up draws too; dropping those calls leaves a test with only the drawing it
        // causes itself.
        canvas.calls.clear();
    }
    PuzzleState& s() { return form.state(); }
    void select(int cell) { s().CurrentCell = cell; }
    void key(int virtualKey) { form.FormKeyUp(virtualKey); }
    void type(int cell, int digit)
    {
        select(cell);
        // The digit keys have consecutive codes, so digit 5 is Key1 + 4. The key acts on the
        // selected cell, hence the select before it.
        key(vk::Key1 + digit - 1);
    }
    // The board as the user left it with the solver off.
    void loadWithoutSolving(std::string_view board)
    {
        test::loadBoard(s(), board);
        s().BoardBlank = false;
    }

    // Declared before the form, which holds its address: the canvas is then built first and
    // destroyed last.
    test::RecordingCanvas canvas;
    SudokuForm form { &canvas };
};

TEST_F(Entry, ADigitAlreadyInTheBoxColumnOrRowIsRefusedSilently)
{
    type(1, 5);
    canvas.calls.clear();
    // Read after the accepted 5, so the refused entries below must add no move to it.
    const int move = s().MoveCount;
    for (const int cell : { 2, 20, 10, 73, 9 }) { // box, box, box, column, row
        type(cell, 5);
        EXPECT_TRUE(s().isEmpty(cell)) << cell;
        EXPECT_EQ(s().CurrentCell, cell) << "the selection stays";
    }
    type(1, 5); // the same digit again over itself
    EXPECT_EQ(s().Board(1), '5');
    EXPECT_TRUE(canvas.calls.empty()) << "nothing is redrawn";
    EXPECT_EQ(s().MoveCount, move);
}

TEST_F(Entry, TypingOverADigitBringsBackWhatItExcluded)
{
    type(1, 3);
    EXPECT_FALSE(s().Candidates(2, 3));
    // Cell 2 shares row and box with cell 1, and cell 73 its column. Replacing 3 by 7 must give 3
    // back to them as well as take 7 away.
    type(1, 7);
    EXPECT_EQ(s().Board(1), '7');
    EXPECT_TRUE(s().Candidates(2, 3));
    EXPECT_FALSE(s().Candidates(2, 7));
    EXPECT_FALSE(s().Candidates(73, 7));
    // A filled cell keeps no candidates, so its mask is 0 after an overwrite too.
    EXPECT_EQ(s().candidateMask(1), 0);
}

TEST_F(Entry, AContradictionIsTakenBackAndTheSelectionStays)
{
    for (int cell = 1; cell <= 7; ++cell)
        type(cell, cell); // cells 8 and 9 are left with {8, 9}
    ASSERT_EQ(s().candidateMask(8), test::mask("89"));
    const int move = s().MoveCount;
    // Cell 17 is r2c8, in the same box as cells 8 and 9 but not in their row, so the 9 itself is
    // legal and only its consequences fail. The whole entry is then rolled back: digit, move
    // number and the candidates it removed.
    type(17, 9); // takes 9 from both cells 8 and 9: 8 goes to cell 8 and cell 9 has nothing left
    EXPECT_TRUE(s().isEmpty(17));
    EXPECT_EQ(s().CurrentCell, 17);
    EXPECT_EQ(s().MoveCount, move);
    EXPECT_EQ(s().candidateMask(8), test::mask("89"));
    EXPECT_EQ(s().candidateMask(9), test::mask("89"));
    // PlacedCount doubles as a status, with Contradiction and Solved among its values, so the
    // failed try must not leave its mark there.
    EXPECT_NE(s().PlacedCount(), Contradiction);
}

TEST_F(Entry, TheSelectionMovesToTheNextEmptyCellWrappingAround)
{
    std::string board(Solution);
    board[2] = '.'; // cell 3
    board[80] = '.'; // cell 81
    loadWithoutSolving(board);
    form.miManualClick(); // the solver would fill cell 3 at once
    // The search for an empty cell starts after 81, passes the end of the board and finds cell 3.
    type(81, Solution[80] - '0');
    EXPECT_EQ(s().CurrentCell, 3);
    type(3, Solution[2] - '0');
    EXPECT_EQ(s().PlacedCount(), Solved);
    EXPECT_EQ(s().CurrentCell, 3) << "a full board keeps the selection";
}

TEST_F(Entry, DeleteInNumberEntryEmptiesAndRebuildsWithoutSolving)
{
    loadWithoutSolving(Solution);
    const int move = s().MoveCount;
    select(41);
    key(vk::Delete);
    EXPECT_TRUE(s().isEmpty(41));
    // The neighbours of cell 41 are all filled, so rebuilding leaves it the single candidate 5.
    // The solver would place that at once; the cell staying empty shows that it did not run.
    EXPECT_EQ(s().candidateMask(41), test::mask(Solution.substr(40, 1)));
    EXPECT_EQ(s().MoveCount, move);
    EXPECT_EQ(s().CurrentCell, 41);
}

TEST_F(Entry, DeleteInCandidateEntryIsFollowedByTheSolver)
{
    loadWithoutSolving(Solution);
    key(vk::CapsLock);
    select(41);
    key(vk::Delete);
    // Same board and same key as in number entry, but here the solver runs after the Delete and
    // puts the 5 back.
    EXPECT_EQ(s().Board(41), Solution[40]) << "the solver filled the single again";
    EXPECT_EQ(s().CurrentCell, 41);
}

TEST_F(Entry, CandidateTogglesAndTheSolverRemovingAnExcludedOne)
{
    type(1, 4);
    key(vk::CapsLock);
    ASSERT_TRUE(s().CandidateEntry);
    // Cell 40 is r5c4 and shares no unit with the 4 in cell 1, so the solver has no reason to undo
    // either toggle there.
    select(40);
    key(vk::Key1 + 3);
    EXPECT_FALSE(s().Candidates(40, 4));
    key(vk::Key1 + 3);
    EXPECT_TRUE(s().Candidates(40, 4));
    select(2); // 4 stands in cell 1, same row and box
    key(vk::Key1 + 3);
    EXPECT_FALSE(s().Candidates(2, 4)) << "switched on, then removed again by the solver";
    // Manual stops the solver from following, so the next toggle, starting from off, stays on
    // although cell 1 excludes it.
    form.miManualClick();
    key(vk::Key1 + 3);
    EXPECT_TRUE(s().Candidates(2, 4)) << "with Manual the solver does not follow";
    EXPECT_EQ(s().CurrentCell, 2);
}

TEST_F(Entry, KeysWithoutADigitEndNumberEntryUnlessEverythingAroundIsFull)
{
    type(1, 5);
    const int move = s().MoveCount;
    // Typing the 5 may have moved the selection, so it is set again. Around cell 1 there are still
    // empty cells, so the key must change nothing.
    select(1);
    key(vk::Unknown);
    EXPECT_EQ(s().MoveCount, move);
    EXPECT_EQ(s().CurrentCell, 1);
    // Box, column and row of cell 41 full: a space stamps a move and moves on.
    std::string board(Solution);
    board[0] = '.';
    loadWithoutSolving(board);
    form.miManualClick(); // the solver would fill cell 1 and keep the selection
    const int before = s().MoveCount;
    select(41);
    // Key0 types no digit. The only empty cell, 1, lies outside the units of cell 41, so the key
    // counts as a move and the selection wraps round from 41 to 1.
    key(vk::Key0);
    EXPECT_EQ(s().MoveCount, before + 1);
    EXPECT_EQ(s().CurrentCell, 1);
}

struct KeyCase
{
    int virtualKey;
    char typed; // ' ' for none
};

// Joins the form of Entry with a parameter, so each key is tried on a new blank board.
class KeyTable : public Entry, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyTable, TypesTheDigitOfTheKey)
{
    const KeyCase c = GetParam();
    EXPECT_EQ(keyCharacter(c.virtualKey), c.typed);
    select(41);
    key(c.virtualKey);
    // A key without a digit leaves the board's own empty mark, which is EmptyCell and not the ' '
    // of the table.
    EXPECT_EQ(s().Board(41), c.typed == ' ' ? EmptyCell : c.typed);
}

// Home, Up and the other navigation keys type the digit printed with them on the numeric keypad.
// Numpad0 + 7 is the keypad's separate digit code, and it types nothing.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTable,
    ::testing::Values(KeyCase { vk::Home, '7' }, KeyCase { vk::Up, '8' }, KeyCase { vk::PageUp, '9' },
        KeyCase { vk::Left, '4' }, KeyCase { vk::Clear, '5' }, KeyCase { vk::Right, '6' },
        KeyCase { vk::End, '1' }, KeyCase { vk::Down, '2' }, KeyCase { vk::PageDown, '3' },
        KeyCase { vk::Key1, '1' }, KeyCase { vk::Key9, '9' }, KeyCase { vk::Key0, ' ' },
        KeyCase { vk::Numpad0 + 7, ' ' }, KeyCase { 'A', ' ' }, KeyCase { vk::Space, ' ' }));

TEST_F(Entry, CapsLockSwitchesTheModeOnEveryReleaseAndRedrawsTheFrame)
{
    select(10);
    key(vk::CapsLock);
    EXPECT_TRUE(s().CandidateEntry);
    // The four checks are in the order Numbers, candidate entry, Manual, Scan.
    EXPECT_EQ(form.menuChecks(), (MenuChecks { false, true, false, false }));
    EXPECT_EQ(canvas.calls.back(), "width 1");
    EXPECT_TRUE(canvas.contains("pen green"));
    canvas.calls.clear();
    key(vk::CapsLock);
    EXPECT_FALSE(s().CandidateEntry);
    EXPECT_EQ(form.menuChecks(), (MenuChecks { true, false, false, false }));
    EXPECT_TRUE(canvas.contains("pen red"));
    EXPECT_TRUE(canvas.contains("pen white")) << "the old frame is erased first";
}

TEST_F(Entry, MenuItemsKeepTheirCheckMarksWithTheFlags)
{
    form.miGmodeClick();
    EXPECT_TRUE(s().CandidateEntry);
    form.miManualClick();
    form.miManualPlusClick();
    EXPECT_EQ(form.menuChecks(), (MenuChecks { false, true, true, true }));
    EXPECT_TRUE(s().ManualMode && s().ManualScan);
    form.miNumbersClick();
    // The second click on Manual switches it off, while Scan keeps its own mark: the two flags are
    // independent.
    form.miManualClick();
    EXPECT_EQ(form.menuChecks(), (MenuChecks { true, false, false, true }));
    EXPECT_FALSE(s().CandidateEntry || s().ManualMode);
    form.miManualClick();
    // Scan is still on from above, so all three flags are set when New has to clear them.
    form.miGmodeClick();
    form.miNewClick(); // New switches everything back
    EXPECT_EQ(form.menuChecks(), (MenuChecks { true, false, false, false }));
    EXPECT_FALSE(s().CandidateEntry || s().ManualMode || s().ManualScan);
}

struct ClickCase
{
    int x;
    int y;
    int cell;
};

class Clicks : public Entry, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(Clicks, SelectTheCellUnderThePointer)
{
    const ClickCase c = GetParam();
    const int move = s().MoveCount;
    form.FormMouseDOWN(c.x, c.y);
    EXPECT_EQ(s().CurrentCell, c.cell) << c.x << "," << c.y;
    EXPECT_EQ(s().MoveCount, move);
    EXPECT_TRUE(s().BoardBlank) << "a click does not touch the new puzzle's blank board";
}

// With a margin of 10 and cells of 63, x 73 is already column 2. Rows change between y 74 and 75,
// which is 12 + 63. Points off the grid go to the nearest cell: x 577 is 10 + 9 x 63, just past
// column 9, and still gives cell 9.
INSTANTIATE_TEST_SUITE_P(AtCellSize63, Clicks,
    ::testing::Values(ClickCase { 10, 12, 1 }, ClickCase { 5, 5, 1 }, ClickCase { 73, 12, 2 },
        ClickCase { 20, 74, 1 }, ClickCase { 20, 75, 10 }, ClickCase { 577, 20, 9 },
        ClickCase { 590, 600, 81 }));

TEST_F(Entry, AClickDrawsTheFrameInTheEntryModesColour)
{
    form.FormMouseDOWN(100, 100);
    EXPECT_EQ(canvas.calls.front(), "pen white");
    EXPECT_TRUE(canvas.contains("pen red"));
    // Cleared before the mode changes, so the check for no red covers the switch as well as the
    // click.
    canvas.calls.clear();
    form.miGmodeClick();
    form.FormMouseDOWN(100, 100);
    EXPECT_TRUE(canvas.contains("pen green"));
    EXPECT_FALSE(canvas.contains("pen red"));
}

// Undo removes what bears the latest move number and then lowers the count. A new puzzle starts at
// move 1, so the first digit is move 2.
TEST_F(Entry, UndoStepsBackWholeMoves)
{
    type(1, 3); // move 2
    type(50, 6); // move 3
    type(1, 7); // move 4: typed over, the cell keeps stamp 2
    key(vk::CapsLock);
    select(80);
    key(vk::Key1); // candidate 1 off in cell 80: no stamp yet
    // Back to number entry, or the 9 below would toggle a candidate instead of filling cell 81.
    key(vk::CapsLock);
    type(81, 9); // move 5, which now includes the candidate
    ASSERT_EQ(s().MoveCount, 5);
    EXPECT_EQ(s().CandidateStamp(80, 1), 5);
    form.miUndoClick();
    EXPECT_TRUE(s().isEmpty(81));
    EXPECT_TRUE(s().Candidates(80, 1));
    // This takes back move 4. Cell 1 still bears stamp 2, so its 7 stays until move 2 is undone.
    form.miUndoClick();
    EXPECT_EQ(s().Board(1), '7') << "undoing the overwrite leaves the new digit";
    form.miUndoClick();
    EXPECT_TRUE(s().isEmpty(50));
    form.miUndoClick();
    EXPECT_TRUE(s().isEmpty(1));
    EXPECT_EQ(s().MoveCount, 1);
    EXPECT_EQ(boardString(s()), std::string(81, '.'));
}

// Manual, candidate entry and a selection away from cell 1 are set up first, so that New has
// something to reset.
TEST_F(Entry, NewClearsTheBoardWithoutDrawingAFrame)
{
    type(1, 3);
    form.miManualClick();
    key(vk::CapsLock);
    select(40);
    canvas.calls.clear();
    form.miNewClick();
    EXPECT_EQ(s().CurrentCell, 1);
    EXPECT_EQ(s().MoveCount, 1);
    EXPECT_TRUE(s().BoardBlank);
    EXPECT_EQ(form.caption(), "Varlen Sudoku Helper ");
    EXPECT_EQ(form.PrintRect(), (Rect { 0, 0, 910, 910 }));
    EXPECT_FALSE(canvas.contains("pen red"));
    EXPECT_FALSE(canvas.contains("pen green"));
    EXPECT_TRUE(canvas.contains("pen white")) << "the old frame is erased";
    // Candidates are written in font size 9 at this cell size, so that call would betray them.
    EXPECT_FALSE(canvas.contains("size 9")) << "a new puzzle shows no candidates";
    // Typing acts on cell 1.
    key(vk::Key1 + 4);
    // The key placed a digit, so New has also ended candidate entry.
    EXPECT_EQ(s().Board(1), '5');
}

TEST_F(Entry, HelpPicturesReplaceEachOther)
{
    EXPECT_EQ(form.helpPicture(), HelpPicture::None);
    form.miAboutClick();
    EXPECT_EQ(form.helpPicture(), HelpPicture::About);
    form.miInstrClick();
    EXPECT_EQ(form.helpPicture(), HelpPicture::Instructions);
    form.miAboutClick();
    EXPECT_EQ(form.helpPicture(), HelpPicture::About);
    form.BtnCloseClick();
    EXPECT_EQ(form.helpPicture(), HelpPicture::None);
}

// Built without the Entry fixture, because the caption has to be read before FormCreate and the
// first activation.
TEST(Start, CaptionChecksAndActivationRunNewOnce)
{
    SudokuForm form;
    EXPECT_EQ(form.caption(), "Varlen Sudoku Utility");
    form.FormCreate(768);
    form.FormActivate();
    EXPECT_EQ(form.caption(), "Varlen Sudoku Helper ");
    EXPECT_EQ(form.menuChecks(), (MenuChecks { true, false, false, false }));
    form.state().CurrentCell = 5;
    form.FormKeyUp(vk::Key1);
    // If this ran New again, the 1 in cell 5 would be gone.
    form.FormActivate(); // later activations leave the puzzle alone
    EXPECT_EQ(form.state().Board(5), '1');
}

} // namespace
} // namespace sudoku

// Edit > Redo: brings back exactly what the last Undo took back (board,
// candidates, history, the story of the puzzle, the user's digits), as long
// as nothing changed since; otherwise it is greyed and does nothing.

#include "action_log.h"
#include "form_fixtures.h"
#include "key_table.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sudoku {
namespace {

// Euler 7: the techniques stop short of the solution.
const std::string Stuck = ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.";

// Everything Redo must bring back: board, candidates, modes and move number
// (the dump, with the user's ink while Mark Givens is on), every stamp, and
// the story.
std::string everything(const SudokuForm& form)
{
    std::string text = dumpState(form);
    const PuzzleState& s = form.state();
    for (int cell = 1; cell <= CellCount; ++cell) {
        text += std::to_string(s.CellStamp(cell)) + ":";
        for (int digit = 1; digit <= DigitCount; ++digit)
            text += std::to_string(s.CandidateStamp(cell, digit)) + ",";
    }
    text += "\n";
    appendLogText(text, form.actionLog(), 0);
    return text;
}

class Redo : public ::testing::Test
{
protected:
    Redo()
    {
        startUp(form);
        form.setActionLogEnabled(true);
        form.miMarkGivensClick();
    }
    SudokuForm form;
};

TEST_F(Redo, BringsBackExactlyWhatTheUndoTookBack)
{
    const struct
    {
        const char* name;
        std::function<void(SudokuForm&)> move; // the move Undo takes back
    } cases[] = {
        { "a digit the loop follows", [](SudokuForm& f) { typeInto(f, 1, 1); } },
        { "the last given of a paste", [](SudokuForm&) {} },
        { "candidate keys joined to a digit",
            [](SudokuForm& f) {
                f.miGmodeClick();
                typeInto(f, 1, 7);
                f.miNumbersClick();
                typeInto(f, 4, 9);
            } },
        { "Apply Hint", [](SudokuForm& f) { f.miApplyHintClick(); } },
        { "Continue joined to a digit",
            [](SudokuForm& f) {
                f.miContClick();
                f.FormKeyUp(0); // a key without a digit: a move all the same
            } },
        { "in Manual",
            [](SudokuForm& f) {
                f.miManualClick();
                typeInto(f, 1, 1);
            } },
    };
    for (const auto& c : cases) {
        form.pastePuzzle(Stuck);
        c.move(form);
        const std::string before = everything(form);
        form.miUndoClick();
        const std::string undone = everything(form);
        ASSERT_NE(undone, before) << c.name;
        ASSERT_TRUE(form.canRedo()) << c.name;
        form.miRedoClick();
        EXPECT_EQ(everything(form), before) << c.name;
        EXPECT_FALSE(form.canRedo()) << c.name;
        // The move is whole again: Undo takes it back as the first one did.
        form.miUndoClick();
        EXPECT_EQ(everything(form), undone) << c.name;
        form.miNewClick();
    }
}

TEST_F(Redo, SeveralUndosAreRedoneInTurn)
{
    form.pastePuzzle(Stuck);
    std::vector<std::string> states { everything(form) };
    for (int undo = 0; undo < 3; ++undo) {
        form.miUndoClick();
        states.push_back(everything(form));
    }
    for (int redo = 2; redo >= 0; --redo) {
        ASSERT_TRUE(form.canRedo()) << redo;
        form.miRedoClick();
        EXPECT_EQ(everything(form), states[static_cast<std::size_t>(redo)]) << redo;
    }
    EXPECT_FALSE(form.canRedo());
}

TEST_F(Redo, GreyedUnlessTheLastChangeWasAnUndo)
{
    EXPECT_FALSE(form.canRedo()) << "at start";
    form.pastePuzzle(Stuck);
    EXPECT_FALSE(form.canRedo()) << "after a paste";

    const struct
    {
        const char* name;
        std::function<void(SudokuForm&)> action;
        bool keepsRedo;
    } cases[] = {
        { "a click elsewhere", [](SudokuForm& f) { selectCell(f, 81); }, true },
        { "Manual ticked", [](SudokuForm& f) { f.miManualClick(); }, true },
        { "candidate entry", [](SudokuForm& f) { f.miGmodeClick(); }, true },
        { "Mark Givens", [](SudokuForm& f) { f.miMarkGivensClick(); }, true },
        { "Hint", [](SudokuForm& f) { f.miHintClick(); }, true },
        { "a digit typed", [](SudokuForm& f) { typeInto(f, 1, 1); }, false },
        { "a candidate key",
            [](SudokuForm& f) {
                f.miGmodeClick();
                typeInto(f, 1, 1);
            },
            false },
        { "a key without a digit", [](SudokuForm& f) { f.FormKeyUp(0); }, false },
        { "Delete", [](SudokuForm& f) { f.FormKeyUp(vk::Delete); }, false },
        { "Continue", [](SudokuForm& f) { f.miContClick(); }, false },
        { "New", [](SudokuForm& f) { f.miNewClick(); }, false },
    };
    for (const auto& c : cases) {
        form.miNewClick();
        form.pastePuzzle(Stuck);
        typeInto(form, 1, 1);
        form.miUndoClick();
        ASSERT_TRUE(form.canRedo()) << c.name;
        c.action(form);
        EXPECT_EQ(form.canRedo(), c.keepsRedo) << c.name;
        if (!c.keepsRedo) {
            // Greyed, it does nothing.
            const std::string now = everything(form);
            form.miRedoClick();
            EXPECT_EQ(everything(form), now) << c.name;
        }
    }
}

} // namespace
} // namespace sudoku

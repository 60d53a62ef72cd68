// The engine against the plain reference: typing whole puzzles must give the
// same paints in the same order and the same states, key by key, and so must
// Continue and Undo afterwards.

#include "key_table.h"
#include "reference_engine.h"
#include "sudoku_form.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

using test::PaintEvent;
using test::RecordingPainter;

// Drives the form's engine and the reference with the same input and records what each paints.
// Each action goes to both sides before same() is called; one call may cover several actions,
// since the recorded paints pile up until it clears them.
class SideBySide
{
public:
    SideBySide()
        : m_reference(&m_referencePaints)
    {
        m_form.FormCreate(768);
        // Set before FormActivate, so that whatever activation paints is recorded and compared
        // with the paints of the reference's newPuzzle() at the first same().
        m_form.state().setPainter(&m_enginePaints);
        m_form.FormActivate();
        m_reference.newPuzzle();
    }

    void type(int cell, int digit)
    {
        // The form's key handler is given no cell, so the cell is selected first; the reference
        // takes it as an argument. Digit 7 is sent as vk::Key1 + 6.
        m_form.state().CurrentCell = cell;
        m_form.FormKeyUp(vk::Key1 + digit - 1);
        m_reference.typeDigit(cell, digit);
    }
    void undo()
    {
        m_form.miUndoClick();
        m_reference.undo();
    }
    void continueCommand()
    {
        m_form.miContClick();
        m_reference.continueCommand();
    }

    // Compares and forgets the paints so far; returns false on the first difference.
    bool same(const std::string& where)
    {
        const PuzzleState& s = m_form.state();
        bool ok = true;
        EXPECT_EQ(m_enginePaints.events.size(), m_referencePaints.events.size()) << where;
        // The lists may differ in length; comparing the part they share still shows where they
        // first part.
        const std::size_t common = std::min(m_enginePaints.events.size(), m_referencePaints.events.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (!(m_enginePaints.events[i] == m_referencePaints.events[i])) {
                ADD_FAILURE() << where << ": paint " << i << " differs: cell "
                              << m_enginePaints.events[i].cell << " against "
                              << m_referencePaints.events[i].cell;
                ok = false;
                break;
            }
        }
        // EXPECT_EQ above reports a difference in length but does not change `ok`, so it is worked
        // in here, before the lists are cleared.
        ok = ok && m_enginePaints.events.size() == m_referencePaints.events.size();
        m_enginePaints.events.clear();
        m_referencePaints.events.clear();
        // Cells are compared only while `ok` holds, so a difference in the paints is not followed
        // by a report for the board it led to.
        for (int cell = 1; cell <= CellCount && ok; ++cell) {
            if (s.Board(cell) != m_reference.board(cell)
                || s.candidateMask(cell) != m_reference.candidateMask(cell)) {
                ADD_FAILURE() << where << ": cell " << cell << " differs";
                ok = false;
            }
        }
        EXPECT_EQ(s.MoveCount, m_reference.moveCount()) << where;
        EXPECT_EQ(s.CurrentCell, m_reference.currentCell()) << where;
        EXPECT_EQ(s.PlacedCount(), m_reference.placedCount()) << where;
        // The counters are tested again because the EXPECT lines only report. PlacedCount is
        // reported but not part of the result.
        return ok && s.MoveCount == m_reference.moveCount() && s.CurrentCell == m_reference.currentCell();
    }

private:
    // The painters are declared before the form and the reference, which are handed pointers to
    // them: members are built in this order and destroyed in reverse, so the painters outlive both
    // users.
    RecordingPainter m_enginePaints;
    RecordingPainter m_referencePaints;
    SudokuForm m_form;
    reference::ReferenceEngine m_reference;
};

// Types a puzzle's givens in reading order, then Continue and two Undos.
bool agreeOn(const std::string& puzzle, bool withContinue)
{
    SideBySide pair;
    // The puzzle needs at least 81 characters; one that is not a digit character leaves its cell
    // untyped.
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = puzzle[cell - 1];
        if (!isDigitChar(ch))
            continue;
        pair.type(cell, ch - '0');
        if (!pair.same(puzzle + " after the key in cell " + std::to_string(cell)))
            return false;
    }
    if (withContinue) {
        pair.continueCommand();
        if (!pair.same(puzzle + " after Continue"))
            return false;
    }
    // With no comparison in between, the paints of both Undos are checked together, in order, but
    // the board only after the second.
    pair.undo();
    pair.undo();
    return pair.same(puzzle + " after two Undos");
}

struct Collection
{
    const char* file;
    // The step through the file, at least 1, as 0 would never end the loop. With 25, the puzzles
    // at indexes 0, 25, 50 and so on are played, reported as 1, 26, 51.
    int every; // take every n-th puzzle
    bool withContinue;
};

class EngineMatchesReference : public ::testing::TestWithParam<Collection>
{
};

TEST_P(EngineMatchesReference, PaintForPaintAndStateForState)
{
    SKIP_WITHOUT_PUZZLE_COLLECTIONS();
    const Collection collection = GetParam();
    const std::vector<std::string> puzzles = test::loadPuzzles(collection.file);
    // Without this, a collection with no puzzles would pass with nothing compared.
    ASSERT_FALSE(puzzles.empty());
    for (std::size_t i = 0; i < puzzles.size(); i += collection.every) {
        if (!agreeOn(puzzles[i], collection.withContinue))
            FAIL() << collection.file << " puzzle " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Collections, EngineMatchesReference,
    ::testing::Values(Collection { "hardest.txt", 1, true }, Collection { "top95.txt", 1, true },
        Collection { "euler96.txt", 1, true }, Collection { "top1465.txt", 25, true },
        Collection { "sudoku17-first1000.txt", 25, true }),
    [](const auto& info) {
        std::string name = info.param.file;
        // GoogleTest accepts only letters, digits and underscores here, and each name must be
        // unique: "sudoku17-first1000.txt" becomes "sudoku17".
        return name.substr(0, name.find_first_of(".-"));
    });

// Mistyped digits, Manual + Scan and Manual go through the same paths.
TEST(EngineMatchesReference, ContradictionsAndModes)
{
    SKIP_WITHOUT_PUZZLE_COLLECTIONS();
    const std::vector<std::string> puzzles = test::loadPuzzles("top95.txt");
    for (std::size_t i = 0; i < 10; ++i) {
        SideBySide pair;
        const std::string& puzzle = puzzles[i];
        // A wrong digit first in every empty cell of the first row that takes one.
        for (int cell = 1; cell <= 9; ++cell) {
            // Cells 1 to 8 get the digits 2 to 9 and cell 9 gets 1, so the typed digits never
            // repeat one another; a clash in the row can only be with a given of the puzzle, which
            // is itself not typed.
            if (!isDigitChar(puzzle[cell - 1]))
                pair.type(cell, (cell % 9) + 1);
        }
        ASSERT_TRUE(pair.same("wrong digits of puzzle " + std::to_string(i)));
    }
}

} // namespace
} // namespace sudoku

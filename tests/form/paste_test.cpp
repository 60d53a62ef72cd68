// Paste Puzzle: the text is read first (bad text changes nothing), then New
// and each given typed as a user types it; a given that does not stay stops
// the paste with its name. Check Puzzle then counts the pasted puzzle.

#include "form_driver.h"
#include "pencil_marks.h"
#include "puzzle_check.h"
#include "puzzle_entry.h"
#include "puzzle_text.h"
#include "solution_counter.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

namespace sudoku {
namespace {

// Euler 7, which the techniques leave at 36 cells, as a printed grid; its line,
// the board the techniques leave, and its one solution.
const std::string StuckGrid = ". 4 3 | . 8 . | 2 5 .\n"
                              "6 . . | . . . | . . .\n"
                              ". . . | . . 1 | . 9 4\n"
                              "------+-------+------\n"
                              "9 . . | . . 4 | . 7 .\n"
                              ". . . | 6 . 8 | . . .\n"
                              ". 1 . | 2 . . | . . 3\n"
                              "------+-------+------\n"
                              "8 2 . | 5 . . | . . .\n"
                              ". . . | . . . | . . 5\n"
                              ". 3 4 | . 9 . | 7 1 .\n";
const std::string Stuck = ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.";
const std::string StuckBoard
    = ".4398.25.6..425...2....1.949....4.7.3..6.8...41.2.9..382.5.............553489.71.";
const std::string StuckSolved
    = "143986257679425381285731694962354178357618942418279563821567439796143825534892716";

class Paste : public ::testing::Test
{
protected:
    Paste()
    {
        startUp(form);
        startUp(typed);
    }
    // What a user gets by New and typing each given.
    void typeGivens(SudokuForm& target, const std::string& puzzle, bool startWithNew = true)
    {
        if (startWithNew)
            target.miNewClick();
        for (int cell = 1; cell <= 81; ++cell) {
            const char given = puzzle[static_cast<std::size_t>(cell - 1)];
            if (isDigitChar(given)) {
                selectCell(target, cell);
                typeDigit(target, given - '0');
            }
        }
    }
    SudokuForm form;
    SudokuForm typed;
};

TEST_F(Paste, AGridPastesAsIfEachGivenWereTyped)
{
    form.pastePuzzle(StuckGrid);
    typeGivens(typed, Stuck);
    EXPECT_EQ(dumpState(form), dumpState(typed));
    EXPECT_EQ(boardString(form.state()), StuckBoard);
    EXPECT_EQ(form.state().MoveCount, 1 + 26) << "one move per given";
    EXPECT_EQ(form.caption(), NewCaption);
}

TEST_F(Paste, PastingOverAPuzzleStartsANewOne)
{
    form.miGmodeClick();
    selectCell(form, 81);
    typeDigit(form, 9); // a candidate toggle in candidate entry
    form.pastePuzzle("  " + Stuck + "  \n");
    typeGivens(typed, Stuck);
    EXPECT_EQ(dumpState(form), dumpState(typed));
}

// New clears Manual and Manual + Scan; the paste ticks again what was ticked
// before it, then types the givens: the same as New, the same ticks and
// typing each given. With either ticked the givens stand alone (Manual
// + Scan keeps only the candidates up to date).
TEST_F(Paste, KeepsManualAndManualPlusScanAsTheyWere)
{
    const struct
    {
        bool manual;
        bool manualPlus;
    } cases[] = { { false, false }, { true, false }, { false, true }, { true, true } };
    for (const auto& c : cases) {
        const std::string name
            = std::string("manual ") + (c.manual ? "on" : "off") + ", scan " + (c.manualPlus ? "on" : "off");
        form.miNewClick();
        if (c.manual)
            form.miManualClick();
        if (c.manualPlus)
            form.miManualPlusClick();
        form.miGmodeClick(); // candidate entry is not kept: New ends it
        form.pastePuzzle(StuckGrid);

        typed.miNewClick();
        if (c.manual)
            typed.miManualClick();
        if (c.manualPlus)
            typed.miManualPlusClick();
        typeGivens(typed, Stuck, false);

        EXPECT_EQ(dumpState(form), dumpState(typed)) << name;
        const MenuChecks expected {
            .numbers = true, .candidates = false, .manual = c.manual, .manualPlus = c.manualPlus
        };
        EXPECT_EQ(form.menuChecks(), expected) << name;
        EXPECT_EQ(form.state().ManualMode, c.manual) << name;
        EXPECT_EQ(form.state().ManualScan, c.manualPlus) << name;
        if (c.manual || c.manualPlus) {
            EXPECT_EQ(boardString(form.state()), Stuck) << name << ": only the givens";
        } else {
            EXPECT_EQ(boardString(form.state()), StuckBoard) << name << ": the helper solved along";
        }
        EXPECT_EQ(form.state().MoveCount, 1 + 26) << name;
    }
}

TEST_F(Paste, BadTextThrowsAndChangesNothing)
{
    form.pastePuzzle(Stuck);
    form.miGmodeClick();
    const std::string before = dumpState(form);
    const std::string captionBefore = form.caption();
    for (const std::string& text : { std::string("53..7....\n6..195...\n"), std::string(""), Stuck + "x" }) {
        EXPECT_THROW(form.pastePuzzle(text), PuzzleTextError) << text;
        EXPECT_EQ(dumpState(form), before) << text;
        EXPECT_EQ(form.caption(), captionBefore);
    }
}

TEST_F(Paste, AGivenThatDoesNotStayStopsThePasteWithItsName)
{
    struct Case
    {
        std::string puzzle;
        std::string message;
        std::string board; // as left
    };
    const std::string dots72(72, '.');
    for (const Case& c : {
             // The second 5 of the row is refused.
             Case { "55" + std::string(79, '.'),
                 "r1c2: 5 cannot be entered here: the pasted 5 in r1c1 is in its row and box",
                 "5" + std::string(80, '.') },
             // The 8 leaves r1c9 without a candidate and is taken back at once.
             Case { "1234567" + std::string(10, '.') + "8" + std::string(63, '.'),
                 "r2c9: 8 cannot be entered here: the board contradicted itself and took it back; the "
                 "puzzle has no solution. Without the 1 in r1c1 (or the 2 in r1c2, or the 3 in r1c3, or the "
                 "4 in r1c4, or the 5 in r1c5, or the 6 in r1c6, or the 8 in r2c9) it has more than one.",
                 "1234567" + std::string(74, '.') },
         }) {
        try {
            form.pastePuzzle(c.puzzle);
            ADD_FAILURE() << "pasted " << c.puzzle;
        } catch (const PuzzleEntryError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_EQ(boardString(form.state()), c.board);
        // Check Puzzle checks the pasted puzzle and says so, until the board changes.
        std::string givens = c.puzzle;
        std::replace(givens.begin(), givens.end(), '.', EmptyCell);
        EXPECT_EQ(form.checkPuzzleReport(),
            "The pasted puzzle (the paste stopped; the board holds only part of it): "
                + checkReport(givens, givens));
        typeInto(form, 81, 9);
        EXPECT_EQ(form.checkPuzzleReport(), "more than one solution");
    }
}

TEST_F(Paste, CheckPuzzleNamesAWrongDigitTypedAfterThePaste)
{
    // The first open cell and digit that is not the solution's, not refused
    // and not taken back; the techniques may follow it with more digits.
    bool tried = false;
    for (int cell = 1; cell <= 81 && !tried; ++cell) {
        if (StuckBoard[static_cast<std::size_t>(cell - 1)] != '.')
            continue;
        for (int digit = 1; digit <= 9 && !tried; ++digit) {
            if (digitChar(digit) == StuckSolved[static_cast<std::size_t>(cell - 1)])
                continue;
            form.pastePuzzle(Stuck);
            EXPECT_EQ(
                form.checkPuzzleReport(), "exactly one solution; every digit on the board agrees with it");
            selectCell(form, cell);
            typeDigit(form, digit);
            if (form.state().Board(cell) != digitChar(digit))
                continue;
            tried = true;
            const std::string board = boardString(form.state());
            int first = 1;
            while (board[static_cast<std::size_t>(first - 1)] == '.'
                || board[static_cast<std::size_t>(first - 1)]
                    == StuckSolved[static_cast<std::size_t>(first - 1)])
                ++first;
            EXPECT_LE(first, cell);
            EXPECT_EQ(form.checkPuzzleReport(),
                "exactly one solution; " + cellName(first) + " holds "
                    + board[static_cast<std::size_t>(first - 1)] + ", the solution has "
                    + StuckSolved[static_cast<std::size_t>(first - 1)]);
            // Undo takes the wrong digit back: the board agrees again.
            form.miUndoClick();
            EXPECT_EQ(
                form.checkPuzzleReport(), "exactly one solution; every digit on the board agrees with it");
            // New forgets the pasted puzzle.
            form.miNewClick();
            EXPECT_EQ(form.checkPuzzleReport(), "more than one solution");
        }
    }
    EXPECT_TRUE(tried);
}

TEST_F(Paste, WhenAPastedGivenIsUndoneTheBoardItselfIsCounted)
{
    form.pastePuzzle(Stuck);
    // Undo the last given (r9c8, a 1) and the one before it (r9c7, a 7).
    form.miUndoClick();
    form.miUndoClick();
    EXPECT_EQ(form.state().Board(80), EmptyCell);
    EXPECT_EQ(form.checkPuzzleReport(), "more than one solution");
}

TEST_F(Paste, CopyGivesBackWhatWasPasted)
{
    form.pastePuzzle(StuckGrid);
    EXPECT_EQ(form.puzzleLineText(), StuckBoard);
    SudokuForm again;
    startUp(again);
    again.pastePuzzle(form.puzzleLineText());
    EXPECT_EQ(again.puzzleLineText(), StuckBoard);
}

// A pencil-mark grid is a position: its digits are typed as givens, then the
// candidates it leaves out are switched off in candidate entry, so Copy
// Pencil Marks then Paste Puzzle gives back the board and its candidates, in
// the mode the user had chosen.
class PastePosition : public Paste
{
protected:
    struct Mode
    {
        const char* name;
        bool manual;
        bool manualPlus;
        int switchOff; // candidates the user switches off after the paste
        // A cell with one candidate would be copied as its digit, so a
        // given: pasted, the board the techniques leave has none.
        const std::string& puzzle;
    };
    static void choose(SudokuForm& target, const Mode& mode)
    {
        target.miNewClick();
        if (mode.manual)
            target.miManualClick();
        if (mode.manualPlus)
            target.miManualPlusClick();
    }
    static int candidateCount(const Grid& grid)
    {
        int count = 0;
        for (const CandidateMask mask : grid.candidates)
            count += std::popcount(static_cast<unsigned>(mask));
        return count;
    }
    // The highest candidate of the first cells with three or more, switched
    // off in candidate entry, then number entry again.
    static void switchOffCandidates(SudokuForm& target, int count)
    {
        if (count == 0)
            return;
        target.miGmodeClick();
        for (int cell = 1; cell <= 81 && count > 0; ++cell) {
            const CandidateMask mask = target.state().candidateMask(cell);
            if (!target.state().isEmpty(cell) || std::popcount(static_cast<unsigned>(mask)) < 3)
                continue;
            selectCell(target, cell);
            typeDigit(target, std::bit_width(static_cast<unsigned>(mask)));
            --count;
        }
        target.miNumbersClick();
    }
};

TEST_F(PastePosition, CopyPencilMarksThenPasteGivesBackTheBoardAndCandidates)
{
    for (const Mode& mode : {
             Mode { "plain", false, false, 0, StuckGrid },
             Mode { "Manual", true, false, 0, StuckGrid },
             Mode { "Manual, candidates switched off", true, false, 3, StuckGrid },
             Mode { "Manual + Scan", false, true, 0, StuckBoard },
             Mode { "Manual + Scan, candidates switched off", false, true, 6, StuckBoard },
             Mode { "Manual and Manual + Scan, candidates switched off", true, true, 4, StuckBoard },
         }) {
        choose(form, mode);
        form.pastePuzzle(mode.puzzle);
        const int before = candidateCount(form.currentGrid());
        switchOffCandidates(form, mode.switchOff);
        if (mode.switchOff > 0) {
            ASSERT_LT(candidateCount(form.currentGrid()), before) << mode.name;
        }
        const std::string grid = form.pencilMarkText();
        ASSERT_TRUE(looksLikePencilMarks(grid)) << mode.name;

        choose(typed, mode);
        typed.miGmodeClick(); // New ends candidate entry; so does the paste
        try {
            typed.pastePuzzle(grid);
        } catch (const std::exception& error) {
            ADD_FAILURE() << mode.name << ": " << error.what() << "\n" << grid;
            continue;
        }
        EXPECT_EQ(typed.currentGrid(), form.currentGrid()) << mode.name << "\n"
                                                           << grid << typed.pencilMarkText();
        const MenuChecks expected {
            .numbers = true, .candidates = false, .manual = mode.manual, .manualPlus = mode.manualPlus
        };
        EXPECT_EQ(typed.menuChecks(), expected) << mode.name;
        EXPECT_FALSE(typed.state().CandidateEntry) << mode.name;
        // Check Puzzle counts the grid's digits as the pasted puzzle, and
        // names a candidate of the solution switched off, as on the board copied.
        const std::string report = typed.checkPuzzleReport();
        EXPECT_EQ(report.rfind("exactly one solution; ", 0), 0u) << mode.name << ": " << report;
        EXPECT_EQ(report, form.checkPuzzleReport()) << mode.name;
        if (mode.switchOff == 0) {
            EXPECT_EQ(report, "exactly one solution; every digit on the board agrees with it") << mode.name;
        }
    }
}

TEST_F(PastePosition, TheSwitchedOffCandidatesAreOneMoveThatUndoTakesBack)
{
    const Mode mode { "Manual + Scan", false, true, 5, StuckBoard };
    choose(form, mode);
    form.pastePuzzle(mode.puzzle);
    const Grid digitsOnly = form.currentGrid();
    const int moves = form.state().MoveCount;
    switchOffCandidates(form, mode.switchOff);
    const std::string grid = form.pencilMarkText();

    choose(typed, mode);
    typed.pastePuzzle(grid);
    EXPECT_EQ(typed.currentGrid(), form.currentGrid());
    EXPECT_EQ(typed.state().MoveCount, moves + 1) << "the givens, then one move";
    typed.miUndoClick();
    EXPECT_EQ(typed.currentGrid(), digitsOnly) << "Undo takes the candidates back at once";
    typed.miUndoClick();
    EXPECT_EQ(typed.state().Board(80), EmptyCell) << "then the last given, r9c8";
}

// A grid with an empty cell of no candidate ('.') is pasted as it is where
// nothing places a digit for the user, and the paste says at once that the
// board contradicts itself.
TEST_F(PastePosition, AGridWithACellOfNoCandidateIsSaidToContradictItself)
{
    for (const Mode& mode : {
             Mode { "Manual", true, false, 0, StuckGrid },
             Mode { "Manual + Scan", false, true, 0, StuckBoard },
         }) {
        choose(form, mode);
        form.pastePuzzle(mode.puzzle);
        std::string grid = form.pencilMarkText();
        // The first cell of several candidates loses them all.
        const int cell = [&] {
            for (int c = 1; c <= CellCount; ++c) {
                if (form.state().isEmpty(c) && form.state().CandidateCount(c) > 1)
                    return c;
            }
            return 0;
        }();
        ASSERT_NE(cell, 0) << mode.name;
        std::string digits;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (form.state().Candidates(cell, digit))
                digits += digitChar(digit);
        }
        const std::size_t at = grid.find(" " + digits + " ");
        ASSERT_NE(at, std::string::npos) << mode.name << "\n" << grid;
        grid.replace(at + 1, digits.size(), std::string(digits.size() - 1, ' ') + ".");

        choose(typed, mode);
        try {
            typed.pastePuzzle(grid);
            ADD_FAILURE() << mode.name << ": pasted without a word\n" << grid;
        } catch (const PuzzleEntryError& error) {
            EXPECT_EQ(std::string(error.what()),
                "The pasted grid leaves " + cellName(cell)
                    + " empty without a candidate: the board contradicts itself. Check Puzzle looks for "
                      "the mistake")
                << mode.name;
        }
        EXPECT_TRUE(typed.state().isEmpty(cell)) << mode.name;
        EXPECT_EQ(typed.state().CandidateCount(cell), 0) << mode.name;
        EXPECT_EQ(typed.state().PlacedCount(), Contradiction) << mode.name;
    }
}

// Only a whole pencil-mark grid is read as one; other text keeps the text
// reader's own message, wherever it comes from.
TEST_F(PastePosition, TextThatIsNoGridKeepsTheTextReadersMessage)
{
    form.pastePuzzle(StuckGrid);
    const std::string grid = form.pencilMarkText();
    const std::size_t lastCell = grid.find_last_of("123456789");
    const std::string missingCell = grid.substr(0, grid.find_last_of(' ', lastCell)) + " |\n";
    const std::string extraCell = grid.substr(0, lastCell + 1) + " 7" + grid.substr(lastCell + 1);
    std::string letter = grid;
    letter[letter.find_first_of("123456789")] = 'x';
    // A '.' inside the first cell of several candidates.
    std::string dotAmongCandidates = grid;
    std::size_t several = grid.find_first_of("123456789");
    while (!isDigitChar(grid[several + 1]))
        several = grid.find_first_of("123456789", several + 1);
    dotAmongCandidates.insert(several + 1, ".");
    const std::string before = dumpState(form);
    for (const std::string& text : { missingCell, extraCell, letter, dotAmongCandidates }) {
        std::string expected;
        try {
            parsePuzzleText(text);
        } catch (const PuzzleTextError& error) {
            expected = error.what();
        }
        ASSERT_FALSE(expected.empty()) << text;
        try {
            pastePuzzleText(form, text, "The clipboard");
            ADD_FAILURE() << "pasted\n" << text;
        } catch (const PuzzleTextError& error) {
            EXPECT_EQ(error.what(), "The clipboard does not hold one puzzle: " + expected) << text;
        }
        EXPECT_EQ(dumpState(form), before) << text;
    }
    // The grid itself is no longer refused for its row's many digits.
    EXPECT_NO_THROW(pastePuzzleText(form, grid, "The clipboard"));
}

} // namespace
} // namespace sudoku

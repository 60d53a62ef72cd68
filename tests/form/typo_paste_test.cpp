// Finding the typo of a pasted puzzle. A paste stopped at a given names the
// pasted given it clashes with, or, when the clash comes from the helper's
// own digits or the given was taken back at once, says that the puzzle has
// no solution and names the suspects; a paste during which the board
// contradicted itself says so instead of ending silently. Over every
// one-digit typo of an easy puzzle, the suspects always hold the typo.

#include "form_fixtures.h"
#include "puzzle_check.h"
#include "puzzle_text.h"
#include "solution_counter.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku {
namespace {

// An easy puzzle of 27 givens (216 one-digit typos), which the helper
// solves as it is typed.
constexpr std::string_view Easy
    = "3..........5..9...2..5.4....2....7..16.....587.431.6.....89.1......67.8......5437";

std::string typoOf(int cell, char digit)
{
    std::string typo(Easy);
    typo[static_cast<std::size_t>(cell - 1)] = digit;
    return typo;
}
std::string onBoard(std::string dotted)
{
    std::replace(dotted.begin(), dotted.end(), '.', ' ');
    return dotted;
}
int cellNamed(std::string_view name)
{
    return cellAt(name[1] - '1', name[3] - '1');
}

// Whether the board contradicted itself during the paste just made: the
// story (kept from the paste's New on) holds an automatic Undo.
bool contradictedDuringPaste(const SudokuForm& form)
{
    const auto& entries = form.actionLog().entries();
    return std::any_of(entries.begin(), entries.end(),
        [](const ActionEntry& entry) { return entry.action == UserAction::Undo && entry.automatic; });
}

// Pastes the puzzle; the message of the PuzzleEntryError, if one comes.
std::optional<std::string> paste(SudokuForm& form, const std::string& puzzle)
{
    try {
        form.pastePuzzle(puzzle);
    } catch (const PuzzleEntryError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

class TypoPaste : public ::testing::Test
{
protected:
    TypoPaste()
    {
        startUp(form);
        form.setActionLogEnabled(true);
        startUp(typed);
    }
    SudokuForm form;
    SudokuForm typed; // the same givens typed as a user types them
};

TEST_F(TypoPaste, TheMessageSaysWhatTheGivenClashesWith)
{
    const struct
    {
        const char* name;
        int cell; // the typo
        char digit;
        std::optional<std::string> message;
        bool contradicted; // the board took a move back at once
    } cases[] = {
        { "no typo", 1, '3', std::nullopt, false },
        { "a typo that leaves several solutions", 1, '4',
            "The puzzle has more than one solution. With the 4 in r1c1 changed to 3 (or the 5 in r5c8 "
            "changed "
            "to 4) it has exactly one.",
            false },
        { "a later given clashes with the pasted typo", 1, '7',
            "r6c1: 7 cannot be entered here: the pasted 7 in r1c1 is in its column", false },
        { "the typo clashes with a pasted given", 12, '3',
            "r2c3: 3 cannot be entered here: the pasted 3 in r1c1 is in its box", false },
        { "a later given clashes with the helper's digits", 29, '5',
            "r9c6: 5 cannot be entered here: the helper's 5 in r6c6 is in its column and the helper's 5 in "
            "r9c5 is in its row and box; the puzzle has no solution. Without the 5 in r4c2 it has exactly "
            "one; without the 5 in r5c8 (or the 1 in r6c5) more than one.",
            false },
        { "a later given is taken back at once", 34, '6',
            "r6c5: 1 cannot be entered here: the board contradicted itself and took it back; the puzzle has "
            "no solution. Without the 6 in r4c7 it has more than one.",
            true },
        { "a later given typed over the helper's digit contradicts the board", 46, '5',
            "The board contradicted itself when the 7 in r9c9 was entered: the puzzle has no solution. "
            "Without "
            "the 5 in r6c1 (or the 7 in r8c6) it has exactly one; without the 3 in r1c1 (or the 2 in r3c1, "
            "or "
            "the 1 in r5c1, or the 8 in r7c4, or the 9 in r7c5, or the 6 in r8c5, or the 4 in r9c7, or the 3 "
            "in r9c8, or the 7 in r9c9) more than one.",
            true },
    };
    for (const auto& c : cases) {
        const std::string puzzle = typoOf(c.cell, c.digit);
        EXPECT_EQ(paste(form, puzzle), c.message) << c.name;
        EXPECT_EQ(contradictedDuringPaste(form), c.contradicted) << c.name;
        // The board is what typing the givens leaves, up to the given the
        // paste stopped at: the message changes nothing.
        typed.miNewClick();
        enterGivens(typed, puzzle);
        EXPECT_EQ(dumpState(form), dumpState(typed)) << c.name;
    }
}

TEST_F(TypoPaste, AfterAContradictedPasteCheckPuzzleNamesTheSameSuspects)
{
    const std::string puzzle = typoOf(46, '5');
    const std::optional<std::string> message = paste(form, puzzle);
    ASSERT_TRUE(message);
    const std::string sentence = blameSentence(onBoard(puzzle), removeEachGiven(onBoard(puzzle)));
    EXPECT_TRUE(message->ends_with(": the puzzle has no solution. " + sentence)) << *message;
    // Every given stands: the pasted puzzle is what Check Puzzle counts.
    EXPECT_EQ(form.state().Board(81), '7');
    EXPECT_EQ(form.checkPuzzleReport(), "no solution. " + sentence);
}

// Calls `visit` with the cell and the digit of every one-digit typo of the
// easy puzzle.
template<typename Visit> void forEachTypo(Visit visit)
{
    for (int cell = 1; cell <= 81; ++cell) {
        const char given = Easy[static_cast<std::size_t>(cell - 1)];
        if (given == '.')
            continue;
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (digit != given)
                visit(cell, digit);
        }
    }
}

// Every one-digit typo of the easy puzzle, pasted as the window pastes it.
// What each message names is checked against the board and the puzzle, and
// whenever a message or Check Puzzle says there is no solution, the typo is
// among the suspects it names.
TEST(TypoTable, EveryTypoOfAnEasyPuzzleIsNamedWhenItLeavesNoSolution)
{
    SudokuForm form;
    startUp(form);
    form.setActionLogEnabled(true);
    int stopped = 0;
    int noSolution = 0;
    int several = 0;
    forEachTypo([&](int cell, char digit) {
        const std::string puzzle = typoOf(cell, digit);
        const std::string typo = std::string("the ") + digit + " in " + cellName(cell);
        const std::string name = cellName(cell) + "=" + digit;
        const bool none = countSolutions(onBoard(puzzle)).kind == SolutionKind::None;
        noSolution += none ? 1 : 0;
        const std::optional<std::string> message = paste(form, puzzle);
        const auto kind = countSolutions(onBoard(puzzle)).kind;
        if (!message) {
            EXPECT_FALSE(contradictedDuringPaste(form)) << name << ": no silent contradiction";
            EXPECT_EQ(kind, SolutionKind::Unique) << name << ": every other puzzle is said to be so";
        } else if (message->starts_with("The puzzle has more than one solution. ")) {
            // Pasted whole and counted: changed back, the typo gives the easy puzzle again.
            ++several;
            EXPECT_EQ(kind, SolutionKind::Multiple) << *message;
            EXPECT_NE(message->find(typo + " changed to " + Easy[static_cast<std::size_t>(cell - 1)]),
                std::string::npos)
                << name << ": " << *message;
        } else if (message->starts_with("The puzzle has no solution. ")) {
            EXPECT_FALSE(contradictedDuringPaste(form)) << *message;
        } else if (!message->starts_with("The board contradicted itself")) {
            ++stopped;
            const int refused = cellNamed(*message);
            EXPECT_TRUE(message->starts_with(cellName(refused) + ": "
                + puzzle[static_cast<std::size_t>(refused - 1)] + " cannot be entered here: "))
                << *message;
            EXPECT_NE(form.state().Board(refused), puzzle[static_cast<std::size_t>(refused - 1)]);
            // "the pasted 7 in r1c1": a given before it, of its digit, in one of its units;
            // "the helper's 5 in r6c6": no given, the helper's digit on the board.
            for (const std::string prefix : { "the pasted ", "the helper's " }) {
                for (std::size_t at = message->find(prefix); at != std::string::npos;
                     at = message->find(prefix, at + 1)) {
                    const char named = (*message)[at + prefix.size()];
                    const int other = cellNamed(std::string_view(*message).substr(at + prefix.size() + 5));
                    EXPECT_EQ(named, puzzle[static_cast<std::size_t>(refused - 1)]) << *message;
                    EXPECT_EQ(form.state().Board(other), named) << *message;
                    if (prefix == "the pasted ") {
                        EXPECT_LT(other, refused) << *message;
                        EXPECT_EQ(puzzle[static_cast<std::size_t>(other - 1)], named) << *message;
                    } else {
                        EXPECT_EQ(puzzle[static_cast<std::size_t>(other - 1)], '.') << *message;
                    }
                }
            }
            // A clash with a pasted given is the whole story; any other says why.
            EXPECT_NE(message->find("the pasted ") == std::string::npos,
                message->find("the puzzle has no solution. ") == std::string::npos)
                << *message;
        }
        if (message && message->find("no solution") != std::string::npos) {
            EXPECT_TRUE(none) << *message;
            EXPECT_TRUE(message->ends_with("he puzzle has no solution. "
                + blameSentence(onBoard(puzzle), removeEachGiven(onBoard(puzzle)))))
                << *message;
            EXPECT_NE(message->find(typo), std::string::npos) << name << ": " << *message;
        }
        // After a paste that stopped, the pasted puzzle.
        const std::string report = form.checkPuzzleReport();
        if (report.find("no solution") != std::string::npos) {
            EXPECT_NE(report.find(typo), std::string::npos) << name << ": " << report;
        }
    });
    EXPECT_GT(stopped, 0);
    EXPECT_GT(noSolution, 0);
    EXPECT_GT(several, 0);
}

// With Manual ticked the givens stand alone, so only a given whose digit is
// already in its row, column or box stops the paste; Check Puzzle then counts
// the pasted puzzle, and whenever it has no solution, the typo is a suspect.
TEST(TypoTable, InManualCheckPuzzleNamesEveryTypoThatLeavesNoSolution)
{
    SudokuForm form;
    startUp(form);
    form.miManualClick();
    forEachTypo([&](int cell, char digit) {
        const std::string puzzle = typoOf(cell, digit);
        const std::string name = cellName(cell) + "=" + digit;
        const std::optional<std::string> message = paste(form, puzzle);
        if (message && !message->starts_with("The puzzle has ")) {
            EXPECT_NE(message->find(": the pasted "), std::string::npos) << name << ": " << *message;
            return;
        }
        const SolutionKind kind = countSolutions(onBoard(puzzle)).kind;
        // Pasted whole: the count said at once what the puzzle is.
        EXPECT_EQ(message.has_value(), kind != SolutionKind::Unique) << name;
        if (message) {
            EXPECT_EQ(message->starts_with("The puzzle has no solution. "), kind == SolutionKind::None)
                << name << ": " << *message;
        }
        const std::string report = form.checkPuzzleReport();
        EXPECT_EQ(report.starts_with("no solution"), kind == SolutionKind::None) << name << ": " << report;
        if (kind == SolutionKind::None) {
            const std::vector<int> suspects = suspectGivens(onBoard(puzzle));
            EXPECT_NE(std::find(suspects.begin(), suspects.end(), cell), suspects.end()) << name;
            EXPECT_NE(report.find(std::string("the ") + digit + " in " + cellName(cell)), std::string::npos)
                << name << ": " << report;
        }
    });
}

} // namespace
} // namespace sudoku

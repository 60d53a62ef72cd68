// What a paste says about the pasted puzzle: every paste of a puzzle is
// counted, and one with more than one solution, or none, says so at once
// (with the given whose change makes it unique, or the givens to blame);
// after a paste that stopped, Check Puzzle checks the pasted puzzle, and
// says so, until the board changes.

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

// An easy puzzle of 27 givens, one solution.
constexpr std::string_view Easy
    = "3..........5..9...2..5.4....2....7..16.....587.431.6.....89.1......67.8......5437";

std::string changed(std::string_view puzzle, int cell, char digit)
{
    std::string result(puzzle);
    result[static_cast<std::size_t>(cell - 1)] = digit;
    return result;
}

std::string onBoard(std::string dotted)
{
    std::replace(dotted.begin(), dotted.end(), '.', EmptyCell);
    return dotted;
}

std::optional<std::string> paste(SudokuForm& form, const std::string& puzzle)
{
    try {
        form.pastePuzzle(puzzle);
    } catch (const PuzzleEntryError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

class PasteVerdict : public ::testing::Test
{
protected:
    PasteVerdict() { startUp(form); }
    SudokuForm form;
};

TEST_F(PasteVerdict, APuzzleWithMoreThanOneSolutionSaysSoAndWhichChangeMakesItUnique)
{
    // The 3 in r1c1 typed as 4: changed back to 3 it has one solution again.
    const std::string typo = changed(Easy, 1, '4');
    const std::optional<std::string> message = paste(form, typo);
    ASSERT_TRUE(message);
    EXPECT_TRUE(
        message->starts_with("The puzzle has more than one solution. With the 4 in r1c1 changed to 3"))
        << *message;
    EXPECT_TRUE(message->ends_with(" it has exactly one.")) << *message;
    // Each change it names leaves exactly one solution.
    for (const GivenChange& change : changesToUnique(onBoard(typo))) {
        EXPECT_NE(message->find(std::string("the ") + typo[static_cast<std::size_t>(change.cell - 1)] + " in "
                      + cellName(change.cell) + " changed to " + digitChar(change.digit)),
            std::string::npos)
            << *message;
        EXPECT_EQ(countSolutions(onBoard(changed(typo, change.cell, digitChar(change.digit)))).kind,
            SolutionKind::Unique);
    }
    // The paste itself went through: every given stands, and Check Puzzle
    // counts the pasted puzzle.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (typo[static_cast<std::size_t>(cell - 1)] != '.') {
            EXPECT_EQ(form.state().Board(cell), typo[static_cast<std::size_t>(cell - 1)]);
        }
    }
    EXPECT_EQ(form.checkPuzzleReport(), "more than one solution");
}

TEST_F(PasteVerdict, WhereNoSingleChangeHelpsItSaysThat)
{
    const std::string few = "12" + std::string(79, '.');
    EXPECT_EQ(paste(form, few),
        "The puzzle has more than one solution. No change of a single given makes it unique.");
    // A puzzle with one solution says nothing, as before.
    EXPECT_EQ(paste(form, std::string(Easy)), std::nullopt);
}

// In Manual the givens stand alone, so a paste stops only where two pasted
// givens clash: a typo that leaves no solution without such a clash pasted
// silently. It says so at once, with the givens to blame.
TEST_F(PasteVerdict, APuzzleWithoutASolutionThatPastedWithoutAClashSaysSo)
{
    int typos = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (Easy[static_cast<std::size_t>(cell - 1)] == '.')
            continue;
        for (char digit = '1'; digit <= '9'; ++digit) {
            const std::string typo = changed(Easy, cell, digit);
            const std::string givens = onBoard(typo);
            if (plainImpossibility(givens) || countSolutions(givens).kind != SolutionKind::None)
                continue;
            ++typos;
            form.miNewClick();
            form.miManualClick();
            EXPECT_EQ(paste(form, typo),
                "The puzzle has no solution. " + blameSentence(givens, removeEachGiven(givens)))
                << typo;
            EXPECT_EQ(form.checkPuzzleReport(), checkReport(givens, givens)) << typo;
        }
    }
    EXPECT_GT(typos, 0);
}

// After a paste that stopped, Check Puzzle checks the pasted puzzle and
// says so, until the board changes.
TEST_F(PasteVerdict, CheckPuzzleAfterAStoppedPasteChecksThePastedPuzzle)
{
    const struct
    {
        const char* name;
        std::string puzzle;
    } cases[] = {
        { "a clash of pasted givens", "55" + std::string(79, '.') },
        { "a clash with the helper's digit", changed(Easy, 29, '5') },
        { "a given taken back at once", changed(Easy, 34, '6') },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(paste(form, c.puzzle)) << c.name;
        const std::string givens = onBoard(c.puzzle);
        EXPECT_EQ(form.checkPuzzleReport(),
            "The pasted puzzle (the paste stopped; the board holds only part of it): "
                + checkReport(givens, givens))
            << c.name;
        // Asked again, and after a click elsewhere: the same.
        selectCell(form, 81);
        EXPECT_EQ(form.checkPuzzleReport().rfind("The pasted puzzle (", 0), 0u) << c.name;
        // A digit typed: the board is checked again.
        int cell = 1;
        while (!form.state().isEmpty(cell))
            ++cell;
        typeInto(form, cell, 9);
        if (form.state().isEmpty(cell))
            typeInto(form, cell, 8);
        EXPECT_EQ(form.checkPuzzleReport().rfind("The pasted puzzle (", 0), std::string::npos) << c.name;
    }
}

} // namespace
} // namespace sudoku

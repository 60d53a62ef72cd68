// Extra > Mark Givens: which digits the form takes for the user's (typed,
// pasted, opened) and which for the helper's (the solving loop, Continue,
// Apply Hint, Reveal Cell), and how the board is drawn with it on and off.

#include "form_fixtures.h"
#include "key_table.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace sudoku {
namespace {

// The helper solves this one as its givens are typed.
const std::string Easy = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
const std::string EasySolved
    = "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
// The loop stops on this one (top95 no. 4); Continue solves it.
const std::string Hard = "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....";
// Stuck for the loop; with Manual + Scan its hint is a single's placement.
const std::string Stuck = ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.";

// The 1s of r2c4, r3c7, r4c2 and r7c3 leave box 1 one cell for a 1: r1c1,
// a Hidden Single the loop fills in.
const char* const OnesAroundBox1 = "r2c4=1 r3c7=1 r4c2=1 r7c3=1";

// Cells and digits as "r1c1=5 r2c4=1".
std::vector<std::pair<int, char>> cellDigits(std::string_view text)
{
    std::vector<std::pair<int, char>> result;
    std::istringstream words { std::string(text) };
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        result.emplace_back(test::cellNamed(word.substr(0, equals)), word.at(equals + 1));
    }
    return result;
}

// Each "rXcY=D" a click in the cell and the digit's key.
void type(SudokuForm& form, std::string_view text)
{
    for (const auto& [cell, digit] : cellDigits(text))
        typeInto(form, cell, digit - '0');
}

// What Mark Givens shows: each cell's digit where it is the user's, '-' elsewhere.
std::string userDigits(const SudokuForm& form)
{
    std::string digits;
    for (int cell = 1; cell <= CellCount; ++cell)
        digits += form.placedByUser(cell) ? form.state().Board(cell) : '-';
    return digits;
}

// The same from a puzzle's givens ('.' empty) and cells and digits.
std::string digitsOf(std::string_view givens, std::string_view more = {})
{
    std::string digits(givens);
    for (char& ch : digits)
        ch = isDigitChar(ch) ? ch : '-';
    for (const auto& [cell, digit] : cellDigits(more))
        digits[static_cast<std::size_t>(cell - 1)] = digit;
    return digits;
}

const std::string NoDigits(81, '-');

struct WhoPlacedCase
{
    const char* name;
    std::function<void(SudokuForm&)> actions;
    std::string users; // userDigits() afterwards, unless empty
    const char* helpers; // digits the board holds that are the helper's
};

std::vector<WhoPlacedCase> whoPlacedCases()
{
    return {
        // The loop has put the 5 of r9c3 and the 3 of r9c7 in before their
        // keys come: the keys change nothing, the digits are its own.
        { "typed givens; the loop solves the rest", [](SudokuForm& f) { enterGivens(f, Easy); },
            "--3-2-6--9--3-5--1--18-64----81-29--7-------8--67-82----26-95--8--2-3--9----1----",
            "r1c1=4 r9c9=2 r9c3=5 r9c7=3" },
        { "the loop's Hidden Single", [](SudokuForm& f) { type(f, OnesAroundBox1); },
            digitsOf(NoDigits, OnesAroundBox1), "r1c1=1" },
        { "typed over: the new digit",
            [](SudokuForm& f) {
                f.miManualClick();
                type(f, "r1c1=3 r1c1=7");
            },
            digitsOf(NoDigits, "r1c1=7"), "" },
        { "the loop's digit typed over is the user's",
            [](SudokuForm& f) {
                type(f, OnesAroundBox1);
                f.miManualClick();
                type(f, "r1c1=5");
            },
            digitsOf(NoDigits, OnesAroundBox1 + std::string(" r1c1=5")), "" },
        { "the loop's digit typed again: the key is refused, the digit stays the helper's",
            [](SudokuForm& f) { type(f, OnesAroundBox1 + std::string(" r1c1=1")); },
            digitsOf(NoDigits, OnesAroundBox1), "r1c1=1" },
        { "Delete in number entry, then the loop fills the cell",
            [](SudokuForm& f) {
                type(f, "r1c1=1 " + std::string(OnesAroundBox1));
                selectCell(f, 1);
                f.FormKeyUp(vk::Delete);
                ASSERT_TRUE(f.state().isEmpty(1)) << "the loop has not run yet";
                type(f, "r9c9=5");
            },
            digitsOf(NoDigits, OnesAroundBox1 + std::string(" r9c9=5")), "r1c1=1" },
        { "Delete in candidate entry: the loop puts the same digit back at once",
            [](SudokuForm& f) {
                type(f, "r1c1=1 " + std::string(OnesAroundBox1));
                ASSERT_TRUE(f.placedByUser(1));
                selectCell(f, 1);
                f.FormKeyUp(vk::CapsLock);
                f.FormKeyUp(vk::Delete);
            },
            digitsOf(NoDigits, OnesAroundBox1), "r1c1=1" },
        { "Undo of the user's digit, then the loop fills the cell",
            [](SudokuForm& f) {
                type(f, "r2c4=1 r3c7=1 r4c2=1 r1c1=1");
                ASSERT_TRUE(f.placedByUser(1));
                f.miUndoClick();
                ASSERT_TRUE(f.state().isEmpty(1));
                type(f, "r7c3=1");
            },
            digitsOf(NoDigits, OnesAroundBox1), "r1c1=1" },
        { "New forgets the user's digits",
            [](SudokuForm& f) {
                f.miManualClick();
                type(f, "r1c1=3 r5c5=4");
                f.miNewClick();
                f.miManualClick();
                type(f, "r1c2=3");
            },
            digitsOf(NoDigits, "r1c2=3"), "" },
        { "pasted: every given, also one the loop had filled before its key",
            [](SudokuForm& f) { f.pastePuzzle(EasySolved); }, digitsOf(EasySolved), "" },
        { "typed: a digit the loop had filled before its key stays the helper's",
            [](SudokuForm& f) { enterGivens(f, EasySolved, OnRefusal::GoOn); }, "", "r9c9=2" },
        { "a pasted puzzle: all its givens, not the loop's digits",
            [](SudokuForm& f) { f.pastePuzzle(Easy); }, digitsOf(Easy), "r1c1=4 r9c9=2" },
        { "Continue's digits are the helper's",
            [](SudokuForm& f) {
                enterGivens(f, Hard);
                const int before = f.state().PlacedCount();
                f.miContClick();
                ASSERT_GT(f.state().PlacedCount(), before) << "Continue found digits";
            },
            digitsOf(Hard), "" },
    };
}

TEST(MarkGivens, TheUsersDigitsAreThoseTheUserPutThereAndStillStand)
{
    for (const WhoPlacedCase& c : whoPlacedCases()) {
        SCOPED_TRACE(c.name);
        SudokuForm form;
        startUp(form);
        c.actions(form);
        if (!c.users.empty()) {
            EXPECT_EQ(userDigits(form), c.users);
        }
        for (const auto& [cell, digit] : cellDigits(c.helpers)) {
            EXPECT_EQ(form.state().Board(cell), digit) << cellName(cell);
            EXPECT_FALSE(form.placedByUser(cell)) << cellName(cell);
        }
    }
}

TEST(MarkGivens, ApplyHintAndRevealCellTypeTheHelpersDigits)
{
    SudokuForm form;
    startUp(form);
    form.miManualPlusClick();
    form.pastePuzzle(Stuck);
    const Hint hint = form.hint();
    ASSERT_TRUE(hint.deduction);
    ASSERT_EQ(hint.deduction->changes.size(), 1U);
    const Change placement = hint.deduction->changes.front();
    ASSERT_EQ(placement.kind, Change::Kind::Placement) << hint.text;
    form.miApplyHintClick();
    ASSERT_EQ(form.state().Board(placement.cell), digitChar(placement.digit));

    selectCell(form, 1);
    ASSERT_TRUE(form.state().isEmpty(1));
    form.miRevealCellClick();
    ASSERT_FALSE(form.state().isEmpty(1));

    EXPECT_FALSE(form.placedByUser(placement.cell));
    EXPECT_FALSE(form.placedByUser(1));
    EXPECT_EQ(userDigits(form), digitsOf(Stuck));
}

TEST(MarkGivens, AfterOpenEveryDigitIsTheUsers)
{
    // Saved after the loop has solved the typed givens: the file does not
    // say who placed which digit.
    SudokuForm typed;
    startUp(typed);
    enterGivens(typed, Easy);
    ASSERT_EQ(boardString(typed.state()), EasySolved);
    const std::filesystem::path file = std::filesystem::temp_directory_path()
        / ("mark-givens-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".sdk");
    typed.savePuzzleFile(file.string());

    SudokuForm opened;
    startUp(opened);
    opened.miManualClick();
    type(opened, "r1c1=9");
    opened.openPuzzleFile(file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(userDigits(opened), EasySolved);
    opened.miNewClick();
    EXPECT_EQ(userDigits(opened), NoDigits);
}

// A form drawing on a recording canvas.
struct DrawnForm
{
    DrawnForm() { startUp(form); }

    // The digits written in this colour since the last clear, in order.
    std::string digitsWrittenIn(const char* colour) const
    {
        std::string cells;
        bool inColour = false;
        for (const std::string& call : canvas.calls) {
            if (call.rfind("fontcolor ", 0) == 0)
                inColour = call == std::string("fontcolor ") + colour;
            else if (call.rfind("text ", 0) == 0 && inColour)
                cells += call.substr(call.rfind(' ') + 1);
        }
        return cells;
    }

    // The digits on the board in reading order: those that are the user's,
    // or the others.
    std::string boardDigits(bool users) const
    {
        std::string digits;
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (!form.state().isEmpty(cell) && form.placedByUser(cell) == users)
                digits += form.state().Board(cell);
        }
        return digits;
    }

    // The colour the cell's digit was last written in ("" for none).
    std::string lastDigitColour(int cell) const
    {
        const Metrics& m = form.metrics();
        const std::string at = "text " + std::to_string(CellLeft(m, cell) + m.DigitLeft) + ","
            + std::to_string(CellTop(m, cell) + m.DigitTop) + " ";
        std::string colour, last;
        for (const std::string& call : canvas.calls) {
            if (call.rfind("fontcolor ", 0) == 0)
                colour = call.substr(10);
            else if (call.rfind(at, 0) == 0 && call.size() == at.size() + 1)
                last = colour;
        }
        return last;
    }

    test::RecordingCanvas canvas;
    SudokuForm form { &canvas };
};

// The board's drawing calls: the user's digits in navy while it is on, and
// switching it neither runs the solver nor changes the puzzle.
class MarkGivensDrawing : public ::testing::Test, protected DrawnForm
{
};

// With Mark Givens on from the start, every digit on the board was last
// drawn in navy when it is the user's and in red when it is the helper's,
// whatever happened on the way (a digit the loop puts back where the user's
// stood before, a pasted given the loop had filled before its key).
TEST(MarkGivensDrawn, EveryDigitIsDrawnInTheInkOfWhoPlacedIt)
{
    for (const WhoPlacedCase& c : whoPlacedCases()) {
        SCOPED_TRACE(c.name);
        DrawnForm drawn;
        SudokuForm& form = drawn.form;
        form.miMarkGivensClick();
        c.actions(form);
        int users = 0;
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (form.state().isEmpty(cell))
                continue;
            users += form.placedByUser(cell);
            EXPECT_EQ(drawn.lastDigitColour(cell), form.placedByUser(cell) ? "navy" : "red")
                << cellName(cell);
        }
        EXPECT_GT(users, 0);
    }
}

TEST_F(MarkGivensDrawing, SwitchingPaintsTheUsersDigitsInNavyAndChangesNothingElse)
{
    type(form, OnesAroundBox1); // the loop puts a 1 in r1c1
    form.miManualClick();
    type(form, "r9c9=5");
    const std::string before = dumpState(form);
    EXPECT_FALSE(form.markGivens());

    ASSERT_EQ(boardDigits(true), "11115");
    ASSERT_EQ(form.state().Board(1), '1');
    ASSERT_FALSE(form.placedByUser(1)) << "r1c1 is the loop's";

    // The frame drawn after the key made the painter forget every cell:
    // all digits are painted again, the user's in navy.
    canvas.calls.clear();
    form.miMarkGivensClick();
    EXPECT_TRUE(form.markGivens());
    EXPECT_EQ(digitsWrittenIn("navy"), "11115");
    EXPECT_EQ(digitsWrittenIn("red"), boardDigits(false));
    EXPECT_EQ(dumpState(form),
        before + "ink " + digitsOf(NoDigits, OnesAroundBox1 + std::string(" r9c9=5")) + "\n");

    // A digit typed while it is on is drawn in navy at once.
    canvas.calls.clear();
    type(form, "r5c5=7");
    EXPECT_EQ(digitsWrittenIn("navy"), "7");
    EXPECT_EQ(digitsWrittenIn("red"), "");

    canvas.calls.clear();
    form.miMarkGivensClick();
    EXPECT_FALSE(form.markGivens());
    EXPECT_EQ(digitsWrittenIn("navy"), "");
    std::string all = boardString(form.state());
    std::erase(all, '.');
    EXPECT_EQ(digitsWrittenIn("red"), all) << "every digit red again";
    const std::string dump = dumpState(form);
    EXPECT_EQ(dump.find("ink "), std::string::npos) << dump;
}

TEST_F(MarkGivensDrawing, OffItDrawsExactlyAsAFormThatNeverHadIt)
{
    test::RecordingCanvas otherCanvas;
    SudokuForm never { &otherCanvas };
    startUp(never);
    for (SudokuForm* f : { &form, &never })
        f->painter().setSkipUnchanged(false);
    type(form, "r1c1=1");
    type(never, "r1c1=1");
    form.miMarkGivensClick();
    form.miMarkGivensClick();
    canvas.calls.clear();
    otherCanvas.calls.clear();
    for (SudokuForm* f : { &form, &never }) {
        type(*f, OnesAroundBox1);
        f->miUndoClick();
        f->miNewClick();
        enterGivens(*f, Hard);
        f->miContClick();
    }
    EXPECT_EQ(canvas.calls, otherCanvas.calls);
    EXPECT_EQ(dumpState(form), dumpState(never));
}

} // namespace
} // namespace sudoku

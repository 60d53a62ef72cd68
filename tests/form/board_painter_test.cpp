// The board's pixels as drawing calls at CellSize 63.

#include "board_painter.h"
#include "form_fixtures.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

// Each test gets a fresh canvas that logs every drawing call as a line of text, so a test can
// compare the whole list or look for single calls.
class Painter : public ::testing::Test
{
protected:
    // All pixel numbers in these tests follow from this height: a cell is 63 wide and the grid
    // starts at 10.
    Painter() { painter.setMetrics(Metrics::fromOuterHeight(671)); }
    test::RecordingCanvas canvas;
    // Declared after the canvas because it is built with the canvas's address.
    BoardPainter painter { &canvas };
};

TEST_F(Painter, GridLinesEveryCellWithThickBoxBorders)
{
    painter.DrawGrid();
    std::vector<std::string> expected { "pen black" };
    // Ten positions bound nine cells, from 10 to 10 + 63 * 9 = 577. Those with i = 0, 3, 6 and 9
    // are box borders and get width 3.
    for (int i = 0; i <= 9; ++i) {
        const std::string at = std::to_string(10 + 63 * i);
        expected.push_back(i % 3 == 0 ? "width 3" : "width 1");
        expected.push_back("move " + at + ",10");
        expected.push_back("line " + at + ",577");
        expected.push_back("move 10," + at);
        expected.push_back("line 577," + at);
    }
    // The pen goes back to width 1 after the last thick line. The whole list is compared, so a
    // call added, missing or out of order fails too.
    expected.push_back("width 1");
    EXPECT_EQ(canvas.calls, expected);
}

TEST_F(Painter, CellEraseBoxesAndTextPositions)
{
    painter.paintCell(1, { CellLook::Kind::Digit, '5', 0 });
    EXPECT_TRUE(canvas.contains("rect 12,11-72,72"));
    EXPECT_TRUE(canvas.contains("size 30"));
    EXPECT_TRUE(canvas.contains("fontcolor red"));
    EXPECT_TRUE(canvas.contains("text 25,12 5"));
    canvas.calls.clear();
    painter.paintCell(81, { CellLook::Kind::Blank, ' ', 0 });
    // Cell 81 starts at 10 + 8 * 63 = 514, so its erase box keeps cell 1's offsets of 2 from the
    // left and 1 from the top. A blank cell gets that box and no text.
    EXPECT_EQ(
        canvas.calls, (std::vector<std::string> { "brush white", "pen white", "rect 516,515-576,576" }));
    canvas.calls.clear();
    painter.paintCell(1, { CellLook::Kind::Candidates, ' ', test::mask("159") });
    // Small digits lie in a 3 by 3 pattern 21 pixels apart, starting at 15,12. The 5 is one step
    // right and one down, at 36,33; the 9 is two of each, at 57,54.
    EXPECT_TRUE(canvas.contains("text 15,12 1"));
    EXPECT_TRUE(canvas.contains("text 36,33 5"));
    EXPECT_TRUE(canvas.contains("text 57,54 9"));
    EXPECT_TRUE(canvas.contains("size 9"));
    // The 2 would stand at 36,12, but it is not in the mask.
    EXPECT_FALSE(canvas.contains("text 36,12 2"));
}

TEST_F(Painter, TheUsersDigitIsInkOnlyWhileMarkedAndStillTheSame)
{
    UserDigits users;
    users.mark(1, '5');
    const CellLook five { CellLook::Kind::Digit, '5', 0 };
    const CellLook six { CellLook::Kind::Digit, '6', 0 };
    painter.paintCell(1, five);
    EXPECT_TRUE(canvas.contains("fontcolor red")) << "without the marks every digit is red";

    // The look is the same, the ink is not: the cell is drawn again.
    painter.setUserDigits(&users);
    canvas.calls.clear();
    painter.paintCell(1, five);
    EXPECT_TRUE(canvas.contains("fontcolor navy"));
    EXPECT_TRUE(canvas.contains("text 25,12 5"));
    canvas.calls.clear();
    painter.paintCell(1, five);
    EXPECT_TRUE(canvas.calls.empty()) << "nothing changed";

    // Another digit in the marked cell, and the marked digit in another cell, are red.
    painter.paintCell(1, six);
    // The mark holds for a cell and digit together, so a 6 in cell 1 does not inherit the navy of
    // the marked 5.
    EXPECT_TRUE(canvas.contains("fontcolor red"));
    EXPECT_FALSE(canvas.contains("fontcolor navy"));
    canvas.calls.clear();
    painter.paintCell(2, five);
    EXPECT_TRUE(canvas.contains("fontcolor red"));
    EXPECT_FALSE(canvas.contains("fontcolor navy"));

    // Puts the navy 5 back after the 6, so that dropping the marks is the only difference when the
    // cell is painted next.
    painter.paintCell(1, five);
    painter.setUserDigits(nullptr);
    canvas.calls.clear();
    painter.paintCell(1, five);
    EXPECT_TRUE(canvas.contains("fontcolor red")) << "unmarked again: drawn again, in red";

    // Switching the ink writes the digit alone over the one drawn before,
    // kept inside the cell's grid lines and the frame on them (x 10 and 73,
    // y 10 and 73, each with a pixel either side): no erase box, nothing
    // that could reach into the thick grid line above.
    painter.setUserDigits(&users);
    canvas.calls.clear();
    painter.repaintDigitInk(1, '5');
    // The clip is lifted at the end so that it does not cut off later drawing.
    EXPECT_EQ(canvas.calls,
        (std::vector<std::string> {
            "brush white", "clip 12,12-72,72", "size 30", "fontcolor navy", "text 25,12 5", "clip none" }));
    canvas.calls.clear();
    painter.paintCell(1, five);
    EXPECT_TRUE(canvas.calls.empty()) << "the painter knows the cell shows its digit in navy";
}

TEST_F(Painter, TheFrameRunsAlongTheCellsGridLines)
{
    // Cell 11 is row 2, column 2, so its grid lines run from 10 + 63 = 73 to 136. The frame is a
    // closed path, and the pen is then set back to black, width 1.
    painter.DrawCursor(11, Green);
    EXPECT_EQ(canvas.calls,
        (std::vector<std::string> { "pen green", "width 3", "move 73,73", "line 136,73", "line 136,136",
            "line 73,136", "line 73,73", "pen black", "width 1" }));
}

TEST_F(Painter, ACellShowingTheSameIsNotDrawnAgainUntilOtherDrawing)
{
    const CellLook look { CellLook::Kind::Candidates, ' ', test::mask("12") };
    painter.paintCell(7, look);
    const std::size_t once = canvas.calls.size();
    painter.paintCell(7, look);
    // The log is not cleared in this test, so an unchanged size means nothing was drawn.
    EXPECT_EQ(canvas.calls.size(), once);
    painter.paintCell(7, { CellLook::Kind::Candidates, ' ', test::mask("1") });
    EXPECT_GT(canvas.calls.size(), once);
    const std::size_t twice = canvas.calls.size();
    painter.DrawGrid(); // the grid's thick lines reach into the erase boxes
    const std::size_t afterGrid = canvas.calls.size();
    // The look is the one painted last, so only the grid drawn in between can cause the redraw.
    painter.paintCell(7, { CellLook::Kind::Candidates, ' ', test::mask("1") });
    EXPECT_GT(canvas.calls.size(), afterGrid);
    EXPECT_GT(afterGrid, twice);
}

TEST(FormPaint, BlankNewPuzzleShowsOnlyTheGridAndNeverStartsTheSolver)
{
    test::RecordingCanvas canvas;
    SudokuForm form(&canvas);
    startUp(form);
    canvas.calls.clear();
    // Set by hand so that the check below shows that painting resets it.
    form.state().Changed = true;
    form.FormPaint({ 0, 0, 595, 610 });
    EXPECT_EQ(canvas.calls.front(), "brush white");
    // The white fill comes first, since it would cover whatever was drawn before it.
    EXPECT_EQ(canvas.calls[1], "fill 0,0-595,610");
    EXPECT_FALSE(canvas.contains("rect 12,11-72,72"));
    EXPECT_FALSE(form.state().Changed);
    EXPECT_EQ(form.state().solverMemo().maxDepth(), 0);
    // The same paint now shows candidates: the 9 of cell 1 at 15 + 2 * 21 and 12 + 2 * 21.
    form.state().BoardBlank = false;
    form.FormPaint({ 0, 0, 595, 610 });
    EXPECT_TRUE(canvas.contains("text 57,54 9"));
}

} // namespace
} // namespace sudoku

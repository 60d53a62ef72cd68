/*
 * Turns the window's outer size into pixel positions for the grid, the help pictures and the Close
 * button. The grid's metrics derive from CellSize, the help controls from the outer width.
 * Divisions truncate, so factors multiply first: 3 / 4 alone would be 0.
 */
#include "board_geometry.h"

#include <algorithm>

namespace sudoku {

Metrics Metrics::fromOuterHeight(int outerHeight)
{
    Metrics m;
    // Height 600 gives 500 / 9 = 55, and from it CandidateStep 18, DigitFontSize 26 and DigitLeft
    // 22.
    m.CellSize = (outerHeight - 100) / 9;
    m.CandidateStep = m.CellSize / 3;
    m.DigitFontSize = m.CellSize / 2 - 1;
    m.CandidateFontSize = m.CellSize / 6 - 1;
    m.DigitTop = m.CellSize / 5;
    m.CandidateLeft = m.CellSize / 4;
    m.CandidateTop = m.CellSize / 5;
    m.GridMargin = m.CellSize / 6;
    m.DigitLeft = m.CellSize * 2 / 5; // CellSize x 0.4, exactly
    return m;
}

int CellLeft(const Metrics& metrics, int cell)
{
    // Cells count from 1: cell 23 lies 22 % 9 = 4 cells from the left.
    return ((cell - 1) % 9) * metrics.CellSize;
}
int CellTop(const Metrics& metrics, int cell)
{
    return ((cell - 1) / 9) * metrics.CellSize;
}

WindowSize constrainedWindowSize(int outerHeight, int minimumOuterHeight)
{
    const int height = std::max(outerHeight, minimumOuterHeight);
    return { height - WidthBelowHeight, height };
}

int initialOuterHeight(int screenHeight)
{
    // A screen 1080 high gives 83 and a height of 887; below 676 the minimum of 600 takes over.
    const int cellSize = screenHeight / 13;
    return constrainedWindowSize(9 * cellSize + 140).outerHeight;
}

ControlLayout controlLayout(int outerWidth)
{
    // Products with the fractional factors are exact in integers and truncated.
    ControlLayout layout;
    const int pictureWidth = outerWidth * 3 / 4;
    const int aboutHeight = pictureWidth * 66 / 100;
    const int instructionsHeight = pictureWidth * 7 / 10;
    layout.about = { AboutDesign.left, AboutDesign.top, AboutDesign.left + pictureWidth,
        AboutDesign.top + aboutHeight };
    layout.instructions = { InstructionsDesign.left, InstructionsDesign.top,
        InstructionsDesign.left + pictureWidth, InstructionsDesign.top + instructionsHeight };
    const int buttonTop = (AboutDesign.top + aboutHeight) * 88 / 100;
    const int buttonLeft = (AboutDesign.left + pictureWidth) * 7 / 10;
    const int buttonHeight = aboutHeight / 16;
    // The width keeps its design value of 74, while the height follows the picture.
    const int buttonWidth = CloseButtonDesign.right - CloseButtonDesign.left;
    layout.closeButton = { buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight };
    layout.closeButtonFontSize = buttonHeight / 3;
    return layout;
}

} // namespace sudoku

#pragma once

// The layout of the board: everything scales with CellSize, which follows the
// window's outer height. Integer arithmetic, truncating, in the listed order.

#include "canvas.h"

namespace sudoku {

inline constexpr int MinimumOuterHeight = 600;
// The least height a window squeezed onto a small screen gets: every metric
// stays positive down to it (CellSize 12, CandidateFontSize 1).
inline constexpr int SmallestOuterHeight = 100 + 9 * 12;
// The window is always this much narrower than it is high.
inline constexpr int WidthBelowHeight = 60;

struct Metrics
{
    int CellSize = 0;
    int CandidateStep = 0;
    int DigitFontSize = 0;
    int CandidateFontSize = 0;
    int DigitTop = 0;
    int CandidateLeft = 0;
    int CandidateTop = 0;
    int GridMargin = 0;
    int DigitLeft = 0;

    static Metrics fromOuterHeight(int outerHeight);
    friend bool operator==(const Metrics&, const Metrics&) = default;
};

// Unmargined position of a cell's top-left corner.
int CellLeft(const Metrics& metrics, int cell);
int CellTop(const Metrics& metrics, int cell);

// Where the help pictures and the Close button go for a window size.
struct ControlLayout
{
    Rect about; // ImgAbout
    Rect instructions; // ImgInstr
    Rect closeButton; // btnClose
    int closeButtonFontSize = 0; // points
};

// Design places of the help controls (left, top, width, height) in window pixels.
inline constexpr Rect AboutDesign { 155, 120, 155 + 626, 120 + 414 };
inline constexpr Rect InstructionsDesign { 155, 130, 155 + 625, 130 + 417 };
inline constexpr Rect CloseButtonDesign { 589, 478, 589 + 74, 478 + 30 };

struct WindowSize
{
    int outerWidth = 0;
    int outerHeight = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The resize rule: at least 600 high (or the lower minimum given), width = height - 60.
WindowSize constrainedWindowSize(int outerHeight, int minimumOuterHeight = MinimumOuterHeight);
// The outer height FormCreate gives a window on a screen of this height.
int initialOuterHeight(int screenHeight);
ControlLayout controlLayout(int outerWidth);

} // namespace sudoku

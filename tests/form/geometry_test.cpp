// Layout metrics and window sizes: everything follows the outer height.

#include "board_geometry.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

struct ScreenCase
{
    int screenHeight;
    int outerHeight;
    int outerWidth;
    int cellSize;
};

class WindowFromScreen : public ::testing::TestWithParam<ScreenCase>
{
};

TEST_P(WindowFromScreen, SizesTheWindowAndTheCells)
{
    const ScreenCase c = GetParam();
    const int height = initialOuterHeight(c.screenHeight);
    const WindowSize size = constrainedWindowSize(height);
    EXPECT_EQ(size.outerHeight, c.outerHeight);
    EXPECT_EQ(size.outerWidth, c.outerWidth);
    EXPECT_EQ(Metrics::fromOuterHeight(size.outerHeight).CellSize, c.cellSize);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFromScreen,
    ::testing::Values(ScreenCase { 768, 671, 611, 63 }, ScreenCase { 1080, 887, 827, 87 },
        ScreenCase { 600, 600, 540, 55 }));

TEST(ResizeRule, KeepsAMinimumHeightAndTheWidthFollowsTheHeight)
{
    EXPECT_EQ(constrainedWindowSize(599), (WindowSize { 540, 600 }));
    EXPECT_EQ(constrainedWindowSize(700), (WindowSize { 640, 700 }));
    EXPECT_EQ(Metrics::fromOuterHeight(600).CellSize, 55);
    EXPECT_EQ(Metrics::fromOuterHeight(600).CandidateFontSize, 8);
}

// A screen that has less room than the window would take (a high scale
// factor): the window takes the room there is, and resizing may go down to
// it; everywhere else the usual minimum of 600 holds.
struct RoomCase
{
    int screenHeight;
    int availableHeight;
    int createdHeight; // FormCreate's outer height
    int smallestHeight; // what a resize to 100 gives
};

class WindowOnScreenWithRoom : public ::testing::TestWithParam<RoomCase>
{
};

TEST_P(WindowOnScreenWithRoom, TakesNoMoreHeightThanTheScreenHas)
{
    const RoomCase c = GetParam();
    SudokuForm form;
    form.setAvailableOuterHeight(c.availableHeight);
    const int created = form.FormCreate(c.screenHeight);
    EXPECT_EQ(created, c.createdHeight);
    EXPECT_EQ(form.FormResize(created), (WindowSize { c.createdHeight - 60, c.createdHeight }));
    EXPECT_EQ(form.metrics(), Metrics::fromOuterHeight(c.createdHeight));
    EXPECT_GT(form.metrics().CandidateFontSize, 0);
    EXPECT_EQ(form.FormResize(100).outerHeight, c.smallestHeight);
    EXPECT_EQ(form.minimumOuterHeight(), c.smallestHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowOnScreenWithRoom,
    ::testing::Values(RoomCase { 768, 1000, 671, 600 }, // room enough: as always
        RoomCase { 768, 728, 671, 600 }, // a panel, and still room
        RoomCase { 600, 560, 560, 560 }, // the 600 minimum would not fit
        RoomCase { 384, 360, 360, 360 }, // 1366 x 768 at scale factor 2, less a panel
        RoomCase { 150, 120, 208, 208 })); // tiny: every metric stays positive

TEST(WindowOnScreenWithRoom, WithoutALimitTheRuleIsUnchanged)
{
    SudokuForm form;
    EXPECT_EQ(form.FormCreate(600), 600);
    EXPECT_EQ(form.FormResize(599), (WindowSize { 540, 600 }));
    EXPECT_EQ(form.minimumOuterHeight(), 600);
}

TEST(Metrics, AtCellSize63)
{
    const Metrics m = Metrics::fromOuterHeight(671);
    EXPECT_EQ(m.CellSize, 63);
    EXPECT_EQ(m.GridMargin, 10);
    EXPECT_EQ(m.DigitTop, 12);
    EXPECT_EQ(m.DigitLeft, 25);
    EXPECT_EQ(m.CandidateLeft, 15);
    EXPECT_EQ(m.CandidateTop, 12);
    EXPECT_EQ(m.CandidateStep, 21);
    EXPECT_EQ(m.DigitFontSize, 30);
    EXPECT_EQ(m.CandidateFontSize, 9);
}

TEST(Metrics, DigitLeftIsFourTenthsExactly)
{
    EXPECT_EQ(Metrics::fromOuterHeight(9 * 87 + 100).DigitLeft, 34);
    EXPECT_EQ(Metrics::fromOuterHeight(9 * 65 + 100).DigitLeft, 26);
}

TEST(ControlLayout, PicturesAndButtonFollowTheWidth)
{
    const ControlLayout layout = controlLayout(611);
    EXPECT_EQ(layout.about.right - layout.about.left, 458);
    EXPECT_EQ(layout.about.bottom - layout.about.top, 302);
    EXPECT_EQ(layout.instructions.right - layout.instructions.left, 458);
    EXPECT_EQ(layout.instructions.bottom - layout.instructions.top, 320);
    EXPECT_EQ(layout.about.left, 155);
    EXPECT_EQ(layout.about.top, 120);
    // (120 + 302) x 0.88 and (155 + 458) x 0.7, truncated; height 302 div 16.
    EXPECT_EQ(layout.closeButton.top, 371);
    EXPECT_EQ(layout.closeButton.left, 429);
    EXPECT_EQ(layout.closeButton.bottom - layout.closeButton.top, 18);
    EXPECT_EQ(layout.closeButton.right - layout.closeButton.left, 74);
    EXPECT_EQ(layout.closeButtonFontSize, 6);
    // Instructions heights from the picture width: 350 gives 245, 700 gives 490.
    EXPECT_EQ(controlLayout(467).instructions.bottom - controlLayout(467).instructions.top, 245);
    EXPECT_EQ(controlLayout(934).instructions.bottom - controlLayout(934).instructions.top, 490);
}

} // namespace
} // namespace sudoku

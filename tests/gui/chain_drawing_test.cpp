// A deduction's chain drawn over the board in the real window on the
// offscreen platform: rings on the small digits of its nodes, arrows between
// them in the style of each link, shown for a hint's whole deduction and a
// selected line of the steps, never drawn into the board, and gone with the
// hint or the selection.

#include "board_surface.h"
#include "chain_picture.h"
#include "fake_dialogs.h"
#include "form_driver.h"
#include "steps_panel.h"
#include "tfrm_sudoku.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace sudoku {
namespace {

// Stuck for the solving loop; the hint walk from here meets a 2-String Kite.
constexpr std::string_view KitePuzzle
    = "....14....3....2...7..........9...3.6.1.............8.2.....1.4....5.6.....7.8...";
// Euler's puzzle 7: the techniques stop, Continue's first trial is refuted by singles.
constexpr std::string_view TrialPuzzle
    = ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.";

class ChainOverTheBoard : public ::testing::Test
{
protected:
    ChainOverTheBoard()
        : window(dialogs, DriverScreenHeight)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~ChainOverTheBoard() override
    {
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QTreeView* view() { return window.findChild<QTreeView*>(QStringLiteral("stepsView")); }
    void typeGivens(std::string_view board)
    {
        for (int cell = 1; cell <= 81; ++cell) {
            if (!isDigitChar(board[std::size_t(cell - 1)]))
                continue;
            const Point point = clickPoint(window.form().metrics(), cell);
            QTest::mouseClick(&window.surface(), Qt::LeftButton, {}, QPoint(point.x, point.y));
            QTest::keyClick(window.windowHandle(), Qt::Key(Qt::Key_0 + (board[std::size_t(cell - 1)] - '0')));
        }
    }
    // Extra > Apply Hint, the menu opened first as the user opens it (the
    // item is offered only then).
    void applyHint()
    {
        auto* extra = window.findChild<QMenu*>(QStringLiteral("MnExtra"));
        extra->popup(window.mapToGlobal(QPoint(0, 0)));
        extra->hide();
        ASSERT_TRUE(action("miApplyHint")->isEnabled()) << window.stepsPanel().hintText().toStdString();
        action("miApplyHint")->trigger();
    }
    void clickLine(const QModelIndex& index)
    {
        view()->scrollTo(index);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(index).center());
    }
    // What the board shows, chain included, against what its surface holds.
    QImage shown()
    {
        QCoreApplication::processEvents();
        return window.surface().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage surfaceImage() { return window.surface().image().convertToFormat(QImage::Format_RGB32); }

    FakeDialogs dialogs;
    TFrmSudoku window;
};

PointF along(const ChainArrow& arrow, double t)
{
    const double a = (1 - t) * (1 - t);
    const double b = 2 * (1 - t) * t;
    const double c = t * t;
    return { a * arrow.from.x + b * arrow.bend.x + c * arrow.to.x,
        a * arrow.from.y + b * arrow.bend.y + c * arrow.to.y };
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 90;
}

// Whether the ink lies within `reach` logical pixels of a point.
bool inkNear(const QImage& image, PointF p, const QColor& ink, double reach)
{
    const double ratio = image.devicePixelRatio();
    const int x = int(p.x * ratio);
    const int y = int(p.y * ratio);
    const int d = int(std::ceil(reach * ratio));
    for (int dy = -d; dy <= d; ++dy) {
        for (int dx = -d; dx <= d; ++dx) {
            if (image.rect().contains(x + dx, y + dy) && near(image.pixelColor(x + dx, y + dy), ink))
                return true;
        }
    }
    return false;
}

// The share of the points along an arrow, clear of its ends, that its ink
// covers: all of them for a solid line, some for a dashed or dotted one.
double inkedShare(const QImage& image, const ChainArrow& arrow, const QColor& ink)
{
    int inked = 0;
    int points = 0;
    for (double t = 0.1; t <= 0.7; t += 0.005, ++points)
        inked += inkNear(image, along(arrow, t), ink, 0.5);
    return double(inked) / points;
}

// Every device pixel of ink of the board in the round area that the
// picture over it changed.
int inkCovered(const QImage& a, const QImage& b, const RectF& area)
{
    const double ratio = a.devicePixelRatio();
    const PointF c = area.centre();
    const double radius = area.width() / 2;
    int n = 0;
    for (int y = int(std::ceil(area.top * ratio)); y < int(area.bottom * ratio); ++y) {
        for (int x = int(std::ceil(area.left * ratio)); x < int(area.right * ratio); ++x) {
            if (std::hypot((x + 0.5) / ratio - c.x, (y + 0.5) / ratio - c.y) <= radius
                && qGray(a.pixel(x, y)) < 160)
                n += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return n;
}

int darkPixels(const QImage& image, const RectF& area)
{
    const double ratio = image.devicePixelRatio();
    int n = 0;
    for (int y = int(std::ceil(area.top * ratio)); y < int(area.bottom * ratio); ++y) {
        for (int x = int(std::ceil(area.left * ratio)); x < int(area.right * ratio); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    }
    return n;
}

// Where a ring's small digit lies: its ink and a little room, inside the ring.
RectF digitArea(const RectF& ring)
{
    const PointF c = ring.centre();
    const double half = ring.width() / 2 * 0.65;
    return { c.x - half, c.y - half, c.x + half, c.y + half };
}

TEST_F(ChainOverTheBoard, PixelsOfAHintsChainOverTheBoardAndNoneWithoutIt)
{
    typeGivens(KitePuzzle);
    const QImage untouched = shown();
    EXPECT_TRUE(untouched == surfaceImage()) << "nothing over the board";

    // Hint and Apply Hint until the hint is a chain's.
    std::optional<Hint> chained;
    QStringList hints;
    for (int step = 0; step < 60 && !chained; ++step) {
        action("miHint")->trigger();
        EXPECT_TRUE(window.surface().chain().empty()) << "the first level says only where to look";
        action("miHint")->trigger();
        const Hint hint = window.form().hint();
        ASSERT_TRUE(hint.deduction.has_value()) << hint.text;
        hints << QString::fromStdString(hint.text);
        if (!hint.deduction->graph.empty())
            chained = hint;
        else
            applyHint();
    }
    ASSERT_TRUE(chained.has_value()) << "no chain on the way: " << hints.join('\n').toStdString();
    EXPECT_EQ(window.surface().chain(), chained->deduction->graph);
    const QImage board = surfaceImage();
    const QImage printed = window.printBitmap();
    const QImage marked = shown();

    const ChainPicture picture = window.surface().chainPicture();
    const InferenceGraph& graph = chained->deduction->graph;
    ASSERT_EQ(picture.spots.size(), graph.size());
    int strong = 0;
    int weak = 0;
    for (const ChainArrow& arrow : picture.arrows) {
        const double share = inkedShare(marked, arrow, ChainLinkInk);
        if (arrow.link == LinkKind::Strong) {
            ++strong;
            EXPECT_GE(share, 0.9) << "a strong link is solid";
        } else {
            ASSERT_EQ(arrow.link, LinkKind::Weak);
            ++weak;
            EXPECT_GE(share, 0.35) << "a weak link is dashed";
            EXPECT_LE(share, 0.85) << "a weak link is dashed";
        }
        EXPECT_FALSE(inkNear(board, along(arrow, 0.5), ChainLinkInk, 0.5)) << "the arrow is not in the board";
        EXPECT_TRUE(inkNear(marked, arrow.to, ChainLinkInk, 1.0)) << "the head at its tip";
    }
    EXPECT_GT(strong, 0);
    EXPECT_GT(weak, 0);
    for (std::size_t i = 0; i < graph.size(); ++i) {
        const ChainSpot& spot = picture.spots[i];
        ASSERT_EQ(spot.shape, ChainSpot::Shape::Ring) << "candidates only in a kite";
        const RectF ring = spot.areas.front();
        // The ring sits on the node's small digit, which stays as it is.
        EXPECT_GT(darkPixels(board, digitArea(ring)), 0) << "node " << i << ": the small digit is there";
        EXPECT_EQ(inkCovered(board, marked, digitArea(ring)), 0) << "node " << i << ": and is not covered";
        const QColor ink = spot.on ? HoldsInk : RuledOutInk;
        const PointF left { ring.left, (ring.top + ring.bottom) / 2 };
        EXPECT_TRUE(inkNear(marked, left, ink, 1.0)) << "node " << i << " ringed";
    }
    EXPECT_TRUE(picture.spots.front().end);
    EXPECT_TRUE(picture.spots.back().end);

    EXPECT_TRUE(surfaceImage() == board) << "never drawn into the board";
    EXPECT_TRUE(window.printBitmap() == printed) << "nor printed";

    // Closing the panel ends the hint: the board is exactly as before.
    action("miShowSteps")->trigger();
    EXPECT_TRUE(window.surface().chain().empty());
    EXPECT_TRUE(shown() == board);
    // The hint again, then a change of the board: the hint goes, and its chain.
    action("miHint")->trigger();
    action("miHint")->trigger();
    ASSERT_FALSE(window.surface().chain().empty());
    applyHint();
    EXPECT_TRUE(window.surface().chain().empty());
    EXPECT_TRUE(shown() == surfaceImage());
}

// A selected trial draws its proof: forced links in their own ink, dotted;
// a link of the proof selected draws the proof up to it; no selection, no
// chain, and the board exactly as before.
TEST_F(ChainOverTheBoard, PixelsOfASelectedProofAndNoneWithoutASelection)
{
    typeGivens(TrialPuzzle);
    action("miCont")->trigger();
    action("miShowSteps")->trigger();
    const QImage board = shown();
    ASSERT_TRUE(board == surfaceImage());
    QAbstractItemModel* model = view()->model();
    const QModelIndex cont = model->index(model->rowCount() - 1, 0);
    view()->expand(cont);
    const QModelIndex trial = model->index(0, 0, cont);
    clickLine(trial);
    const InferenceGraph& proof = window.surface().chain();
    ASSERT_TRUE(proof.isProof());
    const ChainPicture picture = window.surface().chainPicture();
    ASSERT_FALSE(picture.arrows.empty());
    const QImage marked = shown();
    for (const ChainArrow& arrow : picture.arrows) {
        EXPECT_EQ(arrow.link, LinkKind::Forced);
        const double share = inkedShare(marked, arrow, ForcedLinkInk);
        EXPECT_GE(share, 0.3) << "a forced link is dotted";
        EXPECT_LE(share, 0.9) << "a forced link is dotted";
        EXPECT_FALSE(inkNear(marked, along(arrow, 0.4), ChainLinkInk, 0.5)) << "in its own ink";
    }
    EXPECT_TRUE(picture.spots.back().contradiction);
    EXPECT_TRUE(surfaceImage() == board);

    // A link of the proof: the proof up to it.
    view()->expand(trial);
    clickLine(model->index(2, 0, trial));
    EXPECT_EQ(window.surface().chain().size(), 3u);
    EXPECT_EQ(window.surface().chainPicture().arrows.size(), 2u);

    // An entry's own line has no chain; no selection at all neither.
    clickLine(cont);
    EXPECT_TRUE(window.surface().chain().empty());
    clickLine(trial);
    ASSERT_FALSE(window.surface().chain().empty());
    view()->clearSelection();
    EXPECT_TRUE(window.surface().chain().empty());
    EXPECT_TRUE(shown() == board);
}

} // namespace
} // namespace sudoku

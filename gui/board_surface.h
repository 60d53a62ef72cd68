#pragma once

// The board's part of the window: it shows the drawing surface that the
// board paints into and reports mouse presses. Cell marks (the steps panel's
// outlines) and a deduction's chain (its inference graph as rings and
// arrows) are drawn over the surface when it is shown, never into it, so
// they are neither kept nor printed.

#include "chain_picture.h"
#include "inference_graph.h"
#include "qt_canvas.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace sudoku {

// An outline drawn over one cell of the board.
struct CellMark
{
    int cell = 0; // 1..81
    QColor color;
    friend bool operator==(const CellMark&, const CellMark&) = default;
};

// Inks of a chain drawn over the board: links strong and weak (solid and
// dashed) in one, the forced links of a proof (dotted) in another; a ring or
// outline in one ink where its node holds, in another where it is ruled out.
inline const QColor ChainLinkInk(140, 0, 200);
inline const QColor ForcedLinkInk(0, 128, 128);
inline const QColor HoldsInk(0, 150, 0);
inline const QColor RuledOutInk(200, 0, 100);

class BoardSurface : public QWidget
{
    Q_OBJECT
public:
    explicit BoardSurface(QWidget* parent = nullptr);

    QtCanvas& canvas() { return m_canvas; }
    // The surface pixels; drawing in progress is finished first.
    const QImage& image();

    // Called with the area to repaint whenever the surface had to be made
    // anew (first show, resize, a new device pixel ratio).
    void setFullPaint(std::function<void(int width, int height)> fullPaint)
    {
        m_fullPaint = std::move(fullPaint);
    }
    void setMousePress(std::function<void(int x, int y)> mousePress) { m_mousePress = std::move(mousePress); }
    // Makes the surface anew before the next paint.
    void invalidateSurface();
    // Brings the surface up to date with the widget's size now; true when
    // it had to be made anew.
    bool ensureSurface();
    // Shows what was drawn since the last call: at the next paint, or now.
    void showDrawn();
    void showDrawnNow();

    // Where a cell lies, in logical pixels, for the marks.
    void setCellArea(std::function<QRect(int cell)> cellArea) { m_cellArea = std::move(cellArea); }
    void setMarks(std::vector<CellMark> marks);
    const std::vector<CellMark>& marks() const { return m_marks; }
    // How a chain is laid out at the board's size now.
    void setChainLayout(std::function<ChainPicture(const InferenceGraph&)> layout)
    {
        m_chainLayout = std::move(layout);
    }
    // The chain drawn over the board; an empty graph draws none.
    void setChain(InferenceGraph chain);
    const InferenceGraph& chain() const { return m_chain; }
    // The chain as drawn now.
    ChainPicture chainPicture() const;

    // What the widget shows in the area, child widgets included, but
    // without the marks and the chain: the picture that is printed.
    QPixmap grabUnmarked(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawMarks(QPainter& painter) const;
    void drawChain(QPainter& painter) const;
    QRegion marksArea() const;

    QtCanvas m_canvas;
    std::function<void(int, int)> m_fullPaint;
    std::function<void(int, int)> m_mousePress;
    std::function<QRect(int)> m_cellArea;
    std::vector<CellMark> m_marks;
    std::function<ChainPicture(const InferenceGraph&)> m_chainLayout;
    InferenceGraph m_chain;
    bool m_marksShown = true;
    bool m_stale = true;
};

} // namespace sudoku

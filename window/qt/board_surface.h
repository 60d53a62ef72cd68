#pragma once

// The window's client area below the menu bar: it shows the drawing surface
// that the board paints into and reports mouse presses.

#include "qt_canvas.h"

#include <QWidget>

#include <functional>

namespace sudoku {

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QtCanvas m_canvas;
    std::function<void(int, int)> m_fullPaint;
    std::function<void(int, int)> m_mousePress;
    bool m_stale = true;
};

} // namespace sudoku

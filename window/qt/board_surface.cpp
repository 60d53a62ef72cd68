/*
 * Keeps the board as an image in a canvas and copies the parts that need showing to the widget. A
 * full redraw happens lazily, in ensureSurface, when the image is stale or no longer fits; smaller
 * drawings are shown through the area the canvas collected.
 */
#include "board_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace sudoku {

BoardSurface::BoardSurface(QWidget* parent)
    : QWidget(parent)
{
    // The surface covers every pixel: no background fill before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& BoardSurface::image()
{
    m_canvas.finish();
    return m_canvas.image();
}

void BoardSurface::invalidateSurface()
{
    m_stale = true;
    update();
}

bool BoardSurface::ensureSurface()
{
    const qreal ratio = devicePixelRatioF();
    const QImage& current = m_canvas.image();
    // Size is compared in device-independent pixels, and the ratio separately, so a move to a
    // screen with another scale also redraws.
    if (!m_stale && current.deviceIndependentSize().toSize() == size() && current.devicePixelRatio() == ratio)
        return false;
    m_stale = false;
    m_canvas.resize(width(), height(), ratio);
    if (m_fullPaint)
        m_fullPaint(width(), height());
    // Discarded, because the paint event that follows a redraw covers the whole surface.
    m_canvas.takeDrawnArea();
    return true;
}

void BoardSurface::showDrawn()
{
    const QRect drawn = m_canvas.takeDrawnArea();
    if (!drawn.isEmpty())
        update(drawn);
}

void BoardSurface::showDrawnNow()
{
    // repaint paints before it returns, whereas update waits for the event loop.
    const QRect drawn = m_canvas.takeDrawnArea();
    if (!drawn.isEmpty())
        repaint(drawn);
}

void BoardSurface::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    if (ensureSurface() && area != rect())
        update(); // the whole new surface, after this part
    m_canvas.finish();
    QPainter painter(this);
    const qreal ratio = m_canvas.image().devicePixelRatio();
    // The image is in device pixels: at ratio 2, x = 10 in the widget is 20 in the image.
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    painter.drawImage(QRectF(area), m_canvas.image(), source);
}

void BoardSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    invalidateSurface();
}

void BoardSurface::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_mousePress)
        m_mousePress(at.x(), at.y());
    event->accept();
}

} // namespace sudoku

/*
 * Keeps the board as pixels in a canvas and copies the needed part to the screen at each paint,
 * then draws the cell marks and the chain over the copy. After drawing into the canvas, showDrawn
 * or showDrawnNow takes the touched area from it and repaints just that. A canvas that is stale or
 * of another size or pixel ratio is remade by ensureSurface through the full paint callback.
 */
#include "board_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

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
    // The sizes compared are logical: an image of 1200 by 1200 at ratio 2 fits a widget of 600 by
    // 600. The ratio is checked too, since it can change alone.
    if (!m_stale && current.deviceIndependentSize().toSize() == size() && current.devicePixelRatio() == ratio)
        return false;
    // Cleared before the callback runs, so that an invalidateSurface called from within it still
    // counts for the next paint.
    m_stale = false;
    m_canvas.resize(width(), height(), ratio);
    if (m_fullPaint)
        m_fullPaint(width(), height());
    // Drops the area recorded by the full paint, or the next showDrawn would repaint it again.
    m_canvas.takeDrawnArea();
    return true;
}

void BoardSurface::showDrawn()
{
    const QRect drawn = m_canvas.takeDrawnArea();
    if (!drawn.isEmpty())
        update(drawn);
}

// Unlike update, repaint runs paintEvent before it returns, so the drawing shows even while the
// caller holds up the event loop.
void BoardSurface::showDrawnNow()
{
    const QRect drawn = m_canvas.takeDrawnArea();
    if (!drawn.isEmpty())
        repaint(drawn);
}

void BoardSurface::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    // Painting is clipped to the event's area, so the rest would keep its old pixels.
    // ensureSurface stands first in the test because it must run for each event.
    if (ensureSurface() && area != rect())
        update(); // the whole new surface, after this part
    m_canvas.finish();
    QPainter painter(this);
    const qreal ratio = m_canvas.image().devicePixelRatio();
    // The image is read in device pixels: at ratio 1.5 an area at x 10, 100 wide, comes from x 15,
    // 150 wide.
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    painter.drawImage(QRectF(area), m_canvas.image(), source);
    if (m_marksShown) {
        drawMarks(painter);
        drawChain(painter);
    }
}

// The outline runs inside the cell, beside its grid lines and just clear of
// the candidate digits. From the cell's left grid line at x:
//
//     x         the grid line
//     x+1       covered by a thick grid line or the selection frame
//     x+2, x+3  the outline
//
// and the same from each of the other three sides.
void BoardSurface::drawMarks(QPainter& painter) const
{
    if (!m_cellArea)
        return;
    constexpr int Gap = 2;
    constexpr int Thickness = 2;
    for (const CellMark& mark : m_marks) {
        const QRect cell = m_cellArea(mark.cell);
        // A cell with left 0 and width 40 gives an outline over 2 to 38, two pixels after 0 and
        // two before 40; hence the + 1 in its width of 37.
        const QRect outline(
            cell.left() + Gap, cell.top() + Gap, cell.width() - 2 * Gap + 1, cell.height() - 2 * Gap + 1);
        if (outline.width() < 2 * Thickness || outline.height() < 2 * Thickness)
            continue;
        painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), Thickness), mark.color);
        painter.fillRect(
            QRect(outline.left(), outline.bottom() - Thickness + 1, outline.width(), Thickness), mark.color);
        painter.fillRect(QRect(outline.left(), outline.top(), Thickness, outline.height()), mark.color);
        painter.fillRect(
            QRect(outline.right() - Thickness + 1, outline.top(), Thickness, outline.height()), mark.color);
    }
}

ChainPicture BoardSurface::chainPicture() const
{
    if (m_chain.empty() || !m_chainLayout)
        return {};
    return m_chainLayout(m_chain);
}

void BoardSurface::setChain(InferenceGraph chain)
{
    if (chain == m_chain)
        return;
    m_chain = std::move(chain);
    update();
}

namespace {

QPointF toQPoint(PointF p)
{
    return { p.x, p.y };
}

QRectF toQRectF(const RectF& r)
{
    return { QPointF(r.left, r.top), QPointF(r.right, r.bottom) };
}

// A link: its curve in the link's style, then a solid head at its tip.
void drawArrow(QPainter& painter, const ChainArrow& arrow, double width)
{
    const QColor ink = arrow.link == LinkKind::Forced ? ForcedLinkInk : ChainLinkInk;
    const QPointF tip = toQPoint(arrow.to);
    // A quadratic curve arrives at its end along the line from its control point, so the head
    // points that way. With the bend on the tip, the start gives the direction instead.
    QPointF back = tip - toQPoint(arrow.bend);
    if (std::hypot(back.x(), back.y()) < 1e-6)
        back = tip - toQPoint(arrow.from);
    const double backLength = std::hypot(back.x(), back.y());
    if (backLength < 1e-6)
        return;
    const QPointF direction = back / backLength;
    const QPointF across(-direction.y(), direction.x());
    const double headLength = std::max(4.0, 3.2 * width);
    const double headWidth = 0.75 * headLength;

    QPen pen(ink, width, Qt::SolidLine, Qt::FlatCap);
    if (arrow.link == LinkKind::Weak) {
        pen.setDashPattern({ 3, 2 });
    } else if (arrow.link == LinkKind::Forced) {
        pen.setCapStyle(Qt::RoundCap);
        // Lengths count in pen widths. A dash of almost no length between round caps shows as a
        // dot as wide as the pen.
        pen.setDashPattern({ 0.01, 3 });
    }
    QPainterPath curve(toQPoint(arrow.from));
    curve.quadTo(toQPoint(arrow.bend), tip);
    painter.strokePath(curve, pen);

    const QPointF base = tip - direction * headLength;
    const QPointF head[] = { tip, base + across * (headWidth / 2), base - across * (headWidth / 2) };
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(head, 3);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

// Rings and outlines first, the arrows over them. Antialiased, in logical
// pixels: at a device pixel ratio of 2 every curve gets twice the pixels.
void BoardSurface::drawChain(QPainter& painter) const
{
    const ChainPicture picture = chainPicture();
    if (picture.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const double width = picture.lineWidth;
    for (const ChainSpot& spot : picture.spots) {
        const QColor ink = spot.on && !spot.contradiction ? HoldsInk : RuledOutInk;
        painter.setPen(QPen(ink, spot.end ? 1.6 * width : 0.75 * width));
        for (const RectF& area : spot.areas) {
            if (spot.shape == ChainSpot::Shape::Ring)
                painter.drawEllipse(toQRectF(area));
            else if (spot.shape == ChainSpot::Shape::Outline)
                painter.drawRoundedRect(toQRectF(area), 3 * width, 3 * width);
        }
    }
    for (const ChainArrow& arrow : picture.arrows)
        drawArrow(painter, arrow, width);
    painter.restore();
}

QRegion BoardSurface::marksArea() const
{
    QRegion area;
    if (m_cellArea) {
        for (const CellMark& mark : m_marks)
            area += m_cellArea(mark.cell);
    }
    return area;
}

void BoardSurface::setMarks(std::vector<CellMark> marks)
{
    if (marks == m_marks)
        return;
    // Taken before the marks are replaced, as the old outlines have to be painted away too.
    const QRegion before = marksArea();
    m_marks = std::move(marks);
    update(before + marksArea());
}

QPixmap BoardSurface::grabUnmarked(const QRect& area)
{
    // grab renders through paintEvent before it returns, so clearing the flag around the call is
    // enough; it hides the chain as well.
    m_marksShown = false;
    QPixmap picture = grab(area);
    m_marksShown = true;
    return picture;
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

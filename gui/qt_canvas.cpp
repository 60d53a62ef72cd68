/*
 * Draws lines, boxes and text into a QImage and remembers which area was touched. Drawing calls
 * open one painter on demand and leave it open; finish() must end it before the image is shown,
 * copied or replaced. Nearly all shapes become filled rectangles through fill(), while text is
 * copied from a cache of ready images. resize() has to come first, since without an image the
 * drawing calls paint nothing.
 */
#include "qt_canvas.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace sudoku {

void QtCanvas::resize(int width, int height, qreal devicePixelRatio)
{
    // The painter must let go of the old image before that image is replaced.
    finish();
    const int deviceWidth = qRound(std::max(width, 1) * devicePixelRatio);
    const int deviceHeight = qRound(std::max(height, 1) * devicePixelRatio);
    // Cached texts hold device pixels of the old ratio, which is not part of their key.
    if (m_image.devicePixelRatio() != devicePixelRatio)
        m_texts.clear();
    m_image = QImage(deviceWidth, deviceHeight, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::white);
}

void QtCanvas::finish()
{
    if (m_painter.isActive())
        m_painter.end();
}

// Hands over the area and empties it, so each call reports only what was drawn since the one
// before.
QRect QtCanvas::takeDrawnArea()
{
    return std::exchange(m_drawn, QRect());
}

// The area is noted uncut by the clip, so it may be larger than what changed.
void QtCanvas::fill(const QRect& area, const QColor& color)
{
    painter().fillRect(area, color);
    m_drawn |= area;
}

// A newly begun painter has default settings, so the clip kept in m_clip is applied again each
// time.
QPainter& QtCanvas::painter()
{
    if (!m_painter.isActive() && !m_image.isNull()) {
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        if (m_clip)
            m_painter.setClipRect(*m_clip);
    }
    return m_painter;
}

// The cache key has no font name, so texts in the old face must go. The size is in the key, which
// is why setFontSize keeps the cache.
void QtCanvas::setFontName(const std::string& name)
{
    m_texts.clear();
    m_font.setFamily(QString::fromStdString(name));
}

void QtCanvas::setFontSize(int points)
{
    m_font.setPixelSize(std::max(1, pixelSizeOfPoints(points)));
}

// Works on a copy of the font, leaving the size set for drawing alone.
QRectF QtCanvas::inkBox(int points, const std::string& text) const
{
    QFont font = m_font;
    font.setPixelSize(std::max(1, pixelSizeOfPoints(points)));
    // Text is written with its baseline at the ascent below the point.
    return QFontMetricsF(font)
        .tightBoundingRect(QString::fromStdString(text))
        .translated(0, QFontMetrics(font).ascent());
}

void QtCanvas::setClip(const std::optional<Rect>& area)
{
    m_clip.reset();
    // Right and bottom lie just outside a Rect, but a QRect made from two points includes both:
    // left 10 and right 20 become columns 10 to 19.
    if (area)
        m_clip = QRect(QPoint(area->left, area->top), QPoint(area->right - 1, area->bottom - 1));
    if (m_painter.isActive()) {
        if (m_clip)
            m_painter.setClipRect(*m_clip);
        else
            m_painter.setClipping(false);
    }
}

void QtCanvas::moveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

// The board draws only horizontal and vertical lines: each becomes a filled
// rectangle, so its pixels are exact at any device pixel ratio.
void QtCanvas::lineTo(int x, int y)
{
    if (m_image.isNull()) {
        // The position moves even without an image, so later lines start where they should.
        moveTo(x, y);
        return;
    }
    if (m_penWidth <= 1) {
        // The end point is left out.
        if (y == m_y && x != m_x) {
            // The start pixel is drawn whichever way the line runs: from 2 to 5 covers 2, 3 and 4,
            // from 5 to 2 covers 3, 4 and 5.
            const int first = x > m_x ? m_x : x + 1;
            const int last = x > m_x ? x - 1 : m_x;
            fill(QRect(first, y, last - first + 1, 1), m_penColor);
        } else if (x == m_x && y != m_y) {
            const int first = y > m_y ? m_y : y + 1;
            const int last = y > m_y ? y - 1 : m_y;
            fill(QRect(x, first, 1, last - first + 1), m_penColor);
        } else if (x != m_x) {
            QPainter& p = painter();
            p.setPen(QPen(m_penColor, 1));
            p.drawLine(m_x, m_y, x, y);
            m_drawn |= QRect(QPoint(m_x, m_y), QPoint(x, y)).normalized();
        }
    } else {
        // Wide lines cover both end points and half the width beyond them.
        const int half = m_penWidth / 2;
        // An even width puts its extra pixel left and above: width 4 on row 5 fills rows 3 to 6.
        const QRect span(QPoint(std::min(m_x, x) - half, std::min(m_y, y) - half),
            QPoint(std::max(m_x, x) + (m_penWidth - 1 - half), std::max(m_y, y) + (m_penWidth - 1 - half)));
        fill(span, m_penColor);
    }
    moveTo(x, y);
}

void QtCanvas::rectangle(int left, int top, int right, int bottom)
{
    if (m_image.isNull() || right <= left || bottom <= top)
        return;
    // The whole box is filled in the pen colour, then its inside in the brush colour, leaving a
    // border of one pixel whatever the pen width. A box at most 2 wide or high is all border.
    fill(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), m_penColor);
    if (right - left > 2 && bottom - top > 2)
        fill(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)), m_brushColor);
}

void QtCanvas::fillRect(int left, int top, int right, int bottom)
{
    if (m_image.isNull() || right <= left || bottom <= top)
        return;
    fill(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), m_brushColor);
}

void QtCanvas::textOut(int x, int y, const std::string& text)
{
    if (m_image.isNull())
        return;
    // The reference stays valid while drawing, as only clearing the cache removes entries.
    const QImage& image = textImage(text);
    painter().drawImage(QPoint(x, y), image);
    m_drawn |= QRect(QPoint(x, y), image.deviceIndependentSize().toSize());
}

// Returns the stored image for this size, colours and text, drawing it on first use. The brush
// colour fills the background, so written text covers what was beneath it.
const QImage& QtCanvas::textImage(const std::string& text)
{
    TextKey key { m_font.pixelSize(), m_fontColor.rgb(), m_brushColor.rgb(), text };
    auto found = m_texts.find(key);
    if (found != m_texts.end())
        return found->second;

    const QString string = QString::fromStdString(text);
    const QFontMetrics metrics(m_font);
    // At least one pixel each way, so an empty text still gives an image that can be painted on.
    const QSize size(std::max(1, metrics.horizontalAdvance(string)), std::max(1, metrics.height()));
    const qreal ratio = m_image.devicePixelRatio();
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(m_brushColor);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(m_font);
    p.setPen(m_fontColor);
    p.drawText(QPoint(0, metrics.ascent()), string);
    p.end();
    return m_texts.emplace(std::move(key), std::move(image)).first->second;
}

} // namespace sudoku

/*
 * Draws lines, rectangles and text into an in-memory image, through one painter that opens on
 * first use and stays open between calls. Coordinates are logical pixels, which the image's device
 * pixel ratio scales. resize() has to come first: while the image is null, drawing calls paint
 * nothing. Colours, font and current point are kept outside the painter, so they survive finish()
 * and the next reopening.
 */
#include "qt_canvas.h"

#include <QFontMetrics>

#include <algorithm>

namespace sudoku {

void QtCanvas::resize(int width, int height, qreal devicePixelRatio)
{
    // An image must not be replaced while a painter is active on it.
    finish();
    // The clamp to 1 covers an empty widget; 101 logical pixels at ratio 1.5 give 152.
    const int deviceWidth = qRound(std::max(width, 1) * devicePixelRatio);
    const int deviceHeight = qRound(std::max(height, 1) * devicePixelRatio);
    m_image = QImage(deviceWidth, deviceHeight, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::white);
}

void QtCanvas::finish()
{
    if (m_painter.isActive())
        m_painter.end();
}

QPainter& QtCanvas::painter()
{
    // With a null image the painter comes back inactive, so callers test the image first.
    if (!m_painter.isActive() && !m_image.isNull()) {
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
    }
    return m_painter;
}

void QtCanvas::setFontName(const std::string& name)
{
    m_font.setFamily(QString::fromStdString(name));
}

void QtCanvas::setFontSize(int points)
{
    m_font.setPixelSize(std::max(1, pixelSizeOfPoints(points)));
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
        moveTo(x, y);
        return;
    }
    QPainter& p = painter();
    if (m_penWidth <= 1) {
        // The end point is left out.
        if (y == m_y && x != m_x) {
            // From 2 to 5 this fills 2..4; from 5 to 2 it fills 3..5.
            const int first = x > m_x ? m_x : x + 1;
            const int last = x > m_x ? x - 1 : m_x;
            p.fillRect(QRect(first, y, last - first + 1, 1), m_penColor);
        } else if (x == m_x && y != m_y) {
            const int first = y > m_y ? m_y : y + 1;
            const int last = y > m_y ? y - 1 : m_y;
            p.fillRect(QRect(x, first, 1, last - first + 1), m_penColor);
        } else if (x != m_x) {
            p.setPen(QPen(m_penColor, 1));
            p.drawLine(m_x, m_y, x, y);
        }
    } else {
        // Wide lines cover both end points and half the width beyond them.
        const int half = m_penWidth / 2;
        // Width 4 at y = 5 covers rows 3..6: two before, one after.
        const QRect span(QPoint(std::min(m_x, x) - half, std::min(m_y, y) - half),
            QPoint(std::max(m_x, x) + (m_penWidth - 1 - half), std::max(m_y, y) + (m_penWidth - 1 - half)));
        p.fillRect(span, m_penColor);
    }
    moveTo(x, y);
}

void QtCanvas::rectangle(int left, int top, int right, int bottom)
{
    if (m_image.isNull() || right <= left || bottom <= top)
        return;
    QPainter& p = painter();
    p.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), m_penColor);
    // The pen colour fills everything first, so the brush leaves a one-pixel border; a side of 2
    // has no interior.
    if (right - left > 2 && bottom - top > 2)
        p.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)), m_brushColor);
}

void QtCanvas::fillRect(int left, int top, int right, int bottom)
{
    if (m_image.isNull() || right <= left || bottom <= top)
        return;
    painter().fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), m_brushColor);
}

void QtCanvas::textOut(int x, int y, const std::string& text)
{
    if (m_image.isNull())
        return;
    QPainter& p = painter();
    const QString string = QString::fromStdString(text);
    // Set before the metrics are read, which follow the painter's font.
    p.setFont(m_font);
    const QFontMetrics metrics = p.fontMetrics();
    p.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()), m_brushColor);
    p.setPen(m_fontColor);
    // drawText takes the baseline, so adding the ascent makes y the text's top.
    p.drawText(QPoint(x, y + metrics.ascent()), string);
}

} // namespace sudoku

/*
 * Draws the board on a canvas it does not own and remembers for each cell what was last painted
 * there. paintCell compares the wanted look and ink with that memory and goes on to
 * drawCellPixels, and from there to writeDigit, when something differs or skipping is off.
 * repaintDigitInk takes a shorter way to writeDigit, under a clip. Whatever else alters the pixels
 * or their positions clears the memory first, so that no cell is skipped on the strength of an
 * outdated record.
 */
#include "board_painter.h"

namespace sudoku {

void BoardPainter::setCanvas(Canvas* canvas)
{
    m_canvas = canvas;
    // The records describe pixels on the previous canvas; kept, they would make paintCell skip
    // cells the new canvas has never shown.
    invalidate();
}

void BoardPainter::setMetrics(const Metrics& metrics)
{
    m_metrics = metrics;
    invalidate();
}

void BoardPainter::DrawGrid()
{
    // Comes before the canvas check, so the records are dropped even when nothing can be drawn.
    invalidate();
    if (!m_canvas)
        return;
    const int margin = m_metrics.GridMargin;
    const int size = m_metrics.CellSize;
    m_canvas->setPenColor(Black);
    for (int i = 0; i <= 9; ++i) {
        m_canvas->setPenWidth(i % 3 == 0 ? 3 : 1);
        m_canvas->moveTo(margin + i * size, margin);
        m_canvas->lineTo(margin + i * size, margin + 9 * size);
        m_canvas->moveTo(margin, margin + i * size);
        m_canvas->lineTo(margin + 9 * size, margin + i * size);
    }
    // drawCellPixels sets the pen's colour but not its width, so a width of 3 left behind would
    // thicken the outline of its erase box.
    m_canvas->setPenWidth(1);
}

void BoardPainter::DrawCursor(int cell, Color color)
{
    invalidate();
    if (!m_canvas)
        return;
    // Integer division and remainder truncate toward zero, so the frame of
    // cell 0 (the selection before the first New) lies left of the grid.
    const int x = m_metrics.GridMargin + ((cell - 1) % 9) * m_metrics.CellSize;
    const int y = m_metrics.GridMargin + ((cell - 1) / 9) * m_metrics.CellSize;
    const int size = m_metrics.CellSize;
    m_canvas->setPenColor(color);
    m_canvas->setPenWidth(3);
    m_canvas->moveTo(x, y);
    m_canvas->lineTo(x + size, y);
    m_canvas->lineTo(x + size, y + size);
    m_canvas->lineTo(x, y + size);
    m_canvas->lineTo(x, y);
    m_canvas->setPenColor(Black);
    m_canvas->setPenWidth(1);
}

void BoardPainter::fillBackground(const Rect& area)
{
    invalidate();
    if (!m_canvas)
        return;
    m_canvas->setBrushColor(White);
    m_canvas->fillRect(area.left, area.top, area.right, area.bottom);
}

void BoardPainter::paintCell(int cell, const CellLook& look)
{
    if (!m_canvas || cell < 1 || cell > 81)
        return;
    Shown& shown = m_shown[cell - 1];
    const bool userInk = drawnInUserInk(cell, look);
    if (m_skipUnchanged && shown.known && shown.look == look && shown.userInk == userInk)
        return;
    drawCellPixels(cell, look, userInk);
    // Recorded even while skipping is off.
    shown = { true, look, userInk };
}

void BoardPainter::repaintDigitInk(int cell, char digit)
{
    if (!m_canvas || cell < 1 || cell > 81)
        return;
    const Metrics& m = m_metrics;
    const CellLook look { CellLook::Kind::Digit, digit, 0 };
    Shown& shown = m_shown[cell - 1];
    const bool userInk = drawnInUserInk(cell, look);
    if (m_skipUnchanged && shown.known && shown.look == look && shown.userInk == userInk)
        return;
    m_canvas->setBrushColor(White);
    // Only inside the cell's lines: at some cell sizes the digit's box
    // reaches into the thick line above, which a whole paint then draws
    // again; here nothing does, so the line and a frame on it are left alone.
    const int left = m.GridMargin + CellLeft(m, cell);
    const int top = m.GridMargin + CellTop(m, cell);
    m_canvas->setClip(Rect { left + 2, top + 2, left + m.CellSize - 1, top + m.CellSize - 1 });
    writeDigit(cell, digit, userInk);
    m_canvas->setClip(std::nullopt);
    // A record of another look, or none, stays as it is: only the digit was written here, so the
    // next paintCell must still draw the whole cell.
    if (shown.known && shown.look == look)
        shown.userInk = userInk;
}

void BoardPainter::writeDigit(int cell, char digit, bool userInk)
{
    const Metrics& m = m_metrics;
    m_canvas->setFontSize(m.DigitFontSize);
    m_canvas->setFontColor(userInk ? UserDigitInk : Red);
    // GridMargin is not added, unlike for the clip and the erase box, so DigitLeft and DigitTop
    // have to include it.
    m_canvas->textOut(CellLeft(m, cell) + m.DigitLeft, CellTop(m, cell) + m.DigitTop, std::string(1, digit));
}

void BoardPainter::drawCellPixels(int cell, const CellLook& look, bool userInk)
{
    const Metrics& m = m_metrics;
    const int x = CellLeft(m, cell);
    const int y = CellTop(m, cell);
    m_canvas->setBrushColor(White);
    m_canvas->setPenColor(White);
    m_canvas->rectangle(x + m.GridMargin + 2, y + m.DigitTop - 1, x + m.GridMargin + m.CellSize - 1,
        y + m.GridMargin + m.CellSize - 1);
    switch (look.kind) {
    case CellLook::Kind::Blank:
        break;
    case CellLook::Kind::Digit:
        writeDigit(cell, look.digit, userInk);
        break;
    case CellLook::Kind::Candidates:
        for (int d = 1; d <= 9; ++d) {
            // Bit d - 1 stands for digit d: digit 1 is bit 0, digit 9 is bit 8.
            if ((look.candidates & (1u << (d - 1))) == 0)
                continue;
            m_canvas->setFontSize(m.CandidateFontSize);
            m_canvas->setFontColor(Black);
            // Three digits to a row: for 6, 5 % 3 = 2 and 5 / 3 = 1 give the third column of the
            // middle row.
            m_canvas->textOut(x + m.CandidateLeft + ((d - 1) % 3) * m.CandidateStep,
                y + m.CandidateTop + ((d - 1) / 3) * m.CandidateStep, std::string(1, '0' + d));
        }
        break;
    }
}

} // namespace sudoku

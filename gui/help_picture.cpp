/*
 * Draws the About and Instructions pictures from fixed coordinates, on an area of HelpPictureWidth
 * by HelpPictureHeight units. drawHelpPicture picks one of them for whatever painter it is given.
 * HelpPictureWidget scales its painter so that this area fills the control, then calls it at each
 * paint. Both pictures start by filling the whole area, which the widget counts on, as it has Qt
 * leave out the background.
 */
#include "help_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace sudoku {

// The number before each text is an index into the four indents of drawInstructions, so it must
// stay within 0 to 3. An empty text still takes up a line.
const InstructionLine InstructionLines[17] = {
    { 0, "File Menu- standard Windows choices" },
    { 0, "Edit Menu - Undo:  goes back." },
    { 0, "" },
    { 0, "Entry- Manual entry: Just puts in Numbers or candidates. No" },
    { 1, "contribution from the program." },
    { 1, "Choose which to enter by this menu, or the caps lock key." },
    { 1, "Select the square to work on with the mouse." },
    { 1, "(Selected square is red for numbers, green for candidates)" },
    { 1, "to erase a number, just replace it, or use undo." },
    { 1, "to erase a candidate type it again." },
    { 2, "Manual plus scan: Also adds the candidates" },
    { 0, "Extra- Continue : Tries one more trick after you have entered all" },
    { 1, "you can." },
    { 0, "" },
    { 0, "" },
    { 0, "Help- About:  You should look at this." },
    { 3, "Instructions: This screen." },
};

namespace {

QFont pictureFont(int pixelSize, bool bold = false)
{
    // Pixels, not points: the size then counts in the picture's own units and scales with the
    // fixed coordinates around it.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Black text on white inside a thick black frame.
void drawInstructions(QPainter& p)
{
    p.fillRect(0, 0, HelpPictureWidth, HelpPictureHeight, Qt::white);
    p.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge: 8 wide and set in by 4, it covers 0 to 8 and so
    // reaches the picture's border.
    p.drawRect(QRectF(4, 4, HelpPictureWidth - 8, HelpPictureHeight - 8));

    const QFont font = pictureFont(16);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const int left = 24;
    // Indents line up with the words of the first lines: under "Manual" of
    // the Entry line, further in for the scan option, and under "About:".
    const int indents[4] = {
        left,
        left + metrics.horizontalAdvance(QStringLiteral("Entry- ")),
        left + metrics.horizontalAdvance(QStringLiteral("Entry- Manual entry: ")),
        left + metrics.horizontalAdvance(QStringLiteral("Help- ")),
    };
    const int lineHeight = 23;
    // drawText takes the baseline, so adding the ascent puts the top of the first line at 22. The
    // 17th line then lies 16 * 23 = 368 below the first.
    int baseline = 22 + metrics.ascent();
    for (const InstructionLine& line : InstructionLines) {
        p.drawText(indents[line.indent], baseline, QString::fromLatin1(line.text));
        baseline += lineHeight;
    }
}

void drawAbout(QPainter& p)
{
    const QColor ink(0x20, 0x2a, 0x44);
    const QColor accent(0xc0, 0x10, 0x10);
    p.fillRect(0, 0, HelpPictureWidth, HelpPictureHeight, QColor(0xfb, 0xfa, 0xf5));
    p.setPen(QPen(ink, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, HelpPictureWidth - 6, HelpPictureHeight - 6));

    // A small board with a few digits and candidates, as the window shows them.
    const QRectF board(40, 60, 210, 210);
    // 210 / 9 is about 23.3, so the grid is laid out in fractions; rounding each cell would let
    // the last line miss the board's edge.
    const qreal cell = board.width() / 9;
    p.fillRect(board, Qt::white);
    for (int i = 0; i <= 9; ++i) {
        p.setPen(QPen(Qt::black, i % 3 == 0 ? 3 : 1));
        p.drawLine(
            QPointF(board.left() + i * cell, board.top()), QPointF(board.left() + i * cell, board.bottom()));
        p.drawLine(
            QPointF(board.left(), board.top() + i * cell), QPointF(board.right(), board.top() + i * cell));
    }
    const struct
    {
        int cell;
        char digit;
    } digits[] = { { 0, '5' }, { 2, '3' }, { 5, '7' }, { 10, '6' }, { 13, '1' }, { 19, '9' }, { 22, '8' },
        { 30, '4' }, { 40, '2' }, { 49, '3' }, { 58, '6' }, { 67, '8' }, { 72, '1' }, { 80, '9' } };
    p.setFont(pictureFont(17, true));
    p.setPen(accent);
    for (const auto& d : digits) {
        // Cells count from 0, row by row: cell 22 is column 22 % 9 = 4 and row 22 / 9 = 2, so its
        // box starts near x 133.3, y 106.7. The division must stay one of whole numbers.
        const QRectF box(board.left() + (d.cell % 9) * cell, board.top() + (d.cell / 9) * cell, cell, cell);
        p.drawText(box, Qt::AlignCenter, QString(QChar::fromLatin1(d.digit)));
    }
    p.setFont(pictureFont(7));
    p.setPen(Qt::black);
    for (int candidate = 1; candidate <= 9; ++candidate) {
        if (candidate == 3 || candidate == 7)
            continue;
        // The candidates share the second cell of the top row, in thirds: candidate 6 gives column
        // 5 % 3 = 2 and row 5 / 3 = 1, the right end of the middle row.
        const QRectF box(board.left() + cell + ((candidate - 1) % 3) * cell / 3,
            board.top() + ((candidate - 1) / 3) * cell / 3, cell / 3, cell / 3);
        p.drawText(box, Qt::AlignCenter, QString::number(candidate));
    }

    const qreal textLeft = 280;
    p.setPen(ink);
    p.setFont(pictureFont(38, true));
    p.drawText(QPointF(textLeft, 110), QStringLiteral("Sudoku Helper"));
    p.setFont(pictureFont(17));
    p.drawText(QRectF(textLeft, 130, 320, 80), Qt::TextWordWrap,
        QStringLiteral("Type the givens of a 9x9 puzzle; the helper keeps every cell's candidates and "
                       "fills in what follows."));
    p.setFont(pictureFont(16));
    // SUDOKU_VERSION has to expand to a string literal, since QStringLiteral builds its text at
    // compile time.
    p.drawText(QPointF(textLeft, 232), QStringLiteral("Version %1").arg(QStringLiteral(SUDOKU_VERSION)));
    p.drawText(QPointF(textLeft, 256), QStringLiteral("Released under the MIT License."));
    p.setPen(accent);
    p.setFont(pictureFont(14));
    p.drawText(QRectF(40, 320, 560, 80), Qt::TextWordWrap,
        QStringLiteral("Help > Instructions tells how to enter numbers and candidates; "
                       "Caps Lock switches between the two."));
}

} // namespace

void drawHelpPicture(QPainter& painter, HelpPicture picture)
{
    // The drawing functions change pen, brush and font; saving and restoring gives the caller its
    // painter back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (picture == HelpPicture::About)
        drawAbout(painter);
    else if (picture == HelpPicture::Instructions)
        drawInstructions(painter);
    painter.restore();
}

HelpPictureWidget::HelpPictureWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HelpPictureWidget::setPicture(HelpPicture picture)
{
    m_picture = picture;
    update();
}

void HelpPictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Stretched to fill the control.
    painter.scale(qreal(width()) / HelpPictureWidth, qreal(height()) / HelpPictureHeight);
    // Width and height are scaled separately, so a control of other proportions stretches the
    // picture and leaves no empty border.
    drawHelpPicture(painter, m_picture);
}

void HelpPictureWidget::mousePressEvent(QMouseEvent* event)
{
    // Keeps the click from passing on to the parent widget.
    event->accept();
}

} // namespace sudoku

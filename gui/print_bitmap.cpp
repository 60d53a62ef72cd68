#include "print_bitmap.h"

#include "board_surface.h"
#include "qt_rect.h"

#include <QPainter>

#include <algorithm>

namespace sudoku {

// The 16 standard colours of a 4-bit bitmap.
QList<QRgb> standardPalette()
{
    return { qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128),
        qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),
        qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255),
        qRgb(255, 255, 255) };
}

QImage printBitmap(BoardSurface& surface, const Rect& printRect, int outerWidth)
{
    surface.ensureSurface();
    const qreal ratio = surface.image().devicePixelRatio();
    // One bitmap pixel for each client pixel: at a device pixel ratio above 1
    // the client pixels are finer, and the bitmap keeps them all.
    const int side = std::max(1, outerWidth - 10);
    QImage bitmap(qRound(side * ratio), qRound(side * ratio), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    // PrintRect widened to the bitmap, so that a grid wider than PrintRect
    // is printed whole. What the client area shows there is copied, a help
    // picture over the board included; the rest of the bitmap stays white.
    const QRect printed = toQRect(printRect).united(QRect(0, 0, side, side)).intersected(surface.rect());
    if (!printed.isEmpty()) {
        QImage shown = surface.grabUnmarked(printed).toImage();
        shown.setDevicePixelRatio(1); // pixel for pixel
        QPainter painter(&bitmap);
        painter.drawImage(QPoint(qRound(printed.x() * ratio), qRound(printed.y() * ratio)), shown);
    }
    return bitmap.convertToFormat(QImage::Format_Indexed8, standardPalette(), Qt::ThresholdDither);
}

} // namespace sudoku

#pragma once

// The printed picture of the board.

#include "canvas.h"

#include <QImage>
#include <QList>
#include <QRgb>

namespace sudoku {

class BoardSurface;

// The 16 standard colours of a 4-bit bitmap.
QList<QRgb> standardPalette();

// A square as wide as the window's outer width minus 10, with `printRect`
// (widened to the bitmap) copied from the surface, in the 16 standard colours.
QImage printBitmap(BoardSurface& surface, const Rect& printRect, int outerWidth);

} // namespace sudoku

#pragma once

// The board's rectangles (exclusive second corner) as Qt's.

#include "canvas.h"

#include <QRect>

namespace sudoku {

inline QRect toQRect(const Rect& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace sudoku

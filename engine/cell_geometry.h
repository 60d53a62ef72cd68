#pragma once

// Where a cell lies: its row, column, box and row segment, and the cells of a
// box in the order the techniques walk them. Cells are numbered 1..81 row by
// row from the top left; rows, columns and box indexes count 0..8.

#include <array>

namespace sudoku {

// The nine boxes, named by their top-left cell, in the order the techniques visit them.
inline constexpr std::array<int, 9> BoxOrder { 1, 4, 7, 28, 31, 34, 55, 58, 61 };

constexpr int rowOf(int cell)
{
    return (cell - 1) / 9;
}
constexpr int columnOf(int cell)
{
    return (cell - 1) % 9;
}
constexpr int cellAt(int row, int column)
{
    return row * 9 + column + 1;
}
// Index 0..8 of the box holding a cell (boxes numbered row by row).
constexpr int boxIndexOf(int cell)
{
    return (rowOf(cell) / 3) * 3 + columnOf(cell) / 3;
}
// Top-left cell of the box holding a cell.
constexpr int boxStartOf(int cell)
{
    return (rowOf(cell) / 3) * 27 + (columnOf(cell) / 3) * 3 + 1;
}
// First cell of the row segment (the three cells of a row inside one box) holding a cell.
constexpr int segmentStartOf(int cell)
{
    return cell - ((cell - 1) % 3);
}
// Cell k (1..9) of the box whose top-left cell is `start`, row by row:
// 1 to 3 the top row, 4 to 6 the middle row, 7 to 9 the bottom row. The
// result is not range-checked; the board access that uses it is.
constexpr int BoxCell(int start, int k)
{
    return start + 9 * ((k - 1) / 3) + ((k - 1) % 3);
}

} // namespace sudoku

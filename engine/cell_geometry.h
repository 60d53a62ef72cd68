#pragma once

// Where a cell lies: its row, column, box and row segment, and the cells of a
// box in the order the techniques walk them. Cells are numbered 1..81 row by
// row from the top left; rows, columns and box indexes count 0..8.

#include <array>
#include <cstdint>
#include <string>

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

// The nine cells of a unit, in the order a technique walks them.
using UnitCells = std::array<int, 9>;

constexpr UnitCells rowCells(int row)
{
    UnitCells cells {};
    for (int column = 0; column < 9; ++column)
        cells[column] = cellAt(row, column);
    return cells;
}
constexpr UnitCells columnCells(int column)
{
    UnitCells cells {};
    for (int row = 0; row < 9; ++row)
        cells[row] = cellAt(row, column);
    return cells;
}
// Box `start` row by row (BoxCell 1 to 9).
constexpr UnitCells boxCells(int start)
{
    UnitCells cells {};
    for (int k = 1; k <= 9; ++k)
        cells[k - 1] = BoxCell(start, k);
    return cells;
}
// Box `start` column by column: the left column top to bottom first.
constexpr UnitCells boxCellsByColumn(int start)
{
    UnitCells cells {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            cells[3 * i + j] = start + i + 9 * j;
    }
    return cells;
}

// A row, column or box, with its index 0..8: rows top to bottom, columns
// left to right, boxes row by row.
enum class UnitKind : std::uint8_t { None, Row, Column, Box };

struct Unit
{
    UnitKind kind = UnitKind::None;
    std::uint8_t index = 0;
    friend bool operator==(const Unit&, const Unit&) = default;
};

// The nine cells of a unit: rows and columns in reading order, a box row by row.
constexpr UnitCells unitCells(Unit unit)
{
    switch (unit.kind) {
    case UnitKind::Row:
        return rowCells(unit.index);
    case UnitKind::Column:
        return columnCells(unit.index);
    case UnitKind::Box:
        return boxCells(BoxOrder[unit.index]);
    case UnitKind::None:
        break;
    }
    return {};
}

// "r3c5" for cell 23: row and column counted 1..9, as players write cells.
inline std::string cellName(int cell)
{
    std::string name = "r1c1";
    name[1] = static_cast<char>('1' + rowOf(cell));
    name[3] = static_cast<char>('1' + columnOf(cell));
    return name;
}

} // namespace sudoku

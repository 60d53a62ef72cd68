#pragma once

// What the uniqueness rectangles share. Four cells in two rows, two columns
// and two boxes, each holding the same two candidates x and y among its
// own, are a deadly pattern if they end up holding only x and y: the two
// digits could be swapped round the four and the puzzle would have a second
// solution. For a puzzle with one solution, that never happens, and each
// type of rectangle draws its own conclusion from it.
//
// A rectangle's floors are its corners holding only x and y, its roofs the
// others. Every deduction of a rectangle lists its four corners first in
// `cells` (floors, then roofs, unless its type says otherwise), its digits
// x and y first in `digits`, and its rows and columns first in `units`.

#include "technique_support.h"

#include <array>
#include <vector>

namespace sudoku::human {

struct Rectangle
{
    int row1 = 0; // rows and columns 0..8
    int row2 = 0;
    int column1 = 0;
    int column2 = 0;
    // r1c1, r1c2, r2c1, r2c2: corner k and corner 3 - k are opposite.
    std::array<int, 4> corners {};
};

// Calls f(rectangle) for every rectangle of two boxes, by rows then
// columns; stops and returns true as soon as f returns true.
template<typename F> bool forEachRectangle(F&& f)
{
    for (int row1 = 0; row1 < 9; ++row1) {
        for (int row2 = row1 + 1; row2 < 9; ++row2) {
            for (int column1 = 0; column1 < 9; ++column1) {
                for (int column2 = column1 + 1; column2 < 9; ++column2) {
                    // Two boxes: the rows share a band or the columns a stack, not both.
                    if ((row1 / 3 == row2 / 3) == (column1 / 3 == column2 / 3))
                        continue;
                    const Rectangle rectangle { row1, row2, column1, column2,
                        { cellAt(row1, column1), cellAt(row1, column2), cellAt(row2, column1),
                            cellAt(row2, column2) } };
                    if (f(rectangle))
                        return true;
                }
            }
        }
    }
    return false;
}

// Calls f(x, y) for every pair of digits x < y that all four corners hold;
// stops and returns true as soon as f returns true.
template<typename F>
bool forEachRectanglePair(const PositionAnalysis& grid, const Rectangle& rectangle, F&& f)
{
    CandidateMask common = 0x1ff;
    for (const int cell : rectangle.corners)
        common = static_cast<CandidateMask>(common & grid.at(cell));
    if (candidateCount(common) < 2)
        return false;
    for (int x = 1; x <= DigitCount; ++x) {
        for (int y = x + 1; y <= DigitCount; ++y) {
            if ((common & digitBit(x)) != 0 && (common & digitBit(y)) != 0 && f(x, y))
                return true;
        }
    }
    return false;
}

// The rectangle's rows, then its columns.
std::vector<Unit> rectangleUnits(const Rectangle& rectangle);

// A rectangle's corners for the pair x, y: the floors (holding only x and
// y) and the roofs, each in corner order.
struct Storeys
{
    std::vector<int> floors;
    std::vector<int> roofs;
};
Storeys storeysOf(const PositionAnalysis& grid, const Rectangle& rectangle, CandidateMask pair);

// The units two roofs on one side share: their row or column, then their
// box where they lie in one as well.
std::vector<int> roofUnits(int a, int b);

// Whether two cells are opposite corners: no row or column in common.
inline bool opposite(int a, int b)
{
    return rowOf(a) != rowOf(b) && columnOf(a) != columnOf(b);
}

inline CandidateMask pairMask(int x, int y)
{
    return static_cast<CandidateMask>(digitBit(x) | digitBit(y));
}

// A deduction of a rectangle, its corners and digits x, y in `cells` and
// `digits`, its rows and columns in `units`, no change yet.
Deduction rectangleDeduction(const TechniqueInfo& technique, const std::vector<int>& corners, int x, int y,
    const Rectangle& rectangle);

// "r1c15 hold only 3 and 7" (Compact), "r1c1 and r1c5 hold only 3 and 7"
// (Plain), "r1c1 holds only 3 and 7": the first `floors` cells of a
// rectangle's deduction.
std::string floorsText(const Deduction& d, int floors, Words words);
// "the four cells could swap 3 and 7 in a second solution".
std::string swapText(const Deduction& d);
// How every rectangle's words end.
inline constexpr std::string_view AssumingOneSolution = ", assuming the puzzle has one solution";

} // namespace sudoku::human

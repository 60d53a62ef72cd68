#pragma once

// Singles on a plain position, for the tests and benchmarks that walk a
// puzzle to the points where singles are stuck (independent of the solving
// loop, which works on its own state).

#include "grid.h"

namespace sudoku::test {

// Fills the cell and takes the digit out of its peers' candidates.
void placeDigit(Grid& position, int cell, int digit);

// Places one naked single (the first empty cell, in reading order, with one
// candidate) or else one hidden single (rows, then columns, then boxes);
// false when there is none.
bool placeSingle(Grid& position);

} // namespace sudoku::test

#pragma once

// A step of the solving loop told in full, as the tests read what the loop
// recorded: change, technique and why, e.g.
//   "r3c5=7 Hidden Single (row): the only place for 7 in row 3"
// The program itself tells the loop's steps as deductions; these words say
// the step's own fields (cells, digits, unit), so a test sees each of them.
// Any other step reads as stepText has it.

#include "step_log.h"

#include <string>

namespace sudoku::test {

std::string stepWords(const Step& step);

} // namespace sudoku::test

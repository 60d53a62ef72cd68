// Hidden Quad: in one unit, four digits lie only in the same four cells, so
// those cells lose every other candidate. Rows, columns and boxes.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::string reason(const Deduction& d)
{
    return "in " + unitName(d.units.at(0)) + ", " + digitList(digitMask(d)) + " lie only in "
        + groupName(d.cells);
}

std::optional<Deduction> find(const Grid& position)
{
    return findHiddenSubset(position, 4, HiddenQuad);
}

} // namespace

const TechniqueInfo HiddenQuad { "Hidden Quad", 17, 54, false, false, &reason, &find };

} // namespace sudoku::human
